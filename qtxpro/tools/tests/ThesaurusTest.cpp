// The thesaurus over the fixture dictionary: the split of a synonym list
// and its colours on their own, the search with its senses and synonyms in
// both languages, the tree view, and the window with its not-found dialog
// answered by a stand-in, never shown; then the ways in from the other
// tools and the main window.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <cstring>
#include <memory>

#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/SubjectFields.h"
#include "qtxpro/tools/FormConjugate.h"
#include "qtxpro/tools/FormDictionary.h"
#include "qtxpro/tools/WordLookup.h"
#include "qtxpro/tools/FormThesaurus.h"
#include "qtxpro/tools/ReplacementInflection.h"
#include "qtxpro/tools/ThesaurusSearch.h"
#include "qtxpro/tools/ToolConnectionItems.h"
#include "qtxpro/tools/ToolWindows.h"
#include "qtxpro/tools/tests/DictionaryTestSetup.h"
#include "qtxpro/tools/tests/ToolsTests.h"
#include "qtxpro/ui/DocumentEditor.h"
#include "qtxpro/ui/MainWindow.h"
#include "forms/UiText.h"
#include "testing/FixtureDatabases.h"

namespace parlino {
namespace {

// The count decides between synonym and related word. strncpy adds no terminator to a headword
// that fills the limit, so the ones used here are short.
TRegistroPalabra Word(const char* headword, uint8_t count) {
  TRegistroPalabra r;
  std::strncpy(r.Palabra, headword, kMaxCaracteresPalabra);
  r.Repeticiones = count;
  return r;
}

// Turns records into plain strings, which can be compared as a list and print readably when a
// check fails.
std::vector<std::string> Headwords(const std::vector<TRegistroPalabra>& list) {
  std::vector<std::string> words;
  for (const TRegistroPalabra& r : list) words.emplace_back(TextoDePalabra(r));
  return words;
}

// Counts the node itself and everything below it. Only nodes with image 2 are words; the others
// group them and must stay out of the totals.
int WordNodes(const TThesaurusTreeNode& node) {
  int count = node.Image == 2 ? 1 : 0;
  for (const TThesaurusTreeNode& child : node.Children) count += WordNodes(child);
  return count;
}

// Takes the window's place for TThesaurusSearch, so the search runs without widgets. It keeps the
// words not found and counts the direction changes for the tests to check.
class StandInHost : public TWordLookupHost {
 public:
  std::string Entry;
  std::vector<std::string> NotFound;
  int DirectionChanges = 0;
  std::string EntryText() override { return Entry; }
  std::string SelectedBrowserItem() override { return {}; }
  TNotFoundAnswer WordNotFound(const std::string& word) override {
    NotFound.push_back(word);
    return {kNotFoundIgnore, "", false};
  }
  void DirectionChanged() override { ++DirectionChanges; }
  void ProcessMessages() override {}
};

class StandInDialogs : public TThesaurusDialogs {
 public:
  // Holds a reference to the test's list, so the list has to be declared before the window and
  // outlive it.
  explicit StandInDialogs(QStringList& log) : log_(log) {}
  TNotFoundAnswer WordNotFound(QWidget*, const QString& word) override {
    log_ << word;
    return {kNotFoundIgnore, "", false};
  }

