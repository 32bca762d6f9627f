// One speech instance: its parameters, its voices, the text waiting to be
// spoken, and the playback under way. The speech engine underneath
// (espeak-ng) is one per process; instances take turns at it.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// The sound device of the audio library underneath.
struct audio_object;

namespace parlino::eci {

inline constexpr int32_t kTextModeParameter = 2;
inline constexpr int32_t kDialectParameter = 9;
inline constexpr int32_t kParameterCount = 16;
inline constexpr int32_t kSpellEveryCharacter = 2;

inline constexpr int32_t kAmericanEnglish = 0x10000;
inline constexpr int32_t kBritishEnglish = 0x10001;
inline constexpr int32_t kCastilianSpanish = 0x20000;
inline constexpr int32_t kLatinAmericanSpanish = 0x20001;

inline constexpr int32_t kVoiceCount = 9;  // voice 0 active, 1 to 8 presets
inline constexpr int32_t kVoiceParameterCount = 8;
enum VoiceParameter : int32_t {
  kGender = 0,
  kHeadSize = 1,
  kPitchBaseline = 2,
  kPitchFluctuation = 3,
  kRoughness = 4,
  kBreathiness = 5,
  kSpeed = 6,
  kVolume = 7,
};
using VoiceValues = std::array<int32_t, kVoiceParameterCount>;

// The engine's voice name for a dialect value, or empty for an unknown one.
std::string_view VoiceNameOfDialect(int32_t dialect);
// What the instance hands the engine: spelled text has a blank between its
// characters, so that each is read as a letter. UTF-8 in, UTF-8 out.
std::string TextToSpeak(std::string_view utf8, bool spell);
// A RIFF wave file of 16-bit mono samples.
bool WriteWaveFile(const std::string& path, const std::vector<int16_t>& samples,
                   int32_t sampleRate);
// Adds samples to the end of a wave file WriteWaveFile made, and rewrites
// the lengths of its header to match the file's new size.
bool AppendToWaveFile(const std::string& path, const std::vector<int16_t>& samples);

class SpeechInstance {
 public:
  // False when the engine underneath cannot start: no instance then.
  static bool EngineAvailable();

  SpeechInstance();
  ~SpeechInstance();
  SpeechInstance(const SpeechInstance&) = delete;
  SpeechInstance& operator=(const SpeechInstance&) = delete;

  int32_t SetParam(int32_t parameter, int32_t value);
  int32_t SetVoiceParam(int32_t voice, int32_t parameter, int32_t value);
  int32_t GetVoiceParam(int32_t voice, int32_t parameter) const;
  void AddText(std::string_view cp1252);
  bool Synthesize();
  void Synchronize();
  bool Speaking() const { return playing_.load(); }
  void Stop();
  // Speech goes into the file from here on: the first synthesis writes it
  // anew, each later one is added to it, until another name (an empty one:
  // the sound card again). False when the file cannot be written.
  bool SetOutputFilename(std::string fileName);

 private:
  bool Render(std::vector<int16_t>& samples, int32_t& sampleRate);
  // Plays the samples on the opened device, then closes it.
  void Play(::audio_object* device, std::vector<int16_t> samples);

  std::array<int32_t, kParameterCount> parameters_{};
  std::array<VoiceValues, kVoiceCount> voices_{};
  std::string pending_;  // UTF-8
  std::string outputFile_;
  bool outputStarted_ = false;  // the output file holds this name's speech
  std::thread player_;
  std::atomic<bool> playing_{false};
  std::atomic<bool> stop_{false};
};

}  // namespace parlino::eci
