#include "qtxpro/engine/spanish_in/SpanishLookupDeconjugation.h"

#include "common/DLLList.h"

namespace parlino {

// TODO(BuscarFormaEspanola): not built yet; answers "nothing decided" (an empty list).
TDLLList* BuscarFormaEspanola(TArchivosDiccionario*, const char*, uint8_t, uint8_t) {
  return new TDLLList(0, true, false, false);
}

}  // namespace parlino
