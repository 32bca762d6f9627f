// The last stages of the construction rules: "turn" + age → alcanzar, the
// words after verbs that can be linking verbs, the choice of the expression
// by its complement, "about" + number, a verb after "to" read back as a noun
// ("I went to work"), and the tail most stages leave through (a shorter
// expression of "be", a coordinated verb, the agreement with the verb
// before, get/become/keep).
#pragma once

#include "qtxpro/engine/english_spanish/phrases/ConstructionDispatcher.h"

namespace parlino {

TSalidaDeEtapa EtapaOtrosVerbos(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                TLlamadaDeConstruccion& llamada);
// Answers the choice's own code, which the frame translates.
TSalidaDeEtapa EtapaEleccionPorComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                           TLlamadaDeConstruccion& llamada);
TSalidaDeEtapa EtapaAboutYNumero(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 TLlamadaDeConstruccion& llamada);
TSalidaDeEtapa EtapaVerboTrasTo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                TLlamadaDeConstruccion& llamada);
TSalidaDeEtapa EtapaCola(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                         TLlamadaDeConstruccion& llamada);

}  // namespace parlino
