/*
 * Runs the main window's automatic translation and interpretation commands against a fake engine,
 * and checks what the engine was asked, what the translation pane holds and what state the window
 * is left in. A typical test builds a Bench, types a source text, places the caret, starts a run
 * and compares the results. The engine's onPhrase hook is called inside the run, once the phrase
 * is in engine.phrases, so a test can press keys, click boxes or sample flags while the window is
 * busy. Phrase numbers count from 0 throughout. Options are globals shared by the tests, so init()
 * resets them before each one.
 */
#include <QCheckBox>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QtTest>
#include <stdexcept>
#include <functional>

#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/document/PhraseTable.h"
#include "qtxpro/ui/DocumentWindows.h"
#include "qtxpro/ui/SpellingDialog.h"
#include "qtxpro/ui/MainWindow.h"
#include "qtxpro/ui/tests/FakeEngine.h"
#include "qtxpro/ui/tests/MainWindowFixture.h"
#include "qtxpro/ui/tests/UiTests.h"
#include "testing/ui/FakePhraseAnalysis.h"

namespace parlino {
namespace {

using testing_ui::FakeEngine;
using testing_ui::Words;

// Replaces the pane's text the way typing over a full selection does: the caret ends after the
// last character, which for a source pane means in the last phrase. Tests that need another
// starting phrase call PutCaret afterwards.
void Type(QTextEdit* pane, const QString& text) {
  pane->selectAll();
  pane->insertPlainText(text);
}

// The position counts characters from the start of the document, a line break being one.
// textCursor() hands out a copy, so the moved cursor has to be set back on the pane; doing so also
// drops a selection.
void PutCaret(QTextEdit* pane, int position) {
  QTextCursor c = pane->textCursor();
  c.setPosition(position);
  pane->setTextCursor(c);
}

// Builds a text of phrases that differ only in their number: Numbered(3) is "Phrase n0. Phrase n1.
// Phrase n2." Each is therefore recognisable in the engine's list, and its uppercase form is the
// expected translation.
QString Numbered(int count) {
  QStringList parts;
  for (int i = 0; i < count; ++i) parts << QString("Phrase n%1.").arg(i);
  return parts.join(' ');
}

// A main window wired to a fake engine, with its hooks answered in code. The OnFileWritten hook
// captures this, so a Bench must stay where it was built and not be copied.
struct Bench {
  TfrPrincipal w;
  FakeEngine engine;
  QStringList written;
  Bench() {
    w.SetEngine(&engine);
    // An error no test expects fails the test. QFAIL returns from this lambda only, so the run
    // carries on behind it; tests that expect errors replace the hook.
    w.ShowError = [](const QString& t) { QFAIL(qPrintable(t)); };
    w.OnFileWritten = [this](const QString& p) { written << p; };
    // Gives an empty path as the answer; the test that really saves sets its own.
    w.ChooseSaveFile = [](QString&) { return QString(); };
  }
  TSpellDoubleEditor* E() { return w.ActiveEditor(); }
  QString Translation() { return E()->TranslationEdit->toPlainText(); }
};

// The class has Q_OBJECT inside a .cpp file, so the .moc include at the end is needed for its
// meta-object code. Qt Test finds the private slots through it and runs each as a test, in the
// order declared.
class TranslationRunTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls init() before every test function. Tests such as the one for SaveEach change
  // global options and leave them changed, so the next test relies on this.
  void init() {
    testing_ui::ResetOptions();
    QTXGeneralOptions.AllowBackgroundSave = false;
  }

  void anUntranslatedDocumentStartsAtTheFirstPhraseAndKeepsItsLines() {
    Bench b;
    Type(b.E()->SourceEdit, "One two.\nThree four.\nFive.");
    // Position 12 is inside "Three", since "One two." and its line break take 0 to 8. The caret is
    // thus in the second phrase, yet all three must reach the engine, because there is no
    // translation to continue from.
    PutCaret(b.E()->SourceEdit, 12);
    b.w.acTranslationAutomaticallyExecute();
    QCOMPARE(b.engine.phrases.size(), std::size_t{3});
    QCOMPARE(b.Translation(), QString("ONE TWO.\nTHREE FOUR.\nFIVE."));
    QCOMPARE(CantidadDeFrases(b.E()->TranslationTable.get()), 3);
    QVERIFY(b.w.isEnabled());
    QVERIFY(b.w.ProgressWindow() == nullptr);
    QVERIFY(!b.w.Traduciendo);
  }

