// Sentence options of the syntax-control window and the re-translation they
// end with. For each option: a finding query (whether it applies from the
// selected word on, and at which word), a value query on the selected word
// and a change, which writes a per-word override, a mark on a sense or a
// state flag and translates the sentence again from its snapshots.
//
// Queries answer false, 0 or -1 (finding queries give -1 through their out
// argument) without a handle, without a selected word and category, or for
// a Spanish source; changes then do nothing. Only the author rows also act
// on a Spanish source, and PonerModoDeTraduccion needs only a handle.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Re-translates the handle's English sentence with the four re-analysis
// choices; nothing while its Retraducir is 0. The selected word follows the
// word the parse moves it to.
void RetraducirOracion(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                       uint8_t eleccion1 = 0, uint8_t eleccion2 = 0, uint8_t eleccion3 = 0,
                       uint8_t eleccion4 = 0);
// Analyses the Spanish sentence again from its original readings and
// transfers it.
void RetraducirOracionEspanola(TArchivosDiccionario* contexto, TRegGlobalEsp* estado);

// Noun gender.
bool BuscarPalabraDeGeneroAmbiguo(TSesionOracion* sesion, int32_t& palabra);
bool EsMasculinaPalabra(TSesionOracion* sesion);
void PonerGeneroDeSustantivo(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                             uint8_t masculino);
// Noun article.
bool HayArticuloDeSustantivo(TSesionOracion* sesion, int32_t& palabra);
bool TieneArticuloPalabra(TSesionOracion* sesion);
void PonerArticuloDeSustantivo(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                               uint8_t activo);
// Verb subjunctive. (AlternarSubjuntivo is also called PonerSubjuntivoDeVerbo.)
bool BuscarSubjuntivoEnFrase(TSesionOracion* sesion, int32_t& palabra);
bool EsSubjuntivoPalabra(TSesionOracion* sesion);
void AlternarSubjuntivo(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t activo);
// Verb tense: 1 present, 2 imperfect, 3 preterite; the present only for an
// irregular past in -t.
bool BuscarTiempoVerbalEnFrase(TSesionOracion* sesion, int32_t& palabra);
uint8_t ObtenerTiempoVerbalPalabra(TSesionOracion* sesion);
bool TieneTiempoAlternativoPalabra(TSesionOracion* sesion);
void PonerTiempoVerbal(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t tiempo);
// Verb gerund.
bool BuscarGerundioEnFrase(TSesionOracion* sesion, int32_t& palabra);
bool EsGerundioPalabra(TSesionOracion* sesion);
void PonerGerundio(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t activo);
// Verb progressive: 0, 1 or 2 (the third choice).
bool BuscarProgresivoEnFrase(TSesionOracion* sesion, int32_t& palabra);
uint8_t ObtenerProgresivoPalabra(TSesionOracion* sesion);
bool EsProgresivoConstruccion(TSesionOracion* sesion);
void PonerProgresivo(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t valor);
// HAVE as auxiliary and as idiom.
bool BuscarPosesivoHaveEnFrase(TSesionOracion* sesion, int32_t& palabra);
bool EsPosesivoHavePalabra(TSesionOracion* sesion);
void PonerPosesivoHave(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t activo);
bool BuscarHaveEnFrase(TSesionOracion* sesion, int32_t& palabra);
bool EsHaveIdiomaticoPalabra(TSesionOracion* sesion);
void PonerHaveIdiomatico(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t activo);
// BE + participle.
bool BuscarParticipioConBeEnFrase(TSesionOracion* sesion, int32_t& palabra);
bool EsParticipioConBePalabra(TSesionOracion* sesion);
void PonerParticipioConBe(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                          uint8_t activo);
// The three adjectival readings.
bool HayOpcionAdjetival1(TSesionOracion* sesion);
uint8_t ObtenerAdjetival1(TSesionOracion* sesion);
void PonerAdjetival1(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t valor);
bool BuscarAdjetivalEnFrase(TSesionOracion* sesion, int32_t& palabra);
bool EsAdjetivalPalabra(TSesionOracion* sesion);
void PonerAdjetival2(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t activo);
bool HayOpcionAdjetival3(TSesionOracion* sesion);
bool EsAdjetival3(TSesionOracion* sesion);
void PonerAdjetival3(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t activo);
// Phrase subjunctive.
bool HayOpcionSubjuntivoDeFrase(TSesionOracion* sesion);
bool EsSubjuntivoDeFrase(TSesionOracion* sesion);
void PonerSubjuntivoDeFrase(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                            uint8_t activo);
// Imperative (the window reads the value from the sense's imperative mark).
bool BuscarImperativoEnFrase(TSesionOracion* sesion, int32_t& palabra);
void PonerImperativo(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t activo);
// Proper nouns.
bool BuscarNombrePropioEnFrase(TSesionOracion* sesion, int32_t& palabra);
bool EsNombrePropioPalabra(TSesionOracion* sesion);
void PonerNombrePropio(TArchivosDiccionario* contexto, TSesionOracion* sesion);
// The author: gender (1 masculine), number (1 singular), formal address.
bool HayPrimeraPersonaEnFrase(TSesionOracion* sesion);
uint8_t ObtenerAutorMasculino(TSesionOracion* sesion);
void PonerGeneroDelAutor(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t valor);
bool HayPronombreYouEnFrase(TSesionOracion* sesion);
uint8_t ObtenerAutorSingular(TSesionOracion* sesion);
void PonerNumeroDelAutor(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t valor);
void PonerTratamientoFormal(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                            uint8_t valor);
// News format.
bool HayOpcionFormatoDeNoticias(TSesionOracion* sesion);
bool EsFormatoDeNoticias(TSesionOracion* sesion);
void PonerFormatoDeNoticias(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                            uint8_t activo);
// Splitting an idiom into its words.
bool BuscarModismoLiteralEnFrase(TSesionOracion* sesion, int32_t& palabra);
void SepararModismo(TArchivosDiccionario* contexto, TSesionOracion* sesion);
// Moving a "that" phrase left or right.
bool PuedeMoverFrase(TSesionOracion* sesion);
void MoverFrase(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t izquierda);
// Translation (1) or interpretation (0); re-translates only with
// `retraducir`.
void PonerModoDeTraduccion(TArchivosDiccionario* contexto, TSesionOracion* sesion, uint8_t valor,
                           uint8_t retraducir);
// Keeps the selected word untranslated: a literal noun sense of its first
// token; answers the word's position, -1 when nothing was added. (Also
// called AgregarLecturaLiteral.)
int32_t DejarPalabraSinTraducir(TArchivosDiccionario* contexto, TSesionOracion* sesion);

}  // namespace parlino
