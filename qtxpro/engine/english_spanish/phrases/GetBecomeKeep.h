// Get, become, keep and a few related verbs have no Spanish verb of their
// own: what follows them decides (get home → llegar, get tired → ponerse,
// keep singing → continuar, become sad → ponerse, have it done → the
// participle's verb). Also the verb's agreement with its referent, so that
// the Spanish participle or adjective with it agrees.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Gives the verb's chosen sense the number and gender of the referent: the
// noun committed right before `posicion`, else what the verb's first
// complement class implies. Always 0.
int32_t PonerGeneroYNumeroDeReferente(TRegGlobalIng* estado, int32_t posicion, int32_t verbo);

// The sense of the place adverb at `posicion` that reads as a destination
// (place subcategory, Spanish text opening with "a ": "a casa" beside "en
// casa"); -1 when it has none.
int32_t AcepcionDeLugarDeDestino(TRegGlobalIng* estado, int32_t posicion);

// The same sense when the adverb stands right after go or get, the verbs
// after which this rule gives a place its destination; -1 otherwise. For
// the rules that commit such an adverb before this one runs.
int32_t AcepcionDeDestinoTrasVerbo(TRegGlobalIng* estado, int32_t verbo, int32_t posicion);

// Settles get, keep, ask, become, go, make and causative have at the current
// word (with `cualquierVerbo`, any other verb through the complement rule
// group). `resuelto` is 1 when a construction was recognised. 0 go on; 1 to
// 3 the complement rule group's codes 3, 1 and 2 (3 also a refused commit);
// 4 keep + gerund, the gerund pending as a verb; 5 the group's code 4.
int32_t TraducirGetBecomeKeep(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t verbo, uint8_t& resuelto, bool cualquierVerbo);

}  // namespace parlino
