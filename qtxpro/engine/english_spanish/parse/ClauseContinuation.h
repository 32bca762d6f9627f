// How a clause goes on once a phrase is finished: the end of an embedded
// clause, "not" in a verb group, a verb group inside a complement, commas
// and conjunctions, ", which" after a subordinate clause, a relative clause
// without its pronoun, "maybe", "people", and the hand-over to the
// clause-level rules.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// `modo` 0 runs every step, 1 starts at the verb pattern, 2 at the comma.
// `posicionDeComa` gets -1, then the comma or conjunction committed here;
// `finDeClausula` and `resultadoDeReglas` carry the out values of the rules
// called. Answers 0 or 2..21 (never 1).
int32_t AnalizarRelativos(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                          int32_t& posicionDeComa, int32_t& finDeClausula,
                          int32_t& resultadoDeReglas, uint8_t modo);

// Closes the subject levels of a finished relative clause: 1 closed, 0 when
// the clause turns out to go on as object + infinitive.
int32_t CerrarClausulaDeRelativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
