/*
 * Looks a word up through the dictionary library, turns the entries found into meaning tabs and
 * fetches their synonyms in both languages. SearchWord fills results_, BuildMeaningTabs derives
 * tabs_ and partIndex_ from it by entry index, and SelectTab loads the two synonym lists.
 * SourceList and TargetList read whatever GetSynonyms loaded last, so that call has to come before
 * them. The shared option EnglishToSpanish decides which language is the source, and SearchWord
 * may flip it. The lists belong to the library and go back through its own calls.
 */
#include "qtxpro/tools/ThesaurusSearch.h"

#include <algorithm>

#include "common/Textos.h"
#include "qtxpro/base/BaseForms.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/tools/DictionarySearch.h"
#include "qtxpro/tools/MeaningsDisplay.h"

namespace parlino {
namespace {

const TDictionaryLibrary& Library() { return DictionaryLibrary; }

constexpr uint16_t kVerbMember = 1u << PartOfSpeech::Verb;
constexpr int kMaxPasses = 16;
constexpr int32_t kVerbsOnly = 2;

int32_t CountOf(const TDLLList* list) { return list == nullptr ? 0 : list->Count(); }

// Copies the entries, so a caller may append to a list or release it while walking the result. A
// null list gives an empty vector.
std::vector<TRegistroPalabra> Records(const TDLLList* list) {
  std::vector<TRegistroPalabra> records;
  TRegistroPalabra r;
  for (int32_t i = 0; list != nullptr && list->GetRecord(i, r); ++i) records.push_back(r);
  return records;
}

void Append(TDLLList*& list, TRegistroPalabra record) {
  Library().InsertarRegistroEnLista(&list, &record, false, false);
}

void Release(TDLLList*& list) {
  if (list != nullptr) Library().TerminarBusqueda(&list);
  list = nullptr;
}

std::string Synonyms(bool english) {
  return InterfaceText(english ? "English Synonyms//Sin\xF3nimos en Ingl\xE9s"
                               : "Spanish Synonyms//Sin\xF3nimos en Espa\xF1ol");
}

}  // namespace

uint32_t RepetitionColor(int32_t count) {
  struct Band {
    int32_t Upto;
    uint32_t Rgb;
  };
  static constexpr Band kBands[] = {{0, 0x808080},  {1, 0x000080},  {2, 0x008080},
                                    {3, 0x800080},  {4, 0x808000},  {5, 0x008000},
                                    {6, 0x0000FF},  {10, 0xFF00FF}, {100, 0xFF0000}};
  // The first band whose limit reaches the count wins, so the limits must stay ascending: a count
  // of 7 passes 6 and takes the colour of the band up to 10, and 101 falls through to 0.
  for (const Band& band : kBands) {
    if (count <= band.Upto) return band.Rgb;
  }
  return 0x000000;
}

uint32_t SynonymTextColor(int32_t count, bool selected) {
  return selected ? 0xFFFFFF : RepetitionColor(count);
}

TSynonymSplit SplitSynonyms(const std::vector<TRegistroPalabra>& list) {
  TSynonymSplit split;
  bool allSynonyms = false;
  for (const TRegistroPalabra& r : list) {
    // With counts of 0 or more the first record decides. Counts 3, 1, 0 give two synonyms and one
    // related word; with 0, 0, 2 the flag is set at once and the whole list goes to Synonyms,
    // leaving Related empty.
    if (r.Repeticiones == 0 && split.Synonyms.empty()) allSynonyms = true;
    (r.Repeticiones > 0 || allSynonyms ? split.Synonyms : split.Related).push_back(r);
  }
  return split;
}

TThesaurusSearch::TThesaurusSearch(TWordLookupHost& host, THistory* history)
    : host_(host), history_(history) {}

TThesaurusSearch::~TThesaurusSearch() {
  ReleaseSynonyms();
  Release(results_);
}

// Both lists come from one SacarMasSinonimos call and go back in one call, even when one of them
// is null. Clearing the pointers makes a second call harmless.
void TThesaurusSearch::ReleaseSynonyms() {
  if (englishSynonyms_ != nullptr || spanishSynonyms_ != nullptr)
    Library().TerminarMasSinonimos(&spanishSynonyms_, &englishSynonyms_);
  englishSynonyms_ = spanishSynonyms_ = nullptr;
}

// The caller has to give the returned list to Release or keep it as results_.
TDLLList* TThesaurusSearch::Search(const std::string& word, bool english, int32_t mode) const {
  return Library().BuscarPalabra(&ArchivosDiccionario, english, word.c_str(), false, false, mode,
                                 DictionaryOptions.DisplayUserWordsFirst, false, nullptr, nullptr,
                                 -1);
}

void TThesaurusSearch::AddNounForms(TDLLList*& list, const std::string& word, bool english) const {
  const bool userFirst = DictionaryOptions.DisplayUserWordsFirst;
  const int32_t mode = ThesaurusOptions.ApplyRestrictions ? 1 : 0;
  // The entries found carry the plural-of and feminine-of marks, as in the
  // dictionary's search, so that a replacement sent from them is inflected
  // back like the word searched ("houses" gives "homes", not "home").
  const auto addFrom = [&](const char* candidate, bool feminineOf, bool pluralOf) {
    TDLLList* found = Search(candidate, english, mode);
    bool added = false;
    for (TRegistroPalabra r : Records(found)) {
      // Nouns are taken in both languages but adjectives in Spanish alone; verbs and the rest are
      // left to AddBaseFormsOfWord.
      if (r.ParteDeLaOracion == PartOfSpeech::Noun ||
          (!english && r.ParteDeLaOracion == PartOfSpeech::Adjective)) {
        r.Flexion[kFeminineOfByte] = feminineOf ? 1 : 0;
        r.Flexion[kPluralOfByte] = pluralOf ? 1 : 0;
        Append(list, r);
        added = true;
      }
    }
    Release(found);
    return added;
  };
  char singular[kMaxCaracteresPalabra + 1] = {};
  const bool derived =
      Library().Despluralizar(&ArchivosDiccionario, word.c_str(), singular, english, userFirst,
                              nullptr);
  if (derived && addFrom(singular, false, true)) return;
  if (english) return;
  // Without a singular the masculine is sought from the word itself.
  const std::string base = derived ? std::string(singular) : word;
  char masculine[kMaxCaracteresPalabra + 1] = {};
  if (Library().Desfemenizar(&ArchivosDiccionario, base.c_str(), masculine, userFirst, nullptr))
    addFrom(masculine, true, derived);
}

// False means that the library is not loaded or no word was chosen. True covers both outcomes of a
// search, and searchResult_ tells them apart: 1 found, 2 not found.
bool TThesaurusSearch::SearchWord(std::string_view handed) {
  if (Library().BuscarPalabra == nullptr) return false;
  RefreshUserFilesForLookup();
  std::string word = CutToolWord(handed);
  bool firstTry = true;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    baseFormsAdded_ = false;
    word = ChooseLookupWord(host_, word, firstTry);
    if (word.empty()) return false;

    const bool english = GeneralOptions.EnglishToSpanish;
    TDLLList* list = Search(word, english, ThesaurusOptions.ApplyRestrictions ? 1 : 0);
    if (CountOf(list) == 0) AddNounForms(list, word, english);
    // For a Spanish word that already has entries, this decides whether verb forms are looked for
    // too. "casas" qualifies; "clase" fails by its final e, and a word with a space or of two
    // letters is left out. The size test also keeps the index size() - 2 valid.
    const bool inflectable = word.find(' ') == std::string::npos && word.size() > 2 &&
                             word.back() != 'e' && word[word.size() - 2] != 's';
    if (!Stepping && (SearchOptions.PartsOfSpeech & kVerbMember) != 0 &&
        (english || CountOf(list) == 0 || inflectable))
      baseFormsAdded_ = AddBaseFormsOfWord(ArchivosDiccionario, word, english, true, list, false, -1);
    // The other language is tried with mode 0, whatever ApplyRestrictions says. A hit there flips
    // the shared direction, so the code below reads the option again instead of `english`.
    if (CountOf(list) == 0 && !Stepping) {
      TDLLList* other = Search(word, !english, 0);
      if (CountOf(other) > 0) {
        Release(list);
        list = other;
        GeneralOptions.EnglishToSpanish = !english;
        host_.DirectionChanged();
      } else {
        Release(other);
      }
    }

    if (CountOf(list) > 0) {
      searchResult_ = 1;
      searchedWord_ = word;
      // The previous results are released at this point and not earlier, so a search that finds
      // nothing leaves them in place.
      Release(results_);
      results_ = list;
      TRegistroPalabra first;
      results_->GetRecord(0, first);
      // A Spanish verb also brings in the verb entries of its reflexive partner. They are added
      // before BuildMeaningTabs runs, so they get tabs as well.
      if (!GeneralOptions.EnglishToSpanish && word.size() <= 48 &&
          first.ParteDeLaOracion == PartOfSpeech::Verb) {
        TDLLList* more = Search(ReflexivePartner(word), false, kVerbsOnly);
        for (const TRegistroPalabra& r : Records(more)) Append(results_, r);
        Release(more);
      }
      int32_t tab = BuildMeaningTabs(true);
      const auto count = static_cast<int32_t>(tabs_.size());
      if (CallerTab >= 0) tab = CallerTab < count ? CallerTab : 0;
      if (CallerVerbIndex >= 0) {
        const std::vector<int32_t>& verbs = partIndex_[PartOfSpeech::Verb];
        const auto firstVerb =
            std::find_if(verbs.begin(), verbs.end(), [](int32_t v) { return v >= 0; });
        // CallerVerbIndex counts from the first verb, while the row has one column per entry. With
        // the entries noun, verb, verb the row is -1, 1, 2, the first verb is in column 1, and a
        // CallerVerbIndex of 1 reaches column 2, tab 2. A column without a verb falls back to tab
        // 0.
        const auto column =
            static_cast<std::size_t>(CallerVerbIndex) +
            static_cast<std::size_t>(firstVerb == verbs.end() ? 0 : firstVerb - verbs.begin());
        tab = CallerVerbIndex < count && column < verbs.size() && verbs[column] >= 0 ? verbs[column] : 0;
      }
      SelectTab(tab);
      return true;
    }

    Release(list);
    searchResult_ = 2;
    // The first failure is not reported to the user: the word is cleared and ChooseLookupWord is
    // called again with firstTry off.
    if (firstTry) {
      firstTry = false;
      word.clear();
      continue;
    }
    if (Stepping || !AnswerNotFound(host_, history_, word, "a")) return true;
  }
  return true;
}

