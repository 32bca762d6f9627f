// Clause candidate choice: part of the Spanish parser. Of the candidate
// clauses built at one word position, keeps the most natural reading.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

struct TEntradaMemo;

// True when the candidate clause is preferred to the best so far. `modo`
// (set by the relative-construction recognizer) lets relative readings of
// types 16 to 19 win. The comparisons may re-read a noun phrase of either
// clause in place (see ClauseComparisons.h). (Also called
// PreferirCandidatoDeClausula.)
bool ClausulaEsPreferible(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                          TNodoEsp* candidato, uint8_t modo, TNodoEsp* mejor);

// Starting with the head entry as best, walks the list from its head; an
// entry replaces the best when the state's candidate comparison prefers it.
// Frees the list and answers the best tree (nil for an empty list). (Also
// called ElegirMejorCandidatoDeClausula.)
TNodoEsp* ElegirMejorClausula(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                              TEntradaMemo*& candidatos);

}  // namespace parlino
