// Steps of the English lexical analysis that join tokens or words: the
// expansion of a contraction while the tokens are read, and five passes over
// the finished per-word sense lists that give the first word of a run a new
// multiword sense (proper-name runs, "other" + number, number + "o'clock",
// "year" + number, hyphenated number + noun). The passes only add senses;
// the token lists stay as they are.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

struct TFicha;

// Rewrites the token at `indice` of the working list `fichas` and of the
// source list `fichasFuente` ("'" + "M" gives "am", "'ll" gives "will" ...).
// `quitado` is set when a leading apostrophe was dropped; `actual` receives
// the rewritten working token.
void ExpandirContraccion(TColeccion* fichas, TColeccion* fichasFuente, int32_t indice,
                         uint8_t& quitado, TFicha*& actual);

// Run in this order after the compound joins.
void UnirNombresPropios(TRegGlobalIng* estado);
void UnirOtherConNumero(TRegGlobalIng* estado);
void UnirHoraEnPunto(TRegGlobalIng* estado);
void UnirYearConNumero(TRegGlobalIng* estado);
void UnirNumeroConSustantivo(TRegGlobalIng* estado);

}  // namespace parlino
