// The transfer of a clause (kinds 3, 13, 14): its constituents are walked
// and given their roles (subject, verb, pronoun phrases, object with "a"),
// the English introducer of an infinitive or "que"-clause is decided ("to",
// "in order to", a gerund, "for"), a few words that depend on the clause are
// translated ("ya", "nadie", "ningún", "nunca", "para sí"), and the clause
// is brought into English order (ClauseWordOrder).
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"
#include "qtxpro/engine/spanish_english/transfer/ClauseWordOrder.h"

namespace parlino {

void TransferirClausula(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp* dueno,
                        TNodoEsp* clausula);

// The English subject code (1-8) of a verb: its own person unless third;
// then "it" (8), "he" (3, `personal` set for a personal reading) or "she"
// (7) from the antecedent's reading.
uint8_t ElegirPronombreDeTerceraPersona(TRegGlobalEsp* estado, const TNodoEsp* verbo,
                                        const TNodoEsp* antecedente, uint8_t& personal);

// A subjunctive verb said in English in the indicative of the same time
// (present, past, present perfect, past perfect), where English has no
// subjunctive of its own: after a relative word and after an attribute's
// "que". Other tenses are left alone.
void DecirSubjuntivoEnIndicativo(TRegGlobalEsp* estado, const TNodoEsp* verbo);

// "consciente de que", "la teor\xeda de que", "convencer de que": a "de" + "que"
// the parse left before a clause introduces that clause as the complement
// of the word before it, and English says the clause with "that" alone
// ("aware that", "the theory that"); read as "of" + the pronoun, "de que"
// gave "of that". Run over the whole tree before its transfer.
void DecirDeQueAnteClausula(TRegGlobalEsp* estado, TNodoEsp* nodo);

}  // namespace parlino
