#include "qtxpro/engine/entry/CategoryTestsAttributeComparison.h"

namespace parlino {

// TODO(BuscarAcepcionPorTraduccion): not built yet; answers "nothing decided".
uint8_t BuscarAcepcionPorTraduccion(TRegGlobalIng*, int32_t, const char*, char) { return 255; }

// TODO(BuscarAcepcionSinEntradaInglesa): not built yet; answers "nothing decided".
int32_t BuscarAcepcionSinEntradaInglesa(TRegGlobalIng*, int32_t) { return {}; }

// TODO(BuscarAcepcionSustantivoPorNumero): not built yet; answers "nothing decided".
int32_t BuscarAcepcionSustantivoPorNumero(TRegGlobalIng*, int32_t, int32_t, TArchivosDiccionario*,
                                          char) {
  return {};
}

// TODO(ContarAcepciones): not built yet; answers "nothing decided".
int32_t ContarAcepciones(TRegGlobalIng*, int32_t) { return {}; }

// TODO(PuedeSerCategoriaConAtributoIndexado): not built yet; answers "nothing decided".
bool PuedeSerCategoriaConAtributoIndexado(char, int32_t, int32_t) { return {}; }

// TODO(PuedeSerCategoriaConClase): not built yet; answers "nothing decided".
bool PuedeSerCategoriaConClase(char, int32_t) { return {}; }

// TODO(PuedeSerCategoriaConSubcategoriaMayor): not built yet; answers "nothing decided".
bool PuedeSerCategoriaConSubcategoriaMayor(char, int32_t) { return {}; }

// TODO(PuedeSerCategoriaConSubcategoriaSinTipo): not built yet; answers "nothing decided".
bool PuedeSerCategoriaConSubcategoriaSinTipo(char, int32_t, int32_t) { return {}; }

// TODO(PuedeSerCategoriaConSubcategoriaYGenero): not built yet; answers "nothing decided".
bool PuedeSerCategoriaConSubcategoriaYGenero(char, int32_t, int32_t) { return {}; }

// TODO(PuedeSerCategoriaConSubclase): not built yet; answers "nothing decided".
bool PuedeSerCategoriaConSubclase(char, int32_t) { return {}; }

// TODO(PuedeSerCategoriaConTiempoComparado): not built yet; answers "nothing decided".
bool PuedeSerCategoriaConTiempoComparado(char, int32_t, int32_t) { return {}; }

// TODO(PuedeSerCategoriaConTipo): not built yet; answers "nothing decided".
bool PuedeSerCategoriaConTipo(char, int32_t) { return {}; }

// TODO(PuedeSerCategoriaEnSubcategoriasComunes): not built yet; answers "nothing decided".
bool PuedeSerCategoriaEnSubcategoriasComunes(char) { return {}; }

// TODO(PuedeSerCategoriaEnTiempoYPersona): not built yet; answers "nothing decided".
bool PuedeSerCategoriaEnTiempoYPersona(TRegGlobalIng*, int32_t, char) { return {}; }

// TODO(PuedeSerCategoriaSimple): not built yet; answers "nothing decided".
bool PuedeSerCategoriaSimple(char, int32_t) { return {}; }

// TODO(PuedeSerCategoriaSinTipo): not built yet; answers "nothing decided".
bool PuedeSerCategoriaSinTipo(char, int32_t) { return {}; }

// TODO(PuedeSerVerboTransitivo): not built yet; answers "nothing decided".
bool PuedeSerVerboTransitivo(TRegGlobalIng*, int32_t, TArchivosDiccionario*) { return {}; }

// TODO(TieneAcepcionConTiempoComparado): not built yet; answers "nothing decided".
bool TieneAcepcionConTiempoComparado(char, int32_t, int32_t) { return {}; }

}  // namespace parlino
