// Sense accessors: part of the English clause and complement rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// 0 out of range.
int32_t EsGerundioAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// 0 out of range.
uint8_t EsPronominalPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra);

// Copies the candidate verb expressions (ExpresionesCandidatas) and their four counters into the
// state's backup area.
void GuardarExpresionesCandidatas(TRegGlobalIng* estado);

// Gives the chosen sense of every word in the state's pending-gerund list the tense code 21
// (gerund) and empties the list.
void MarcarGerundiosPendientes(TRegGlobalIng* estado);

// 0 out of range.
int32_t ObtenerAtributo1InglesAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// To ObtenerAtributo4TraduccionAcepcion: (state, word i, sense j) -> the first to fourth
// extra-information byte of the dictionary entry of the sense's translation (for verbs they are
// handed on to the conjugation library); 0 out of range.
int32_t ObtenerAtributo1TraduccionAcepcion();

// Gives the second extra-information byte of the sense's English dictionary entry (the there-is
// rule tests 14); 0 out of range.
int32_t ObtenerAtributo2InglesAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// 0 out of range.
int32_t ObtenerAtributo2TraduccionAcepcion(TRegGlobalIng* estado, int32_t palabra,
                                           int32_t acepcion);

// The four extra-information bytes of the translation's dictionary entry (for a verb they go to
// the conjugation of its Spanish form; the rules test attribute 2 for 5, 6 and 7); 0.
int32_t ObtenerAtributo3TraduccionAcepcion();

// Gives the first to fourth extra-information byte of the dictionary entry of the sense's
// translation (for verbs they are handed on to the conjugation library); 0 out of range.
int32_t ObtenerAtributo4TraduccionAcepcion(TRegGlobalIng* estado, int32_t palabra,
                                           int32_t acepcion);

// The byte that ClasificarComplementoDeClausula copies from the second verb to the clause verb.
// (Also called ObtenerRasgoCopiadoAcepcion.)
int32_t ObtenerAtributoTrasladableAcepcion();

// Gives the subject-field number of the English entry (1-based; 0 none or out of range).
int32_t ObtenerCampoTematicoAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// 255 out of range.
int32_t ObtenerGeneroTraduccionAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// Noun-adjunct mark.
int32_t ObtenerMarcaAdjuntoAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// The object-pronoun reflexive mark of word i's first sense.
int32_t ObtenerMarcaDeCliticoPrimeraAcepcion();

// 0 out of range.
int32_t ObtenerMarcaDeReinicioPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra);

// 0 out of range.
int32_t ObtenerMarcaDeVerboAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// The enclosure mark set by the bracket and quote pass (0 none).
int32_t ObtenerMarcaEncierroAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// Gives the subject level stored on the word's first sense when it was committed; 0 out of
// range.
int32_t ObtenerNivelDeSujetoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra);

// Gives OpcionTener of the first sense (0 none) with its two companion bytes; 255 out of range.
int32_t ObtenerOpcionTenerPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t& posicion,
                                          int32_t& posicion2);

// Gives Persona (formal address turns 2 into 3 and 5 into 6); 255 out of range.
int32_t ObtenerPersonaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// -1 out of range.
int32_t ObtenerPosicionTraduccionAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// 2 out of range.
int32_t ObtenerRangoAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// 255 out of range.
int32_t ObtenerRasgoVerbalAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// The opening / closing character of the enclosing bracket or quote pair; blank when none.
int32_t ObtenerSignoAperturaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// The opening / closing character of the enclosing bracket or quote pair; blank when none.
int32_t ObtenerSignoCierreAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// 255 out of range.
int32_t ObtenerSubcategoriaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// Copies the Spanish translation (at most 99 characters); buffer untouched out of range.
int32_t ObtenerTextoTraduccionAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                       TTira& texto);

// The word's TiempoForzado wins when it is not 255; 0 out of range.
int32_t ObtenerTiempoVerbalAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// 0 out of range.
int32_t ObtenerTiempoVerbalGuardadoAcepcion(TRegGlobalIng* estado, int32_t palabra,
                                            int32_t acepcion);

// 0 out of range.
int32_t ObtenerTipoDeSujetoAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// Copies the saved translation of the sense (at most 100 characters); nothing out of range.
int32_t ObtenerTraduccionGuardadaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                          TTira& texto);

// Noun-adjunct mark.
void PonerMarcaAdjuntoAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                               int32_t valor);

// Sets MarcaDeClitico of the word's first sense.
void PonerMarcaDeCliticoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t valor);

// Sets MarcaDeReinicio of the word's first sense; nothing when the word has no sense.
void PonerMarcaDeReinicioPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t valor);

// Set / get NivelDeSujeto of the first sense (get: 0 out of range).
void PonerNivelDeSujetoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t valor);

// Sets OpcionDeBe of the first sense.
void PonerOpcionProgresivoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t valor);

// Set / get TipoDeSujeto (get: 0 out of range).
void PonerTipoDeSujetoAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                               int32_t valor);

// Removes a final " de" from the sense's translation when the translation is longer than 3
// characters, and stores the sense back.
void QuitarDeFinalTraduccionAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// Copies the candidate verb expressions and their four counters back from the backup area.
void RestaurarExpresionesCandidatas(TRegGlobalIng* estado);

// The English form is "less", "more" or "a lot", or element k of IndicadoresIngles is 1.
bool TieneAtributoIndexadoInglesAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                         int32_t posicion);

// CodigoDeConstruccion is not 0.
bool TieneCodigoDeConstruccionAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

}  // namespace parlino
