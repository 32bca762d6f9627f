// The transfer of a clause (kinds 3, 13, 14): its constituents are walked
// and given their roles (subject, verb, pronoun phrases, object with "a"),
// a few words that depend on the clause are translated ("ya", "nadie",
// "ningún", "su"), and the clause is brought into English order with its
// English subject ("there", a pronoun) and, in a question, its auxiliary.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

void TransferirClausula(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp* dueno,
                        TNodoEsp* clausula);

// The English subject code (1-8) of a verb: its own person unless third;
// then "it" (8), "he" (3, `personal` set for a personal reading) or "she"
// (7) from the antecedent's reading.
uint8_t ElegirPronombreDeTerceraPersona(TRegGlobalEsp* estado, const TNodoEsp* verbo,
                                        const TNodoEsp* antecedente, uint8_t& personal);

// Whether X comes before Y among the items (true when neither is met).
bool PrecedeEnClausula(const TNodoEsp* x, const TNodoEsp* y, TNodoEsp* const* items, int32_t cantidad);

// An "a"-phrase made an object: its "a" is hidden, "al" reads "the", and in
// an object with "a" (kind 15) the personal pronouns take their object form.
void PrepararObjetoConA(TRegGlobalEsp* estado, TNodoEsp* nodo);
void PronombresDeObjetoEnFraseConA(TRegGlobalEsp* estado, TNodoEsp* nodo);
void PronombresDeObjeto(TRegGlobalEsp* estado, TNodoEsp* nodo);

// The adverbs before which English writes the subject pronoun ("ya", "ya
// no", "por poco", "casi", "nunca", "siempre"): the leaf itself, or the
// first such child of an adverbial.
bool EsAdverbioQueAntecedeAlSujeto(const TRegGlobalEsp* estado, const TNodoEsp* nodo);
bool BuscarAdverbioQueAntecedeAlSujeto(const TRegGlobalEsp* estado, TNodoEsp* nodo, TNodoEsp*& adverbio);

}  // namespace parlino
