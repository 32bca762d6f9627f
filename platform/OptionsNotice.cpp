/*
 * Carries a one-line notice from one process to a window of another and brings back whether it was
 * taken. The sender turns an owner token into a pid and window, derives the socket path from the
 * pid and exchanges one line there. The listener accepts peers of its own user, and each
 * NoticePeer gathers bytes until the line is whole, calls the handler and answers. Both sides
 * derive the path from their environment, so they meet only if XDG_RUNTIME_DIR, or else TMPDIR,
 * gives them the same folder.
 */
#include "platform/OptionsNotice.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "platform/LocalSocket.h"

namespace parlino::platform {
namespace {

constexpr const char* kOptionsChanged = "OPTIONS_CHANGED ";
constexpr const char* kCancelled = "CANCELLED ";

// The whole text must be the number: "12x", " 12" and "+12" fail, as does a value too large for
// int64_t. "-5" parses, so callers check the sign themselves.
bool ParseInteger(const std::string& text, int64_t& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  const auto [next, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && next == end;
}

}  // namespace

bool ParseNoticeLine(const std::string& line, Notice& notice) {
  if (line.size() > kNoticeLineLimit) return false;
  for (const auto& [prefix, kind] : {std::pair{kOptionsChanged, NoticeKind::OptionsChanged},
                                     std::pair{kCancelled, NoticeKind::Cancelled}}) {
    const std::size_t length = std::strlen(prefix);
    // The prefix includes its space, so the number starts right after it.
    if (line.compare(0, length, prefix) != 0) continue;
    int64_t window = 0;
    if (!ParseInteger(line.substr(length), window) || window <= 0) return false;
    notice = {kind, window};
    return true;
  }
  return false;
}

std::string NoticeLine(const Notice& notice) {
  return (notice.Kind == NoticeKind::OptionsChanged ? kOptionsChanged : kCancelled) +
         std::to_string(notice.Window);
}

std::string NoticeFolder(std::string* error) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/') {
    const std::string folder = std::string(runtime) + "/parlino";
    // A runtime folder that fails the check gives an empty result; the temporary folder is not
    // tried instead.
    return SafeFolder(folder, error) ? folder : std::string();
  }
  const char* temporary = std::getenv("TMPDIR");
  const std::string base = temporary != nullptr && temporary[0] == '/' ? temporary : "/tmp";
  // The temporary folder may be shared between users, so the uid keeps their folders apart.
  const std::string folder = base + "/parlino-" + std::to_string(::getuid());
  return SafeFolder(folder, error) ? folder : std::string();
}

std::string NoticeSocketPath(long pid) {
  const std::string folder = NoticeFolder();
  return folder.empty() ? std::string() : folder + "/qtxpro-" + std::to_string(pid);
}

std::string OwnerToken(long pid, int64_t window) {
  // OwnerToken(42, 7) gives "42:7". The "0" for no window has no colon, so ParseOwnerToken refuses
  // it.
  return window == 0 ? std::string("0") : std::to_string(pid) + ":" + std::to_string(window);
}

bool ParseOwnerToken(const std::string& token, long& pid, int64_t& window) {
  const std::size_t colon = token.find(':');
  if (colon == std::string::npos) return false;
  int64_t process = 0;
  if (!ParseInteger(token.substr(0, colon), process) || process <= 0 ||
      !ParseInteger(token.substr(colon + 1), window) || window <= 0)
    return false;
  // pid is set only on success, while window may already have changed when the result is false.
  pid = static_cast<long>(process);
  return true;
}

NoticeListener::~NoticeListener() { Close(); }

bool NoticeListener::Listen(const std::string& path, std::string* error) {
  // Has to come before ListenAt: Close unlinks the old path, which would remove the new socket if
  // the name is the same.
  Close();
  // A socket of that name is a translator's that died.
  const int fd = ListenAt(path, error);
  if (fd < 0) return false;
  fd_ = fd;
  path_ = path;
  return true;
}

NoticePeer::~NoticePeer() { ::close(fd_); }

NoticePeer::Step NoticePeer::Read(const std::function<bool(const Notice&)>& handle) {
  // A line of full length and its "\n" fit in one read, with a byte to spare.
  char buffer[kNoticeLineLimit + 2];
  for (;;) {
    const ssize_t got = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Step::Waiting;
    // 0 means the peer closed before its "\n", so a partial line is never handled.
    if (got <= 0) return Step::Refused;
    line_.append(buffer, static_cast<std::size_t>(got));
    const std::size_t end = line_.find('\n');
    if (end == std::string::npos) {
      // 64 bytes without "\n" may still become a valid line; 65 cannot.
      if (line_.size() > kNoticeLineLimit) return Step::Refused;
      continue;
    }
    // Whatever follows the first "\n" is dropped: a connection carries one notice.
    line_.resize(end);
    Notice notice;
    if (!ParseNoticeLine(line_, notice)) return Step::Refused;
    // The notice has been handled by now, so the step is Served even if the answer cannot be
    // written.
    WriteAll(fd_, handle(notice) ? "OK\n" : "IGNORED\n");
    return Step::Served;
  }
}

std::unique_ptr<NoticePeer> NoticeListener::Accept() {
  if (fd_ < 0) return nullptr;
  for (;;) {
    const int peer = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (peer < 0) {
      // A connection that broke off before it was accepted is passed over for the next one.
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return nullptr;
    }
    if (PeerIsThisUser(peer)) return std::make_unique<NoticePeer>(peer);
    ::close(peer);
  }
}

bool NoticeListener::ServeOne(const std::function<bool(const Notice&)>& handle) {
  const std::unique_ptr<NoticePeer> peer = Accept();
  if (peer == nullptr) return false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kNoticePeerTimeoutMs);
  for (;;) {
    const NoticePeer::Step step = peer->Read(handle);
    // Leaving here destroys the peer, which closes its connection.
    if (step != NoticePeer::Step::Waiting) return step == NoticePeer::Step::Served;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // The deadline covers the whole line, so single bytes arriving slowly do not extend it.
    if (left.count() <= 0) return false;
    pollfd wait{peer->Descriptor(), POLLIN, 0};
    ::poll(&wait, 1, static_cast<int>(left.count()));
  }
}

void NoticeListener::Close() { StopListening(fd_, path_); }

NoticeResult SendNoticeTo(const std::string& path, const Notice& notice, int timeoutMs) {
  std::string answer;
  switch (ExchangeLine(path, NoticeLine(notice), kNoticeLineLimit, timeoutMs, answer)) {
    case Exchange::Answered:
      // Any other answer line counts as a broken exchange.
      if (answer == "OK") return NoticeResult::Taken;
      if (answer == "IGNORED") return NoticeResult::Ignored;
      return NoticeResult::Failed;
    case Exchange::NoListener:
      return NoticeResult::NoListener;
    case Exchange::NoAnswer:
      return NoticeResult::TimedOut;
    case Exchange::Failed:
      break;
  }
  return NoticeResult::Failed;
}

NoticeResult SendNotice(const std::string& token, NoticeKind kind, int timeoutMs) {
  long pid = 0;
  int64_t window = 0;
  if (!ParseOwnerToken(token, pid, window)) return NoticeResult::Failed;
  const std::string path = NoticeSocketPath(pid);
  // Without a folder there can be no socket to reach, so this is reported like an absent listener.
  if (path.empty()) return NoticeResult::NoListener;
  return SendNoticeTo(path, {kind, window}, timeoutMs);
}

}  // namespace parlino::platform
