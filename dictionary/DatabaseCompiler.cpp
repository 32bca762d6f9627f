/*
 * Compiles the parsed sources into the in-memory image of the database. Both languages are sorted
 * first, because an entry's place in that order becomes its position, and the later passes replace
 * source ids with positions. Each pass fills its own fields or lists, using lookup tables that
 * point into the image's entry vectors and row lists parallel to them, so entries must not be
 * moved, added or removed after sorting. Problems go to the diagnostics and usually skip just the
 * faulty item, so the image is complete only if no error was reported.
 */
#include "dictionary/DatabaseCompiler.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <numeric>
#include <set>
#include <unordered_map>

#include "common/CaracteresEspanoles.h"
#include "dictionary/BestSynonym.h"
#include "wordbank32/RegistroEmpacado.h"

namespace parlino::builder {
namespace {

// Positions and links are 20-bit fields; Traduccion is 21 bits; extra.dic
// record numbers 19 bits.
constexpr int64_t kMaxPosition = (1 << 20) - 1;
// Record numbers start at 1, so 2097151 is both the highest number that fits and the count of
// numbers available.
constexpr int64_t kMaxLinkRecord = (1 << 21) - 1;
constexpr int64_t kMaxContinuation = (1 << 20) - 1;
constexpr int64_t kMaxCombination = (1 << 19) - 1;

// Words of an expression may head a chain from the 21st backwards.
constexpr size_t kMaxHeadWordIndex = 20;

std::string LanguageFile(Language language) {
  return language == Language::English ? "english.tsv" : "spanish.tsv";
}

// Noun, adjective, verb, adverb or pronoun, in the order tested. An expression can be filed
// automatically only under a word with an entry of one of these.
bool IsContentPartOfSpeech(uint8_t pos) {
  return pos == 7 || pos == 0 || pos == 9 || pos == 2 || pos == 5;
}

// The id of every entry of one language to its position.
using IdMap = std::unordered_map<std::string, int32_t>;

// Lookup tables of one language, built once its entries are sorted. The entries pointer refers to
// the image's own vector, so writes through it change the image, and the positions held here are
// valid only while that order stands.
struct LanguageState {
  Language language;
  std::vector<ImageEntry>* entries;
  std::vector<std::string> keys;  // CollationKey of each headword, by position - 1
  IdMap ids;
  // CollationKey of a single-word headword -> positions of its entries.
  std::map<std::string, std::vector<int32_t>> singleWords;
};

// Sorts the entries of one language and lays them out as records. `rows`
// receives the source row of each record in position order, to read what the
// records do not hold (given or computed classes, synonym rules, combination
// ids).
std::vector<ImageEntry> SortEntries(const std::vector<SourceEntry>& source, Language language,
                                    std::vector<const SourceEntry*>& rows) {
  // Indices are sorted instead of entries, so the source stays untouched and rows can point into
  // it. The source list must therefore outlive rows.
  std::vector<size_t> order(source.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const std::string& x = source[a].headword;
    const std::string& y = source[b].headword;
    const int32_t c = CompareDictionaryText(x, y, false);
    if (c != 0) return c < 0;
    return x < y;  // equal under the collation: byte order, then source order
  });
  std::vector<ImageEntry> out;
  out.reserve(source.size());
  rows.clear();
  rows.reserve(source.size());
  for (size_t i : order) {
    const SourceEntry& s = source[i];
    rows.push_back(&s);
    ImageEntry e;
    e.id = s.id;
    e.place = s.place;
    TRegistroPalabra& r = e.record;
    // Copies no terminator, yet later passes read Palabra as a C string, so the rest of a new
    // record must already be zero.
    std::memcpy(r.Palabra, s.headword.data(), std::min(s.headword.size(), kMaxCaracteresPalabra));
    // Taken before the record is appended, so the first entry gets position 1 and position p is
    // found at index p - 1.
    r.Posicion = static_cast<int32_t>(out.size() + 1);
    r.ParteDeLaOracion = s.parteDeLaOracion;
    r.Nivel = s.nivel;
    r.CampoTematico = s.campoTematico;
    r.Rasgo1 = s.rasgo[0];
    r.Rasgo2 = s.rasgo[1];
    r.Rasgo3 = s.rasgo[2];
    r.Rasgo4 = s.rasgo[3];
    r.Rasgo5 = s.rasgo[4];
    // A negative class means none was given. It is stored as 0 here, and AssignExpressionClasses
    // looks at the source row again to tell this from a given 0.
    r.Rasgo6 = static_cast<uint8_t>(std::max(s.rasgo6, 0));
    r.Indicadores = s.indicadores;
    if (language == Language::Spanish) {
      r.Subcategoria = s.subcategoria;
      r.RasgoDeSubcategoria = s.rasgoDeSubcategoria;
      r.Genero = s.genero;
      r.Numero = s.numero;
      r.Rasgo7 = s.rasgo7;
    } else {
      r.RasgoIngles1 = s.rasgoIngles1;
      r.RasgoIngles2 = s.rasgoIngles2;
      r.NumeroIngles = s.numeroIngles;
      r.RasgoIngles3 = s.rasgoIngles3;
    }
    out.push_back(std::move(e));
  }
  return out;
}

LanguageState MakeState(Language language, std::vector<ImageEntry>& entries) {
  LanguageState st{language, &entries, {}, {}, {}};
  st.keys.reserve(entries.size());
  for (const ImageEntry& e : entries) {
    const std::string_view word(e.record.Palabra);
    st.keys.push_back(CollationKey(word));
    // On a repeated id emplace keeps the first, which is the lowest position.
    st.ids.emplace(e.id, e.record.Posicion);
    // Entries are visited in position order, so each list is ascending. Hyphenated headwords count
    // as expressions and are left out.
    if (!IsMultiWord(word)) st.singleWords[st.keys.back()].push_back(e.record.Posicion);
  }
  return st;
}

// Moves the part of a headword beyond kCaracteresEmpacados characters into a continuation record.
// English and Spanish share one numbered list, with the English tails first.
void AssignContinuations(DatabaseImage& image, Diagnostics& diagnostics) {
  for (std::vector<ImageEntry>* entries : {&image.english, &image.spanish}) {
    for (ImageEntry& e : *entries) {
      const std::string_view word(e.record.Palabra);
      if (word.size() <= kCaracteresEmpacados) continue;
      if (static_cast<int64_t>(image.continuations.size()) >= kMaxContinuation) {
        diagnostics.Error(e.place, "extend.dic would need more than 1048575 records");
        return;
      }
      image.continuations.emplace_back(word.substr(kCaracteresEmpacados));
      // The size is read after the append, so the first continuation is number 1. An entry whose
      // headword fits keeps its Extension unchanged.
      e.record.Extension = static_cast<int32_t>(image.continuations.size());
    }
  }
}

// Works in two steps: the links are first gathered as target positions on each entry, in source
// order, and then written out entry by entry. The gathered lists stay on the entries, where
// ComputeBestSynonym reads them later.
void AssignTranslations(const LexiconSources& sources, DatabaseImage& image,
                        LanguageState& english, LanguageState& spanish,
                        Diagnostics& diagnostics) {
  std::set<std::pair<int32_t, int32_t>> seenEnglish;  // (english, spanish)
  std::set<std::pair<int32_t, int32_t>> seenSpanish;
  for (const SourceLink& link : sources.links) {
    auto en = english.ids.find(link.english);
    auto es = spanish.ids.find(link.spanish);
    // Both ends are checked before the link is skipped, so a link with two unknown ids yields two
    // messages.
    if (en == english.ids.end())
      diagnostics.Error(link.englishPlace, "english id '" + link.english + "' is not in english.tsv");
    if (es == spanish.ids.end())
      diagnostics.Error(link.spanishPlace, "spanish id '" + link.spanish + "' is not in spanish.tsv");
    if (en == english.ids.end() || es == spanish.ids.end()) continue;
    const std::pair<int32_t, int32_t> pair{en->second, es->second};
    // Each direction has its own set of seen pairs. The same pair may thus be given once from
    // English and once from Spanish; only a repeat within one direction is an error.
    if (link.englishToSpanish) {
      if (!seenEnglish.insert(pair).second) {
        diagnostics.Error(link.englishPlace, "the translation of '" + link.english + "' by '" +
                                                 link.spanish + "' is given twice");
      } else {
        image.english[static_cast<size_t>(pair.first - 1)].translations.push_back(pair.second);
      }
    }
    if (link.spanishToEnglish) {
      if (!seenSpanish.insert(pair).second) {
        diagnostics.Error(link.spanishPlace, "the translation of '" + link.spanish + "' by '" +
                                                 link.english + "' is given twice");
      } else {
        image.spanish[static_cast<size_t>(pair.second - 1)].translations.push_back(pair.first);
      }
    }
  }

  // One contiguous group of link records per entry, in position order, the
  // first translation first.
  const auto layOut = [&](std::vector<ImageEntry>& entries, std::vector<ImageLink>& links,
                          bool englishSide) {
    for (ImageEntry& e : entries) {
      if (e.translations.empty()) continue;
      // Exactly kMaxTranslationsPerEntry translations still pass. An entry above it gets no link
      // records, but the loop goes on so that other such entries are reported too.
      if (static_cast<int>(e.translations.size()) > kMaxTranslationsPerEntry) {
        diagnostics.Error(e.place, "'" + e.id + "' has " + std::to_string(e.translations.size()) +
                                       " translations, above the limit 100");
        continue;
      }
      // Only the number of a group's first record must fit, since that is what Traduccion stores;
      // the rest of the last group may run past the limit.
      if (static_cast<int64_t>(links.size()) + 1 > kMaxLinkRecord) {
        diagnostics.Error(e.place, "Traduccion would be above its limit 2097151");
        return;
      }
      // If the first two entries with translations have 3 and 2 of them, their groups start at
      // records 1 and 4, and the next group starts at 6.
      e.record.Traduccion = static_cast<int32_t>(links.size() + 1);
      for (int32_t target : e.translations) {
        // The English position comes first in both lists, whichever language owns the group.
        links.push_back(englishSide ? ImageLink{target, e.record.Posicion}
                                    : ImageLink{e.record.Posicion, target});
      }
    }
  };
  layOut(image.english, image.englishLinks, true);
  layOut(image.spanish, image.spanishLinks, false);
}

void AssignCombinations(const LexiconSources& sources, DatabaseImage& image,
                        const std::vector<const SourceEntry*>& englishSources,
                        const std::vector<const SourceEntry*>& spanishSources,
                        Diagnostics& diagnostics) {
  // Combinations are numbered from 1 in source order, whether or not an entry uses them. If an id
  // is repeated, the first number is the one entries resolve to, though the repeat still takes up
  // a record.
  std::unordered_map<std::string, int32_t> numbers;
  for (const SourceCombination& c : sources.combinations) {
    if (static_cast<int64_t>(image.combinations.size()) >= kMaxCombination) {
      diagnostics.Error(c.place, "extra.dic would need more than 524287 records");
      return;
    }
    image.combinations.push_back(ImageCombination{c.list1, c.list2, c.flagA, c.flagB});
    numbers.emplace(c.id, static_cast<int32_t>(image.combinations.size()));
  }
  const auto resolve = [&](std::vector<ImageEntry>& entries,
                           const std::vector<const SourceEntry*>& rows) {
    // rows[i] is the source of entries[i]; the id is read there because the record has room only
    // for the resolved number.
    for (size_t i = 0; i < entries.size(); ++i) {
      const SourceEntry& s = *rows[i];
      if (s.combinationId.empty()) continue;
      auto it = numbers.find(s.combinationId);
      if (it == numbers.end()) {
        diagnostics.Error(s.combinationPlace,
                          "Combinaciones '" + s.combinationId + "' is not in combinations.tsv");
        continue;
      }
      entries[i].record.Combinaciones = it->second;
    }
  };
  resolve(image.english, englishSources);
  resolve(image.spanish, spanishSources);
}

// The words of an expression: the pieces between blanks and hyphens, empty
// pieces included.
std::vector<std::string> ExpressionWords(std::string_view headword) {
  // Starting with one empty word means the result has at least one element, so the size() - 1 in
  // AutomaticHead cannot wrap around. "well-to-do" gives three words, and two blanks in a row give
  // an empty word between them.
  std::vector<std::string> words(1);
  for (char c : headword) {
    if (c == ' ' || c == '-') {
      words.emplace_back();
    } else {
      words.back().push_back(c);
    }
  }
  return words;
}

// Looks up by collation key, so spellings that fold alike find the same entries. Null stands for
// no entry; a list that is returned holds at least one position.
const std::vector<int32_t>* SingleWordEntries(const LanguageState& st, std::string_view word) {
  if (word.empty()) return nullptr;
  auto it = st.singleWords.find(CollationKey(word));
  return it == st.singleWords.end() ? nullptr : &it->second;
}

// Any one of the entries sharing the word's key is enough, so a word can pass as both noun and
// adverb.
bool HasEntryOf(const LanguageState& st, std::string_view word, bool (*test)(uint8_t)) {
  const std::vector<int32_t>* positions = SingleWordEntries(st, word);
  if (positions == nullptr) return false;
  for (int32_t p : *positions)
    if (test((*st.entries)[static_cast<size_t>(p - 1)].record.ParteDeLaOracion)) return true;
  return false;
}

bool IsNoun(uint8_t pos) { return pos == 7; }
bool IsAdverb(uint8_t pos) { return pos == 2; }

// The head word under which an expression is filed on the first chain, or
// empty when no word qualifies.
std::string AutomaticHead(const LanguageState& st, std::string_view headword) {
  const std::vector<std::string> words = ExpressionWords(headword);
  // Runs from the last word, or the 21st in longer expressions, back to the second. The first word
  // is not considered, so "out of" is filed only if "of" itself qualifies.
  for (size_t i = std::min(kMaxHeadWordIndex, words.size() - 1); i >= 1; --i) {
    std::string candidate = words[i];
    if (candidate.empty()) continue;
    // A word that is an adverb but not a noun gives way to a noun right before it. In "go home
    // again", with "again" only an adverb and "home" a noun, the head is "home". Requiring i >= 2
    // keeps the first word from being chosen this way.
    if (i >= 2 && HasEntryOf(st, candidate, IsAdverb) && !HasEntryOf(st, candidate, IsNoun) &&
        HasEntryOf(st, words[i - 1], IsNoun)) {
      candidate = words[i - 1];
    }
    if (HasEntryOf(st, candidate, IsContentPartOfSpeech)) return candidate;
  }
  return {};
}

// Builds two linked lists per head word through Enlace1 and Enlace2: the head's entries point to
// its first expression, and each expression points to the next. The rows of idioms.tsv are checked
// first, then expressions are grouped by head, then the links are written.
void AssignChains(const LexiconSources& sources, LanguageState& st, Diagnostics& diagnostics) {
  std::vector<ImageEntry>& entries = *st.entries;
  // (position, chain) -> head word given by idioms.tsv (empty: none).
  std::map<std::pair<int32_t, int>, std::string> overrides;
  std::map<std::pair<int32_t, int>, int> overrideLines;
  for (const SourceIdiom& idiom : sources.idioms) {
    if (idiom.language != st.language) continue;
    auto it = st.ids.find(idiom.phraseId);
    if (it == st.ids.end()) {
      diagnostics.Error(idiom.phrasePlace, "phrase '" + idiom.phraseId + "' is not in " +
                                               LanguageFile(st.language));
      continue;
    }
    const ImageEntry& phrase = entries[static_cast<size_t>(it->second - 1)];
    if (!IsMultiWord(phrase.record.Palabra)) {
      diagnostics.Error(idiom.phrasePlace,
                        "phrase '" + idiom.phraseId + "' is not a multi-word entry");
      continue;
    }
    // An empty head is accepted and means the phrase is on no chain. Any other head must have a
    // single-word entry, which the lookup with at() further down relies on.
    if (!idiom.head.empty() && SingleWordEntries(st, idiom.head) == nullptr) {
      diagnostics.Error(idiom.headPlace, "head has no single-word entry in " +
                                             LanguageFile(st.language));
      continue;
    }
    const std::pair<int32_t, int> key{it->second, idiom.chain};
    // The first row for a phrase and chain wins, and its line is kept for the message. A repeat is
    // refused even when it names the same head.
    if (auto [prev, inserted] = overrideLines.emplace(key, idiom.phrasePlace.line); !inserted) {
      diagnostics.Error(idiom.phrasePlace, "phrase '" + idiom.phraseId + "' is already filed on chain " +
                                               std::to_string(idiom.chain) + " on line " +
                                               std::to_string(prev->second));
      continue;
    }
    overrides.emplace(key, idiom.head);
  }

  // Collation key of the head -> filed expressions, per chain, in position order.
  std::map<std::string, std::vector<int32_t>> chains[2];
  for (const ImageEntry& e : entries) {
    if (!IsMultiWord(e.record.Palabra)) continue;
    for (int chain = 1; chain <= 2; ++chain) {
      std::string head;
      auto it = overrides.find({e.record.Posicion, chain});
      // A given row replaces the automatic choice, even with an empty head. Chain 2 has no
      // automatic choice, so it holds only what idioms.tsv files there.
      if (it != overrides.end()) {
        head = it->second;
      } else if (chain == 1) {
        head = AutomaticHead(st, e.record.Palabra);
      }
      // Grouping by key puts heads that differ only in folded characters on one chain. Visiting
      // entries in order keeps each chain ascending.
      if (!head.empty()) chains[chain - 1][CollationKey(head)].push_back(e.record.Posicion);
    }
  }
  for (int chain = 1; chain <= 2; ++chain) {
    const auto link = [chain](TRegistroPalabra& r) -> int32_t& {
      return chain == 1 ? r.Enlace1 : r.Enlace2;
    };
    for (const auto& [key, phrases] : chains[chain - 1]) {
      // Phrases 12, 40 and 77 become 12 to 40 and 40 to 77; the link of 77 is not written, which
      // ends the chain.
      for (size_t i = 0; i + 1 < phrases.size(); ++i)
        link(entries[static_cast<size_t>(phrases[i] - 1)].record) = phrases[i + 1];
      // Every entry of the head word gets the same start, so with heads at 5 and 6 both point to
      // 12. Heads are single words and phrases are not, so the two loops write to different
      // records.
      for (int32_t head : st.singleWords.at(key))
        link(entries[static_cast<size_t>(head - 1)].record) = phrases.front();
    }
  }
}

// Classifies entries by the longer expressions that follow them: 0 for none, 1 when the last one
// lies less than kSequentialContinuationWindow records away, 2 when it is farther. It relies on
// equal keys being adjacent in the sorted order.
void AssignExpressionClasses(LanguageState& st, const std::vector<const SourceEntry*>& rows) {
  std::vector<ImageEntry>& entries = *st.entries;
  const size_t n = entries.size();
  size_t groupStart = 0;
  while (groupStart < n) {
    size_t groupEnd = groupStart + 1;
    while (groupEnd < n && st.keys[groupEnd] == st.keys[groupStart]) ++groupEnd;
    // The entries that continue this headword follow its group directly.
    const std::string prefix = st.keys[groupStart] + ' ';
    // The run ends at the first key without the prefix. The prefix ends in a blank, so
    // "well-being" does not count as continuing "well".
    size_t last = groupEnd;
    while (last < n && st.keys[last].compare(0, prefix.size(), prefix) == 0) ++last;
    for (size_t i = groupStart; i < groupEnd; ++i) {
      if (rows[i]->rasgo6 >= 0) continue;  // given in the sources
      uint8_t cls = 0;
      // The distance is measured from each entry, not from its group. With the group at indices 10
      // and 11 and continuations at 12 to 14, it is 4 for the first and 3 for the second, so
      // entries with one headword can get different classes.
      if (last > groupEnd) cls = (last - 1) - i < kSequentialContinuationWindow ? 1 : 2;
      entries[i].record.Rasgo6 = cls;
    }
    // Moves on by the group alone, not past its continuations, because those are headwords with
    // possible continuations of their own.
    groupStart = groupEnd;
  }
}

// Must run after AssignTranslations, since a computed synonym is derived from the translation
// lists of both languages. Entries marked None keep 0.
void AssignBestSynonyms(DatabaseImage& image, LanguageState& st,
                        const std::vector<const SourceEntry*>& rows, Diagnostics& diagnostics) {
  std::vector<ImageEntry>& entries = *st.entries;
  std::vector<int32_t> best(entries.size(), 0);
  for (size_t i = 0; i < entries.size(); ++i) {
    const SourceEntry& s = *rows[i];
    switch (s.bestSynonym) {
      case SourceEntry::Synonym::None:
        break;
      case SourceEntry::Synonym::Given: {
        // The id is sought among the entries of the same language only, so a synonym cannot point
        // across languages.
        auto it = st.ids.find(s.bestSynonymId);
        if (it == st.ids.end()) {
          diagnostics.Error(s.bestSynonymPlace, "MejorSinonimo '" + s.bestSynonymId +
                                                    "' is not in " + LanguageFile(st.language));
        } else {
          best[i] = it->second;
        }
        break;
      }
      case SourceEntry::Synonym::Computed:
        best[i] = ComputeBestSynonym(image, st.language, entries[i].record.Posicion);
        break;
    }
  }
  // Stored only now, so that no computation sees another's result.
  for (size_t i = 0; i < entries.size(); ++i) entries[i].record.MejorSinonimo = best[i];
}

std::vector<std::string> IndexKeys(const std::vector<ImageEntry>& entries) {
  std::vector<std::string> keys;
  // Takes the first record of each block of kRecordsPerIndexKey. A last, partly filled block still
  // gets a key, and an empty language gets none. Headwords shorter than kIndexKeyCharacters are
  // used whole.
  for (size_t i = 0; i < entries.size(); i += kRecordsPerIndexKey)
    keys.emplace_back(std::string_view(entries[i].record.Palabra).substr(0, kIndexKeyCharacters));
  return keys;
}

void AssignIrregularForms(const LexiconSources& sources, DatabaseImage& image,
                          const LanguageState& english, Diagnostics& diagnostics) {
  for (const SourceIrregularForm& f : sources.irregularForms) {
    auto it = english.ids.find(f.baseId);
    if (it == english.ids.end()) {
      diagnostics.Error(f.basePlace, "base '" + f.baseId + "' is not in english.tsv");
      continue;
    }
    image.irregularForms.push_back(ImageIrregularForm{f.firstForm, f.secondForm, it->second});
  }
  // Ordered by plain comparison of the forms, not by the dictionary collation. Forms equal in both
  // columns stay in source order.
  std::stable_sort(image.irregularForms.begin(), image.irregularForms.end(),
                   [](const ImageIrregularForm& a, const ImageIrregularForm& b) {
                     if (a.firstForm != b.firstForm) return a.firstForm < b.firstForm;
                     return a.secondForm < b.secondForm;
                   });
}

void AssignNoConjugation(const LexiconSources& sources, DatabaseImage& image) {
  // Sorted without regard to case; of words equal but for case, the first
  // given stays.
  std::vector<std::pair<std::string, std::string>> words;  // (lower case, as given)
  for (const std::string& w : sources.noConjugation) words.emplace_back(SpanishLowerCaseText(w), w);
  std::stable_sort(words.begin(), words.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < words.size(); ++i) {
    // Compares with the previous word of the sorted list, so a run of any length leaves one word.
    // The stable sort makes that the first given: "Sera" before "sera" keeps "Sera".
    if (i > 0 && words[i].first == words[i - 1].first) continue;
    image.noConjugation.push_back(words[i].second);
  }
}

void AssignFields(const LexiconSources& sources, DatabaseImage& image) {
  // Starting at -1 makes an empty field list produce no lines. Codes 3 and 5 alone produce six
  // lines, numbered from 0, with the unused ones empty.
  int highest = -1;
  for (const SourceField& f : sources.fields) highest = std::max(highest, f.code);
  image.fieldLines.assign(static_cast<size_t>(highest + 1), std::string());
  for (const SourceField& f : sources.fields)
    image.fieldLines[static_cast<size_t>(f.code)] = f.english + "//" + f.spanish;
}

void AssignSimilars(const LexiconSources& sources, DatabaseImage& image,
                    const LanguageState& spanish, const CompileOptions& options,
                    Diagnostics& diagnostics) {
  // Turns one end of a pair into a number: an entry into its position, a verb form into its packed
  // value. Nullopt means the reason has been reported.
  const auto resolve = [&](const SourceSimilarEnd& end) -> std::optional<uint32_t> {
    const std::string& id = end.isForm ? end.form.id : end.id;
    auto it = spanish.ids.find(id);
    if (it == spanish.ids.end()) {
      diagnostics.Error(end.place, "'" + id + "' is not in spanish.tsv");
      return std::nullopt;
    }
    if (!end.isForm) return static_cast<uint32_t>(it->second);
    // The library conjugates the entry at the packed position as a verb.
    if ((*spanish.entries)[static_cast<size_t>(it->second - 1)].record.ParteDeLaOracion != 9) {
      diagnostics.Error(end.place, "'" + id + "' is not a verb");
      return std::nullopt;
    }
    // The packer is an optional hook. Without it, pairs of plain entries still compile and only
    // verb forms are refused.
    if (!options.packConjugation) {
      diagnostics.Error(end.place, "a verb form needs the conjugation library's packing, "
                                   "which this build of the builder lacks");
      return std::nullopt;
    }
    std::optional<uint32_t> packed = options.packConjugation(end.form, it->second);
    if (!packed) {
      diagnostics.Error(end.place, "the verb form does not fit a packed conjugation value "
                                   "(tense 0-31, pronoun codes 0, plural and feminine 0 or 1)");
    }
    return packed;
  };
  for (const SourceSimilar& s : sources.similars) {
    // Both ends are resolved before either is tested, so a pair with two bad ends reports both.
    std::optional<uint32_t> key = resolve(s.key);
    std::optional<uint32_t> value = resolve(s.value);
    if (key && value)
      image.similars.push_back(ImageSimilar{*key, static_cast<int32_t>(*value), s.kind});
  }
  // Values are compared as unsigned because one with its top bit set is negative as int32_t and
  // would otherwise sort before every plain position. Including kind leaves no ties between
  // different pairs, so the order does not depend on the source.
  std::sort(image.similars.begin(), image.similars.end(),
            [](const ImageSimilar& a, const ImageSimilar& b) {
              if (a.key != b.key) return a.key < b.key;
              if (a.value != b.value) return static_cast<uint32_t>(a.value) < static_cast<uint32_t>(b.value);
              return a.kind < b.kind;
            });
}

// Runs last, when the other passes have filled the records. The search yields one field at a time,
// so an entry with several values out of range is reported for one of them.
void CheckRecords(const DatabaseImage& image, Diagnostics& diagnostics) {
  for (const std::vector<ImageEntry>* entries : {&image.english, &image.spanish}) {
    const bool english = entries == &image.english;
    for (const ImageEntry& e : *entries) {
      if (std::optional<CampoFueraDeRango> bad = BuscarCampoFueraDeRango(e.record, english)) {
        diagnostics.Error(e.place, "'" + e.id + "': " + std::string(bad->campo) + " is " +
                                       std::to_string(bad->valor) + ", above its limit " +
                                       std::to_string(bad->maximo));
      }
    }
  }
}

}  // namespace

