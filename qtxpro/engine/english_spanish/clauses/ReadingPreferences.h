// Reading preferences by rank: a word such as "open", "light" or "present"
// reads as adjective, noun or verb, and the dictionary ranks each sense
// (smaller is more usual). These questions compare the best reading of one
// part of speech with the best of another, some with context; ranks compare
// strictly, so equal ranks never make the first reading win. Beside them the
// clean-up of the prepositions left pending at clause starts.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The verb reading ranks before the adjective reading of tense 0 (true for
// any position from 0 without such an adjective reading).
bool CompararRangoAdjetivoVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t posicion);
// The adjective reading of tense 0 ranks before the verb reading of the kind
// (0 any, 1 the common subcategories, 2 above 7); true without such a verb.
bool PrefiereAdjetivoAVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                            int32_t posicion, int32_t tipo);
// An adjective or participle reading ranks before the verb readings that
// take a that-clause or no object (mode 20 compares the adjective and the
// participle used as adjective; `menor` gives the verb one rank of advantage).
bool CompararRangoAdjetivoParticipio(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                     int32_t posicion, uint8_t menor, uint8_t modo);
// The noun reading ranks before the adjective reading; `igual` reports a tie.
bool CompararRangoAdjetivoNombre(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t posicion, uint8_t& igual);
// The adjective reading ranks before the noun reading; a tie is false with
// `igual` 1.
bool PrefiereAdjetivoANombre(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t posicion, uint8_t& igual);
// The noun reading of the word is set aside by its context.
bool EsLecturaNominalDescartada(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t posicion);
// The word reads better as a verb (of the kind: 0 any, 1 the common
// subcategories, 2 above 7, 3 heading a verb group) than as a noun; `igual`
// reports a tie.
bool PrefiereLecturaVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t tipo,
                           uint8_t& igual, int32_t posicion);
// Clears the pending "to" prepositions that stand where a clause starts.
void AnularPreposicionesPendientes(TRegGlobalIng* estado);

}  // namespace parlino
