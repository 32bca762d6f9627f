// Spanish reading queries: part of the Spanish lexical analysis.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

int32_t ContarPalabrasDeFormaInglesa(uint8_t indice);

// Copies the English form of a reading; empty when out of range
void CopiarFormaInglesaDeLectura(TTira& texto);

// The reading's English form, and the source text kept for a word without translation; both
// empty when word or reading is out of range. (Also called
// ObtenerFormaInglesaDeLecturaComoTexto.)
int32_t CopiarFormaInglesaEnTira(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                 TTira& texto);

// The reading's English form, and the source text kept for a word without translation; both
// empty when word or reading is out of range. (Also called ObtenerTextoOriginalDeLectura.)
int32_t CopiarTextoDeFichaDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                    TTira& texto);

// Sentence state, word, reading, text, length → the Spanish form begins or ends with the text
// (case-insensitive); false when out of range.
bool EmpiezaFormaEspanolaDeLecturaCon();

// Gives the word as written in its first reading is a letter code: a letter followed by "." (or
// a single letter ending the sentence), a letter and digits of three or more characters, or two
// or more characters starting with a digit or capital followed by a ... (Also called
// EsCodigoDeLetra.)
int32_t EsCodigoAlfanumericoPalabra(TRegGlobalEsp* estado, int32_t palabra);

// The reading is negated.
bool EsNegadaLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// The reading is a pronominal verb in the dictionary.
bool EsPronominalLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// The first word of the English form exists in the English dictionary (ExistePalabra with 1, 0,
// 0, 6). (Also called ExistePrimeraPalabraInglesa.)
void FormaInglesaEmpiezaConPreposicion(TArchivosDiccionario* contexto);

// The English form has a blank and its last word exists in the English dictionary (ExistePalabra
// of the dictionary library with the arguments 1, 0, 0, 6); with the flag set, a last word
// "out", "up", "down" or "in" gives false. (Also called TerminaFormaInglesaEnPalabra.)
void FormaInglesaTerminaEnPreposicion(TArchivosDiccionario* contexto, uint8_t indicador);

