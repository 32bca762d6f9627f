// Noun-group recognizer and the article error: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// The noun-group recognizer (head noun with article, determiners, adjectives, agreement; kind
// 2), memo kind 8; when an article disagrees with its noun in number or gender it sets the
// sentence state's grammar-error code and message.
bool ReconocerGrupoNominal();

}  // namespace parlino
