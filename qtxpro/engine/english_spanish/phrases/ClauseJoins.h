// The word that joins two clauses or two phrases ("and", "or", "nor",
// "but", "then", a comma, "maybe"): committed, and the next clause opened
// when a subject or an order follows it; "but" after a negated clause
// becomes "sino".
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The driver's code: 0 nothing more to do here; 3 the that/demonstrative
// decision asks the driver to go back; 2, 11 or 14 a new clause was
// opened; other codes are passed on from the rules it runs.
int32_t AnalizarThenMaybeNeither(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// Some word from `desde` up to (not including) `hasta` can be a personal
// pronoun.
bool HayPronombrePersonalEnRango(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t desde, int32_t hasta);

// A committed "but" or "yet" between two phrases takes its "sino" sense after a negated verb
// ("no es rico sino pobre") and its "pero" sense otherwise ("yet" is always "pero"); a word
// without such a sense keeps the one it has.
void ElegirSinoOPero(TRegGlobalIng* estado, int32_t nexo, int32_t verbo);

}  // namespace parlino
