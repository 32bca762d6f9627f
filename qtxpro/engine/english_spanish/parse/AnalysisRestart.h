// The restart of the analysis at the current clause's start, and three
// small queries that the clause rules and the syntax window share.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// After a comma before the position, true when noun phrases (joined by prepositions) follow and
// go on with a comma or "and"; false for a verb followed by an article or adjective and for a
// following verb group.
bool EsEnumeracionTrasComa(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion);

// Gives int32 PosicionInglesa (-1 or -113 for senses not from the dictionary); 0 out of range.
int32_t ObtenerPosicionInglesaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// Restores the clause-start checkpoint (counted by the cycle guard), moves the current word to
// the current clause's start (0 when unset) with its letter cut, resets the per-restart state,
// and opens clause level 1 at word 0 when no level is open at the sentence start. The
// start-of-sentence mark survives and is answered.
int32_t RestaurarInicioDeAnalisis(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// The reset that every restart of the English parse goes through; with
// `reinicio` set it counts against the cycle guard, marks the word, opens a
// clause level and saves checkpoint 7 at its end.
void ReiniciarAnalisis(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t reinicio);

}  // namespace parlino
