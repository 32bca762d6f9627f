#include "qtxpro/engine/spanish_out/WordSenseQueriesTransferRules.h"

#include "qtxpro/engine/entry/SenseAccess.h"

namespace parlino {

// TODO(EsAcepcionComilla): not built yet; answers "nothing decided".
bool EsAcepcionComilla(TRegGlobalIng*, int32_t, int32_t) { return {}; }

bool EsLecturaLiteral(TRegGlobalIng* estado, int32_t posicion) {
  const TColeccion* acepciones = AcepcionesDePalabra(estado, posicion);
  if (acepciones == nullptr || acepciones->Count == 0) return false;
  auto registro = [acepciones](int32_t j) -> const TRegAcepcion& {
    return static_cast<const TAcepcion*>(acepciones->Items[j])->Registro();
  };
  if (registro(0).ValorLiteral != 0) return true;
  const char lexica = estado->LetraLexica[posicion];
  if (lexica == kLetraAbierta || estado->AcepcionPreseleccionada[posicion] == kAcepcionPendiente) {
    return false;
  }
  // A word fixed on a letter reads word by word unless a reading of that
  // letter spans further words.
  for (int32_t j = 0; j < acepciones->Count; ++j) {
    if (registro(j).PalabrasExtra != 0 && registro(j).Letra() == lexica) return false;
  }
  return true;
}

// TODO(EsTraduccionConMayuscula): not built yet; answers "nothing decided".
bool EsTraduccionConMayuscula(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(ObtenerClaseDeSegmentoPalabra): not built yet; answers "nothing decided".
int32_t ObtenerClaseDeSegmentoPalabra(TRegGlobalIng*, int32_t) { return {}; }

// TODO(ObtenerTextoPrevioAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerTextoPrevioAcepcion(TRegGlobalIng*, int32_t, int32_t, const char*& texto) {
  texto = "";
  return {};
}

// TODO(PonerConcordanciaDeComodin): not built yet; answers "nothing decided".
int32_t PonerConcordanciaDeComodin(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, int32_t,
                                   uint8_t, int32_t) {
  return {};
}

// TODO(PonerOpcionTenerPrimeraAcepcion): not built yet; answers "nothing decided".
void PonerOpcionTenerPrimeraAcepcion(TRegGlobalIng*, int32_t, uint8_t, uint8_t, uint8_t) {}

}  // namespace parlino
