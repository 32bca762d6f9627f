// The words right after a verb that belong to it: a noun phrase of weekdays or measures (*every
// week*), adverbs, "not" (the verb becomes negative), and "nothing"/"never", which after "have"
// and before "left" make the verb "quedar" (*we have nothing left*).
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// 0 nothing more here, 4 a commit was refused, else the conditional-clause close's code (1 to
// 6). `consumed` becomes 1 when a word was committed; with `stopatverbBool` a noun phrase that is
// the subject of a verb run after it is left alone.
int32_t TraducirHaveLeft(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t& consumed,
                         bool stopatverbBool);

// The lighter run after the how + adjective rule: the noun phrases and adverbs that follow are
// committed; `consumed` is 1 when something was. 0, or 1 when a commit was refused, 2 when the
// clause closed.
int32_t ConsumirFraseNominal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             uint8_t& consumed);

// "have" + "nothing"/"never" + "left" becomes "quedar" with the sense's subcategory 7. What is
// left is the subject of "quedar" and the English subject its dative ("I have nothing left" ->
// "No me queda nada"), so the sense also takes the translation attribute of the verbs whose
// subject the end-of-parse pass turns into a dative; without it the verb kept the English subject
// ("No quedo nada"). What is left, "nothing", is singular whatever the English subject ("No nos
// queda nada").
void TraducirHaveComoQuedar(TRegGlobalIng* estado, int32_t verbo, int32_t sentido);

// After a copula followed by an adverb: "estar" for an adverb of place or manner ("is here", "is
// well"), "ser" otherwise; nothing yet when an adjective, article or noun follows the adverbs,
// whose own class chooses ("is widely used", "is generally a safe place").
void ElegirSerOEstarTrasCopula(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