  void aPhraseThatFailsIsReportedOnceAndTheRunGoesOn() {
    Bench b;
    QStringList errors;
    // Replaces the failing hook of Bench, as one error is expected here.
    b.w.ShowError = [&](const QString& t) { errors << t; };
    b.engine.onPhrase = [&b](int) {
      // rfind with start 0 tests for a prefix. The engine's last recorded phrase is the one in
      // hand, so only the second phrase throws.
      if (b.engine.phrases.back().rfind("Gamma", 0) == 0) throw std::runtime_error("no rule for 'gamma'");
    };
    Type(b.E()->SourceEdit, "Alpha beta. Gamma delta. Epsilon zeta. Theta iota.");
    PutCaret(b.E()->SourceEdit, 0);
    b.w.acTranslationAutomaticallyExecute();
    QCOMPARE(errors.size(), 1);
    // Only the two ends of the message are compared; the contact between them is left open.
    QVERIFY(errors[0].startsWith("Error in phrase.  Please report to "));
    QVERIFY(errors[0].endsWith("\nError: no rule for 'gamma'"));
    // The failed phrase keeps its source text, and the tables stay paired.
    QCOMPARE(b.Translation(), QString("ALPHA BETA. Gamma delta. EPSILON ZETA. THETA IOTA."));
    QVERIFY(b.E()->TranslationEdit->updatesEnabled());
  }

  void withATranslationTheRunStartsAtTheCaretAndDropsTheOldTail() {
    Bench b;
    Type(b.E()->SourceEdit, Numbered(7));
    b.w.acTranslationAutomaticallyExecute();
    const QString full = b.Translation();
    QTextCursor c = b.E()->TranslationEdit->textCursor();
    c.movePosition(QTextCursor::End);
    // Text after the last translated phrase, which the second run has to remove.
    c.insertText(" LEFT OVER.");
    // Emptied so that front() and size() below speak of the second run alone.
    b.engine.phrases.clear();
    int32_t s = 0, e = 0;
    QVERIFY(LimitesDeFrase(b.E()->SourceTable.get(), 5, s, e));
    // One character into phrase 5 of 0 to 6, so the caret is inside the phrase and not on its
    // edge. The run then covers phrases 5 and 6, two calls, while 0 to 4 keep their translation.
    PutCaret(b.E()->SourceEdit, s + 1);
    b.w.acTranslationAutomaticallyExecute();
    QCOMPARE(QString::fromStdString(b.engine.phrases.front()), QString("Phrase n5"));
    QCOMPARE(b.engine.phrases.size(), std::size_t{2});
    QCOMPARE(b.Translation(), full);
    QCOMPARE(CantidadDeFrases(b.E()->TranslationTable.get()), 7);
  }

  void saveEachSavesANamedDocumentEveryTenPhrases() {
    // Declared before the second Bench, so the directory is removed only after the window that
    // saved into it is gone.
    QTemporaryDir dir;
    QTXGeneralOptions.SaveEach = true;
    QTXGeneralOptions.SaveEachPhrases = 10;
    {
      Bench b;  // untitled: never saved by the count
      Type(b.E()->SourceEdit, Numbered(30));
      b.w.acTranslationAutomaticallyExecute();
      QVERIFY(b.written.isEmpty());
    }
    Bench b;
    Type(b.E()->SourceEdit, Numbered(30));
    // The hook returns the full path and leaves its reference argument empty. This first save
    // gives the document its name, without which the count saves nothing.
    b.w.ChooseSaveFile = [&](QString& f) { f.clear(); return dir.filePath("Doc.rtf"); };
    QVERIFY(b.w.acFileSaveExecute());
    b.written.clear();
    std::vector<int> savedAfter;
    b.w.OnFileWritten = [&](const QString& p) {
      // Notes how many phrases the engine had received when each .qtx file was written; other
      // files written by the same save are not counted. With 30 phrases and a step of 10 that
      // gives 10, 20 and 30, so the last phrase also brings a save.
      if (p.endsWith(".qtx")) savedAfter.push_back(static_cast<int>(b.engine.phrases.size()));
    };
    b.w.acTranslationAutomaticallyExecute();
    QCOMPARE(savedAfter, (std::vector<int>{10, 20, 30}));
  }

  // A document of more phrases than a table holds: the run ends at the
  // table's last phrase and says where the untranslated rest begins. The
  // translation pane already holds all but the last two phrases the table
  // covers, so the run translates only those.
  void aRunPastTheTableLimitSaysWhereTheTranslationStopped() {
    Bench b;
    QStringList told;
    b.w.ShowInformation = [&](const QString& t) { told << t; };
    // Leaves room for exactly two phrases in the table.
    const int translated = kMaximoDeFrases - 2;
    QStringList source;
    for (int i = 0; i < kMaximoDeFrases + 5; ++i) source << QString("P%1.").arg(i);
    const QString before = source.mid(0, translated).join(' ');
    // The first line holds phrases 0 to kMaximoDeFrases + 4: those already translated plus the
    // seven left over, as (max + 5) - (max - 2) = 7. "P." adds a second line, so the line number
    // in the message has more than one possible value.
    b.E()->SourceEdit->setPlainText(before + " " + source.mid(translated, 7).join(' ') + "\nP.");
    b.E()->TranslationEdit->setPlainText(before.toUpper());
    // The caret stands at the very end, beyond what the table covers. The run still begins at the
    // first phrase without a translation, number max - 2, and ends after max - 1.
    PutCaret(b.E()->SourceEdit, static_cast<int>(b.E()->SourceEdit->toPlainText().size()));
    b.w.acTranslationAutomaticallyExecute();
    QCOMPARE(b.engine.phrases.size(), std::size_t{2});
    QCOMPARE(QString::fromStdString(b.engine.phrases.front()), QString("P%1").arg(translated));
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.front(), QString("This document has more phrases than one translation can hold: its first %1 "
                                   "phrases were translated, up to line 1; the text from there on was not "
                                   "translated.")
                               .arg(kMaximoDeFrases));
    QVERIFY(b.Translation().contains(QString("P%1. P%2.").arg(translated).arg(translated + 1)));
  }

