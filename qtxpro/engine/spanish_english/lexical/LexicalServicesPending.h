// Routines of the Spanish lexical analysis that other parts of the engine call and
// that no unit of this folder describes yet; they stay here until one takes them.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The text of the token that the word's reading list came from.
bool ObtenerTextoDeLecturaDeToken(TRegGlobalEsp* estado, int32_t palabra, const char* texto);

// The category test for the determiner classes of adjectives that the article test uses.
bool PalabraPuedeSerAdjetivoDeClase(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                    int32_t palabra, int32_t values29, char letter);

}  // namespace parlino
