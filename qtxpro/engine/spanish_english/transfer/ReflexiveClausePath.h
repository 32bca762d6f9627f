// A clause whose verb carries a reflexive clitic ("me lavo las manos", "se
// sentó"): the constituents in English order, the clitic said as a
// possessive, a reflexive pronoun, an object or the subject, and the
// English subject chosen. The "ser"/"it", companion-word, question and
// leading-adverb steps of the clause order follow it.
#pragma once

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

struct TRolesDeClausula;

void TransferirClausulaReflexiva(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp* dueno,
                                 TNodoEsp* clausula, TRolesDeClausula& roles);

}  // namespace parlino
