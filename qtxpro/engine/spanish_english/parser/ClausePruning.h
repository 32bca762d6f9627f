// Clause candidate pruning: before the clause recognizer chooses among its
// candidates, candidates that a better-founded competitor makes implausible
// are freed. Nearly every rule drops a candidate whose verb is a multi-word
// expression (pass 1) because an ordinary clause of a related type (pass 0)
// gives the expression's particle a clear role of its own.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

struct TCandidatosDeClausula;

// Frees the implausible candidates (their slots end nil). A pass-0
// candidate is never removed; in relative mode the relative word position
// recorded in P0[8]'s verb may become -1 when P1[8] goes for its sake.
void PodarCandidatosDeClausula(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                               uint8_t modoRelativo, TCandidatosDeClausula& candidatos,
                               int32_t palabraRelativa);

// The reading's first two covered word positions are not adjacent (the
// second is more than one after the first); false when the word or the
// reading does not exist.
bool LecturaCubrePalabrasSeparadas(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

}  // namespace parlino
