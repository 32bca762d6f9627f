// Clitics between a governing verb and the infinitive it governs: a Spanish
// clitic placed on one verb that belongs to the other is written in English
// as the object (or the possessor, or the reflexive pronoun) of the right
// verb, and the governing verb gets its English subject. Also the hiding of
// an "a"-phrase that only doubles a clitic ("a él le gusta").
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// "a" + a personal pronoun of the verb's own person inside a complement
// group (or a kind-15 "a"-phrase) says again what the clitic said: hidden.
void OcultarDuplicadoConA(TRegGlobalEsp* estado, TNodoEsp* verbo, TNodoEsp* nodo);

// G is the governing verb, I the infinitive clause it governs, A an
// "a"-phrase (nil: I's own), S the clause's noun phrase. Each does nothing
// without I or without I's verb.

// G carries a reflexive clitic ("se puso a llorar").
void TransferirInfinitivaConCliticoReflexivo(TRegGlobalEsp* estado, TNodoEsp* clausula, TNodoEsp* sujeto,
                                             TNodoEsp* conA, TNodoEsp* infinitiva, TNodoEsp* verbo);
// The infinitive carries a clitic of G's subject ("quiero lavarme las manos").
void TransferirInfinitivaConCliticoPropio(TRegGlobalEsp* estado, TNodoEsp* clausula, TNodoEsp* sujeto,
                                          TNodoEsp* conA, TNodoEsp* infinitiva, TNodoEsp* verbo);
// The same seen from the governing clause, whose noun phrase is S; G's
// clitics are left as they are.
void TransferirInfinitivaConCliticoDelSujeto(TRegGlobalEsp* estado, TNodoEsp* clausula, TNodoEsp* verbo,
                                             TNodoEsp* conA, TNodoEsp* infinitiva);
// One object clitic that Spanish may put on either verb ("lo quiero ver",
// "quiero verlo"): it becomes the infinitive's.
void TransferirInfinitivaConCliticoSimple(TRegGlobalEsp* estado, TNodoEsp* clausula, TNodoEsp* verbo,
                                          TNodoEsp* conA, TNodoEsp* infinitiva);

// English reflexive pronoun of a pronoun code ("myself" … "themselves";
// 7 "herself", 8 "itself"); empty for any other code.
const char* TextoReflexivoIngles(uint8_t codigo);

// "es más fácil para él": in a clause of pattern type 16 to 19 a "he" (3) is
// refined by the first adjective of the comparison node: "it" when that
// adjective does not admit a person, "she" when feminine. Other codes stay.
uint8_t RefinarPronombrePorComparacion(const TRegGlobalEsp* estado, uint8_t codigo, const TNodoEsp* comparacion,
                                       int32_t tipoDePatron);

// Whether the reading is a pronominal verb as the reflexive rules mean it
// (the dictionary's pronominal mark, not the "se" of the pronominal tables).
bool EsVerboPronominal(const TRegGlobalEsp* estado, const TNodoEsp* verbo);

}  // namespace parlino
