#include "qtxpro/engine/spanish_out/SenseTestsVerbClasses.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/MiTira.h"
#include "qtxpro/engine/entry/SenseAccess.h"
#include "qtxpro/engine/entry/TextUtilities.h"
#include "qtxpro/engine/entry/WordUtilities.h"

namespace parlino {

// TODO(DecidirThatDemostrativo): not built yet; answers "nothing decided".
void DecidirThatDemostrativo(TArchivosDiccionario*, TRegGlobalIng*) {}

// TODO(ElegirAcepcionDeVerbo): not built yet; answers "nothing decided".
int32_t ElegirAcepcionDeVerbo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) {
  return {};
}

// TODO(ElegirAcepcionMasLarga): not built yet; answers "nothing decided".
int32_t ElegirAcepcionMasLarga(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(ElegirAcepcionSimple): not built yet; answers "nothing decided".
bool ElegirAcepcionSimple(TRegGlobalIng*, int32_t) { return {}; }

// TODO(ElegirAcepcionVerbalCompatible): not built yet; answers "nothing decided".
int32_t ElegirAcepcionVerbalCompatible(TRegGlobalIng*, int32_t, uint8_t, int32_t) { return {}; }

// TODO(EmpiezaAcepcionCon): not built yet; answers "nothing decided".
bool EmpiezaAcepcionCon(TRegGlobalIng*, int32_t, int32_t, const char*, int32_t) { return {}; }

// TODO(EmpiezaTraduccionCon): not built yet; answers "nothing decided".
int32_t EmpiezaTraduccionCon(TRegGlobalIng*, int32_t, int32_t, const char*, int32_t) { return {}; }

bool EsAdjetivoConMayusculaSoloEnIngles(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  const TRegAcepcion* r = RegistroDeAcepcion(estado, palabra, acepcion);
  return r != nullptr && r->Categoria == 0 && r->Subcategoria == 11 &&
         ObtenerTipoDeMayusculas(TextoDe(r->TextoIngles)) != 0 &&
         ObtenerTipoDeMayusculas(TextoDe(r->Traduccion)) == 0;
}

// TODO(EsNombreConMayusculaSoloEnIngles): not built yet; answers "nothing decided".
bool EsNombreConMayusculaSoloEnIngles(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(EsPreposicionTo): not built yet; answers "nothing decided".
bool EsPreposicionTo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(EsVerboConOracionQue): not built yet; answers "nothing decided".
bool EsVerboConOracionQue(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(EsVerboDeComunicacion): not built yet; answers "nothing decided".
bool EsVerboDeComunicacion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(FijarVerboActual): not built yet; answers "nothing decided".
void FijarVerboActual(TArchivosDiccionario*, TRegGlobalIng*, int32_t) {}

// TODO(ObtenerCantidadDeAcepciones): not built yet; answers "nothing decided".
int32_t ObtenerCantidadDeAcepciones(TRegGlobalIng*, int32_t) { return {}; }

// TODO(ObtenerLongitudTextoDeSalida): not built yet; answers "nothing decided".
int32_t ObtenerLongitudTextoDeSalida(TRegGlobalIng*, int32_t) { return {}; }

// TODO(ObtenerMarcaNombrePropioAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerMarcaNombrePropioAcepcion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(ObtenerOpcionAdjetivalPrimeraAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerOpcionAdjetivalPrimeraAcepcion(TRegGlobalIng*, int32_t) { return 255; }

int32_t ObtenerTextoInglesAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                   TTira& texto) {
  const TRegAcepcion* r = RegistroDeAcepcion(estado, palabra, acepcion);
  texto.AssignPChar(r == nullptr ? "" : TextoDe(r->TextoIngles));
  return static_cast<int32_t>(std::strlen(TextoDe(texto)));
}

// TODO(PonerFormaDeSalidaAcepcion): not built yet; answers "nothing decided".
void PonerFormaDeSalidaAcepcion(TRegGlobalIng*, int32_t, int32_t, int32_t) {}

// TODO(PonerMarcaEnfaticoPrimeraAcepcion): not built yet; answers "nothing decided".
void PonerMarcaEnfaticoPrimeraAcepcion(TRegGlobalIng*, int32_t, int32_t) {}

// TODO(PonerOpcionAdjetivalPrimeraAcepcion): not built yet; answers "nothing decided".
void PonerOpcionAdjetivalPrimeraAcepcion(TRegGlobalIng*, int32_t, int32_t) {}

void PonerTextoPrevioAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                              const char* texto) {
  CambiarCampoDeAcepcion(estado, palabra, acepcion,
                         [texto](TRegAcepcion& r) { r.TextoPrevio.AssignPChar(texto); });
}

// TODO(PuedeSerCategoriaConSubtipo): not built yet; answers "nothing decided".
bool PuedeSerCategoriaConSubtipo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, char) {
  return {};
}

// TODO(PuedeSerVerboConOracionQue): not built yet; answers "nothing decided".
bool PuedeSerVerboConOracionQue(TArchivosDiccionario*, TRegGlobalIng*, int32_t) { return {}; }

// TODO(ReconocerInfinitivoConTo): not built yet; answers "nothing decided".
int32_t ReconocerInfinitivoConTo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, uint8_t*, char*) {
  return {};
}

bool TerminaAcepcionEn(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion, const char* texto,
                       int32_t n) {
  const TRegAcepcion* r = RegistroDeAcepcion(estado, palabra, acepcion);
  if (r == nullptr || texto == nullptr || n <= 0) return false;
  const std::string fin(texto, std::min<std::size_t>(std::strlen(texto), static_cast<std::size_t>(n)));
  const std::string ingles = TextoDe(r->TextoIngles);
  if (ingles.size() < fin.size()) return false;
  return CompararConApostrofos(ingles.c_str() + ingles.size() - fin.size(), fin.c_str()) == 0;
}

// TODO(VaciarListaDeComparativosSinHow): not built yet; answers "nothing decided".
void VaciarListaDeComparativosSinHow(TRegGlobalIng*) {}

}  // namespace parlino
