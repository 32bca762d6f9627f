// The translator's side of the configuration center's notice: the windows
// that take it, each under a number of its own that the configuration
// center is given with the process id as its owner token, and the socket on
// which the notice arrives (platform/OptionsNotice.h).
#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/OptionsNotice.h"

class QSocketNotifier;

namespace parlino {

class TOptionsNotices : public QObject {
  Q_OBJECT

 public:
  static TOptionsNotices& Instance();

  // Listens for this process; false with `error` set when it cannot.
  bool Listen(std::string* error = nullptr);
  void StopListening();

  // `reload` runs when the configuration center, started by `window`, has
  // saved the options, `cancelled` (when given) when it was closed with
  // Cancel. The window's number, for RunConfigurationCenter; the
  // registration ends when the window is destroyed.
  int64_t Register(QObject* window, std::function<void()> reload,
                   std::function<void()> cancelled = {});
  // The number of `window`; 0 when it takes no notice.
  int64_t IdOf(const QObject* window) const;

  // A notice arrived: true when a window of its number is registered. The
  // reload runs once control is back in the event loop, after the answer;
  // changed options reload every registered window, the addressee first,
  // while a cancel reaches the addressee only.
  bool Deliver(const platform::Notice& notice);

 private:
  TOptionsNotices() = default;

  // Peers are read as their bytes arrive, each closed when its line is
  // answered or its time is up, so no peer holds the window up.
  static constexpr std::size_t kMaxWaitingPeers = 32;
  void Follow(std::unique_ptr<platform::NoticePeer> peer);
  void Drop(int64_t peer);

  struct Handler {
    QPointer<QObject> Window;
    std::function<void()> Reload;
    std::function<void()> Cancelled;
  };
  struct WaitingPeer {
    std::unique_ptr<platform::NoticePeer> Peer;
    QSocketNotifier* Notifier = nullptr;
  };
  platform::NoticeListener listener_;
  QSocketNotifier* notifier_ = nullptr;
  std::map<int64_t, WaitingPeer> peers_;
  int64_t nextPeer_ = 1;
  std::map<int64_t, Handler> handlers_;
  int64_t next_ = 1;
};

}  // namespace parlino
