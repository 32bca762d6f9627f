// Stands in for the spelling pack's speller components: checks words,
// suggests corrections and keeps the user's personal word list, over
// Hunspell. The document editor's live spelling and its context menu use it.
//
// A speller is named by the pack's main dictionary ("english.adm",
// "spanish.adm") or directly by a Hunspell name ("en_US", "es_ES"). Its
// .aff and .dic files are looked for in the "Spelling Path" folder when one
// is set, then in the system's Hunspell folders.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class Hunspell;

namespace parlino::platform {

// "en_US" for "english.adm", "es_ES" for "spanish.adm" (any letter case);
// any other name is taken as a Hunspell name without its extension.
std::string HunspellNameFor(std::string_view mainDictionary);

// The .dic file of that dictionary as Open would take it: in `spellingPath`
// when set, else in the system's Hunspell folders; "" when there is none.
std::string FindSpellingDictionary(std::string_view mainDictionary,
                                   const std::string& spellingPath);

// How many entries the personal word list (`corrections` false) or the
// automatic-correction list (`corrections` true) in `file` holds, counted as
// a speller takes them (a word corrected twice counts once); nothing when
// the file does not exist or cannot be read.
std::optional<std::size_t> CountListEntries(const std::string& file, bool corrections);

// A Hunspell dictionary rewritten so that each distinct set of affix flags is
// written once in the .aff ("AF" aliases) and the .dic names it by number.
// Hunspell keeps one copy of each aliased set instead of one per word, which
// takes about 1.5 MB off each of the usual English and Spanish word lists;
// the words accepted and the suggestions are the same. Nothing when the files
// use a form this does not rewrite (aliases already, long or numeric flags,
// reversed affixes, morphological fields, escaped slashes, CR line ends, a
// word with an empty flag field) or an affix block is cut short: the
// dictionary is then used as it stands.
struct SpellingFiles {
  std::string aff;
  std::string dic;
};
std::optional<SpellingFiles> WithSharedFlagSets(std::string_view aff, std::string_view dic);

// A speller finds its files when opened but reads its word list (several
// megabytes in memory) only when it is first asked about a word, so that a
// pane with nothing to check costs nothing.
class Speller {
 public:
  // Null, with the reason in `error` when given, when no dictionary of that
  // name is found.
  static std::unique_ptr<Speller> Open(std::string_view mainDictionary,
                                       const std::string& spellingPath, std::string* error = nullptr);
  ~Speller();
  Speller(const Speller&) = delete;
  Speller& operator=(const Speller&) = delete;

  // The Hunspell name of the dictionary in use ("en_US").
  const std::string& Language() const { return language_; }

  // Words are UTF-8. A word ignored or added is correct.
  bool Check(std::string_view word) const;
  // Whether the word list has been read (by the first Check or Suggest).
  bool WordListLoaded() const { return hunspell_ != nullptr; }
  std::vector<std::string> Suggest(std::string_view word) const;

  // Accepts the word for as long as this speller lives.
  void IgnoreAll(std::string_view word);

  // Keeps the personal word list in `file` (one word per line, UTF-8): its
  // words are accepted from now on, and Add appends to it. False when the
  // file exists but cannot be read. A line longer than kLongestListLine
  // bytes or holding a control character is skipped.
  bool UsePersonalList(const std::string& file);
  static constexpr std::size_t kLongestListLine = 100;
  // Accepts the word and appends it to the personal list file when there is
  // one; false when that file cannot be written (the word is still accepted).
  bool Add(std::string_view word);

  // The automatic corrections: a misspelling and what replaces it, kept in
  // `file` (one TAB-separated pair per line, UTF-8; lines as for the
  // personal list). False when the file exists but cannot be read.
  bool UseAutoCorrectList(const std::string& file);
  // Stores the pair (a later one for the same word wins) and appends it to
  // the file when there is one; false when that file cannot be written.
  bool AddAutoCorrect(std::string_view word, std::string_view replacement);
  // What replaces `word`, or "" when it has no correction.
  std::string AutoCorrection(std::string_view word) const;

 private:
  Speller() = default;
  std::string ToDictionary(std::string_view utf8) const;
  std::string FromDictionary(const std::string& bytes) const;
  // The word list, read at the first call with the personal words added.
  Hunspell& WordList() const;

  mutable std::unique_ptr<Hunspell> hunspell_;
  std::string affFile_;
  std::string dicFile_;
  std::string language_;
  mutable bool utf8_ = true;
  std::set<std::string, std::less<>> accepted_;  // ignored and personal words
  std::set<std::string, std::less<>> personal_;
  std::string personalFile_;
  std::map<std::string, std::string, std::less<>> corrections_;
  std::string correctionFile_;
};

}  // namespace parlino::platform
