// One utterance of a tool window through the bound speech engine: a new
// instance, the dialect of the language, the voice of [Text-to-Speech
// Options], character-by-character spelling when asked, the text, and the
// wait until the speech has ended. Nothing happens while no engine is bound.
#pragma once

#include <cstdint>
#include <string>

namespace parlino {

// The engine's dialect codes.
inline constexpr int32_t kAmericanEnglish = 0x10000;
inline constexpr int32_t kBritishEnglish = 0x10001;
inline constexpr int32_t kCastilianSpanish = 0x20000;
inline constexpr int32_t kLatinAmericanSpanish = 0x20001;

// Speaks (or spells) `text` (cp1252) in English or Spanish; returns when
// the speech has ended.
void SpeakToolText(const std::string& text, bool english, bool spell);

}  // namespace parlino
