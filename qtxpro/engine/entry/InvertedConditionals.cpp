#include "qtxpro/engine/entry/InvertedConditionals.h"
namespace parlino {
// TODO(InvertedConditionals): not built yet; every routine answers "nothing decided".
int32_t TraducirCondicionalInvertido(TArchivosDiccionario*, TRegGlobalIng*) { return 0; }
}  // namespace parlino
