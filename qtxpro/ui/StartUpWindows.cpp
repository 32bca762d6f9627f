/*
 * Puts up the windows shown at start-up: a splash, a database-location prompt and a warning box.
 * The splash is held in a guarded pointer, so the prompt and the warning can test whether it still
 * exists and close it before they open. Hint settings go two ways: a flag that other windows read
 * through HintsShowShortcuts, and an event filter and proxy style put on the application.
 */
#include "qtxpro/ui/StartUpWindows.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleFactory>

#include "qtxpro/ui/FormDatabaseLocation.h"
#include "qtxpro/ui/FormSplash.h"

namespace parlino {
namespace {

bool gShowShortcuts = true;

// Swallows tooltip events while hints are off.
class HintFilter final : public QObject {
 public:
  using QObject::QObject;
  bool show = true;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!show && event->type() == QEvent::ToolTip) return true;
    return QObject::eventFilter(watched, event);
  }
};

// The application's style with the configured wait before a hint.
class HintDelayStyle final : public QProxyStyle {
 public:
  HintDelayStyle(QStyle* base, int delay) : QProxyStyle(base), delay_(delay) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return delay_;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

 private:
  int delay_;
};

}  // namespace

bool HintsShowShortcuts() { return gShowShortcuts; }

void TQtStartUpWindows::ApplyHints(bool showHints, bool showShortcuts, int32_t delay) {
  gShowShortcuts = showShortcuts;
  auto* application = qApp;
  if (application == nullptr) return;
  static QPointer<HintFilter> filter;
  // One filter serves later calls too, which then change just its flag. The application owns it,
  // and the QPointer turns null when it is destroyed.
  if (filter == nullptr) {
    filter = new HintFilter(application);
    application->installEventFilter(filter);
  }
  filter->show = showHints;
  QStyle* base = QStyleFactory::create(QApplication::style()->name());
  // A negative delay counts as 0. The proxy style takes ownership of base, and the application
  // takes ownership of the proxy.
  if (base != nullptr) QApplication::setStyle(new HintDelayStyle(base, std::max(0, delay)));
}

void TQtStartUpWindows::ShowSplash() {
  auto* splash = new TFormSplash;
  splash->AboutMode = false;
  splash->show();
  splash->repaint();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  splash_ = splash;
}

int32_t TQtStartUpWindows::RunDatabaseLocationDialog(std::string& location) {
  if (splash_ && splash_->isVisible()) splash_->CloseSplash();
  TFormDatabaseLocation dialog(QString::fromStdString(location));
  const int result = dialog.exec();
  // The text is copied back whatever the result, so the caller tells acceptance from cancelling by
  // the return value.
  location = dialog.editLocation->text().toStdString();
  return result;
}

void TQtStartUpWindows::ShowDatabaseWarning(const std::string& text) {
  if (splash_ && splash_->isVisible()) splash_->CloseSplash();
  QMessageBox::warning(nullptr, QApplication::applicationName(), QString::fromStdString(text));
}

}  // namespace parlino