int32_t TThesaurusSearch::BuildMeaningTabs(bool rebuild) {
  const bool english = GeneralOptions.EnglishToSpanish;
  const int32_t count = CountOf(results_);
  if (rebuild) {
    tabs_.clear();
    // Each part of speech gets a row as wide as the result list, with -1 for no entry; entry i is
    // stored in column i of its part's row. Without `rebuild` the rows keep their width, and `at`
    // below throws if the results have grown since.
    for (auto& row : partIndex_) row.assign(static_cast<std::size_t>(count), -1);
  }
  int32_t chosen = -1;
  std::vector<std::string> captions;
  TRegistroPalabra e;
  for (int32_t i = 0; i < count && results_->GetRecord(i, e); ++i) {
    if (e.ParteDeLaOracion < partIndex_.size())
      partIndex_[e.ParteDeLaOracion].at(static_cast<std::size_t>(i)) = i;
    captions.push_back(MeaningCaption(e, english, ThesaurusOptions.EnglishMeanings, captions));
    // When base forms of a verb were added, the first entry that is not a verb is proposed as the
    // tab; if there is none, tab 0 is.
    if (baseFormsAdded_ && e.ParteDeLaOracion != PartOfSpeech::Verb && chosen < 0) chosen = i;
    const TThesaurusTab tab{AbbreviateText(captions.back()), e.Nivel};
    if (rebuild || static_cast<std::size_t>(i) >= tabs_.size()) {
      tabs_.push_back(tab);
    } else {
      tabs_[static_cast<std::size_t>(i)] = tab;
    }
  }
  return chosen < 0 ? 0 : chosen;
}

