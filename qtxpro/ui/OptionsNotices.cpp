#include "qtxpro/ui/OptionsNotices.h"

#include <QSocketNotifier>
#include <QTimer>
#include <unistd.h>

#include <vector>

namespace parlino {

TOptionsNotices& TOptionsNotices::Instance() {
  static TOptionsNotices notices;
  return notices;
}

bool TOptionsNotices::Listen(std::string* error) {
  StopListening();
  std::string why;
  const std::string folder = platform::NoticeFolder(&why);
  if (folder.empty() || !listener_.Listen(platform::NoticeSocketPath(::getpid()), &why)) {
    if (error != nullptr) *error = why;
    return false;
  }
  notifier_ = new QSocketNotifier(listener_.Descriptor(), QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    // Every peer waiting now is taken; none is waited for here.
    while (std::unique_ptr<platform::NoticePeer> peer = listener_.Accept()) {
      // The oldest silent peer makes room, so a flood of them cannot shut
      // out a notice that comes after it.
      if (peers_.size() >= kMaxWaitingPeers) Drop(peers_.begin()->first);
      Follow(std::move(peer));
    }
  });
  return true;
}

void TOptionsNotices::Follow(std::unique_ptr<platform::NoticePeer> peer) {
  const int64_t id = nextPeer_++;
  auto* notifier = new QSocketNotifier(peer->Descriptor(), QSocketNotifier::Read, this);
  peers_[id] = {std::move(peer), notifier};
  const auto read = [this, id] {
    const auto it = peers_.find(id);
    if (it == peers_.end()) return;
    const auto step = it->second.Peer->Read([this](const platform::Notice& notice) { return Deliver(notice); });
    if (step != platform::NoticePeer::Step::Waiting) Drop(id);
  };
  connect(notifier, &QSocketNotifier::activated, this, read);
  // A peer that has not sent its line in time is closed unanswered.
  QTimer::singleShot(platform::kNoticePeerTimeoutMs, this, [this, id] { Drop(id); });
  read();
}

void TOptionsNotices::Drop(int64_t peer) {
  const auto it = peers_.find(peer);
  if (it == peers_.end()) return;
  it->second.Notifier->setEnabled(false);
  it->second.Notifier->deleteLater();
  peers_.erase(it);
}

void TOptionsNotices::StopListening() {
  delete notifier_;
  notifier_ = nullptr;
  while (!peers_.empty()) Drop(peers_.begin()->first);
  listener_.Close();
}

int64_t TOptionsNotices::Register(QObject* window, std::function<void()> reload,
                                  std::function<void()> cancelled) {
  const int64_t id = next_++;
  handlers_[id] = {window, std::move(reload), std::move(cancelled)};
  connect(window, &QObject::destroyed, this, [this, id] { handlers_.erase(id); });
  return id;
}

int64_t TOptionsNotices::IdOf(const QObject* window) const {
  for (const auto& [id, handler] : handlers_) {
    if (handler.Window == window) return id;
  }
  return 0;
}

bool TOptionsNotices::Deliver(const platform::Notice& notice) {
  const auto it = handlers_.find(notice.Window);
  if (it == handlers_.end() || it->second.Window.isNull()) return false;
  const bool changed = notice.Kind == platform::NoticeKind::OptionsChanged;
  if (changed || it->second.Cancelled) {
    const int64_t id = notice.Window;
    QTimer::singleShot(0, this, [this, id, changed] {
      const auto handler = handlers_.find(id);
      if (handler == handlers_.end() || handler->second.Window.isNull()) return;
      const std::function<void()>& run = changed ? handler->second.Reload : handler->second.Cancelled;
      if (run) run();
      if (!changed) return;
      // The tool windows live in the workbench's process: options saved from
      // a center that one of them started are the workbench's and the other
      // tools' too, so every window reads them again, the owner first.
      std::vector<int64_t> others;
      for (const auto& [other, entry] : handlers_) {
        if (other != id) others.push_back(other);
      }
      for (const int64_t other : others) {
        const auto entry = handlers_.find(other);
        if (entry != handlers_.end() && !entry->second.Window.isNull() && entry->second.Reload) {
          entry->second.Reload();
        }
      }
    });
  }
  return true;
}

}  // namespace parlino
