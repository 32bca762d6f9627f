// The dictionary window's search and what it shows, without the window:
// a stand-in host answers for the entry box, the browser and the dialogs.
// The lookups run on the small fixture dictionary, and the main ones again
// on the bundled dictionary.
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/CaracteresEspanoles.h"
#include "common/DLLList.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/base/UserIndexes.h"
#include "qtxpro/tools/DictionarySearch.h"
#include "qtxpro/tools/MeaningsDisplay.h"
#include "qtxpro/tools/SearchHistory.h"
#include "qtxpro/tools/tests/DictionaryTestSetup.h"
#include "qtxpro/tools/tests/ToolsTests.h"
#include "testing/FixtureDatabases.h"

namespace parlino {
namespace {

// Plays the window for TDictionarySearch: it answers from fields a test fills in beforehand and
// counts the calls it gets. Each test declares it before the search that refers to it, so that it
// is destroyed after that search.
class FakeHost : public TDictionarySearchHost {
 public:
  std::string Entry;
  std::string Browser;
  std::vector<std::string> NotFound;
  // The same answer goes back on each call, so a test that answers kNotFoundSearch has to suggest
  // a word the dictionary holds, and must change the answer before it searches for something that
  // should stay unfound.
  TNotFoundAnswer Answer{kNotFoundIgnore, "", false};
  int Pumps = 0;
  int Started = 0;
  int Ended = 0;
  int DirectionChanges = 0;
  // Runs inside ProcessMessages, that is, in the middle of a scan. This is how a test does what a
  // user could do while a search is still running: start another one, pick a list item or press
  // Stop.
  std::function<void()> DuringPump;

