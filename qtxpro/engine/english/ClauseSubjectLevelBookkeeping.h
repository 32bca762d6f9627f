// Clause and subject-level bookkeeping: part of the English clause and complement rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Unless the word at the cursor is a special sign ('N') or the subject level is above 1: resets
// the clause fields and raises NivelDeSujetoActual (at level 1 it clears that level's slots
// instead).
void AbrirNivelDeSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// When ModoDeClausula is 0 it takes ModoDeClausulaPendiente (3 when that is 0) and answers true;
// otherwise, with the flag set, saves the mode in ModoDeClausulaGuardado, takes the pending mode
// and answers false.
bool ActivarModoDeClausula(TRegGlobalIng* estado, uint8_t indicador);

// Lowers NivelDeSujetoActual by one when it is above 0.
void CerrarNivelDeSujeto(TRegGlobalIng* estado);

// Stores the word's verb person, person and gender into the subject slot (both copies).
void GuardarSujetoEnNivel(TRegGlobalIng* estado, int32_t palabra, int32_t nivel);

// Commits the current word as an adjective that starts a clause; 1 when done.
int32_t IniciarClausulaConAdjetivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// Clears the state's verb-agreement flag unless the tense code of the word lies in 5 to 8 or 14
// to 17.
void LimpiarMarcaSegunTiempo(TRegGlobalIng* estado, int32_t palabra);

// Writes the word's role letters: 'H' is handed to MarcarFuncionDeSustantivo (context, state,
// position, sense); 'K' writes nothing;
void MarcarFuncionDePalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra,
                            char letra, int32_t acepcion);

// Role letters for a noun.
void MarcarFuncionDeSustantivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t palabra, int32_t acepcion);

// Marks the word as verb in the role strings: 'V' at subject level 0, 'v' deeper; in the second
// string 'P' under the state's mode flag, else 'S'/'s'; nothing when the state's suppress flag
// is set.
void MarcarFuncionDeVerbo(TRegGlobalIng* estado, int32_t palabra, uint8_t indicador);

// End of a clause: resets the clause fields, closes subject levels, finds the last verb when
// none is current, and makes pending words after the subject feminine or plural.
void TerminarClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado, TTira& texto);

}  // namespace parlino
