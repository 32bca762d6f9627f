// Parse-memo lookups: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// To BuscarEnMemo10: sentence state, memo table, position, parent for the copy, var out result,
// the call's arguments → true on a hit, with a deep copy (siblings included, given parent) of
// the stored result in out, or nil for a stored failure; false on a miss.
int32_t BuscarEnMemo1();

// Sentence state, memo table, position, parent for the copy, var out result, the call's
// arguments → true on a hit, with a deep copy (siblings included, given parent) of the stored
// result in out, or nil for a stored failure; false on a miss.
int32_t BuscarEnMemo10();

// Memo lookup of ReconocerClausulaRelativa (kind 9): walks the position's entries newest first,
// compares each stored signature with the call's arguments;
bool BuscarEnMemo9(TRegGlobalEsp* estado, TColeccion* memoTable, int32_t posicion,
                   int32_t callSArguments, TNodoEsp* parentCopy, int32_t& valor);

// To CoincideFirmaMemo10: signature, the call's position and arguments, leniency flag → true
// when the stored signature matches the call by the rules of, with the exceptions of its own
// kind: kinds 1 and 2 accept a call whose first argument byte is 0 against any ...
bool CoincideFirmaMemo1();

// Signature, the call's position and arguments, leniency flag → true when the stored signature
// matches the call by the rules of, with the exceptions of its own kind: kinds 1 and 2 accept a
// call whose first argument byte is 0 against any stored value when the ...
bool CoincideFirmaMemo10();

}  // namespace parlino
