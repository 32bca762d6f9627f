// The main window's speech against a recording engine in the speech
// binding's slots, and its e-mail against a recording xdg-email.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/Common_Products.h"
#include "platform/HeldFile.h"
#include "platform/tests/FakeProgramsFolder.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/ECI_Interface.h"
#include "qtxpro/ui/MainWindow.h"
#include "qtxpro/ui/tests/FakeEngine.h"
#include "qtxpro/ui/tests/MainWindowFixture.h"
#include "qtxpro/ui/tests/UiTests.h"

namespace parlino {
namespace {

using testing_ui::Edit;

// Shared log of the engine functions below, one string a call with its arguments, so tests can
// compare order and values. Speaking adds nothing to it, so the number of polls does not affect a
// comparison.
std::vector<std::string> calls;
// Its address serves as a non-null handle for both the engine and the library; the value is not
// read.
int instance = 0;
// Runs on every eciSpeaking wait, with the text being spoken.
std::function<void(const std::string& text)> whileSpeaking;
// AddText replaces this text instead of appending to it, so the hook sees the latest phrase.
std::string speakingText;
int speakingWaits = 0;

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
  calls.push_back("voice " + std::to_string(voice) + " " + std::to_string(p) + " " + std::to_string(v));
  return 0;
}
bool AddText(ECIHand, const char* text) {
  calls.push_back(std::string("text ") + text);
  speakingText = text;
  return true;
}
// Speech is simulated by a countdown: after this call Speaking answers true twice and then false,
// which gives the hook two chances to step in for a phrase.
bool Synthesize(ECIHand) {
  calls.push_back("synthesize");
  speakingWaits = 2;  // speaks through two waits
  return true;
}
bool Speaking(ECIHand) {
  if (speakingWaits <= 0) return false;
  // Counted down before the hook runs, so that a Stop called from the hook, which sets 0, stands.
  // This poll still answers true and the next one false.
  --speakingWaits;
  if (whileSpeaking) whileSpeaking(speakingText);
  return true;
}
bool Stop(ECIHand) {
  calls.push_back("stop");
  speakingWaits = 0;
  return true;
}
bool SetOutputFilename(ECIHand, const char* name) {
  calls.push_back(std::string("output ") + name);
  return true;
}

// The texts and dialects of a call list.
std::vector<std::string> Spoken() {
  std::vector<std::string> out;
  for (const std::string& c : calls) {
    // rfind with position 0 matches at the start of the string only. The space after 9 keeps out
    // parameters such as 90.
    if (c.rfind("text ", 0) == 0 || c.rfind("param 9 ", 0) == 0) out.push_back(c);
  }
  return out;
}

// A test window wired to the fake translation engine on construction. In the expectations below,
// that engine's translation of a phrase is the phrase in capitals.
struct Bench : testing_ui::TestWindow {
  testing_ui::FakeEngine engine;
  Bench() { w.SetEngine(&engine); }
  // A translated document of three phrases.
  void Translated() {
    Edit(Editor()->SourceEdit, "Hello world. Good day. See you.");
    w.acTranslationAutomaticallyExecute();
  }
  // Equal start and end just place the cursor, leaving the pane with no selection.
  void Select(QTextEdit* pane, int start, int end) {
    QTextCursor c = pane->textCursor();
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    pane->setTextCursor(c);
  }
};

class SpeechAndMailTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    testing_ui::ResetOptions();
    QTXGeneralOptions.AllowBackgroundSave = false;
    calls.clear();
    whileSpeaking = nullptr;
    speakingWaits = 0;
    // The speech binding is a global, so the real one is put aside here and cleanup puts it back
    // after the test.
    saved_ = SpeechLibrary;
    SpeechLibrary = TSpeechLibrary{};
    SpeechLibrary.Handle = &instance;
    SpeechLibrary.eciNew = &New;
    SpeechLibrary.eciDelete = &Delete;
    SpeechLibrary.eciSetParam = &SetParam;
    SpeechLibrary.eciSetVoiceParam = &SetVoiceParam;
    SpeechLibrary.eciAddText = &AddText;
    SpeechLibrary.eciSynthesize = &Synthesize;
    SpeechLibrary.eciSpeaking = &Speaking;
    SpeechLibrary.eciStop = &Stop;
    SpeechLibrary.eciSetOutputFilename = &SetOutputFilename;
    // The values 1 to 8 all differ, so an option sent to the wrong voice parameter shows up: they
    // must come out as "voice 0 0 1" up to "voice 0 7 8".
    TextToSpeechOptions = TTextToSpeechOptions{0, 1, 2, 3, 4, 5, 6, 7, 8, true, true};
  }
  void cleanup() { SpeechLibrary = saved_; }

  void aSelectionIsSpokenOnceInItsPanesLanguage() {
    // Direction and pane together decide the language, and that language's flag decides the
    // dialect. From English to Spanish, the translation pane gives 131072 with castilian set and
    // 131073 without it; the source pane is English and follows american instead.
    const struct {
      bool englishToSpanish;
      bool american;
      bool castilian;
      bool translationPane;
      const char* dialect;
    } cases[] = {
        {true, true, true, true, "param 9 131072"},
        {true, true, false, true, "param 9 131073"},
        {false, false, true, true, "param 9 65537"},
        {true, true, true, false, "param 9 65536"},
    };
    for (const auto& c : cases) {
      calls.clear();
      TextToSpeechOptions.AmericanEnglish = c.american;
      TextToSpeechOptions.CastilianSpanish = c.castilian;
      Bench b;
      if (c.englishToSpanish) b.w.acTranslationDirectionEnglishToSpanishExecute();
      else b.w.acTranslationDirectionSpanishToEnglishExecute();
      Edit(b.Editor()->SourceEdit, "One text.");
      Edit(b.Editor()->TranslationEdit, "Otro texto.");
      QTextEdit* pane = c.translationPane ? b.Editor()->TranslationEdit : b.Editor()->SourceEdit;
      // Characters 0 to 4 are "Otro" in one pane and "One " in the other; the space is part of the
      // selection and must reach the engine.
      b.Select(pane, 0, 4);
      // The command takes its selection from the active pane, and the direction of the translation
      // alone would not tell it which text is meant.
      b.Editor()->ActiveEdit = pane;
      b.w.acPronounceOriginalDocumentExecute();
      const std::vector<std::string> expected = {
          "new", "voice 0 0 1", "voice 0 1 2", "voice 0 2 3", "voice 0 3 4", "voice 0 4 5", "voice 0 5 6",
          "voice 0 6 7", "voice 0 7 8", c.dialect, std::string("text ") + (c.translationPane ? "Otro" : "One "),
          "synthesize", "delete"};
      // The full log is compared, not just the spoken part: one text, one synthesis, and the
      // engine deleted at the end.
      QCOMPARE(calls, expected);
    }
  }

  void theWholeDocumentIsReadPhraseByPhraseInBothLanguages() {
    Bench b;
    b.Translated();
    // The last translation gone: that phrase is spoken in English only.
    QTextCursor c = b.Editor()->TranslationEdit->textCursor();
    c.movePosition(QTextCursor::End);
    // "SEE YOU." has 8 characters, so going left by 8 from the end selects exactly the last
    // translation.
    c.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 8);
    c.removeSelectedText();
    b.Editor()->TranslationTableStale = true;
    // An empty selection in the active pane makes the command read the whole document. The
    // selection set in the other pane does not narrow the reading, and both must be found
    // unchanged afterwards.
    b.Select(b.Editor()->SourceEdit, 3, 3);
    b.Select(b.Editor()->TranslationEdit, 1, 4);
    b.Editor()->ActiveEdit = b.Editor()->SourceEdit;
    b.w.acPronounceOriginalDocumentExecute();
    // The dialect is set again before each phrase because the languages alternate. The third
    // phrase has no translation left, so the list ends after its English text.
    const std::vector<std::string> expected = {
        "param 9 65536",  "text Hello world. ", "param 9 131072", "text HELLO WORLD. ",
        "param 9 65536",  "text Good day. ",    "param 9 131072", "text GOOD DAY. ",
        "param 9 65536",  "text See you."};
    QCOMPARE(Spoken(), expected);
    QCOMPARE(calls.back(), std::string("delete"));
    QCOMPARE(b.Editor()->SourceEdit->textCursor().position(), 3);
    QCOMPARE(b.Editor()->TranslationEdit->textCursor().selectionStart(), 1);
    QCOMPARE(b.Editor()->TranslationEdit->textCursor().selectionEnd(), 4);
  }

  void stopEndsTheReadingAndPutsTheButtonBack() {
    Bench b;
    b.Translated();
    // While speech runs, the button leaves this action and acts as a stop button, with image 11 in
    // place of 37; afterwards both must be back.
    QAction* action = b.w.Action("acPronounceOriginalDocument");
    QToolButton* button = b.w.SpeechButton("acPronounceOriginalDocument");
    QVERIFY(button != nullptr);
    QCOMPARE(button->property("imageIndex").toInt(), 37);
    bool stopShown = false;
    whileSpeaking = [&](const std::string& text) {
      // Accumulated with || because the hook runs at several polls and one sighting is enough:
      // stop image shown, action disabled, and the button detached from it.
      stopShown = stopShown || (button->property("imageIndex").toInt() == 11 && !action->isEnabled() &&
                                button->defaultAction() != action);
      // The click arrives from inside the engine's wait, while the speech command is still on the
      // call stack.
      if (text == "Good day. ") button->click();  // the stop image's click
    };
    b.w.acPronounceOriginalDocumentExecute();
    QVERIFY(stopShown);
    const std::vector<std::string> spoken = Spoken();
    // The stop came during the English "Good day. ", so its translation "GOOD DAY. " must not
    // follow.
    QCOMPARE(spoken.back(), std::string("text Good day. "));
    QVERIFY(std::find(calls.begin(), calls.end(), "stop") != calls.end());
    QCOMPARE(calls.back(), std::string("delete"));
    QCOMPARE(b.Editor()->SourceEdit->textCursor().position(), 0);  // as before: the run left it there
    QVERIFY(action->isEnabled());
    QCOMPARE(button->defaultAction(), action);
    QCOMPARE(button->property("imageIndex").toInt(), 37);
    QVERIFY(!b.w.Speaking());
  }

  void closingTheTabWhileSpeakingStopsAndLeavesItAlone() {
    Bench b;
    // A second tab, so that one page is left once the spoken one is closed.
    b.w.acFileNewExecute();
    b.Translated();
    whileSpeaking = [&](const std::string&) {
      whileSpeaking = nullptr;
      b.w.acFileCloseExecute();  // modified: the fixture answers No
    };
    b.w.acPronounceOriginalDocumentExecute();
    QCOMPARE(b.w.pcArchivos->PageCount(), 1);
    // The two entries are one dialect setting and one text.
    QCOMPARE(Spoken().size(), std::size_t{2});  // the first phrase, nothing after
    // The engine must be stopped before it is deleted, even though the document being read is
    // gone.
    QCOMPARE(calls[calls.size() - 2], std::string("stop"));
    QCOMPARE(calls.back(), std::string("delete"));
    QVERIFY(!b.w.Speaking());
  }

  void savingAudioNamesTheFileFirstAndACancelDoesNothing() {
    Bench b;
    b.Translated();
    // A marker cursor set beforehand: if the cancelled command pushed a cursor or popped one too
    // many, the shape read below would differ.
    QApplication::setOverrideCursor(Qt::IBeamCursor);
    // An empty name stands for a cancelled file dialog. The command must return before it creates
    // an engine, so the log stays empty.
    b.w.ChooseAudioFile = [] { return QString(); };
    b.w.acSaveAudioToDiskExecute();
    QVERIFY(calls.empty());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::IBeamCursor);
    QCOMPARE(b.w.SpeechButton("acSaveAudioToDisk")->property("imageIndex").toInt(), 44);

    Qt::CursorShape during = Qt::ArrowCursor;
    whileSpeaking = [&](const std::string&) { during = QApplication::overrideCursor()->shape(); };
    b.w.ChooseAudioFile = [] { return QString("/tmp/doc.wav"); };
    b.w.acSaveAudioToDiskExecute();
    // Takes off the I-beam set at the start of the test; the command's own busy cursor lay on top
    // of it.
    QApplication::restoreOverrideCursor();
    QCOMPARE(calls[0], std::string("new"));
    // The output file has to be named before any text is synthesized, and here it even comes
    // before the voice settings.
    QCOMPARE(calls[1], std::string("output /tmp/doc.wav"));
    QCOMPARE(calls[2], std::string("voice 0 0 1"));
    QCOMPARE(during, Qt::BusyCursor);
    // Three phrases in two languages, each with a dialect and a text: 3 x 2 x 2 = 12.
    QCOMPARE(Spoken().size(), std::size_t{12});
  }

  void anAudioFileThatCannotBeWrittenIsReported() {
    Bench b;
    b.Translated();
    // These replacement functions do not log. What remains is "new" and "delete": the engine is
    // released on failure too, with no voice set and no text sent.
    SpeechLibrary.eciSetOutputFilename = [](ECIHand, const char*) { return false; };
    b.w.ChooseAudioFile = [] { return QString("/no/such/folder/doc.wav"); };
    b.w.acSaveAudioToDiskExecute();
    QCOMPARE(b.messages, QStringList{"The audio file '/no/such/folder/doc.wav' could not be written."});
    QCOMPARE(calls, (std::vector<std::string>{"new", "delete"}));

    // A synthesis the engine could not write ends the command there.
    calls.clear();
    b.messages.clear();
    SpeechLibrary.eciSetOutputFilename = &SetOutputFilename;
    // Now the file is accepted but the first synthesis fails, so the log holds one dialect and one
    // text, and a single message appears instead of one per phrase.
    SpeechLibrary.eciSynthesize = [](ECIHand) { return false; };
    b.w.acSaveAudioToDiskExecute();
    QCOMPARE(b.messages.size(), 1);
    QCOMPARE(Spoken().size(), std::size_t{2});
  }

  void withoutTheLibraryTheSpeechCommandsAreGone() {
    // Emptied before the window is built, so the window starts without a speech library.
    SpeechLibrary = TSpeechLibrary{};
    Bench b;
    for (const char* name : {"acPronounceOriginalDocument", "acSaveAudioToDisk", "acTextToSpeechOptions"}) {
      QVERIFY(!b.w.Action(name)->isVisible());
      QVERIFY(!b.w.Action(name)->isEnabled());
    }
    // Called directly, past the disabled action: the command itself must also do nothing without
    // the library.
    b.w.acPronounceOriginalDocumentExecute();
    QVERIFY(calls.empty());
  }

  void mailHandsBothFilesToTheMailProgram() {
    QTemporaryDir dir;
    platform::FakeProgramsFolder programs;
    programs.AddRecorder("xdg-email");
    Bench b;
    Edit(b.Editor()->SourceEdit, "Hello.");
    // This document has no file yet, so the command must stop with a message, before it writes
    // anything or starts the mail program.
    b.w.actionemailExecute();
    QCOMPARE(b.messages, QStringList{"Please save the document before proceeding to email"});
    QVERIFY(b.written.isEmpty());
    QVERIFY(!programs.Ran("xdg-email"));

    b.messages.clear();
    const QString letter = dir.filePath("Letter.txt");
    testing_ui::WriteAll(letter, "Hello.");
    testing_ui::WriteAll(dir.filePath("Letter.Tra.txt"), "HELLO.");
    Bench m;
    QVERIFY(m.w.AbrirDocumento(letter, QString()));
    // The edit leaves the opened document modified, so the command has to save it before it
    // attaches the files.
    Edit(m.Editor()->SourceEdit, "Hello again.");
    m.w.actionemailExecute();
    QVERIFY(m.written.contains("Letter.txt"));
    const std::vector<std::string> expected = {
        "--utf8", "--subject", "Translation Generated by Orvane's Parlino", "--body",
        "Translation Generated by Orvane's Parlino", "--attach", letter.toStdString(), "--attach",
        dir.filePath("Letter.Tra.txt").toStdString()};
    // If the program did not run, value_or gives an empty list, and the comparison fails instead
    // of reading a missing value.
    QCOMPARE(programs.Arguments("xdg-email").value_or(std::vector<std::string>{}), expected);
    QCOMPARE(m.messages, QStringList{"The message is ready in your mail program."});
    // Both attachments must still be held after the command has returned.
    QVERIFY(platform::IsFileHeld(letter.toStdString()));
    QVERIFY(platform::IsFileHeld(dir.filePath("Letter.Tra.txt").toStdString()));

    // Without the translation file the failure names it.
    m.messages.clear();
    // Deleting the translation just after it is written lets the save succeed, so the failure
    // comes from the missing attachment.
    m.w.OnFileWritten = [&](const QString& p) {
      if (p.endsWith(".Tra.txt")) QFile::remove(p);
    };
    m.w.actionemailExecute();
    QCOMPARE(m.messages.size(), 1);
    QVERIFY2(m.messages[0].startsWith("Unable to send e-mail"), qPrintable(m.messages[0]));
    QVERIFY2(m.messages[0].contains("Letter.Tra.txt"), qPrintable(m.messages[0]));
    QVERIFY(platform::IsFileHeld(letter.toStdString()));
  }

  // A desktop with no program for the request (xdg-utils' status 3), and
  // speech with no sound device, say what is missing.
  void whatIsMissingIsSaid() {
    QTemporaryDir dir;
    platform::FakeProgramsFolder programs;
    programs.AddScript("xdg-email", "exit 3");
    programs.AddScript("xdg-open", "exit 3");
    const QString letter = dir.filePath("Letter.txt");
    testing_ui::WriteAll(letter, "Hello.");
    testing_ui::WriteAll(dir.filePath("Letter.Tra.txt"), "HELLO.");
    Bench m;
    QVERIFY(m.w.AbrirDocumento(letter, QString()));
    m.w.actionemailExecute();
    QCOMPARE(m.messages, QStringList{"Unable to send e-mail: No mail program is set up: xdg-email found none "
                                     "to take the message."});

    m.messages.clear();
    // The tutorial page is really created, so that the failure comes from the missing browser and
    // not from a missing page.
    QVERIFY(QDir(dir.path()).mkpath("help/Tutorials"));
    const QString page =
        dir.filePath("help/Tutorials/") + QString::fromStdString(GetEngineProgramName(kThisProduct, true));
    testing_ui::WriteAll(page, "<html></html>");
    FileLocations[FileLocation::Help] = dir.filePath("help").toStdString();
    m.w.Action("actionTutorial")->trigger();
    // The location is global, so it is cleared as soon as the command has used it.
    FileLocations[FileLocation::Help].clear();
    QCOMPARE(m.messages, QStringList{"No web browser is set up to show the tutorial \"" + page + "\"."});

    m.messages.clear();
    // No output file is named here, so the failed synthesis is reported as a missing sound device.
    SpeechLibrary.eciSynthesize = [](ECIHand) { return false; };
    m.w.acPronounceOriginalDocumentExecute();
    QCOMPARE(m.messages, QStringList{"The document cannot be read aloud: no sound device could be opened."});
  }

 private:
  TSpeechLibrary saved_;
};

}  // namespace

QObject* NewSpeechAndMailTest() { return new SpeechAndMailTest; }

}  // namespace parlino

#include "SpeechAndMailTest.moc"
