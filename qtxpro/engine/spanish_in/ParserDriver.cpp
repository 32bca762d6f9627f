#include "qtxpro/engine/spanish_in/ParserDriver.h"

#include "qtxpro/engine/english_out/TreeNodes.h"

namespace parlino {

// TODO(ConstruirArbolDeAnalisis): not built yet; answers "nothing decided": an empty root.
bool ConstruirArbolDeAnalisis(TArchivosDiccionario*, TRegGlobalEsp* estado, int32_t,
                              TNodoEsp*& arbol, uint8_t cierre, int32_t) {
  arbol = cierre == 0 ? CrearNodo(estado, nodo::kRaiz, 0) : nullptr;
  return cierre == 0;
}

// TODO(NucleoDeFraseNoPersonal): not built yet; answers "nothing decided".
bool NucleoDeFraseNoPersonal(TRegGlobalEsp*, int32_t) { return {}; }

}  // namespace parlino
