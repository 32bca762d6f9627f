/*
 * Places the user's added words among the main entries by keeping the positions of their
 * neighbours in merged alphabetical order. A build clears the old structures, then for each
 * language with user words writes the index file if it is absent and reads it back into two trees,
 * keyed by previous and by next neighbour, and a map keyed by the word's own position. Lookups use
 * those in-memory structures alone. The database files must be open before a build, which takes
 * its counts and merged order from the dictionary context.
 */
#include "qtxpro/base/UserIndexes.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/Common_Ini.h"
#include "qtxpro/base/BrowserWrapper.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "common/ShortString.h"

namespace parlino {
namespace {

constexpr size_t kPositionAt = 0;
constexpr size_t kPreviousAt = 4;
constexpr size_t kNextAt = 8;

// Spanish [0] and English [1].
std::array<TUserIndexes, 2> Indexes;

TUserIndexes& IndexesOf(bool english) { return Indexes[english ? 1 : 0]; }

std::string RecordsText(int32_t count) {
  return std::to_string(count) + (count == 1 ? " record" : " records");
}

// Why `record` cannot be a record of the language, or "" when it can.
std::string RecordDamage(const TUserIndexRecord& record, int32_t mainCount, int32_t userCount) {
  // The sum is taken in 64 bits so that two large counts cannot overflow. With 150 main entries
  // and 3 user words, Position must be 151 to 153, while links may be 1 to 153.
  const int64_t lastPosition = int64_t{mainCount} + userCount;
  const auto isPosition = [&](int32_t value) { return value >= 1 && value <= lastPosition; };
  const std::string users = " (user positions are " + std::to_string(int64_t{mainCount} + 1) +
                            " to " + std::to_string(lastPosition) + ")";
  if (record.Position <= mainCount || record.Position > lastPosition) {
    return "Position " + std::to_string(record.Position) + " is not a user position" + users;
  }
  // Only Previous may be -1; a Next of -1 counts as damage.
  if (record.Previous != -1 && !isPosition(record.Previous)) {
    return "Previous " + std::to_string(record.Previous) + " is not a position" + users;
  }
  if (!isPosition(record.Next)) {
    return "Next " + std::to_string(record.Next) + " is not a position" + users;
  }
  return "";
}

}  // namespace

int32_t TUserIndexTree::Find(int32_t key, int32_t& lastKey) const {
  // upper_bound gives the first key above the one sought, so an exact match can only be the
  // element just before it. With keys 40 and 57, seeking 45 or 60 misses and sets lastKey to 57. A
  // hit leaves lastKey unchanged.
  const auto above = nodes_.upper_bound(key);
  if (above != nodes_.begin()) {
    const auto at = std::prev(above);
    if (at->first == key) return at->second;
  }
  if (above != nodes_.end()) {
    lastKey = above->first;
  } else {
    lastKey = nodes_.empty() ? 0 : nodes_.rbegin()->first;
  }
  return -1;
}

// The pointer leads into the map itself, so it must not be kept across FreeUserIndexes or a
// rebuild.
const TUserIndexRecord* TUserIndexMap::Find(int32_t position) const {
  const auto at = records_.find(position);
  return at != records_.end() ? &at->second : nullptr;
}

const TUserIndexes& UserIndexes(bool english) { return IndexesOf(english); }

int32_t FindUserIndexNode(const TUserIndexTree& tree, int32_t key, int32_t& lastKey) {
  return tree.Find(key, lastKey);
}

int32_t FindUserIndexMapValue(const TUserIndexMap& map, int32_t position, int32_t which) {
  // A stored Previous can itself be -1, so that result does not prove the position absent.
  const TUserIndexRecord* record = map.Find(position);
  if (record == nullptr) return -1;
  return which == 1 ? record->Next : record->Previous;
}

void EncodeUserIndexRecord(const TUserIndexRecord& record, std::span<uint8_t> bytes) {
  PutInt32(bytes, kPositionAt, record.Position);
  PutInt32(bytes, kPreviousAt, record.Previous);
  PutInt32(bytes, kNextAt, record.Next);
}

TUserIndexRecord DecodeUserIndexRecord(std::span<const uint8_t> bytes) {
  return {GetInt32(bytes, kPositionAt), GetInt32(bytes, kPreviousAt), GetInt32(bytes, kNextAt)};
}

void AppendUserIndexRecord(RecordFile& file, const TUserIndexRecord& record, int32_t mainCount) {
  std::array<uint8_t, kUserIndexRecordSize> bytes{};
  EncodeUserIndexRecord(record, bytes);
  const int32_t count = file.RecordCount();
  // The new record is written first, so the search below covers indexes 0 to count. It relies on
  // callers appending in increasing Position.
  file.Write(count, bytes);

  // The file is in increasing Position: bisect it for the neighbour's record.
  const auto linkBack = [&](int32_t neighbour, bool itsNext) {
    // A word with nothing on that side names itself: linking it would
    // overwrite its own other link.
    if (neighbour <= mainCount || neighbour == record.Position) return;
    int32_t low = 0;
    int32_t high = count + 1;
    int32_t previousMiddle = -1;
    // With 150 main entries and records 151 and 152 on file, appending 153 with Previous 151
    // searches from 0 to 3: middle 1 holds 152, too high, then middle 0 holds 151, whose Next
    // becomes 153.
    for (;;) {
      const int32_t middle = low + (high - low) / 2;
      // A repeated middle means the range can shrink no further: the neighbour has no record yet,
      // as when it is a later word of a file still being built.
      if (middle == previousMiddle) return;
      previousMiddle = middle;
      file.Read(middle, bytes);
      TUserIndexRecord found = DecodeUserIndexRecord(bytes);
      if (found.Position == neighbour) {
        (itsNext ? found.Next : found.Previous) = record.Position;
        EncodeUserIndexRecord(found, bytes);
        file.Write(middle, bytes);
        return;
      }
      if (found.Position < neighbour) {
        low = middle;
      } else {
        high = middle;
      }
    }
  };
  linkBack(record.Previous, true);
  linkBack(record.Next, false);
}

void WriteUserIndexFile(TArchivosDiccionario& context, bool english, RecordFile& file,
                        int32_t mainCount, int32_t userCount) {
  const int64_t lastPosition = int64_t{mainCount} + userCount;
  // The 64-bit counter can step past the largest int32 position without overflowing, which lets
  // the loop end.
  for (int64_t p = int64_t{mainCount} + 1; p <= lastPosition; ++p) {
    const auto position = static_cast<int32_t>(p);
    TUserIndexRecord record{position, position, position};
    TBrowserWrapper::PreviousInMergedOrder(context, record.Previous, english);
    TBrowserWrapper::NextInMergedOrder(context, record.Next, english);
    AppendUserIndexRecord(file, record, mainCount);
  }
}

TUserIndexLoad LoadUserIndexFile(const RecordFile& file, int32_t mainCount, int32_t userCount,
                                 TUserIndexes& indexes) {
  TUserIndexLoad load;
  std::vector<TUserIndexRecord> records;
  const int32_t count = file.RecordCount();
  std::array<uint8_t, kUserIndexRecordSize> bytes{};
  for (int32_t i = 0; i < count; ++i) {
    file.Read(i, bytes);
    const TUserIndexRecord record = DecodeUserIndexRecord(bytes);
    const std::string damage = RecordDamage(record, mainCount, userCount);
    if (!damage.empty()) {
      load.Damage = file.Path().string() + ": record " + std::to_string(i + 1) + " of " +
                    std::to_string(count) + ": " + damage;
      break;
    }
    records.push_back(record);
  }
  // Trailing bytes are looked at only when every whole record passed, so the message names the
  // first damage.
  if (load.Damage.empty() && file.TrailingBytes() > 0) {
    load.Damage = file.Path().string() + ": " + std::to_string(file.TrailingBytes()) +
                  " bytes after record " + std::to_string(count) + " are not a whole record";
  }
  const auto n = static_cast<int32_t>(records.size());
  load.Kept = n;
  if (!load.Damage.empty()) load.Damage += "; " + RecordsText(n) + " kept";

  for (const TUserIndexRecord& record : records) {
    // Insert keeps the first value of a key, so of several words sharing a neighbour the one
    // earliest in the file answers for it.
    indexes.PreviousTree.Insert(record.Previous, record.Position);
    indexes.NextTree.Insert(record.Next, record.Position);
  }
  // From both ends towards the middle, as the file has always been loaded:
  // of two records of one Position, this order decides which stays.
  for (int32_t front = 0, back = n - 1; front <= back; ++front, --back) {
    // Five records go in as 0, 4, 1, 3, 2, so if records 1 and 4 shared a Position, record 4 would
    // stay.
    indexes.PositionMap.Insert(records[static_cast<size_t>(front)]);
    if (back != front) indexes.PositionMap.Insert(records[static_cast<size_t>(back)]);
  }
  return load;
}

void BuildUserIndexes(TArchivosDiccionario& context) {
  // Clearing comes first because Insert never replaces a key: on a rebuild, stale links would
  // otherwise win over the new ones.
  FreeUserIndexes();
  const TDictionaryLibrary& library = DictionaryLibrary;
  if (library.ObtenerTamanoArchivosAgregadosSinOrden == nullptr) return;
  int32_t spanishCount = 0;
  int32_t englishCount = 0;
  library.ObtenerTamanoArchivosAgregadosSinOrden(&context, &spanishCount, &englishCount);

  const std::filesystem::path folder(FileLocations[FileLocation::UserDatabases]);
  for (const bool english : {false, true}) {
    const int32_t userCount = english ? englishCount : spanishCount;
    if (userCount <= 0) continue;
    const int32_t mainCount = english ? context.EnglishRecordCount : context.SpanishRecordCount;
    const std::filesystem::path path =
        folder / (english ? kEnglishUserIndexFile : kSpanishUserIndexFile);

    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
      // The writing file object ends with this block, before the same path is opened again for
      // reading.
      RecordFile file(path, RecordFile::Mode::Recreate, kUserIndexRecordSize, kMaxRegistrosDeUsuario);
      try {
        WriteUserIndexFile(context, english, file, mainCount, userCount);
      } catch (...) {
        // A half-written file would pass for a whole one at the next start.
        std::filesystem::remove(path, error);
        throw;
      }
    }
    const RecordFile file(path, RecordFile::Mode::ReadOnly, kUserIndexRecordSize, kMaxRegistrosDeUsuario);
    const TUserIndexLoad load = LoadUserIndexFile(file, mainCount, userCount, IndexesOf(english));
    if (!load.Damage.empty()) std::fprintf(stderr, "qtxpro: %s\n", load.Damage.c_str());
  }
}

void FreeUserIndexes() {
  for (TUserIndexes& indexes : Indexes) indexes = TUserIndexes{};
}

}  // namespace parlino
