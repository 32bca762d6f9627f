// Length-prefixed texts inside fixed-size record fields (a length byte, then
// room for the characters), as the user lists store their words.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace parlino {

// Writes `text` cut to field.size() - 1 characters, zero-filling the rest.
inline void PutShortString(std::span<uint8_t> field, std::string_view text) {
  const size_t length = std::min(text.size(), field.size() - 1);
  std::fill(field.begin(), field.end(), uint8_t{0});
  field[0] = static_cast<uint8_t>(length);
  std::copy_n(text.begin(), length, field.begin() + 1);
}

// The text of a field; a length byte beyond the field reads as the field.
inline std::string GetShortString(std::span<const uint8_t> field) {
  const size_t length = std::min<size_t>(field[0], field.size() - 1);
  return std::string(reinterpret_cast<const char*>(field.data()) + 1, length);
}

inline void PutInt32(std::span<uint8_t> bytes, size_t at, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

inline int32_t GetInt32(std::span<const uint8_t> bytes, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
  return static_cast<int32_t>(v);
}

}  // namespace parlino
