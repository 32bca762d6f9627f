/*
 * Carries short text lines over Unix stream sockets, with a listening side and a calling side.
 * ListenAt and StopListening create and remove the socket's path; ExchangeLine connects, sends one
 * line and waits for one back through WriteAll and ReadLine. SafeFolder and PeerIsThisUser limit
 * the traffic to one user, but neither is called here, so that is up to the callers.
 */
#include "platform/LocalSocket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace parlino::platform {

bool SetAddress(const std::string& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  // One byte of the cleared array must stay as the terminating zero: with Linux's 108-byte
  // sun_path, 107 bytes fit and 108 are refused.
  if (path.empty() || path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.data(), path.size());
  return true;
}

bool SafeFolder(const std::string& folder, std::string* error) {
  // A folder that already exists is no failure yet; the checks below decide whether it will do.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    if (error != nullptr) *error = folder + ": " + std::strerror(errno);
    return false;
  }
  struct stat info {};
  // lstat does not follow a link, so a link to a folder is refused. Any group or other bit is too:
  // 0750 & 0077 leaves 0050.
  if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
      info.st_uid != ::getuid() || (info.st_mode & 0077) != 0) {
    if (error != nullptr) *error = folder + ": not a private folder of this user";
    return false;
  }
  return true;
}

bool ReadLine(int fd, std::string& line, std::size_t limit, int timeoutMs) {
  line.clear();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  char c = 0;
  // With a limit of 64, the loop still runs at 64 bytes so that the "\n" can be read; a 65th other
  // byte ends it.
  while (line.size() <= limit) {
    // Worked out anew each round, so a peer sending byte by byte cannot stretch the deadline.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd wait{fd, POLLIN, 0};
    const int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    // One byte at a time, so nothing after the "\n" is taken from the socket.
    const ssize_t got = ::read(fd, &c, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    if (c == '\n') return true;
    line += c;
  }
  return false;
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    // Without MSG_NOSIGNAL a peer that has closed would raise SIGPIPE, which ends the process by
    // default. On a non-blocking socket a full buffer returns false here.
    const ssize_t wrote = ::send(fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

int ListenAt(const std::string& path, std::string* error) {
  sockaddr_un address{};
  if (!SetAddress(path, address)) {
    if (error != nullptr) *error = path + ": not a usable socket path";
    return -1;
  }
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) {
    if (error != nullptr) *error = std::string("socket: ") + std::strerror(errno);
    return -1;
  }
  ::unlink(path.c_str());
  // bind fails on a name that exists, hence the unlink before it.
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(fd, 8) != 0) {
    if (error != nullptr) *error = path + ": " + std::strerror(errno);
    ::close(fd);
    return -1;
  }
  return fd;
}

void StopListening(int& fd, std::string& path) {
  // The path is unlinked only while a socket is open, so a second call removes nothing.
  if (fd >= 0) {
    ::close(fd);
    ::unlink(path.c_str());
  }
  fd = -1;
  path.clear();
}

Exchange ExchangeLine(const std::string& path, const std::string& line, std::size_t limit,
                      int timeoutMs, std::string& answer) {
  sockaddr_un address{};
  if (!SetAddress(path, address)) return Exchange::Failed;
  // Not blocking: a listener whose queue is full would hold the connect
  // for as long as it stays full.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return Exchange::Failed;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  Exchange result = Exchange::Answered;
  for (;;) {
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) break;
    const int error = errno;
    if (error == EINTR) continue;
    // EAGAIN means the listener's queue is full and is retried until the deadline. Other errors,
    // such as a missing path or a refused connection, count as no listener.
    if (error != EAGAIN || std::chrono::steady_clock::now() >= deadline) {
      result = error == EAGAIN ? Exchange::NoAnswer : Exchange::NoListener;
      break;
    }
    ::poll(nullptr, 0, 10);  // the queue is full: try again shortly
  }
  if (result == Exchange::Answered) {
    // The answer gets what connecting left over: of 2000 ms with 300 spent, 1700 remain.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (!WriteAll(fd, line + "\n")) {
      result = Exchange::Failed;
    } else if (left.count() <= 0 || !ReadLine(fd, answer, limit, static_cast<int>(left.count()))) {
      result = Exchange::NoAnswer;
    }
  }
  ::close(fd);
  return result;
}

bool PeerIsThisUser(int fd) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  // The kernel supplies these credentials, not the peer's own data. If they cannot be had, the
  // peer counts as another user.
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
         credentials.uid == ::getuid();
}

}  // namespace parlino::platform
