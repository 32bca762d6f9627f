// Stands in for holding a document's files open with writing denied to
// other programs. Linux has advisory locks only: the file is held open read
// only (so a read-only document still opens) under an exclusive advisory
// lock, which our own program honours before it writes a document.
#pragma once

#include <memory>
#include <string>

namespace parlino::platform {

class HeldFile {
 public:
  // Null, with the reason in `error` when given, when the file cannot be
  // opened or another holder has it.
  static std::unique_ptr<HeldFile> Hold(const std::string& path, std::string* error = nullptr);
  ~HeldFile();
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;

  const std::string& Path() const { return path_; }

 private:
  HeldFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  int fd_;
  std::string path_;
};

// Whether a holder (this program's or another copy's) has the file now.
bool IsFileHeld(const std::string& path);

}  // namespace parlino::platform
