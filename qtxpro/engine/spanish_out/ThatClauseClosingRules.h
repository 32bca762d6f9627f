// "That" and clause-closing rules: part of the Spanish word order, agreement and further English
// rules. Only what other parts of the engine call is declared so far; each routine answers "nothing
// decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Commits the verb group in `patron` (its senses in `acepciones`, `cantidad` the last index) and,
// at the end of a conditional clause, restarts the state for the main clause (writing "entonces"
// or ", entonces" when needed); returns 0 to 6, which the callers translate.
int32_t CerrarClausulaCondicional(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  const char* patron, int32_t tomarNumeroDeSujeto,
                                  int32_t cantidad, uint8_t* acepciones);

// That, which or what opening a clause at the current word; returns a code 0 to 23 that
// ClasificarClausula translates. (Also called AnalizarThatInicial.)
int32_t ClasificarThat(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
