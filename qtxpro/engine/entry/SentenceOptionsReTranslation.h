// Sentence options and re-translation: part of the engine entry and English analysis.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// First non-progressive verb from the selected word on whose form code is 1-3, 5-8, 10-12 or
// 14-17; 1 when its form code is 6, 7, 8, 15, 16 or 17; on: form 1-3 and 10-12 become +5, 5 and
// 14 become +3; (Also called PonerSubjuntivoDeVerbo.)
void AlternarSubjuntivo();

// First verb from the selected word on with an adjectival choice; on when the choice is 1 or 3;
// sets it to 3 (on) or 4 (off) and retranslates.
int32_t BuscarAdjetivalEnFrase();

// First word from the selected one on with a gerund verb reading and no progressive choice; 1
// when its form code is 21; sets the tense override to 21 (on) or 0 (off) and retranslates.
int32_t BuscarGerundioEnFrase();

// First word "have" from the selected word on; on/off value of its HAVE construction (same test
// as ObtenerHaveDePalabra); sets it and retranslates (same effect as PonerHaveDePalabra).
int32_t BuscarHaveEnFrase();

// First word from the selected one on that carries the imperative choice; reads the selected
// word as an imperative (on) or as a plain verb (off) and retranslates.
int32_t BuscarImperativoEnFrase();

// First word from the selected one on whose multi-word reading can also be read word by word;
// reads it word by word and retranslates.
int32_t BuscarModismoLiteralEnFrase();

// First noun from the selected word on that has both a proper-noun reading and a dictionary noun
// reading; whether the word is read as a proper noun; switches between the two readings and
// retranslates.
int32_t BuscarNombrePropioEnFrase();

// First noun or pronoun from the selected word on whose gender is none or both, or a noun read
// as a proper noun (index out); 1 unless the word's chosen sense is feminine;
int32_t BuscarPalabraDeGeneroAmbiguo();

// First word from the selected one on with a be-plus-participle choice; on when the choice is 0;
// sets it (0 on, 1 off) and retranslates.
int32_t BuscarParticipioConBeEnFrase();

// First word from the selected one on that is a HAVE construction without being the word "have"
// itself; on/off value of the construction; sets it (on or off) and retranslates.
int32_t BuscarPosesivoHaveEnFrase();

// First verb from the selected word on with a progressive reading; whether it admits the third
// choice; its progressive choice 0, 1 or 2 (2 for the third choice when none is stored and it is
// admitted); stores the choice and retranslates.
int32_t BuscarProgresivoEnFrase();

// First non-progressive verb from the selected word on whose form code is 1-3, 5-8, 10-12 or
// 14-17; 1 when its form code is 6, 7, 8, 15, 16 or 17; on: form 1-3 and 10-12 become +5, 5 and
// 14 become +3;
int32_t BuscarSubjuntivoEnFrase();

// First verb from the selected word on whose form code is 2 or 3 (1 to 3 when it admits the
// present); whether the verb admits the present; its form code when 1-3, else 0; sets the tense
// override to the code (1 only when the present is admitted) and retranslates.
int32_t BuscarTiempoVerbalEnFrase();

// Adds a literal reading made from a token text (the Spanish counterpart of
// AgregarAcepcionLiteral). (Also called AgregarLecturaLiteral.)
void DejarPalabraSinTraducir(TRegGlobalIng* estado, const char* texto, uint8_t callerPasses1,
                             TColeccion* lista, int32_t category255Decide, int32_t subcategoria,
                             int32_t twoFurtherBytesCaller);

// The sentence has a relative clause that offers the third adjectival choice; on when the
// handle's state is 0 or 2; on sets state 2, off state 1, and retranslates. (Also called
// ObtenerAdjetival3.)
int32_t EsAdjetival3();

// First verb from the selected word on with an adjectival choice; on when the choice is 1 or 3;
// sets it to 3 (on) or 4 (off) and retranslates. (Also called ObtenerAdjetival2.)
int32_t EsAdjetivalPalabra();

// The sentence offers the news format; on when the handle's news-format byte is 1; sets it (1
// on, 0 off) in the handle and the sentence and retranslates. (Also called
// ObtenerValorFormatoDeNoticias.)
int32_t EsFormatoDeNoticias();

// First word from the selected one on with a gerund verb reading and no progressive choice; 1
// when its form code is 21; sets the tense override to 21 (on) or 0 (off) and retranslates.
// (Also called ObtenerGerundio.)
int32_t EsGerundioPalabra();

// First word "have" from the selected word on; on/off value of its HAVE construction (same test
// as ObtenerHaveDePalabra); sets it and retranslates (same effect as PonerHaveDePalabra). (Also
// called ObtenerHaveDeModismo.)
int32_t EsHaveIdiomaticoPalabra();

