// The words right after a verb that belong to it: a noun phrase of weekdays or measures (*every
// week*), adverbs, "not" (the verb becomes negative), and "nothing"/"never", which after "have"
// and before "left" make the verb "quedar" (*we have nothing left*).
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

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

// After a copula followed by an adverb: "estar" for an adverb of place or time ("is here"), "ser"
// otherwise.
void ElegirSerOEstarTrasCopula(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
