// Small tests on one word or one sense of the English sentence state that
// the English rules of every subsystem ask: whether a word is still open for
// a letter, whether a sense may be read as a verb form of a letter, and a few
// word classes (causatives, interrogatives, irregular pasts in -t,
// reflexives, "please").
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Source tokens covered by the word's chosen sense (entries before the first
// 255, at most 16); a chosen sense beyond the list counts as sense 0; 0 out of
// range. (Also called ContarTokensDePalabra.)
int32_t ContarTokensCubiertos(TRegGlobalIng* estado, int32_t palabra);

// The verb filter of the category tests: 'K' refuses gerunds and participles
// unless AdmiteFormasNoFinitas is set, 'M' needs a gerund, 'L' a participle
// form; every other letter is admitted.
bool EsAcepcionAdmitidaComoVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 char queryLetter, int32_t acepcion, int32_t palabra);

// The word reads as the interjection "please" or "if you please", and a verb
// follows or no complement starts after it.
bool EsInterjeccionPlease(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion);

// The sense is an irregular English past in -t (or clad, shed, wed) with an
// inflected-form code; present forms in -t (get, eat, meet, sit, melt,
// shoot, fight ...) are not.
bool EsPasadoIrregularEnT(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// The sense is what, which, who or whom.
bool EsPronombreInterrogativo(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// The word with that sense is "make" or a verb whose English entry has the
// causative attribute 6 or 7, and the next word can be neither a conjunction
// nor a comma.
bool EsVerboCausativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra,
                      int32_t acepcion);

// Length of the sense's English form; 0 out of range.
int32_t ObtenerLargoAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// When the word can be a noun: `numero` := the found sense's number, and
// true when its subcategory is above 1, or it is plural and a noun follows or
// the verb is in a subordinate clause, or the word directly follows the
// previous noun-phrase head. Otherwise `numero` := 0 and false.
bool ProbarSustantivoConNumero(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t& numero, int32_t posicion);

}  // namespace parlino
