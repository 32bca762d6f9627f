// Clause candidate choice: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// True when the candidate clause is preferred to the best so far. (Also called
// PreferirCandidatoDeClausula.)
bool ClausulaEsPreferible(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                          int32_t palabra, uint8_t indicador);

// Starting with the head entry as best, walks the list from its head; an entry replaces the best
// when PreferirCandidatoDeClausula (context, sentence state, entry's tree, 0, best's tree)
// answers true; (Also called ElegirMejorCandidatoDeClausula.)
TNodoEsp* ElegirMejorClausula(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                              int32_t& candidateChain);

}  // namespace parlino
