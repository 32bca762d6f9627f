// A noun group recorded as one clause (kind 20, "the dog food"): the head
// noun, the last of the group, goes first and the nouns that modify it follow
// with "de" (la comida del perro).
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

void OrdenarGrupoNominalDeClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t clausula);

}  // namespace parlino
