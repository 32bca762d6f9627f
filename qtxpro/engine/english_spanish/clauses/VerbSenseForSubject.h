// Verb sense chosen for the subject's semantic type, and the verb senses that govern a Spanish
// preposition: part of the English clause and complement rules.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The chosen verb sense accepts a subject of that type (0 and 5 any).
bool AcepcionAdmiteTipoDeSujeto(TRegGlobalIng* estado, int32_t posicion, uint8_t transitive,
                                int32_t tipo);

// Keeps the verb's chosen sense or switches to another of the same span whose class accepts the
// subject type; non-verbs answer as AcepcionAdmiteTipoDeSujeto; the clause's linking verb always
// accepts.
bool ElegirAcepcionParaTipoDeSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    int32_t posicion, int32_t agreementClass, int32_t tipo,
                                    uint8_t transitive);

// For a word before the current one still open as a verb: records as found (not chosen) the first
// verb sense of the class (transitive: below 8; else 8 to 11 or 5) whose translation ends, or
// with `preposition` clear does not end, in a Spanish preposition; false when there is none.
bool ElegirAcepcionVerbalConPreposicion(TRegGlobalIng* estado, int32_t palabra, uint8_t transitive,
                                        uint8_t preposition);

// The same for a word assigned 'K' or 'M': the first verb sense whose translation ends in a Spanish
// preposition and that is transitive with a complement code other than 3, or of class 8 to 11 or 5.
bool ElegirAcepcionVerbalRegida(TRegGlobalIng* estado, int32_t palabra);

// A new sense of class `nueva` is preferred to the best so far of class `mejor`: the best has
// class 3 and the new one does not.
bool PrefiereSubclaseNoTres(int32_t nueva, int32_t mejor);

}  // namespace parlino
