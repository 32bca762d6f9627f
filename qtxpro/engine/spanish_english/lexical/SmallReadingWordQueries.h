// Small reading and word queries: the verb-group fields of a reading, the
// original position of a current word, and the tests the multi-word
// preprocessing asks of the word table it is building.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

struct TEntradaMemo;

// Reading field getters: 0 for a word position outside the current table or
// a reading index at or past the word's reading count.
uint8_t TieneMarcaDeTiempoLectura(TRegGlobalEsp* estado, int32_t palabra, uint8_t lectura);
// 1 when the reading is a compound verb form.
int32_t EsFormaVerbalCompuestaDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
uint8_t ObtenerClaseDeMayusculasDeLectura(TRegGlobalEsp* estado, int32_t palabra, uint8_t lectura);
uint8_t ObtenerPalabrasAntesDeLectura(TRegGlobalEsp* estado, int32_t palabra, uint8_t lectura);
uint8_t ObtenerDesplazamientoDelVerboDeLectura(TRegGlobalEsp* estado, int32_t palabra,
                                               uint8_t lectura);
// The low byte of the quote-level mark; a negative reading index is out of
// range too.
uint8_t ObtenerMarcaDeTramoDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// The code is a subjunctive tense (6, 7, 8 and their compounds 15, 16, 17).
bool EsTiempoSubjuntivo(uint8_t tiempo);

// Sentence state, word position → index of the word's reading list in the original word table
// (the first original word it covers); -1 when the position is past the current word table.
int32_t ObtenerPosicionInicialDePalabra(TRegGlobalEsp* estado, int32_t palabra);

// The reading's verb-group kind (3 "poder", 4 "deber"); 0 when out of range.
int32_t ObtenerTipoDeGrupoVerbalDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// Sets the verb-group kind byte (3 poder, 4 deber) and writes back.
void PonerTipoDeGrupoVerbalDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                     uint8_t valor);

// Whether the reading's verb group holds a gerund; false out of range.
bool TieneGerundioDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// A new memo entry with no subtree, no next entry, kind 0 and no signature,
// stored in `entrada` and answered.
TEntradaMemo* CrearEntradaMemoVacia(TEntradaMemo*& entrada);

// Tests for the multi-word preprocessing over the word table it builds (a
// TColeccion of per-word reading collections).

// The table's last word has an adjective reading of subcategory 2 to 7.
bool UltimaPalabraEsAdjetivoDeClase(const TColeccion* tabla);
// The table's last word has a reading with that letter ('A' + part of
// speech) and, unless `subcategoria` is 0, that subcategory.
bool UltimaPalabraTieneLetra(const TColeccion* tabla, char letra, uint8_t subcategoria);
// Some verb reading of the word carries a first or second clitic code.
bool TieneVerboConClitico(const TColeccion* lecturas);
// Some earlier word p has an interjection reading whose span ends right
// before `a` (p + LongitudDeExpresion + 1 == a).
bool HayInterjeccionQueTerminaAntes(const TColeccion* tabla, int32_t a);
// The original word has a reading with that letter; for ',' a reading whose
// Spanish form is a comma-like punctuation.
bool PalabraOriginalTieneLetra(TRegGlobalEsp* estado, int32_t palabra, char letra);
// Writes the pending-expression note into the word's first reading;
// nothing for a word without readings. No rule reads the note back.
void AnotarExpresionPendiente(TColeccion* lecturas, int32_t posicion, uint8_t palabras,
                              uint8_t parte, uint8_t plural, uint8_t femenino, uint8_t marca);

}  // namespace parlino
