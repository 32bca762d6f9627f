// Commit and advance: part of the engine entry and English analysis.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Clears the word's assigned letter (blank), sets its chosen sense to 255 and its output-slot
// marker to -1.
void AnularCategoriaDePalabra(TRegGlobalIng* estado, int32_t posicion);

// Commits the current word with a blank category letter (no sense index, output link -1) through
// ConfirmarPalabraYAvanzar; same result and cycle guard as that operation.
bool ConfirmarPalabraSinCategoria(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// Commits the pending word at PalabraActual (a blank LetraPendiente commits a blank letter with
// sense 0): appends its letter to LetrasAsignadas, stores AcepcionPendiente as its
// AcepcionElegida, marks its role letters, stores the subject level on its first ...
bool ConfirmarPalabraYAvanzar(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// Commits the pending word (when there is one) and then the pattern's letters with their senses,
// advancing over them; false when a commit fails; same cycle guard.
bool ConfirmarPalabraYPatron(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t pattern,
                             uint8_t* acepciones);

// Commits the pattern's letters with their senses from the current word without a pending word
// and advances by its length; false when a commit fails; same cycle guard.
bool ConfirmarPatron(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t pattern,
                     uint8_t* acepciones);

}  // namespace parlino
