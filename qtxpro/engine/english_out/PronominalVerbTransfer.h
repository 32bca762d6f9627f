// Pronominal verb transfer: part of the Spanish-to-English transfer and English output. Only what
// other parts of the engine call is declared so far; each routine answers "nothing decided" until
// this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The English shape of a clause whose verb is pronominal ("se me olvidó" → "I forgot"): who is
// subject and object, "they" for an impersonal "se", "it happens to …". The roles are those of the
// clause transfer; any may be nil.
void TransferirPronominal(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp* verbo,
                          int32_t tipoDePatron, int32_t cantidad, TNodoEsp* const* constituyentes,
                          TNodoEsp* clausula, TNodoEsp* conA, TNodoEsp* pronombre2, TNodoEsp* pronombre1,
                          TNodoEsp* sujeto);
// The same for a clause whose pronominal construction lies in its infinitive.
void TransferirPronominalConInfinitiva(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                       TNodoEsp* verbo, int32_t tipoDePatron, int32_t cantidad,
                                       TNodoEsp* const* constituyentes, TNodoEsp* clausula,
                                       TNodoEsp* infinitiva, TNodoEsp* conA, TNodoEsp* pronombre2,
                                       TNodoEsp* pronombre1, TNodoEsp* sujeto, TNodoEsp* verboInfinitivo);

}  // namespace parlino
