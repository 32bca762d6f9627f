/*
 * Keeps a file open under an exclusive flock for as long as a HeldFile lives, and tests for such a
 * lock by trying to take it.
 */
#include "platform/HeldFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace parlino::platform {

std::unique_ptr<HeldFile> HeldFile::Hold(const std::string& path, std::string* error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = "Cannot open \"" + path + "\": " + std::strerror(errno);
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // close may overwrite errno, so the lock's error is kept first.
    const int e = errno;
    ::close(fd);
    if (error) {
      *error = e == EWOULDBLOCK ? "\"" + path + "\" is in use by another program"
                                : "Cannot lock \"" + path + "\": " + std::strerror(e);
    }
    return nullptr;
  }
  return std::unique_ptr<HeldFile>(new HeldFile(fd, path));
}

HeldFile::~HeldFile() { ::close(fd_); }

bool IsFileHeld(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // flock belongs to each separate open, so a hold by this same process shows too. A lock gained
  // by the probe ends with the close.
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

}  // namespace parlino::platform
