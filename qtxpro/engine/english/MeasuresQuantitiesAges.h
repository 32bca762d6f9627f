// Measures, quantities and ages after a number or quantity word (*five feet long*, *ten years
// old*, *two more books*). Only what other parts of the engine call is declared so far; each
// routine answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Code 0 (not applicable) or the measure rules' action code. `letras`/`acepciones` are the
// caller's pattern buffers, `limite` the pattern commit's limit; `palabraConcordante` is a word
// that takes the measure's number and gender (-1 none); `clase` 8 a cardinal, 5 a quantity word;
// `desdeAdjetivo` 1 from the clause-word rule, 0 from the adjective step.
int32_t TraducirMedidasYEdad(TArchivosDiccionario* contexto, TRegGlobalIng* estado, char* letras,
                             uint8_t desdeAdjetivo, int32_t& palabraConcordante, int32_t& clase,
                             int32_t limite, uint8_t* acepciones);

}  // namespace parlino
