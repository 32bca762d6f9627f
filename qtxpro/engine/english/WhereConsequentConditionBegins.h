// Where the consequent of a condition begins: part of the English clause and complement rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// False when a noun phrase at the cursor is followed by the start of a consequent clause, true
// otherwise.
bool NoHayConsecuenteTrasFraseNominal(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// After the subject and verb group at the cursor, false when a consequent clause starts at one
// of the candidate ends; the question rule calls it for its effect on the state and does not
// test the result.
bool NoHayConsecuenteTrasSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                TRegGlobalIng* estado2);

}  // namespace parlino
