/*
 * Lets one copy of a named program run at a time and gives later copies a way to signal it.
 * Acquire takes an flock and, only with that held, opens the socket on which ServeOne answers one
 * peer per call. RequestRaise is the client side, and reaches that socket only when given the same
 * name and folder.
 */
#include "platform/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/LocalSocket.h"
#include "platform/OptionsNotice.h"

namespace parlino::platform {
namespace {

constexpr const char* kRaise = "RAISE";
constexpr std::size_t kRequestLimit = 16;
constexpr int kPeerReadTimeoutMs = 1000;

// A given folder that SafeFolder refuses yields an empty string, not the notice folder, so the
// caller fails instead of silently using another place.
std::string FolderOr(const std::string& folder, std::string* error) {
  if (!folder.empty()) return SafeFolder(folder, error) ? folder : std::string();
  return NoticeFolder(error);
}

}  // namespace

InstanceGuard::~InstanceGuard() { Release(); }

InstanceGuard::Outcome InstanceGuard::Acquire(const std::string& name, const std::string& folder,
                                              std::string* error) {
  // flock treats two opens of one file as rivals even within a process, so a guard still holding
  // this lock would get Running from itself.
  Release();
  const std::string place = FolderOr(folder, error);
  if (place.empty()) return Outcome::Failed;
  const std::string lockPath = place + "/" + name + ".lock";
  const int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lock < 0) {
    if (error != nullptr) *error = lockPath + ": " + std::strerror(errno);
    return Outcome::Failed;
  }
  // The lock goes with the process, so a copy that died leaves none behind.
  if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
    // Read before the close below, which may change errno.
    const bool held = errno == EWOULDBLOCK;
    if (!held && error != nullptr) *error = lockPath + ": " + std::strerror(errno);
    ::close(lock);
    return held ? Outcome::Running : Outcome::Failed;
  }
  lock_ = lock;

  // Holding the lock, a socket of that name can only be a dead copy's.
  // Without the socket this copy still runs alone; a later one just cannot
  // bring it to the front.
  const std::string path = place + "/" + name + ".sock";
  listen_ = ListenAt(path, error);
  if (listen_ >= 0) socketPath_ = path;
  return Outcome::First;
}

bool InstanceGuard::ServeOne() {
  if (listen_ < 0) return false;
  const int peer = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
  if (peer < 0) return false;
  std::string line;
  // The user check comes first, so nothing is read from another user's peer.
  const bool raise = PeerIsThisUser(peer) &&
                     ReadLine(peer, line, kRequestLimit, kPeerReadTimeoutMs) && line == kRaise;
  if (raise) WriteAll(peer, "OK\n");
  ::close(peer);
  return raise;
}

void InstanceGuard::Release() {
  // The socket goes while the lock is still held, because the next copy to get the lock listens on
  // the same path.
  StopListening(listen_, socketPath_);
  if (lock_ >= 0) ::close(lock_);
  lock_ = -1;
}

bool RequestRaise(const std::string& name, const std::string& folder, int timeoutMs) {
  const std::string place = FolderOr(folder, nullptr);
  std::string answer;
  return !place.empty() &&
         ExchangeLine(place + "/" + name + ".sock", kRaise, kRequestLimit, timeoutMs, answer) ==
             Exchange::Answered &&
         answer == "OK";
}

}  // namespace parlino::platform
