// Adverb runs, appositive adverbs and "to" lists: part of the English noun-phrase, pronoun and
// modal rules. Only what other parts of the engine call is declared so far; each routine answers
// "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Commits a run of adverbs joined by conjunctions or commas (stopping before "that"); out 1 when
// a commit was refused.
bool ConsumirAdverbios(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t& failed);

// Commits adverbs and adverbial links at the current word; true when adverbs were committed.
bool ConsumirAdverbiosTrasVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t& failed);

// A multiword adverb that links two noun phrases of the same person (comma or conjunction), or
// one starting "that " after a noun or pronoun; joins its words when true.
bool EsAdverbioDeAposicion(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t cantidad);

// "to" followed by a list of noun phrases or object pronouns.
bool ReconocerListaConTo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                         int32_t& fin);

}  // namespace parlino
