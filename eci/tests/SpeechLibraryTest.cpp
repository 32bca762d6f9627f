/*
 * Drives the C entry points the way a caller would and checks both their answers and the wave
 * files they leave. The fixture gives each test its own instance and temporary folder. SpeakToFile
 * takes the main path: output name, dialect and mode first, then text, synthesis and wait, and
 * last ReadWave on the result. Settings stay on the instance, so the order of calls inside one
 * test matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "eci/SpeechInstance.h"
#include "eci/exports.h"

namespace parlino::eci {
namespace {

namespace fs = std::filesystem;

// The defaults stand for a file that is missing or too short to hold a header.
struct Wave {
  bool riff = false;
  uint32_t sampleRate = 0;
  uint32_t dataBytes = 0;
};

// Reads four bytes as little-endian, from the highest down: 44 AC 00 00 (hex) gives 0xAC44, or
// 44100. The cast keeps bytes above 127 from turning negative. The caller must make sure that at +
// 4 lies within the text.
uint32_t Read32(const std::string& bytes, std::size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return v;
}

// Expects the plain 44-byte header, with the data chunk straight after the format chunk; any extra
// chunk between them makes riff false.
Wave ReadWave(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Wave wave;
  // A file that cannot be opened reads as empty and ends here too.
  if (bytes.size() < 44) return wave;
  wave.riff = bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 8, "WAVEfmt ") == 0 &&
              bytes.compare(36, 4, "data") == 0;
  wave.sampleRate = Read32(bytes, 24);
  wave.dataBytes = Read32(bytes, 40);
  // The header must account for every byte after it, so a size left stale when speech is appended
  // counts as a broken file.
  if (wave.dataBytes != bytes.size() - 44) wave.riff = false;
  return wave;
}

class SpeechLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("eci-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
    handle_ = eciNew();
    // A fatal failure here skips the test body but not TearDown, which therefore checks for null.
    ASSERT_NE(handle_, nullptr);
  }
  void TearDown() override {
    if (handle_ != nullptr) {
      EXPECT_EQ(eciDelete(handle_), nullptr);
    }
    fs::remove_all(folder_);
  }

  // Speaks `text` with the dialect into a file and reads the file back.
  Wave SpeakToFile(const char* text, int32_t dialect, const std::string& name, bool spell = false) {
    const fs::path file = folder_ / name;
    EXPECT_TRUE(eciSetOutputFilename(handle_, file.c_str()));
    // An accepted call answers the previous value, which is 0 or more; -1 would be a refusal.
    EXPECT_GE(eciSetParam(handle_, kDialectParameter, dialect), 0);
    if (spell) {
      // Nothing here turns spelling off again, so a test must make its spelled recording last.
      EXPECT_GE(eciSetParam(handle_, kTextModeParameter, kSpellEveryCharacter), 0);
    }
    EXPECT_TRUE(eciAddText(handle_, text));
    EXPECT_TRUE(eciSynthesize(handle_));
    EXPECT_TRUE(eciSynchronize(handle_));
    return ReadWave(file);
  }

  fs::path folder_;
  void* handle_ = nullptr;
};

TEST_F(SpeechLibraryTest, WritesSpeechOfEachDialectToAFileWithoutASoundDevice) {
  const struct {
    const char* text;
    int32_t dialect;
  } cases[] = {{"house", kAmericanEnglish},
               {"house", kBritishEnglish},
               {"casa", kCastilianSpanish},
               {"ni\xF1o", kLatinAmericanSpanish}};  // cp1252 ñ
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Wave wave = SpeakToFile(c.text, c.dialect, "w" + std::to_string(n++) + ".wav");
    EXPECT_TRUE(wave.riff);
    // The rate also sets the length limit below: 16-bit mono takes 2 bytes a sample, so a fifth of
    // the rate in bytes is a tenth of a second. At 10000 Hz that is 2000 bytes, or 1000 samples.
    EXPECT_GT(wave.sampleRate, 8000u);
    // A word lasts a good tenth of a second at the least.
    EXPECT_GT(wave.dataBytes, wave.sampleRate / 5);
  }
}

TEST_F(SpeechLibraryTest, SpellingReadsEveryLetterAndTakesLonger) {
  const Wave word = SpeakToFile("casa", kCastilianSpanish, "word.wav");
  const Wave spelled = SpeakToFile("casa", kCastilianSpanish, "spelled.wav", true);
  ASSERT_TRUE(word.riff && spelled.riff);
  EXPECT_GT(spelled.dataBytes, word.dataBytes);
  // Here the text is UTF-8: the two bytes of ñ must stay together as one letter, and the two
  // blanks must shrink to one.
  EXPECT_EQ(TextToSpeak("ni\xC3\xB1o  y", true), "n i \xC3\xB1 o y");
  EXPECT_EQ(TextToSpeak("casa", false), "casa");
}

TEST_F(SpeechLibraryTest, ParametersAnswerTheirPreviousValueAndRefuseWhatIsOutOfRange) {
  EXPECT_EQ(eciSetParam(handle_, kDialectParameter, kCastilianSpanish), kAmericanEnglish);
  EXPECT_EQ(eciSetParam(handle_, kDialectParameter, 0x30000), -1);
  // The previous value is still Castilian, which proves that the refused call above changed
  // nothing.
  EXPECT_EQ(eciSetParam(handle_, kDialectParameter, kBritishEnglish), kCastilianSpanish);
  // The count is one past the last valid number, so this and the similar checks below test the
  // upper edge.
  EXPECT_EQ(eciSetParam(handle_, kParameterCount, 1), -1);
  EXPECT_EQ(eciSetParam(handle_, -1, 1), -1);

  // Voice 0 starts as preset 1; preset 2 is a female voice.
  for (int32_t p = 0; p < kVoiceParameterCount; ++p)
    EXPECT_EQ(eciGetVoiceParam(handle_, 0, p), eciGetVoiceParam(handle_, 1, p));
  EXPECT_EQ(eciGetVoiceParam(handle_, 2, kGender), 1);
  EXPECT_EQ(eciSetVoiceParam(handle_, 0, kSpeed, 80), 50);
  EXPECT_EQ(eciGetVoiceParam(handle_, 0, kSpeed), 80);
  EXPECT_EQ(eciSetVoiceParam(handle_, 0, kGender, 2), -1);
  EXPECT_EQ(eciSetVoiceParam(handle_, 0, kVolume, 101), -1);
  EXPECT_EQ(eciSetVoiceParam(handle_, kVoiceCount, kSpeed, 10), -1);
  EXPECT_EQ(eciGetVoiceParam(handle_, 0, kVoiceParameterCount), -1);
}

TEST_F(SpeechLibraryTest, AFemaleVoiceStillSpeaks) {
  ASSERT_EQ(eciSetVoiceParam(handle_, 0, kGender, 1), 0);
  EXPECT_TRUE(SpeakToFile("house", kAmericanEnglish, "female.wav").riff);
}

TEST_F(SpeechLibraryTest, NothingToSayWritesNoFile) {
  const fs::path file = folder_ / "empty.wav";
  ASSERT_TRUE(eciSetOutputFilename(handle_, file.c_str()));
  EXPECT_TRUE(eciAddText(handle_, ""));
  EXPECT_FALSE(eciSynthesize(handle_));
  // Neither naming the output nor the failed synthesis may leave a file behind.
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(SpeechLibraryTest, EverySynthesisIntoOneFileIsKept) {
  const Wave first = SpeakToFile("Hello world.", kAmericanEnglish, "first.wav");
  const fs::path file = folder_ / "doc.wav";
  ASSERT_TRUE(eciSetOutputFilename(handle_, file.c_str()));
  // The literal is split after \xED because a hex escape would otherwise swallow the "a" that
  // follows.
  for (const char* phrase : {"Hello world.", "Buenos d\xED" "as.", "See you."}) {
    EXPECT_GE(eciSetParam(handle_, kDialectParameter, phrase[0] == 'B' ? kCastilianSpanish : kAmericanEnglish), 0);
    EXPECT_TRUE(eciAddText(handle_, phrase));
    EXPECT_TRUE(eciSynthesize(handle_));
  }
  const Wave whole = ReadWave(file);  // checks the header against the file size
  ASSERT_TRUE(first.riff);
  EXPECT_TRUE(whole.riff);
  // Three phrases must outweigh two of the first; had each synthesis overwritten the last, only
  // about one would remain.
  EXPECT_GT(whole.dataBytes, 2 * first.dataBytes);
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The RIFF size leaves out its own first 8 bytes: a file of 1044 bytes holds 1036 here.
  EXPECT_EQ(Read32(bytes, 4), bytes.size() - 8);

  // A new name starts a new file; a file that cannot be made is refused.
  const Wave again = SpeakToFile("Hello world.", kAmericanEnglish, "again.wav");
  EXPECT_TRUE(again.riff);
  EXPECT_LT(again.dataBytes, whole.dataBytes / 2);
  // The refusal comes when the name is set, before any synthesis, and the missing folder must not
  // be created.
  EXPECT_FALSE(eciSetOutputFilename(handle_, (folder_ / "no-such-folder" / "x.wav").c_str()));
  EXPECT_FALSE(fs::exists(folder_ / "no-such-folder"));
}

TEST_F(SpeechLibraryTest, AStaleOrForeignHandleIsRefused) {
  void* gone = eciNew();
  ASSERT_NE(gone, nullptr);
  EXPECT_EQ(eciDelete(gone), nullptr);
  int foreign = 0;
  // A deleted handle, an address the library never gave out and null must all be refused alike.
  for (void* h : {gone, static_cast<void*>(&foreign), static_cast<void*>(nullptr)}) {
    EXPECT_FALSE(eciAddText(h, "house"));
    EXPECT_FALSE(eciSynthesize(h));
    EXPECT_FALSE(eciSpeaking(h));
    EXPECT_EQ(eciSetParam(h, kDialectParameter, kAmericanEnglish), -1);
    EXPECT_EQ(eciGetVoiceParam(h, 0, kGender), -1);
  }
  EXPECT_EQ(eciDelete(&foreign), &foreign);
}

TEST_F(SpeechLibraryTest, SpeakingToTheDeviceEndsAndCanBeStopped) {
  // With or without a sound device the call returns, the wait ends and the
  // instance is quiet afterwards; without one, the call says it could not
  // speak, and says so every time.
  EXPECT_TRUE(eciAddText(handle_, "house"));
  const bool spoke = eciSynthesize(handle_);
  EXPECT_TRUE(eciSynchronize(handle_));
  EXPECT_FALSE(eciSpeaking(handle_));
  EXPECT_TRUE(eciAddText(handle_, "a longer sentence that takes a while to say"));
  // Whether the machine has a sound device is unknown, so the first answer serves as the expected
  // one.
  EXPECT_EQ(eciSynthesize(handle_), spoke);
  EXPECT_TRUE(eciStop(handle_));
  EXPECT_FALSE(eciSpeaking(handle_));
}

}  // namespace
}  // namespace parlino::eci