  // The key goes in while the third phrase (n = 2) is being translated. That phrase is finished,
  // so the engine has seen three of six, and DetenerTraduccion stays set after the run to show
  // that it was stopped.
  void escStopsAfterThePhraseInHandAndSkipsTheTailCleanUp() {
    Bench b;
    Type(b.E()->SourceEdit, Numbered(6));
    Type(b.E()->TranslationEdit, "OLD.");
    PutCaret(b.E()->SourceEdit, 0);
    std::vector<bool> liveSpelling;
    b.engine.onPhrase = [&](int n) {
      liveSpelling.push_back(b.E()->AddictLiveSpelling());
      // keyClick delivers the event at once, within the engine call, so no event loop has to turn
      // for the stop to be noticed.
      if (n == 2) QTest::keyClick(b.w.ProgressWindow(), Qt::Key_Escape);
    };
    QVERIFY(b.E()->AddictLiveSpelling());
    b.w.acTranslationAutomaticallyExecute();
    QCOMPARE(b.engine.phrases.size(), std::size_t{3});
    QVERIFY(b.w.DetenerTraduccion);
    QVERIFY(b.w.isEnabled());
    QVERIFY(b.w.ProgressWindow() == nullptr);
    // Live spelling is off while the run writes, and back afterwards.
    QCOMPARE(liveSpelling, (std::vector<bool>{false, false, false}));
    QVERIFY(b.E()->AddictLiveSpelling());
  }

  // The same stop through the button: a click during the second phrase (n = 1) lets that one
  // finish, which makes two phrases.
  void cancelClickedDuringARunStopsIt() {
    Bench b;
    Type(b.E()->SourceEdit, Numbered(6));
    b.engine.onPhrase = [&](int n) {
      if (n == 1) QTest::mouseClick(b.w.ProgressWindow()->btCancelar, Qt::LeftButton);
    };
    b.w.acTranslationAutomaticallyExecute();
    QCOMPARE(b.engine.phrases.size(), std::size_t{2});
    QVERIFY(b.w.DetenerTraduccion);
    QVERIFY(b.w.isEnabled());
    QCOMPARE(b.engine.endedRuns, 1);  // a stopped run lets the engine's run memory go too
  }

  // Selecting the current phrase moves attention to the last one, and the run after it must still
  // cover everything. The second pass repeats this with a translation already present. endedRuns
  // rises by one per pass, so the selection does not count as a run of its own.
  void theCurrentPhraseThenARunTranslatesTheWholeDocumentEveryTime() {
    Bench b;
    Type(b.E()->SourceEdit, Numbered(3));  // the caret ends in the last phrase
    for (int run = 0; run < 2; ++run) {
      b.w.Action("acTranslationSelectCurrentPhrase")->trigger();
      b.w.acTranslationAutomaticallyExecute();
      QCOMPARE(b.Translation(), Numbered(3).toUpper());
      QCOMPARE(CantidadDeFrases(b.E()->TranslationTable.get()), 3);
      QCOMPARE(b.engine.endedRuns, run + 1);
    }
  }

