#include "qtxpro/engine/entry/ArticleOne.h"
namespace parlino {
// TODO(ArticleOne): not built yet; every routine answers "nothing decided".
int32_t TraducirUnicoMismo(TArchivosDiccionario*, TRegGlobalIng*, uint8_t, char*, uint8_t*,
                           int32_t&) {
  return 0;
}
}  // namespace parlino