  std::string EntryText() override { return Entry; }
  std::string SelectedBrowserItem() override { return Browser; }
  void ProcessMessages() override {
    ++Pumps;
    if (DuringPump) DuringPump();
  }
  void SearchStarted(bool) override { ++Started; }
  void SearchEnded(bool, bool) override { ++Ended; }
  bool Stopped = false;
  // Keeps the words asked about in order, so a test can check both which word reached the dialog
  // and that it was asked only once. Stopped holds the flag of the latest call alone.
  TNotFoundAnswer WordNotFound(const std::string& word, bool stoppedByUser) override {
    NotFound.push_back(word);
    Stopped = stoppedByUser;
    return Answer;
  }
  void DirectionChanged() override { ++DirectionChanges; }
  void ResultsChanged() override {}
};

// The parts of an entry the tests compare. Equality covers all four fields, so "house" marked as a
// plural does not match a plain "house", and a lost or extra mark fails the test.
struct Shown {
  std::string Headword;
  uint8_t Part;
  bool PluralOf;
  bool FeminineOf;
  bool operator==(const Shown&) const = default;
};

// Reads from index 0 until Entry refuses one, which gives the entries in the order shown. The one
// record is filled again on each turn, so the headword is copied out of it first.
std::vector<Shown> Entries(const TDictionarySearch& search) {
  std::vector<Shown> out;
  TRegistroPalabra r;
  for (int32_t i = 0; search.Entry(i, r); ++i)
    out.push_back({std::string(TextoDePalabra(r)), r.ParteDeLaOracion, IsPluralOf(r), IsFeminineOf(r)});
  return out;
}

bool Has(const std::vector<Shown>& entries, const Shown& wanted) {
  return std::find(entries.begin(), entries.end(), wanted) != entries.end();
}

// A null list gives an empty result, so callers need no check of their own.
std::vector<std::string> Headwords(const TDLLList* list) {
  std::vector<std::string> out;
  TRegistroPalabra r;
  for (int32_t i = 0; list != nullptr && list->GetRecord(i, r); ++i)
    out.emplace_back(TextoDePalabra(r));
  return out;
}

bool Contains(const std::vector<std::string>& items, const std::string& item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

// The list returned by RelatedExpressions has to be released by whoever asked for it. The
// headwords are copied first, because nothing may read the list after TerminarBusqueda.
std::vector<std::string> RelatedOf(TDictionarySearch& search) {
  TDLLList* related = search.RelatedExpressions();
  std::vector<std::string> out = Headwords(related);
  if (related != nullptr) DictionaryLibrary.TerminarBusqueda(&related);
  return out;
}

// The lookups both dictionaries must answer alike.
class SearchCases : public QObject {
  Q_OBJECT

 public:
  // The database decides which dictionary the same tests run on, through the two factory functions
  // at the end. A lookup added here must hold for both, which is why entries are looked for by
  // content and not counted.
  explicit SearchCases(std::string database) : database_(std::move(database)) {}

 private slots:
  // When this check fails, Qt Test runs none of the class's tests. The user folder is a member so
  // that it still exists when cleanupTestCase closes the dictionary opened with it.
  void initTestCase() { QVERIFY(tooltest::OpenDictionary(database_, user_)); }
  void cleanupTestCase() { tooltest::CloseDictionary(); }
  void init() { tooltest::ResetOptions(); }

  void aPluralShowsTheNounsOfItsSingularMarked() {
    FakeHost host;
    TDictionarySearch search(host);
    search.SearchWord("houses");
    // The result code as these tests use it: 1 when something was found, 2 when nothing was, 0
    // when there was no word to search for.
    QCOMPARE(search.SearchResult(), uint8_t{1});
    QVERIFY(!search.ListMode());
    QCOMPARE(search.CurrentPartOfSpeech(), PartOfSpeech::Noun);
    QVERIFY(Has(Entries(search), {"house", PartOfSpeech::Noun, true, false}));
    QVERIFY(host.NotFound.empty());
  }

  // The word leads to two headwords. "profesora" is one step away and marked only as a plural;
  // "profesor" is two steps away, so its noun and its adjective must carry the plural and the
  // feminine mark together.
  void aSpanishFemininePluralReachesTheMasculineOfBothGenders() {
    GeneralOptions.EnglishToSpanish = false;
    FakeHost host;
    TDictionarySearch search(host);
    search.SearchWord("profesoras");
    const std::vector<Shown> entries = Entries(search);
    QVERIFY(Has(entries, {"profesora", PartOfSpeech::Noun, true, false}));
    QVERIFY(Has(entries, {"profesor", PartOfSpeech::Noun, true, true}));
    QVERIFY(Has(entries, {"profesor", PartOfSpeech::Adjective, true, true}));
    QCOMPARE(search.CurrentPartOfSpeech(), PartOfSpeech::Noun);
  }

  // The partner is looked for in both directions, and it carries no mark, as neither form is a
  // plural or a feminine of the other. A new host and search for each pair keep the first result
  // from passing for the second.
  void aSpanishVerbBringsItsPronominalPartner() {
    GeneralOptions.EnglishToSpanish = false;
    const std::pair<const char*, const char*> pairs[] = {{"lavar", "lavarse"}, {"lavarse", "lavar"}};
    for (const auto& [word, partner] : pairs) {
      FakeHost host;
      TDictionarySearch search(host);
      search.SearchWord(word);
      const std::vector<Shown> entries = Entries(search);
      // The test for empty comes first because front() on an empty vector is undefined.
      QVERIFY2(!entries.empty() && entries.front().Headword == word, word);
      QVERIFY2(Has(entries, {partner, PartOfSpeech::Verb, false, false}), word);
    }
  }

  // The options start out as English to Spanish. The search changes the global direction by itself
  // when the word belongs to the other side, and the host hears of it exactly once.
  void aWordOfTheOtherLanguageTurnsTheProgramAround() {
    FakeHost host;
    TDictionarySearch search(host);
    search.SearchWord("hogar");
    QVERIFY(!GeneralOptions.EnglishToSpanish);
    QCOMPARE(host.DirectionChanges, 1);
    QCOMPARE(Entries(search).front().Headword, std::string("hogar"));
  }

  // With root expressions on, a phrase gives a list of expressions that share its first word. The
  // phrase searched for has to be at the top and selected, and the entries shown have to be its
  // own, not those of a neighbour in the list.
  void rootExpressionsListTheWordsExpressionsWithItOnTop() {
    DictionaryOptions.DisplayRootExpressions = true;
    FakeHost host;
    TDictionarySearch search(host);
    search.SearchWord("ice cream");
    QVERIFY(search.ListMode());
    const std::vector<std::string>& items = search.ListItems();
    QVERIFY(!items.empty());
    QCOMPARE(items.front(), std::string("ice cream"));
    QCOMPARE(search.SelectedListItem(), 0);
    QVERIFY(std::all_of(items.begin(), items.end(), [](const std::string& i) {
      return CompareDictionaryText(i, "ice ", true) == 0;  // "ice-cream" too
    }));
    QCOMPARE(search.SearchedWord(), std::string("ice cream"));
    QCOMPARE(Entries(search).front().Headword, std::string("ice cream"));
    // The list search must leave the user's option as it was.
    QVERIFY(DictionaryOptions.DisplayRootExpressions);
  }

  void aPatternListsHeadwordsThatMatchIt() {
    FakeHost host;
    TDictionarySearch search(host);
    search.SearchWord("*ing");
    QVERIFY(search.ListMode());
    QVERIFY(!search.ListItems().empty());
    // The size is tested first because size() - 3 is unsigned: for a two-letter item it would wrap
    // round to a huge position and compare would throw.
    for (const std::string& item : search.ListItems())
      QVERIFY2(item.size() >= 3 && item.compare(item.size() - 3, 3, "ing") == 0, item.c_str());
    QVERIFY(host.Pumps > 0);  // the whole-file scan let the window run
  }

  // A phrase must turn up in its own list of related expressions, whether a blank ("look after")
  // or a hyphen ("well-being") separates its words.
  void relatedExpressionsAreThoseOfTheLastWord() {
    DictionaryOptions.DisplayRootExpressions = true;
    const std::pair<const char*, const char*> cases[] = {{"look after", "look after"},
                                                          {"well-being", "well-being"}};
    for (const auto& [word, phrase] : cases) {
      FakeHost host;
      TDictionarySearch search(host);
      search.SearchWord(word);
      QVERIFY2(Contains(RelatedOf(search), phrase), word);
    }
  }

 private:
  std::string database_;
  QTemporaryDir user_;
};

// What only the fixture shows.
class DictionarySearchTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(tooltest::OpenDictionary(fixtures::SmallDatabase().string(), user_));
  }
  void cleanupTestCase() { tooltest::CloseDictionary(); }
  void init() { tooltest::ResetOptions(); }

