// Three small word-order rules of the clause-rule dispatcher: an "of" phrase
// is attached to the noun it belongs to (clause kind 8), "how" + adjective
// comes before what it qualifies (kind 22), and a clause's verb comes first
// (kind 24).
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

void MoverFraseConOf(TRegGlobalIng* estado, int32_t clausula);
// Takes the clause end as stored: an open clause is left alone.
void OrdenarHowAdjetivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t clausula);
void AdelantarVerboDeClausula(TRegGlobalIng* estado, int32_t clausula);

}  // namespace parlino
