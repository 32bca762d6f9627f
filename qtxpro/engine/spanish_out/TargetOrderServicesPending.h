// Clause rules of the target order, its preparation and segment steps and
// the interpretation rule, which the word-order pass and the clause rule
// dispatcher call and which no unit of this folder holds yet; they stay here
// until one takes them. Each answers "nothing decided".
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Comparison clauses (kind 10) and "is said to" clauses (kind 13).
void ColocarAdjetivosDeComparacion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t clausula, uint8_t rerun, uint8_t escribirDe,
                                   uint8_t registrarAdverbio);
void ReordenarSeDiceQue(TRegGlobalIng* estado, int32_t clausula);
// Clause with the verb before its noun group (kind 3).
void OrdenarClausulaConVerboDelante(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    int32_t clausula, uint8_t rerun, uint8_t& primera);
// Of-phrase, "how" and verb-first rules (kinds 8, 22, 24).
void MoverFraseConOf(TRegGlobalIng* estado, int32_t clausula);
void OrdenarHowAdjetivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t clausula);
void AdelantarVerboDeClausula(TRegGlobalIng* estado, int32_t clausula);
// Preparation before the clause rules.
void AdelantarVerboEnInversion(TRegGlobalIng* estado);
void TraducirAdverbiosTrasVerbo(TRegGlobalIng* estado);
void PropagarGeneroDeVerbo(TRegGlobalIng* estado);
// Segment placement in the target order.
void ColocarSegmentosDestino(TArchivosDiccionario* contexto, TRegGlobalIng* estado);
// Interpretation rule of a clause.
void AplicarReglasDeInterpretacion(TRegGlobalIng* estado, int32_t clausula);

}  // namespace parlino