  void pairsStayAlignedAfterAnEditAndARunKeepsTheEditedPhrase() {
    Bench b;
    int asked = 0;
    bool answer = false;
    // Stands in for the question about edited phrases; asked counts the calls and answer is
    // changed between runs.
    b.w.AskRetranslateEdited = [&] {
      ++asked;
      return answer;
    };
    // One translation that the splitter would cut in two.
    b.engine.transform = [](const std::string& s) {
      // With its full stop this becomes "ONE. TWO.", two phrases to a splitter but one table
      // entry. Splitting the translation anew would shift every later pair by one.
      return s == "Phrase n1" ? std::string("ONE. TWO") : QString::fromStdString(s).toUpper().toStdString();
    };
    Type(b.E()->SourceEdit, Numbered(5));
    b.w.acTranslationAutomaticallyExecute();
    QCOMPARE(b.Translation(), QString("PHRASE N0. ONE. TWO. PHRASE N2. PHRASE N3. PHRASE N4."));
    // The user changes a word of the first translation.
    QTextCursor c(b.E()->TranslationEdit->document());
    c.setPosition(0);
    // Selects "PHRASE", characters 0 to 5. "SENTENCE" is two characters longer, so the start of
    // every later translation moves by two and the table has to follow.
    c.setPosition(6, QTextCursor::KeepAnchor);
    b.E()->TranslationEdit->setTextCursor(c);
    b.E()->TranslationEdit->insertPlainText("SENTENCE");
    // Asks for phrase 3 by its number. The selection includes the space after the phrase, and
    // would show another phrase if either the edit or the "ONE. TWO." entry had put the table out
    // of step.
    b.w.SeleccionarFrase(b.E(), 2, 3, 2);
    QCOMPARE(b.E()->TranslationEdit->textCursor().selectedText(), QString("PHRASE N3. "));

    // A run from the start keeps the edited phrase and writes every other once.
    b.engine.phrases.clear();
    PutCaret(b.E()->SourceEdit, 0);
    b.w.acTranslationAutomaticallyExecute();
    QCOMPARE(asked, 1);
    // Five phrases less the edited one, which the answer "no" keeps away from the engine.
    QCOMPARE(b.engine.phrases.size(), std::size_t{4});
    QCOMPARE(b.Translation(), QString("SENTENCE N0. ONE. TWO. PHRASE N2. PHRASE N3. PHRASE N4."));
    // Asked for, it is translated again.
    answer = true;
    PutCaret(b.E()->SourceEdit, 0);
    b.w.acTranslationAutomaticallyExecute();
    QCOMPARE(asked, 2);
    QCOMPARE(b.Translation(), QString("PHRASE N0. ONE. TWO. PHRASE N2. PHRASE N3. PHRASE N4."));
    PutCaret(b.E()->SourceEdit, 0);
    b.w.acTranslationAutomaticallyExecute();
    QCOMPARE(asked, 2);  // nothing edited any more
  }

  // While a run writes, the translation pane is not laid out again at each
  // phrase (a phrase written in the middle would move every line after it);
  // its layout comes back at the end, as it was.
  void theTranslationPaneIsLaidOutOnceAfterTheRun() {
    Bench b;
    Type(b.E()->SourceEdit, Numbered(4));
    b.w.acTranslationAutomaticallyExecute();
    // Taken after a first run, when the pane has its normal layout; the later comparison needs
    // this value.
    const QSizeF laidOut = b.E()->TranslationEdit->document()->pageSize();
    QVERIFY(!laidOut.isNull());
    std::vector<bool> paused;
    // An empty page size is how the pause in the layout shows from outside. It is sampled at each
    // of the four phrases, so the pause has to hold for the whole run and not just at its start.
    b.engine.onPhrase = [&](int) { paused.push_back(b.E()->TranslationEdit->document()->pageSize().isNull()); };
    PutCaret(b.E()->SourceEdit, 0);
    b.w.acTranslationAutomaticallyExecute();
    QCOMPARE(paused, (std::vector<bool>{true, true, true, true}));
    QCOMPARE(b.E()->TranslationEdit->document()->pageSize(), laidOut);
    QCOMPARE(b.Translation(), Numbered(4).toUpper());
  }

