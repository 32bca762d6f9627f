// Category test with a subcategory range: part of the English noun-phrase, pronoun and modal rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// The same test with the subcategory inside the inclusive range; records AcepcionEncontrada.
bool PuedeSerCategoriaEnRango(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t posicion, char letra, int32_t subcategoriaMinima,
                              int32_t subcategoriaMaxima);

}  // namespace parlino
