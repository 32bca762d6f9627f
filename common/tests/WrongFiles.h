// Things that stand where a file of ours should be: a named pipe with no
// writer, a folder, a symbolic link to /dev/zero and a sparse file larger
// than any of our formats allows. Every reader must refuse each at once,
// with a message that names the file, and read nothing.
#pragma once

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace parlino::test {

enum class WrongFile { kPipe, kFolder, kLinkToDevZero, kSparse };
inline constexpr WrongFile kWrongFiles[] = {WrongFile::kPipe, WrongFile::kFolder,
                                            WrongFile::kLinkToDevZero, WrongFile::kSparse};

inline const char* Name(WrongFile kind) {
  switch (kind) {
    case WrongFile::kPipe:
      return "a named pipe";
    case WrongFile::kFolder:
      return "a folder";
    case WrongFile::kLinkToDevZero:
      return "a link to /dev/zero";
    case WrongFile::kSparse:
      return "a sparse file";
  }
  return "";
}

// Replaces whatever is at `path` with `kind`. The sparse file is 4 GiB and
// takes no room on the disk.
inline bool PutWrongFile(const std::filesystem::path& path, WrongFile kind) {
  std::error_code error;
  std::filesystem::remove_all(path, error);
  switch (kind) {
    case WrongFile::kPipe:
      return ::mkfifo(path.c_str(), 0600) == 0;
    case WrongFile::kFolder:
      return std::filesystem::create_directory(path, error);
    case WrongFile::kLinkToDevZero:
      std::filesystem::create_symlink("/dev/zero", path, error);
      return !error;
    case WrongFile::kSparse:
      if (!std::filesystem::exists(path.parent_path())) return false;
      { std::ofstream touch(path); }
      return ::truncate(path.c_str(), std::int64_t{4} << 30) == 0;
  }
  return false;
}

// Wall time of a call, to show that nothing waited on a pipe or read a
// device.
template <class F>
std::chrono::milliseconds TimeOf(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               start);
}

// The process's peak resident memory in KiB; a reader that took one of the
// wrong files whole would raise it by gigabytes.
inline long PeakMemoryKiB() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace parlino::test
