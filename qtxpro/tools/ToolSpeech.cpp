/*
 * Speaks one text on an engine instance that is created and deleted within the call. The settings
 * go in before the text, which is then synthesized and waited for. The engine is reached through
 * function pointers: without those that create and delete an instance nothing is spoken, and a
 * step whose pointer is null is skipped.
 */
#include "qtxpro/tools/ToolSpeech.h"

#include <array>

#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/ECI_Interface.h"

namespace parlino {
namespace {

constexpr int32_t kDialectParameter = 9;
constexpr int32_t kTextModeParameter = 2;
constexpr int32_t kSpellEveryCharacter = 2;

}  // namespace

void SpeakToolText(const std::string& text, bool english, bool spell) {
  if (!UseSpeechLibrary()) return;
  const TSpeechLibrary& engine = SpeechLibrary;
  // Both are needed before starting, since an instance made without eciDelete could not be
  // released.
  if (engine.eciNew == nullptr || engine.eciDelete == nullptr) return;
  ECIHand handle = engine.eciNew();
  if (handle == nullptr) return;
  const TTextToSpeechOptions& voice = TextToSpeechOptions;
  const int32_t dialect =
      english ? (voice.AmericanEnglish ? kAmericanEnglish : kBritishEnglish)
              : (voice.CastilianSpanish ? kCastilianSpanish : kLatinAmericanSpanish);
  if (engine.eciSetParam != nullptr) engine.eciSetParam(handle, kDialectParameter, dialect);
  // The order is part of the call: each position is the parameter number sent, so Gender goes as
  // 0, Speed as 6 and Volume as 7.
  const std::array<int32_t, 8> values = {voice.Gender,           voice.HeadSize,
                                         voice.PitchBaseline,    voice.PitchFluctuation,
                                         voice.Roughness,        voice.Breathiness,
                                         voice.Speed,            voice.Volume};
  if (engine.eciSetVoiceParam != nullptr) {
    for (std::size_t p = 0; p < values.size(); ++p)
      engine.eciSetVoiceParam(handle, 0, static_cast<int32_t>(p), values[p]);
  }
  if (spell && engine.eciSetParam != nullptr)
    engine.eciSetParam(handle, kTextModeParameter, kSpellEveryCharacter);
  if (engine.eciAddText != nullptr) engine.eciAddText(handle, text.c_str());
  if (engine.eciSynthesize != nullptr) engine.eciSynthesize(handle);
  // The wait comes before eciDelete, so that the instance is not removed in the middle of its
  // speech.
  if (engine.eciSynchronize != nullptr) engine.eciSynchronize(handle);
  engine.eciDelete(handle);
}

}  // namespace parlino
