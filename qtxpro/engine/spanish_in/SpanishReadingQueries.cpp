#include "qtxpro/engine/spanish_in/SpanishReadingQueries.h"

#include "common/MiTira.h"

namespace parlino {

// TODO(ContarPalabrasDeFormaInglesa): not built yet; answers "nothing decided".
int32_t ContarPalabrasDeFormaInglesa(uint8_t) { return {}; }

// TODO(CopiarFormaInglesaDeLectura): not built yet; answers "nothing decided".
void CopiarFormaInglesaDeLectura(TTira& texto) { texto.AssignPChar(""); }

// TODO(CopiarFormaInglesaEnTira): not built yet; answers "nothing decided".
int32_t CopiarFormaInglesaEnTira(TRegGlobalEsp*, int32_t, int32_t, TTira& texto) {
  texto.AssignPChar("");
  return {};
}

// TODO(CopiarTextoDeFichaDeLectura): not built yet; answers "nothing decided".
int32_t CopiarTextoDeFichaDeLectura(TRegGlobalEsp*, int32_t, int32_t, TTira& texto) {
  texto.AssignPChar("");
  return {};
}

// TODO(EmpiezaFormaEspanolaDeLecturaCon): not built yet; answers "nothing decided".
bool EmpiezaFormaEspanolaDeLecturaCon() { return {}; }

// TODO(EsCodigoAlfanumericoPalabra): not built yet; answers "nothing decided".
int32_t EsCodigoAlfanumericoPalabra(TRegGlobalEsp*, int32_t) { return {}; }

// TODO(EsNegadaLectura): not built yet; answers "nothing decided".
bool EsNegadaLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(EsPronominalLectura): not built yet; answers "nothing decided".
bool EsPronominalLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(FormaInglesaEmpiezaConPreposicion): not built yet; answers "nothing decided".
void FormaInglesaEmpiezaConPreposicion(TArchivosDiccionario*) {}

// TODO(FormaInglesaTerminaEnPreposicion): not built yet; answers "nothing decided".
void FormaInglesaTerminaEnPreposicion(TArchivosDiccionario*, uint8_t) {}

// TODO(FormaInglesaTieneOnes): not built yet; answers "nothing decided".
bool FormaInglesaTieneOnes(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(LecturaEsEstarOLucir): not built yet; answers "nothing decided".
void LecturaEsEstarOLucir(TRegGlobalEsp*, int32_t, int32_t) {}

// TODO(LecturaEsLibraOKilo): not built yet; answers "nothing decided".
bool LecturaEsLibraOKilo(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(LecturaTerminaEnPreposicion): not built yet; answers "nothing decided".
bool LecturaTerminaEnPreposicion(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(MarcarExpresionDeshecha): not built yet; answers "nothing decided".
void MarcarExpresionDeshecha(uint8_t) {}

// TODO(MarcarFormaInglesaRehechaEnLectura): not built yet; answers "nothing decided".
void MarcarFormaInglesaRehechaEnLectura(TRegGlobalEsp*, int32_t, int32_t, int32_t) {}

// TODO(MarcarGerundioForzadoEnLectura): not built yet; answers "nothing decided".
void MarcarGerundioForzadoEnLectura(TRegGlobalEsp*, int32_t, int32_t, int32_t) {}

// TODO(MarcarSujetoResueltoEnLectura): not built yet; answers "nothing decided".
void MarcarSujetoResueltoEnLectura(TRegGlobalEsp*, int32_t, int32_t, int32_t) {}

// TODO(ObtenerCampoTematicoDeLectura): not built yet; answers "nothing decided".
int32_t ObtenerCampoTematicoDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(ObtenerCliticoDeLectura): not built yet; answers "nothing decided".
int32_t ObtenerCliticoDeLectura(uint8_t) { return {}; }

// TODO(ObtenerCliticosDeLectura): not built yet; answers "nothing decided".
int32_t ObtenerCliticosDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(ObtenerCodigoDePreposicionDeLectura): not built yet; answers "nothing decided".
int32_t ObtenerCodigoDePreposicionDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return 2; }

// TODO(ObtenerCombinacionesDeLectura): not built yet; answers "nothing decided".
bool ObtenerCombinacionesDeLectura() { return {}; }

// TODO(ObtenerContadorDeLectura): not built yet; answers "nothing decided".
uint8_t ObtenerContadorDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(ObtenerGeneroDeFormaDeLectura): not built yet; answers "nothing decided".
uint8_t ObtenerGeneroDeFormaDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(ObtenerGeneroDeLectura): not built yet; answers "nothing decided".
int32_t ObtenerGeneroDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(ObtenerLongitudDeExpresion): not built yet; answers "nothing decided".
int32_t ObtenerLongitudDeExpresion(TRegGlobalEsp*, int32_t, int32_t) { return -1; }

// TODO(ObtenerLongitudFormaInglesaDeLectura): not built yet; answers "nothing decided".
int32_t ObtenerLongitudFormaInglesaDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(ObtenerNumeroDeFormaDeLectura): not built yet; answers "nothing decided".
uint8_t ObtenerNumeroDeFormaDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(ObtenerNumeroDeLectura): not built yet; answers "nothing decided".
uint8_t ObtenerNumeroDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(ObtenerNumeroDeTraduccionDeLectura): not built yet; answers "nothing decided".
int32_t ObtenerNumeroDeTraduccionDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(ObtenerParteDeOracionDeLectura): not built yet; answers "nothing decided".
int32_t ObtenerParteDeOracionDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return 255; }

// TODO(ObtenerPersonaDeLectura): not built yet; answers "nothing decided".
uint8_t ObtenerPersonaDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(ObtenerPosicionEspanolaDeLectura): not built yet; answers "nothing decided".
int32_t ObtenerPosicionEspanolaDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(ObtenerPrimerRasgoDeLectura): not built yet; answers "nothing decided".
int32_t ObtenerPrimerRasgoDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(ObtenerRasgoDeSubcategoriaDeLectura): not built yet; answers "nothing decided".
int32_t ObtenerRasgoDeSubcategoriaDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(ObtenerSegundoRasgoDeLectura): not built yet; answers "nothing decided".
int32_t ObtenerSegundoRasgoDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(ObtenerSegundoRasgoDeTraduccionDeLectura): not built yet; answers "nothing decided".
uint8_t ObtenerSegundoRasgoDeTraduccionDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(ObtenerSubcategoriaDeLectura): not built yet; answers "nothing decided".
int32_t ObtenerSubcategoriaDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(ObtenerTiempoVerbalDeLectura): not built yet; answers "nothing decided".
int32_t ObtenerTiempoVerbalDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(ObtenerValorEnteroDeLectura): not built yet; answers "nothing decided".
int32_t ObtenerValorEnteroDeLectura(uint8_t) { return {}; }

// TODO(PersonaVerbalDePronombre): not built yet; answers "nothing decided".
int32_t PersonaVerbalDePronombre(uint8_t) { return {}; }

// TODO(PonerFormaInglesaDeLectura): not built yet; answers "nothing decided".
int32_t PonerFormaInglesaDeLectura(TRegGlobalEsp*, int32_t, int32_t, const char*) { return {}; }

// TODO(PonerMarcaInicialEnPrimeraHoja): not built yet; answers "nothing decided".
void PonerMarcaInicialEnPrimeraHoja(TNodoEsp*, uint8_t) {}

// TODO(PonerNegadaEnLectura): not built yet; answers "nothing decided".
void PonerNegadaEnLectura(TRegGlobalEsp*, int32_t, int32_t, int32_t) {}

// TODO(PonerNumeroDeFormaDeLectura): not built yet; answers "nothing decided".
void PonerNumeroDeFormaDeLectura(TRegGlobalEsp*, int32_t, int32_t, int32_t) {}

// TODO(PonerTiempoVerbalDeLectura): not built yet; answers "nothing decided".
void PonerTiempoVerbalDeLectura(TRegGlobalEsp*, int32_t, int32_t, uint8_t) {}

// TODO(QuitarOnesDeFormaInglesa): not built yet; answers "nothing decided".
void QuitarOnesDeFormaInglesa(TRegGlobalEsp*, int32_t, int32_t) {}

// TODO(RecortarFormaInglesaDeLectura): not built yet; answers "nothing decided".
void RecortarFormaInglesaDeLectura(int32_t) {}

// TODO(TerminaFormaEspanolaDeLecturaEn): not built yet; answers "nothing decided".
int32_t TerminaFormaEspanolaDeLecturaEn(TRegGlobalEsp*, int32_t, int32_t, const char*, int32_t) {
  return {};
}

// TODO(TerminaFormaInglesaDeLecturaEn): not built yet; answers "nothing decided".
int32_t TerminaFormaInglesaDeLecturaEn(TRegGlobalEsp*, int32_t, int32_t, const char*, int32_t) {
  return {};
}

// TODO(TieneIndicadorEspanolDeLectura): not built yet; answers "nothing decided".
bool TieneIndicadorEspanolDeLectura(TRegGlobalEsp*, int32_t) { return {}; }

// TODO(TieneIndicadorInglesDeLectura): not built yet; answers "nothing decided".
bool TieneIndicadorInglesDeLectura(TRegGlobalEsp*, int32_t) { return {}; }

// TODO(TieneMarcaDeArticuloLectura): not built yet; answers "nothing decided".
bool TieneMarcaDeArticuloLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(TieneMarcaInicialNodo): not built yet; answers "nothing decided".
bool TieneMarcaInicialNodo(TNodoEsp*) { return {}; }

// TODO(TieneSeNoPronominalLectura): not built yet; answers "nothing decided".
bool TieneSeNoPronominalLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(TieneSePronominalLectura): not built yet; answers "nothing decided".
bool TieneSePronominalLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

}  // namespace parlino