  // "hause" is not found, the dialog answers with "house", and that word is searched for in the
  // same call. One question and result 1 show that the suggestion did not bring up the dialog
  // again.
  void nothingFoundAsksTheDialogAndASuggestionIsSearched() {
    FakeHost host;
    host.Answer = {kNotFoundSearch, "house", false};
    TDictionarySearch search(host);
    search.SearchWord("hause");
    QCOMPARE(host.NotFound, std::vector<std::string>{"hause"});
    QCOMPARE(search.SearchResult(), uint8_t{1});
    QCOMPARE(Entries(search).front().Headword, std::string("house"));

    // Without this change the second search would be answered with "house" too and would end with
    // result 1 instead of 2.
    host.Answer = {kNotFoundIgnore, "", false};
    search.SearchWord("*zzq");
    QCOMPARE(host.NotFound.back(), std::string("*zzq"));
    QCOMPARE(search.SearchResult(), uint8_t{2});
    QCOMPARE(Entries(search).front().Headword, std::string("house"));  // the last results stay
  }

  // An empty argument makes the search take the host's entry text. "hou" is no headword, so the
  // browser's selected item is tried next, and only if that failed as well would the dialog be
  // asked.
  void theEntryWordIsTriedAgainAsTheBrowsersChoice() {
    FakeHost host;
    host.Entry = "hou";
    host.Browser = "house";
    TDictionarySearch search(host);
    search.SearchWord("");
    QVERIFY(host.NotFound.empty());
    QCOMPARE(search.SearchedWord(), std::string("house"));
  }

  // Blanks and hyphens alone leave no word to search for. SearchEnded is still called once
  // although SearchStarted was not, so a host must not rely on the two coming in pairs.
  void anEmptyEntrySearchesNothing() {
    FakeHost host;
    host.Entry = "  -- ";
    TDictionarySearch search(host);
    search.SearchWord("");
    QCOMPARE(host.Started, 0);
    QCOMPARE(host.Ended, 1);
    QCOMPARE(search.SearchResult(), uint8_t{0});
    QVERIFY(search.Results() == nullptr);
  }

