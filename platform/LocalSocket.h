// What the local sockets of the programs share: the private folder they live
// in, the address of a path, the peer's user, and one line each way with a
// length limit and a deadline.
#pragma once

#include <sys/un.h>

#include <cstddef>
#include <string>

namespace parlino::platform {

// False for a path too long for a socket address.
bool SetAddress(const std::string& path, sockaddr_un& address);
// Creates `folder` (mode 0700) when missing and checks that it is ours
// alone: a real folder, owned by us, no access for anyone else.
bool SafeFolder(const std::string& folder, std::string* error);
// Reads up to "\n" within the deadline; false on a timeout, an error, the
// peer closing first, or more than `limit` bytes.
bool ReadLine(int fd, std::string& line, std::size_t limit, int timeoutMs);
bool WriteAll(int fd, const std::string& text);
// A non-blocking socket listening at `path`, replacing a socket a dead
// process left there; -1 with `error` set on failure.
int ListenAt(const std::string& path, std::string* error);
// Closes a socket of ListenAt and removes its path; both are cleared.
void StopListening(int& fd, std::string& path);

enum class Exchange {
  Answered,    // `answer` holds the line
  NoListener,  // nobody listens on the path
  NoAnswer,    // no line within the deadline
  Failed,      // a bad path or a broken exchange
};
// Connects to the socket at `path`, writes `line` and "\n", and reads one
// answer line of at most `limit` bytes, all within `timeoutMs`: a listener
// whose queue stays full gives NoAnswer when the time is up.
Exchange ExchangeLine(const std::string& path, const std::string& line, std::size_t limit,
                      int timeoutMs, std::string& answer);

// Whether the process at the other end of `fd` runs as this user.
bool PeerIsThisUser(int fd);

}  // namespace parlino::platform
