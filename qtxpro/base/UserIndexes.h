// The user-word indexes: for every word the user added, the positions of its
// neighbours in the alphabetical order of the main entries, so that the
// browser and the previous/next-word commands show it in its place. Built at
// start-up once the database files are open, rebuilt after the user adds a
// word, freed at shutdown.
//
// Index files in the user databases folder, one per language: uindexe.dic
// (Spanish user words) and uindexi.dic (English). Records of 12 bytes, no
// header, one per user word in increasing Position, little-endian:
//
//   offset  width  field     content
//   0       4      Position  int32: the user word's 1-based position (main
//                            record count + its record number in the user file)
//   4       4      Previous  int32: the entry just before it in merged
//                            alphabetical order (main or user position); its
//                            own position when nothing comes before it; -1
//                            when it is missing from the sorted user index
//   8       4      Next      int32: the entry just after it; its own position
//                            when nothing comes after it or when it is
//                            missing from the sorted user index
//
// Example: 150 English main entries, "doggy" added first, sorting between
// main 40 "dog" and main 41 "door": 97 00 00 00 | 28 00 00 00 | 29 00 00 00.
//
// Damage: a trailing piece shorter than a record, and the first record whose
// Position is not a user position of the language or whose links are not
// positions of the language, end the reading; the records before it are
// kept, and what was kept is reported on the standard error.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "common/ArchivosDiccionario.h"
#include "common/RecordFile.h"

namespace parlino {

struct TUserIndexRecord {
  int32_t Position = 0;
  int32_t Previous = 0;
  int32_t Next = 0;

  bool operator==(const TUserIndexRecord&) const = default;
};

inline constexpr int32_t kUserIndexRecordSize = 12;
inline constexpr const char* kSpanishUserIndexFile = "uindexe.dic";
inline constexpr const char* kEnglishUserIndexFile = "uindexi.dic";

// Keys to values; storing a key that is already there keeps the first value.
class TUserIndexTree {
 public:
  void Insert(int32_t key, int32_t value) { nodes_.try_emplace(key, value); }
  // The value stored under `key`, or -1. On -1, `lastKey` := a neighbouring
  // key: the smallest key above `key` when there is one, else the largest
  // below it; 0 for an empty tree. No key lies strictly between `key` and a
  // `lastKey` above it, which lets a forward walk skip lookups until then.
  int32_t Find(int32_t key, int32_t& lastKey) const;
  int32_t Count() const { return static_cast<int32_t>(nodes_.size()); }

 private:
  std::map<int32_t, int32_t> nodes_;
};

// Whole records by Position; storing a Position that is already there keeps
// the first record.
class TUserIndexMap {
 public:
  void Insert(const TUserIndexRecord& record) { records_.try_emplace(record.Position, record); }
  // Null when `position` is not in the map.
  const TUserIndexRecord* Find(int32_t position) const;
  int32_t Count() const { return static_cast<int32_t>(records_.size()); }

 private:
  std::map<int32_t, TUserIndexRecord> records_;
};

// One language's structures.
struct TUserIndexes {
  // Previous -> Position: which user word comes right after an entry.
  TUserIndexTree PreviousTree;
  // Next -> Position: which user word comes right before an entry.
  TUserIndexTree NextTree;
  TUserIndexMap PositionMap;
};

// The program's structures of a language; empty until BuildUserIndexes and
// after FreeUserIndexes.
const TUserIndexes& UserIndexes(bool english);

// The value under `key`, or -1 with `lastKey` as TUserIndexTree::Find says.
int32_t FindUserIndexNode(const TUserIndexTree& tree, int32_t key, int32_t& lastKey);
// The Next of the record of `position` when `which` is 1, else its Previous;
// -1 when `position` is not in the map.
int32_t FindUserIndexMapValue(const TUserIndexMap& map, int32_t position, int32_t which);

// Builds both languages' structures (Spanish, then English) from the index
// files in the "User Databases Path" of the options, building a missing file
// first. A language without user words keeps empty structures, and its file
// is neither opened nor built. Throws RecordFileError when an index file
// cannot be created, read or written; the languages done so far stay built.
void BuildUserIndexes(TArchivosDiccionario& context);
// Frees every structure; safe when they were never built.
void FreeUserIndexes();

// The pieces of the build, for the rebuild after an added word and for tests.

// The record's bytes and back.
void EncodeUserIndexRecord(const TUserIndexRecord& record, std::span<uint8_t> bytes);
TUserIndexRecord DecodeUserIndexRecord(std::span<const uint8_t> bytes);

// Writes `file` (empty) with one record per user word of the language, from
// position mainCount + 1 to mainCount + userCount, each with its neighbours
// in merged order.
void WriteUserIndexFile(TArchivosDiccionario& context, bool english, RecordFile& file,
                        int32_t mainCount, int32_t userCount);

// Appends `record` and links its user neighbours that already have a record
// back to it: the record of its Previous gets it as Next, the record of its
// Next gets it as Previous. A neighbour that is the word itself is left.
void AppendUserIndexRecord(RecordFile& file, const TUserIndexRecord& record, int32_t mainCount);

// What reading an index file kept.
struct TUserIndexLoad {
  int32_t Kept = 0;    // records loaded
  std::string Damage;  // empty for a sound file; else where the reading stopped and why
};

// Loads `file` into `indexes` for a language of `mainCount` main entries and
// `userCount` user entries. Reads up to the first damage (see above).
TUserIndexLoad LoadUserIndexFile(const RecordFile& file, int32_t mainCount, int32_t userCount,
                                 TUserIndexes& indexes);

}  // namespace parlino
