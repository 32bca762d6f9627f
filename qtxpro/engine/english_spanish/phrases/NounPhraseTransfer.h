// The noun-phrase step of the English parse: when the current word may begin
// a noun phrase it tries the rules about the head noun and its neighbours
// ("little", an adverb before the noun, the head's number), then hands the
// phrase to the rule tree or, when the clause already has its subject,
// commits the phrase itself and tries what may follow it. It answers the
// driver's action code.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Action code 0..21 (0: the word cannot be a noun or nothing applied; 3: the
// parse went back to its start checkpoint or a commit failed). `continuing`
// is 1 when the driver comes back for the same phrase; anything else first
// clears the per-phrase fields.
int32_t TransferirFraseNominal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t continuing);

// Some word from a to b is a committed comma or copulative conjunction.
bool HayComaOConjuncionEnRango(TRegGlobalIng* estado, int32_t a, int32_t b);

// "not"/"also" + noun phrase after a verb whose translation ends in a
// preposition: the preposition is written again after the adverb ("y" before
// it unless `noConjunction`), and the adverb is committed.
bool RepetirPreposicionTrasNotAlso(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   uint8_t noConjunction);

// The rule tree's step code in the driver's codes; -1 go on, -2 restart, -3
// reset (clear the per-phrase fields and restart).
int32_t CodigoDelArbolNominal(int32_t codigo);

}  // namespace parlino
