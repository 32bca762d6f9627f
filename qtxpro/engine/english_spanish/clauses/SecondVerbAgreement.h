// Agreement carried to a verb form with no subject of its own (an infinitive
// or the second verb of a construction): its person, gender and subject type
// come from another verb, or from the possessive before an abstract subject.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Gives sense `acepcionDestino` of word `destino` the agreement of the verb at
// `verboFuente` (-1 none); after a transitive verb and its infinitive, a
// recorded series of coordinated objects becomes object pronouns with "a".
// 1 when the previous-verb ellipsis settled the clause (the caller answers
// its own code 1), else 0.
int32_t PropagarConcordanciaVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t verboFuente, int32_t destino, int32_t acepcionDestino);

// "my wish is to travel": the infinitive after "be" takes the person and
// gender of the possessive before the abstract subject; otherwise those of
// the verb at `posicionVerbo` or the nearest finite verb before it.
void TomarPersonaDePosesivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                            int32_t posicionVerbo, int32_t destino, int32_t acepcionDestino);

}  // namespace parlino
