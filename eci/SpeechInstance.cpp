#include "eci/SpeechInstance.h"

#include <espeak-ng/espeak_ng.h>
#include <pcaudiolib/audio.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>

#include "common/Cp1252.h"

#include "common/Saneador.h"
#ifdef PARLINO_CON_ASAN
#include <sanitizer/lsan_interface.h>
#endif

namespace parlino::eci {
namespace {

// The engine keeps one voice and one set of rates for the whole process, so
// every synthesis holds this lock from choosing the voice to the last sample.
std::mutex& EngineLock() {
  static std::mutex lock;
  return lock;
}

// espeak-ng keeps a few blocks after espeak_ng_Terminate: the sound device
// object its start opens even for synchronous output, and the voice list a
// choice of voice builds. That is one set per load of the engine, and the
// engine cannot be started again in the same load, so it does not grow. Once
// the library is unloaded the leak checker can no longer name their owner:
// what the engine allocates inside these calls, which run none of our code,
// is left out of the check.
class EngineOwnAllocations {
 public:
#ifdef PARLINO_CON_ASAN
  EngineOwnAllocations() { __lsan_disable(); }
  ~EngineOwnAllocations() { __lsan_enable(); }
#else
  EngineOwnAllocations() = default;
#endif
  EngineOwnAllocations(const EngineOwnAllocations&) = delete;
  EngineOwnAllocations& operator=(const EngineOwnAllocations&) = delete;
};

// The engine runs a thread of its own once started. It is ended when this
// library is unloaded or the process ends, before the engine's code is
// unmapped under that thread.
class Engine {
 public:
  Engine() {
    [[maybe_unused]] const EngineOwnAllocations notChecked;
    espeak_ng_InitializePath(nullptr);
    initialized_ = espeak_ng_Initialize(nullptr) == ENS_OK;
    started_ = initialized_ &&
               espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) == ENS_OK;
  }
  ~Engine() {
    if (initialized_) espeak_ng_Terminate();
  }
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  bool Started() const { return started_; }

 private:
  bool initialized_ = false;
  bool started_ = false;
};

bool StartEngine() {
  static const Engine engine;
  return engine.Started();
}

// The engine hands its samples here, with the destination as user data.
int CollectSamples(short* wav, int count, espeak_EVENT* events) {
  if (wav == nullptr || count <= 0 || events == nullptr) return 0;
  auto* samples = static_cast<std::vector<int16_t>*>(events->user_data);
  if (samples != nullptr) samples->insert(samples->end(), wav, wav + count);
  return 0;
}

constexpr VoiceValues kPresets[kVoiceCount - 1] = {
    {0, 50, 65, 30, 0, 0, 50, 92},   // adult male
    {1, 50, 81, 30, 0, 0, 50, 92},   // adult female
    {1, 22, 93, 35, 0, 0, 50, 92},   // child
    {1, 45, 68, 40, 0, 40, 45, 92},  // elderly female
    {0, 56, 61, 44, 40, 0, 45, 92},  // elderly male
    {0, 60, 50, 25, 0, 0, 45, 92},   // deep male
    {1, 45, 90, 40, 0, 0, 55, 92},   // bright female
    {0, 50, 69, 34, 0, 50, 50, 92},  // soft male
};

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

bool ValidVoiceValue(int32_t parameter, int32_t value) {
  return parameter == kGender ? InRange(value, 0, 1) : InRange(value, 0, 100);
}

void PutLittleEndian(std::FILE* file, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) std::fputc(static_cast<int>((value >> (8 * i)) & 0xFF), file);
}

}  // namespace

std::string_view VoiceNameOfDialect(int32_t dialect) {
  switch (dialect) {
    case kAmericanEnglish: return "en-us";
    case kBritishEnglish: return "en";
    case kCastilianSpanish: return "es";
    case kLatinAmericanSpanish: return "es-419";
    default: return {};
  }
}

std::string TextToSpeak(std::string_view utf8, bool spell) {
  if (!spell) return std::string(utf8);
  std::string spelled;
  for (std::size_t i = 0; i < utf8.size();) {
    // A character is its lead byte and the continuation bytes after it.
    std::size_t end = i + 1;
    while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
    const std::string_view character = utf8.substr(i, end - i);
    i = end;
    if (character == " " || character == "\t" || character == "\n" || character == "\r") continue;
    if (!spelled.empty()) spelled += ' ';
    spelled += character;
  }
  return spelled;
}

