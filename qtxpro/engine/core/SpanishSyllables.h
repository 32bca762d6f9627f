// Spanish syllables and enclitic pronouns: the syllable split of a Spanish
// word and the joining of object pronouns to a verb form with its written
// accent placed anew (da + me + lo gives dámelo). Texts are cp1252.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace parlino {

// The syllables of a word, in order. Growable: a long word is never cut.
struct TSilabas {
  std::vector<std::string> Silabas;
  std::size_t Cuenta() const { return Silabas.size(); }
};

// The character occurs in the set.
bool EstaLetraEnConjunto(const char* conjunto, char c);
// The character at `p` and the one after it form a pair of the set (a text
// of two-letter pairs).
bool EsParDeConjunto(const char* pares, const char* p);
// a e i o u become á é í ó ú; any other character is returned unchanged.
char AcentuarVocal(char c);
bool TieneTilde(const std::string& palabra);
// 1-based position of the first á; failing that of the first é, then í, ó,
// ú; 0 when the word has none.
int32_t PosicionDeTilde(const std::string& palabra);
// Every accented vowel loses its accent; `finalAcentuada` tells whether one
// stood on the last or second-last character.
void QuitarTildes(std::string& palabra, bool& finalAcentuada);
void SepararSilabas(const std::string& palabra, TSilabas& silabas);
// Splits at the first accented vowel that forms a hiatus with a strong
// vowel; otherwise the count is left as it came and the only syllable slot
// holds the whole word. `despues` is 1 when the split falls after the
// accented vowel.
void SepararHiato(const std::string& palabra, TSilabas& silabas, uint8_t& despues);
// "ú" followed by i or í becomes u + í.
void CorregirTildeUi(std::string& palabra);
// The first "quíe" becomes "quié".
void CorregirTildeQuie(std::string& palabra);
// Appends up to two enclitic pronouns (either may be empty) to a verb form
// and places the written accent that the new stress needs; with
// `conservarTilde` a form that already has one keeps it as it is. The result
// is cut to `maximo` characters.
void UnirEncliticos(std::string& verbo, std::size_t maximo, const std::string& pronombre1,
                    const std::string& pronombre2, uint8_t conservarTilde);

}  // namespace parlino
