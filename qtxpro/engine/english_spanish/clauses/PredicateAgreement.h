// Spanish adjectives, participles and some nouns agree with a subject that English does not mark
// and that often comes later: the words whose form is still open are settled once it is known.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// At the subject side (no word marked yet): restarts the analysis, marks the word before the
// current one and copies the subject's gender and number to it. With a marked word: the pending
// words take its gender and number, and the analysis restarts.
void ConcordarPredicadoConSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// Re-reads the pending word as an adjective (with the flag also as the subject of the level); a
// word that was the clause verb gives that place back to the previous verb. Always 0.
int32_t LeerComoAdjetivoPalabraPendiente(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         uint8_t indicador);

// Gives the pending predicate word (or the marked word and its linking or coordinated verb) the
// subject's gender and number; a plural subject turns a second-person verb into person 5.
void PonerGeneroYNumeroDeSujeto(TRegGlobalIng* estado, int32_t numero, uint8_t genero);

}  // namespace parlino
