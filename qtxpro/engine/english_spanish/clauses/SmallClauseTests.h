// Small clause tests (sense-list tests, the demonstrative before a noun, "it"/"that" before a
// verb) and the inverted conditional *had I known*, which becomes a Spanish "si" clause.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Word a lies in the sentence, has senses, and every one is a proper noun of geography or of a
// person (noun subcategory 4 or 5).
bool EsSoloNombrePropio(TRegGlobalIng* estado, int32_t palabra);

// Some sense of the word is a conjugated verb of the subcategory that spans no further words.
bool TieneAcepcionVerbalDeSubcategoria(TRegGlobalIng* estado, int32_t palabra,
                                       int32_t subcategoria);

// Going back from the position, the nearest committed noun with a noun or subject role begins a
// run of committed adjectives and nouns whose first word is the adjective "this" or "that".
bool EsNombreConDemostrativo(TRegGlobalIng* estado, int32_t posicion);

// `posicion` equals `posicion2`, lies after word 0, and the word before it (past committed adverbs,
// commas and copulative conjunctions) is "it" or "that".
bool HayItOThatAntes(TRegGlobalIng* estado, int32_t posicion, int32_t posicion2);

// The clause verb, marked pronominal and preceded (past adverbs, commas and copulative
// conjunctions) by "it" or "that", is asked for subcategory 11 and the subjunctive is requested.
// (Also called AjustarVerboPronominalTrasIt.)
void MarcarVerboPronominalTrasItOThat(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// An inverted condition (*had I known*): when the conditional kind is 3 and adverbs and a past
// participle follow the word before `palabra`, the subject slots take the clause verb's person
// and gender, the verb is cleared with "si" written after it, and sense `acepcion` of `palabra`
// (the participle) takes the past perfect subjunctive.
void PonerSiCondicional(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra,
                        int32_t acepcion);

}  // namespace parlino
