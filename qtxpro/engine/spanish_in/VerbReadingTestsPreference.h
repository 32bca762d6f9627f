// Verb reading tests and preference: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// The reading's Spanish form is "permitir", "autorizar" or "salir".
bool EsPermitirAutorizarOSalir(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// Sets word := -1 and reading := 255; then, when exactly one of X and Y is given and (the skip
// flag is set or V passes EsVerboTerceraPersonaConCliticoSimple): with Z the given phrase, and
// unless flag 2 or flag 3 is set only when Z begins after V's word, Z's ... (Also called
// ObtenerNucleoDeComplemento.)
bool ObtenerNucleoDeReferencia(TRegGlobalEsp* estado, TNodoEsp* nodoVerbo, TNodoEsp* nodo,
                               uint8_t ignoreCliticFlag, uint8_t flag2, uint8_t flag3,
                               int32_t& lectura, int32_t& posicion, int32_t clausePatternType,
                               TNodoEsp* nodo2);

// Engine context, sentence state, position, person → true when the word can be a verb reading of
// that person. (Also called PuedeSerVerboDePersona.)
bool PuedeSerVerboConPersonaYRestriccion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                         int32_t posicion, int32_t& lectura, uint8_t subjectPerson,
                                         int32_t subjectSemanticType);

// Engine context, sentence state, position, flags, pattern group, subject node → true when the
// word can be read as a verb agreeing with the subject node for that pattern group.
bool PuedeSerVerboConcordante(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                              int32_t posicion, TNodoEsp* nodoSujeto, int32_t subcategoryKind,
                              uint8_t& persona, char& verbFormMark, int32_t subjunctiveAllowed,
                              int32_t restrictionRequired, int32_t clausePatternType,
                              int32_t subjunctiveRequired, uint8_t tense1Any,
                              int32_t ignoreSubject);

}  // namespace parlino
