// Complement extent: part of the English clause and complement rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Scans forward over a complement or predicate and answers true at a boundary that it
// recognises, with the position moved past what it scanned.
bool BuscarFinDeComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado, bool fijar,
                            int32_t& posicion, uint8_t modoConcordancia, uint8_t reservado);

// True when a noun phrase and a complement follow.
bool BuscarFinDeFraseNominalYComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         int32_t posicion, int32_t valor, uint8_t modo,
                                         int32_t& fin);

}  // namespace parlino
