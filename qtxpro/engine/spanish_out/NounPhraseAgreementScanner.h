// Noun-phrase agreement scanner: part of the Spanish word order, agreement and further English
// rules. Only what other parts of the engine call is declared so far; each routine answers "nothing
// decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// The link mark of the sense is 1 or 3: the comma or conjunction ends a coordinated run.
bool EsNexoCoordinante(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// The link mark of the sense is 2 or 4. (Also called EsNexoDeEnumeracion.)
bool EsNexoDeClausula(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// Gives byte person of the noun phrase at the position (0 none), with number, gender and head
// position through out arguments.
uint8_t ObtenerConcordanciaDeFraseNominal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                          int32_t posicion, int32_t& valor, int32_t& valor2,
                                          int32_t fiveFlags, int32_t& valor3);

}  // namespace parlino
