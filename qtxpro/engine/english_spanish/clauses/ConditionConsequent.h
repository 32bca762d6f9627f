// The consequent of a condition: while a clause that stands before its main clause is open (*if
// it rains*, *had I known*), decides at each word whether the main clause begins there, and then
// closes the condition (restart, consequent mark, "entonces", subjunctive of the condition's verb).
//
// State: the recorded start PosicionDeThen, the consequent mark PosicionThen, the subordinate-
// clause flag IndicadorThen, the adverbial-clause flag IndicadorThen2, the "entonces" flag
// IndicadorThen3, the conditional kind ValorVerboDeClausula3, the "if" position
// PosicionAdverbiosDeGrado, the carried gender ValorThen.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// True when the consequent begins at the current word (or the word was "then" and was committed),
// or when "que" was written before a that-clause of the condition. `accion` is 1 when a commit
// was refused (the analysis went back to a checkpoint), else 0. With `que`, a pending "que"
// position gets its "que" when the condition closes.
bool AnalizarThen(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t que,
                  int32_t& accion);

// Around subject recognition: `restaurar` 0 copies the subordinate-clause and clause-awaited flags
// into the two variables and clears them; 1 writes them back. Always true.
bool GuardarIndicadoresCondicionales(TRegGlobalIng* estado, uint8_t& subordinada,
                                     uint8_t& esperada, uint8_t restaurar);

// Turns the indicative tense of sense `acepcion` of the verb into the matching subjunctive (1 to
// 6, 2 to 7, 3 and 5 to 8, 10 to 15, 11 to 16, 12 and 14 to 17) unless the user fixed its tense;
// inside a condition (or with `raiseFlag` after an inverted one) 6, 7, 15 and 16 go one further.
// A "not to" before the verb sets its person mode to 1.
void PonerSubjuntivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                        uint8_t raiseFlag, int32_t acepcion);

}  // namespace parlino
