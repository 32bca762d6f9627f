// Coordinated verbs, reflexive pronouns and pending verb expressions: part of the English clause
// and complement rules. Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Action code 0..7; (context, state); a derived personal pronoun (subcategory 2) at the cursor
// that does not start a subject: commits it; 0 when not such a pronoun.
int32_t AnalizarPronombreReflexivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// , ObtenerRangoAcepcion (rank byte, 2 out of range), PonerMarcaAdjuntoAcepcion (state, i, j,
// value: sets the adjunct mark), ObtenerPersonaAcepcion (person 1-6, 255 out of range),
// ActivarModoDeClausula (state, flag), AbrirNivelDeSujeto (context, state: raises ...
int32_t AnalizarVerboDeClausulaCoordinada(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// For a clause of kind 6 or 7 (with its flag), commits an infinitive pattern that starts at the
// word before the current word and makes its verb current; out code 1 when that commit failed.
// (Also called ConfirmarVerboCoordinado.)
bool ConfirmarVerboSinTo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t& refused);

// A verb expression found for the clause verb and still to be applied: code
// 0 (nothing) to 9 for the caller to translate.
int32_t AplicarExpresionVerbalPendiente(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                        uint8_t indicador);

}  // namespace parlino