  void aSearchIsRefusedWhileAnotherScanRuns() {
    FakeHost host;
    TDictionarySearch search(host);
    search.SearchWord("house");
    // Only the address is compared later. The list must not be read through this pointer after the
    // next search, which puts another list in its place.
    const TDLLList* before = search.Results();
    int nested = 0;
    // Both calls are made while the "*ing" scan is running and must do nothing. Started shows it:
    // one for "house" and one for "*ing" make 2, and a nested search for "car" would raise the
    // count.
    host.DuringPump = [&] {
      ++nested;
      search.SearchWord("car");
      search.SelectListItem(0);
      QVERIFY(search.Searching());
    };
    search.SearchWord("*ing");
    QVERIFY(nested > 0);
    QCOMPARE(host.Started, 2);
    QVERIFY(search.ListMode());
    QVERIFY(search.Results() != before);
    QVERIFY(!search.Searching());
  }

  // The pattern matches no headword, so the dialog is asked in any case, and what is tested is the
  // flag telling it that the user ended the scan.
  void stopEndsTheScanAndTheDialogSaysSo() {
    FakeHost host;
    TDictionarySearch search(host);
    host.DuringPump = [&] { search.Stop(); };
    search.SearchWord("*zzq");
    QCOMPARE(host.NotFound, std::vector<std::string>{"*zzq"});
    QVERIFY(host.Stopped);
  }

  // While the history is restoring, a word that is not found is still reported once, but the
  // window must not come up without an entry. The default answer is to ignore, so "a" comes from
  // the search itself and not from the dialog.
  void aLostWordAtStartUpGivesWayToTheWordA() {
    THistory history;
    history.Restoring = true;
    FakeHost host;
    TDictionarySearch search(host, &history);
    search.SearchWord("zzqx");
    QCOMPARE(host.NotFound, std::vector<std::string>{"zzqx"});
    QCOMPARE(search.SearchedWord(), std::string("a"));
  }

  // "hogar" is the word that turns the program around in an ordinary search. With Stepping set,
  // the same word must end with result 2, no question asked and the direction unchanged.
  void steppingNeitherAsksNorTurnsAround() {
    FakeHost host;
    TDictionarySearch search(host);
    search.Stepping = true;
    search.SearchWord("hogar");
    QVERIFY(host.NotFound.empty());
    QVERIFY(GeneralOptions.EnglishToSpanish);
    QCOMPARE(search.SearchResult(), uint8_t{2});
  }

  // The entries added here remain in the open dictionary for the tests that follow, since the
  // database is opened once for the class. The other tests do not look the word up.
  void morePartsOfOneKindThanTheTableHeldAreAllKept() {
    for (int i = 0; i < 23; ++i) {
      TRegistroPalabra entry;
      std::strcpy(entry.Palabra, "quokka");
      entry.ParteDeLaOracion = PartOfSpeech::Noun;
      TRegistroPalabra* pointer = &entry;
      QVERIFY(DictionaryLibrary.MeterAcepIngles(&ArchivosDiccionario, &pointer, 0) > 0);
    }
    // The indexes are built again after the last insertion, so that the search can find the new
    // entries.
    BuildUserIndexes(ArchivosDiccionario);
    FakeHost host;
    TDictionarySearch search(host);
    search.SearchWord("quokka");
    QCOMPARE(search.PartOfSpeechRow(PartOfSpeech::Noun).size(), std::size_t{23});
    QCOMPARE(MeaningTabs(search, true).size(), std::size_t{23});
    // The row holds entry indexes counted from 0, so 23 entries end at 22.
    QCOMPARE(search.PartOfSpeechRow(PartOfSpeech::Noun).back(), 22);
  }

  void aLongCaptionIsShortened() {
    FakeHost host;
    TDictionarySearch search(host);
    search.SearchWord("house");
    const std::vector<TMeaningTab> tabs = MeaningTabs(search, true);
    QCOMPARE(tabs.front().Caption, std::string("home"));  // the best synonym
    TRegistroPalabra longest;
    TRegistroPalabra* pointer = &longest;
    // Walks the English records from position 1 until a headword of exactly 50 characters is in
    // the record. If there is none, the loop runs to the end and the comparison after it stops the
    // test. The caption expected is then the first 30 characters plus "...", 33 in all.
    for (int32_t p = 1; DictionaryLibrary.LeerPosicion(&ArchivosDiccionario, true, p, &pointer); ++p)
      if (TextoDePalabra(longest).size() == 50) break;
    QCOMPARE(TextoDePalabra(longest).size(), std::size_t{50});
    search.SearchWord(std::string(TextoDePalabra(longest)));
    const std::vector<TMeaningTab> shortened = MeaningTabs(search, true);
    QCOMPARE(shortened.front().Caption,
             std::string(TextoDePalabra(longest).substr(0, 30)) + "...");
  }

