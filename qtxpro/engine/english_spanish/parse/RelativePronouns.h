// The Spanish words that stand before an English relative clause: the
// preposition that governs the relative pronoun (or the one split off the
// pronoun's own translation) and the definite article that agrees with the
// antecedent, written into the clause level's text and the words' output
// slots.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The relative pronoun at the position with its sense. `persona` and `genero` both 255 leave the
// article out (any other pair lets it be worked out from the antecedent). The governing position
// is the English preposition before the pronoun with its sense; -1 splits the preposition off the
// pronoun's translation; -2 expects none (a personal "a" is placed instead). `nivel` receives the
// clause level (-1 none); with `limpiarSiNada` a level that gets no text is emptied. True when a
// text was written before the clause.
bool TraducirPronombreRelativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t posicion, int32_t acepcion, uint8_t persona, uint8_t genero,
                               int32_t posicionRegente, int32_t acepcionRegente, int32_t& nivel,
                               int32_t limpiarSiNada);

}  // namespace parlino
