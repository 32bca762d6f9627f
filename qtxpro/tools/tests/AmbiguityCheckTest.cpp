// The ambiguity check of the main window over the fixture dictionary, Spanish
// to English, its dialog answered by the test.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>
#include <functional>

#include "common/OptionSections.h"
#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/tools/tests/DictionaryTestSetup.h"
#include "qtxpro/tools/tests/ToolsTests.h"
#include "qtxpro/ui/AmbiguityCheck.h"
#include "qtxpro/ui/DocumentEditor.h"
#include "qtxpro/ui/MainWindow.h"
#include "qtxpro/ui/tests/FakeEngine.h"
#include "testing/FixtureDatabases.h"

namespace parlino {
namespace {

using Dialog = TFormAmbiguityCheckDialog;

// The main window on a Spanish text, the check's options on; each question
// of the dialog is answered by `answer` (the word asked and the dialog).
struct Bench {
  TfrPrincipal w;
  QStringList asked;
  QStringList messages;
  QStringList errors;
  // Unless a test sets its own answer, every question is ignored and the text stays as it is.
  std::function<int(Dialog&)> answer = [](Dialog&) { return Dialog::kIgnore; };
  explicit Bench(const QString& text) {
    w.Contexto = &ArchivosDiccionario;
    w.ShowInformation = [this](const QString& t) { messages << t; };
    w.ShowError = [this](const QString& t) { errors << t; };
    // The word is noted before the answer is worked out, so asked keeps the order of the questions
    // whatever the answer does. The hooks capture this, so a Bench has to stay where it was built.
    w.RunAmbiguityDialog = [this](Dialog& d) {
      asked << d.AmbiguousWord;
      return answer(d);
    };
    w.ActiveEditor()->SourceEdit->setPlainText(text);
  }
  QString Text() { return w.ActiveEditor()->SourceEdit->toPlainText(); }
};

// Picks the suggestion for `form` and returns `result`. The " (" after the form keeps a longer
// word with the same beginning from matching. When the form is not offered it returns kCancel,
// which stops the check.
int Choose(Dialog& d, const QString& form, int result) {
  for (int i = 0; i < d.listboxSuggestions->count(); ++i) {
    if (d.listboxSuggestions->item(i)->text().startsWith(form + " (")) {
      d.listboxSuggestions->setCurrentRow(i);
      // The handler is called directly, so the dialog takes over the row as it would after a
      // click.
      d.listboxSuggestionsClick();
      return result;
    }
  }
  return Dialog::kCancel;
}

class AmbiguityCheckTest : public QObject {
  Q_OBJECT

 private slots:
  // The dictionary and the conjugation library are opened once for all the tests, which is why
  // init only has to restore options and the database folder.
  void initTestCase() {
    QVERIFY(tooltest::OpenDictionary(fixtures::SmallDatabase().string(), user_));
    QVERIFY(BindConjugationLibrary(PARLINO_FORMBANK32_FOLDER));
  }
  void cleanupTestCase() {
    UnbindConjugationLibrary();
    tooltest::CloseDictionary();
  }
  void init() {
    tooltest::ResetOptions();
    GeneralOptions.EnglishToSpanish = false;
    // Set before each test because the last one points it at an empty folder.
    FileLocations[FileLocation::Databases] = fixtures::SmallDatabase().string();
    QTXAdvancedOptions.AmbiguityCheckCaseSensitive = true;
    QTXAdvancedOptions.CheckForInitialH = true;
    QTXAdvancedOptions.CheckForNOmission = true;
    QTXAdvancedOptions.AmbiguityCheckBeforeTranslation = false;
  }

  void aChosenCandidateReplacesTheWordAndTheReportCountsEveryWord() {
    Bench b("Un ano y una ola.");
    b.answer = [](Dialog& d) {
      return d.AmbiguousWord == "ano" ? Choose(d, "a\u00F1o", Dialog::kChange) : int{Dialog::kIgnore};
    };
    QVERIFY(b.w.actionTranslationAmbiguityCheckExecute());
    // Only the two words with a similar form are asked about, though the report below counts all
    // five.
    QCOMPARE(b.asked, QStringList({"ano", "ola"}));
    QCOMPARE(b.Text(), QString("Un a\u00F1o y una ola."));
    QCOMPARE(b.messages, QStringList{"The ambiguity check is complete\n\nWords checked: 5"});
    QVERIFY(b.w.ActiveEditor()->SourceTableStale);
  }

  void theCheckBeforeARunAsksFirstAndTheEngineGetsTheCorrection() {
    QTXAdvancedOptions.AmbiguityCheckBeforeTranslation = true;
    QTXGeneralOptions.AllowBackgroundSave = false;
    Bench b("Un ano.");
    testing_ui::FakeEngine engine;
    b.w.SetEngine(&engine);
    b.w.ChooseSaveFile = [](QString&) { return QString(); };
    // The 99 is a count the engine does not reach here, so finding 0 later proves that the dialog
    // ran, and ran before the first phrase was sent.
    std::size_t phrasesWhenAsked = 99;
    b.answer = [&](Dialog& d) {
      phrasesWhenAsked = engine.phrases.size();
      return Choose(d, "a\u00F1o", Dialog::kChange);
    };
    b.w.acTranslationAutomaticallyExecute();
    QCOMPARE(b.asked, QStringList{"ano"});
    QCOMPARE(phrasesWhenAsked, std::size_t{0});
    QCOMPARE(engine.phrases.size(), std::size_t{1});
    // The closing period travels beside the phrase, as its closing mark.
    QCOMPARE(QString::fromLatin1(engine.phrases[0].c_str()), QString("Un a\u00F1o"));
  }

