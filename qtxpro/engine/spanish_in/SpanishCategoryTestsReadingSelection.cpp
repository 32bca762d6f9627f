#include "qtxpro/engine/spanish_in/SpanishCategoryTestsReadingSelection.h"

namespace parlino {

// TODO(ElegirLecturaDeExpresionMasLarga): not built yet; answers "nothing decided".
bool ElegirLecturaDeExpresionMasLarga(TRegGlobalEsp*, int32_t) { return {}; }

// TODO(ElegirLecturaPorFormaInglesa): not built yet; answers "nothing decided".
int32_t ElegirLecturaPorFormaInglesa(TRegGlobalEsp*, int32_t, const char*, char) { return 255; }

// TODO(EsConLoQueOALoQue): not built yet; answers "nothing decided".
bool EsConLoQueOALoQue(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(EsDeterminanteEnDiccionario): not built yet; answers "nothing decided".
bool EsDeterminanteEnDiccionario(TArchivosDiccionario*, const char*, uint8_t&, uint8_t&) {
  return {};
}

// TODO(EsExpresionConQue): not built yet; answers "nothing decided".
bool EsExpresionConQue(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(EsPalabraIndecisa): not built yet; answers "nothing decided".
bool EsPalabraIndecisa(TRegGlobalEsp*, int32_t, char) { return {}; }

// TODO(ExistePalabraConCategoria): not built yet; answers "nothing decided".
bool ExistePalabraConCategoria(TArchivosDiccionario*, const char*, char, uint8_t, int32_t) {
  return {};
}

// TODO(PalabraPuedeSerCategoria): not built yet; answers "nothing decided".
bool PalabraPuedeSerCategoria(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, int32_t, char) {
  return {};
}

// TODO(PalabraPuedeSerCategoriaConRestriccion): not built yet; answers "nothing decided".
bool PalabraPuedeSerCategoriaConRestriccion(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, int32_t,
                                            int32_t, char) {
  return {};
}

// TODO(PalabraPuedeSerCategoriaConSegundoRasgo): not built yet; answers "nothing decided".
void PalabraPuedeSerCategoriaConSegundoRasgo(TRegGlobalEsp*, int32_t) {}

// TODO(PalabraPuedeSerCategoriaConSubcategoriaEntre): not built yet; answers "nothing decided".
bool PalabraPuedeSerCategoriaConSubcategoriaEntre(TArchivosDiccionario*, TRegGlobalEsp*, int32_t,
                                                  int32_t, int32_t, char) {
  return {};
}

// TODO(PalabraPuedeSerCategoriaConSubcategoriaMayorQue): not built yet; answers "nothing decided".
void PalabraPuedeSerCategoriaConSubcategoriaMayorQue(TRegGlobalEsp*, int32_t) {}

// TODO(PalabraPuedeSerCategoriaConTiempo): not built yet; answers "nothing decided".
bool PalabraPuedeSerCategoriaConTiempo() { return {}; }

}  // namespace parlino
