#include "qtxpro/engine/english_out/VerbListsReadingTests.h"

namespace parlino {

// TODO(AcumularPalabrasAsociadas): not built yet; answers "nothing decided".
void AcumularPalabrasAsociadas(TRegGlobalEsp*, int32_t, int32_t, int32_t, int32_t, int32_t,
                               int32_t) {}

// TODO(CompararCodigosPorGrupo): not built yet; answers "nothing decided".
int32_t CompararCodigosPorGrupo(int32_t, int32_t) { return 3; }

// TODO(CompararSinAcentos): not built yet; answers "nothing decided".
bool CompararSinAcentos(const char*, const char*) { return {}; }

// TODO(EsArticuloODeterminante): not built yet; answers "nothing decided".
bool EsArticuloODeterminante(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(EsImaginarse): not built yet; answers "nothing decided".
bool EsImaginarse(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(EsVerboCopulativo): not built yet; answers "nothing decided".
bool EsVerboCopulativo(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(EsVerboDeDecir): not built yet; answers "nothing decided".
bool EsVerboDeDecir(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(EsVerboDeTransmision): not built yet; answers "nothing decided".
bool EsVerboDeTransmision(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(EsVerboQueRigeClausulaQue): not built yet; answers "nothing decided".
bool EsVerboQueRigeClausulaQue(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, int32_t) {
  return {};
}

// TODO(LecturaEsComillaDeApertura): not built yet; answers "nothing decided".
bool LecturaEsComillaDeApertura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(LecturaEsComillaDeCierre): not built yet; answers "nothing decided".
bool LecturaEsComillaDeCierre(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(ObtenerLongitudDeExpresionOCero): not built yet; answers "nothing decided".
int32_t ObtenerLongitudDeExpresionOCero(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(ObtenerTiempoOriginalDeLectura): not built yet; answers "nothing decided".
int32_t ObtenerTiempoOriginalDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return -1; }

// TODO(PalabraPuedeSerSustantivoConMarca): not built yet; answers "nothing decided".
bool PalabraPuedeSerSustantivoConMarca(TRegGlobalEsp*, int32_t) { return {}; }

// TODO(RecortarLecturasDesde): not built yet; answers "nothing decided".
void RecortarLecturasDesde(TRegGlobalEsp*, int32_t, int32_t) {}

// TODO(TerminaEnSustantivoDeClase3): not built yet; answers "nothing decided".
bool TerminaEnSustantivoDeClase3(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, int32_t, int32_t) {
  return {};
}

// TODO(TextoRigeClausulaQue): not built yet; answers "nothing decided".
bool TextoRigeClausulaQue(TArchivosDiccionario*, TRegGlobalEsp*, const char*, int32_t, uint8_t,
                          uint8_t, int32_t, int32_t) {
  return {};
}

}  // namespace parlino
