// The verb that a pending auxiliary governs: once it is committed, it takes the tense,
// construction and person that the auxiliary implies, and the auxiliary itself is reopened.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Called with the cursor just after the governed verb while an auxiliary is pending
// (PosicionAuxiliarDeRelativo, ModoDeVerboAuxiliar): gives that verb its tense, construction
// code and person, makes it the clause verb and settles the clause. 1 when the clause was
// finished here (a commit failed, or the clause verb's resolution answered 1); 0 otherwise, and
// always 0 with no pending auxiliary. `cambiado`, when given, is 1 when the verb was changed.
int32_t ContinuarClausulaRelativa(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  uint8_t* cambiado = nullptr);

// The pending auxiliary is opened again (letter 'X', its chosen sense kept); when it was the
// clause verb, the previous verb takes that place back. 1 when the clause verb's resolution
// settled the clause; otherwise the clause verb takes the auxiliary's gender, number, agreement
// number, person mode and associated word, and 0. (Also called AbsorberAuxiliarProgresivo.)
int32_t ReabrirVerboPendiente(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
