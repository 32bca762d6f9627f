#include "platform/ProcessStart.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <algorithm>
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

// argv for exec, built before fork: the child may not allocate.
struct ArgumentVector {
  std::vector<std::string> strings;
  std::vector<char*> argv;
  ArgumentVector(const std::string& path, const std::vector<std::string>& arguments) {
    strings.reserve(arguments.size() + 1);
    strings.push_back(path);
    strings.insert(strings.end(), arguments.begin(), arguments.end());
    for (std::string& s : strings) argv.push_back(s.data());
    argv.push_back(nullptr);
  }
};

// The errno a failed exec wrote into the report pipe, or 0 when it closed
// without a word (the exec succeeded).
int ReadExecError(int fd) {
  int error = 0;
  ssize_t n;
  do {
    n = read(fd, &error, sizeof error);
  } while (n < 0 && errno == EINTR);
  return n == static_cast<ssize_t>(sizeof error) ? error : 0;
}

StartStatus ExecFailure(int error) {
  return error == ENOENT || error == EACCES ? StartStatus::ProgramMissing : StartStatus::Failed;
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

namespace {

// In the middle child: waits up to `watchMs` for the program and reports
// a failing end on `fd` (its exit status, or 128 + the signal). Only
// async-signal-safe calls.
void WatchChild(pid_t program, int watchMs, int fd) {
  constexpr long kStepMs = 10;
  for (long waited = 0; waited <= watchMs; waited += kStepMs) {
    int status = 0;
    const pid_t ended = waitpid(program, &status, WNOHANG);
    if (ended == program) {
      int code = 0;
      if (WIFEXITED(status)) code = WEXITSTATUS(status);
      if (WIFSIGNALED(status)) code = 128 + WTERMSIG(status);
      if (code != 0) WriteAll(fd, &code, sizeof code);
      return;
    }
    if (ended < 0 && errno != EINTR) return;
    const timespec step{0, kStepMs * 1000 * 1000};
    nanosleep(&step, nullptr);
  }
}

}  // namespace

StartResult StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                         int watchMs) {
  const std::string path = FindProgram(program);
  if (path.empty()) return {StartStatus::ProgramMissing, ENOENT};

  ArgumentVector argv(path, arguments);

  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return {StartStatus::Failed, errno};
  int ending[2];
  if (pipe2(ending, O_CLOEXEC) != 0) {
    const int error = errno;
    close(report[0]);
    close(report[1]);
    return {StartStatus::Failed, error};
  }

  // The middle child only forks the program and ends, so the program is
  // adopted by init and never becomes our zombie.
  const pid_t child = fork();
  if (child < 0) {
    const int error = errno;
    for (int fd : {report[0], report[1], ending[0], ending[1]}) close(fd);
    return {StartStatus::Failed, error};
  }
  if (child == 0) {
    close(report[0]);
    close(ending[0]);
    const pid_t grandchild = fork();
    if (grandchild == 0) ExecuteChild(path.c_str(), argv.argv.data(), report[1]);
    if (grandchild < 0) {
      const int error = errno;
      WriteAll(report[1], &error, sizeof error);
    } else if (watchMs > 0) {
      close(report[1]);
      WatchChild(grandchild, watchMs, ending[1]);
    }
    _exit(0);
  }

  close(report[1]);
  close(ending[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  const int error = ReadExecError(report[0]);
  close(report[0]);
  const int ended = ReadExecError(ending[0]);
  close(ending[0]);
  if (error != 0) return {ExecFailure(error), error};
  if (ended != 0) return {StartStatus::EndedFailing, ended};
  return {StartStatus::Started, 0};
}

RunResult RunProgramAndWait(const std::string& program, const std::vector<std::string>& arguments,
                            int timeLimitMs, std::size_t outputCap, const KeepWaiting& keepWaiting) {
  RunResult result;
  const std::string path = FindProgram(program);
  if (path.empty()) {
    result.status = StartStatus::ProgramMissing;
    result.error = ENOENT;
    return result;
  }
  ArgumentVector argv(path, arguments);
  int report[2];
  int out[2];
  int err[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    result.error = errno;
    return result;
  }
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
    result.error = errno;
    close(report[0]);
    close(report[1]);
    return result;
  }
  const pid_t child = fork();
  if (child < 0) {
    result.error = errno;
    for (int fd : {report[0], report[1], out[0], out[1], err[0], err[1]}) close(fd);
    return result;
  }
  if (child == 0) {
    // dup2 clears close-on-exec on the copies, so the program keeps them.
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    ExecuteChild(path.c_str(), argv.argv.data(), report[1]);
  }
  close(report[1]);
  close(out[1]);
  close(err[1]);
  const int error = ReadExecError(report[0]);
  close(report[0]);

  // Both pipes are drained to their end, and the program waited for, until
  // the time limit or the caller's stop; the caller is asked in short steps.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeLimitMs);
  constexpr int kStepMs = 40;
  const auto stopNow = [&] {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      result.timedOut = true;
    } else if (keepWaiting && !keepWaiting()) {
      result.cancelled = true;
    }
    return result.timedOut || result.cancelled;
  };
  const auto stepMs = [&] {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    const auto step = std::max<std::int64_t>(0, left.count());
    return static_cast<int>(keepWaiting ? std::min<std::int64_t>(step, kStepMs) : step);
  };
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.output, &result.errorText};
  int open = 2;
  while (open > 0 && !stopNow()) {
    const int ready = poll(fds, 2, stepMs());
    if (ready <= 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
        continue;
      }
      std::string& sink = *sinks[i];
      if (sink.size() < outputCap) {
        sink.append(buffer, std::min(static_cast<std::size_t>(n), outputCap - sink.size()));
      }
    }
  }
  for (const pollfd& p : fds) {
    if (p.fd >= 0) close(p.fd);
  }
  // A program that closed its output may still run: it is waited for under
  // the same limit and stop.
  int status = 0;
  pid_t ended = 0;
  while (!result.timedOut && !result.cancelled) {
    ended = waitpid(child, &status, WNOHANG);
    if (ended != 0 && !(ended < 0 && errno == EINTR)) break;
    if (stopNow()) break;
    poll(nullptr, 0, std::min(stepMs(), kStepMs));
  }
  // The program leads a session of its own: the whole group goes.
  if (result.timedOut || result.cancelled) {
    kill(-child, SIGKILL);
    kill(child, SIGKILL);
  }
  if (ended <= 0) {
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }
  if (error != 0) {
    result.status = ExecFailure(error);
    result.error = error;
    return result;
  }
  result.status = StartStatus::Started;
  result.exitStatus = !result.timedOut && !result.cancelled && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace parlino::platform
