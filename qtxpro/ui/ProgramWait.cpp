#include "qtxpro/ui/ProgramWait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <utility>

#include "forms/UiText.h"

namespace parlino {
namespace {

constexpr const char* kWaitingFor = "Waiting for %s ...//Esperando a %s ...";

}  // namespace

TProgramWait::TProgramWait(QWidget* owner, QString label) : owner_(owner), label_(std::move(label)) {
  clock_.start();
}

TProgramWait::~TProgramWait() = default;

bool TProgramWait::KeepWaiting() {
  if (!dialog_ && clock_.elapsed() >= kQuietMs) {
    dialog_ = std::make_unique<QProgressDialog>(label_, QProgressDialog::tr("Cancel"), 0, 0, owner_);
    dialog_->setObjectName(kObjectName);
    // Nothing else is done meanwhile: the command that waits goes on when
    // the program ends.
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setMinimumDuration(0);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->show();
  }
  // Until the window shows, keys and clicks wait: the command that waits
  // must not be overtaken by another.
  QCoreApplication::processEvents(dialog_ ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
  return !(dialog_ && dialog_->wasCanceled());
}

std::function<bool()> TProgramWait::For(QWidget* owner, const QString& program) {
  auto wait = std::make_shared<TProgramWait>(owner, InterfaceQText(kWaitingFor).replace("%s", program));
  return [wait] { return wait->KeepWaiting(); };
}

}  // namespace parlino
