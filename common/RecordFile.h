// A typed file of fixed-size records, no header, as the favourites and
// pending-word lists keep them: record i lies at byte i * RecordSize. A
// trailing piece shorter than a record is damage: it is not counted, never
// read, and the next append or shrink writes over it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>

#include "common/LimitesDeArchivos.h"

namespace parlino {

// An input or output failure, with the file's path and the system's reason.
class RecordFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RecordFile {
 public:
  enum class Mode {
    ReadOnly,
    ReadWrite,  // the file must exist
    Create,     // read and write; a missing file is created empty
    Recreate,   // read and write; the file is emptied or created
  };

  // Throws RecordFileError, naming the file and the cause, when the file
  // cannot be opened, is not a regular file (a named pipe is refused without
  // waiting for a writer) or holds more than `maxRecords` records (a
  // trailing partial record aside).
  RecordFile(const std::filesystem::path& path, Mode mode, int32_t recordSize,
             int64_t maxRecords);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  int32_t RecordSize() const { return recordSize_; }

  // Whole records in the file now.
  int32_t RecordCount() const;
  // Bytes past the last whole record (damage); 0 for a sound file.
  int64_t TrailingBytes() const;

  // Reads record `index` (0 <= index < RecordCount()) into `record`, which
  // holds RecordSize() bytes. Throws on an index out of range or a failure.
  void Read(int32_t index, std::span<uint8_t> record) const;
  // Writes record `index` (0 <= index <= RecordCount(); RecordCount()
  // appends, over any trailing damage). Throws on a failure, and when the
  // file would hold more than its maximum of records.
  void Write(int32_t index, std::span<const uint8_t> record);
  // Cuts the file to its first `count` whole records.
  void Truncate(int32_t count);

 private:
  [[noreturn]] void Fail(const char* what, int error) const;

  std::filesystem::path path_;
  int32_t recordSize_;
  int64_t maxRecords_;
  int descriptor_ = -1;
};

}  // namespace parlino
