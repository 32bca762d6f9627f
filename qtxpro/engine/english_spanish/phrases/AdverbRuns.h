// Adverbs at the current word of the English parse: runs joined by commas
// or conjunctions, the adverbs and negation after a verb, the multiword
// adverbs that link two noun phrases (*that is*, *for example*), and "to"
// followed by a list of noun phrases or object pronouns.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Commits a run of class-1 adverbs (or adverbs of subcategory 8) joined by commas or copulative
// conjunctions, stopping before a joiner followed by "that". True when the current word moved and
// the word before it is such an adverb; `failed` is 1 when a commit was refused.
bool ConsumirAdverbios(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t& failed);

// Commits the adverbs and adverbial links at the current word after a verb; "not" (subcategory 9)
// negates the clause verb and is committed with no category. True when the current word moved.
// `failed` is 1 when a commit was refused or a rule says the caller must stop; 0 otherwise, also
// when nothing was consumed.
bool ConsumirAdverbiosTrasVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t& failed);

// Word d is a multiword adverb standing between two noun phrases of the same kind (an appositive
// link such as *that is*), or one starting "that " right after a noun or pronoun at the current
// word. Nothing is left changed; the caller joins the words.
bool EsAdverbioDeAposicion(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra);

// Word `posicion` is "to" followed by object pronouns or noun phrases with a person, joined by
// commas or copulative conjunctions. True when the list ends on an item after a conjunction (or
// with a single item); `fin` gets the last position reached, and is left as it was when a
// personal pronoun of subcategory 1 stops the list (*to I*).
bool ReconocerListaConTo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                         int32_t& fin);

}  // namespace parlino
