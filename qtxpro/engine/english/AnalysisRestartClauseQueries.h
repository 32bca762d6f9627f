// Analysis restart and clause queries: part of the English clause and complement rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Gives the word position whose chosen sense covers that source token (its TokensCubiertos holds
// the token before the first 255), -1 when none.
int32_t BuscarPalabraDeTokenOriginal(TRegGlobalIng* estado, int32_t token);

// After a comma before the position, true when noun phrases (joined by prepositions) follow and
// go on with a comma or "and"; false for a verb followed by an article or adjective and for a
// following verb group.
bool EsEnumeracionTrasComa(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion);

// Gives int32 PosicionInglesa (-1 or -113 for senses not from the dictionary); 0 out of range.
int32_t ObtenerPosicionInglesaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// Restores checkpoint 7 (cycle-counted), cuts the assigned-letter string back to the restored
// position, resets the per-restart state and opens one clause level when none is open; keeps the
// clause-start mark it found.
int32_t RestaurarInicioDeAnalisis(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
