/*
 * Checks the short notices one process sends another over a Unix socket: their text form, the
 * private folder the socket lies in, and the exchange between sender and listener. The fixture
 * points XDG_RUNTIME_DIR at a fresh folder before it asks for the socket's path, so the listener
 * and the sender both work inside that folder. A send waits for its answer, which is why a test
 * that expects one runs the two sides on different threads, or in a child process for another
 * user. Silent peers are driven by hand through Accept and Read, neither of which may wait.
 */
#include "platform/OptionsNotice.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>
#include <thread>

namespace parlino::platform {
namespace {

class OptionsNoticeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the six X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/notice-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
    // An empty string stands both for a variable that was unset and for one set to nothing;
    // TearDown unsets it in either case.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) savedRuntime_ = runtime;
    ::setenv("XDG_RUNTIME_DIR", root_.c_str(), 1);
    // Must follow the setenv above. The path is made for this process's id, the same id the tests
    // put in their owner tokens, so SendNotice arrives at this socket.
    path_ = NoticeSocketPath(::getpid());
    ASSERT_FALSE(path_.empty());
  }
  void TearDown() override {
    if (savedRuntime_.empty()) {
      ::unsetenv("XDG_RUNTIME_DIR");
    } else {
      ::setenv("XDG_RUNTIME_DIR", savedRuntime_.c_str(), 1);
    }
    std::filesystem::remove_all(root_);
  }

