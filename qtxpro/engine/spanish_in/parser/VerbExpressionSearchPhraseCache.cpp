#include "qtxpro/engine/spanish_in/parser/VerbExpressionSearchPhraseCache.h"

#include "common/MiTira.h"

namespace parlino {

// TODO(BuscarExpresionesVerbalesEnPosicion): not built yet; answers "nothing decided".
int32_t BuscarExpresionesVerbalesEnPosicion(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, int32_t,
                                            int32_t, int32_t, int32_t, const char*, int32_t,
                                            const char*, int32_t, uint8_t) {
  return {};
}

// TODO(LiberarCacheDeFrases): not built yet; answers "nothing decided".
void LiberarCacheDeFrases(void*&) {}

// TODO(ObtenerPalabrasAsociadasDeLectura): not built yet; answers "nothing decided".
// Sixteen 255 bytes: no associated word in any slot.
int32_t ObtenerPalabrasAsociadasDeLectura(TRegGlobalEsp*, int32_t, int32_t, TTira& palabras) {
  palabras.AssignString(std::string(16, '\xff'));
  return {};
}

// TODO(SegundaPalabraAsociadaEs): not built yet; answers "nothing decided".
bool SegundaPalabraAsociadaEs(TRegGlobalEsp*, int32_t, int32_t, int32_t) { return {}; }

}  // namespace parlino
