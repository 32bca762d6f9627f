/*
 * Moves text fields between option records and the options file, cutting them to a length and
 * converting engine words between cp1252 and UTF-8. The readers assign only when the key is found;
 * the writers store a value on every call.
 */
#include "common/OptionFields.h"

#include "common/Cp1252.h"

namespace parlino {

std::string CutToCharacters(std::string_view text, std::size_t characters) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Every byte but a continuation byte starts a character.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      // Cuts before the character that would exceed the limit, so no UTF-8 sequence is split:
      // "año" cut to 2 stops at the o, i = 3, and keeps the 3 bytes of "añ".
      if (count == characters) return std::string(text.substr(0, i));
      ++count;
    }
  }
  return std::string(text);
}

void SectionReader::Text(std::string_view key, std::string& field, std::size_t maxCharacters) {
  if (auto value = file_.Find(section_, key)) field = CutToCharacters(*value, maxCharacters);
}

void SectionReader::EngineText(std::string_view key, std::string& field,
                               std::size_t maxCharacters) {
  if (auto value = file_.Find(section_, key)) field = Utf8ToCp1252(*value).substr(0, maxCharacters);
}

void SectionReader::EngineText(std::string_view key, TTextoCorto50& field) {
  if (auto value = file_.Find(section_, key)) field.Assign(Utf8ToCp1252(*value));
}

void SectionWriter::Text(std::string_view key, const std::string& field,
                         std::size_t maxCharacters) {
  file_.WriteString(section_, key, CutToCharacters(field, maxCharacters));
}

void SectionWriter::EngineText(std::string_view key, const std::string& field,
                               std::size_t maxCharacters) {
  // Cuts while the text is still cp1252, one byte per character; after the conversion a byte count
  // could split a UTF-8 sequence.
  file_.WriteString(section_, key, Cp1252ToUtf8(std::string_view(field).substr(0, maxCharacters)));
}

void SectionWriter::EngineText(std::string_view key, const TTextoCorto50& field) {
  file_.WriteString(section_, key, Cp1252ToUtf8(field.View()));
}

}  // namespace parlino
