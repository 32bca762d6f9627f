// Clause complement step, "have"/"'s" before a participle, verb sense from the dictionary: part of
// the English clause and complement rules. Only what other parts of the engine call is declared so
// far; each routine answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Gives index of a new verb sense appended to the word, built from the dictionary entry and its
// translation; −1 when it cannot be built.
int32_t AgregarAcepcionVerbalDesdeDiccionario(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                              int32_t palabra, int32_t acepcion,
                                              int32_t dictionaryPosition, TTira& texto,
                                              uint8_t wordCount, uint8_t expression,
                                              uint8_t searchFlag);

// The clause complement step; returns 0-14 (its codes are mapped by).
int32_t AnalizarComplementoDeClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// True when a subject at the current word is followed by an accepted predicate.
bool ComprobarPredicadoTrasSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// Chooses "haber", "tener" or "ser" for "have" at the position.
int32_t ElegirHaberTenerOSer(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t havePositionP, int32_t participlePosition);

// From the position, a run of adverbs (commas and conjunctions between) followed by a
// past-participle reading; fills the pattern letters and senses; true when the participle is
// found.
bool ReconocerAdverbiosYParticipio(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t posicion, TColeccion* lista, const char* texto,
                                   int32_t limit);

}  // namespace parlino
