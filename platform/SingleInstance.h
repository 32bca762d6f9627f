// Keeps a program to one running copy per user: the first copy holds a lock
// file and listens on a socket beside it, in the private folder of the
// options notice (OptionsNotice.h); a later copy finds the lock taken, asks
// the first to come to the front and ends. Only a peer of the same user is
// heard, and it can ask for nothing else.
#pragma once

#include <string>

namespace parlino::platform {

// How long a later copy waits for the running one to answer.
inline constexpr int kRaiseAnswerTimeoutMs = 2000;

class InstanceGuard {
 public:
  InstanceGuard() = default;
  ~InstanceGuard();
  InstanceGuard(const InstanceGuard&) = delete;
  InstanceGuard& operator=(const InstanceGuard&) = delete;

  enum class Outcome {
    First,    // this copy runs: the lock is held and the socket listens
    Running,  // another copy of `name` holds the lock
    Failed,   // no private folder or no lock file: run unguarded
  };
  // Takes the lock "<name>.lock" and listens on "<name>.sock" in `folder`
  // (the notice folder when empty).
  Outcome Acquire(const std::string& name, const std::string& folder = {},
                  std::string* error = nullptr);

  // The listening socket for the caller's event loop; -1 when none.
  int Descriptor() const { return listen_; }
  // Takes one waiting peer: true when it is of this user and asked to
  // raise the window (it is answered "OK").
  bool ServeOne();

  void Release();

 private:
  int lock_ = -1;
  int listen_ = -1;
  std::string socketPath_;
};

// Asks the running copy of `name` to raise its window; true when it said it
// would.
bool RequestRaise(const std::string& name, const std::string& folder = {},
                  int timeoutMs = kRaiseAnswerTimeoutMs);

}  // namespace parlino::platform
