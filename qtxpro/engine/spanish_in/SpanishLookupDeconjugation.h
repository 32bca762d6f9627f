// Spanish lookup with de-conjugation: the dictionary records behind a
// Spanish form, inflected or not.
// Only what the lexical analysis calls is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// A new list of the records behind the form (possibly empty, never null);
// the caller releases it with TerminarListaDeBusqueda.
TDLLList* BuscarFormaEspanola(TArchivosDiccionario* contexto, const char* texto,
                              uint8_t restriccion, uint8_t modoPronominal);

}  // namespace parlino
