#include "qtxpro/engine/entry/CategoryTestsAttributeComparison.h"

#include "qtxpro/engine/english/CategoryTestSteps.h"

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
bool PuedeSerCategoriaConSubcategoriaMayor(TArchivosDiccionario*, TRegGlobalIng*, int32_t, char,
                                           uint8_t) {
  return false;
}

// TODO(PuedeSerCategoriaConSubcategoriaSinTipo): not built yet; answers "nothing decided".
bool PuedeSerCategoriaConSubcategoriaSinTipo(char, int32_t, int32_t) { return {}; }

// TODO(PuedeSerCategoriaConSubcategoriaYGenero): not built yet; answers "nothing decided".
bool PuedeSerCategoriaConSubcategoriaYGenero(char, int32_t, int32_t) { return {}; }

// TODO(PuedeSerCategoriaConSubclase): not built yet; answers "nothing decided".
bool PuedeSerCategoriaConSubclase(TArchivosDiccionario*, TRegGlobalIng*, int32_t, char, uint8_t) {
  return false;
}

bool PuedeSerCategoriaConTiempoComparado(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         int32_t posicion, char letra, uint8_t valor,
                                         int32_t comparacion) {
  constexpr TReglasDeCategoria kReglas{
      .contarConsulta = false,
      .guarda = TGuardaDeSustantivos::kNinguna,
      .guardaConLetraPedida = false,
      .participioSobreAdjetivo = false,
      .signos = TLecturaDeSignos::kNinguna,
      .alcanceSinLetraLexica = true,
  };
  const uint8_t forzado = estado->TiempoForzado[posicion];
  return ProbarCategoria(contexto, estado, posicion, letra, kReglas,
                         [=](const TRegAcepcion& r, bool decidido) {
                           const uint8_t t = decidido && forzado != 255 ? forzado : r.Tiempo;
                           if (comparacion > 0) return t > valor;
                           if (comparacion < 0) return t < valor;
                           return t == valor;
                         });
}

// TODO(PuedeSerCategoriaConTipo): not built yet; answers "nothing decided".
bool PuedeSerCategoriaConTipo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, char, uint8_t) {
  return false;
}

// TODO(PuedeSerCategoriaEnSubcategoriasComunes): not built yet; answers "nothing decided".
bool PuedeSerCategoriaEnSubcategoriasComunes(TArchivosDiccionario*, TRegGlobalIng*, int32_t, char) {
  return false;
}

// TODO(PuedeSerCategoriaEnTiempoYPersona): not built yet; answers "nothing decided".
bool PuedeSerCategoriaEnTiempoYPersona(TRegGlobalIng*, int32_t, char) { return {}; }

// TODO(PuedeSerCategoriaSimple): not built yet; answers "nothing decided".
bool PuedeSerCategoriaSimple(char, int32_t) { return {}; }

// TODO(PuedeSerCategoriaSinTipo): not built yet; answers "nothing decided".
bool PuedeSerCategoriaSinTipo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, char, uint8_t) {
  return false;
}

// TODO(PuedeSerVerboTransitivo): not built yet; answers "nothing decided".
bool PuedeSerVerboTransitivo(TRegGlobalIng*, int32_t, TArchivosDiccionario*) { return {}; }

// TODO(TieneAcepcionConTiempoComparado): not built yet; answers "nothing decided".
bool TieneAcepcionConTiempoComparado(char, int32_t, int32_t) { return {}; }

}  // namespace parlino
