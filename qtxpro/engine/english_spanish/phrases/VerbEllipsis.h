// Verb ellipsis ("more than he did": the clause's verb stands for an earlier
// one) and the person of the subject words a rule listed.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Runs while a verb ellipsis is pending (ElipsisPendiente set): puts the clause verb in the
// present, gives the earlier verb's subject agreement to the current subject level and lets the
// clause-verb rule settle the verb in ellipsis mode. 1 when that rule settled it (the caller
// treats the clause as done); otherwise every verb position is put back and the answer is 0.
int32_t AplicarElipsisDeVerboPrevio(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// The Spanish pronoun class (1 yo ... 11 ustedes) of the words listed in the object-pronoun list
// (ValorTheySelfTanto entries of ListaDePosicionesA from 1), combined one by one; with the
// coordination flag set, 1-3 become 4-6 and anything above 6 becomes 6. 0 when the list gives
// none. The coordination flag is as it was on return.
int32_t CalcularPersonaDeSujetos(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