// First noun or pronoun from the selected word on whose gender is none or both, or a noun read
// as a proper noun (index out); 1 unless the word's chosen sense is feminine; (Also called
// ObtenerGeneroDeSustantivo.)
int32_t EsMasculinaPalabra();

// First noun from the selected word on that has both a proper-noun reading and a dictionary noun
// reading; whether the word is read as a proper noun; switches between the two readings and
// retranslates. (Also called EsNombrePropio.)
bool EsNombrePropioPalabra();

// First word from the selected one on with a be-plus-participle choice; on when the choice is 0;
// sets it (0 on, 1 off) and retranslates. (Also called ObtenerParticipioConBe.)
int32_t EsParticipioConBePalabra();

// First word from the selected one on that is a HAVE construction without being the word "have"
// itself; on/off value of the construction; sets it (on or off) and retranslates. (Also called
// ObtenerHaveDePalabra.)
int32_t EsPosesivoHavePalabra();

// First verb from the selected word on with a progressive reading; whether it admits the third
// choice; its progressive choice 0, 1 or 2 (2 for the third choice when none is stored and it is
// admitted); stores the choice and retranslates. (Also called AdmiteProgresivoConIr.)
bool EsProgresivoConstruccion();

// The sentence carries a phrase-subjunctive choice; on when it is 1 or 3; sets it to 3 (on) or 4
// (off) and retranslates. (Also called ObtenerSubjuntivoDeFrase.)
int32_t EsSubjuntivoDeFrase();

// First non-progressive verb from the selected word on whose form code is 1-3, 5-8, 10-12 or
// 14-17; 1 when its form code is 6, 7, 8, 15, 16 or 17; on: form 1-3 and 10-12 become +5, 5 and
// 14 become +3; (Also called ObtenerSubjuntivoDeVerbo.)
int32_t EsSubjuntivoPalabra();

// First word from the selected one on that carries an article choice (index out); 1 when the
// choice is on (code 1 or 11); sets the selected word's article choice (11 on, 10 off) and
// retranslates.
bool HayArticuloDeSustantivo();

// The sentence offers the first adjectival choice; the handle's stored value; stores the value
// and retranslates with it. (Also called HayAdjetival1EnFrase.)
bool HayOpcionAdjetival1();

// The sentence has a relative clause that offers the third adjectival choice; on when the
// handle's state is 0 or 2; on sets state 2, off state 1, and retranslates. (Also called
// HayAdjetival3EnFrase.)
bool HayOpcionAdjetival3();

// The sentence offers the news format; on when the handle's news-format byte is 1; sets it (1
// on, 0 off) in the handle and the sentence and retranslates. (Also called
// ObtenerFormatoDeNoticias.)
int32_t HayOpcionFormatoDeNoticias();

// The sentence carries a phrase-subjunctive choice; on when it is 1 or 3; sets it to 3 (on) or 4
// (off) and retranslates. (Also called HaySubjuntivoDeFrase.)
bool HayOpcionSubjuntivoDeFrase();

// The sentence has the pronoun "I" or "we" (always for a Spanish sentence with a selected word);
// the author gender byte (1 masculine); sets the author gender in the handle and the sentence,
// marks every "I" and "we" masculine (1) or feminine (0) and retranslates.
bool HayPrimeraPersonaEnFrase();

// The sentence has "you" or an imperative verb; the author number byte (1 singular); sets it,
// marks every "you" singular or plural, puts imperative verbs in person 2 (singular) or 5
// (plural) and retranslates.
bool HayPronombreYouEnFrase();

// Context, handle, flag (1 left, 0 right); moves the "that" phrase and retranslates.
void MoverFrase();

// The sentence offers the first adjectival choice; the handle's stored value; stores the value
// and retranslates with it.
int32_t ObtenerAdjetival1();

// The sentence has the pronoun "I" or "we" (always for a Spanish sentence with a selected word);
// the author gender byte (1 masculine); sets the author gender in the handle and the sentence,
// marks every "I" and "we" masculine (1) or feminine (0) and retranslates. (Also called
// ObtenerGeneroDelAutor.)
int32_t ObtenerAutorMasculino();

// The sentence has "you" or an imperative verb; the author number byte (1 singular); sets it,
// marks every "you" singular or plural, puts imperative verbs in person 2 (singular) or 5
// (plural) and retranslates. (Also called ObtenerNumeroDelAutor.)
int32_t ObtenerAutorSingular();

// First verb from the selected word on with a progressive reading; whether it admits the third
// choice; its progressive choice 0, 1 or 2 (2 for the third choice when none is stored and it is
// admitted); stores the choice and retranslates. (Also called ObtenerProgresivo.)
int32_t ObtenerProgresivoPalabra();

// First verb from the selected word on whose form code is 2 or 3 (1 to 3 when it admits the
// present); whether the verb admits the present; its form code when 1-3, else 0; sets the tense
// override to the code (1 only when the present is admitted) and retranslates. (Also called
// ObtenerTiempoVerbal.)
int32_t ObtenerTiempoVerbalPalabra();

