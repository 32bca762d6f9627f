// Question tags (", isn't it?", ", do you?") and clock times after "at" or "by"
// ("at ten past five"): both have fixed Spanish renderings.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// A question tag starting at `posicion` (after a pending comma): a tag that
// mirrors the clause writes "o no", "no", "o s\xed" or "s\xed" after the comma by the
// polarity of tag and clause verb and commits the tag's words without a
// category (1); another auxiliary goes to the elliptic-auxiliary rule (1 when
// it applied). 2: the clause was restarted after the tag's verb; 0 no tag.
int32_t TraducirPreguntaConfirmativa(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                     int32_t posicion);

// An auxiliary, a personal pronoun and the end of the sentence from
// `posicion`: the shape of a tag after a plain clause (", isn't he?"), which
// has no inverted order before it to announce it.
bool EmpiezaEtiquetaInterrogativa(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t posicion);

// A clock time after "at" or "by" at the current number ("a las", "pasadas
// las", "despu\xe9s de las"). 1 only when a commit was refused.
int32_t TraducirHoraTrasPreposicion(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
