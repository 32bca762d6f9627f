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

}  // namespace parlino
