// End-of-parse verb passes: part of the English noun-phrase, pronoun and modal rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Walks the words from last to first: verbs get person and mood; after a preposition a subject
// pronoun takes its prepositional form ("a " + yo gives mí, tú gives ti, usted in the formal
// mode).
int32_t AjustarPronombresTrasPreposicion(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// The driver's other closing pass before AplicarReglasThanDearBoth: for each verb followed by an
// adverb, a copulative conjunction or a comma, drops the final preposition of its translation.
void QuitarPreposicionFinalDeVerbos(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
