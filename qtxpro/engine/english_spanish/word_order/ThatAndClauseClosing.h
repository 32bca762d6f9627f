// Two steps of the English parse: "that" at the current word read as a conjunction, a pronoun or
// a demonstrative, and the close of a clause around the verb group a rule found (the restart at
// an inverted main clause, "entonces" after a fronted "if" clause, a final "like" read as a
// preposition, the commit and the clause verb). Both answer small codes their callers map; 0 is
// always "not handled".
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Commits the verb group in `patron` (letters from the current word, zero-terminated; its senses
// in `acepciones`; `cantidad` is the highest index either array has) and settles the clause
// around it; answers 0 to 6. A null `patron` is an empty group. Nothing is written past
// `cantidad`.
int32_t CerrarClausulaCondicional(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  char* patron, int32_t tomarNumeroDeSujeto, int32_t cantidad,
                                  uint8_t* acepciones);

// "that" at the current word; answers 0 to 21 (the classifier maps 1-20). (Also called
// AnalizarThatInicial.)
int32_t ClasificarThat(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// The clause verb leaves its that-clause in the indicative: an affirmative verb that says, knows
// or thinks what the clause states. A negated one, one of wish, fear, doubt, request or regret,
// or no clause verb before the current word keep the subjunctive a "that" asks for.
bool RigeIndicativo(TRegGlobalIng* estado);

// The current word as a pending conjunction 'B' / pronoun 'F' with the found sense; false when
// it cannot be one.
bool LeerComoConjuncionPendiente(TArchivosDiccionario* contexto, TRegGlobalIng* estado);
bool LeerComoPronombrePendiente(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// The current word with its pending sense becomes the active subject when it may be read as a
// pronoun there.
void TomarPronombreComoSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
