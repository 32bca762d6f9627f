// The configuration center's notice to a running translator that the options
// were saved (or that the user cancelled), over a local socket.
//
// The translator listens on "qtxpro-<pid>" in a folder only its user can
// enter: "$XDG_RUNTIME_DIR/parlino" (mode 0700), or, without a runtime
// folder, "<temporary folder>/parlino-<uid>", which must be a folder (not a
// link) owned by the user with mode 0700. The configuration center learns
// the pid and the window to notify from its owner token "pid:window".
//
// A peer writes one line of at most 64 bytes, "OPTIONS_CHANGED <window>" or
// "CANCELLED <window>" (ending in "\n"), and reads one answer line: "OK"
// when a window of that number took the notice, "IGNORED" when none has it
// (a window that has closed meanwhile). A peer of another user, a longer or
// malformed line, or one that does not arrive within a second gets no
// answer and is closed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace parlino::platform {

inline constexpr std::size_t kNoticeLineLimit = 64;
// How long the configuration center waits for the answer.
inline constexpr int kNoticeAnswerTimeoutMs = 2000;
// How long a peer that connected may take to send its line.
inline constexpr int kNoticePeerTimeoutMs = 1000;

enum class NoticeKind { OptionsChanged, Cancelled };

struct Notice {
  NoticeKind Kind = NoticeKind::OptionsChanged;
  int64_t Window = 0;
};

// Parses one line (without its "\n"); false for anything else.
bool ParseNoticeLine(const std::string& line, Notice& notice);
std::string NoticeLine(const Notice& notice);

// The folder of the sockets, created when missing; empty with `error` set
// when it cannot be made or is not safe.
std::string NoticeFolder(std::string* error = nullptr);
// The socket path of the translator with process id `pid` ("" when the
// folder cannot be had).
std::string NoticeSocketPath(long pid);

// The owner token "pid:window" and back; 0 window means none.
std::string OwnerToken(long pid, int64_t window);
bool ParseOwnerToken(const std::string& token, long& pid, int64_t& window);

// A peer taken from the listening socket, read as its bytes arrive so that
// a peer that says nothing holds up no one.
class NoticePeer {
 public:
  enum class Step {
    Waiting,  // the line has not come whole yet
    Served,   // a valid notice, handled and answered
    Refused,  // a malformed or overlong line, or the peer left
  };
  explicit NoticePeer(int fd) : fd_(fd) {}
  ~NoticePeer();
  NoticePeer(const NoticePeer&) = delete;
  NoticePeer& operator=(const NoticePeer&) = delete;

  // For the caller's event loop.
  int Descriptor() const { return fd_; }
  // Takes what has arrived without waiting; `handle` is called once the line
  // is whole and valid, and says whether a window took the notice.
  Step Read(const std::function<bool(const Notice&)>& handle);

 private:
  int fd_;
  std::string line_;
};

class NoticeListener {
 public:
  NoticeListener() = default;
  ~NoticeListener();
  NoticeListener(const NoticeListener&) = delete;
  NoticeListener& operator=(const NoticeListener&) = delete;

  // Listens on `path` (a stale socket of that name is replaced). False with
  // `error` set on failure.
  bool Listen(const std::string& path, std::string* error = nullptr);
  // The listening socket, for the caller's event loop; -1 when not
  // listening.
  int Descriptor() const { return fd_; }
  const std::string& Path() const { return path_; }

  // Takes one waiting peer of this user without waiting for what it sends
  // (a peer of another user is closed at once and the next one taken);
  // nothing when no peer is waiting.
  std::unique_ptr<NoticePeer> Accept();
  // Takes one waiting peer and serves it, waiting at most a second for its
  // line: `handle` is called for a valid notice of a peer of this user and
  // says whether a window took it. False when no peer was waiting or the
  // peer was refused. (An event loop takes peers with Accept instead.)
  bool ServeOne(const std::function<bool(const Notice&)>& handle);

  void Close();

 private:
  int fd_ = -1;
  std::string path_;
};

enum class NoticeResult {
  Taken,       // "OK"
  Ignored,     // "IGNORED": no window of that number
  NoListener,  // nobody listens for that pid
  TimedOut,    // no answer in time
  Failed,      // a bad token or a broken exchange
};

// Sends `kind` for the window of owner token `token`, waiting at most
// `timeoutMs` for the answer.
NoticeResult SendNotice(const std::string& token, NoticeKind kind,
                        int timeoutMs = kNoticeAnswerTimeoutMs);
// The same to the socket at `path`.
NoticeResult SendNoticeTo(const std::string& path, const Notice& notice,
                          int timeoutMs = kNoticeAnswerTimeoutMs);

}  // namespace parlino::platform
