// The stage of the construction rules for verbs of the class of "be": the
// passive of a that-clause verb + to-infinitive ("it is expected to rain"),
// the modal "be to" ("you are to leave now") and the choice among the
// verb's candidate expressions by what follows them ("the shop is out of
// bread").
#pragma once

#include "qtxpro/engine/english_spanish/phrases/ConstructionDispatcher.h"

namespace parlino {

// A comparative right after the expression's end `fin` ("is better than", "was the biggest"), or
// a degree adverb other than "too".
bool ComparativoTrasExpresion(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t fin);

TSalidaDeEtapa EtapaVerbosCopulativos(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                      TLlamadaDeConstruccion& llamada);

}  // namespace parlino