bool WriteWaveFile(const std::string& path, const std::vector<int16_t>& samples,
                   int32_t sampleRate) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                        &std::fclose);
  if (!file) return false;
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
  std::FILE* f = file.get();
  std::fputs("RIFF", f);
  PutLittleEndian(f, 36 + dataBytes, 4);
  std::fputs("WAVEfmt ", f);
  PutLittleEndian(f, 16, 4);  // format block size
  PutLittleEndian(f, 1, 2);   // PCM
  PutLittleEndian(f, 1, 2);   // mono
  PutLittleEndian(f, static_cast<uint32_t>(sampleRate), 4);
  PutLittleEndian(f, static_cast<uint32_t>(sampleRate) * 2, 4);  // bytes per second
  PutLittleEndian(f, 2, 2);   // bytes per frame
  PutLittleEndian(f, 16, 2);  // bits per sample
  std::fputs("data", f);
  PutLittleEndian(f, dataBytes, 4);
  for (int16_t s : samples) PutLittleEndian(f, static_cast<uint16_t>(s), 2);
  return std::ferror(f) == 0 && std::fclose(file.release()) == 0;
}

bool AppendToWaveFile(const std::string& path, const std::vector<int16_t>& samples) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "r+b"),
                                                        &std::fclose);
  if (!file) return false;
  std::FILE* f = file.get();
  if (std::fseek(f, 0, SEEK_END) != 0) return false;
  for (int16_t s : samples) PutLittleEndian(f, static_cast<uint16_t>(s), 2);
  const long size = std::ftell(f);
  if (size < 44) return false;
  // The RIFF length counts what follows its own field; the data length what
  // follows the 44-byte header.
  if (std::fseek(f, 4, SEEK_SET) != 0) return false;
  PutLittleEndian(f, static_cast<uint32_t>(size - 8), 4);
  if (std::fseek(f, 40, SEEK_SET) != 0) return false;
  PutLittleEndian(f, static_cast<uint32_t>(size - 44), 4);
  return std::ferror(f) == 0 && std::fclose(file.release()) == 0;
}

bool SpeechInstance::EngineAvailable() {
  std::lock_guard<std::mutex> hold(EngineLock());
  return StartEngine();
}

SpeechInstance::SpeechInstance() {
  parameters_[kDialectParameter] = kAmericanEnglish;
  voices_[0] = kPresets[0];
  std::copy(std::begin(kPresets), std::end(kPresets), voices_.begin() + 1);
}

SpeechInstance::~SpeechInstance() { Stop(); }

int32_t SpeechInstance::SetParam(int32_t parameter, int32_t value) {
  if (!InRange(parameter, 0, kParameterCount - 1)) return -1;
  if (parameter == kDialectParameter && VoiceNameOfDialect(value).empty()) return -1;
  if (parameter == kTextModeParameter && !InRange(value, 0, 3)) return -1;
  const int32_t previous = parameters_[static_cast<std::size_t>(parameter)];
  parameters_[static_cast<std::size_t>(parameter)] = value;
  return previous;
}

int32_t SpeechInstance::SetVoiceParam(int32_t voice, int32_t parameter, int32_t value) {
  if (!InRange(voice, 0, kVoiceCount - 1) || !InRange(parameter, 0, kVoiceParameterCount - 1) ||
      !ValidVoiceValue(parameter, value))
    return -1;
  int32_t& slot = voices_[static_cast<std::size_t>(voice)][static_cast<std::size_t>(parameter)];
  const int32_t previous = slot;
  slot = value;
  return previous;
}

int32_t SpeechInstance::GetVoiceParam(int32_t voice, int32_t parameter) const {
  if (!InRange(voice, 0, kVoiceCount - 1) || !InRange(parameter, 0, kVoiceParameterCount - 1))
    return -1;
  return voices_[static_cast<std::size_t>(voice)][static_cast<std::size_t>(parameter)];
}

