// The adjective and adverb rule group: after a verb or at an adjective position, reads the
// current word as an adjective, a participle, a quantifier or a degree adverb ("all", "both",
// "much" before a comparative, "keep" + adjective, "quite"/"still" + "for", "but"/"yet", "enough",
// "my own" ... "their own", "we/you/they all", "entonces" before a consequent), commits what it
// reads, and tells the caller how to go on.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// What the caller does after the group (the out value).
inline constexpr int32_t kGrupoAdjetivoSeguir = 0;       // nothing more to do
inline constexpr int32_t kGrupoAdjetivoReiniciar = 2;    // a commit failed or the clause restarted
inline constexpr int32_t kGrupoAdjetivoPreposicion = 3;  // the caller's complement rules take
                                                         // the preposition at the current word

// `v` is the verb position the caller gives (as a rule the clause verb). Answers 1 when the group
// took the words it committed, 0 when it took nothing: then the state is put back as it was on
// entry (current word, retry count, quantifier position, the verb's person mode and form, the
// verb range it set). `salida` gets 0, 2 or 3; the checks before the rules leave it untouched.
int32_t AplicarReglasBothEnoughOwn(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t v, int32_t& salida);

}  // namespace parlino
