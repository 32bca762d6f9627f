// Measures, quantities and ages after a number or a quantity word: "three
// years old" ("tres años de edad", with "tener" for the verb), "ten miles
// away from", "five feet long", "two more books", "a five-year-old boy",
// "three million dollars", "20 %". Commits what it recognises, fixes the
// number the rest of the phrase agrees with and answers a code to the
// adjective and clause-word rules that call it.
#pragma once

#include <cstdint>
#include <span>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The current word is a number (`clase` 8) or a quantity word (5). `letras`
// and `acepciones` are the caller's pattern buffers (nothing is written past
// either, nor past `limite` letters); `palabraConcordante` a word that takes
// the measure's number and gender (-1 none); `desdeReglaAdjetiva` 1 from the
// clause-word rules. Answers 0 not applicable, 3 committed (go on), 5
// committed or failed (next word), 9 a measure after the verb, 13 and 15 the
// caller's own cases, 14 the pattern committed, or a code of the clause
// complement rules.
int32_t TraducirMedidasYEdad(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             std::span<char> letras, uint8_t desdeReglaAdjetiva,
                             int32_t& palabraConcordante, int32_t& clase, int32_t limite,
                             std::span<uint8_t> acepciones);

// Word i can be a cardinal whose English form holds "thousand", "million" or
// "billion".
bool EsNumeroGrande(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t i);

}  // namespace parlino