  // Two trees are built from one search, with the related list and with null in its place, so the
  // extra node can only come from the list. The list is released after the last tree is built.
  void theTreeListsRelatedExpressionsOnlyWhenGiven() {
    FakeHost host;
    TDictionarySearch search(host);
    search.SearchWord("being");
    TDLLList* related = search.RelatedExpressions();
    const auto hasRelatedNode = [](const TMeaningsTreeNode& root) {
      return std::any_of(root.Children.begin(), root.Children.end(), [](const TMeaningsTreeNode& n) {
        return n.Caption.find("Related Expressions") != std::string::npos;
      });
    };
    const TMeaningsTreeNode with = BuildMeaningsTree(search, related, false, false);
    QCOMPARE(with.Caption, std::string("being"));
    QVERIFY(hasRelatedNode(with));
    QVERIFY(!hasRelatedNode(BuildMeaningsTree(search, nullptr, false, false)));
    DictionaryLibrary.TerminarBusqueda(&related);
  }

 private:
  QTemporaryDir user_;
};

// Icons and descriptors of the meanings list.
class MeaningLinesTest : public QObject {
  Q_OBJECT

 private slots:
  // The third argument turns on the once-a-run marking. Levels 0, 0, 1, 1 then give 58 for the
  // very first line, 52 for level 0's next line, 53 where level 1 starts, and -1, no icon, for its
  // repeat. With it off, each line shows its level's own icon: 52, 52, 53, 53.
  void translationsGetTheirLevelsIconOnceARun() {
    TDLLList list(0, true, false, false);
    for (uint8_t level : {0, 0, 1, 1}) {
      TRegistroPalabra r;
      r.Nivel = level;
      std::strcpy(r.Palabra, "x");
      list.Insert(r);
    }
    std::vector<int32_t> icons;
    for (const TMeaningLine& line : MeaningLines(&list, "y", true, false, true))
      icons.push_back(line.Icon);
    QCOMPARE(icons, (std::vector<int32_t>{58, 52, 53, -1}));
    icons.clear();
    for (const TMeaningLine& line : MeaningLines(&list, "y", false, false, true))
      icons.push_back(line.Icon);
    QCOMPARE(icons, (std::vector<int32_t>{52, 52, 53, 53}));
  }

  void levelLooksByTable() {
    struct Row {
      uint8_t Level;
      int32_t First, Other, Tab;
    };
    for (const Row& row : {Row{0, 58, 52, 0}, Row{1, 57, 53, 1}, Row{2, 44, 54, 2},
                           Row{5, 45, 55, 3}, Row{7, 45, 56, 4}, Row{9, 45, 61, 9}}) {
      QCOMPARE(FirstTranslationIcon(row.Level), row.First);
      QCOMPARE(OtherLineIcon(row.Level), row.Other);
      QCOMPARE(LevelTabImage(row.Level), row.Tab);
    }
    // Starts at 1 so that a write would show: for a level without a colour the function returns
    // false and must leave the caller's value alone.
    uint32_t rgb = 1;
    QVERIFY(!LevelColor(8, rgb));
    QCOMPARE(rgb, 1u);
    // The file number is one less than the field number, padded to three digits, so field 4 gives
    // 003. Field 0 has no picture and gives an empty string instead of a path.
    QCOMPARE(SubjectFieldPicture("/img/", 4), std::string("/img/003.bmp"));
    QCOMPARE(SubjectFieldPicture("/img/", 0), std::string());
  }
};

}  // namespace

// The test classes sit in an unnamed namespace, so a runner can reach them only through these
// functions. Each call creates a new object, which then belongs to the caller.
QObject* NewDictionarySearchTest() { return new DictionarySearchTest; }
QObject* NewFixtureSearchCases() { return new SearchCases(fixtures::SmallDatabase().string()); }
QObject* NewBundledSearchCases() { return new SearchCases(tooltest::BundledDatabase()); }
QObject* NewMeaningLinesTest() { return new MeaningLinesTest; }

}  // namespace parlino

#include "DictionarySearchTest.moc"
