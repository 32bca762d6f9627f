// Verb expressions: part of the English noun-phrase, pronoun and modal rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Gives number of words of the dictionary expression of the verb continuing at the position; 0
// none.
int32_t BuscarExpresionVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t posicion, int32_t posicion2);

// Undoes every verb-expression join recorded after position c (each through the join undo of the
// causative rules) and clears its entry; with c = -1 it also clears their count and the
// expression length. (Also called DeshacerExpresionesAplicadas.)
void DeshacerUnionesDeExpresion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t limit);

// Switches the word from its single-word to its longest multiword reading, joining the following
// words. (Also called UnirExpresionDePalabra.)
bool SepararExpresionDePalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t posicion, int32_t cantidad);

}  // namespace parlino
