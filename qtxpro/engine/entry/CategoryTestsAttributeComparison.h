// Category tests with attribute comparison: part of the engine entry and English analysis.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Index of the sense of the open word whose Spanish text equals the text (case-insensitive) and
// whose category letter is the given one; otherwise the word's preselected sense; 255 when there
// is none.
uint8_t BuscarAcepcionPorTraduccion(TRegGlobalIng* estado, int32_t posicion, const char* texto,
                                    char letra);

// Index of the first sense of the open word that has no English dictionary entry (0 when none or
// the word is decided).
int32_t BuscarAcepcionSinEntradaInglesa(TRegGlobalIng* estado, int32_t posicion);

// True with the index of a noun sense of that number.
int32_t BuscarAcepcionSustantivoPorNumero(TRegGlobalIng* estado, int32_t posicion, int32_t valor,
                                          TArchivosDiccionario* contexto, char noLetter);

// Number of senses of the word (0 out of range).
int32_t ContarAcepciones(TRegGlobalIng* estado, int32_t posicion);

// Category test on the indexed attribute of attribute group 1; records the found sense.
bool PuedeSerCategoriaConAtributoIndexado(char letra, int32_t posicion, int32_t posicion2);

// Further variants of the category test (a class byte, an indexed attribute flag of the sense
// must match); the found sense is recorded in AcepcionHallada.
bool PuedeSerCategoriaConClase(char letra, int32_t posicion);

// The category test's procedure in which the sense's Subcategoria must be greater than d (0 =
// any); records AcepcionEncontrada on true.
bool PuedeSerCategoriaConSubcategoriaMayor(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                           int32_t posicion, char letra, uint8_t subcategoria);

// Gives true when the word can be read with the letter, the subcategory equals the given one and
// the sense's third class byte differs from the given value; records the sense found, like the
// other category tests.
bool PuedeSerCategoriaConSubcategoriaSinTipo(char letra, int32_t posicion, int32_t cantidad);

// Category tests (word, letter, subcategory and gender byte / type byte equal).
bool PuedeSerCategoriaConSubcategoriaYGenero(char letra, int32_t posicion, int32_t cantidad);

// The category test's procedure that also requires the sense's plural-type byte to equal e (0 =
// any; for letter 'C', 1 also accepts 2), and whose noun guard also treats a translation
// position of -113 as untranslated; records AcepcionEncontrada on true.
bool PuedeSerCategoriaConSubclase(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t posicion, char letra, uint8_t clase);

// The category test with the sense's verb-form code (the word's TiempoForzado when it is not 255,
// on a word fixed with a preselected sense) equal to the value (comparacion 0), greater (1) or
// less (-1). Unlike the plain test it counts no query, has no noun guard and no participle fold
// onto a word fixed as 'A', and its longest-multiword search looks at every letter.
bool PuedeSerCategoriaConTiempoComparado(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         int32_t posicion, char letra, uint8_t valor,
                                         int32_t comparacion);

// Category test requiring the sense's type byte to equal the given type.
bool PuedeSerCategoriaConTipo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t posicion, char letra, uint8_t tipo);

// PuedeSerCategoria with subcategory 1, 2, 5, 6, 7 and 3 in that order (each call counts a
// query); true at the first that holds, its sense in AcepcionEncontrada.
bool PuedeSerCategoriaEnSubcategoriasComunes(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                             int32_t posicion, char letra);

// Category test requiring the verb-form code (255 any) and a person byte in the set that the
// class byte selects; records the found sense.
bool PuedeSerCategoriaEnTiempoYPersona(TRegGlobalIng* estado, int32_t cantidad, char cNoLetter);

// Plain category test (L and M fold to K; subcategory 0 any) that records the found sense,
// without the cycle counter and the multiword preference of PuedeSerCategoria.
bool PuedeSerCategoriaSimple(char letra, int32_t cantidad);

// The category test requiring the sense's class byte (the third class byte) to differ from d;
// records the found sense.
bool PuedeSerCategoriaSinTipo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t posicion, char letra, uint8_t tipo);

// Gives looks at the verb reading of the word (its chosen 'K' sense, else the 'K' sense with the
// lowest rank): with flag 1 true when its subcategory is transitive (7 or below), with flag 0
// when it is intransitive (5, or 8 and above);
bool PuedeSerVerboTransitivo(TRegGlobalIng* estado, int32_t posicion,
                             TArchivosDiccionario* contexto);

// Gives the same tense comparison as PuedeSerCategoriaConTiempoComparado, over all senses of the
// word, without the rules on the word's lexical letter and preselected sense.
bool TieneAcepcionConTiempoComparado(char letra, int32_t posicion, int32_t cantidad);

}  // namespace parlino
