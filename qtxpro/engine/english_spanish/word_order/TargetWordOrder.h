// The target word-order pass: builds the Spanish order of an analysed English
// sentence (the target order of TRegGlobalIng: source word, target letter
// and target sense per place), runs the clause rules and agreement, moves
// verbs to their recorded places, writes the day-month prepositions and the
// brackets, and leaves the output slots ready for the output text.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// `rerun` 0 for a first translation, 1 when the syntax window re-runs it;
// `traducir` 1 for translation, 0 for interpretation.
void OrdenarPalabrasDestino(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t rerun,
                            int32_t traducir);

// Moves target word `desde` to place `hasta`, shifting the places between;
// the output slots stay with their places. A place outside the sentence is
// reported through the report hook and the move is skipped.
void MoverPalabraDestino(TRegGlobalIng* estado, int32_t desde, int32_t hasta);

// A year in figures before a singular noun goes after the noun and its
// following adjectives, with "de"; the article before it agrees with the noun.
void ColocarAnoTrasNombre(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// The nouns that end a noun group at target word `fin` go behind target word
// `lugar`, the last English noun first, each agreeing with its own reading;
// a proper noun keeps the last place (bus station door: puerta, estación,
// autobús).
void PonerNombresFinalesTras(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t lugar,
                             int32_t fin);

// The sense is an ordinal written in figures (1st, 2nd; "more", "less").
bool EsOrdinalEnCifrasAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
void PonerMarcaOrdinalAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                               uint8_t valor);

}  // namespace parlino
