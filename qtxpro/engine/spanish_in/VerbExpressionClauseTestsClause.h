// Verb-expression and clause tests of the clause rules: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// The reading is a multi-word expression of subcategory 8 or more and the verb-group recognizer
// succeeds at the next word. (Also called EsExpresionSeguidaDeGrupoVerbal.)
bool EsExpresionVerbalSeguidaDePronombre(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                         int32_t palabra, TArchivosDiccionario* contexto2,
                                         int32_t lectura);

// The verb has a reference word and the word follows its multi-word expression immediately.
// (Also called ComienzaTrasExpresionDelVerbo.)
bool ExpresionDeVerboTerminaAntesDe(TRegGlobalEsp* estado, TNodoEsp* nodoVerbo, int32_t posicion);

}  // namespace parlino
