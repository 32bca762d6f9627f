// Where the parse stands inside clauses: subject levels, the clause's agreement mode, the role
// letters of committed words, and the words whose Spanish form waits for a later subject.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Unless the word at the cursor is a special sign ('N') or the subject level is above 1: resets
// the clause fields and raises NivelDeSujetoActual (at level 1 it clears that level's slots
// instead).
void AbrirNivelDeSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// When ModoDeClausula is 0 it takes ConcordanciaEsperada (3 when that is 0) and answers true;
// otherwise, with the flag set, saves the mode in ModoDeClausulaGuardado, takes
// ConcordanciaEsperada and answers false (without the flag nothing changes). A coordinated subject
// forces mode 2.
bool ActivarModoDeClausula(TRegGlobalIng* estado, uint8_t indicador);

// Whether a join at the position ends the clause's agreement mode. No rule says when it does, so
// the mode is kept: clearing it would drop an agreement that the first part set up.
bool MantieneModoDeClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                            int32_t posicion);

// Clears the agreement slots (both copies) of the subject level.
void LimpiarConcordanciaDelNivel(TRegGlobalIng* estado, int32_t nivel);

// Lowers NivelDeSujetoActual by one when it is above 0.
void CerrarNivelDeSujeto(TRegGlobalIng* estado);

// Stores the word's verb person, person and gender into the subject slot (both copies).
void GuardarSujetoEnNivel(TRegGlobalIng* estado, int32_t palabra, int32_t nivel);

// Commits the current word as an adjective that starts a clause; 1 when the commit was refused,
// 0 when done.
int32_t IniciarClausulaConAdjetivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// Clears SubjuntivoPendiente unless the tense code of the word lies in 5 to 8 or 14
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

// Gives each pending word (ValorTheySelfTanto, ListaDePosicionesA from 1) the feminine and then the
// plural form its governing word asks for, and empties the list. The texts grow as needed.
void ConcordarPalabrasPendientes(TRegGlobalIng* estado, uint8_t genero, uint8_t numero,
                                 TTira& texto);

// Commits the current word as a personal pronoun (F2, else F1): 1 when the commit was refused;
// 0 when done or when the word is no such pronoun (the sentence's diagnostic code is then 20).
int32_t ConfirmarPronombrePersonal(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
