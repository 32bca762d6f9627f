// A named pipe for tests of code that must never wait on one. Nothing ever
// writes to it, so a reader that opens it blocking would wait for ever; after
// a grace period the watchdog opens and closes its writing end, which ends
// such a wait with an empty read, and counts that it had to. A test thus
// fails with a count instead of hanging.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace parlino::testing_support {

class PipeWatchdog {
 public:
  explicit PipeWatchdog(std::string path, std::chrono::milliseconds grace = std::chrono::milliseconds(1500))
      : path_(std::move(path)), made_(::mkfifo(path_.c_str(), 0600) == 0) {
    if (made_) {
      watcher_ = std::thread([this, grace] {
        const auto start = std::chrono::steady_clock::now();
        while (!stop_) {
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
          if (std::chrono::steady_clock::now() - start < grace) continue;
          // Opening the writing end without waiting succeeds only while a
          // reader holds the pipe open.
          const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
          if (fd >= 0) {
            ++releases_;
            ::close(fd);
          }
        }
      });
    }
  }
  ~PipeWatchdog() {
    stop_ = true;
    if (watcher_.joinable()) watcher_.join();
  }
  PipeWatchdog(const PipeWatchdog&) = delete;
  PipeWatchdog& operator=(const PipeWatchdog&) = delete;

  bool Made() const { return made_; }
  const std::string& Path() const { return path_; }
  // How many times a reader had to be released: 0 when nothing waited.
  int Releases() const { return releases_; }

 private:
  std::string path_;
  bool made_;
  std::atomic<bool> stop_{false};
  std::atomic<int> releases_{0};
  std::thread watcher_;
};

}  // namespace parlino::testing_support
