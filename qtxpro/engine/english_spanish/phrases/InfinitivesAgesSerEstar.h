// The stage of the construction rules after the expression checks: a
// to-infinitive that completes the expression ("I want to go"), the second
// look at the complement of "be", the complement's head noun choosing the
// expression, a shorter expression of "be", a participle read as an
// adjective, ages ("he is 20" → tiene 20 años de edad) and ser or estar by
// what follows "be".
#pragma once

#include "qtxpro/engine/english_spanish/phrases/ConstructionDispatcher.h"

namespace parlino {

// Steps another stage may start this one at.
inline constexpr int32_t kPasoInfinitivoTrasExpresion = 1;
inline constexpr int32_t kPasoSegundaMirada = 3;

TSalidaDeEtapa EtapaInfinitivoYSerOEstar(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         TLlamadaDeConstruccion& llamada);

// The subject type of a subject level (0 none).
uint8_t TipoDeSujetoDeNivel(const TRegGlobalIng* estado, int32_t nivel);

}  // namespace parlino
