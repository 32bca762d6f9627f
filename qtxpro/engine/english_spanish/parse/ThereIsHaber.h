// "there is", "there are", "there was", "there were": the existential
// "there" and its verb group become the Spanish impersonal haber ("hay",
// "no hay"), with the clause's number taken from the noun phrase after it;
// "we/you/they are all" becomes "todos nosotros/ustedes/ellos".
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// At the cursor: 0 nothing recognised (cursor and no-progress count as they
// were), 1 existential clause set up, 2 a verb group for the clause
// classifier, 3 the clause ends, 4 handled or a commit failed, 5 a noun
// reading after a preposition, 6 a verb expression followed by a present verb.
int32_t TraducirThereIs(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// Makes the verb the impersonal haber: "haber" of conjugation class 56 on its
// chosen sense and sense 0, with the existential mark. In the present tense
// the verb's own translation goes and its form is written before it: "hay",
// or "no hay" for a negated verb (person mode 1), after `prefijo`. With
// `olvidarNegacion` the negation is spent on that form.
void ConvertirEnHaber(TRegGlobalIng* estado, int32_t verbo, const char* prefijo,
                      bool olvidarNegacion);

}  // namespace parlino
