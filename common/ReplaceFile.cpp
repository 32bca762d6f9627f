#include "common/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace parlino {
namespace {

// A link whose target is missing creates the target.
std::string WriteTarget(const std::string& fileName) {
  struct stat st {};
  if (::lstat(fileName.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return fileName;
  if (char* resolved = ::realpath(fileName.c_str(), nullptr)) {
    std::string target(resolved);
    std::free(resolved);
    return target;
  }
  std::error_code error;
  const std::filesystem::path link(fileName);
  const std::filesystem::path target = std::filesystem::read_symlink(link, error);
  if (error) return fileName;
  return (target.is_absolute() ? target : link.parent_path() / target).string();
}

}  // namespace

int ReplaceFileContent(const std::string& fileName, std::string_view bytes) {
  const std::string target = WriteTarget(fileName);
  // Only a regular file is replaced: never a device or a pipe that a link
  // points to, nor a folder.
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) return EINVAL;

  // A fresh name per attempt: O_EXCL never reuses a stale temporary file,
  // and the creation mode goes through the umask like any new file.
  static std::atomic<unsigned> counter{0};
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = target + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return errno;
  }
  if (fd < 0) return EEXIST;

  auto abandon = [&](int error) {
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.c_str());
    return error;
  };
  // Keep the access rights of the file being replaced.
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0) {
    return abandon(errno);
  }
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return abandon(errno);
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) return abandon(errno);
  const int closing = ::close(fd);
  fd = -1;
  if (closing != 0) return abandon(errno);
  if (::rename(temporary.c_str(), target.c_str()) != 0) return abandon(errno);
  return 0;
}

}  // namespace parlino
