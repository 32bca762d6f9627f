#include "qtxpro/engine/spanish_in/ReadingsNounsAdjectivesAdverbsArticles.h"

namespace parlino {

// TODO(ConstruirLecturasDeCategoria): not built yet; answers "nothing decided".
void ConstruirLecturasDeCategoria() {}

}  // namespace parlino
