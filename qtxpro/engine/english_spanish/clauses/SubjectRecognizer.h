// Subject recognizer: whether an English subject begins at a word, and where the finite verb
// that belongs to it stands. It only tests (through the category tests, which record the senses
// they choose) and fixes the lexical letter of a few words whose reading has become certain.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// True when a subject starting at `inicio` was recognized and accepted; `fin` (-1 at entry) then
// holds the position of its verb, or the end of the predicate when `extender` is set and the
// subject carries a relative clause or a linking predicate.
// - modo: 0..9 the mode proper (5 any verb, 6 the verb's complement must be complete, 7 verbs of
//   the common subcategories, 8 verbs above subcategory 5); +10 passes a leading "that"; +20,
//   +30 and +40 add the semantic-type variants.
// - conjuncion: 0 refuses a start at a coordinating conjunction or a comma.
// - marcaDePredicado: 1 when the verb found is "be" and no end of predicate follows it.
// - numero: the subject's number as far as the caller knows it (0 undetermined, 1, 2, 3 either).
// - relativo: 0 plain, 1 the subject may carry a relative clause, 2 the same without falling
//   back on the plain reading.
// - serie: a verb may follow a conjunct of a comma series directly.
// Every return puts the state's query counter back where it was at entry.
bool ReconocerSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t modo,
                     uint8_t extender, uint8_t conjuncion, int32_t& fin, uint8_t& marcaDePredicado,
                     int32_t inicio, int32_t numero, uint8_t relativo, uint8_t serie);

}  // namespace parlino
