// Sense tests and verb classes: part of the Spanish word order, agreement and further English
// rules. Only what other parts of the engine call is declared so far; each routine answers "nothing
// decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// The next word "that" followed by a noun phrase: decides demonstrative adjective ('A', the
// following verb fixed as 'K') or pronoun ('F'), presetting the next words' categories.
void DecidirThatDemostrativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// For the verb at the position, finds another verb sense of the same span that the need/dare
// rule accepts (compatible tense) and commits it.
int32_t ElegirAcepcionDeVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t posicion, int32_t tipo);

// The non-verb sense spanning most further words becomes AcepcionEncontrada.
int32_t ElegirAcepcionMasLarga(TRegGlobalIng* estado, int32_t palabra, int32_t force);

// The first single-word sense becomes AcepcionEncontrada.
bool ElegirAcepcionSimple(TRegGlobalIng* estado, int32_t palabra);

// Keeps or picks a verb sense whose complement class fits the type.
int32_t ElegirAcepcionVerbalCompatible(TRegGlobalIng* estado, int32_t posicion, uint8_t modo,
                                       int32_t tipo);

// TextoIngles starts / ends with the text (case-insensitive); false out of range.
bool EmpiezaAcepcionCon(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion, const char* texto,
                        int32_t length);

// Gives the translation begins with / the English form ends with the text of n characters.
int32_t EmpiezaTraduccionCon(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                             const char* texto, int32_t cantidad);

// Adjective of subcategory 11 capitalised in English and not in its translation. (Also called
// EsAdjetivoGentilicio.)
bool EsAdjetivoConMayusculaSoloEnIngles(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// A noun of subcategory 2 capitalised in English but not in its translation.
bool EsNombreConMayusculaSoloEnIngles(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// A preposition reading "to".
bool EsPreposicionTo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                     int32_t acepcion);

// A verb that takes a "que" clause.
bool EsVerboConOracionQue(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// A one-word communication verb: tell, inform, assure, alert, express, notify, report,
// insinuate, advise, hint, explain, suggest.
bool EsVerboDeComunicacion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// Makes the word the clause's current verb: normalises its senses' tense codes, moves the old
// VerboDeClausula into PosicionVerboAnterior, runs RegistrarVerboCopulativo and copies number,
// person and gender from a preceding "be" or auxiliary.
void FijarVerboActual(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion);

// The number of senses of word p (a byte); 0 when out of range.
int32_t ObtenerCantidadDeAcepciones(TRegGlobalIng* estado, int32_t palabra);

// The length of the display text of the target sense of target word k (its second text before
// the translation for an untranslated "[...]" sense, else its translation); 0 out of range.
// (Also called ObtenerLargoTextoPalabra.)
int32_t ObtenerLongitudTextoDeSalida(TRegGlobalIng* estado, int32_t targetWord);

// 0 out of range.
int32_t ObtenerMarcaNombrePropioAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// The adjectival choice of word i's first sense (1 to 4); 255 when unset or out of range.
int32_t ObtenerOpcionAdjetivalPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra);

// Copies TextoIngles (empty out of range) and answers its length.
int32_t ObtenerTextoInglesAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                   TTira& texto);

// Sets the output-form byte of the sense, by which the output text of the word is chosen between
// its two texts.
void PonerFormaDeSalidaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                int32_t valor);

// Sets the emphatic mark of the word's first sense. (Also called
// PonerMarcaEnfaticaPrimeraAcepcion.)
void PonerMarcaEnfaticoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t valor);

// Get / set OpcionAdjetival of the first sense (get: 255 unset or out of range).
void PonerOpcionAdjetivalPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t valor);

// Replaces the text written before the translation; nothing out of range.
void PonerTextoPrevioAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                              const char* texto);

// The category test's procedure comparing the value with the second attribute byte of the
// translation (AtributosTraduccion 2) instead of the subcategory.
bool PuedeSerCategoriaConSubtipo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t posicion, int32_t valor, char letra);

// The word can be such a verb.
bool PuedeSerVerboConOracionQue(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t posicion);

// From the word after the position an adverb run, "to" and a verb pattern; writes up to 10
// letters and senses.
int32_t ReconocerInfinitivoConTo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t palabra, uint8_t* acepciones, char* letras);

// TextoIngles starts / ends with the text (case-insensitive); false out of range.
bool TerminaAcepcionEn(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion, const char* texto,
                       int32_t length);

// Empties the comparative list unless a recorded word follows "how". (Also called
// ComprobarListaDeComparativos.)
void VaciarListaDeComparativosSinHow(TRegGlobalIng* estado);

}  // namespace parlino
