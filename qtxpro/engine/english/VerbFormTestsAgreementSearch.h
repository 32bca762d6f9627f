// Verb-form tests, agreement search and small sense operations: part of the English clause and
// complement rules. Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Appends the Spanish definite article for that person and gender to the buffer (contracting
// "a"/"de" + "el" to "al"/"del").
void AgregarArticuloDefinido(uint8_t personNumberCode3, uint8_t genderCode, TTira& texto);

// Skips adverbs, "so", "not" and coordinations and tests that the next verb agrees in number and
// is finite.
int32_t BuscarVerboConcordante(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t posicion, int32_t numero);

// The sense has verb form 0, 1 or 10 and no saved person code, construction code or person mode
// ("be" only with form 0).
bool EsAcepcionVerboEnPresente(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// The verb form is finite (2 to 19).
bool EsTiempoFinito(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion, uint8_t modo);

// The word can be read as a verb ('K') with tense code 0, 1 or 10, a saved person code other
// than 3, no construction code and no person mode ("be" only with tense 0).
bool EsVerboEnPresente(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra);

// Number of the first source token covered by the word's chosen sense; -1 none.
int32_t ObtenerPrimerTokenOriginal(TRegGlobalIng* estado, int32_t palabra);

// The kind of English compound from which the sense was built (self-, home-, -born, -free,
// -proof, -like, -based ...; 0 none); 255 out of range.
int32_t ObtenerTipoDeCompuestoAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// Sets Persona (7 is stored as 3).
void PonerPersonaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                          uint8_t persona);

// Verb reading usable as an imperative (not "be", not before "'s", person not 3, no construction
// code).
bool PuedeSerImperativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra);

// Removes the reflexive "se" from the translation.
void QuitarSeReflexivo(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

}  // namespace parlino