 private:
  QStringList& log_;
};

// Reads the word from a window that blocks its caller. The timer is queued before open() and fires
// inside the window's own event loop, where reject() ends the window and lets open() return. The
// word stays empty if no modal window of that type is up.
template <typename Window>
std::string WordOfModal(const std::function<void()>& open) {
  std::string word;
  QTimer::singleShot(0, [&] {
    if (auto* window = qobject_cast<Window*>(QApplication::activeModalWidget())) {
      word = window->Search().SearchedWord();
      window->reject();
    }
  });
  open();
  return word;
}

class ThesaurusTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(tooltest::OpenDictionary(fixtures::SmallDatabase().string(), user_));
    // The captions of technical senses come from these names, such as "Finance" for "mortgage".
    QVERIFY(LoadSubjectFields(fixtures::SmallDatabase().string() + "/"));
    // Inflected words reach their entries through the conjugation library.
    QVERIFY(BindConjugationLibrary(PARLINO_FORMBANK32_FOLDER));
  }
  void cleanupTestCase() {
    // Released in the reverse order of initTestCase, with the dictionary closed last.
    UnbindConjugationLibrary();
    FreeSubjectFields();
    tooltest::CloseDictionary();
  }
  void init() {
    tooltest::ResetOptions();
    SetDefaultThesaurusOptions(ThesaurusOptions);
    ThesaurusOptions.ApplyRestrictions = false;
    ThesaurusOptions.View = 0;
    // A new host for each test, so that DirectionChanges starts from 0.
    host_ = StandInHost{};
    // One log folder serves the whole class, so a window may find records of earlier tests; the
    // checks here do not depend on how many there are.
    FileLocations[FileLocation::Logs] = logs_.path().toStdString();
  }
  void cleanup() { FileLocations[FileLocation::Logs].clear(); }

  // The random first word is drawn among headwords a search can reach.
  void aRandomStartSkipsHeadwordsTheSearchCannotReach() {
    // The headwords are cp1252 bytes. The literal after \xEF is split because "d" and "e" are hex
    // digits and would be read as part of the escape. A word with "ñ" can be reached, while one
    // with "&", a long phrase and the empty headword cannot.
    const struct {
      const char* headword;  // cp1252
      bool reached;
    } cases[] = {
        {"chip", true},          {"Amira", true},
        {"ni\xF1o", true},      {"Ad\xE9la\xEF" "de", false},
        {"Sebasti\xE0", false}, {"AT&T", false},
        {"as you sow, so shall you reap", false}, {"", false},
    };
    for (const auto& c : cases) QCOMPARE(SearchReachesHeadword(c.headword), c.reached);
  }

  void aListSplitsIntoSynonymsAndRelatedWords() {
    // As soon as one word has a count, those with 0 become related words.
    const TSynonymSplit split =
        SplitSynonyms({Word("teal", 2), Word("navy", 1), Word("gray", 0), Word("ash", 0)});
    QCOMPARE(Headwords(split.Synonyms), (std::vector<std::string>{"teal", "navy"}));
    QCOMPARE(Headwords(split.Related), (std::vector<std::string>{"gray", "ash"}));
    // With no counts at all there is nothing to tell the words apart, so all of them are synonyms
    // and the main list is not left empty.
    const TSynonymSplit uncounted = SplitSynonyms({Word("gray", 0), Word("ash", 0)});
    QCOMPARE(uncounted.Synonyms.size(), std::size_t{2});
    QVERIFY(uncounted.Related.empty());
  }

  void repetitionsHaveTheirColours() {
    // The cases sit on both sides of the steps: the colour changes between 6 and 7 and again
    // between 10 and 11, while 7 and 10 share one, as do 11 and 100.
    const std::pair<int32_t, uint32_t> cases[] = {{0, 0x808080}, {1, 0x000080}, {2, 0x008080},
                                                  {6, 0x0000FF}, {7, 0xFF00FF}, {10, 0xFF00FF},
                                                  {11, 0xFF0000}, {100, 0xFF0000},
                                                  {150, 0x000000}};
    for (const auto& [count, rgb] : cases) QCOMPARE(RepetitionColor(count), rgb);
    QCOMPARE(SynonymTextColor(150, false), 0x000000u);
    // With the second argument true the count no longer matters: 2 gives white instead of its own
    // 0x008080.
    QCOMPARE(SynonymTextColor(2, true), 0xFFFFFFu);
  }

  void aWordShowsItsSensesAndSynonymsInBothLanguages() {
    TThesaurusSearch search(host_);
    QVERIFY(search.SearchWord("big"));
    QCOMPARE(search.SearchResult(), uint8_t{1});
    QCOMPARE(search.SearchedWord(), std::string("big"));
    QVERIFY(!search.Tabs().empty());
    const std::vector<std::string> english = Headwords(search.SourceList());
    // Looks for single words instead of comparing whole lists, so other synonyms and their order
    // do not affect the test.
    QVERIFY(std::find(english.begin(), english.end(), "large") != english.end());
    QVERIFY(std::find(english.begin(), english.end(), "great") != english.end());
    const std::vector<std::string> spanish = Headwords(search.TargetList());
    QVERIFY(std::find(spanish.begin(), spanish.end(), "grande") != spanish.end());
    QVERIFY(!search.WordDisplayText().empty());
  }

