// Exclamative "how" with an adjective (How nice!, How kind and patient you
// are!): Spanish "qué" and the adjective in its full form.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// At the current word: 0 not applicable, nothing committed; 1 the opening
// was committed and the analysis restarted (or the article and noun after it
// could not be committed); 2 the opening was committed and the current word
// can be a noun; 3 the opening was committed with an article and a noun and
// the clause became a degree clause.
int32_t TraducirQueAdjetivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
