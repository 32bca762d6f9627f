// Cutting a sentence that is longer than the engine's tables into pieces
// that fit. The engine entry translates such a sentence piece by piece, so a
// run-on sentence (a list, a table pasted as text, a page without stops) is
// translated whole instead of losing the words past the table's end.
#pragma once

#include <cstdint>
#include <vector>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// One piece: an offset into the sentence text and a length in bytes.
struct TTramoDeTexto {
  int32_t Inicio = 0;
  int32_t Longitud = 0;
};

// The longest piece, in bytes; it keeps every offset inside a piece within
// the 16-bit offsets of the word alignment.
inline constexpr int32_t kMaxBytesPorTramo = 16384;

// Cuts `texto` (cp1252, zero-terminated; `ingles` 1 English, 0 Spanish) into
// consecutive pieces that together cover it byte for byte, each holding at
// most `maxPalabras` words as the engine counts them: every token that is
// not a blank, tab or line break is one word, and one more when it holds a
// "$" (the lexical analysis adds a word after an amount). A cut falls after
// a run of white space, preferably one that follows a comma, semicolon,
// colon or dash in the second half of the piece; between two tokens when the
// piece has no white space; and inside a word only in a piece of
// kMaxBytesPorTramo bytes without any white space. An empty or null text
// gives one empty piece.
std::vector<TTramoDeTexto> DividirEnTramos(TArchivosDiccionario* contexto, const char* texto,
                                           uint8_t ingles, int32_t maxPalabras);

}  // namespace parlino