bool TThesaurusSearch::GetEntry(int32_t index, TRegistroPalabra& record) const {
  return index >= 0 && results_ != nullptr && results_->GetRecord(index, record);
}

void TThesaurusSearch::GetSynonyms(int32_t entry, int32_t part) {
  TRegistroPalabra r;
  // An entry that cannot be read returns before the release, so the synonyms loaded earlier stay.
  if (!GetEntry(entry < 0 ? selectedTab_ : entry, r)) return;
  ReleaseSynonyms();
  Library().SacarMasSinonimos(&ArchivosDiccionario, GeneralOptions.EnglishToSpanish, r.Posicion,
                              static_cast<uint8_t>(part < 0 ? r.ParteDeLaOracion : part),
                              ThesaurusOptions.DisplayMaximumSynonyms, &spanishSynonyms_,
                              &englishSynonyms_, DictionaryOptions.DisplayUserWordsFirst, nullptr,
                              -1);
}

void TThesaurusSearch::SelectTab(int32_t tab) {
  // Stored first, because GetSynonyms resolves the -1 below to selectedTab_.
  selectedTab_ = tab;
  GetSynonyms(-1, -1);
}

std::vector<TRegistroPalabra> TThesaurusSearch::SourceList() const {
  return Records(GeneralOptions.EnglishToSpanish ? englishSynonyms_ : spanishSynonyms_);
}

std::vector<TRegistroPalabra> TThesaurusSearch::TargetList() const {
  return Records(GeneralOptions.EnglishToSpanish ? spanishSynonyms_ : englishSynonyms_);
}

