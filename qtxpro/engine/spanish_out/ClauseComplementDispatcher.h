// Clause complement dispatcher: part of the Spanish word order, agreement and further English
// rules. Only what other parts of the engine call is declared so far; each routine answers "nothing
// decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Clause-level construction rules; returns 0 to 16 (translated).
int32_t ClasificarComplementoDeClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                        char* letras, uint8_t* acepciones, int32_t v7, int32_t v0,
                                        int32_t v02);

// Marks the state and, in mode 1, runs ClasificarComplementoDeClausula; returns 0 to 16
// (translated).
int32_t IniciarClasificacionDeComplemento(TRegGlobalIng* estado, uint8_t modo);

// When p can be 'G', is "like" and a noun phrase with complement follows
// (BuscarFinDeFraseNominalYComplemento): p's lexical letter becomes 'G' (preselected sense 250);
// (Also called ResolverLikeTrasFraseNominal.)
bool ReleerLikeComoPreposicion(TRegGlobalIng* estado, int32_t posicion);

}  // namespace parlino
