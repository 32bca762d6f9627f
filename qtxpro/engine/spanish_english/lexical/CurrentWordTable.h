// Quotes, bracketed segments and the current word table. After every token
// has readings, quotation marks are removed and the quoted words marked;
// text in parentheses, braces or between dashes moves behind the main
// sentence as separate segments; and the current word table is built from
// the original one, with one position per word except the words a
// multi-word reading of an earlier word covers. These steps decide the word
// positions every later rule addresses.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The three phases over the state's original table and both token lists;
// builds TablaActual.
void SegmentarOracion(TRegGlobalEsp* estado);
// No reading of a word before `posicion` spans to it or beyond.
bool NingunaExpresionAlcanzaPosicion(const TColeccion* tabla, int32_t posicion);
// Fills the covered positions (PalabrasAsociadas) of every reading of the
// original table.
void AsignarPosicionesCubiertas(TRegGlobalEsp* estado);
// Deletes and frees every reading of the words before `posicion` of the
// original table that spans to it or beyond.
void QuitarExpresionesQueAlcanzan(TRegGlobalEsp* estado, int32_t posicion);
// Some reading of a word before `posicion` of the original table spans to it
// or beyond.
bool HayExpresionQueAlcanza(const TRegGlobalEsp* estado, int32_t posicion);
// The current word that now holds original word p: its own position when
// its readings are still a word of the current table, else the word whose
// multi-word reading swallowed it; -1 for none.
int32_t PalabraDeTramo(TRegGlobalEsp* estado, int32_t p);
// A bracketed segment stood right before current word w of the main sentence.
bool TramoAntesDePalabra(TRegGlobalEsp* estado, int32_t w);

}  // namespace parlino
