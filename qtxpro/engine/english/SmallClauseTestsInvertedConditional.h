// Small clause tests and the inverted conditional: part of the English clause and complement rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// The word before a, skipping adverbs, commas and "and", is "it" or "that".
bool HayItOThatAntes(TRegGlobalIng* estado, int32_t posicion, int32_t posicion2);

// When the main verb is marked pronominal and preceded (past adverbs, commas and coordinating
// conjunctions) by "it" or "that": subcategory 11 (AjustarSubcategoriaDePalabra) and the
// gerund-question flag set. (Also called AjustarVerboPronominalTrasIt.)
void MarcarVerboPronominalTrasItOThat(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// Conditional clause: writes "si" for the word and sets the verb's tense code 16.
void PonerSiCondicional(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra,
                        int32_t acepcion);

}  // namespace parlino
