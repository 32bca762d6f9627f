// The expression builder's phrase search over the fixture dictionary: the
// three modes, the restrictions, the variants, the not-found report, and
// the state it gives back on every path.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QObject>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTemporaryDir>
#include <QtTest>
#include <stdexcept>

#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/tools/ExpressionSearch.h"
#include "qtxpro/tools/FormExpressionBuilder.h"
#include "qtxpro/tools/tests/BuilderTestDialogs.h"
#include "qtxpro/tools/tests/DictionaryTestSetup.h"
#include "qtxpro/tools/tests/ToolsTests.h"
#include "testing/FixtureDatabases.h"

namespace parlino {
namespace {

// Runs the phrase search first through a recording host and then through the expression builder
// window with its dialogs replaced. Every test starts from reset options and a freshly opened
// dictionary, and most end by checking what the search hands back: its flags, the host's counters
// and the global options. The search mode lives in the global ExpressionBuilderOptions.PhraseType,
// while length and part-of-speech limits are set on the search's own Controls, so a test sets both
// before it searches. Tests that touch the log path or the interface language put those globals
// back themselves.
class FakeHost : public TExpressionSearchHost {
 public:
  std::string entry;
  std::vector<std::string> notFound;
  int started = 0;
  int ended = 0;
  int suspended = 0;
  bool throwOnFound = false;
  TExpressionSearch* search = nullptr;
  bool reentryRefused = false;

  std::string EntryText() override { return entry; }
  // Keeps the finished message instead of the arguments, so the tests compare the very text a user
  // would read and cover NoPhrasesFoundText as well.
  void NoPhrasesFound(const std::string& word, std::uint8_t type, bool restricted,
                      bool stopped) override {
    notFound.push_back(NoPhrasesFoundText(word, type, restricted, stopped));
  }
  void SearchStarted(bool, bool) override { ++started; }
  void SearchEnded(bool) override {
    ++ended;
    entry.clear();
  }
  // Called while the search is still running, which makes it the place to try a nested search:
  // SearchWordPhrases has to return false here. The nested call comes before the throw, so one
  // host can do either or both.
  void PhrasesFound() override {
    if (search != nullptr) reentryRefused = !search->SearchWordPhrases("make");
    if (throwOnFound) throw std::runtime_error("display failed");
  }
  // The count is a balance, up on suspend and down on resume. Zero after a search means each
  // suspension was matched, also when an exception cut the search short.
  void SuspendHistory() override { ++suspended; }
  void ResumeHistory() override { --suspended; }
};

using Strings = std::vector<std::string>;

// QCOMPARE on string lists names the first element that differs, which a plain comparison of
// vectors would not show.
QStringList List(const Strings& strings) {
  QStringList list;
  for (const std::string& s : strings) list << QString::fromStdString(s);
  return list;
}

using FakeDialogs = tooltest::RecordingBuilderDialogs;

// QtTest runs the private slots in order of declaration, with init before and cleanup after each
// test. A failed QCOMPARE or QVERIFY returns from its slot at once, so the lines after it do not
// run. Q_OBJECT inside a .cpp needs the .moc include at the end of the file.
class ExpressionSearchTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir* user_ = nullptr;

 private slots:
  // The user folder is new for each test, so nothing stored there by one test can reach the next.
  // The defaults are set after the general reset, so that they have the last word on the builder's
  // options.
  void init() {
    tooltest::ResetOptions();
    SetDefaultExpressionBuilderOptions(ExpressionBuilderOptions);
    user_ = new QTemporaryDir;
    QVERIFY(tooltest::OpenDictionary(fixtures::SmallDatabase().string(), *user_));
  }
  // The dictionary is closed before its user folder goes, because deleting the QTemporaryDir
  // removes the folder from disk.
  void cleanup() {
    tooltest::CloseDictionary();
    delete user_;
  }

  // The forms come from spelling alone: "large" drops its e, "happy" turns y into i before -er,
  // "big" doubles its g. Results such as "happyly" or "creater" are expected; they are candidates
  // to look up, not words known to exist.
  void variantsFormedWithoutTheDictionary() {
    QCOMPARE(AdjectiveForms("large", true), (Strings{"larger", "largest", "largely"}));
    QCOMPARE(AdjectiveForms("happy", true), (Strings{"happier", "happiest", "happyly"}));
    QCOMPARE(AdjectiveForms("big", true), (Strings{"bigger", "biggest", "bigly"}));
    // With false the only form is the adverb in -mente, built on the feminine: the final o becomes
    // a. The accented letter is the single byte E1, not UTF-8.
    QCOMPARE(AdjectiveForms("r\xE1pido", false), (Strings{"r\xE1pidamente"}));
    QCOMPARE(AgentNouns("act"), (Strings{"acter", "actor"}));
    QCOMPARE(AgentNouns("create"), (Strings{"creater", "creator"}));
  }