  void aTechnicalSenseIsCaptionedByItsField() {
    TThesaurusSearch search(host_);
    QVERIFY(search.SearchWord("mortgage"));
    QCOMPARE(search.Tabs().front().Caption, std::string("Finance"));
  }

  void aSpanishVerbBringsItsReflexiveSenses() {
    // The verb is Spanish, so the direction is set first and no change of language takes part in
    // the search.
    GeneralOptions.EnglishToSpanish = false;
    TThesaurusSearch search(host_);
    QVERIFY(search.SearchWord("lavar"));
    TRegistroPalabra last;
    // The reflexive senses follow the verb's own, so the last tab has to belong to "lavarse".
    QVERIFY(search.GetEntry(static_cast<int32_t>(search.Tabs().size()) - 1, last));
    QCOMPARE(std::string(TextoDePalabra(last)), std::string("lavarse"));
  }

  void aWordOfTheOtherLanguageFlipsIt() {
    TThesaurusSearch search(host_);
    // The direction is English to Spanish, but "grande" is found on the Spanish side. The search
    // changes the global option and tells the host once.
    QVERIFY(search.SearchWord("grande"));
    QVERIFY(!GeneralOptions.EnglishToSpanish);
    QCOMPARE(host_.DirectionChanges, 1);
  }

  void theTreeCountsItsWords() {
    TThesaurusSearch search(host_);
    QVERIFY(search.SearchWord("house"));
    TThesaurusTreeNode source, target;
    // The totals are read after the trees are built, and each has to equal the number of word
    // nodes in its tree.
    search.BuildTrees(source, target);
    QVERIFY(!source.Children.empty());
    QCOMPARE(WordNodes(source), search.SourceTreeTotal());
    QCOMPARE(WordNodes(target), search.TargetTreeTotal());
    // Without this, two empty trees with totals of 0 would pass.
    QVERIFY(search.SourceTreeTotal() + search.TargetTreeTotal() > 0);
  }

  void theWindowKeepsItsDisplayOnAnUnknownWord() {
    QStringList notFound;
    TFormThesaurus window(nullptr, "big", std::make_unique<StandInDialogs>(notFound));
    // Both lists are added up, because the split may put a word in either of them.
    const int synonyms = window.ListBoxSynonyms1->count() + window.ListBoxRelated1->count();
    QVERIFY(synonyms > 0);
    QVERIFY(window.LabelSynonyms1->text().endsWith("English Synonyms"));
    window.WordEntry->setEditText("zzzq");
    // An empty argument makes the window search for the text in the entry box.
    window.SearchWord({});
    QCOMPARE(notFound, QStringList{"zzzq"});
    QCOMPARE(window.Search().SearchedWord(), std::string("big"));
    QCOMPARE(window.ListBoxSynonyms1->count() + window.ListBoxRelated1->count(), synonyms);
    // Only the entry box is cleared; the word shown and its lists stay on "big".
    QCOMPARE(window.WordEntry->currentText(), QString());

    window.Action("actionTreeView")->trigger();
    QCOMPARE(window.Views->currentIndex(), 1);
    // The space after the number matters: without it a total of 12 would also match a label
    // starting with 123.
    QVERIFY(window.labelTreeView1->text().startsWith(
        QString::number(window.Search().SourceTreeTotal()) + ' '));
    QVERIFY(window.TreeView1->topLevelItemCount() > 0);
    // The action changed the global option, which would outlive this window.
    ThesaurusOptions.View = 0;
  }

