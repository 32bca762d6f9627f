// An article before "one", "same one" and a gerund read as an adjective:
// "the one man" "el único hombre", "the same one" "el mismo", "the one who",
// "the one to do", "the one in the box" "el que", "el que debe",
// "el que está".
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// `modo` 1 starts after the article rules. The pattern buffers hold at least
// 8 letters and 8 senses; `finDeClausula` is the driver's clause end. Answers
// 0 nothing, else the driver's table code (1..17).
int32_t TraducirUnicoMismo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t modo,
                           char* letras, uint8_t* acepciones, int32_t& finDeClausula);

}  // namespace parlino
