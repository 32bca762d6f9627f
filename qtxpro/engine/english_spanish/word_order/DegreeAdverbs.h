// The degree dispatcher of the English parse: at the current word it reads a degree adverb, a
// degree word, a comparative, a preposition or a subordinating conjunction, commits it (often
// with a short run of following words), writes the Spanish words the construction needs ("al",
// "demasiado", "tan", "entonces", "estando", "que el" ... "que lo", "se") and tells the driver
// which of its steps runs next.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The driver's next step: 0 its default, 2 there-is, 3 clause classifier after an opener, 4
// infinitive complement, 5 comparative/possessive, 6 relative clause, 7 expression and verb
// expression, 8 noun phrase, 9 verb complement, 13 end of verb group, 14 end of clause, 15
// infinitive complement in mode 4, 16 question, 17 the sentence from the top, 18 the word loop
// again in question order. `ExcepcionDeCiclado` passes through.
int32_t AnalizarAdverbiosDeGrado(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// "however" + adjective or adverbs + a clause: "por muy" ... with the subjunctive.
void AbrirHoweverPorMuy(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// The words from `posicion` on read better as a noun phrase (articles, adjectives, then a noun)
// than as the pattern `letras` with its senses: the ranks of the readings are summed and the
// smaller sum is preferred.
bool PrefiereLecturaNominal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                            int32_t posicion, const uint8_t* acepciones, const char* letras);

}  // namespace parlino
