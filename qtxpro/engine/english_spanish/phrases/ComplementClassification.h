// What follows a verb expression: whether it has a complement, where its head
// is, and which analysis step comes next.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Action code 0..13 (0 nothing decided) at the current word after a verb: measures the verb
// expression, classifies its complement, lets the expression be chosen by it and falls back on
// the causative rules. `scanner` is handed to the complement scanner (the driver passes 0).
int32_t ClasificarComplementoVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    uint8_t scanner);

// The complement after the expression open at the current word (its last word is the current
// word + length - 2): `complementFound` 1/0, `subjectLike` 1 when it reads as the subject of a
// clause ("I think he knows") rather than an object, `head` its head (-1 none). "'s" + noun
// also counts. Always returns 0. (Also called ExaminarComplementoDeExpresionVerbal.)
int32_t MedirComplementoDeExpresion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    uint8_t scanner, int32_t& complementFound, int32_t& subjectLike,
                                    int32_t& head);

}  // namespace parlino
