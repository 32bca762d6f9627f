// Person accumulation over a word range, and the coordinated-series scan: part of the English
// clause and complement rules.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Which words of a range get the text the accumulation writes before them.
using FiltroDePalabra = bool (*)(TRegGlobalIng* estado, int32_t palabra);

// The filter that takes every word.
bool AceptarTodo(TRegGlobalIng* estado, int32_t palabra);

// The filter of the purpose clause: the word before "for" is no noun, verb or non-personal
// pronoun, "for" is not the first word, and the word is not the first one after "for".
bool EsAntecedenteNoNominal(TRegGlobalIng* estado, int32_t palabra);

// The Spanish person of a group when a word of person `nueva` joins one of person `acumulada`
// (0: nothing yet): any first person makes "nosotros", any second "vosotros", else "ellos".
uint8_t CombinarPersonas(uint8_t acumulada, uint8_t nueva);

// The gender of a group when a word of gender `nuevo` joins it: one masculine word (or one without
// gender) makes the group masculine.
uint8_t CombinarGeneros(uint8_t acumulado, uint8_t nuevo);

// Adds word c to the three accumulators: as a personal pronoun when `numero` is -1, else as a
// noun of that number, gender and agreement number.
void CombinarPersonaYGenero(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra,
                            int32_t numero, uint8_t genero, int32_t numeroConcordancia,
                            uint8_t& persona, uint8_t& generoAcumulado, uint8_t& concordancia);

// Walks the committed words from `primera` to `ultima` and accumulates the person, gender and
// agreement person of their pronouns and nouns, with the semantic types of the first and last of
// them (all five 0 for an empty range). With `saltarSujetos` words of a subject role are passed
// over; with `pronombres` open personal pronouns take their nominative reading. A non-empty text
// is written before every word the filter accepts.
void AcumularPersonaDeSujetos(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t primera, int32_t ultima, uint8_t& persona, uint8_t& genero,
                              uint8_t& concordancia, int32_t& primerTipo, int32_t& ultimoTipo,
                              uint8_t saltarSujetos, uint8_t pronombres, const char* texto,
                              FiltroDePalabra filtro);

// A pronoun that becomes a subject: its first sense is chosen, "me" reads "yo" and "her" takes its
// personal-pronoun reading.
void PonerPronombreEnNominativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t palabra);

// From inside a series of phrases joined by commas and conjunctions, where a new subject with its
// verb begins: true with `fin` at that verb; false with `fin` 0. Only moves right.
bool BuscarFinDeSerieCoordinada(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t posicion, int32_t& fin);

}  // namespace parlino
