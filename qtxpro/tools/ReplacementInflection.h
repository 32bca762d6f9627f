// The word a connected tool window hands back to the document: the chosen
// translation or synonym inflected like the document's word (tense and
// person, gender, number) and capitalised like it. The dictionary's and the
// thesaurus's Replace both use it. Text is cp1252.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/RegistroPalabra.h"

namespace parlino {

// How the document's word is capitalised: 0 an initial capital (the first
// character a capital, the second not: a one-character capital counts so),
// 1 all capitals (the first two), 2 as chosen (the first not a capital).
// Capitals are A to Z and Á É Í Ñ Ó Ú Ü.
inline constexpr uint8_t kInitialCapital = 0;
inline constexpr uint8_t kAllCapitals = 1;
inline constexpr uint8_t kAsChosen = 2;
uint8_t CapitalizationOf(std::string_view word);
std::string ApplyCapitalization(std::string text, uint8_t capitalization);

// `chosen` inflected like `asked`, the entry the document's word was found
// as: a verb form (tense in Flexion[0], person slot in Flexion[1]) gives the
// chosen verb's form in that tense and slot, a participle or gerund the
// chosen verb's; otherwise the feminine and plural marks make the chosen
// headword feminine (Spanish only) and plural. `spanish`: the replacement's
// language. Empty when the conjugation gives nothing or the person slot is
// outside 0 to 7.
std::string InflectReplacement(const TRegistroPalabra& asked, const TRegistroPalabra& chosen,
                               bool spanish);

}  // namespace parlino
