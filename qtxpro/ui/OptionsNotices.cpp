#include "qtxpro/ui/OptionsNotices.h"

#include <QSocketNotifier>
#include <QTimer>
#include <unistd.h>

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
    // Every peer waiting now is served; the socket does not block.
    while (listener_.ServeOne([this](const platform::Notice& notice) { return Deliver(notice); })) {
    }
  });
  return true;
}

void TOptionsNotices::StopListening() {
  delete notifier_;
  notifier_ = nullptr;
  listener_.Close();
}

int64_t TOptionsNotices::Register(QObject* window, std::function<void()> reload) {
  const int64_t id = next_++;
  handlers_[id] = {window, std::move(reload)};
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
  if (notice.Kind == platform::NoticeKind::OptionsChanged) {
    const int64_t id = notice.Window;
    QTimer::singleShot(0, this, [this, id] {
      const auto handler = handlers_.find(id);
      if (handler != handlers_.end() && !handler->second.Window.isNull()) handler->second.Reload();
    });
  }
  return true;
}

}  // namespace parlino
