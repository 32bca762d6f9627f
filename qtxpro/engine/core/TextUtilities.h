// Small character and text tests shared by the tokenizer, the English
// analysis and later stages: blanks, quotation marks, comparisons that accept
// every apostrophe form, and the case changes of output texts. Characters are
// cp1252 bytes: apostrophes 39, 146, 145, 96, 180; blanks 32 and 160; dashes
// 45, 150, 151.
#pragma once

#include <cstdint>
#include <string>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

struct CadenaDeLetras;

// False only when texto[p] (0-based) is a comma with a digit right before
// and right after it.
bool NoEsComaEntreDigitos(const char* texto, int32_t p);

// Some entry found for the word (user words first) has exactly the word as
// headword, ignoring case.
bool EsPalabraDelDiccionario(TArchivosDiccionario* contexto, const char* palabra);
// Some entry of the word has the part of speech `letra` - 'A' and, unless
// `sub` is 255, its first translation has subcategory `sub`.
bool TieneEntradaDeCategoria(TArchivosDiccionario* contexto, const char* palabra, char letra,
                             uint8_t sub, uint8_t indicador);

// The buffer is longer than n and its last n characters equal `texto`
// (CompararConApostrofos).
bool TerminaEnTexto(const TTira& tira, const char* texto, int32_t n);
// The written form may stand for the headword as far as case goes: always
// for an all-lower-case or all-capitals headword; for a mixed-case one the
// letters must be equal, except that a written capital may stand for a
// lower-case headword letter at position 0 (when `alInicio`) or at the start
// of any word (when the written text has an initial capital).
bool CoincidenMayusculas(const char* escrito, const char* entrada, bool alInicio);
// Equal ignoring case (Spanish upper case), a dash of `a` standing for a
// blank of `b`.
bool CompararConGuionPorEspacio(const char* a, const char* b);
// 0-based position of `parte` in `texto`, retried with the first apostrophe
// of `parte` as 146, 145, 96 and 180; -1 when absent.
int32_t BuscarConApostrofos(const char* texto, const char* parte);
// The first n characters compared ignoring case, with the same apostrophe
// retries; 0 when equal.
int32_t CompararInicioConApostrofos(const char* a, const char* b, int32_t n);
// Case-insensitive compare with the same apostrophe retries; 0 when equal.
// Most calls (a word against a literal) differ at the first character: that
// answer is given here, as the full compare would give it.
int32_t CompararConApostrofosCompleto(const char* a, const char* b);
inline int32_t CompararConApostrofos(const char* a, const char* b) {
  if (a != nullptr && b != nullptr && b[0] != '\'') {
    const auto plegar = [](char c) {
      return static_cast<unsigned char>((c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c);
    };
    const unsigned char ca = plegar(a[0]);
    const unsigned char cb = plegar(b[0]);
    if (ca != cb) return static_cast<int32_t>(ca) - static_cast<int32_t>(cb);
  }
  return CompararConApostrofosCompleto(a, b);
}
// "s '" or "s", no-break space, "'" becomes "s'".
void UnirApostrofoPlural(TTira& tira);
// The text is ",", "...", "?\",", "!\"," or "!\" ".
bool EsTextoDeComa(const char* texto);
// The buffer holds ",", "...", "?\" ", "?\",", "!\" " or "!\",".
bool EsPuntuacionDeComa(const TTira& tira);
// Appends `texto` to a length-prefixed buffer.
void AnexarTexto(std::string& destino, const char* texto);
// Length of the letter string from `pos` on.
int32_t ContarCategoriasDesde(const CadenaDeLetras& letras, int32_t pos);
bool EsEspacio(char c);
// A letter stands before the text's first blank: A-Z, a-z or a cp1252 letter
// from 192 up, so that a lower-case "él" counts as a word of its own case.
bool TieneLetraAntesDeEspacio(const char* texto);
// 34, 39, 145, 147, 171, 180.
bool EsComillaDeApertura(char c);
// 34, 39, 96, 146, 148, 187.
bool EsComillaDeCierre(char c);
bool EsTextoComillaDeApertura(const TTira& tira);
bool EsTextoComillaDeCierre(const TTira& tira);
// Copies a candidate expression entry with its texts.
void CopiarEntradaDeSintagma(TExpresionCandidata& destino, const TExpresionCandidata& origen);
// Kind 0 changes nothing; kind 1 gives words capital initials; kind 2 makes
// the text capitals (Spanish upper case). With `primeraSolo` clear every
// word (kind 1) or the whole text (kind 2) changes; with it set,
// `cadaPalabra` chooses between every word and the last word only (the text
// after the last blank or dash, empty when the text ends in one).
void AplicarMayusculasATexto(uint8_t primeraSolo, TTira& tira, uint8_t tipo, uint8_t cadaPalabra);

}  // namespace parlino
