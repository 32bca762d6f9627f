// The two passes over the committed words that close the English parse:
// verbs whose Spanish takes their subject as an indirect object ("I like
// it" → "a mí me gusta"), and a final preposition of a verb's translation
// that nothing follows for it to govern.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// From the last committed word to the first: a verb whose translation
// carries the second attribute 7 swaps its person with its object's, and
// the personal pronouns before it take their prepositional form ("a mí",
// "a ti", "a usted" in the formal mode). First, "to" + a person pronoun
// that no conjunction or comma follows becomes a dative clitic: of "be"
// after a passive's "be" + participle ("The prize was given to him": "El
// premio le fue dado"), and of a verb after its noun object ("He gave the
// book to him": "Él le dio el libro").
void AjustarPronombresTrasPreposicion(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// For each verb followed by an adverb, a coordinating conjunction or a
// comma, drops the preposition that ends its translation (kept before a
// place adverb for "de", "desde" and "por").
void QuitarPreposicionFinalDeVerbos(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// A that-clause after the predicate adjective of a linking verb that has a
// subject of its own complements the adjective, and Spanish governs it with
// "de": "She is aware that ..." is "Ella es consciente de que ...", "I am
// sure that" "estoy seguro de que". After "it" the clause is the subject
// ("Es cierto que ..."); after "so", "such" or "too" it is a result clause;
// a participle is left to the verb it comes from ("I was told that").
void DecirDeQueTrasAtributo(TRegGlobalIng* estado);

// "while" + an -ing verb with no subject of its own: Spanish "mientras"
// wants a finite verb, whose subject is the main clause's ("She reads while
// eating": "Ella lee mientras come"); present, or the imperfect after a past
// main verb ("He smiled while sitting": "mientras se sentaba"). Gerunds
// joined to it by "and" or "or" go with it.
void ConjugarGerundioTrasWhile(TRegGlobalIng* estado);

}  // namespace parlino