  void theOptionsDecideWhichPairsAreAsked() {
    // The two options are switched off in turn: the first covers "ano" beside "año", the second
    // "ola" with its missing initial h. Each time the other word must still be asked about.
    QTXAdvancedOptions.CheckForNOmission = false;
    Bench noN("Un ano y una ola.");
    noN.w.actionTranslationAmbiguityCheckExecute();
    QCOMPARE(noN.asked, QStringList{"ola"});
    QTXAdvancedOptions.CheckForNOmission = true;
    QTXAdvancedOptions.CheckForInitialH = false;
    Bench noH("Un ano y una ola.");
    noH.w.actionTranslationAmbiguityCheckExecute();
    QCOMPARE(noH.asked, QStringList{"ano"});
  }

  void ignoreAllAndChangeAllHoldForTheRestOfTheText() {
    Bench ignore("Esta mesa y esta silla.");
    ignore.answer = [](Dialog&) { return int{Dialog::kIgnoreAll}; };
    ignore.w.actionTranslationAmbiguityCheckExecute();
    // The capital belongs to the first question; the later "esta" is covered by the same answer
    // although the check is case sensitive.
    QCOMPARE(ignore.asked, QStringList{"Esta"});

    // Each occurrence keeps its own capitalisation.
    Bench change("Esta mesa y esta silla.");
    change.answer = [](Dialog& d) {
      // The replacement is typed in small letters, yet the first occurrence comes out as "Está"
      // and the second as "está".
      d.editReplaceWith->setText("est\u00E1");
      return int{Dialog::kChangeAll};
    };
    change.w.actionTranslationAmbiguityCheckExecute();
    QCOMPARE(change.asked, QStringList{"Esta"});
    QCOMPARE(change.Text(), QString("Est\u00E1 mesa y est\u00E1 silla."));
  }

  void aVerbFormShowsItsVerbTenseAndPerson() {
    Bench b("esta");
    QStringList shown;
    b.answer = [&shown](Dialog& d) {
      // The labels are filled by the choice, so they are read here while the dialog still exists.
      // Returning kIgnore leaves the text alone.
      const int result = Choose(d, "est\u00E1", Dialog::kIgnore);
      shown << QString::number(d.notebookInformacion->currentIndex()) << d.labelVerb->text()
            << d.labelTense->text() << d.labelPerson->text() << d.editReplaceWith->text();
      return result;
    };
    b.w.actionTranslationAmbiguityCheckExecute();
    QCOMPARE(b.asked, QStringList{"esta"});
    QCOMPARE(shown, QStringList({"0", "estar", "Present Indicative", "3", "est\u00E1"}));
  }

  void changeWaitsForAReplacementAndCancelStopsWithoutAReport() {
    Bench b("Un ano.");
    b.answer = [](Dialog& d) {
      d.editReplaceWith->clear();
      d.buttonChange->click();  // nothing to change to: the dialog stays
      // If the click had closed the dialog, its result would be kChange and the text would be
      // altered; otherwise the test cancels.
      return d.result() == Dialog::kChange ? int{Dialog::kChange} : int{Dialog::kCancel};
    };
    QVERIFY(!b.w.actionTranslationAmbiguityCheckExecute());
    QCOMPARE(b.Text(), QString("Un ano."));
    // The word at which the check stopped stays selected in the editor.
    QCOMPARE(b.w.ActiveEditor()->SourceEdit->textCursor().selectedText(), QString("ano"));
    QVERIFY(b.messages.isEmpty());
  }

  void theCheckRunsOnlyOnSpanishAndSaysWhatItCouldNotOpen() {
    GeneralOptions.EnglishToSpanish = true;
    Bench english("Un ano.");
    english.w.Action("actionTranslationAmbiguityCheck")->trigger();
    // With English as the source, triggering the action neither asks nor reports.
    QVERIFY(english.asked.isEmpty() && english.messages.isEmpty());

    GeneralOptions.EnglishToSpanish = false;
    Bench empty("");
    // An empty text still counts as a completed check, with a report of zero words.
    QVERIFY(empty.w.actionTranslationAmbiguityCheckExecute());
    QCOMPARE(empty.messages, QStringList{"The ambiguity check is complete\n\nWords checked: 0"});

    QTemporaryDir nowhere;
    FileLocations[FileLocation::Databases] = nowhere.path().toStdString();
    Bench missing("Un ano.");
    // The folder exists but holds no databases, so the check fails with one error that names the
    // file and gives no report.
    QVERIFY(!missing.w.actionTranslationAmbiguityCheckExecute());
    QCOMPARE(missing.errors.size(), 1);
    QVERIFY(missing.errors[0].contains("similars.dic"));
    QVERIFY(missing.messages.isEmpty());
  }

 private:
  // One folder serves all the tests of this class, and it goes only after cleanupTestCase has
  // closed the dictionary.
  QTemporaryDir user_;
};

}  // namespace

// The object has no parent, so it belongs to the caller.
QObject* NewAmbiguityCheckTest() { return new AmbiguityCheckTest; }

}  // namespace parlino

#include "AmbiguityCheckTest.moc"
