// Three small word-order rules of the clause-rule dispatcher: an "of" phrase
// is attached to the noun it belongs to (clause kind 8), "how" + adjective
// comes before what it qualifies (kind 22), and a clause's verb comes first
// (kind 24); and the subject of an exclamation with "how" + adjectives goes
// after its verb.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

void MoverFraseConOf(TRegGlobalIng* estado, int32_t clausula);
// Takes the clause end as stored: an open clause is left alone.
void OrdenarHowAdjetivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t clausula);
void AdelantarVerboDeClausula(TRegGlobalIng* estado, int32_t clausula);
// On the target order as copied from the source: in an exclamation that opens with "qu\xE9" +
// adjectives, the subject right after them goes after its verb ("How kind you are!":
// "\xA1Qu\xE9 amable eres t\xFA!").
void PosponerSujetoDeExclamacion(TRegGlobalIng* estado);

}  // namespace parlino
