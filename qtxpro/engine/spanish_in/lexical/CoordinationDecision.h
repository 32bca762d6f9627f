// Coordination decision inside a prepositional phrase: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// What follows the coordinator after a prepositional phrase's object: 0 the phrase ends before
// it, 1 the noun group after it continues the object (`miembro`), 2 a new member with its own
// preposition follows; on 1 and 2 the position has passed the coordinator.
int32_t DecidirCoordinacion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                            int32_t& posicion, char coordinador, TNodoEsp* modificado,
                            TNodoEsp* ultimoMiembro, TNodoEsp*& miembro);

}  // namespace parlino
