// Coordinated noun phrases and subject agreement: part of the Spanish word order, agreement and
// further English rules. Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// At the end of a subject coordinated by "and" or commas: sets the agreement of the subject
// slots to third person (singular or plural, person 6 for the plural) and opens a clause level;
void ConcordarSujetoCoordinado(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// For a two-word phrase after a coordinated noun pair, clears the clause levels above the pair's
// level and marks that level as kind 20 ending at the phrase end; returns 0. (Also called
// MarcarCoordinacionDeDosNombres.)
void ReabrirClausulaCoordinada(TRegGlobalIng* estado);

}  // namespace parlino
