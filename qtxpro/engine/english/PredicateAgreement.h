// Agreement of predicates with their subjects: part of the English clause and complement rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Pending predicate words agree in gender and number with the subject.
void ConcordarPredicadoConSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// Re-reads the pending word as an adjective (with the flag also as the subject of the level).
int32_t LeerComoAdjetivoPalabraPendiente(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         uint8_t indicador);

// When a gender source is recorded, gives that word the gender (when the verb after the subject
// is the main verb, or in an inverted clause with auxiliary kind 2) and clears the gender
// source;
void PonerGeneroYNumeroDeSujeto(TRegGlobalIng* estado, int32_t numero, uint8_t genero);

}  // namespace parlino
