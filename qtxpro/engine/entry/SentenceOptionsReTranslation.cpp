#include "qtxpro/engine/entry/SentenceOptionsReTranslation.h"

namespace parlino {

// TODO(AlternarSubjuntivo): not built yet; answers "nothing decided".
void AlternarSubjuntivo() {}

// TODO(BuscarAdjetivalEnFrase): not built yet; answers "nothing decided".
int32_t BuscarAdjetivalEnFrase() { return -1; }

// TODO(BuscarGerundioEnFrase): not built yet; answers "nothing decided".
int32_t BuscarGerundioEnFrase() { return -1; }

// TODO(BuscarHaveEnFrase): not built yet; answers "nothing decided".
int32_t BuscarHaveEnFrase() { return -1; }

// TODO(BuscarImperativoEnFrase): not built yet; answers "nothing decided".
int32_t BuscarImperativoEnFrase() { return -1; }

// TODO(BuscarModismoLiteralEnFrase): not built yet; answers "nothing decided".
int32_t BuscarModismoLiteralEnFrase() { return -1; }

// TODO(BuscarNombrePropioEnFrase): not built yet; answers "nothing decided".
int32_t BuscarNombrePropioEnFrase() { return -1; }

// TODO(BuscarPalabraDeGeneroAmbiguo): not built yet; answers "nothing decided".
int32_t BuscarPalabraDeGeneroAmbiguo() { return -1; }

// TODO(BuscarParticipioConBeEnFrase): not built yet; answers "nothing decided".
int32_t BuscarParticipioConBeEnFrase() { return -1; }

// TODO(BuscarPosesivoHaveEnFrase): not built yet; answers "nothing decided".
int32_t BuscarPosesivoHaveEnFrase() { return -1; }

// TODO(BuscarProgresivoEnFrase): not built yet; answers "nothing decided".
int32_t BuscarProgresivoEnFrase() { return -1; }

// TODO(BuscarSubjuntivoEnFrase): not built yet; answers "nothing decided".
int32_t BuscarSubjuntivoEnFrase() { return -1; }

// TODO(BuscarTiempoVerbalEnFrase): not built yet; answers "nothing decided".
int32_t BuscarTiempoVerbalEnFrase() { return -1; }

// TODO(DejarPalabraSinTraducir): not built yet; answers "nothing decided".
void DejarPalabraSinTraducir(TRegGlobalIng*, const char*, uint8_t, TColeccion*, int32_t, int32_t,
                             int32_t) {}

// TODO(EsAdjetival3): not built yet; answers "nothing decided".
int32_t EsAdjetival3() { return {}; }

// TODO(EsAdjetivalPalabra): not built yet; answers "nothing decided".
int32_t EsAdjetivalPalabra() { return {}; }

// TODO(EsFormatoDeNoticias): not built yet; answers "nothing decided".
int32_t EsFormatoDeNoticias() { return {}; }

// TODO(EsGerundioPalabra): not built yet; answers "nothing decided".
int32_t EsGerundioPalabra() { return {}; }

// TODO(EsHaveIdiomaticoPalabra): not built yet; answers "nothing decided".
int32_t EsHaveIdiomaticoPalabra() { return {}; }

// TODO(EsMasculinaPalabra): not built yet; answers "nothing decided".
int32_t EsMasculinaPalabra() { return {}; }

// TODO(EsNombrePropioPalabra): not built yet; answers "nothing decided".
bool EsNombrePropioPalabra() { return {}; }

// TODO(EsParticipioConBePalabra): not built yet; answers "nothing decided".
int32_t EsParticipioConBePalabra() { return {}; }

// TODO(EsPosesivoHavePalabra): not built yet; answers "nothing decided".
int32_t EsPosesivoHavePalabra() { return {}; }

// TODO(EsProgresivoConstruccion): not built yet; answers "nothing decided".
bool EsProgresivoConstruccion() { return {}; }

// TODO(EsSubjuntivoDeFrase): not built yet; answers "nothing decided".
int32_t EsSubjuntivoDeFrase() { return {}; }

// TODO(EsSubjuntivoPalabra): not built yet; answers "nothing decided".
int32_t EsSubjuntivoPalabra() { return {}; }

// TODO(HayArticuloDeSustantivo): not built yet; answers "nothing decided".
bool HayArticuloDeSustantivo() { return {}; }

// TODO(HayOpcionAdjetival1): not built yet; answers "nothing decided".
bool HayOpcionAdjetival1() { return {}; }

// TODO(HayOpcionAdjetival3): not built yet; answers "nothing decided".
bool HayOpcionAdjetival3() { return {}; }

// TODO(HayOpcionFormatoDeNoticias): not built yet; answers "nothing decided".
int32_t HayOpcionFormatoDeNoticias() { return {}; }

// TODO(HayOpcionSubjuntivoDeFrase): not built yet; answers "nothing decided".
bool HayOpcionSubjuntivoDeFrase() { return {}; }

// TODO(HayPrimeraPersonaEnFrase): not built yet; answers "nothing decided".
bool HayPrimeraPersonaEnFrase() { return {}; }

// TODO(HayPronombreYouEnFrase): not built yet; answers "nothing decided".
bool HayPronombreYouEnFrase() { return {}; }

// TODO(MoverFrase): not built yet; answers "nothing decided".
void MoverFrase() {}

// TODO(ObtenerAdjetival1): not built yet; answers "nothing decided".
int32_t ObtenerAdjetival1() { return {}; }

// TODO(ObtenerAutorMasculino): not built yet; answers "nothing decided".
int32_t ObtenerAutorMasculino() { return {}; }

// TODO(ObtenerAutorSingular): not built yet; answers "nothing decided".
int32_t ObtenerAutorSingular() { return {}; }

// TODO(ObtenerProgresivoPalabra): not built yet; answers "nothing decided".
int32_t ObtenerProgresivoPalabra() { return {}; }

// TODO(ObtenerTiempoVerbalPalabra): not built yet; answers "nothing decided".
int32_t ObtenerTiempoVerbalPalabra() { return {}; }

// TODO(PonerAdjetival1): not built yet; answers "nothing decided".
void PonerAdjetival1(uint8_t) {}

// TODO(PonerAdjetival2): not built yet; answers "nothing decided".
void PonerAdjetival2() {}

// TODO(PonerAdjetival3): not built yet; answers "nothing decided".
void PonerAdjetival3() {}

// TODO(PonerArticuloDeSustantivo): not built yet; answers "nothing decided".
void PonerArticuloDeSustantivo() {}

// TODO(PonerFormatoDeNoticias): not built yet; answers "nothing decided".
void PonerFormatoDeNoticias(int32_t) {}

// TODO(PonerGeneroDeSustantivo): not built yet; answers "nothing decided".
void PonerGeneroDeSustantivo() {}

// TODO(PonerGeneroDelAutor): not built yet; answers "nothing decided".
void PonerGeneroDelAutor() {}

// TODO(PonerGerundio): not built yet; answers "nothing decided".
void PonerGerundio() {}

// TODO(PonerHaveIdiomatico): not built yet; answers "nothing decided".
void PonerHaveIdiomatico() {}

// TODO(PonerImperativo): not built yet; answers "nothing decided".
void PonerImperativo() {}

// TODO(PonerModoDeTraduccion): not built yet; answers "nothing decided".
void PonerModoDeTraduccion() {}

// TODO(PonerNombrePropio): not built yet; answers "nothing decided".
void PonerNombrePropio() {}

// TODO(PonerNumeroDelAutor): not built yet; answers "nothing decided".
void PonerNumeroDelAutor() {}

// TODO(PonerParticipioConBe): not built yet; answers "nothing decided".
void PonerParticipioConBe() {}

// TODO(PonerPosesivoHave): not built yet; answers "nothing decided".
void PonerPosesivoHave() {}

// TODO(PonerProgresivo): not built yet; answers "nothing decided".
void PonerProgresivo() {}

// TODO(PonerSubjuntivoDeFrase): not built yet; answers "nothing decided".
void PonerSubjuntivoDeFrase() {}

// TODO(PonerTiempoVerbal): not built yet; answers "nothing decided".
void PonerTiempoVerbal() {}

// TODO(PonerTratamientoFormal): not built yet; answers "nothing decided".
void PonerTratamientoFormal() {}

// TODO(PuedeMoverFrase): not built yet; answers "nothing decided".
bool PuedeMoverFrase(TSesionOracion*) { return {}; }

// TODO(SepararModismo): not built yet; answers "nothing decided".
void SepararModismo() {}

// TODO(TieneArticuloPalabra): not built yet; answers "nothing decided".
int32_t TieneArticuloPalabra() { return {}; }

// TODO(TieneTiempoAlternativoPalabra): not built yet; answers "nothing decided".
void TieneTiempoAlternativoPalabra() {}

}  // namespace parlino
