// Base forms of inflected words and the similar-word lookup over the small
// fixture dictionary, through the built dictionary and conjugation
// libraries. Similar-word files are the fixture's similars.dic or short
// inline record lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "qtxpro/base/BaseForms.h"
#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/base/tests/UserWordsFixture.h"

namespace parlino {
namespace {

// cp1252 spellings.
constexpr const char* kDamelo = "d\xE1melo";
constexpr const char* kComio = "comi\xF3";
constexpr const char* kPapaAccented = "pap\xE1";
constexpr const char* kAno = "a\xF1o";

struct Entry {
  std::string word;
  std::array<int, 4> inflection;  // Flexion bytes 0 to 3

  bool operator==(const Entry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Entry& e) {
  return out << e.word << " " << e.inflection[0] << "/" << e.inflection[1] << "/" << e.inflection[2]
             << "/" << e.inflection[3];
}

Entry Of(const TRegistroPalabra& record) {
  return {std::string(TextoDePalabra(record)),
          {record.Flexion[0], record.Flexion[1], record.Flexion[2], record.Flexion[3]}};
}

std::vector<Entry> Of(const std::vector<TRegistroPalabra>& records) {
  std::vector<Entry> entries;
  for (const TRegistroPalabra& record : records) entries.push_back(Of(record));
  return entries;
}

std::vector<Entry> Of(const TDLLList* list) {
  std::vector<Entry> entries;
  TRegistroPalabra record;
  for (int32_t i = 0; list != nullptr && list->GetRecord(i, record); ++i) {
    entries.push_back(Of(record));
  }
  return entries;
}

// A similars.dic of these records, sorted as the builder sorts them, with
// `tail` after them.
std::unique_ptr<FlujoEnMemoria> Similars(std::vector<TSimilarRecord> records,
                                         const std::string& tail = "") {
  std::sort(records.begin(), records.end(), [](const TSimilarRecord& a, const TSimilarRecord& b) {
    return a.Key != b.Key ? a.Key < b.Key
                          : static_cast<uint32_t>(a.Value) < static_cast<uint32_t>(b.Value);
  });
  std::vector<uint8_t> bytes;
  for (const TSimilarRecord& r : records) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(r.Key >> (8 * i)));
    for (int i = 0; i < 4; ++i) {
      bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(r.Value) >> (8 * i)));
    }
    bytes.push_back(r.Kind);
  }
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  return std::make_unique<FlujoEnMemoria>(std::move(bytes), true);
}

class BaseForms : public UserWordsTest {
 protected:
  void SetUp() override {
    UserWordsTest::SetUp();
    ASSERT_TRUE(
        BindLibrary(ConjugationLibrary, PARLINO_FORMBANK32_FOLDER, kConjugationLibraryFile, false));
    savedSearch_ = SearchOptions;
    SearchOptions.WordLevels = kAllLevels;
  }
  void TearDown() override {
    if (list_ != nullptr) DictionaryLibrary.TerminarBusqueda(&list_);
    SearchOptions = savedSearch_;
    UnbindConjugationLibrary();
    UserWordsTest::TearDown();
  }

  bool Add(std::string_view word, bool english, bool allEntries, bool clearClitics = false,
           int32_t index = -1) {
    return AddBaseFormsOfWord(context_, word, english, allEntries, list_, clearClitics, index);
  }
  // The packed value of the one conjugated form `form` of a Spanish verb.
  int32_t Packed(const char* form) {
    const std::vector<TRegistroPalabra> forms = BuscarConjugacion(&context_, form);
    EXPECT_EQ(forms.size(), 1u) << form;
    return forms.empty() ? 0 : forms.front().Posicion;
  }
  uint32_t Position(bool english, const char* headword) {
    return static_cast<uint32_t>(MainPosition(english, headword));
  }

  TDLLList* list_ = nullptr;
  TSearchOptions savedSearch_;
};

