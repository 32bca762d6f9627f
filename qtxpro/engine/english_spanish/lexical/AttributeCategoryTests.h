// The twins of the category test that compare another field of a sense
// than its subcategory, and a few plain sense lookups. Each test answers
// whether word p can be read with the letter and a sense that fits; on true
// AcepcionEncontrada holds that sense. None of them counts a query unless
// said.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The side of PuedeSerCategoriaConAtributo.
enum class TLadoDeAtributo : uint8_t { kIngles, kTraduccion };

// Index of the first sense of the open (or still pending for the letter) word whose Spanish
// translation equals the text ignoring case and, when the letter is not 0, whose letter is the
// letter. Otherwise 255 outside the sentence or when the word is open for the letter, else the
// word's preselected sense.
uint8_t BuscarAcepcionPorTraduccion(TRegGlobalIng* estado, int32_t posicion, const char* texto,
                                    char letra);

// Index of the first sense of the open word that has no English dictionary entry; 0 when none,
// when the word is decided or outside the sentence.
int32_t BuscarAcepcionSinEntradaInglesa(TRegGlobalIng* estado, int32_t posicion);

// The first noun sense whose NumeroConcordancia is the value (0 any) goes to `acepcion`; looks
// at every sense whatever the word is fixed to. AcepcionEncontrada is not touched.
bool BuscarAcepcionSustantivoPorNumero(TRegGlobalIng* estado, int32_t posicion, uint8_t valor,
                                       int32_t& acepcion);

// Number of senses of the word (0 outside the sentence).
int32_t ContarAcepciones(TRegGlobalIng* estado, int32_t posicion);

// English flag k (1..8) of the sense equals v.
bool PuedeSerCategoriaConAtributoIndexado(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                          int32_t posicion, char letra, uint8_t k, uint8_t v);

// One attribute of the sense equals the value: code 1, 2, 4 the attribute of that number, 61 to
// 68 flag code - 60, on the English or the translation side; any other code never fits.
bool PuedeSerCategoriaConAtributo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t posicion, char letra, uint8_t valor, uint8_t codigo,
                                  TLadoDeAtributo lado);

// An adverb of plural type 1 or 2, or of subcategory 8.
bool PuedeSerAdverbioDeSubclaseBasica(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                      int32_t posicion);

// NumeroIngles of the sense equals the class.
bool PuedeSerCategoriaConClase(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t posicion, char letra, uint8_t clase);

// Subcategoria above d (0 any); a verb whose translation attribute 2 is 5 needs a pronominal
// first sense.
bool PuedeSerCategoriaConSubcategoriaMayor(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                           int32_t posicion, char letra, uint8_t subcategoria);

// Subcategoria equals e and Complemento differs from d.
bool PuedeSerCategoriaConSubcategoriaSinTipo(TArchivosDiccionario* contexto,
                                             TRegGlobalIng* estado, int32_t posicion, char letra,
                                             uint8_t subcategoria, uint8_t tipo);

// Subcategoria equals e and GeneroTraduccion equals d.
bool PuedeSerCategoriaConSubcategoriaYGenero(TArchivosDiccionario* contexto,
                                             TRegGlobalIng* estado, int32_t posicion, char letra,
                                             uint8_t subcategoria, uint8_t genero);

// TipoPlural equals e (for an adverb 1 also takes 2). On an open word e = 0 takes any; on a
// decided word 0 is a value like the others.
bool PuedeSerCategoriaConSubclase(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t posicion, char letra, uint8_t clase);

// The sense's verb-form code (the word's TiempoForzado when it is not 255, on a word fixed with a
// preselected sense) equal to the value (comparacion 0), greater (1) or less (-1). Unlike the
// plain test it has no noun guard and no participle fold onto a word fixed as 'A', and its
// longest-multiword search looks at every letter.
bool PuedeSerCategoriaConTiempoComparado(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         int32_t posicion, char letra, uint8_t valor,
                                         int32_t comparacion);

// Complemento equals the type.
bool PuedeSerCategoriaConTipo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t posicion, char letra, uint8_t tipo);

// PuedeSerCategoria with subcategory 1, 2, 5, 6, 7 and 3 in that order (each call counts a
// query); true at the first that holds, its sense in AcepcionEncontrada.
bool PuedeSerCategoriaEnSubcategoriasComunes(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                             int32_t posicion, char letra);

// An adjective whose Tiempo is c (255 any) and whose Complemento (its person set) lies in the
// set of d: 1 {0, 1, 5, 6}, 2 {0, 2, 4, 6}, 3 {0, 1, 3, 4}; any other d never fits. Of the
// senses that fit, the one of the smallest rank wins.
bool PuedeSerCategoriaEnTiempoYPersona(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                       int32_t posicion, uint8_t personas, uint8_t tiempo);

// The plain test without the query count, the noun guard, the multiword preference and the
// verb admission: subcategory d (0 any). An open word, or a position outside the sentence,
// answers true without recording a sense.
bool PuedeSerCategoriaSimple(TRegGlobalIng* estado, int32_t posicion, char letra,
                             uint8_t subcategoria);

// Complemento differs from the type.
bool PuedeSerCategoriaSinTipo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t posicion, char letra, uint8_t tipo);

// English flag e of a verb sense is set and its transitivity is g (1 transitive: subcategory up
// to 7; 0 intransitive: subcategory 5 or from 8).
bool PuedeSerVerboConCampoYTransitividad(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         int32_t posicion, uint8_t transitivo, uint8_t indicador);

// Translation attribute 2 of a verb sense is d and its transitivity is g, as above.
bool PuedeSerVerboConModoYTransitividad(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                        int32_t posicion, uint8_t transitivo, uint8_t modo);

// The word's verb reading (its preselected sense on a word fixed as 'K', else the verb sense of
// the smallest rank below 10) is transitive (flag 1: subcategory up to 7) or intransitive (flag
// 0: subcategory 5 or from 8). AcepcionEncontrada is -1 unless it answers true.
bool PuedeSerVerboTransitivo(TRegGlobalIng* estado, int32_t posicion, uint8_t transitivo);

// Some sense of the word, whatever the word is fixed to, has the letter and a verb-form code
// equal to (0), above (1) or below (-1) the value.
bool TieneAcepcionConTiempoComparado(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                     int32_t posicion, char letra, uint8_t valor,
                                     int32_t comparacion);

}  // namespace parlino
