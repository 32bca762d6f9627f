// Whose, pronoun with apostrophe-s, and two phrase probes: part of the English clause and
// complement rules.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// "whose" at the current word: as an interrogative ("Whose is this?", "Whose car is this?") or
// after a noun ("the man whose car is red"), with the Spanish words the construction needs in the
// output slots. 1 committed, 2 a commit or the clause verb refused (the caller treats the word
// again), 0 not handled. The adverb run found is left in the pattern (at most `patternLimit`
// letters).
int32_t AnalizarWhose(TArchivosDiccionario* contexto, TRegGlobalIng* estado, char* letras,
                      uint8_t* acepciones, int32_t patternLimit);

// After the parse: a question "whose" + noun + "be" + a pronoun that ends it, or that only
// adverbs follow ("Whose car is this?", "Whose cars are these?", "Whose turn is it now?"), asks
// who owns what the pronoun points at.
// "de quién" and the verb go before "whose", which becomes the pronoun's demonstrative (the
// article for "it" and "they") agreeing with the noun; the verb and the pronoun are left unsaid:
// "¿De quién es este coche?". Any other reading is left as it is.
void DecirPreguntaPorElDueno(TRegGlobalIng* estado);

// After the parse: a question "whose" + noun + "do" + subject + verb ("Whose book did you
// take?") that the whose rule read as "de quién es el libro que" + a clause with "do" as its verb.
// "do" is left unsaid and gives the verb its tense, the subject its person, and "que" goes before
// the clause's first shown word: "¿De quién es el libro que tomaste?".
void DecirObjetoDeWhoseConDo(TRegGlobalIng* estado);

// A pronoun followed by the token "'s" at the current word: 0 not handled here (or "'s" only
// received the senses of "is"/"has"), 1 the pronoun opens a clause, 2 "el que" written before
// it, 3 pronoun + "'s" + noun and verb committed, 4 a commit refused or the words committed before
// a conjunction or comma.
int32_t AnalizarPronombreConApostrofoS(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// From word a on, among the words that can be nouns, one of the number c (or of number 0).
bool HayNombreConNumero(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t a,
                        int32_t numero);

// After a participle that stands as an adjective, at word x: what follows closes the participle's
// phrase (prepositional complements, coordinated participles, then no verb or a complement that
// ends). `numero` is the number the adverb runs look for. Only moves right.
bool ComprobarFraseDeParticipio(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t x,
                                int32_t numero);

}  // namespace parlino
