// Pronominal verb transfer: the English shape of a clause whose verb (or whose infinitive's verb)
// is pronominal, chosen by the construction code of the verb's reading.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The English shape of a clause whose verb is pronominal ("se me olvidó" → "I forgot"): who is
// subject and object, "they" for an impersonal "se", "it happens to …". The roles are those of the
// clause transfer; any may be nil. A construction code that no rule names leaves the clause as it
// is.
void TransferirPronominal(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp* verbo,
                          int32_t tipoDePatron, int32_t cantidad, TNodoEsp* const* constituyentes,
                          TNodoEsp* clausula, TNodoEsp* conA, TNodoEsp* pronombre2, TNodoEsp* pronombre1,
                          TNodoEsp* sujeto);
// The same for a clause whose pronominal construction lies in its infinitive: the infinitive's
// reading chooses, the main verb takes the English subject. A clause that is not of that kind goes
// to TransferirPronominal.
void TransferirPronominalConInfinitiva(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                       TNodoEsp* verbo, int32_t tipoDePatron, int32_t cantidad,
                                       TNodoEsp* const* constituyentes, TNodoEsp* clausula,
                                       TNodoEsp* infinitiva, TNodoEsp* conA, TNodoEsp* pronombre2,
                                       TNodoEsp* pronombre1, TNodoEsp* sujeto, TNodoEsp* verboInfinitivo);

}  // namespace parlino