  void restrictionsFollowTheButtons() {
    FakeHost host;
    TExpressionSearch search(host);
    search.BuildRestrictions();
    QCOMPARE(search.FRestrictions.PartsOfSpeech, std::uint16_t{0x03EF});  // the seven give all
    QCOMPARE(int(search.FRestrictions.WordStructure), 1);
    QVERIFY(!search.Restricted());
    search.Controls.Nou = false;
    search.Controls.Levels[3] = false;
    search.Controls.PhraseWords = 3;
    // The masks are rebuilt from Controls. With Nou off, 0x03EF loses bits 5, 7 and 8 and becomes
    // 0x024F, that is bits 0, 1, 2, 3, 6 and 9.
    search.BuildRestrictions();
    QCOMPARE(search.FRestrictions.PartsOfSpeech,
             std::uint16_t((1u << 9) | (1u << 0) | (1u << 2) | (1u << 6) | (1u << 1) | (1u << 3)));
    // Switching off Levels[3] still leaves bit 3 set, so an index into Levels is not a bit number
    // of WordLevels.
    QCOMPARE(search.FRestrictions.WordLevels, std::uint16_t((1u << 1) | (1u << 2) | (1u << 3) | (1u << 8)));
    // The chosen length has to reach the global options too, not just the search's own
    // restrictions.
    QCOMPARE(ExpressionBuilderOptions.PhraseWords, 3);
    QVERIFY(search.Restricted());
  }

  void theThreeModesFindTheirPhrases() {
    struct Row {
      std::uint8_t type;
      const char* word;
      int phraseWords;
      Strings phrases;
    };
    const Row rows[] = {
        {kStartingWith, "make", 5, {"make up", "make up one's mind"}},
        {kStartingWith, " make ", 2, {"make up"}},
        {kEndingWith, "cream", 5, {"ice cream", "ice-cream"}},
        {kEndingWith, "after", 5, {"look after", "shortly after"}},
    };
    for (const Row& row : rows) {
      // A new host and search for each row, so that the counters start at zero and no list is
      // carried over from the row before.
      FakeHost host;
      TExpressionSearch search(host);
      ExpressionBuilderOptions.PhraseType = row.type;
      search.Controls.PhraseWords = row.phraseWords;
      QVERIFY(search.SearchWordPhrases(row.word));
      QCOMPARE(List(search.FoundPhrases), List(row.phrases));
      QCOMPARE(int(search.FSearchResult), 1);
      QVERIFY(search.FFirstPosition > 0);
      QCOMPARE(host.ended, 1);
    }
  }

  void theCombinedSearchListsAllThreeAndRestoresItsState() {
    FakeHost host;
    TExpressionSearch search(host);
    ExpressionBuilderOptions.PhraseType = kContaining;
    search.CombinedSearch("care");
    // Containing, then starting (none) and ending (the chain of "care").
    QVERIFY(std::find(search.FoundPhrases.begin(), search.FoundPhrases.end(), "take care of") !=
            search.FoundPhrases.end());
    // The combined search goes through the modes one after another, so the mode and the three
    // flags must be back at their resting values afterwards, or the next single search would run
    // with the wrong ones.
    QCOMPARE(search.SearchList.empty(), false);
    QCOMPARE(int(ExpressionBuilderOptions.PhraseType), int(kContaining));
    QVERIFY(!search.FStepping);
    QVERIFY(search.FShowNotFound);
    QVERIFY(search.FClearList);
    QCOMPARE(host.suspended, 0);
    // The starting pass finds nothing for "care", yet no message may appear when another pass has
    // found phrases.
    QVERIFY(host.notFound.empty());
  }

  void nothingFoundIsReportedAndThePreviousPhrasesStay() {
    FakeHost host;
    TExpressionSearch search(host);
    QVERIFY(search.SearchWordPhrases("make"));
    const Strings before = search.FoundPhrases;
    // The return value tells that the search ran, not that it found something: "qqz" gives true
    // with result 2, and only a refused search gives false.
    QVERIFY(search.SearchWordPhrases("qqz"));
    QCOMPARE(int(search.FSearchResult), 2);
    QCOMPARE(search.FoundPhrases, before);
    QCOMPARE(search.FSearchedWord, std::string("make"));
    QCOMPARE(host.notFound, Strings{"No phrases starting with the word \"qqz\" were found."});
    search.Controls.Nou = false;
    // A stop asked for before the search begins is not lost: the next search ends as terminated,
    // and its message carries both the advice on restrictions, since Nou is off, and the sentence
    // on the stop. The request is then used up, as the check on FStopRequested shows.
    search.Stop();
    QVERIFY(search.SearchWordPhrases("qqz"));
    QCOMPARE(host.notFound.back(),
             std::string("No phrases starting with the word \"qqz\" were found.  Try unrestricting "
                         "your searches.  Process was terminated by user."));
    QVERIFY(!search.FStopRequested);
    // An empty entry searches nothing and still ends the search.
    const int ended = host.ended;
    QVERIFY(search.SearchWordPhrases("   "));
    QCOMPARE(host.ended, ended + 1);
  }

