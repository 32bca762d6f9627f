// The first stages of the construction rules: what stands right after the
// verb. "about" before a number (a preposition or "approximately"), "had
// better" + infinitive, plain adverbs, "nothing" and "never" (with "have
// nothing left" → quedar), "no longer", the negations, a reflexive word
// inside an expression, and the decision whether the adverbs committed in
// the call stay committed.
#pragma once

#include "qtxpro/engine/english_spanish/phrases/ConstructionDispatcher.h"

namespace parlino {

// "be about" + number and "had better/best" + infinitive, while an
// expression of two words is open.
TSalidaDeEtapa EtapaExpresionEnCurso(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                     TLlamadaDeConstruccion& llamada);
// Adverbs and negations after the verb; each adverb committed sends the call
// back to measuring the expression from the new current word.
TSalidaDeEtapa EtapaAdverbiosTrasVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                       TLlamadaDeConstruccion& llamada);
// "about" + number with no expression open: an adverb before a number and
// a measure ("about one metre"), else a preposition; goes on at the tail.
TSalidaDeEtapa ReglaAboutNumero(TArchivosDiccionario* contexto, TRegGlobalIng* estado);
// Keeps or undoes the adverbs just committed.
TSalidaDeEtapa EtapaBalanceDeAdverbios(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                       TLlamadaDeConstruccion& llamada);

}  // namespace parlino
