/*
 * Stores the words and links held in the new-word tree through the dictionary library, then brings
 * the data that depends on them up to date. The tree is a flat list in display order whose levels
 * imply the parents, so a walk from front to back meets a meaning before its translations.
 * SaveTreeNodes relies on that: storing a meaning yields the position that the translations below
 * it are linked to. WordEntries and FillPartOfSpeechIndex then supply the entries and table that
 * FinishSave works from. Failures are gathered in a TSaveReport and do not stop the remaining
 * steps.
 */
#include "qtxpro/tools/NewWordSave.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <set>

#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/PendingWords.h"
#include "qtxpro/base/UserIndexes.h"
#include "qtxpro/tools/HeadWordFinder.h"

namespace parlino {
namespace {

// New user entries are "Rarely Used Words".
constexpr std::uint8_t kUserEntryLevel = 2;

// Unknown values are held as -1 in the nodes and are stored as 0.
std::uint8_t Byte(std::int32_t value) { return static_cast<std::uint8_t>(value < 0 ? 0 : value); }

std::int32_t Store(TArchivosDiccionario& context, bool english, const TRegistroPalabra& record,
                   std::int32_t existing) {
  // The library takes a pointer to a writable record, so it gets a copy and the caller's record
  // stays as it was.
  TRegistroPalabra copy = record;
  TRegistroPalabra* pointer = &copy;
  const auto store = english ? DictionaryLibrary.MeterAcepIngles : DictionaryLibrary.MeterAcepEspanol;
  // A routine that is not loaded gives -1, which callers treat like any result of 0 or less: not
  // stored.
  if (store == nullptr) return -1;
  return store(&context, &pointer, existing);
}

// The English position comes first whatever the dictionary language is, so callers swap their
// arguments to suit.
bool Link(TArchivosDiccionario& context, std::int32_t englishPosition,
          std::int32_t spanishPosition) {
  return DictionaryLibrary.MeteTradu != nullptr &&
         DictionaryLibrary.MeteTradu(&context, englishPosition, spanishPosition);
}

}  // namespace

TNewWordRecord NewNodeRecord(std::int32_t position, std::int32_t partOfSpeech, std::uint8_t kind,
                             std::uint8_t english107, std::int32_t englishNumber,
                             std::uint8_t spanish100, std::int32_t spanishNumber,
                             bool englishDictionary) {
  TNewWordRecord r;
  r.Position = position;
  r.PartOfSpeech = partOfSpeech;
  r.Kind = kind;
  // Number serves both languages, while the inflection byte has a field for each; the one not
  // chosen keeps its default.
  if (englishDictionary) {
    r.Number = englishNumber;
    r.English107 = english107;
  } else {
    r.Number = spanishNumber;
    r.Spanish100 = spanish100;
  }
  return r;
}

int TWordTree::Add(int level, std::string text, std::unique_ptr<TNewWordRecord> record) {
  TWordTreeNode node;
  node.Level = level;
  node.Text = std::move(text);
  node.Record = std::move(record);
  nodes_.push_back(std::move(node));
  return Count() - 1;
}

int TWordTree::Insert(int index, int level, std::string text,
                      std::unique_ptr<TNewWordRecord> record) {
  if (index < 0 || index >= Count()) return Add(level, std::move(text), std::move(record));
  // The node is appended and then rotated into place: inserting X at 1 into A, B, C gives A, B, C,
  // X and then A, X, B, C. Indexes from the insertion point on move up by one.
  Add(level, std::move(text), std::move(record));
  std::rotate(nodes_.begin() + index, nodes_.end() - 1, nodes_.end());
  return index;
}

void TWordTree::Remove(int index) {
  if (index < 0 || index >= Count()) return;
  nodes_.erase(nodes_.begin() + index, nodes_.begin() + EndOfBranch(index));
}

int TWordTree::Parent(int index) const {
  if (index < 0 || index >= Count()) return -1;
  // Levels 0, 1, 2, 2 give node 3 the parent 1: its sibling at 2 is passed over because its level
  // is not lower.
  for (int k = index - 1; k >= 0; --k) {
    if (Node(k).Level < Node(index).Level) return k;
  }
  return -1;
}

// The index must name an existing node. With levels 0, 1, 2, 2, 1 the branch of node 1 ends at 4,
// and a node without descendants ends at the next index.
int TWordTree::EndOfBranch(int index) const {
  int end = index + 1;
  while (end < Count() && Node(end).Level > Node(index).Level) ++end;
  return end;
}

bool TWordTree::HasUnsavedChanges() const {
  for (const TWordTreeNode& node : nodes_) {
    if (node.Level > 0 && node.Record != nullptr && !node.Record->NewText.empty()) return true;
  }
  return false;
}

void FillPartOfSpeechIndex(const std::vector<TRegistroPalabra>& entries, TPartOfSpeechIndex& table) {
  for (auto& row : table) row.fill(-1);
  std::array<int, kPartsOfSpeech> used{};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const int part = entries[i].ParteDeLaOracion;
    if (part >= kPartsOfSpeech || used[static_cast<std::size_t>(part)] >= kEntriesPerPartOfSpeech) {
      continue;
    }
    // Entries with parts of speech 1, 0, 1 fill row 1 with 0, 2 and row 0 with 1. Rows fill from
    // the left, so a -1 is followed only by more of them.
    table[static_cast<std::size_t>(part)][static_cast<std::size_t>(used[static_cast<std::size_t>(part)]++)] =
        static_cast<std::int32_t>(i);
  }
}

