// Clause rule dispatcher of the target order: for each clause the parse
// recorded, settles its pending relative text (the preposition stranded at
// the end of a relative clause goes before the relative, "que" becomes
// "quien" after a personal antecedent), marks the personal "a" of
// coordinated objects, makes a copula's predicate agree and runs the
// word-order and agreement rule of the clause kind.
#pragma once

#include <cstdint>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

void AplicarReglasDeClausulaDestino(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    int32_t clausula, uint8_t rerun, uint8_t& primeraClausula);

// The relative "que" written at target word `palabra` becomes "quien" when
// the clause's antecedent is personal.
void PonerQuienSiAntecedentePersonal(TRegGlobalIng* estado, int32_t clausula, int32_t palabra);

// Removes the article from a pending preposition text ("del que" gives
// "de que", "con la" gives "con"); only whole words count as articles.
void QuitarArticuloDeTexto(TTira& texto);

}  // namespace parlino