std::string TThesaurusSearch::WordDisplayText() const {
  TRegistroPalabra r;
  if (!GetEntry(selectedTab_, r)) return {};
  const bool english = GeneralOptions.EnglishToSpanish;
  TRegistroPalabra t;
  TDLLList* list = Library().SacarTraducciones(&ArchivosDiccionario, english, results_,
                                               selectedTab_, false, false,
                                               DictionaryOptions.DisplayUserWordsFirst, nullptr, -1);
  if (list != nullptr) {
    list->GetRecord(0, t);
    Library().TerminarTraduccion(&list);
  }
  // Gender and subcategory come from the Spanish side and the usage trait from the English one,
  // whichever of the two was searched. `t` keeps its default values when there is no translation.
  const TRegistroPalabra& spanish = english ? t : r;
  const TRegistroPalabra& englishSide = english ? r : t;
  return GetHeadwordWithUsage(english, TextoDePalabra(r), TextoDePalabra(t),
                              spanish.ParteDeLaOracion, spanish.Subcategoria,
                              englishSide.RasgoIngles2, spanish.Genero,
                              english ? r.NumeroIngles : 0, false, false);
}

std::string TThesaurusSearch::WordInfoText() const {
  TRegistroPalabra r;
  if (!GetEntry(selectedTab_, r)) return {};
  return GetCategoryText(InterfaceIsEnglish(), GeneralOptions.EnglishToSpanish, r.ParteDeLaOracion,
                         r.Subcategoria, r.Genero, r.Numero, r.Flexion[0] != 0 ? &r : nullptr,
                         false);
}

// Walks partIndex_ row by row, so the entries come out grouped by part of speech. GetSynonyms is
// called for one entry after another, which replaces the lists of the selected tab: afterwards
// SourceList and TargetList give the last entry's synonyms until SelectTab is called again.
void TThesaurusSearch::BuildTrees(TThesaurusTreeNode& source, TThesaurusTreeNode& target) {
  source = {};
  target = {};
  sourceTotal_ = targetTotal_ = 0;
  const bool english = GeneralOptions.EnglishToSpanish;
  const bool interfaceEnglish = InterfaceIsEnglish();
  int previousPart = -1;
  int32_t sense = 0;
  // Every entry has its place: the rows grow with the entries.
  for (uint8_t part = 0; part < partIndex_.size(); ++part) {
    for (int32_t index : partIndex_[part]) {
      TRegistroPalabra r;
      if (index < 0 || !GetEntry(index, r)) continue;
      const std::string category = GetCategoryText(
          interfaceEnglish, english, r.ParteDeLaOracion, 0, 0, 0,
          r.Flexion[0] != 0 ? &r : nullptr, false);
      // A new part opens a node in both trees, even if the target gets no synonyms under it, so
      // that Children.back() means the same part in both. The sense numbers start again at 1.
      if (r.ParteDeLaOracion != previousPart) {
        source.Children.push_back({category, 0, {}});
        target.Children.push_back({category, 0, {}});
        sense = 0;
        previousPart = r.ParteDeLaOracion;
      }
      const std::string number = " " + std::to_string(sense + 1) + " (";
      const std::string best = HeadwordAt(english, r.MejorSinonimo);
      TThesaurusTreeNode senseNode{category + number + (best.empty() ? std::string(TextoDePalabra(r)) : best) + ")",
                                   0, {}};
      GetSynonyms(index, part);
      for (const TRegistroPalabra& w : SourceList())
        senseNode.Children.push_back({std::string(TextoDePalabra(w)), 2, {}});
      sourceTotal_ += static_cast<int32_t>(senseNode.Children.size());
      source.Children.back().Children.push_back(std::move(senseNode));
      const std::vector<TRegistroPalabra> others = TargetList();
      // A sense without synonyms in the other language is left out of the target tree, but `sense`
      // still advances. If the second of three nouns has none, the target shows 1 and 3, matching
      // the source's numbers.
      if (!others.empty()) {
        const std::string otherBest = HeadwordAt(!english, others.front().MejorSinonimo);
        TThesaurusTreeNode node{
            category + number +
                (otherBest.empty() ? std::string(TextoDePalabra(others.front())) : otherBest) + ")",
            0, {}};
        for (const TRegistroPalabra& w : others)
          node.Children.push_back({std::string(TextoDePalabra(w)), 2, {}});
        targetTotal_ += static_cast<int32_t>(node.Children.size());
        target.Children.back().Children.push_back(std::move(node));
      }
      ++sense;
    }
  }
  source.Caption = std::to_string(sourceTotal_) + " " + Synonyms(english);
  target.Caption = std::to_string(targetTotal_) + " " + Synonyms(!english);
}

}  // namespace parlino