int ExtraInformationItem(int partOfSpeech, int subcategory, int itemCount) {
  if (subcategory < 0) return 0;
  int item = subcategory;
  // Undoes the gaps in the stored codes: adjective code 8 is item 6, verb code 3 is item 2 and
  // verb code 10 is item 8.
  if (partOfSpeech == 0 && subcategory > 5) item = subcategory - 2;
  if (partOfSpeech == 9 && subcategory >= 2) item = subcategory >= 9 ? subcategory - 2 : subcategory - 1;
  return item >= 0 && item <= itemCount ? item : 0;
}

// Must stay the inverse of ExtraInformationItem, or a stored sub-kind would come back as another
// item. Adjective item 6 stores 8; verb items 7 and 8 store 8 and 10.
int ExtraInformationCode(int partOfSpeech, int item) {
  if (partOfSpeech == 0 && item >= 6) return item + 2;
  if (partOfSpeech == 9 && item >= 2) return item >= 8 ? item + 2 : item + 1;
  return item;
}

TRegistroPalabra NewEntryRecord(const TNewWordRecord& node, bool english) {
  TRegistroPalabra r;
  std::strncpy(r.Palabra, node.NewText.c_str(), kMaxCaracteresPalabra);
  r.ParteDeLaOracion = Byte(node.PartOfSpeech);
  r.Nivel = kUserEntryLevel;
  // Only the fields of the entry's own language are set; the others keep the record's defaults.
  if (english) {
    r.RasgoIngles1 = static_cast<std::uint16_t>(node.Number < 0 ? 0 : node.Number);
    r.RasgoIngles2 = Byte(node.Extra105);
    r.RasgoIngles3 = node.English107;
  } else {
    r.Subcategoria = Byte(node.Subcategory);
    r.Rasgo7 = node.Spanish100;
    r.Numero = Byte(node.Number);
    r.Genero = Byte(node.Gender);
  }
  return r;
}

void SaveTreeNodes(TArchivosDiccionario& context, bool english, TWordTree& tree,
                   TSaveReport& report) {
  const bool other = !english;
  // Holds node indexes, which stay valid because the save neither adds nor removes nodes.
  std::set<int> failedMeanings;
  for (int i = 0; i < tree.Count(); ++i) {
    TWordTreeNode& node = tree.Node(i);
    if (node.Level == 0 || node.Record == nullptr || node.Record->NewText.empty()) continue;
    TNewWordRecord& record = *node.Record;
    if (record.Kind == kNewMeaning) {
      const std::int32_t position =
          Store(context, english, NewEntryRecord(record, english), record.Position);
      if (position <= 0) {
        report.NotStored.push_back(record.NewText);
        failedMeanings.insert(i);
        continue;
      }
      record.Target = position;
      // The translations below need the position the library has just given, and they are visited
      // later in this same walk.
      for (int child = i + 1; child < tree.EndOfBranch(i); ++child) {
        if (tree.Node(child).Record != nullptr) tree.Node(child).Record->Position = position;
      }
      LinkExpressionToHeadWord(context, record.NewText, position, english);
    } else if (record.Kind == kNewTranslation) {
      // The set catches translations whose meaning failed in this walk, whatever position they
      // carry; the second test catches those that never received one.
      if (failedMeanings.count(tree.Parent(i)) != 0 || record.Position <= 0) {
        report.NotStored.push_back(record.NewText);
        continue;
      }
      if (record.Target == -1) {
        const std::int32_t position =
            Store(context, other, NewEntryRecord(record, other), record.ExistingEntry);
        if (position <= 0) {
          report.NotStored.push_back(record.NewText);
          continue;
        }
        // The new entry is in the other language, so it is the second argument for an English
        // dictionary and the first for a Spanish one.
        const bool linked = english ? Link(context, record.Position, position)
                                    : Link(context, position, record.Position);
        // A failed link is reported, but the new entry remains stored and is still filed under its
        // head word.
        if (!linked) report.NotStored.push_back(node.Text + " (translation link)");
        LinkExpressionToHeadWord(context, record.NewText, position, other);
        MarkLeadingParts(context, other, record.NewText);
      } else {
        // The chosen translation exists already, so a link is enough and no entry is written.
        const bool linked = english ? Link(context, record.Position, record.Target)
                                    : Link(context, record.Target, record.Position);
        if (!linked) report.NotStored.push_back(node.Text + " (translation link)");
      }
    }
  }
}

