// Pronoun-phrase recognizer: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Sentence state, clause → true for a clause (kind 3) whose only child is a verb node of
// verb-group class 6 to 9 at a word that can also be read as a noun whose usage level is not
// above that of the verb reading. (Also called EsClausulaDeVerboSoloNominal.)
bool EsClausulaDeSoloVerbo(TRegGlobalEsp* estado, TNodoEsp* nodo);

// The recognizers of memo kinds 2, 6 and 7 (node kinds 9; 26 and 30; 4); each looks its memo up
// first and stores its outcome with GuardarEnMemo before it returns. (Also called
// ReconocerFrasePronominal.)
int32_t ReconocerFrasePronominalEspanola();

}  // namespace parlino
