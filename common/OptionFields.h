// Reading and writing the keys of one options section field by field. Each
// section is described once, as a function that hands every field with its
// key to a visitor; the reader and the writer below are the two visitors, so
// the keys, their order and their encodings cannot drift apart.
//
// Encodings: Booleans are stored as 1 and 0 and read as true for any integer
// but 0; integers in decimal; a byte-sized field and an enumeration are
// stored as integers, and a value outside the field's range reads as the
// default; texts are UTF-8 in the file. Engine texts
// (words the dictionary searches for) are cp1252 in their records and are
// converted on the way. A value that does not read as its type leaves the
// field as it was, which is the default the readers start from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/IniFile.h"
#include "common/SearchOptions.h"

namespace parlino {

// `text` cut to its first `characters` UTF-8 characters.
std::string CutToCharacters(std::string_view text, std::size_t characters);

class SectionReader {
 public:
  SectionReader(const IniFile& file, std::string_view section) : file_(file), section_(section) {}

  void Bool(std::string_view key, bool& field) { field = file_.ReadBool(section_, key, field); }
  // A Boolean kept in a byte (0 or 1) by a record that crosses a library.
  void Bool(std::string_view key, uint8_t& field) {
    field = file_.ReadBool(section_, key, field != 0) ? 1 : 0;
  }
  void Int(std::string_view key, int32_t& field) { field = file_.ReadInteger(section_, key, field); }
  // A value outside 0 to `last` leaves the default, as a non-number does.
  void Byte(std::string_view key, uint8_t& field, uint8_t last = 255) {
    const int32_t value = file_.ReadInteger(section_, key, field);
    if (value >= 0 && value <= last) field = static_cast<uint8_t>(value);
  }
  // A byte stored as any integer: its low byte (261 reads 5).
  void LowByte(std::string_view key, uint8_t& field) {
    field = static_cast<uint8_t>(file_.ReadInteger(section_, key, field) & 0xFF);
  }
  // `last` is the enumeration's last value: the values are 0 to `last`.
  template <class E>
    requires std::is_enum_v<E>
  void Enum(std::string_view key, E& field, E last) {
    auto value = static_cast<uint8_t>(field);
    Byte(key, value, static_cast<uint8_t>(last));
    field = static_cast<E>(value);
  }
  void Text(std::string_view key, std::string& field, std::size_t maxCharacters = std::string::npos);
  void EngineText(std::string_view key, std::string& field, std::size_t maxCharacters);
  void EngineText(std::string_view key, TTextoCorto50& field);
  // One member of a set: a stored key sets or clears the member, a missing
  // or unreadable one leaves it as it is.
  template <class Bits>
  void Flag(std::string_view key, Bits& bits, Bits mask) {
    const auto value = file_.Find(section_, key);
    if (!value) return;
    const auto number = ParseInt32(*value);
    if (!number) return;
    bits = static_cast<Bits>(*number != 0 ? (bits | mask) : (bits & ~mask));
  }

 private:
  const IniFile& file_;
  std::string_view section_;
};

class SectionWriter {
 public:
  SectionWriter(IniFile& file, std::string_view section) : file_(file), section_(section) {}

  void Bool(std::string_view key, const bool& field) { file_.WriteBool(section_, key, field); }
  void Bool(std::string_view key, const uint8_t& field) { file_.WriteBool(section_, key, field != 0); }
  void Int(std::string_view key, const int32_t& field) { file_.WriteInteger(section_, key, field); }
  void Byte(std::string_view key, const uint8_t& field, uint8_t = 255) {
    file_.WriteInteger(section_, key, field);
  }
  void LowByte(std::string_view key, const uint8_t& field) { Byte(key, field); }

  template <class E>
    requires std::is_enum_v<E>
  void Enum(std::string_view key, const E& field, E) {
    Byte(key, static_cast<uint8_t>(field));
  }
  void Text(std::string_view key, const std::string& field,
            std::size_t maxCharacters = std::string::npos);
  void EngineText(std::string_view key, const std::string& field, std::size_t maxCharacters);
  void EngineText(std::string_view key, const TTextoCorto50& field);
  template <class Bits>
  void Flag(std::string_view key, const Bits& bits, Bits mask) {
    file_.WriteBool(section_, key, (bits & mask) != 0);
  }

 private:
  IniFile& file_;
  std::string_view section_;
};

// The members `first` to `last` of a 16-bit set, one key each: `prefix`
// followed by the member number.
template <class Visitor, class Set>
void VisitSetMembers(Visitor& v, std::string_view prefix, int first, int last, Set& set) {
  for (int member = first; member <= last; ++member) {
    v.Flag(std::string(prefix) + std::to_string(member), set, static_cast<uint16_t>(1u << member));
  }
}

}  // namespace parlino
