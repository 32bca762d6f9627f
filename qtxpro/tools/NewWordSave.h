// The add-new-word window's tree as plain data, and the save that writes
// what the user added in it: new meanings and translations as user entries
// and translation links, new expressions filed under their head words, the
// best synonyms of the word's entries refreshed, the word taken off the
// pending list and the user-word indexes rebuilt. The window
// (FormAddNewWord.h) shows the tree and reports what the save could not
// store.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/ArchivosDiccionario.h"
#include "common/RegistroPalabra.h"

namespace parlino {

// What a node of the word tree stands for.
enum TNodeKind : std::uint8_t {
  kNewMeaning = 0,
  kNewTranslation = 1,
  kInDictionary = 2,
};

struct TNewWordRecord {
  // Existing entry of the same headword a new translation entry is stored with.
  std::int32_t ExistingEntry = 0;
  // Meaning node: its entry (0 for a new meaning until saved); translation
  // node: the meaning it translates.
  std::int32_t Position = 0;
  // Translation node: the chosen existing entry, -1 to create one; meaning
  // node: -1, then the new entry once saved.
  std::int32_t Target = -1;
  // Index in the translation's existing meanings; 254 = New Meaning.
  std::uint8_t MeaningChoice = 0;
  std::string FirstWord;
  // Text to store; empty for what the dictionary holds already.
  std::string NewText;
  std::int32_t PartOfSpeech = 0;
  std::int32_t Subcategory = -1;
  std::int32_t Number = -1;
  std::int32_t Extra105 = 0;
  std::int32_t Gender = -1;
  std::uint8_t English107 = 0;
  std::uint8_t Spanish100 = 0;
  std::uint8_t Kind = kInDictionary;
};

inline constexpr std::uint8_t kNewMeaningChoice = 254;

// The record of a new node: Target -1, no text, sub-kind and gender
// unknown; the number and inflection byte of the dictionary's language.
TNewWordRecord NewNodeRecord(std::int32_t position, std::int32_t partOfSpeech, std::uint8_t kind,
                             std::uint8_t english107, std::int32_t englishNumber,
                             std::uint8_t spanish100, std::int32_t spanishNumber,
                             bool englishDictionary);

// The tree in tree order: headings (level 0), meanings (1), translations
// and the empty-meaning placeholder (2). A node owns its record; headings
// and placeholders may carry none.
struct TWordTreeNode {
  int Level = 0;
  std::string Text;
  std::unique_ptr<TNewWordRecord> Record;
  // The window shows the node's children.
  bool Expanded = false;
  // A translation read from the dictionary: the entry it shows; 0 otherwise.
  std::int32_t Entry = 0;
};

class TWordTree {
 public:
  // Appends a node and gives its index.
  int Add(int level, std::string text, std::unique_ptr<TNewWordRecord> record = nullptr);
  // Inserts a node before `index` (at the end when past it).
  int Insert(int index, int level, std::string text,
             std::unique_ptr<TNewWordRecord> record = nullptr);
  // Removes a node with its descendants.
  void Remove(int index);
  void Clear() { nodes_.clear(); }
  int Count() const { return static_cast<int>(nodes_.size()); }
  TWordTreeNode& Node(int index) { return nodes_[static_cast<std::size_t>(index)]; }
  const TWordTreeNode& Node(int index) const { return nodes_[static_cast<std::size_t>(index)]; }
  // The nearest node above `index` of a lower level; -1 for none.
  int Parent(int index) const;
  // The index just past `index`'s last descendant.
  int EndOfBranch(int index) const;
  // Any node the user added and has not saved.
  bool HasUnsavedChanges() const;

 private:
  std::vector<TWordTreeNode> nodes_;
};

// Rows = part of speech 0..9, columns = n-th entry of it, value = index in
// the word's entries; -1 empty. At most 21 entries of one part of speech
// are recorded; the save refreshes the first 16 of each.
inline constexpr int kPartsOfSpeech = 10;
inline constexpr int kEntriesPerPartOfSpeech = 21;
inline constexpr int kEntriesShown = 16;
using TPartOfSpeechIndex = std::array<std::array<std::int32_t, kEntriesPerPartOfSpeech>, kPartsOfSpeech>;
// Fills the table from the entries in their order; entries past the 21st of
// their part of speech, and parts of speech outside 0..9, are left out.
void FillPartOfSpeechIndex(const std::vector<TRegistroPalabra>& entries, TPartOfSpeechIndex& table);

// The extra-information combo of a new Spanish entry: the item (0 the
// header, 1 the first kind) that shows a stored sub-kind, and the sub-kind
// an item stores. Adjectives and verbs skip codes: adjective items 6 to 8
// store 8 to 10; verb items 2 to 7 store item + 1, items 8 and 9 item + 2.
// A sub-kind unknown (-1) or outside the list of `itemCount` kinds shows
// the header.
int ExtraInformationItem(int partOfSpeech, int subcategory, int itemCount);
int ExtraInformationCode(int partOfSpeech, int item);

// The user entry a node stores, in the language `english`.
TRegistroPalabra NewEntryRecord(const TNewWordRecord& node, bool english);

struct TSaveReport {
  // Words (meanings, translations, "a -> b" for links) that could not be
  // stored, and what went wrong after the nodes were written.
  std::vector<std::string> NotStored;
  std::vector<std::string> Problems;
};

// Steps that visit the nodes: every node with a record and a text below the
// headings, in tree order. `english` is the dictionary language. A meaning
// that cannot be stored has its translations skipped, so no translation is
// stored without the meaning it belongs to.
void SaveTreeNodes(TArchivosDiccionario& context, bool english, TWordTree& tree,
                   TSaveReport& report);

// The entries of `word` in the language, exact headword, user entries first
// when asked.
std::vector<TRegistroPalabra> WordEntries(TArchivosDiccionario& context, bool english,
                                          const std::string& word, bool userWordsFirst);

// The steps after the reload of the word: best synonyms of the recorded
// entries, the word's leading parts marked, the word off the pending list,
// the user-word indexes rebuilt (their files deleted first).
void FinishSave(TArchivosDiccionario& context, bool english, const std::string& word,
                const std::vector<TRegistroPalabra>& entries, const TPartOfSpeechIndex& table,
                bool userWordsFirst, TSaveReport& report);

// The word-not-found dialog's Add Later: the word (cut to 50 characters)
// goes on the pending list of the current dictionary language; a failure to
// write the list is reported on stderr.
void AddWordLater(const std::string& word);

}  // namespace parlino