  void aSearchInsideASearchIsRefusedAndAFailureEndsIt() {
    FakeHost host;
    TExpressionSearch search(host);
    host.search = &search;
    QVERIFY(search.SearchWordPhrases("make"));
    QVERIFY(host.reentryRefused);
    // Without the nested search the exception alone is tested. It has to reach the caller, and on
    // its way out the flags, the history suspension and the started and ended counts must still be
    // put right.
    host.search = nullptr;
    host.throwOnFound = true;
    ExpressionBuilderOptions.PhraseType = kContaining;
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, search.CombinedSearch("care"));
    QVERIFY(!search.Searching());
    QVERIFY(!search.FStepping);
    QCOMPARE(host.suspended, 0);
    QCOMPARE(host.started, host.ended);
  }

  void theWordsVariantsAddTheirPhrasesInDictionaryOrder() {
    FakeHost host;
    TExpressionSearch search(host);
    QVERIFY(search.SearchWordPhrases("short"));
    QCOMPARE(search.FoundPhrases, (Strings{"short cut"}));
    ExpressionBuilderOptions.UseInflections = true;
    QVERIFY(search.SearchWordPhrases("short"));  // the adverb "shortly" joins
    QCOMPARE(search.FoundPhrases, (Strings{"short cut", "shortly after"}));
    // Of the forms of "short" just the adverb enters the list; "shorter" and "shortest" do not.
    QCOMPARE(search.SearchList, (Strings{"short", "shortly"}));
    // A word that is no entry has no plural or singular step.
    ExpressionBuilderOptions.PhraseType = kEndingWith;
    // Inflections are still on, but "creams" is not reduced to "cream", which would have found
    // "ice cream".
    QVERIFY(search.SearchWordPhrases("creams"));
    QCOMPARE(int(search.FSearchResult), 2);
  }

  void theWindowSearchesShowsAndRestrictsAsTheUserExpects() {
    QStringList messages;
    TFormExpressionBuilder window(nullptr, "make", std::make_unique<FakeDialogs>(&messages));
    QComboBox* entry = window.WordEntry;
    QAction* search = window.Action("actionSearchPhrases");
    // The command stays disabled for an inner space, a hyphen, a wildcard and a blank entry.
    for (const char* text : {"ma ke", "ma-ke", "ma*", "  "}) {
      entry->setEditText(text);
      QVERIFY2(!search->isEnabled(), text);
    }
    // The typed command is cut out and the word searched.
    entry->setEditText("make execute search");
    QCOMPARE(window.Search().FSearchedWord, std::string("make"));
    QCOMPARE(window.findChild<QLabel*>("labelFoundPhrases")->text(),
             QString("\"make\" 2 Matches Found"));
    auto* output = window.findChild<QListWidget*>("listOutput");
    QVERIFY(output->count() >= 1);
    QVERIFY(output->item(0)->text().startsWith(QString::fromUtf8("\u2022 make up  (")));
    QVERIFY(entry->currentText().isEmpty());

    // Releasing one button of the full set keeps it alone; releasing it
    // again puts all seven down.
    auto* nou = window.findChild<QToolButton*>("buttonNou");
    nou->click();
    QVERIFY(nou->isChecked());
    QVERIFY(!window.findChild<QToolButton*>("buttonVrb")->isChecked());
    nou->click();
    for (const char* name : {"buttonVrb", "buttonNou", "buttonAdj", "buttonAdv", "buttonPre",
                             "buttonCnj", "buttonInt"}) {
      QVERIFY2(window.findChild<QToolButton*>(name)->isChecked(), name);
    }
    auto* length = window.findChild<QSpinBox*>("updownPhraseNumberOfWords");
    length->setValue(5);
    // text() is what the box displays; value() would still give 5.
    QCOMPARE(length->text(), QString("+"));

    // Declared before the printer, so the folder outlives it. Printing to a PDF file needs no real
    // printer, and the returned list holds the printed texts in order.
    QTemporaryDir pdf;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf.filePath("make.pdf"));
    QCOMPARE(window.PrintWordPhrases(printer),
             (QStringList{"Verbaro Printed Results (Expression Builder)", "Word: ", "make",
                          "\"make\" 2 Matches Found", "make up", "make up one's mind"}));

