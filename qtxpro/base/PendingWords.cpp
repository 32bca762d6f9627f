/*
 * Keeps a list of words, each tagged with a language, as fixed-size records in one file that both
 * languages share. Encode and Decode translate between a record's bytes and TPendingWord, and the
 * searches read the whole file through ReadAll before comparing. Positions come in two kinds:
 * within one language's words, or over all records, and only the second kind fits
 * DeletePendingWord.
 */
#include "qtxpro/base/PendingWords.h"

#include <array>
#include <span>
#include <system_error>

#include "common/CaracteresEspanoles.h"
#include "qtxpro/base/Common_Structures.h"
#include "common/RecordFile.h"
#include "common/ShortString.h"

namespace parlino {
namespace {

using Record = std::array<uint8_t, kPendingWordRecordSize>;

// The array starts zeroed, so whatever the word leaves unused is written as zeros, not as leftover
// memory.
Record Encode(const TPendingWord& word) {
  Record bytes{};
  bytes[0] = word.Language;
  PutShortString(std::span<uint8_t>(bytes).subspan(1), word.Word);
  return bytes;
}

TPendingWord Decode(const Record& bytes) {
  return {bytes[0], GetShortString(std::span<const uint8_t>(bytes).subspan(1))};
}

// A path that cannot be examined counts as missing, because exists returns false when it sets the
// error code.
bool Exists(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

std::vector<TPendingWord> ReadAll(const RecordFile& file) {
  std::vector<TPendingWord> words;
  Record bytes{};
  const int32_t count = file.RecordCount();
  for (int32_t i = 0; i < count; ++i) {
    file.Read(i, bytes);
    words.push_back(Decode(bytes));
  }
  return words;
}

}  // namespace

std::filesystem::path PendingWordsFile() {
  return std::filesystem::path(FileLocations[FileLocation::UserDatabases]) / kPendingWordsFileName;
}

void AddPendingWord(uint8_t language, std::string_view word) {
  // Compared as it will be stored, so a long word is not added twice.
  const TPendingWord record{language, std::string(word.substr(0, kPendingWordCharacters))};
  if (IsPendingWord(language, record.Word)) return;
  RecordFile file(PendingWordsFile(), RecordFile::Mode::Create, kPendingWordRecordSize, kMaxPalabrasPendientes);
  // Records count from 0, so the current count is the first free place and the write appends.
  file.Write(file.RecordCount(), Encode(record));
}

void DeletePendingWord(int32_t index) {
  const std::filesystem::path path = PendingWordsFile();
  if (!Exists(path)) return;
  RecordFile file(path, RecordFile::Mode::ReadWrite, kPendingWordRecordSize, kMaxPalabrasPendientes);
  const int32_t count = file.RecordCount();
  if (index < 0 || index >= count) return;
  Record bytes{};
  // Going upwards, each record is read before it is overwritten. With 5 records and index 1,
  // records 2, 3 and 4 move to 1, 2 and 3, and the cut to 4 drops the leftover copy of the last
  // one.
  for (int32_t i = index; i + 1 < count; ++i) {
    file.Read(i + 1, bytes);
    file.Write(i, bytes);
  }
  file.Truncate(count - 1);
}

std::vector<std::string> GetPendingWords(uint8_t language) {
  std::vector<std::string> words;
  const std::filesystem::path path = PendingWordsFile();
  if (!Exists(path)) return words;
  const RecordFile file(path, RecordFile::Mode::ReadOnly, kPendingWordRecordSize, kMaxPalabrasPendientes);
  for (TPendingWord& record : ReadAll(file)) {
    if (record.Language == language) words.push_back(std::move(record.Word));
  }
  return words;
}

// The word is compared at its full length; AddPendingWord cuts it before asking.
int32_t IndexOfPendingWord(uint8_t language, std::string_view word) {
  const std::string wanted = SpanishLowerCaseText(word);
  const std::vector<std::string> words = GetPendingWords(language);
  for (size_t i = 0; i < words.size(); ++i) {
    if (SpanishLowerCaseText(words[i]) == wanted) return static_cast<int32_t>(i);
  }
  return -1;
}

// Counts the other language's records too: after Spanish "casa" and English "house", Spanish
// "perro" is 2 here but 1 in IndexOfPendingWord.
int32_t PendingRecordOf(uint8_t language, std::string_view word) {
  const std::filesystem::path path = PendingWordsFile();
  if (!Exists(path)) return -1;
  const std::string wanted = SpanishLowerCaseText(word);
  const RecordFile file(path, RecordFile::Mode::ReadOnly, kPendingWordRecordSize, kMaxPalabrasPendientes);
  const std::vector<TPendingWord> records = ReadAll(file);
  for (size_t i = 0; i < records.size(); ++i) {
    if (records[i].Language == language && SpanishLowerCaseText(records[i].Word) == wanted) {
      return static_cast<int32_t>(i);
    }
  }
  return -1;
}

bool IsPendingWord(uint8_t language, std::string_view word) {
  return IndexOfPendingWord(language, word) != -1;
}

int32_t GetPendingWordCount() {
  const std::filesystem::path path = PendingWordsFile();
  if (!Exists(path)) return 0;
  return RecordFile(path, RecordFile::Mode::ReadOnly, kPendingWordRecordSize,
                    kMaxPalabrasPendientes)
      .RecordCount();
}

}  // namespace parlino
