#include "qtxpro/engine/spanish_out/EnglishLexicalPassJoiningContraction.h"

namespace parlino {

// TODO(ExpandirContraccion): not built yet; answers "nothing decided".
void ExpandirContraccion(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}

}  // namespace parlino