void SpeechInstance::AddText(std::string_view cp1252) {
  if (!pending_.empty()) pending_ += ' ';
  pending_ += Cp1252ToUtf8(cp1252);
}

bool SpeechInstance::Render(std::vector<int16_t>& samples, int32_t& sampleRate) {
  const bool spell = parameters_[kTextModeParameter] == kSpellEveryCharacter;
  const std::string text = TextToSpeak(pending_, spell);
  pending_.clear();
  if (text.empty()) return false;
  const VoiceValues& voice = voices_[0];
  std::string name(VoiceNameOfDialect(parameters_[kDialectParameter]));
  if (voice[kGender] == 1) name += "+f2";
  std::lock_guard<std::mutex> hold(EngineLock());
  if (!StartEngine()) return false;
  {
    [[maybe_unused]] const EngineOwnAllocations notChecked;
    if (espeak_ng_SetVoiceByName(name.c_str()) != ENS_OK) return false;
  }
  // Head size, roughness and breathiness have no counterpart in the engine.
  espeak_ng_SetParameter(espeakPITCH, voice[kPitchBaseline], 0);
  espeak_ng_SetParameter(espeakRANGE, voice[kPitchFluctuation], 0);
  espeak_ng_SetParameter(espeakRATE, 80 + voice[kSpeed] * 19 / 10, 0);
  espeak_ng_SetParameter(espeakVOLUME, voice[kVolume], 0);
  espeak_SetSynthCallback(&CollectSamples);
  const espeak_ng_STATUS status = espeak_ng_Synthesize(
      text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &samples);
  sampleRate = espeak_ng_GetSampleRate();
  return status == ENS_OK && !samples.empty();
}

bool SpeechInstance::Synthesize() {
  Synchronize();
  std::vector<int16_t> samples;
  int32_t sampleRate = 0;
  if (!Render(samples, sampleRate)) return false;
  if (!outputFile_.empty()) {
    if (outputStarted_) return AppendToWaveFile(outputFile_, samples);
    outputStarted_ = WriteWaveFile(outputFile_, samples, sampleRate);
    return outputStarted_;
  }
  // The sound device is opened here, so that a machine without one hears
  // of it from this call instead of a silence.
  audio_object* device = create_audio_device_object(nullptr, "Parlino", "Speech");
  if (device == nullptr) return false;
  if (audio_object_open(device, AUDIO_OBJECT_FORMAT_S16LE, static_cast<uint32_t>(sampleRate), 1) != 0) {
    audio_object_destroy(device);
    return false;
  }
  stop_ = false;
  playing_ = true;
  player_ = std::thread(&SpeechInstance::Play, this, device, std::move(samples));
  return true;
}

bool SpeechInstance::SetOutputFilename(std::string fileName) {
  outputFile_ = std::move(fileName);
  outputStarted_ = false;
  if (outputFile_.empty()) return true;
  // Opened for adding, so that an existing file is not cut before any
  // speech is there to replace it; a file made only for the test goes again.
  std::error_code error;
  const bool existed = std::filesystem::exists(outputFile_, error);
  std::FILE* probe = std::fopen(outputFile_.c_str(), "ab");
  if (probe == nullptr) return false;
  std::fclose(probe);
  if (!existed) std::filesystem::remove(outputFile_, error);
  return true;
}

void SpeechInstance::Play(audio_object* device, std::vector<int16_t> samples) {
  // Small pieces, so that a stop request is heard within a fraction of a second.
  constexpr std::size_t kPiece = 2048;
  for (std::size_t at = 0; at < samples.size() && !stop_; at += kPiece) {
    const std::size_t count = std::min(kPiece, samples.size() - at);
    if (audio_object_write(device, samples.data() + at, count * sizeof(int16_t)) != 0) break;
  }
  if (stop_)
    audio_object_flush(device);
  else
    audio_object_drain(device);
  audio_object_close(device);
  audio_object_destroy(device);
  playing_ = false;
}

void SpeechInstance::Synchronize() {
  if (player_.joinable()) player_.join();
}

void SpeechInstance::Stop() {
  stop_ = true;
  pending_.clear();
  Synchronize();
}

}  // namespace parlino::eci
