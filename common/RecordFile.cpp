/*
 * Keeps one descriptor to a regular file of equal-sized records and turns a record index into a
 * byte offset. The constructor opens and vets the file, and the destructor closes it. Reads and
 * writes carry their own offset, so no file position is shared between calls. The record count is
 * not cached: it is taken from the file's size at each call, and the index checks rest on it.
 */
#include "common/RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace parlino {

RecordFile::RecordFile(const std::filesystem::path& path, Mode mode, int32_t recordSize,
                       int64_t maxRecords)
    : path_(path), recordSize_(recordSize), maxRecords_(maxRecords) {
  // O_NONBLOCK: a named pipe with no writer would hold the open forever; the
  // type test refuses it at once. Recreate empties the file only once it is
  // known to be a regular one.
  int flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  switch (mode) {
    case Mode::ReadOnly:
      flags |= O_RDONLY;
      break;
    case Mode::ReadWrite:
      flags |= O_RDWR;
      break;
    case Mode::Create:
      flags |= O_RDWR | O_CREAT;
      break;
    case Mode::Recreate:
      flags |= O_RDWR | O_CREAT;
      break;
  }
  descriptor_ = open(path.c_str(), flags, 0644);
  if (descriptor_ < 0) Fail("cannot open", errno);
  struct stat info {};
  const bool regular = fstat(descriptor_, &info) == 0 && S_ISREG(info.st_mode);
  std::string refused;
  if (!regular) {
    refused = "not a regular file";
  } else if (mode != Mode::Recreate && info.st_size / recordSize_ > maxRecords_) {
    refused = "too large (" + std::to_string(info.st_size) + " bytes; at most " +
              std::to_string(maxRecords_) + " records of " + std::to_string(recordSize_) + ")";
  } else if (mode == Mode::Recreate && ftruncate(descriptor_, 0) != 0) {
    refused = std::string("cannot empty: ") + std::strerror(errno);
  }
  // A constructor that throws gets no destructor call, so the descriptor must be closed here.
  if (!refused.empty()) {
    close(descriptor_);
    descriptor_ = -1;
    throw RecordFileError(path_.string() + ": " + refused);
  }
  // The flag served only the open; later reads and writes go through an ordinary blocking
  // descriptor.
  fcntl(descriptor_, F_SETFL, fcntl(descriptor_, F_GETFL) & ~O_NONBLOCK);
}

RecordFile::~RecordFile() {
  if (descriptor_ >= 0) close(descriptor_);
}

// The error comes in as a value, so building the message cannot change it first.
void RecordFile::Fail(const char* what, int error) const {
  throw RecordFileError(path_.string() + ": " + what + ": " + std::strerror(error));
}

namespace {

int64_t FileSize(int descriptor) {
  struct stat info {};
  return fstat(descriptor, &info) == 0 ? static_cast<int64_t>(info.st_size) : -1;
}

}  // namespace

int32_t RecordFile::RecordCount() const {
  const int64_t size = FileSize(descriptor_);
  if (size < 0) Fail("cannot take the size", errno);
  const int64_t count = size / recordSize_;
  return count > INT32_MAX ? INT32_MAX : static_cast<int32_t>(count);
}

int64_t RecordFile::TrailingBytes() const {
  const int64_t size = FileSize(descriptor_);
  return size < 0 ? 0 : size % recordSize_;
}

void RecordFile::Read(int32_t index, std::span<uint8_t> record) const {
  if (index < 0 || index >= RecordCount() || record.size() != static_cast<size_t>(recordSize_)) {
    throw RecordFileError(path_.string() + ": no record " + std::to_string(index));
  }
  size_t done = 0;
  // Widened before multiplying, since the product can pass the int32_t range.
  const off_t at = static_cast<off_t>(index) * recordSize_;
  // A call may transfer less than asked: if 25 of 40 bytes arrive, the next asks for 15 at offset
  // 25 of the record.
  while (done < record.size()) {
    const ssize_t n = pread(descriptor_, record.data() + done, record.size() - done,
                            at + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail("cannot read", errno);
    if (n == 0) Fail("cannot read", EIO);  // shrunk by someone else meanwhile
    done += static_cast<size_t>(n);
  }
}

void RecordFile::Write(int32_t index, std::span<const uint8_t> record) {
  // An index equal to the count appends: 25 bytes in records of 10 count as 2, so record 2 starts
  // at byte 20, over the 5 stray bytes.
  if (index < 0 || index > RecordCount() || record.size() != static_cast<size_t>(recordSize_)) {
    throw RecordFileError(path_.string() + ": no place for record " + std::to_string(index));
  }
  if (index >= maxRecords_) {
    throw RecordFileError(path_.string() + ": full (at most " + std::to_string(maxRecords_) +
                          " records)");
  }
  size_t done = 0;
  const off_t at = static_cast<off_t>(index) * recordSize_;
  while (done < record.size()) {
    const ssize_t n = pwrite(descriptor_, record.data() + done, record.size() - done,
                             at + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    // A result of 0 sets no errno, so EIO stands in and the loop cannot spin.
    if (n <= 0) Fail("cannot write", n < 0 ? errno : EIO);
    done += static_cast<size_t>(n);
  }
}

void RecordFile::Truncate(int32_t count) {
  if (count < 0) count = 0;
  if (ftruncate(descriptor_, static_cast<off_t>(count) * recordSize_) != 0) {
    Fail("cannot shorten", errno);
  }
}

}  // namespace parlino
