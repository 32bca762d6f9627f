// Word and sense predicates of the English rules: part of the Spanish word order, agreement and
// further English rules. Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// .9 of the text in the reflexive table (myself, yourself, himself, herself, itself, ourselves,
// yourselves, themselves, all); false when absent.
bool BuscarPronombreReflexivo(const char* texto, int32_t& indice);

// Gives number of source tokens covered by the word's chosen sense. (Also called
// ContarTokensDePalabra.)
int32_t ContarTokensCubiertos(TRegGlobalIng* estado, int32_t palabra);

// 'K' refuses gerunds and participles, 'M' needs a gerund, 'L' a past-participle form.
bool EsAcepcionAdmitidaComoVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 char queryLetter, int32_t acepcion, int32_t palabra);

// The word can be an interjection and is "please" or "if you please".
bool EsInterjeccionPlease(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion);

// True when the position is at most 120 and the word is still open: LetraLexica 'X', or
// AcepcionPreseleccionada 250 with that letter.
bool EsPalabraIndeterminada(TRegGlobalIng* estado, int32_t posicion, char letter0Any);

// The sense is an English past form in -t (or clad, shed, wed) with a nonzero FormaVerbal.
bool EsPasadoIrregularEnT(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// The sense is what, which, who or whom.
bool EsPronombreInterrogativo(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// The word with that sense is "make" or a verb of causative class 6 or 7, and the next word is
// neither a conjunction nor a comma.
bool EsVerboCausativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra,
                      int32_t acepcion);

// 0 out of range.
int32_t ObtenerLargoAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

}  // namespace parlino
