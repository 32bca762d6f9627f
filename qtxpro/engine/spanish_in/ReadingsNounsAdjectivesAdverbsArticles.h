// Readings of nouns, adjectives, adverbs and articles: part of the Spanish lexical analysis.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Adds to the collection one reading per dictionary entry of the list, spanning the given number
// of words. (Also called AgregarLecturasDeEntradas.)
void ConstruirLecturasDeCategoria();

}  // namespace parlino
