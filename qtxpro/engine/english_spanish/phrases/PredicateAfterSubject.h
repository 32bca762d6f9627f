// The predicate step after a committed subject phrase: the verb group that
// starts at the current word is committed, unless its last word is really
// "like" the preposition ("people like you make me happy") or a courtesy
// word ("please", "if you please"); the clause's verb is settled, the
// subject's number taken from it, and the "que" that English leaves out
// ("the cake I made") written.
#pragma once

#include <cstdint>
#include <span>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// `patron`/`acepciones` the verb-group pattern at the current word (letters, zero-terminated, and
// senses); `nombreVerbo` the main verb's person the phrase scan noted; the three positions are
// those of the subject close (verb, head limit, best rank). Answers 0 the clause goes on, 1 "like"
// read as a preposition or the subject closed, 2 the predicate needs no subject close, 3 not the
// predicate (the tree's clause-word rule goes on), 4 and 5 the subject close's answers, 17 a
// complement reading asked to start again.
int32_t AnalizarPredicadoConLike(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 uint8_t nombreVerbo, int32_t& posicionVerbo,
                                 int32_t& limiteDeNucleo, int32_t& mejorRango, int32_t clase,
                                 std::span<uint8_t> acepciones, std::span<char> patron);

// The word that ends the adverb run after word `desde` when it is the
// copula's adjective there rather than a verb: a participle with an
// adjective reading, or a present or base verb form that is also a plain
// adjective ("is open"); -1 otherwise. A gerund stays the verb.
int32_t BuscarAdjetivoTrasCopula(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t desde);

// The word is read as the copula's adjective from here on, its sense left
// for the adjective rules to choose: left open, a later step commits it as
// a finite verb of its own.
void LeerComoAdjetivoDeCopula(TRegGlobalIng* estado, int32_t posicion);

// "the cake I made": at the word the noun-phrase rules recorded after their
// subject, English leaves out the relative; a conjunction before it becomes
// that relative, else "que" is written before the word. The record is spent.
void EscribirRelativoOmitido(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// "the way he talks", "the place she lives", "the day he came": a noun of
// manner, place or time takes a clause without "that" that says how, where
// or when; Spanish writes the relative of that adjunct ("en que", "donde").
// The relative for sense j of word p, or null for any other noun.
const char* RelativoDeNombreDeAdjunto(TRegGlobalIng* estado, int32_t p, int32_t j);
// ... for the committed noun at `antecedente`.
const char* RelativoAdverbialOmitido(TRegGlobalIng* estado, int32_t antecedente);

// From word a, over the words that can be adverbs: one of them ends in "much".
bool HayMuchEnAdverbios(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t a);

}  // namespace parlino
