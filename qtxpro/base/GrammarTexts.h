// The texts the dictionary and tool windows show about an entry's grammar:
// its part of speech, kind, gender, number or verb form, the headword
// decorated with its usage, and the spoken-style commands ("execute search")
// typed into a word entry. All texts cp1252.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/RegistroPalabra.h"

namespace parlino {

// Part-of-speech codes of TRegistroPalabra::ParteDeLaOracion.
namespace PartOfSpeech {
inline constexpr uint8_t Adjective = 0;
inline constexpr uint8_t Conjunction = 1;
inline constexpr uint8_t Adverb = 2;
inline constexpr uint8_t Interjection = 3;
inline constexpr uint8_t None = 4;
inline constexpr uint8_t Pronoun = 5;
inline constexpr uint8_t Preposition = 6;
inline constexpr uint8_t Noun = 7;
inline constexpr uint8_t Article = 8;
inline constexpr uint8_t Verb = 9;
}  // namespace PartOfSpeech

// The grammar of an entry in English (`english`) or Spanish. With an `entry`
// whose Flexion[0] (tense or verb form) is set, the verb form: "Past
// Participle", "Gerund" or the tense with the person ("Present Subjunctive
// 2nd pers plural"); a person byte of 0 or above 6 is first set to 1 in the
// entry itself. Otherwise the kind of the part of speech by `subcategory`,
// else the part of speech's name (`abbreviated`: "Adj", "Nou", ...); a
// Spanish noun (`englishEntry` false) gets its gender in front and, for any
// noun, the number after ("Feminine - Concrete Noun - Singular").
std::string GetCategoryText(bool english, bool englishEntry, uint8_t partOfSpeech,
                            uint8_t subcategory, uint8_t gender, uint8_t number,
                            TRegistroPalabra* entry, bool abbreviated);

// The headword as the dictionary window lists it, with what it combines
// with in the interface language: "(it) + rain", "look ____ up ____",
// "(Plural of) casas", "fácil (abstract thing only)".
std::string GetHeadwordWithUsage(bool englishEntry, std::string_view headword,
                                 std::string_view translation, uint8_t partOfSpeech,
                                 uint8_t construction, uint8_t englishObjectKind,
                                 uint8_t spanishObjectKind, uint8_t phraseKind, bool pluralOf,
                                 bool feminineOf);

// Looks in `text` (compared in lower case) for the command prefix "execute "
// (Spanish interface: "ejecutar ") followed by each command of the interface
// language's list in order; the first one present wins. Returns the prefix
// and command found, with a blank in front when a blank precedes it, else
// "". `index` is the command's place in the list (-1 for none); `position`
// the 1-based place of the match in `text` (of the blank when there is one;
// 0 for none).
std::string FindTypedCommand(std::string_view text, int32_t& index, int32_t& position);

// The bilingual tense list ("English|...//Spanish|..."): item n names
// tense n + 1, each compound tense 9 items after its simple one.
std::string_view TenseListText();

// The tool windows' table of result-list indexes per part of speech, each
// cell -1 when cleared.
using TPartOfSpeechIndexTable = int32_t[10][21];
void ClearPartOfSpeechIndexTable(TPartOfSpeechIndexTable& table);

inline int32_t SmallerOf(int32_t a, int32_t b) { return a < b ? a : b; }

}  // namespace parlino
