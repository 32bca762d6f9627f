// Small operations on the senses of the English sentence state that the
// English rules, the parse driver, the word-order pass and the display text
// share: one-field getters and setters, text tests on a sense's English form
// and translation, the that-clause and communication verb classes, the
// choice of a sense by span or complement class, "that" + noun phrase, the
// adverbs + "to" + infinitive recogniser, and making a word the clause verb.
//
// Out of range a getter answers its neutral value and a setter does nothing.
#pragma once

#include <cstdint>
#include <span>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// --- Getters and setters ---------------------------------------------------

// NombrePropio of the first sense of word i of a per-word sense-list
// collection; 0 when i is out of range or the word has no sense.
int32_t ObtenerMarcaNombrePropioEnLista(const TColeccion* lista, int32_t palabra);
// NombrePropio of sense j of word i; 0 out of range.
int32_t ObtenerMarcaNombrePropioAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
// The multiword-modifier mark of sense j; 0 out of range.
int32_t ObtenerMarcaDeModificadorAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
void PonerMarcaDeModificadorAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                     int32_t valor);
// Sets the output-form byte of the sense, by which the output text of the word is chosen between
// its two texts.
void PonerFormaDeSalidaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                int32_t valor);
// The number of senses of word i; 0 out of range.
int32_t ObtenerCantidadDeAcepciones(TRegGlobalIng* estado, int32_t palabra);
// Sets the emphatic mark ("mismo"/"misma" attached) of the word's first
// sense. (Also called PonerMarcaEnfaticaPrimeraAcepcion.)
void PonerMarcaEnfaticoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t valor);
// The syntax window's choice of reading a verb form as an adjective, on the
// word's first sense; the getter answers 255 when unset or out of range.
void PonerOpcionAdjetivalPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t valor);
int32_t ObtenerOpcionAdjetivalPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra);
// Copies at most 99 characters of the sense's English form into the buffer
// (the sense keeps its whole text); the buffer is emptied out of range.
void ObtenerTextoInglesAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                TTira& texto);
// Replaces the text written before the translation ("un", "una", "bastante").
void PonerTextoPrevioAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                              const char* texto);
// The length of the English text of the word shown at output slot k (its
// source word and chosen sense in output order); for an untranslated span
// "[...]" the length of its bracketed source text. Sizes the output buffer;
// 0 out of range. (Also called ObtenerLargoTextoPalabra.)
int32_t ObtenerLongitudTextoDeSalida(TRegGlobalIng* estado, int32_t salida);

// --- Text tests (case-insensitive; false out of range) ---------------------

// The English form has at least n characters and its first n equal the
// first n of the text.
bool EmpiezaAcepcionCon(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion, const char* texto,
                        int32_t n);
// The same on the translation.
bool EmpiezaTraduccionCon(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                          const char* texto, int32_t n);
// The English form has at least n characters and its last n equal the text.
bool TerminaAcepcionEn(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion, const char* texto,
                       int32_t n);
// Word c right after a committed "be" and ending its clause (the last word, or
// a comma or a coordinating conjunction follows): an adjective there is the
// predicate, which the adverb rules leave to the adjective rules. Leaves the
// found sense as it was.
bool EsFinalTrasBe(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t c);

// An adjective of subcategory 11 capitalised in English and not in its
// translation ("French" / "francés"). (Also called EsAdjetivoGentilicio.)
bool EsAdjetivoConMayusculaSoloEnIngles(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
// The same for a noun of subcategory 2.
bool EsNombreConMayusculaSoloEnIngles(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// --- Verb classes, choices and recognisers ---------------------------------

// A verb that takes a "que" clause: class 3 of its English entry, "fear",
// the listed verbs, "seem" in the third person after "it"; a multiword
// sense of class 3 ending in "that", and "make sure".
bool EsVerboConOracionQue(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
// Word c can be such a verb.
bool PuedeSerVerboConOracionQue(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t posicion);
// A one-word communication verb: tell, inform, assure, alert, express,
// notify, report, insinuate, advise, hint, explain, suggest.
bool EsVerboDeComunicacion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
// Word c can be a preposition whose sense (the found one for j = -1) is
// "to" or has complement code 4.
bool EsPreposicionTo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                     int32_t acepcion);
// The category test comparing the value (0 any) with the second attribute
// byte of the translation instead of the subcategory; counts no query.
bool PuedeSerCategoriaConSubtipo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t posicion, int32_t valor, char letra);
// AcepcionEncontrada := the sense of word i spanning most further words
// (first among equals) that is no conjugated verb nor participle adjective;
// a word whose literal-reading value is 2 has none unless forced. -1 and
// false when none.
bool ElegirAcepcionMasLarga(TRegGlobalIng* estado, int32_t palabra, bool forzar);
// AcepcionEncontrada := the first sense of word i that spans no further
// words; -1 and false when none.
bool ElegirAcepcionSimple(TRegGlobalIng* estado, int32_t palabra);
// For a committed verb before the current word, switches to another
// conjugated sense of the same span with class 3 that admits the complement
// kind.
void ElegirAcepcionDeVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                           int32_t clase);
// Whether the verb sense's complement fits the kind (0 and 5: any) for the
// roles from RolInicialDeComplemento on; mode 1 also needs a subcategory
// below 8, mode 2 one of 8..11 (or 5 with a fitting first English attribute).
bool AcepcionVerbalAdmiteComplemento(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                     int32_t clase, int32_t modo);
// Keeps the chosen sense of a 'K' word or finds the first conjugated sense
// whose complement fits; 1 with AcepcionEncontrada set, 0 when none.
int32_t ElegirAcepcionVerbalCompatible(TRegGlobalIng* estado, int32_t posicion, int32_t modo,
                                       int32_t clase);
// At the current word c: whether "that" at c + 1 before a noun phrase is a
// demonstrative or starts a clause. 0 no decision or demonstrative, 1 a
// commit was refused, 2 c was committed as a conjunction.
int32_t DecidirThatDemostrativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado);
// From p + 1: adverbs (commas and "and" between them read as adverbs), "to"
// and an adverb run ending in a present verb form. Writes the letters
// (zero-terminated) and senses and their count; true when found. The
// buffers take at most their size less one letters.
bool ReconocerInfinitivoConTo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t palabra, std::span<uint8_t> acepciones,
                              std::span<char> letras, int32_t& longitud);
// Makes word c the clause's current verb: normalises the tense codes of its
// senses, moves the old verb into PosicionVerboAnterior, runs the verb rules
// and the copula record, and lets c take the number, person, gender and
// subject type of a preceding "be" or "to" construction.
void FijarVerboActual(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion);
// Empties the list of degree words unless one of them directly follows
// "how". (Also called ComprobarListaDeComparativos.)
void VaciarListaDeComparativosSinHow(TRegGlobalIng* estado);

}  // namespace parlino