  // The question opens over the progress window, which stands over the
  // main window: owned by the main window it would open behind both.
  void aQuestionDuringARunBelongsToTheProgressWindow() {
    Bench b;
    Type(b.E()->SourceEdit, Numbered(3));
    b.w.acTranslationAutomaticallyExecute();
    QTextCursor c(b.E()->TranslationEdit->document());
    c.setPosition(0);
    c.setPosition(6, QTextCursor::KeepAnchor);
    b.E()->TranslationEdit->setTextCursor(c);
    b.E()->TranslationEdit->insertPlainText("SENTENCE");
    PutCaret(b.E()->SourceEdit, 0);
    QWidget* owner = nullptr;
    QWidget* progress = nullptr;
    // The message box blocks the run in its own event loop, so the answer has to come from a timer
    // that fires inside that loop. AskRetranslateEdited is left as it is here, because the real
    // box is what is being tested.
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        // Hidden boxes are passed over; until the question is on screen the timer just tries again
        // 10 ms later.
        if (box == nullptr || !box->isVisible()) continue;
        owner = box->parentWidget();
        // Noted while the run is on, since ProgressWindow() is null once it ends. Afterwards the
        // two pointers are compared but not followed.
        progress = b.w.ProgressWindow();
        box->button(QMessageBox::No)->click();
      }
    });
    answer.start();
    b.w.acTranslationAutomaticallyExecute();
    answer.stop();
    QVERIFY(progress != nullptr);
    QCOMPARE(owner, progress);
    // "No" keeps the edited phrase, which also proves that the box was answered.
    QVERIFY(b.Translation().startsWith("SENTENCE N0."));
  }

  void updateWindowOffPausesPaintingUntilCheckedAgainOrTheEnd() {
    struct Case {
      bool checkAgain;
      std::vector<bool> painting;  // as each phrase is translated
    };
    // The state is noted before the click, so a click shows from the next phrase on: unchecking at
    // n = 1 gives false from 2, and checking again at n = 3 gives true from 4. In the second case
    // nothing turns painting on before the run ends.
    const Case cases[] = {{true, {true, true, false, false, true, true}},
                          {false, {true, true, false, false, false, false}}};
    for (const Case& c : cases) {
      Bench b;
      Type(b.E()->SourceEdit, Numbered(6));
      QTextEdit* pane = b.E()->TranslationEdit;
      std::vector<bool> painting;
      b.engine.onPhrase = [&](int n) {
        // The editor as Update Window leaves it (the translation pane itself
        // is painted only now and then while its layout waits).
        painting.push_back(b.E()->updatesEnabled());
        QCheckBox* box = b.w.ProgressWindow()->checkboxUpdateWindow;
        // Clicked as the user does: the window takes clicks during the run.
        if (n == 1) box->click();
        if (n == 3 && c.checkAgain) box->click();
      };
      b.w.acTranslationAutomaticallyExecute();
      QCOMPARE(painting, c.painting);
      // Painting must be back after the run in both cases, also when the box was left unchecked.
      QVERIFY(b.E()->updatesEnabled());
      QVERIFY(pane->updatesEnabled() && pane->viewport()->updatesEnabled());
      QVERIFY(b.E()->SourceEdit->updatesEnabled());
      QCOMPARE(b.Translation(), Numbered(6).toUpper());
    }
  }

  void theSpellingCheckAskedForRunsOnTheSourceFirstWithoutItsEndMessage() {
    testing_ui::TestWindow t;
    // Without the dictionary there is nothing to check with, so the test is skipped and not
    // failed.
    if (t.w.SpellerFor(true) == nullptr) QSKIP("the en_US Hunspell dictionary is not installed (scripts/install-deps)");
    FakeEngine engine;
    t.w.SetEngine(&engine);
    QTXAdvancedOptions.SpellCheckBeforeTranslation = true;
    TSpellDoubleEditor* e = t.Editor();
    e->SetDocumentEnglishText(true);
    Type(e->SourceEdit, "This is a tesst. Secnd one. Third one.");
    Type(e->TranslationEdit, "THIS IS A TEST.");  // the first phrase is translated
    // The check goes over the selection, which it gives back; the run then
    // starts at the selected phrase.
    const int second = e->SourceEdit->toPlainText().indexOf("Secnd");
    QTextCursor c = e->SourceEdit->textCursor();
    c.setPosition(second);
    // Nine characters select "Secnd one" without its full stop. "tesst" lies outside the
    // selection, so the check before the run must not ask about it.
    c.setPosition(second + 9, QTextCursor::KeepAnchor);
    e->SourceEdit->setTextCursor(c);
    // The focus is put in the translation on purpose: the check has to go to the source
    // regardless.
    e->TranslationEdit->setFocus();
    QStringList asked;
    std::vector<bool> liveSpelling;
    // Answers the dialog in code. It also notes live spelling, which has to be off already while
    // the check runs, before the first phrase is translated.
    t.w.RunSpellingDialog = [&](TSpellingDialog& d) {
      asked << d.CurrentWord();
      liveSpelling.push_back(e->AddictLiveSpelling());
      d.SetChangeTo("Second");
      d.Change();
    };
    t.w.acTranslationAutomaticallyExecute();
    QCOMPARE(asked, QStringList{"Secnd"});
    QCOMPARE(liveSpelling, std::vector<bool>{false});
    QVERIFY(e->AddictLiveSpelling());
    QCOMPARE(e->SourceEdit->toPlainText(), QString("This is a tesst. Second one. Third one."));
    // The engine gets the corrected word, so the check comes before the phrases are read. It also
    // starts at the second phrase, although the correction made the selected text one character
    // longer.
    QCOMPARE(QString::fromStdString(engine.phrases.front()), QString("Second one"));
    QVERIFY(t.messages.isEmpty());
    // The command's own check still says when it is through.
    e->SourceEdit->setFocus();
    QVERIFY(t.w.acToolsSpellCheckerExecute());
    QCOMPARE(t.messages, QStringList{"The spelling check is complete."});
  }

  // Mode 4 goes to the previous phrase and mode 3 to the next; the result is the number of the
  // phrase reached. At either end it stays within 0 to 2 for three phrases and does not wrap
  // round.
  void previousOnTheFirstAndNextOnTheLastStayPut() {
    Bench b;
    Type(b.E()->SourceEdit, Numbered(3));
    PutCaret(b.E()->SourceEdit, 0);
    QCOMPARE(b.w.SeleccionarFrase(b.E(), 4, -1, 2), 0);
    PutCaret(b.E()->SourceEdit, b.E()->SourceEdit->toPlainText().size());
    QCOMPARE(b.w.SeleccionarFrase(b.E(), 3, -1, 2), 2);
    QCOMPARE(b.w.SeleccionarFrase(b.E(), 3, 1, 2), 2);
  }

  void onePhraseCarriesFormatAndKeepsForeignCharacters() {
    Bench b;
    b.engine.transform = [](const std::string& s) {
      std::string out = s;
      // Changes ASCII letters only and leaves other bytes alone. Going through a QString, as other
      // tests do, would damage the single bytes that stand for foreign characters, since they are
      // not valid UTF-8.
      for (char& c : out) if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      const auto comma = out.find("SAID,");
      // The fake engine puts a space before the comma, as "SAID ,". The expected text has "SAID,",
      // so the window has to close that gap.
      if (comma != std::string::npos) out.replace(comma, 5, "SAID ,");
      return out;
    };
    Type(b.E()->SourceEdit, QString("I like \U0001F355 and \u6771\u4EAC. Big dog. He said, then."));
    // "Big" bold, "dog" italic.
    QTextCursor c(b.E()->SourceEdit->document());
    const int big = b.E()->SourceEdit->toPlainText().indexOf("Big");
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.setPosition(big);
    c.setPosition(big + 3, QTextCursor::KeepAnchor);
    c.mergeCharFormat(bold);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    c.setPosition(big + 4);
    c.setPosition(big + 7, QTextCursor::KeepAnchor);
    c.mergeCharFormat(italic);
    PutCaret(b.E()->SourceEdit, 0);
    b.w.acTranslationAutomaticallyExecute();
    const QString t = b.Translation();
    QCOMPARE(t, QString("I LIKE \U0001F355 AND \u6771\u4EAC. BIG DOG. HE SAID, THEN."));
    auto formatAt = [&](int p) {
      QTextCursor at(b.E()->TranslationEdit->document());
      // A cursor's charFormat() describes the character before it, so the format of character p is
      // read at p + 1.
      at.setPosition(p + 1);
      return at.charFormat();
    };
    const int tBig = t.indexOf("BIG");
    QCOMPARE(formatAt(tBig).fontWeight(), int(QFont::Bold));
    QVERIFY(!formatAt(tBig).fontItalic());
    QVERIFY(formatAt(tBig + 4).fontItalic());
    QVERIFY(formatAt(tBig + 3).fontWeight() == QFont::Bold);  // the gap takes the format before it
  }

  // Each aligned word takes its source word's format with the character after
  // it; what lies between takes the format before it, and nothing outside the
  // written phrase changes.
  void formatFollowsTheAlignmentInsideThePhrase() {
    // The first case uses the engine's own alignment, with the words in their source order; the
    // second reverses noun and adjective. Trailing spaces and full stops in the stretches matter,
    // as they show which word's format a neighbouring character takes.
    const struct {
      QString source;
      int bigAt;  // "Big" is bold, "dog" after it italic
      QString expected;
      QString bold, italic, plain;  // stretches of the translation
    } cases[] = {
        {"Big dog. Cat.", 0, "BIG DOG. CAT.", "BIG ", "DOG.", " CAT."},
        {"Cats sleep. Big dog.", 12, "CATS SLEEP. EL PERRO GRANDE.", "GRANDE.", "PERRO ", "CATS SLEEP. EL "},
    };
    for (const auto& c : cases) {
      Bench b;
      if (c.bigAt != 0) {
        // "EL PERRO GRANDE.": PERRO is dog, GRANDE is Big, EL is nobody's.
        const auto reordered = [](const std::string& s) { return s.rfind("Big dog", 0) == 0; };
        b.engine.transform = [reordered](const std::string& s) {
          // "Big dog" is seven characters, so substr(7) keeps whatever follows it. Other phrases
          // go through the default transform of a fresh FakeEngine.
          return reordered(s) ? "EL PERRO GRANDE" + s.substr(7) : FakeEngine().transform(s);
        };
        b.engine.aligner = [reordered](const std::string& phrase) {
          // Each entry gives first and last position in the source, then in the translation, both
          // ends included. "dog" at 4 to 6 goes to PERRO at 3 to 7, and "Big" at 0 to 2 to GRANDE
          // at 9 to 14. EL, at 0 to 1, is in no entry and stays plain.
          if (reordered(phrase)) return std::vector<TWordAlignment>{{4, 6, 3, 7}, {0, 2, 9, 14}};
          // For "Cats sleep" both words keep their places: 0 to 3 and 5 to 9.
          return std::vector<TWordAlignment>{{0, 3, 0, 3}, {5, 9, 5, 9}};
        };
      }
      Type(b.E()->SourceEdit, c.source);
      QTextCursor f(b.E()->SourceEdit->document());
      QTextCharFormat bold;
      bold.setFontWeight(QFont::Bold);
      QTextCharFormat italic;
      italic.setFontItalic(true);
      f.setPosition(c.bigAt);
      f.setPosition(c.bigAt + 3, QTextCursor::KeepAnchor);
      f.mergeCharFormat(bold);
      f.setPosition(c.bigAt + 4);
      f.setPosition(c.bigAt + 7, QTextCursor::KeepAnchor);
      f.mergeCharFormat(italic);
      PutCaret(b.E()->SourceEdit, 0);
      b.w.acTranslationAutomaticallyExecute();
      const QString t = b.Translation();
      QCOMPARE(t, c.expected);
      // Checks every character of the stretch, spaces included. QVERIFY2 leaves only this lambda,
      // so after a failure the stretches that follow are still checked.
      const auto check = [&](const QString& stretch, bool isBold, bool isItalic) {
        const int at = t.indexOf(stretch);
        QVERIFY2(at >= 0, qPrintable(stretch));
        for (int p = at; p < at + stretch.size(); ++p) {
          QTextCursor x(b.E()->TranslationEdit->document());
          x.setPosition(p + 1);
          QVERIFY2((x.charFormat().fontWeight() == QFont::Bold) == isBold, qPrintable(stretch + QString::number(p)));
          QVERIFY2(x.charFormat().fontItalic() == isItalic, qPrintable(stretch + QString::number(p)));
        }
      };
      check(c.bold, true, false);
      check(c.italic, false, true);
      check(c.plain, false, false);
    }
  }

  // Undo takes a written phrase back in two steps, the formats it was given
  // and then its text; a phrase whose formats the pane already had goes in
  // one, with no step that changes nothing.
  void undoTakesAPhraseBackFormatsFirstThenItsText() {
    Bench b;
    Type(b.E()->SourceEdit, "Big dog. Cat.\nEnd.");
    QTextCursor f(b.E()->SourceEdit->document());
    QTextCharFormat italic;
    italic.setFontItalic(true);
    // Only "dog" gets a format, so the first phrase is the only one of the three with a format
    // step to undo.
    f.setPosition(4);
    f.setPosition(7, QTextCursor::KeepAnchor);
    f.mergeCharFormat(italic);
    PutCaret(b.E()->SourceEdit, 0);
    b.w.acTranslationAutomaticallyExecute();
    QTextEdit* pane = b.E()->TranslationEdit;
    QCOMPARE(b.Translation(), QString("BIG DOG. CAT.\nEND."));
    auto italicAt = [&](int p) {
      QTextCursor at(pane->document());
      at.setPosition(p + 1);
      return at.charFormat().fontItalic();
    };
    // "END." and "CAT." each go in one step. The line break or space after a phrase belongs to
    // that phrase's step: the first undo leaves "CAT." with its line break, the second takes both.
    const QString steps[] = {"BIG DOG. CAT.\n", "BIG DOG. "};
    for (const QString& left : steps) {
      pane->undo();
      QCOMPARE(b.Translation(), left);
    }
    QVERIFY(italicAt(4));
    // This step changes formats only: the text stays the same while DOG loses its italic. The next
    // one removes the text.
    pane->undo();
    QCOMPARE(b.Translation(), QString("BIG DOG. "));
    QVERIFY(!italicAt(4));
    pane->undo();
    QCOMPARE(b.Translation(), QString());
  }

  // The engine gets one placeholder byte per character cp1252 lacks, may move
  // the words that hold them, and a line ending in them is no question.
  void charactersOutsideCp1252FollowTheirWordsThroughAMove() {
    Bench b;
    b.engine.reportsMarkedWordsUntranslated = true;
    b.engine.transform = [](const std::string& s) {
      std::vector<std::string> words;
      for (const auto& [first, last] : Words(s)) {
        // Words() gives first and last positions, both included, hence the + 1. Inserting at the
        // front reverses the words.
        words.insert(words.begin(), s.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first + 1)));
      }
      std::string out;
      for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
      return out;
    };
    Type(b.E()->SourceEdit, QString("I saw \u6771\u4EAC and \uD55C\uAD6D\uC5B4"));
    b.w.acTranslationAutomaticallyExecute();
    // Two characters become two placeholder bytes and three become three, all the same byte, so
    // the engine's text alone does not tell them apart.
    QCOMPARE(b.engine.phrases, std::vector<std::string>{"I saw \x81\x81 and \x81\x81\x81"});
    // The three-character word now comes first. Handing the characters back in plain source order
    // would put the first two into the wrong word.
    QCOMPARE(b.Translation(), QString("\uD55C\uAD6D\uC5B4 and \u6771\u4EAC saw I"));
    const TUntranslatedWords& untranslated = b.E()->UntranslatedWords;
    QCOMPARE(untranslated.Count(), 2);
    // The list keeps the order of the source, although the translation has the words reversed.
    QCOMPARE(untranslated.Word(0) + untranslated.Word(1), QString("\u6771\u4EAC\uD55C\uAD6D\uC5B4"));
  }

  void retranslatingAPhraseShiftsTheLaterEntries() {
    Bench b;
    Type(b.E()->SourceEdit, Numbered(3));
    b.w.acTranslationAutomaticallyExecute();
    int32_t s2 = 0, e2 = 0;
    QVERIFY(LimitesDeFrase(b.E()->TranslationTable.get(), 2, s2, e2));
    // Adds two characters and leaves the case alone, so the new phrase 1 is exactly two longer
    // than "PHRASE N1" and the start of phrase 2 must move by two.
    b.engine.transform = [](const std::string& s) { return "XX" + s; };
    // Phrase 1 is made current and selected before it is translated again, so the new text has its
    // old one to replace.
    b.w.FraseActual = 1;
    b.w.SeleccionarFrase(b.E(), 2, 1, 2);
    b.w.TraducirFrase(b.E(), true, 1);
    int32_t s2b = 0, e2b = 0;
    QVERIFY(LimitesDeFrase(b.E()->TranslationTable.get(), 2, s2b, e2b));
    QCOMPARE(s2b, s2 + 2);
    QCOMPARE(b.Translation(), QString("PHRASE N0. XXPhrase n1. PHRASE N2."));
  }

  void interpretationRunsTheLoopWithTheTranslateFlagOff() {
    Bench b;
    int asked = 0;
    b.w.ConfirmInformation = [&](const QString&) {
      ++asked;
      return true;
    };
    QVERIFY(b.w.Action("actionInterpretation")->isEnabled());
    QVERIFY(b.w.Action("acTranslationGramatic")->isEnabled());
    Type(b.E()->SourceEdit, "One two. Three four. Five.");
    b.E()->SetAddictLiveSpelling(true);
    std::vector<bool> painting;
    std::vector<bool> offered;
    b.engine.onPhrase = [&](int n) {
      // Unchecked at the first phrase, before painting is noted, so an effect on any of the three
      // would show.
      if (n == 0) b.w.ProgressWindow()->checkboxUpdateWindow->setChecked(false);
      painting.push_back(b.E()->updatesEnabled());
      // Neither command may be on offer while the loop runs; the flag is true if even one of them
      // is.
      offered.push_back(b.w.Action("actionInterpretation")->isEnabled() ||
                        b.w.Action("acTranslationGramatic")->isEnabled());
    };
    b.w.actionInterpretationExecute();
    QCOMPARE(asked, 0);
    QCOMPARE(b.engine.translateFlags, (std::vector<bool>{false, false, false}));
    // "Update Window" is not looked at: every phrase is shown as it is written.
    QCOMPARE(painting, (std::vector<bool>{true, true, true}));
    QCOMPARE(offered, (std::vector<bool>{false, false, false}));
    QCOMPARE(b.Translation(), QString("ONE TWO. THREE FOUR. FIVE."));
    QVERIFY(b.E()->AddictLiveSpelling());
    QVERIFY(!b.w.Traduciendo);
    QVERIFY(b.w.Action("actionInterpretation")->isEnabled());
  }

  void spanishToEnglishInterpretationAsksFirst() {
    // Set before the Bench is built, so the window starts out in this direction.
    GeneralOptions.EnglishToSpanish = false;
    Bench b;
    QStringList warnings;
    bool ok = false;
    b.w.ConfirmInformation = [&](const QString& t) {
      warnings << t;
      return ok;
    };
    Type(b.E()->SourceEdit, "Uno dos. Tres.");
    b.E()->SetAddictLiveSpelling(true);
    b.w.actionInterpretationExecute();
    // Refusing the question leaves all as it was: no phrase reaches the engine, no text is written
    // and live spelling stays on.
    QVERIFY(b.engine.phrases.empty());
    QVERIFY(b.Translation().isEmpty());
    QVERIFY(b.E()->AddictLiveSpelling());
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings[0].startsWith("Spanish to English direction is still in a very elementary state.  It will "
                                   "translate only short, simple sentences. It could even cause a crash.  On future"));
    QVERIFY(warnings[0].endsWith("without additional cost to all registered Users."));
    // The second question must come in the language the interface has by then. The setting is
    // global, so it is put back at the end.
    SetInterfaceEnglish(false);
    ok = true;
    b.w.actionInterpretationExecute();
    QVERIFY(warnings[1].startsWith(QString::fromUtf8("La dirección español a inglés está todavía")));
    QVERIFY(warnings[1].endsWith("para todos los usuarios registrados."));
    // Two phrases from the accepted run; the refused one added none.
    QCOMPARE(b.engine.translateFlags, (std::vector<bool>{false, false}));
    SetInterfaceEnglish(true);
  }

  void aFailureThatEscapesTheInterpretationStillRestoresTheWindow() {
    Bench b;
    b.engine.onPhrase = [](int) { throw std::runtime_error("broken phrase"); };
    // The failure is thrown again while it is being reported, so it leaves the command altogether.
    // Live spelling, the enabled window, the closed progress window and Traduciendo must then be
    // restored on the way out, not by code after the loop.
    b.w.ShowError = [](const QString&) { throw std::runtime_error("cannot report"); };
    Type(b.E()->SourceEdit, "One. Two.");
    b.E()->SetAddictLiveSpelling(true);
    bool escaped = false;
    try {
      b.w.actionInterpretationExecute();
    } catch (const std::runtime_error&) {
      escaped = true;
    }
    QVERIFY(escaped);
    QVERIFY(b.E()->AddictLiveSpelling());
    QVERIFY(b.w.isEnabled());
    QVERIFY(b.w.ProgressWindow() == nullptr);
    QVERIFY(!b.w.Traduciendo);
  }
};

}  // namespace

// The class is local to this file, so other code can create it only through this function. The
// object has no parent; the caller receives it.
QObject* NewTranslationRunTest() { return new TranslationRunTest; }

}  // namespace parlino

#include "TranslationRunTest.moc"