    window.SearchWordPhrases("qqz");
    QCOMPARE(messages, QStringList{"No phrases starting with the word \"qqz\" were found."});
    QCOMPARE(window.findChild<QListWidget*>("listFoundPhrases")->count(), 2);
  }

  void walksGoToTheNearestSingleWordWithPhrases() {
    QStringList messages;
    TFormExpressionBuilder window(nullptr, "make", std::make_unique<FakeDialogs>(&messages));
    window.SearchWordPhrases("make");
    const std::int32_t make = window.Search().FFirstPosition;
    QVERIFY(window.Action("actionNextWord")->isEnabled());
    window.Action("actionNextWord")->trigger();
    QCOMPARE(window.Search().FSearchedWord, std::string("mother"));
    window.Action("actionPreviousWord")->trigger();
    QCOMPARE(window.Search().FSearchedWord, std::string("make"));
    QCOMPARE(window.Search().FFirstPosition, make);
    // "look after", a phrase, is passed over.
    window.Action("actionPreviousWord")->trigger();
    QCOMPARE(window.Search().FSearchedWord, std::string("look"));
    // Words passed over during a walk raise no not-found message.
    QVERIFY(messages.isEmpty());
    QVERIFY(window.findChild<QPushButton*>("buttonStopProcess")->isEnabled() == false);
    QCOMPARE(window.Action("actionNextWord")->property("helpContext").toInt(), 4);
    QCOMPARE(window.Action("actionDictionary")->shortcut(), QKeySequence("Ctrl+I"));
    QCOMPARE(window.Action("actionMirrorThesaurus")->shortcut(), QKeySequence("Ctrl+M"));
  }

  void theFirstWordComesFromTheOptions() {
    QTemporaryDir logs;
    FileLocations[FileLocation::Logs] = logs.path().toStdString();
    CommonToolOptions.KeepSearchRecord = true;
    QStringList messages;
    CommonToolOptions.InitialWordSelection = 0;
    {
      TFormExpressionBuilder window(nullptr, {}, std::make_unique<FakeDialogs>(&messages));
      const std::string& word = window.Search().FSearchedWord;
      // Selection 0 does not promise a particular word, so only its form is checked: not empty,
      // with no space or hyphen.
      QVERIFY(!word.empty() && word.find_first_of(" -") == std::string::npos);
    }
    CommonToolOptions.InitialWordSelection = 1;
    // No history: the default word, and the choice becomes the default's.
    {
      TFormExpressionBuilder window(nullptr, {}, std::make_unique<FakeDialogs>(&messages));
      QCOMPARE(window.Search().FSearchedWord, std::string("a"));
      QCOMPARE(int(CommonToolOptions.InitialWordSelection), 2);
    }
    // The path is global and its folder goes when this test returns, so it is cleared for the
    // tests that follow.
    FileLocations[FileLocation::Logs].clear();
  }

  void goingBackRestoresTheWordItsModeAndItsInterfaceLanguage() {
    QTemporaryDir logs;
    FileLocations[FileLocation::Logs] = logs.path().toStdString();
    CommonToolOptions.KeepSearchRecord = true;
    QStringList messages;
    {
      TFormExpressionBuilder window(nullptr, "make", std::make_unique<FakeDialogs>(&messages));
      // The first search is made in Spanish and in the starting mode, the second in English and in
      // the ending mode, so going back must change both settings to match the older record.
      GeneralOptions.EnglishInterface = false;
      SetInterfaceEnglish(false);
      window.SearchWordPhrases("make");
      GeneralOptions.EnglishInterface = true;
      SetInterfaceEnglish(true);
      ExpressionBuilderOptions.PhraseType = kEndingWith;
      window.SearchWordPhrases("cream");
      QCOMPARE(window.Search().FoundPhrases, (Strings{"ice cream", "ice-cream"}));
      QVERIFY(window.Action("actionBack")->isEnabled());
      window.Action("actionBack")->trigger();
      QCOMPARE(window.Search().FSearchedWord, std::string("make"));
      QCOMPARE(int(ExpressionBuilderOptions.PhraseType), int(kStartingWith));
      QCOMPARE(window.Search().FoundPhrases.size(), std::size_t{2});
      QCOMPARE(window.windowTitle(), QString("Constructor de Expresiones - [make]"));
      QVERIFY(ExpressionBuilderOptions.ApplyRestrictions);
      QVERIFY(window.Action("actionForward")->isEnabled());
      // Index 1 means two records, "make" and "cream".
      QCOMPARE(window.History().LastIndex(), 1);  // the restore recorded nothing
    }
    // Going back left the interface in Spanish, and that setting would last into later tests.
    SetInterfaceEnglish(true);
    FileLocations[FileLocation::Logs].clear();
  }
};

}  // namespace

// The class is hidden in the unnamed namespace, so this function is the way to it from outside.
// The object has no parent; the caller owns it.
QObject* NewExpressionSearchTest() { return new ExpressionSearchTest; }

}  // namespace parlino

#include "ExpressionSearchTest.moc"
