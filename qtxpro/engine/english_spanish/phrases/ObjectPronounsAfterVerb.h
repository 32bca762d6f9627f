// The object pronouns after the verb as Spanish takes them: after the verb's final preposition
// ("conmigo", "contigo", "con usted", "de él"), as strong forms, with a personal "a", as a
// reflexive that makes an expression with "oneself", or with an emphatic "mismo"/"misma".
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Translates the pronouns of the object-pronoun list after the clause's verb; 0 normally, and
// when a reflexive pronoun made the verb an expression whose rule group decided: 1 stop, 2 the
// object became a que-clause subject, 3 an infinitive with "to" follows.
int32_t TraducirPronombresObjeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado);
// For a verb whose translation asks for it, the pronouns of the list become strong forms and the
// -self ones take "mismo"/"misma"; the list is emptied.
void AplicarPronombresMismo(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