  // A document's gerund reaches its verb as an inflected form; the synonym
  // chosen answers in the gerund too, cased like the word.
  void aGerundAnswersTheSynonymsGerund_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("answer");
    QTest::newRow("Talking") << "Talking" << "Speaking";
    QTest::newRow("TALKING") << "TALKING" << "SPEAKING";
    QTest::newRow("talking") << "talking" << "speaking";
  }
  void aGerundAnswersTheSynonymsGerund() {
    QFETCH(QString, word);
    QFETCH(QString, answer);
    QStringList notFound;
    tooltest::StandInItems items;
    SetToolConnection(&items);
    TFormThesaurus window(nullptr, "", std::make_unique<StandInDialogs>(notFound));
    window.show();
    window.SetConnectedWithWord(true);
    // The case is taken from the document's word before the search, since the entry found is the
    // plain verb "talk" and has lost it.
    window.FCapitalization = CapitalizationOf(ToCp1252(word));
    window.SearchWord(ToCp1252(word));
    QVERIFY2(notFound.isEmpty(), qPrintable(notFound.join(' ')));
    TRegistroPalabra entry;
    // The entry of the selected tab is checked, as its mark decides the form of the answer: "talk"
    // reached from "Talking" turns "speak" into "Speaking".
    QVERIFY(window.Search().GetEntry(window.Search().SelectedTab(), entry));
    QCOMPARE(std::string(TextoDePalabra(entry)), std::string("talk"));
    QCOMPARE(int{entry.Flexion[0]}, 21);
    // An exact match keeps out longer entries that merely contain "speak".
    const auto found = window.ListBoxSynonyms1->findItems("speak", Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    window.ListBoxSynonyms1->setCurrentItem(found.front());
    window.ListBoxSynonyms1->setFocus();
    QTest::mouseClick(window.buttonReplaceInWord, Qt::LeftButton);
    // Cleared before the comparisons, because a failing one returns at once and would leave the
    // pointer to a local object that is gone.
    SetToolConnection(nullptr);
    QCOMPARE(FromCp1252(items.Out), answer);
    QVERIFY(!window.isVisible());
  }

  void theOtherToolsAndTheMainWindowOpenIt() {
    // With recording off, the windows opened here neither add to the shared logs nor start from
    // them.
    CommonToolOptions.KeepSearchRecord = false;
    TFormDictionary dictionary;
    dictionary.SearchWord("big");
    QAction* command = dictionary.findChild<QAction*>("actionMirrorThesaurus");
    QVERIFY(command->isVisible() && command->isEnabled());
    command->trigger();
    QVERIFY(ThesaurusWindow() != nullptr);
    QCOMPARE(ThesaurusWindow()->Search().SearchedWord(), std::string("big"));

    TFormConjugate conjugator(nullptr, "conjugate");
    conjugator.Action("actionMirrorThesaurus")->trigger();
    // The same accessor now gives the conjugator's word, so a second call from another tool takes
    // over what ThesaurusWindow() shows.
    QCOMPARE(ThesaurusWindow()->Search().SearchedWord(), std::string("conjugate"));

    TfrPrincipal main;
    TSpellDoubleEditor* editor = main.ActiveEditor();
    QVERIFY(editor != nullptr);
    editor->SourceEdit->setPlainText("A big house.");
    QTextCursor cursor = editor->SourceEdit->textCursor();
    // Position 3 lies inside "big" with nothing selected, so the command has to find the word
    // around the cursor.
    cursor.setPosition(3);
    editor->SourceEdit->setTextCursor(cursor);
    // Set by hand, since the editor does not get the focus in this test.
    editor->ActiveEdit = editor->SourceEdit;
    std::string shown;
    // Stands in for the main window's way of opening the tool: it runs the real modal window,
    // notes its word and closes it. The empty string returned means no replacement for the
    // document.
    main.OpenThesaurus = [&](const std::string& word, TToolWordPane) {
      shown = WordOfModal<TFormThesaurus>([&] { RunThesaurusWindow(&main, word); });
      return std::string();
    };
    main.Action("acToolsOrvaneZelmarThesaurus")->trigger();
    QCOMPARE(shown, std::string("big"));
  }

 private:
  QTemporaryDir user_;
  QTemporaryDir logs_;
  StandInHost host_;
};

}  // namespace

QObject* NewThesaurusTest() { return new ThesaurusTest; }

}  // namespace parlino

#include "ThesaurusTest.moc"
