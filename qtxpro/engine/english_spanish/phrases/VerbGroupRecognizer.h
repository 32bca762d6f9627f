// Verb-group recognizer: whether the word at a position starts a verb group
// the clause rules may take as the clause's verb (an auxiliary or modal, a
// verb with or without its complement, a linking verb with an adjective
// phrase, a verb + "to" + verb group). Commits nothing; records the kind and
// the end of what it found in the state.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// True when a verb group starts at the position; TipoDeGrupoVerbal and FinDeGrupoVerbal tell what
// it found and AcepcionEncontrada holds the verb's sense (0 where none applies). `adverbswitch` -1
// lets a verb followed by an adverb count as a whole group. Modes: 1 take the complement path
// even without a complement, 3 ignore the pending subject, 4 refuse "have" and "be" as
// auxiliaries and a verb that has no other reading, then go on as 3, 5 choose 1 or 3 from the
// clause. Restriction 1: the verb must take a complement; 2: it must not.
bool ReconocerGrupoVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                          int32_t adverbswitch, int32_t posicion, uint8_t modo,
                          int32_t restriction);

}  // namespace parlino
