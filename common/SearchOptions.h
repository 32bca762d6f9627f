// TSearchOptions: the search restrictions that the user sets in the search
// options window, that the options file stores under [Search Options], and
// that the program hands by address to the dictionary library's searches and
// filters. A flat value: copying copies everything, nothing points outside.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace parlino {

// A text of at most 50 cp1252 characters held inside its record, always
// zero-terminated.
struct TTextoCorto50 {
  static constexpr std::size_t kMaximo = 50;
  char Datos[kMaximo + 1] = {};

  std::string_view View() const { return std::string_view(Datos); }
  const char* c_str() const { return Datos; }
  bool Empty() const { return Datos[0] == '\0'; }
  // Keeps the first 50 characters, up to any zero byte.
  void Assign(std::string_view text) {
    text = text.substr(0, std::min(text.find('\0'), kMaximo));
    std::copy(text.begin(), text.end(), Datos);
    std::fill(Datos + text.size(), Datos + kMaximo + 1, '\0');
  }

  // One compare of the whole array: the lookup caches compare three of these
  // on every remembered lookup, and a member-wise compare goes byte by byte.
  bool operator==(const TTextoCorto50& otro) const {
    return std::memcmp(Datos, otro.Datos, sizeof Datos) == 0;
  }
};

// Part-of-speech codes as set members: bit c stands for code c (0 adjective,
// 1 conjunction, 2 adverb, 3 interjection, 5 pronoun, 6 preposition, 7 noun,
// 8 article, 9 verb; code 4 names nothing).
inline constexpr uint16_t kDefaultPartsOfSpeech = 0x03EF;  // 0-3 and 5-9
// Levels as set members: bit Nivel + 1, levels 0 to 7 (the value 510).
inline constexpr uint16_t kAllLevels = 0x01FE;

// Every member starts at zero, as a record the program has not read yet.
struct TSearchOptions {
  uint16_t PartsOfSpeech = 0;
  // Sub-kind allowed per part-of-speech code; all 0: no such restriction.
  int32_t ExtraParts[10] = {};
  // Gender of Spanish entries: 0 any (negative too), 1 masculine, 2 feminine,
  // 3 no gender, 4 both.
  int32_t Gender = 0;
  // Number: 0 any (negative too), 1 singular, 2 plural.
  int32_t Number = 0;
  uint16_t WordLevels = 0;
  uint16_t TranslationLevels = 0;
  // 0 single words only, 1 phrases only, 2 both.
  uint8_t WordStructure = 0;
  // With phrases only: the largest number of words; 5 means any number.
  int32_t PhraseWords = 0;
  // Kept for the search window; the library's filters never read it.
  TTextoCorto50 WildcardStartWith;
  TTextoCorto50 WildcardContain;
  TTextoCorto50 WildcardFinishWith;
  // Smallest headword length accepted when the wildcard parts apply.
  int32_t WildcardLength = 0;
  uint8_t Wildcards = 0;

  bool operator==(const TSearchOptions&) const = default;
};

// The restrictions the options file starts from: every part of speech and
// level, no sub-kind, gender or number, single words and phrases, phrases of
// any length, no wildcard.
void SetDefaultSearchOptions(TSearchOptions& options);

}  // namespace parlino
