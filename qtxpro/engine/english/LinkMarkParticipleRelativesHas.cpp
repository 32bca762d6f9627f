/*
 * Reads and writes the link mark of a single sense by handing the shared sense-access helpers a
 * word, a sense and a small lambda that touches just that field.
 */
#include "qtxpro/engine/english/LinkMarkParticipleRelativesHas.h"

#include "qtxpro/engine/entry/SenseAccess.h"

namespace parlino {

// TODO(AgregarAcepcionesDeIsOHas): not built yet; answers "nothing decided".
int32_t AgregarAcepcionesDeIsOHas(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) {
  return {};
}

uint8_t ObtenerMarcaDeEnlaceAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  // The fallback 255 is nonzero like the marks 1 and 2, so a plain nonzero test would take a
  // nonexistent sense for a marked one.
  return LeerCampoDeAcepcion<uint8_t>(estado, palabra, acepcion, 255,
                                      [](const TRegAcepcion& r) { return r.MarcaDeEnlace; });
}

void PonerMarcaDeEnlaceAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                uint8_t valor) {
  CambiarCampoDeAcepcion(estado, palabra, acepcion,
                         [valor](TRegAcepcion& r) { r.MarcaDeEnlace = valor; });
}

// TODO(PonerRelativoEnParticipio): not built yet; answers "nothing decided".
bool PonerRelativoEnParticipio(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, uint8_t,
                               uint8_t, uint8_t) {
  return {};
}

}  // namespace parlino