// The sentence offers the first adjectival choice; the handle's stored value; stores the value
// and retranslates with it.
void PonerAdjetival1(uint8_t eleccion);

// First verb from the selected word on with an adjectival choice; on when the choice is 1 or 3;
// sets it to 3 (on) or 4 (off) and retranslates.
void PonerAdjetival2();

// The sentence has a relative clause that offers the third adjectival choice; on when the
// handle's state is 0 or 2; on sets state 2, off state 1, and retranslates.
void PonerAdjetival3();

// First word from the selected one on that carries an article choice (index out); 1 when the
// choice is on (code 1 or 11); sets the selected word's article choice (11 on, 10 off) and
// retranslates.
void PonerArticuloDeSustantivo();

// The sentence offers the news format; on when the handle's news-format byte is 1; sets it (1
// on, 0 off) in the handle and the sentence and retranslates.
void PonerFormatoDeNoticias(int32_t sentenceOffersNewsFormat);

// First noun or pronoun from the selected word on whose gender is none or both, or a noun read
// as a proper noun (index out); 1 unless the word's chosen sense is feminine;
void PonerGeneroDeSustantivo();

// The sentence has the pronoun "I" or "we" (always for a Spanish sentence with a selected word);
// the author gender byte (1 masculine); sets the author gender in the handle and the sentence,
// marks every "I" and "we" masculine (1) or feminine (0) and retranslates.
void PonerGeneroDelAutor();

// First word from the selected one on with a gerund verb reading and no progressive choice; 1
// when its form code is 21; sets the tense override to 21 (on) or 0 (off) and retranslates.
void PonerGerundio();

// First word "have" from the selected word on; on/off value of its HAVE construction (same test
// as ObtenerHaveDePalabra); sets it and retranslates (same effect as PonerHaveDePalabra). (Also
// called PonerHaveDeModismo.)
void PonerHaveIdiomatico();

// First word from the selected one on that carries the imperative choice; reads the selected
// word as an imperative (on) or as a plain verb (off) and retranslates.
void PonerImperativo();

// Context, handle, mode (1 translation, 0 interpretation), retranslate flag; stores the mode
// and, with the flag, retranslates the sentence.
void PonerModoDeTraduccion();

// First noun from the selected word on that has both a proper-noun reading and a dictionary noun
// reading; whether the word is read as a proper noun; switches between the two readings and
// retranslates. (Also called AlternarNombrePropio.)
void PonerNombrePropio();

// The sentence has "you" or an imperative verb; the author number byte (1 singular); sets it,
// marks every "you" singular or plural, puts imperative verbs in person 2 (singular) or 5
// (plural) and retranslates.
void PonerNumeroDelAutor();

// First word from the selected one on with a be-plus-participle choice; on when the choice is 0;
// sets it (0 on, 1 off) and retranslates.
void PonerParticipioConBe();

// First word from the selected one on that is a HAVE construction without being the word "have"
// itself; on/off value of the construction; sets it (on or off) and retranslates. (Also called
// PonerHaveDePalabra.)
void PonerPosesivoHave();

// First verb from the selected word on with a progressive reading; whether it admits the third
// choice; its progressive choice 0, 1 or 2 (2 for the third choice when none is stored and it is
// admitted); stores the choice and retranslates.
void PonerProgresivo();

// The sentence carries a phrase-subjunctive choice; on when it is 1 or 3; sets it to 3 (on) or 4
// (off) and retranslates.
void PonerSubjuntivoDeFrase();

// First verb from the selected word on whose form code is 2 or 3 (1 to 3 when it admits the
// present); whether the verb admits the present; its form code when 1-3, else 0; sets the tense
// override to the code (1 only when the present is admitted) and retranslates.
void PonerTiempoVerbal();

// Context, handle, value (1 formal); English sentences with a selected word only; stores it in
// the handle's author options and retranslates.
void PonerTratamientoFormal();

// Handle; 1 when the sentence has a "that" phrase that can be moved (0 without a selected word).
bool PuedeMoverFrase(TSesionOracion* sesion);

// First word from the selected one on whose multi-word reading can also be read word by word;
// reads it word by word and retranslates.
void SepararModismo();

// First word from the selected one on that carries an article choice (index out); 1 when the
// choice is on (code 1 or 11); sets the selected word's article choice (11 on, 10 off) and
// retranslates. (Also called ObtenerArticuloDeSustantivo.)
int32_t TieneArticuloPalabra();

// First verb from the selected word on whose form code is 2 or 3 (1 to 3 when it admits the
// present); whether the verb admits the present; its form code when 1-3, else 0; sets the tense
// override to the code (1 only when the present is admitted) and retranslates. (Also called
// VerboAdmitePresente.)
void TieneTiempoAlternativoPalabra();

}  // namespace parlino
