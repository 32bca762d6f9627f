// Verb groups and contractions: part of the engine entry and English analysis.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Gives a TDLLList of the dictionary records of the word and of the base forms the conjugation
// library finds for it; the caller frees it with TerminarListaDeBusqueda. (Also called
// BuscarEntradasInglesas.)
int32_t BuscarConDesconjugacion(TArchivosDiccionario* contexto, int32_t palabra,
                                int32_t userwordsfirst);

}  // namespace parlino
