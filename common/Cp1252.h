// Conversion between the engine's cp1252 bytes and UTF-8, used only at the
// edges: Qt widgets, document files and the terminal.
//
// Fate of what does not map:
// - cp1252 -> UTF-8: the five bytes cp1252 leaves undefined (0x81, 0x8D,
//   0x8F, 0x90, 0x9D) become the C1 control characters U+0081 ... U+009D, so
//   every byte survives a round trip.
// - UTF-8 -> cp1252: a character cp1252 cannot hold, and every malformed
//   UTF-8 sequence (stray continuation byte, truncated or overlong sequence,
//   surrogate, value above U+10FFFF), becomes '?' (one per character or per
//   malformed byte). U+0081, U+008D, U+008F, U+0090 and U+009D go back to
//   their bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parlino {

// The Unicode code point that a cp1252 byte stands for.
char32_t Cp1252ToCodePoint(unsigned char byte);

// The cp1252 byte of a code point, or -1 when cp1252 has none.
int CodePointToCp1252(char32_t cp);

std::string Cp1252ToUtf8(std::string_view cp1252);
// Appends the UTF-8 bytes of a code point.
void AppendUtf8(std::string& out, char32_t cp);
// Decodes the UTF-8 character at byte `i` and moves `i` past it; none for a
// malformed sequence (then `i` moves past the bytes it spans).
std::optional<char32_t> DecodeUtf8(std::string_view utf8, std::size_t& i);
std::string Utf8ToCp1252(std::string_view utf8);

// Text for the engine that keeps what cp1252 cannot hold. Such a character
// ("한", "€" is cp1252's own) would become "?", which the engine reads as a
// question mark; instead it becomes kMarcaDeAjeno, a byte that cp1252 leaves
// undefined and that the tokenizer reads as a letter of an unknown word, and
// the character is kept aside to be put back in the output. A malformed
// UTF-8 sequence is kept as U+FFFD, and U+0081 itself as a kept character,
// so that every mark in the text stands for one kept character.
//
// Example: "hello 한국어" -> Texto "hello \x81\x81\x81", Ajenos {"한", "국", "어"}.
inline constexpr char kMarcaDeAjeno = '\x81';

struct TTextoConAjenos {
  std::string Texto;                // cp1252
  std::vector<std::string> Ajenos;  // UTF-8, one per mark of Texto, in order
};
TTextoConAjenos Utf8ToCp1252ConAjenos(std::string_view utf8);

// The engine's output `salida` (cp1252) as UTF-8, with the kept characters
// of `entrada` in place of its marks. The engine copies an unknown word
// whole but may move it, so each output word that holds marks takes the
// characters of the first unused input word with the same bytes; failing
// that, the next unused characters in input order. A mark with nothing left
// to take becomes U+FFFD.
std::string Cp1252ToUtf8ConAjenos(std::string_view salida, const TTextoConAjenos& entrada);

}  // namespace parlino