std::vector<TRegistroPalabra> WordEntries(TArchivosDiccionario& context, bool english,
                                          const std::string& word, bool userWordsFirst) {
  std::vector<TRegistroPalabra> entries;
  if (word.empty() || DictionaryLibrary.BuscarPalabra == nullptr) return entries;
  TDLLList* list = DictionaryLibrary.BuscarPalabra(&context, english, word.c_str(), false, false, 3,
                                                   userWordsFirst, false, nullptr, nullptr, -1);
  if (list == nullptr) return entries;
  for (std::int32_t i = 0; i < list->Count(); ++i) {
    TRegistroPalabra r;
    if (list->GetRecord(i, r)) entries.push_back(r);
  }
  // The records were copied above, so the list can go back to the library here.
  DictionaryLibrary.TerminarBusqueda(&list);
  return entries;
}

void FinishSave(TArchivosDiccionario& context, bool english, const std::string& word,
                const std::vector<TRegistroPalabra>& entries, const TPartOfSpeechIndex& table,
                bool userWordsFirst, TSaveReport& report) {
  if (DictionaryLibrary.BuscarYGuardarMejorSinonimo != nullptr) {
    for (const auto& row : table) {
      // Columns past the first 16 are recorded in the table but not refreshed. The range check
      // below covers unused cells and a table that does not match the entries.
      for (int n = 0; n < kEntriesShown; ++n) {
        const std::int32_t index = row[static_cast<std::size_t>(n)];
        if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) continue;
        DictionaryLibrary.BuscarYGuardarMejorSinonimo(
            &context, english, entries[static_cast<std::size_t>(index)].Posicion, userWordsFirst,
            nullptr);
      }
    }
  }
  MarkLeadingParts(context, english, word);

  const std::uint8_t language = english ? 1 : 0;
  // Trouble with the pending list is noted and must not keep the indexes from being rebuilt.
  try {
    const std::int32_t record = PendingRecordOf(language, word);
    if (record >= 0) DeletePendingWord(record);
  } catch (const std::exception& e) {
    report.Problems.push_back(std::string("pending.dic: ") + e.what());
  }

  const std::filesystem::path folder = FileLocations[FileLocation::UserDatabases];
  // The error code keeps remove from throwing, for instance when a file is locked; a file that
  // does not exist is no error.
  std::error_code ignored;
  std::filesystem::remove(folder / kEnglishUserIndexFile, ignored);
  std::filesystem::remove(folder / kSpanishUserIndexFile, ignored);
  // The indexes in memory go along with their files, since both describe the user words as they
  // were before the save.
  FreeUserIndexes();
  try {
    BuildUserIndexes(context);
  } catch (const std::exception& e) {
    report.Problems.push_back(std::string("user-word indexes: ") + e.what());
  }
}

void AddWordLater(const std::string& word) {
  // A word that is too long is shortened instead of refused; an empty one is ignored.
  const std::string cut = word.substr(0, std::min<std::size_t>(word.size(), kMaxCaracteresPalabra));
  if (cut.empty()) return;
  try {
    AddPendingWord(GeneralOptions.EnglishToSpanish ? 1 : 0, cut);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pending.dic: %s\n", e.what());
  }
}

}  // namespace parlino