// The reading's English form contains "one's".
bool FormaInglesaTieneOnes(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// The reading's article mark (a noun reading that takes an article), whether it is a reading of
// "estar" or "lucir", whether its verb group holds a gerund, and its verb-group kind (3 "poder",
// 4 "deber"); 0 when out of range.
void LecturaEsEstarOLucir(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// The Spanish form is "libra" or "kilo". (Also called EsLibraOKilo.)
bool LecturaEsLibraOKilo(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// The English form ends in a preposition.
bool LecturaTerminaEnPreposicion(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// Sets the flag on the word's first reading that its multiword reading was undone.
void MarcarExpresionDeshecha(uint8_t valor);

// Sets the reading's rewritten-English-form byte and writes the reading back.
void MarcarFormaInglesaRehechaEnLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                        int32_t valor);

// Sets the forced-gerund byte (set with tense 21 when a rule turns an infinitive into an English
// gerund) and writes back.
void MarcarGerundioForzadoEnLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                    int32_t valor);

// Sets the reading's subject-resolved byte and writes the reading back
void MarcarSujetoResueltoEnLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                   int32_t valor);

// 0 when out of range.
int32_t ObtenerCampoTematicoDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// Gives person code of the first (selector 1) or second (selector 2) clitic pronoun of a verb
// reading; 0 none or out of range
int32_t ObtenerCliticoDeLectura(uint8_t selector);

// Gives the packed pair of clitic persons of a verb reading (first times 20 plus second; 0 none
// or out of range)
int32_t ObtenerCliticosDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// Gives a 1, para 2, de 3, en 5, por 6, que 7, anything else 2.
int32_t ObtenerCodigoDePreposicionDeLectura(TRegGlobalEsp* estado, int32_t palabra,
                                            int32_t lectura);

// Sentence state, word position, reading index, out bytes and two out lists (count, bytes) → the
// reading's two combination lists from the dictionary; false when out of range.
bool ObtenerCombinacionesDeLectura();

// The reading's word counter (for an expression reading: how many sentence words it joins).
uint8_t ObtenerContadorDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// Gender of the written form (1 masculine, 2 feminine, 0 unmarked).
uint8_t ObtenerGeneroDeFormaDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// Gives gender byte of the reading's dictionary entry (1 masculine, 2 feminine, 3 none, 4 both);
// 0 out of range
int32_t ObtenerGeneroDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// Gives how many words after the first the reading's dictionary expression spans; -1 out of
// range.
int32_t ObtenerLongitudDeExpresion(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// 0 out of range
int32_t ObtenerLongitudFormaInglesaDeLectura(TRegGlobalEsp* estado, int32_t palabra,
                                             int32_t lectura);

// Number of the written form (1 singular, 2 plural, 0 unmarked).
uint8_t ObtenerNumeroDeFormaDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// The reading's number byte; 0 when word or reading does not exist.
uint8_t ObtenerNumeroDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// Gives the translation-number byte of the English translation entry (0-3 used by the transfer;
// 2 marks verbs with an indirect object); 0 out of range.
int32_t ObtenerNumeroDeTraduccionDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// 255 out of range.
int32_t ObtenerParteDeOracionDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// Person 1-6 of a verb reading; 0 when word or reading does not exist.
uint8_t ObtenerPersonaDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// Gives the reading's Spanish dictionary position (-1 not from the dictionary).
int32_t ObtenerPosicionEspanolaDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// Gives the first classification byte of the reading's Spanish dictionary entry; 0 out of range.
int32_t ObtenerPrimerRasgoDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// Gives the further classification byte of the reading's dictionary entry, carried with its part
// of speech and subcategory (for a verb it holds the code of the governed preposition); 0 out of
// range.
int32_t ObtenerRasgoDeSubcategoriaDeLectura(TRegGlobalEsp* estado, int32_t palabra,
                                            int32_t lectura);

// Gives second classification byte of the reading's dictionary entry; 0 out of range
int32_t ObtenerSegundoRasgoDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// Second classification byte of the reading's English translation.
uint8_t ObtenerSegundoRasgoDeTraduccionDeLectura(TRegGlobalEsp* estado, int32_t palabra,
                                                 int32_t lectura);

int32_t ObtenerSubcategoriaDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// Gives the tense/form code of the reading (0 infinitive, 1 to 17 the finite tenses with 9 the
// imperative, 20 past participle, 21 gerund); 0 when word or reading is out of range.
int32_t ObtenerTiempoVerbalDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// The reading's part of speech and its integer field; 0 when word or reading is out of range.
int32_t ObtenerValorEnteroDeLectura(uint8_t indice);

// 7, 8 and 10 give 3; 9 and 11 give 6; other codes unchanged
int32_t PersonaVerbalDePronombre(uint8_t pronounCode);

// Sentence state, word position, reading index, text → replaces the reading's English form and
// writes the reading back; nothing when out of range.
int32_t PonerFormaInglesaDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                   const char* texto);

// Sets MarcaInicial of the leftmost leaf of the node (following first children down); nothing
// for nil
void PonerMarcaInicialEnPrimeraHoja(TNodoEsp* nodo, uint8_t valor);

// Sets the negated byte and writes back; nothing out of range. (Also called PonerNegadaLectura.)
void PonerNegadaEnLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura, int32_t valor);

// Sets the number of the word as written (1 singular, 2 plural) and writes the reading back
void PonerNumeroDeFormaDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                 int32_t numero);

// Sets the tense code of a reading and writes the reading back; nothing out of range
void PonerTiempoVerbalDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                uint8_t tiempo);

// Deletes the first "one's" (five characters) from the English form of the reading, in place;
// nothing when absent or out of range
void QuitarOnesDeFormaInglesa(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// Removes the last n characters of the English form when it is at least n long.
void RecortarFormaInglesaDeLectura(int32_t cantidad);

// Sentence state, word, reading, text, length → the Spanish form begins or ends with the text
// (case-insensitive); false when out of range.
int32_t TerminaFormaEspanolaDeLecturaEn(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                        const char* texto, int32_t length);

// Gives the English form ends with the text over its last n characters, ignoring case; false
// when shorter or out of range
int32_t TerminaFormaInglesaDeLecturaEn(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                       const char* texto, int32_t cantidad);

// Gives flag n (1-8) of the reading's dictionary entry is 1; false out of range
bool TieneIndicadorEspanolDeLectura(TRegGlobalEsp* estado, int32_t n18);

// Flag n (1-8) of the English translation entry equals 1 (the transfer reads flag 1 for the
// English subject "there" and flag 2 for a gerund after the verb).
bool TieneIndicadorInglesDeLectura(TRegGlobalEsp* estado, int32_t n18);

// The reading's article mark (a noun reading that takes an article), whether it is a reading of
// "estar" or "lucir", whether its verb group holds a gerund, and its verb-group kind (3 "poder",
// 4 "deber"); 0 when out of range.
bool TieneMarcaDeArticuloLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// Gives the node's MarcaInicial ("the" goes before its English)
bool TieneMarcaInicialNodo(TNodoEsp* nodo);

// The reading carries a "se" with a verb that is not pronominal.
bool TieneSeNoPronominalLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// The verb reading carries a pronominal "se"; false out of range.
bool TieneSePronominalLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

}  // namespace parlino
