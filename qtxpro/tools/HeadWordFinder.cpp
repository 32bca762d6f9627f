/*
 * Finds the word of an expression that has a usable dictionary entry and links the expression into
 * that word's chain of records, and separately marks the entries that begin the expression.
 * LinkExpressionToHeadWord walks the words from the end and offers each, then its reduced forms,
 * to AppendToPhraseChain, whose true result ends the search. MarkLeadingParts works on its own,
 * from the front. Both look words up through the bound library, read records afresh by position
 * before changing most of them, and write them back at the same position. Unbound procedures make
 * lookups empty and reads or writes fail.
 */
#include "qtxpro/tools/HeadWordFinder.h"

#include <cstring>
#include <memory>
#include <vector>

#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/base/DllProcs.h"

namespace parlino {
namespace {

constexpr std::uint8_t kAdjective = 0;
constexpr std::uint8_t kAdverb = 2;
constexpr std::uint8_t kPronoun = 5;
constexpr std::uint8_t kNoun = 7;
constexpr std::uint8_t kVerb = 9;
// The first word of an expression is never its head word; from the end, at
// most the 21st word is tried.
constexpr int kLastWordTried = 20;

// Gives a result list back to the library that made it, so every early return below releases its
// list. Records copied out by Records() do not depend on the list any more.
struct ListDeleter {
  void operator()(TDLLList* list) const {
    if (list != nullptr && DictionaryLibrary.TerminarBusqueda != nullptr) {
      DictionaryLibrary.TerminarBusqueda(&list);
    }
  }
};
using ResultList = std::unique_ptr<TDLLList, ListDeleter>;

// The entries of `word`, or null for none.
ResultList LookUp(TArchivosDiccionario& context, bool english, const std::string& word) {
  if (word.empty() || DictionaryLibrary.BuscarPalabra == nullptr) return nullptr;
  ResultList list(DictionaryLibrary.BuscarPalabra(&context, english, word.c_str(), false, false, 3,
                                                  false, false, nullptr, nullptr, -1));
  // An empty list becomes null, so callers need only one test for "no entries".
  if (list != nullptr && list->Count() == 0) list.reset();
  return list;
}

// A record that cannot be fetched is skipped, so the result can be shorter than Count(), and empty
// even for a list that is not.
std::vector<TRegistroPalabra> Records(const TDLLList* list) {
  std::vector<TRegistroPalabra> records;
  if (list == nullptr) return records;
  for (std::int32_t i = 0; i < list->Count(); ++i) {
    TRegistroPalabra r;
    if (list->GetRecord(i, r)) records.push_back(r);
  }
  return records;
}

bool HasPartOfSpeech(const TDLLList* list, bool (*test)(std::uint8_t)) {
  for (const TRegistroPalabra& r : Records(list)) {
    if (test(r.ParteDeLaOracion)) return true;
  }
  return false;
}

// The record goes back to its own Posicion, so it must be one that was read from the files,
// changed only in its other fields.
bool Write(TArchivosDiccionario& context, bool english, const TRegistroPalabra& record) {
  return DictionaryLibrary.GuardarPosicion != nullptr &&
         DictionaryLibrary.GuardarPosicion(&context, english, record.Posicion, &record);
}

bool Read(TArchivosDiccionario& context, bool english, std::int32_t position,
          TRegistroPalabra& record) {
  // The library takes a pointer to the record pointer; this local one directs it to the caller's
  // record.
  TRegistroPalabra* pointer = &record;
  return DictionaryLibrary.LeerPosicion != nullptr &&
         DictionaryLibrary.LeerPosicion(&context, english, position, &pointer);
}

std::int32_t MainRecords(const TArchivosDiccionario& context, bool english) {
  return english ? context.EnglishRecordCount : context.SpanishRecordCount;
}

// Main and user records together: no chain is longer.
std::int64_t AllRecords(TArchivosDiccionario& context, bool english) {
  std::int32_t spanish = 0;
  std::int32_t englishCount = 0;
  if (DictionaryLibrary.ObtenerTamanoArchivosAgregadosSinOrden != nullptr) {
    DictionaryLibrary.ObtenerTamanoArchivosAgregadosSinOrden(&context, &spanish, &englishCount);
  }
  // Added in 64 bits so that two large counts cannot overflow. The user count stays 0 when its
  // procedure is unbound.
  return std::int64_t{MainRecords(context, english)} + (english ? englishCount : spanish);
}

bool IsSeparator(char c) { return c == ' ' || c == '-'; }

bool EndsWith(const std::string& word, std::string_view end) {
  return word.size() >= end.size() && word.compare(word.size() - end.size(), end.size(), end) == 0;
}

// Needs at least two letters; both callers check for three first.
bool NextToLastIsEOrEndsInOr(const std::string& word) {
  return word[word.size() - 2] == 'e' || EndsWith(word, "or");
}

}  // namespace

// Steps over `index` separators and takes what follows up to the next one. In "well-known fact",
// index 1 starts at 5 and ends at 10, giving "known"; index 3 runs out of text and gives "".
std::string ExpressionWord(std::string_view text, int index) {
  if (index < 0) return {};
  std::size_t start = 0;
  for (int k = 0; k < index; ++k) {
    while (start < text.size() && !IsSeparator(text[start])) ++start;
    if (start >= text.size()) return {};
    ++start;
  }
  std::size_t end = start;
  while (end < text.size() && !IsSeparator(text[end])) ++end;
  return std::string(text.substr(start, end - start));
}

// One entry of these kinds is enough, whatever the word's other entries are. A null list has none.
bool HasContentEntry(const TDLLList* list) {
  return HasPartOfSpeech(list, [](std::uint8_t p) {
    return p == kNoun || p == kAdjective || p == kVerb || p == kAdverb || p == kPronoun;
  });
}
bool HasAdverbEntry(const TDLLList* list) {
  return HasPartOfSpeech(list, [](std::uint8_t p) { return p == kAdverb; });
}
bool HasNounEntry(const TDLLList* list) {
  return HasPartOfSpeech(list, [](std::uint8_t p) { return p == kNoun; });
}

// "baked" becomes "bake", while StripFinalEd turns "walked" into "walk"; the finder tries both
// because the ending alone does not tell which applies.
void StripFinalD(std::string& word) {
  if (word.size() >= 3 && EndsWith(word, "ed")) word.pop_back();
}
void StripFinalEd(std::string& word) {
  if (word.size() >= 3 && EndsWith(word, "ed")) word.resize(word.size() - 2);
}
// "boxes" becomes "boxe" here and "box" in StripLastTwoLetters; "actor" becomes "acto" and "act".
// Words that fit neither ending stay unchanged.
void StripLastLetter(std::string& word) {
  if (word.size() >= 3 && NextToLastIsEOrEndsInOr(word)) word.pop_back();
}
void StripLastTwoLetters(std::string& word) {
  if (word.size() >= 3 && NextToLastIsEOrEndsInOr(word)) word.resize(word.size() - 2);
}

void ReplaceByBaseForm(TArchivosDiccionario& context, bool english, std::string& word) {
  auto block = std::make_unique<TBloqueDeDesconjugacion>();
  std::size_t filled = 0;
  if (english) {
    filled = DesconjugarIngles(&context, word.c_str(), *block, false);
  } else {
    filled = DesconjugarEspanol(&context, word.c_str(), *block, TOpcionesDesconjugacionEspanola{});
  }
  // Only the first analysis is used. Without one, or with position -1 in it, the word stays as it
  // was.
  if (filled > 0 && (*block)[0].Posicion != -1) word = TextoDePalabra((*block)[0]);
}

// True means that the word qualifies as head word, not that anything was written: an expression
// already in the chain, or a chain that cannot be followed to its end, also gives true and so
// stops the finder.
bool AppendToPhraseChain(TArchivosDiccionario& context, bool english, std::string_view word,
                         std::int32_t expressionPosition) {
  if (word.empty()) return false;
  const ResultList list = LookUp(context, english, std::string(word));
  if (list == nullptr || !HasContentEntry(list.get())) return false;
  const std::vector<TRegistroPalabra> entries = Records(list.get());
  if (entries.empty()) return false;
  // Taken before the append, which may change this very link when the chain is still empty.
  const std::int32_t start = entries[0].Enlace1;

  // A damaged chain (a loop, a link past the files) must not hang the save:
  // no chain holds more records than both files together.
  TRegistroPalabra last = entries[0];
  const std::int64_t bound = AllRecords(context, english);
  bool endReached = true;
  // Ends at link 0, the end of the chain, or at the expression itself, which is then already
  // filed. With entry 10 linking to 40, 40 linking to 0 and a new expression at 90, `last` ends as
  // record 40 and its link becomes 90.
  for (std::int64_t steps = 0; last.Enlace1 != 0 && last.Enlace1 != expressionPosition; ++steps) {
    TRegistroPalabra next;
    if (steps >= bound || !Read(context, english, last.Enlace1, next)) {
      endReached = false;
      break;
    }
    last = next;
  }
  // A walk that was broken off has no known end, so nothing is appended to it.
  if (endReached && last.Enlace1 == 0) {
    last.Enlace1 = expressionPosition;
    Write(context, english, last);
  }

  // Only a link below the main record count is shared: with 1000 main records a start of 400 is
  // passed on, while 1200 becomes 0.
  const std::int32_t shared = start < MainRecords(context, english) ? start : 0;
  for (std::size_t i = 1; i < entries.size(); ++i) {
    TRegistroPalabra entry;
    // Read again because the copies in `entries` are older than the chain write above; an entry
    // that already has the link is not rewritten.
    if (!Read(context, english, entries[i].Posicion, entry) || entry.Enlace1 == shared) continue;
    entry.Enlace1 = shared;
    Write(context, english, entry);
  }
  return true;
}

void LinkExpressionToHeadWord(TArchivosDiccionario& context, std::string_view expression,
                              std::int32_t expressionPosition, bool english) {
  if (expression.find_first_of(" -") == std::string_view::npos) return;
  const auto append = [&](const std::string& candidate) {
    return AppendToPhraseChain(context, english, candidate, expressionPosition);
  };
  // Short texts simply give empty words for the high indexes: "hot dog" has nothing from 20 down
  // to 2 and starts with "dog" at 1.
  for (int i = kLastWordTried; i >= 1; --i) {
    std::string candidate = ExpressionWord(expression, i);
    if (candidate.empty()) continue;
    if (i >= 2) {
      const ResultList own = LookUp(context, english, candidate);
      // A closing word that is an adverb but no noun gives way to a noun just before it. Requiring
      // i >= 2 keeps that neighbour from being the first word.
      if (HasAdverbEntry(own.get()) && !HasNounEntry(own.get())) {
        const std::string previous = ExpressionWord(expression, i - 1);
        const ResultList before = LookUp(context, english, previous);
        if (HasNounEntry(before.get())) candidate = previous;
      }
    }
    // The shortening rules further down start from this form again, except StripFinalD, which
    // works on the singular.
    const std::string kept = candidate;
    if (append(candidate)) return;

    char buffer[64] = {};
    // Copies at most 63 bytes into a zeroed buffer, so the text is always terminated.
    std::strncpy(buffer, candidate.c_str(), sizeof buffer - 1);
    if (DictionaryLibrary.Despluralizar != nullptr &&
        DictionaryLibrary.Despluralizar(&context, candidate.c_str(), buffer, english, false,
                                        nullptr)) {
      candidate = buffer;
    }
    if (append(candidate)) return;

    if (!english && DictionaryLibrary.Desfemenizar != nullptr) {
      char masculine[64] = {};
      std::strncpy(masculine, candidate.c_str(), sizeof masculine - 1);
      // Once a masculine form is found the search ends with it; neither the shortening rules nor
      // earlier words are tried.
      if (DictionaryLibrary.Desfemenizar(&context, candidate.c_str(), masculine, false, nullptr)) {
        append(masculine);
        return;
      }
    }

    StripFinalD(candidate);
    if (append(candidate)) return;
    std::string form = kept;
    StripFinalEd(form);
    if (append(form)) return;
    form = kept;
    StripLastLetter(form);
    if (append(form)) return;
    form = kept;
    StripLastTwoLetters(form);
    if (append(form)) return;
    form = kept;
    const ResultList own = LookUp(context, english, form);
    // A word that has entries, but none of a content part of speech, is not reduced, so it is not
    // mistaken for a form of some verb.
    if (own == nullptr || HasContentEntry(own.get())) ReplaceByBaseForm(context, english, form);
    if (append(form)) return;
  }
}

// Grows the leading part word by word: "New York City" looks up "New" and "New York", then stops
// because the third part is as long as the whole. Hyphens turn into blanks, so "well-known fact"
// looks up "well known".
void MarkLeadingParts(TArchivosDiccionario& context, bool english, std::string_view expression) {
  if (expression.empty()) return;
  std::string leading;
  for (int n = 1;; ++n) {
    const std::string word = ExpressionWord(expression, n - 1);
    std::size_t separators = 0;
    for (char c : expression) separators += IsSeparator(c) ? 1 : 0;
    // The word count comes from the separators because an empty word may also stand between two of
    // them and does not prove the end.
    if (static_cast<std::size_t>(n) > separators + 1) return;  // no words left
    if (n > 1) leading += ' ';
    leading += word;
    std::string part = leading;
    while (!part.empty() && part.back() == ' ') part.pop_back();
    std::size_t first = 0;
    while (first < part.size() && part[first] == ' ') ++first;
    // Trimming affects only the looked-up copy; `leading` keeps its blanks so that its length
    // keeps pace with the expression.
    part.erase(0, first);
    if (part.size() >= expression.size()) return;
    const ResultList list = LookUp(context, english, part);
    for (const TRegistroPalabra& found : Records(list.get())) {
      TRegistroPalabra entry;
      // Entries that already carry the mark are left alone, which saves a write for common first
      // words.
      if (!Read(context, english, found.Posicion, entry) || entry.Rasgo6 == kPhraseStartMark) {
        continue;
      }
      entry.Rasgo6 = kPhraseStartMark;
      Write(context, english, entry);
    }
  }
}

}  // namespace parlino
