#include "forms/Display.h"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace parlino {
namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

bool ConnectUnix(const std::string& path, bool abstract) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::size_t offset = abstract ? 1 : 0;  // an abstract name starts with a NUL
  if (path.size() + offset >= sizeof address.sun_path) {
    ::close(fd);
    return false;
  }
  std::memcpy(address.sun_path + offset, path.data(), path.size());
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
  const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0;
  ::close(fd);
  return ok;
}

bool ConnectTcp(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
  bool ok = false;
  for (addrinfo* a = found; a != nullptr && !ok; a = a->ai_next) {
    const int fd = ::socket(a->ai_family, a->ai_socktype, a->ai_protocol);
    if (fd < 0) continue;
    ok = ::connect(fd, a->ai_addr, a->ai_addrlen) == 0;
    ::close(fd);
  }
  ::freeaddrinfo(found);
  return ok;
}

}  // namespace

// Without a display the window system cannot be reached, and Qt would abort
// with a core dump; a chosen platform (offscreen, vnc, ...) is the user's.
bool CanOpenWindows() {
  return IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

// Whether the window system named by the environment answers. Qt aborts
// (with a core dump) on a display it cannot reach, so this is asked first.
bool DisplayReachable(std::string& which) {
  if (IsSet("QT_QPA_PLATFORM")) return true;  // the user's own choice of platform
  if (IsSet("WAYLAND_DISPLAY")) {
    std::string socket = std::getenv("WAYLAND_DISPLAY");
    which = "WAYLAND_DISPLAY=" + socket;
    if (socket[0] != '/' && IsSet("XDG_RUNTIME_DIR")) socket = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/" + socket;
    if (ConnectUnix(socket, false)) return true;
  }
  if (!IsSet("DISPLAY")) return false;
  const std::string display = std::getenv("DISPLAY");
  which = "DISPLAY=" + display;
  const auto colon = display.rfind(':');
  if (colon == std::string::npos) return false;
  const std::string host = display.substr(0, colon);
  const int number = std::atoi(display.c_str() + colon + 1);
  if (host.empty() || host == "unix") {
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
    return ConnectUnix(path, true) || ConnectUnix(path, false);
  }
  return ConnectTcp(host, 6000 + number);
}

bool DisplayUsable(const char* program) {
  if (!CanOpenWindows()) {
    std::fprintf(stderr,
                 "%s: there is no display to open the program's windows on (neither "
                 "DISPLAY nor WAYLAND_DISPLAY is set). Start it from a desktop session.\n",
                 program);
    return false;
  }
  std::string display;
  if (!DisplayReachable(display)) {
    std::fprintf(stderr, "%s: the display %s cannot be reached; check that the desktop "
                 "session is running and allows this user.\n", program, display.c_str());
    return false;
  }
  return true;
}

}  // namespace parlino
