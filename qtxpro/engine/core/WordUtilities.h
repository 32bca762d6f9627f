// Word utilities that the English rules share: word counting, modal and
// pronoun classes, last-word splitting, capitalisation, number and ordinal
// tests, the apostrophe and dash tests of the tokenizer, the sense snapshot
// and its restoring, the moves of readings between the sentence's two word
// lists, and the restart reset of the English parse.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Number of words of a text: blanks separate, English contractions and the
// possessive apostrophe after "s" count as words, a dash splits words
// (e-mail stays one) and, when `ingles` is 0, "del" and "al" count twice.
int32_t ContarPalabras(const char* texto, uint8_t ingles);
// "can" 1; "must", "ought to" 2; "should" 3; "may" 4; "could" 5; "might" 6;
// else 0.
int32_t ObtenerClaseModal(const TTira& texto);
// Class of an English subject pronoun: I 1, you 2, he 3, we 4, they 6,
// she 7, it 8, "you all" 5 ...; with `modo` 2 "you" gives 5. False when the
// text is none of them (`clase` untouched).
bool PersonaDePronombreSujeto(const char* texto, uint8_t& clase, uint8_t modo);
// The quantifiers that grade the noun of a verb-and-noun expression ("hace
// mucho fr\xEDo", "tengo demasiada hambre"), each with the English degree
// it is the Spanish of ("it is very cold", "I am too hungry").
struct TCuantificadorDeGrado {
  const char* Ingles;
  const char* Masculino;
  const char* Femenino;
};
inline constexpr TCuantificadorDeGrado kCuantificadoresDeGrado[] = {{"very", "mucho", "mucha"},
                                                                    {"too", "demasiado", "demasiada"}};
// One of the twenty Spanish prepositions (case ignored).
bool EsPreposicionEspanola(const char* texto);
bool EsPreposicionEspanola(std::string_view texto);
// Cuts a final Spanish preposition off a text of several words.
void QuitarPreposicionFinal(TTira& texto);
// The last word of the translation of sense j of word i, or "acerca de";
// empty for a one-word translation.
void ObtenerPalabraFinalTraduccion(TRegGlobalIng* estado, int32_t i, int32_t j, TTira& salida);
// The last word of the English form of sense j of word i; empty for one word.
void ObtenerPalabraFinalTextoIngles(TRegGlobalIng* estado, int32_t i, int32_t j, TTira& salida);
// Moves the last word of `texto` (or "acerca de") into `salida` and cuts it
// off; with `soloPreposicion` only a Spanish preposition is moved.
bool SepararPalabraFinal(TTira& texto, TTira& salida, uint8_t soloPreposicion);
// Moves everything after the first blank into `salida`; false without one.
bool SepararRestoTrasPrimeraPalabra(TTira& texto, TTira& salida);
// 21st, 2nd, 1,000th ...
bool EsOrdinalEnCifras(const char* texto);
// Digits with thousands commas and at most one decimal point (1,000 and
// 1.5; not 1., .5, 1.2.3 or 1,.5).
bool EsNumeroConSeparadores(const char* texto);
// With `inicial`: a capital A-Z followed by no capital; without: capitals
// only. A leading "." before another character is skipped.
bool ComprobarMayusculas(const char* palabra, bool inicial);
// 1 initial capital, 2 all capitals, 0 otherwise (and for null).
int32_t ObtenerTipoDeMayusculas(const char* palabra);
// The first word ends in "ly", or the text starts with "very ", "well ",
// "non " or "out of ".
bool EmpiezaConAdverbioDeModo(const char* texto);
uint8_t ObtenerMarcaDeExpresionPrimeraAcepcion(TRegGlobalIng* estado, int32_t i);
// 255 out of range.
uint8_t ObtenerOpcionDeBePrimeraAcepcion(TRegGlobalIng* estado, int32_t i);
// Range checks report here. Nothing is shown to the user; with the engine's
// trace switch on (ActivarTrazaDelMotor, or the environment variable
// PARLINO_TRAZA_MOTOR set to 1 at start) the message goes to the standard
// error stream for the developer.
void InformarErrorInterno(int32_t valor, const char* mensaje);
void ActivarTrazaDelMotor(bool activa);
bool TrazaDelMotorActiva();

