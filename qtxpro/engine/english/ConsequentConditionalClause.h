// Consequent of a conditional clause: part of the English clause and complement rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// "then" after a conditional clause: finds and records the consequent's start and translates
// "then" as "entonces" or ", entonces"; result 1 tells the caller to continue with the next
// word.
bool AnalizarThen(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t queFlag,
                  int32_t& action32Bit);

// Turns the indicative tense of sense `acepcion` of the verb into the matching subjunctive (1 to
// 6, 2 to 7, 3 and 5 to 8, 10 to 15, 11 to 16, 12 and 14 to 17) unless the user fixed its tense;
// inside a condition (or with `raiseFlag` after an inverted one) 6, 7, 15 and 16 go one further.
// A "not to" before the verb sets its person mode to 1.
void PonerSubjuntivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                        uint8_t raiseFlag, int32_t acepcion);

}  // namespace parlino
