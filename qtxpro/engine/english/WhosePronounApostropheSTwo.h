// Whose, pronoun with apostrophe-s, and two phrase probes: part of the English clause and
// complement rules. Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Relative or interrogative "whose".
int32_t AnalizarWhose(TArchivosDiccionario* contexto, TRegGlobalIng* estado, char* letras,
                      uint8_t* acepciones, int32_t patternLimit);

// A pronoun followed by an apostrophe-s token at the current word: 0 not
// handled, 1..4 what was committed (the clause classifier translates it).
int32_t AnalizarPronombreConApostrofoS(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// From word a on, a noun of the number c.
bool HayNombreConNumero(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t a,
                        int32_t numero);

}  // namespace parlino
