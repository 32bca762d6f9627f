// The order of the speech engine's calls for one utterance, against a
// recording engine put in the binding's slots.
#include <QtTest>
#include <string>
#include <vector>

#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/ECI_Interface.h"
#include "qtxpro/tools/ToolSpeech.h"
#include "qtxpro/tools/tests/ToolsTests.h"

namespace parlino {
namespace {

// The recording functions below append one line for each call, so the vector holds the order of
// the calls together with their arguments.
std::vector<std::string> calls;
// Only its address is used, as a handle that is not null, for both the library and the engine.
int instance = 0;

ECIHand New() {
  calls.push_back("new");
  return &instance;
}
ECIHand Delete(ECIHand) {
  calls.push_back("delete");
  return nullptr;
}
int32_t SetParam(ECIHand, int32_t p, int32_t v) {
  calls.push_back("param " + std::to_string(p) + " " + std::to_string(v));
  return 0;
}
int32_t SetVoiceParam(ECIHand, int32_t voice, int32_t p, int32_t v) {
  calls.push_back("voice " + std::to_string(voice) + " " + std::to_string(p) + " " +
                  std::to_string(v));
  return 0;
}
bool AddText(ECIHand, const char* text) {
  calls.push_back(std::string("text ") + text);
  return true;
}
bool Synthesize(ECIHand) {
  calls.push_back("synthesize");
  return true;
}
bool Synchronize(ECIHand) {
  calls.push_back("synchronize");
  return true;
}

class ToolSpeechTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    calls.clear();
    saved_ = SpeechLibrary;
    // Starts from an empty binding, so that only the slots filled below can be called.
    SpeechLibrary = TSpeechLibrary{};
    SpeechLibrary.Handle = &instance;
    SpeechLibrary.eciNew = &New;
    SpeechLibrary.eciDelete = &Delete;
    SpeechLibrary.eciSetParam = &SetParam;
    SpeechLibrary.eciSetVoiceParam = &SetVoiceParam;
    SpeechLibrary.eciAddText = &AddText;
    SpeechLibrary.eciSynthesize = &Synthesize;
    SpeechLibrary.eciSynchronize = &Synchronize;
    // The values 1 to 8 are all different, so a swapped pair would show: they must reach voice
    // parameters 0 to 7 in this order, 1 to parameter 0 and 8 to parameter 7.
    TextToSpeechOptions = TTextToSpeechOptions{0, 1, 2, 3, 4, 5, 6, 7, 8, true, false};
  }
  // The binding is global to the program, so it is put back after each test, even a failed one.
  void cleanup() { SpeechLibrary = saved_; }

  void anUtteranceCallsTheEngineInOrder() {
    SpeakToolText("house", true, false);
    // The language and the voice are set before the text is added, and the synchronize call comes
    // before the engine is deleted.
    const std::vector<std::string> expected = {
        "new",         "param 9 65536", "voice 0 0 1", "voice 0 1 2",  "voice 0 2 3",
        "voice 0 3 4", "voice 0 4 5",   "voice 0 5 6", "voice 0 6 7",  "voice 0 7 8",
        "text house",  "synthesize",    "synchronize", "delete"};
    QCOMPARE(calls, expected);
  }

  void spellingAndTheOtherDialects() {
    SpeakToolText("casa", false, true);
    QCOMPARE(calls[1], std::string("param 9 131073"));
    // Entries 0 to 9 are new, the language and eight voice settings. Spelling adds one call at 10,
    // which moves the text to 11.
    QCOMPARE(calls[10], std::string("param 2 2"));
    QCOMPARE(calls[11], std::string("text casa"));
    // The indexes count from the start of one utterance, so the record is emptied before the next.
    calls.clear();
    TextToSpeechOptions.AmericanEnglish = false;
    SpeakToolText("house", true, false);
    QCOMPARE(calls[1], std::string("param 9 65537"));
  }

  void nothingWithoutAnEngine() {
    // The slots stay filled; the missing handle alone has to stop the calls.
    SpeechLibrary.Handle = nullptr;
    SpeakToolText("house", true, false);
    QVERIFY(calls.empty());
  }

 private:
  TSpeechLibrary saved_;
};

}  // namespace

QObject* NewToolSpeechTest() { return new ToolSpeechTest; }

}  // namespace parlino

#include "ToolSpeechTest.moc"