// 39 or 146.
bool EsApostrofo(char c);
// The text right after an apostrophe is a contraction ending: s, m, t, d,
// ll, re or ve followed by a separator or the end.
bool EsTerminacionDeContraccion(const char* texto);
// The tokenizer's apostrophe test: true when the apostrophe-like character
// at `p` belongs to the word (contraction, possessive, O'Neil), false when
// it opens or closes a single-quoted passage; `estadoComilla` tracks that
// passage.
bool EsApostrofoDePalabra(const char* p, const char* inicio, uint8_t& estadoComilla);
// 34, 39, 146, 96, 145, 180, 147, 148, 171, 187.
bool EsComilla(char c);
// The character at 1-based `posicion` of the text is a quotation character.
bool EsComillaEnPosicion(const char* texto, int32_t posicion);
// "-", 150 or 151.
bool EsGuion(char c);
// The text is one dash character, or a run of the same one ("--").
bool EsTiraGuion(const TTira& texto);

// Fills the snapshot of every sense of the lexical lists; a plural-looking
// noun of subcategory 5 after "the" is made plural first.
void TomarInstantaneasIniciales(TRegGlobalIng* estado);
// Gives every sense of the words from `p` on its snapshot back and clears
// the rule marks.
void RestaurarInstantaneasDesde(TRegGlobalIng* estado, int32_t p);
// Adds a noun reading copied from the first sense of word i.
void AgregarLecturaDeSustantivo(TRegGlobalIng* estado, int32_t i);

// Frees every sense of every per-word list of `lecturas` and those lists,
// then both outer lists (the per-word lists of `acepciones` are the same
// objects), and sets both to null.
void LiberarListasDePalabras(TColeccion*& acepciones, TColeccion*& lecturas);
// Moves to the end, in order, the senses of category 'L' or 'M', the
// adjective senses of tense 20 and the noun senses of tense 21.
void MoverLecturasDerivadasAlFinal(TRegGlobalIng* estado, TColeccion* acepciones);
// The two moves of the scope changer from the lexical lists into the word
// list.
void AgregarPalabrasDeTokens(TRegGlobalIng* estado, int32_t a, int32_t c, int32_t n,
                             int32_t& saltados);
void AgregarPalabrasDeTokensConEleccion(TRegGlobalIng* estado, int32_t a, int32_t i,
                                        uint8_t conservarEleccion);
// Removes from the end of the token list the run of blank, tab, line-break
// and "]" tokens and returns them in a new list (null when none), then
// frees every other blank, tab and line-break token of the list.
TColeccion* ApartarTokensFinales(TColeccion* tokens);

// True with `indice` 1..9 when the text is the English form of a row of the
// reflexive table (ReflexivosIngleses, ignoring case); false, `indice`
// untouched, otherwise.
bool BuscarPronombreReflexivo(const char* texto, int32_t& indice);

// Gives the word position whose chosen sense covers that source token (its TokensCubiertos holds
// the token before the first 255), -1 when none.
int32_t BuscarPalabraDeTokenOriginal(TRegGlobalIng* estado, int32_t token);

// The word is one of the texts, compared as `CompararConApostrofos` does.
bool EsUnaDe(const char* palabra, std::initializer_list<const char*> textos);
// The English kinship words that both directions' proper-name steps read:
// "father", "mother", "brother", "sister", "daughter", "son", "cousin",
// "uncle" or "aunt", ignoring case. (Also called EsPalabraDeParentescoIngles.)
bool EsParentesco(const char* palabra);

}  // namespace parlino
