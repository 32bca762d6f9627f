// Subordinate, gerund and participle clause recognizers: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// A non-finite clause node (kind 14) for one pattern type: optionally an "a" + noun-phrase
// complement, a verb node for a word that can be a gerund (tense 21), the complement group after
// it and the clause checks;
bool ReconocerClausulaDeGerundio(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                 int32_t posicion, int32_t nestingLevel, uint8_t firstPassFlag,
                                 int32_t tipoDePatron, int32_t& valor);

// Infinitive or "para" clause (kind 13) for one pattern type; memo kind 10.
bool ReconocerClausulaDeInfinitivo(int32_t inputsAbove);

// As ReconocerClausulaDeGerundio for a past participle (tense 20).
bool ReconocerClausulaDeParticipio(int32_t inputsAbove);

}  // namespace parlino
