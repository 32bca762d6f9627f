// Subject person and number, clause levels and backward searches: part of the engine entry and
// English analysis. Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Opens a clause level (AbrirNivelDeClausula) as if the current word were c (c > 0), then
// restores the current word.
void AbrirClausulaEnPosicion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t posicion);

// The last word before the position whose assigned letter is 'A', also stored as the
// previous-word result (-1 none).
int32_t BuscarAdjetivoAnterior(TRegGlobalIng* estado, int32_t cantidad);

// Level (1 to depth) of the clause stack whose start/end range contains p; -1 none.
int32_t BuscarClausulaDePosicion(TRegGlobalIng* estado, int32_t posicion);

// Adjusts the adjectives of the clause's listed words for a head of the given semantic type
// ("bastante" handling); no result. (Also called AjustarAdjetivosPorTipo.)
void ConcordarAdjetivosPendientes(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t personset);

// Works out person (3 or 6) and number of the subject into the subject slot of that level.
void DeterminarPersonaYNumeroDelSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                       int32_t ranura, int32_t number1, uint8_t genero,
                                       int32_t number2, int32_t posicion, int32_t acepcion,
                                       int32_t fin, int32_t objectform);

// Reads subject slot 0..2 (the subject level minus 1): its two class bytes and its word
// position.
int32_t ObtenerDatosDeSujeto(TRegGlobalIng* estado, uint8_t& persona, uint8_t& genero,
                             int32_t ranura, int32_t& inicio);

// From word a+1, over nouns joined by commas or conjunctions, true when a verb reading follows
// that agrees with the number asked (d when above 0; else 2 when the state's plural-subject flag
// is set, else c); false when no verb reading follows. (Also called HayVerboQueConcuerda.)
bool PuedeSerVerboTrasSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t posicion, int32_t numero, int32_t basenumber);

}  // namespace parlino
