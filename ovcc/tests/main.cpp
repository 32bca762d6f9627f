/*
 * Runs three Qt test objects against a runtime folder made for this run, and implements a recorder
 * that plays the receiving end of a notice. The recorder listens on the socket path of its own
 * process and serves it from a background thread. That thread and the callers share the notice
 * list under a mutex.
 */
#include <QDir>
#include <QTemporaryDir>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "ovcc/tests/CenterTests.h"
#include "testing/qt/QtTestMain.h"

namespace parlino::center_test {

NoticeRecorder::NoticeRecorder(bool answer) {
  listener_.Listen(platform::NoticeSocketPath(::getpid()));
  thread_ = std::thread([this, answer] {
    std::vector<int> held;
    while (!stop_) {
      // The 20 ms limit brings the loop back to stop_ even when no peer connects, so the join in
      // the destructor can end.
      pollfd wait{listener_.Descriptor(), POLLIN, 0};
      if (::poll(&wait, 1, 20) <= 0) continue;
      if (!answer) {
        // Taken and left unanswered, as a translator that hangs.
        const int peer = ::accept(listener_.Descriptor(), nullptr, nullptr);
        // Held open until the loop ends, because closing it would show the peer an end of file
        // instead of silence.
        if (peer >= 0) held.push_back(peer);
        continue;
      }
      listener_.ServeOne([this](const platform::Notice& notice) {
        const std::lock_guard<std::mutex> lock(mutex_);
        notices_.push_back(notice);
        return true;
      });
    }
    for (int fd : held) ::close(fd);
  });
}

NoticeRecorder::~NoticeRecorder() {
  stop_ = true;
  thread_.join();
}

std::vector<platform::Notice> NoticeRecorder::Notices() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return notices_;
}

}  // namespace parlino::center_test

int main(int argc, char** argv) {
  // The notice and the single-copy guard live in a runtime folder of the
  // tests' own.
  QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
  return parlino::qttest::RunQtTests(argc, argv,
                                     {&parlino::NewOptionsWindowTest, &parlino::NewCenterStartTest,
                                      &parlino::NewCenterPagesTest});
}
