#include "platform/ProcessStart.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace parlino::platform {
namespace {

bool IsExecutableRegularFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// Writes the whole buffer, retrying after signals; usable after fork.
void WriteAll(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    p += n;
    size -= static_cast<size_t>(n);
  }
}

// In the grandchild, after fork: only async-signal-safe calls from here on.
[[noreturn]] void ExecuteChild(const char* path, char* const* argv, int reportFd) {
  setsid();
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  const int null = open("/dev/null", O_RDONLY);
  if (null >= 0 && null != STDIN_FILENO) {
    dup2(null, STDIN_FILENO);
    close(null);
  }
  // Every descriptor the caller holds (window-system connections, open
  // databases) closes at exec; the report pipe already does.
  for (int fd = 3; fd < 1024; ++fd) {
    if (fd != reportFd) fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  execv(path, argv);
  const int error = errno;
  WriteAll(reportFd, &error, sizeof error);
  _exit(127);
}

}  // namespace

std::string FindProgram(const std::string& name) {
  if (name.empty()) return {};
  if (name.find('/') != std::string::npos) {
    return name.front() == '/' && IsExecutableRegularFile(name) ? name : std::string();
  }
  const char* env = std::getenv("PATH");
  const std::string_view path = env != nullptr ? env : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find(':', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view folder = path.substr(start, end - start);
    // Relative entries (and the empty one) would search the current folder.
    if (!folder.empty() && folder.front() == '/') {
      std::string candidate(folder);
      if (candidate.back() != '/') candidate += '/';
      candidate += name;
      if (IsExecutableRegularFile(candidate)) return candidate;
    }
    start = end + 1;
  }
  return {};
}

StartResult StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
  const std::string path = FindProgram(program);
  if (path.empty()) return {StartStatus::ProgramMissing, ENOENT};

  // Everything the child needs is built before fork: it may not allocate.
  std::vector<std::string> strings;
  strings.reserve(arguments.size() + 1);
  strings.push_back(path);
  strings.insert(strings.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& s : strings) argv.push_back(s.data());
  argv.push_back(nullptr);

  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return {StartStatus::Failed, errno};

  // The middle child only forks the program and ends, so the program is
  // adopted by init and never becomes our zombie.
  const pid_t child = fork();
  if (child < 0) {
    const int error = errno;
    close(report[0]);
    close(report[1]);
    return {StartStatus::Failed, error};
  }
  if (child == 0) {
    close(report[0]);
    const pid_t grandchild = fork();
    if (grandchild == 0) ExecuteChild(path.c_str(), argv.data(), report[1]);
    if (grandchild < 0) {
      const int error = errno;
      WriteAll(report[1], &error, sizeof error);
    }
    _exit(0);
  }

  close(report[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // The pipe closes without a word when exec succeeded.
  int error = 0;
  ssize_t n;
  do {
    n = read(report[0], &error, sizeof error);
  } while (n < 0 && errno == EINTR);
  close(report[0]);
  if (n == static_cast<ssize_t>(sizeof error)) {
    return {error == ENOENT || error == EACCES ? StartStatus::ProgramMissing : StartStatus::Failed,
            error};
  }
  return {StartStatus::Started, 0};
}

}  // namespace parlino::platform
