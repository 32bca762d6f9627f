// The tokenizer: cuts the text of one sentence into tokens (words with the
// English contractions split off, runs of blanks, line breaks and tabs,
// commas, quotes, brackets and dashes, other signs), each with its place in
// the text so that the translation can be aligned with the source and the
// windows can select words by offset. In Spanish mode it also splits "del"
// and "al".
#pragma once

#include <cstdint>

#include "common/MiTira.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Token kinds. Kind 5 is never made.
namespace tipo_ficha {
inline constexpr uint8_t kPalabra = 1;       // word, contraction, e-mail address
inline constexpr uint8_t kSaltoDeLinea = 2;  // run of CR/LF steps (CR LF is one step)
inline constexpr uint8_t kTabulador = 3;     // run of tabs
inline constexpr uint8_t kBlancos = 4;       // run of blanks and no-break spaces
inline constexpr uint8_t kSeparador = 6;     // run of one repeated other sign
inline constexpr uint8_t kComa = 7;          // comma, "...", or ! " followed by , or blank
inline constexpr uint8_t kApostrofo = 8;     // apostrophe standing alone
inline constexpr uint8_t kCorchete = 9;      // bracket, or a run of dashes
inline constexpr uint8_t kComilla = 10;      // double quote or other quotation character
}  // namespace tipo_ficha

// One token. Offsets are 0-based into the sentence text, `Fin` inclusive.
struct TFicha {
  TTira Texto{5, 5};  // the characters as they stand (Spanish "de"/"a" + "el" rewritten)
  int32_t Inicio = 0;
  int32_t Fin = 0;
  uint8_t Tipo = 0;
  uint16_t Longitud = 0;  // characters; for line breaks, the number of steps
};

// The tokens of `texto` in text order, in a new list (limit 20, growth 5)
// that the caller frees with DestruirListaDeTokens. `signoFinal` is the mark
// that ended the sentence: it is copied to `copiaSignoFinal`, and sets
// `tipoPregunta` to 2 for "?", `exclamacion` to 1 for "!" and `dosPuntos` to
// 1 for ":" (each 0 otherwise). `ingles` is 1 for English text, 0 for
// Spanish. A null or empty text gives an empty list.
TColeccion* SepararEnPalabras(TArchivosDiccionario* contexto, const char* texto, char signoFinal,
                              uint8_t ingles, uint8_t& tipoPregunta, uint8_t& exclamacion,
                              uint8_t& dosPuntos, char& copiaSignoFinal);
// A new list (made as SepararEnPalabras makes one) holding a copy of every
// token of `lista`; an empty list for null. Cheaper than cutting the same
// text again, which would consult the dictionary once more.
TColeccion* CopiarListaDeTokens(const TColeccion* lista);
// Frees every token and the list, and sets the variable to null.
void DestruirListaDeTokens(TColeccion*& lista);

// "%", "$" or a currency sign.
bool EsSimboloDeCantidad(char c);
// The euro, pound and yen signs (Windows-1252).
bool EsSignoDeMoneda(char c);
// A currency sign or the degree sign: kept with the figure it follows.
bool EsSignoDeUnidad(char c);
// Number of dash characters right after the one at `p`.
int32_t ContarGuionesSiguientes(const char* p);
// After the run of characters equal to the one at `p`, a separator (or the
// end) follows.
bool SeparadorTrasRepeticion(const char* p);

}  // namespace parlino