  // Serves peers on a thread until one is served or the time is up.
  std::thread Serve(NoticeListener& listener, const std::function<bool(const Notice&)>& handle,
                    bool& served) {
    // A lambda passed to Serve becomes a temporary std::function that is gone once Serve returns,
    // so `handle` is captured by copy. The listener and `served` are captured by reference: both
    // must outlive the thread, and `served` may be read only after the join.
    return std::thread([&listener, handle, &served] {
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
      while (!served && std::chrono::steady_clock::now() < end) {
        served = listener.ServeOne(handle);
        if (!served) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    });
  }

  std::string root_;
  std::string savedRuntime_;
  std::string path_;
};

TEST_F(OptionsNoticeTest, LinesAndTokensParseStrictly) {
  Notice notice;
  EXPECT_TRUE(ParseNoticeLine("OPTIONS_CHANGED 42", notice));
  EXPECT_EQ(notice.Kind, NoticeKind::OptionsChanged);
  EXPECT_EQ(notice.Window, 42);
  EXPECT_TRUE(ParseNoticeLine("CANCELLED 7", notice));
  EXPECT_EQ(notice.Kind, NoticeKind::Cancelled);
  // Each line breaks one rule: no number, not a number, zero, negative, small letters, a second
  // number, nothing at all.
  for (const char* bad : {"OPTIONS_CHANGED", "OPTIONS_CHANGED x", "OPTIONS_CHANGED 0",
                          "OPTIONS_CHANGED -3", "options_changed 4", "CANCELLED 4 5", ""})
    EXPECT_FALSE(ParseNoticeLine(bad, notice)) << bad;
  // Sixty digits are far more than a 64-bit number holds.
  EXPECT_FALSE(ParseNoticeLine("CANCELLED " + std::string(60, '1'), notice));

  long pid = 0;
  int64_t window = 0;
  EXPECT_EQ(OwnerToken(812, 5), "812:5");
  // Window 0 means no window: the token shrinks to "0", the pid is lost, and ParseOwnerToken
  // refuses it below.
  EXPECT_EQ(OwnerToken(812, 0), "0");
  EXPECT_TRUE(ParseOwnerToken("812:5", pid, window));
  EXPECT_EQ(pid, 812);
  EXPECT_EQ(window, 5);
  for (const char* bad : {"0", "812", "812:", ":5", "812:0", "a:5", "812:5x"})
    EXPECT_FALSE(ParseOwnerToken(bad, pid, window)) << bad;
}

TEST_F(OptionsNoticeTest, TheFolderIsPrivate) {
  struct stat info {};
  // The folder exists already, though nothing listens yet: asking for the socket path in SetUp
  // created it.
  ASSERT_EQ(::stat((root_ + "/parlino").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  // Without a runtime folder, the temporary one must not be open to others.
  ::unsetenv("XDG_RUNTIME_DIR");
  ::setenv("TMPDIR", root_.c_str(), 1);
  const std::string fallback = root_ + "/parlino-" + std::to_string(::getuid());
  // mkdir's mode is cut by the umask, so the chmod that follows is what surely opens the folder to
  // others.
  ASSERT_EQ(::mkdir(fallback.c_str(), 0777), 0);
  ::chmod(fallback.c_str(), 0777);
  std::string error;
  EXPECT_EQ(NoticeFolder(&error), "");
  EXPECT_NE(error.find("not a private folder"), std::string::npos);
  ::chmod(fallback.c_str(), 0700);
  // The same folder passes once its mode is 0700; only the permissions were refused, not that it
  // existed before.
  EXPECT_EQ(NoticeFolder(&error), fallback);
  ::unsetenv("TMPDIR");
}

TEST_F(OptionsNoticeTest, ANoticeReachesItsWindowAndAnUnknownOneIsIgnored) {
  NoticeListener listener;
  ASSERT_TRUE(listener.Listen(path_));
  std::vector<Notice> received;
  // The result decides what the sender hears: true for window 5 becomes Taken, false for window 9
  // becomes Ignored.
  const auto handle = [&received](const Notice& notice) {
    received.push_back(notice);
    return notice.Window == 5;
  };
  bool served = false;
  std::thread server = Serve(listener, handle, served);
  EXPECT_EQ(SendNotice(OwnerToken(::getpid(), 5), NoticeKind::OptionsChanged), NoticeResult::Taken);
  server.join();
  // Reset only after the join, when no thread writes it; left true, it would end the next thread's
  // loop before it served.
  served = false;
  server = Serve(listener, handle, served);
  EXPECT_EQ(SendNotice(OwnerToken(::getpid(), 9), NoticeKind::Cancelled), NoticeResult::Ignored);
  server.join();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[1].Kind, NoticeKind::Cancelled);

  // A token that names no window is Failed, while a good token whose socket nobody listens on is
  // NoListener.
  EXPECT_EQ(SendNotice("0", NoticeKind::Cancelled), NoticeResult::Failed);
  listener.Close();
  EXPECT_EQ(SendNotice(OwnerToken(::getpid(), 5), NoticeKind::OptionsChanged),
            NoticeResult::NoListener);
}

// A peer connected and silent.
int Connect(const std::string& path) {
  // Without SOCK_NONBLOCK a connect to a full queue would wait; here it fails at once, which ends
  // the filling loop in AFullQueueLetsTheSenderGo.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  return ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ? fd : (::close(fd), -1);
}

// Peers are taken without waiting for what they send: silent ones stay
// pending while the notice that comes after them is served.
TEST_F(OptionsNoticeTest, SilentPeersHoldUpNoOtherPeer) {
  NoticeListener listener;
  ASSERT_TRUE(listener.Listen(path_));
  std::vector<int> silent;
  // The kernel completes these connects from the listener's queue before any Accept, so one thread
  // can make all five.
  for (int i = 0; i < 5; ++i) silent.push_back(Connect(path_));
  std::vector<std::unique_ptr<NoticePeer>> waiting;
  int calls = 0;
  const auto handle = [&calls](const Notice&) {
    ++calls;
    return true;
  };
  // Accept gives null once the queue is empty, which ends the loop; an Accept that waited would
  // hang the test here.
  while (std::unique_ptr<NoticePeer> peer = listener.Accept()) {
    EXPECT_EQ(peer->Read(handle), NoticePeer::Step::Waiting);
    waiting.push_back(std::move(peer));
  }
  EXPECT_EQ(waiting.size(), 5u);

  NoticeResult result = NoticeResult::Failed;
  // On its own thread because it waits for the answer given by the loop below; `result` is read
  // only after the join.
  std::thread sender([&] { result = SendNoticeTo(path_, {NoticeKind::OptionsChanged, 5}); });
  NoticePeer::Step step = NoticePeer::Step::Waiting;
  while (step == NoticePeer::Step::Waiting) {
    pollfd wait{listener.Descriptor(), POLLIN, 0};
    ::poll(&wait, 1, -1);
    std::unique_ptr<NoticePeer> peer = listener.Accept();
    if (peer == nullptr) continue;
    pollfd line{peer->Descriptor(), POLLIN, 0};
    ::poll(&line, 1, -1);
    step = peer->Read(handle);
  }
  sender.join();
  EXPECT_EQ(step, NoticePeer::Step::Served);
  EXPECT_EQ(result, NoticeResult::Taken);
  EXPECT_EQ(calls, 1);
  for (const auto& peer : waiting) EXPECT_EQ(peer->Read(handle), NoticePeer::Step::Waiting);

  // A peer that leaves, or sends more than a line, is refused.
  ::close(silent[0]);
  EXPECT_EQ(waiting[0]->Read(handle), NoticePeer::Step::Refused);
  // Eighty characters and no line end: the peer is refused for the length alone, without waiting
  // for the rest.
  const std::string overlong(80, '1');
  ASSERT_EQ(::write(silent[1], overlong.data(), overlong.size()), 80);
  EXPECT_EQ(waiting[1]->Read(handle), NoticePeer::Step::Refused);
  // Starts at 1 because silent[0] is closed already, and its number may belong to another file by
  // now.
  for (std::size_t i = 1; i < silent.size(); ++i) ::close(silent[i]);
}

// A listener whose queue is full never answers the connect: the sender
// gives up when its time is up instead of waiting for as long as that lasts.
TEST_F(OptionsNoticeTest, AFullQueueLetsTheSenderGo) {
  NoticeListener listener;
  ASSERT_TRUE(listener.Listen(path_));
  std::vector<int> queued;
  for (int fd = Connect(path_); fd >= 0; fd = Connect(path_)) queued.push_back(fd);
  // With nothing queued, the connect failed for some other reason and the timeout below would
  // prove nothing about a full queue.
  EXPECT_FALSE(queued.empty());
  EXPECT_EQ(SendNoticeTo(path_, {NoticeKind::OptionsChanged, 5}, 300), NoticeResult::TimedOut);
  for (const int fd : queued) ::close(fd);
}

TEST_F(OptionsNoticeTest, ASilentListenerLetsTheSenderGoAfterTheTimeout) {
  NoticeListener listener;  // listens, never serves
  ASSERT_TRUE(listener.Listen(path_));
  const auto start = std::chrono::steady_clock::now();
  // Here the connect succeeds, as the kernel queues it; what runs out is the wait for the answer.
  EXPECT_EQ(SendNoticeTo(path_, {NoticeKind::OptionsChanged, 5}, 300), NoticeResult::TimedOut);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(OptionsNoticeTest, APeerOfAnotherUserOrAnOverlongLineIsRefused) {
  NoticeListener listener;
  ASSERT_TRUE(listener.Listen(path_));
  int calls = 0;
  const auto handle = [&calls](const Notice&) {
    ++calls;
    return true;
  };

  // A line past the limit.
  {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string line = "OPTIONS_CHANGED " + std::string(70, '1') + "\n";
    ASSERT_EQ(::write(fd, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    EXPECT_FALSE(listener.ServeOne(handle));
    ::close(fd);
  }

  // Placed after the overlong line, which needs no privilege and is therefore tried for every
  // user.
  if (::getuid() != 0) GTEST_SKIP() << "dropping to another user needs root";
  // The folder must let the other user reach the socket for the check to
  // be the one that refuses it.
  ::chmod((root_ + "/parlino").c_str(), 0711);
  ::chmod(path_.c_str(), 0777);
  ::chmod(root_.c_str(), 0711);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group goes first, since after setuid the process may no longer change it. _exit keeps
    // the child out of the parent's test teardown; 3 means the user could not be changed, 1 that
    // the notice was not refused.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    const NoticeResult result = SendNoticeTo(path_, {NoticeKind::OptionsChanged, 5}, 500);
    ::_exit(result == NoticeResult::TimedOut || result == NoticeResult::Failed ? 0 : 1);
  }
  bool served = false;
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) != child) {
    // The parent must go on serving, or the child's timeout would come from silence and not from
    // the check. ServeOne stands left of the || so that it runs in each round even after a
    // success.
    served = listener.ServeOne(handle) || served;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_FALSE(served);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace parlino::platform
