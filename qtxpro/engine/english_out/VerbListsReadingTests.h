// Verb lists and reading tests: part of the Spanish-to-English transfer and English output.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// The target reading's associated-word list (at most 16 positions) becomes the source reading's
// list followed by the associated words of each word from the first word to the last word;
void AcumularPalabrasAsociadas(TRegGlobalEsp* estado, int32_t w, int32_t r, int32_t extra,
                               int32_t last, int32_t first, int32_t targetReading);

// 0 equal; 1 both in the same group (1-8, 9-14 or 15); 2 in different groups; 3 when either is 0
// or neither lies in a group.
int32_t CompararCodigosPorGrupo(int32_t posicion, int32_t posicion2);

// The texts are equal character by character after folding each character to upper case, with
// "á", "é", "í", "ó", "ú" read as "A", "E", "I", "O", "U" and "ñ" as "Ñ"; (Also called
// CompararTextoPlegado.)
bool CompararSinAcentos(const char* texto, const char* texto2);

// The reading is article-like (marked so, a multi-word reading beginning with an article, or an
// adjective determiner in the dictionary sense).
bool EsArticuloODeterminante(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                             int32_t posicion, int32_t lectura);

// The reading reads "imaginarse" or its Spanish form begins with "imaginarse ". (Also called
// EsVerboImaginarse.)
bool EsImaginarse(TRegGlobalEsp* estado, int32_t w, int32_t r);

// The reading is one of the listed ser-like expressions ("ser", "aparentar ser", "hacerse",
// "pasar por", "resultar ser" ...). (Also called EsExpresionCopulativa.)
bool EsVerboCopulativo(TRegGlobalEsp* estado, int32_t w, int32_t r);

// The reading is a verb of saying or reporting.
bool EsVerboDeDecir(TRegGlobalEsp* estado, int32_t w, int32_t r);

// The reading's translation number is 2, or it reads "dar", "decir", "preguntar", "informar",
// "dictar", "contar" or "solicitar". (Also called EsVerboDeDarODecir.)
bool EsVerboDeTransmision(TRegGlobalEsp* estado, int32_t w, int32_t r);

// The reading is a verb that takes a que-clause.
bool EsVerboQueRigeClausulaQue(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t w,
                               int32_t r);

// The reading's Spanish form is a single opening (closing) quotation mark.
bool LecturaEsComillaDeApertura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// The reading's Spanish form is a single opening (closing) quotation mark.
bool LecturaEsComillaDeCierre(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// The multi-word length of the reading (how many words after the first its entry spans, 0 for a
// single word), 0 when the word or the reading is out of range.
int32_t ObtenerLongitudDeExpresionOCero(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// The tense the reading had when it was made (its saved original tense byte); -1 out of range.
int32_t ObtenerTiempoOriginalDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// The word can be read as a noun marked article-like; selects the most usual such reading (for a
// word decided as a noun, its chosen reading's mark). (Also called
// PuedeSerSustantivoConMarcaDeArticulo.)
bool PalabraPuedeSerSustantivoConMarca(TRegGlobalEsp* estado, int32_t palabra);

// Removes and frees the word's readings with an index above n; nothing for a position out of
// range. (Also called RecortarLecturasDePalabra.)
void RecortarLecturasDesde(TRegGlobalEsp* estado, int32_t w, int32_t r);

// The word at position + length - 1 can be a noun of subcategory 3; the selected-reading byte is
// restored. (Also called PalabraDeExpresionEsSustantivo.)
bool TerminaEnSustantivoDeClase3(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                 int32_t palabra, int32_t inicio, int32_t length);

// The same test on a verb text ("temer", "lamentar", "esperar" ... "parecer"). (Also called
// EsVerboQueRigeClausulaQueEnTexto.)
bool TextoRigeClausulaQue(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, const char* texto,
                          int32_t palabra, uint8_t persona, uint8_t numero, int32_t inicio,
                          int32_t length);

}  // namespace parlino