TEST_F(BaseForms, AddsTheEntriesAWordIsAnInflectedFormOf) {
  struct Case {
    const char* word;
    bool english;
    bool allEntries;
    std::vector<Entry> added;
  };
  const std::vector<Case> cases = {
      // went: go as past and as participle; the list holds the entry once.
      {"went", true, true, {{"go", {3, 0, 0, 0}}}},
      {"fue", false, true, {{"ir", {3, 3, 0, 0}}, {"irse", {3, 3, 0, 0}}, {"ser", {3, 3, 0, 0}}}},
      {"fue", false, false, {{"ir", {3, 3, 0, 0}}}},
      {"comemos", false, true, {{"comer", {1, 4, 0, 0}}}},
      {kDamelo, false, true, {{"dar", {9, 2, 1, 8}}}},
      // An uninflected headword is no inflected form of itself.
      {"go", true, true, {}},
      {"casa", false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    if (list_ != nullptr) DictionaryLibrary.TerminarBusqueda(&list_);
    EXPECT_EQ(Add(c.word, c.english, c.allEntries), !c.added.empty());
    EXPECT_EQ(Of(list_), c.added);
  }
}

TEST_F(BaseForms, ClearsClitics) {
  EXPECT_TRUE(Add(kDamelo, false, true, true));
  EXPECT_EQ(Of(list_), (std::vector<Entry>{{"dar", {9, 2, 0, 0}}}));
}

TEST_F(BaseForms, InsertsAtAnIndexAndSkipsWhatTheListHolds) {
  ASSERT_TRUE(Add("fue", false, false));  // ir
  TRegistroPalabra first;
  ASSERT_TRUE(list_->GetRecord(0, first));
  EXPECT_TRUE(Add("fue", false, true, false, 0));  // ser and irse in front; ir is listed
  EXPECT_EQ(Of(list_), (std::vector<Entry>{{"ser", {3, 3, 0, 0}}, {"irse", {3, 3, 0, 0}}, {"ir", {3, 3, 0, 0}}}));
  EXPECT_FALSE(Add("fue", false, true));  // all listed: nothing changes
  EXPECT_EQ(list_->Count(), 3);
}

TEST_F(BaseForms, AddsOnlyLevelsTheRestrictionsAllow) {
  SearchOptions.WordLevels = kAllLevels & ~(1u << 1);  // every level but 0
  EXPECT_FALSE(Add("fue", false, true));
  EXPECT_TRUE(Of(list_).empty());
}

TEST_F(BaseForms, ConjugatesToTheVeryWordOnly) {
  TArregloCardinalAbierto positions;
  ASSERT_TRUE(FindConjugationPositions(context_, "comemos", positions));
  ASSERT_EQ(positions.size(), 1u);
  const auto packed = static_cast<int32_t>(positions.front());
  EXPECT_TRUE(ConjugatesTo(context_, "comemos", packed));
  EXPECT_FALSE(ConjugatesTo(context_, "Comemos", packed));
  EXPECT_FALSE(ConjugatesTo(context_, "comes", packed));
  EXPECT_FALSE(FindConjugationPositions(context_, "casa", positions));
  EXPECT_TRUE(positions.empty());
}

TEST_F(BaseForms, ReadsTheRecordsOfAKey) {
  const int32_t comemos = Packed("comemos");
  // Key 7 three times: the search meets the middle one, then reads back,
  // then on. Key 9 closes the file (its kind-5 record is ignored); the
  // trailing piece of a record is not read.
  const auto similars = Similars({{5, 50, 0},
                                  {7, 70, 0},
                                  {7, 71, 1},
                                  {7, 72, 0},
                                  {static_cast<uint32_t>(comemos), 1, 2},
                                  {9, 90, 0},
                                  {9, 91, 5},
                                  {9, 92, 0}},
                                 std::string("\x09\x00\x00", 3));
  EXPECT_EQ(ReadSimilarRecords(context_, *similars, 7, "x"),
            (std::vector<TSimilarRecord>{{7, 71, 1}, {7, 70, 0}, {7, 72, 0}}));
  EXPECT_EQ(ReadSimilarRecords(context_, *similars, 9, "x"),
            (std::vector<TSimilarRecord>{{9, 90, 0}, {9, 92, 0}}));
  EXPECT_TRUE(ReadSimilarRecords(context_, *similars, 8, "x").empty());
  EXPECT_TRUE(ReadSimilarRecords(context_, *similars, 4, "x").empty());
  // A packed key holds only for the word it conjugates to.
  const auto key = static_cast<uint32_t>(comemos);
  EXPECT_EQ(ReadSimilarRecords(context_, *similars, key, "comemos").size(), 1u);
  EXPECT_TRUE(ReadSimilarRecords(context_, *similars, key, "comes").empty());

  const auto empty = Similars({}, "abc");
  EXPECT_TRUE(ReadSimilarRecords(context_, *empty, 7, "x").empty());
}

TEST_F(BaseForms, FindsSimilarWordsForTheAmbiguityCheck) {
  auto similars = FlujoDeArchivo::Abrir(fixtures::SmallDatabase() / kSimilarsFileName,
                                        FlujoDeArchivo::Modo::kSoloLectura);
  ASSERT_NE(similars, nullptr);
  struct Case {
    const char* word;
    bool keepCase, keepH, keepSameLength;
    std::vector<std::string> found;
  };
  const std::vector<Case> cases = {
      {"papa", false, false, false, {"papa", kPapaAccented}},
      {"ola", false, false, false, {}},  // hola: one of the two begins with h
      {"ola", false, true, false, {"ola", "hola"}},
      {"ano", false, false, false, {}},  // año: as long, and told apart
      {"ano", false, false, true, {"ano", kAno}},
      {"mesa", true, true, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    std::vector<std::string> found;
    for (const Entry& e : Of(FindEntriesForInflectedWord(context_, *similars, false, c.word,
                                                         c.keepCase, c.keepH, c.keepSameLength))) {
      found.push_back(e.word);
    }
    EXPECT_EQ(found, c.found);
  }
}

TEST_F(BaseForms, DropsCaseVariantsUnlessKept) {
  const auto similars =
      Similars({{Position(true, "german"), static_cast<int32_t>(Position(true, "German")), 0}});
  EXPECT_TRUE(
      FindEntriesForInflectedWord(context_, *similars, true, "german", false, true, true).empty());
  EXPECT_EQ(
      Of(FindEntriesForInflectedWord(context_, *similars, true, "german", true, false, false)),
      (std::vector<Entry>{{"german", {}}, {"German", {}}}));
}

TEST_F(BaseForms, FindsThePairsOfAConjugatedForm) {
  const int32_t comemos = Packed("comemos");
  const int32_t tomaron = Packed("tomaron");
  const auto tomar = static_cast<int32_t>(Position(false, "tomar"));
  const auto similars = Similars(
      {{static_cast<uint32_t>(comemos), tomar, 2}, {static_cast<uint32_t>(comemos), tomaron, 3}});
  // The verb of the form itself, then what its records name: tomaron as a
  // form (kind 3) and tomar as an entry (kind 2).
  EXPECT_EQ(
      Of(FindEntriesForInflectedWord(context_, *similars, false, "comemos", false, false, false)),
      (std::vector<Entry>{{"comer", {1, 4, 0, 0}}, {"tomar", {3, 6, 0, 0}}, {"tomar", {}}}));
  EXPECT_TRUE(
      FindEntriesForInflectedWord(context_, *similars, false, "comes", true, true, true).empty());
}

TEST_F(BaseForms, TriesAWrittenAccentWhenTheWordAsTypedFindsNothing) {
  const int32_t comio = Packed(kComio);
  const auto tomar = static_cast<int32_t>(Position(false, "tomar"));
  const auto similars = Similars({{static_cast<uint32_t>(comio), tomar, 2}});
  // comio -> cómio, comío: nothing; comió: its verb and its pair. Both are
  // as long as comio, so only kept with same-length variants.
  EXPECT_EQ(
      Of(FindEntriesForInflectedWord(context_, *similars, false, "comio", false, false, true)),
      (std::vector<Entry>{{"comer", {3, 3, 0, 0}}, {"tomar", {}}}));
  EXPECT_TRUE(FindEntriesForInflectedWord(context_, *similars, false, "comio", false, false, false)
                  .empty());
}

}  // namespace
}  // namespace parlino
