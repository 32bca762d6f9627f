// Spanish category tests and reading selection: part of the Spanish lexical analysis.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Sentence state, word position → true when one of the word's readings is a multi-word
// expression that is not a verb or past participle; the longest such reading becomes the
// selected reading. (Also called PalabraTieneLecturaDeExpresion.)
bool ElegirLecturaDeExpresionMasLarga(TRegGlobalEsp* estado, int32_t palabra);

// The word's chosen reading when the word is decided; for an undecided word (or a pending choice
// with that letter) the first reading whose English form equals the text by the dictionary
// comparison (case and accents folded) and, when the letter is not 0, whose ...
int32_t ElegirLecturaPorFormaInglesa(TRegGlobalEsp* estado, int32_t palabra, const char* texto,
                                     char letra);

// The reading's Spanish form is "con lo que" or "a lo que".
bool EsConLoQueOALoQue(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// The word's English entries include an article (sets the article flag), a determiner adjective
// (subcategory 2 to 7 or 10), and whether one is a noun entry.
bool EsDeterminanteEnDiccionario(TArchivosDiccionario* contexto, const char* texto,
                                 uint8_t& articleFlag, uint8_t& nounFlag);

// A multi-word reading (length above 0) whose Spanish form ends in " que".
bool EsExpresionConQue(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// The word (0 to 120) is still undecided (chosen letter 'X', or chosen reading 250 with the
// asked letter or with none asked).
bool EsPalabraIndecisa(TRegGlobalEsp* estado, int32_t posicion, char letra);

// A dictionary search of the text finds an entry with that category letter
bool ExistePalabraConCategoria(TArchivosDiccionario* contexto, const char* texto, char letra,
                               uint8_t userWordsFirst, int32_t subcategoria);

// True when the word can be read with the category letter ('A' adjective, 'B' conjunction, 'C'
// adverb, 'F' pronoun, 'G' preposition, 'H' noun, 'I' article, 'J' verb, ',' comma; 'N' is true
// past the end of the sentence) and, when given, that subcategory;
bool PalabraPuedeSerCategoria(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                              int32_t palabra, int32_t subcategory0Any, char letra);

// As PalabraPuedeSerCategoria, for a reading whose restrictions admit both types: the complement
// type (unless 0 or 5) must meet the reading's complement restriction code
// (TipoSemanticoCumpleRestriccion), and the subject type (unless 0 or 5) must meet the verb ...
// (Also called PalabraPuedeSerCategoriaConTipos.)
bool PalabraPuedeSerCategoriaConRestriccion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                            int32_t palabra, int32_t complementType,
                                            int32_t subjectType, char letra);

// Engine context, sentence state, position, value, letter → category test that also requires the
// reading's second classification byte to equal the value; selects the reading.
void PalabraPuedeSerCategoriaConSegundoRasgo(TRegGlobalEsp* estado, int32_t valor);

// As PalabraPuedeSerCategoria, for a reading whose subcategory lies from low to high inclusive.
bool PalabraPuedeSerCategoriaConSubcategoriaEntre(TArchivosDiccionario* contexto,
                                                  TRegGlobalEsp* estado, int32_t palabra,
                                                  int32_t high, int32_t low, char letra);

// As PalabraPuedeSerCategoria, for a reading whose subcategory is above the bound.
void PalabraPuedeSerCategoriaConSubcategoriaMayorQue(TRegGlobalEsp* estado, int32_t valor);

// Engine context, sentence state, position, subcategory condition, type of condition, tense,
// category letter → true when the word can be read with the letter and a reading whose tense
// meets the condition; selects that reading.
bool PalabraPuedeSerCategoriaConTiempo();

}  // namespace parlino