std::string CollationKey(std::string_view headword) {
  std::string key(headword);
  // Folds one byte at a time, so the key is as long as the headword. Keys serve for equality and
  // prefix tests; the sort itself uses CompareDictionaryText.
  for (char& c : key) c = DictionaryFoldChar(c, '\xD1');
  return key;
}

bool IsMultiWord(std::string_view headword) {
  return headword.find_first_of(" -") != std::string_view::npos;
}

DatabaseImage CompileDatabase(const LexiconSources& sources, const CompileOptions& options,
                              Diagnostics& diagnostics) {
  DatabaseImage image;
  image.info = sources.info;
  // Checked before sorting, since every later number depends on positions that fit. On failure the
  // returned image holds only the info.
  for (const auto* list : {&sources.english, &sources.spanish}) {
    if (static_cast<int64_t>(list->size()) > kMaxPosition) {
      diagnostics.Error(SourcePlace{list == &sources.english ? "english.tsv" : "spanish.tsv", 0, 0},
                        "more than 1048575 entries, which 20-bit positions cannot name");
      return image;
    }
  }
  std::vector<const SourceEntry*> englishRows;
  std::vector<const SourceEntry*> spanishRows;
  image.english = SortEntries(sources.english, Language::English, englishRows);
  image.spanish = SortEntries(sources.spanish, Language::Spanish, spanishRows);
  // The states take the addresses of the image's vectors, so both must already be sorted and in
  // place.
  LanguageState english = MakeState(Language::English, image.english);
  LanguageState spanish = MakeState(Language::Spanish, image.spanish);

  AssignContinuations(image, diagnostics);
  AssignTranslations(sources, image, english, spanish, diagnostics);
  AssignCombinations(sources, image, englishRows, spanishRows, diagnostics);
  AssignChains(sources, english, diagnostics);
  AssignChains(sources, spanish, diagnostics);
  AssignExpressionClasses(english, englishRows);
  AssignExpressionClasses(spanish, spanishRows);
  AssignBestSynonyms(image, english, englishRows, diagnostics);
  AssignBestSynonyms(image, spanish, spanishRows, diagnostics);
  image.englishIndexKeys = IndexKeys(image.english);
  image.spanishIndexKeys = IndexKeys(image.spanish);
  AssignIrregularForms(sources, image, english, diagnostics);
  AssignNoConjugation(sources, image);
  AssignFields(sources, image);
  AssignSimilars(sources, image, spanish, options, diagnostics);
  // Code 0 stands for no field and is left out of the counts.
  for (const ImageEntry& e : image.english)
    if (e.record.CampoTematico != 0) ++image.englishFieldCounts[e.record.CampoTematico];
  for (const ImageEntry& e : image.spanish)
    if (e.record.CampoTematico != 0) ++image.spanishFieldCounts[e.record.CampoTematico];
  CheckRecords(image, diagnostics);
  return image;
}

}  // namespace parlino::builder
