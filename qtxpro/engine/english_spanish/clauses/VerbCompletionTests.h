// Verb completion tests: part of the English clause and complement rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// For a subject ending at the position, 1 when the words after it can be its predicate (a verb
// group that agrees with the number, by default ModoDeClausula; "have" + better/best before a
// present-tense verb, and "there" + "be" + noun phrase, give 0); (Also called
// ComprobarPredicadoEnPosicion, EsPredicadoTrasSujeto.)
uint8_t VerboConObjetoPendiente(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t palabra, uint8_t indicador, int32_t numero);

// Whether the verb at the position has its complement complete there (mode 0 or 1; the flag
// matters in mode 0 only).
bool VerboConComplementoCompleto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t palabra, uint8_t indicador, uint8_t modo);

}  // namespace parlino
