#include "qtxpro/engine/spanish_in/parser/ClauseBuildingChecks.h"

namespace parlino {

// TODO(BuscarUltimaPalabraVerbalTrasNucleo): not built yet; answers "nothing decided".
uint8_t BuscarUltimaPalabraVerbalTrasNucleo(TArchivosDiccionario*, TRegGlobalEsp*, TNodoEsp*, int32_t,
                                            uint8_t, uint8_t) {
  return {};
}

// TODO(ConvertirPreposicionEnExpresion): not built yet; answers "nothing decided".
bool ConvertirPreposicionEnExpresion(TRegGlobalEsp*, int32_t&, TNodoEsp*&, uint8_t) { return {}; }

// TODO(PrefiereGrupoNominalAClausula): not built yet; answers "nothing decided".
bool PrefiereGrupoNominalAClausula(TArchivosDiccionario*, TRegGlobalEsp*, TNodoEsp*, TNodoEsp*) {
  return {};
}

// TODO(PuedeSeguirInfinitivoDePatron8): not built yet; answers "nothing decided".
bool PuedeSeguirInfinitivoDePatron8(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, int32_t,
                                    int32_t, int32_t) {
  return {};
}

}  // namespace parlino
