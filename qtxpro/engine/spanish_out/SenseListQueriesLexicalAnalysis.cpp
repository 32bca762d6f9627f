#include "qtxpro/engine/spanish_out/SenseListQueriesLexicalAnalysis.h"

namespace parlino {

// TODO(BuscarAcepcionDeCategoria): not built yet; answers "nothing decided".
int32_t BuscarAcepcionDeCategoria(int32_t, int32_t, char, int32_t) { return -1; }

// TODO(BuscarAcepcionDeCategoriaMayor): not built yet; answers "nothing decided".
int32_t BuscarAcepcionDeCategoriaMayor() { return -1; }

// TODO(BuscarAcepcionPorTexto): not built yet; answers "nothing decided".
int32_t BuscarAcepcionPorTexto(int32_t, int32_t, const char*) { return -1; }

// TODO(BuscarAcepcionVerboDeOracion): not built yet; answers "nothing decided".
int32_t BuscarAcepcionVerboDeOracion(int32_t, int32_t) { return -1; }

// TODO(ClasificarSegmento): not built yet; answers "nothing decided".
void ClasificarSegmento(int32_t, int32_t&, int32_t, int32_t) {}

// TODO(ComprobarSustantivoAnteSiguiente): not built yet; answers "nothing decided".
bool ComprobarSustantivoAnteSiguiente(TArchivosDiccionario*, TColeccion*, TColeccion*, uint8_t,
                                      const char*) {
  return {};
}

// TODO(IndicePrefijo): not built yet; answers "nothing decided".
int32_t IndicePrefijo(const char*) { return {}; }

// TODO(IndicePrefijoInicial): not built yet; answers "nothing decided".
int32_t IndicePrefijoInicial(const char*) { return {}; }

// TODO(NingunaExpresionLlegaA): not built yet; answers "nothing decided".
bool NingunaExpresionLlegaA(int32_t, int32_t, int32_t) { return {}; }

// TODO(TieneAcepcionAdjetivo): not built yet; answers "nothing decided".
int32_t TieneAcepcionAdjetivo(TColeccion*) { return {}; }

// TODO(TieneAcepcionAdverbio): not built yet; answers "nothing decided".
int32_t TieneAcepcionAdverbio(TColeccion*) { return {}; }

// TODO(TieneAcepcionConGuion): not built yet; answers "nothing decided".
bool TieneAcepcionConGuion(int32_t, int32_t) { return {}; }

// TODO(TieneAcepcionNombrePropio): not built yet; answers "nothing decided".
int32_t TieneAcepcionNombrePropio(TColeccion*) { return {}; }

}  // namespace parlino
