/*
 * Starts the configuration center: reads the options, may show the splash, then creates and shows
 * the window. The options come first because the splash takes its logo folder and closing time
 * from CenterProgram. TSingleCopy runs beside this: the first copy watches its guard's descriptor
 * and raises Window when a later start asks, so the caller must set Window.
 */
#include "ovcc/CenterStart.h"

#include <QApplication>
#include <QLabel>
#include <QSocketNotifier>

#include "common/Common_Products.h"

namespace parlino {

void TCenterSplash::showEvent(QShowEvent* event) {
  // Its texts follow the options file, whatever language the window takes.
  LoadLogo(CenterProgram.FileLocations[FileLocation::Logos],
           GetProductBitmapName(kConfigurationCenterProduct));
  FillProductTexts(kConfigurationCenterProduct);
  Centre();
  StartClosing(CenterProgram.GeneralOptions.LogoTime);
  TSplashWindow::showEvent(event);
}

platform::InstanceGuard::Outcome TSingleCopy::Acquire(const std::string& folder) {
  std::string error;
  const auto outcome = guard_.Acquire(kCenterInstanceName, folder, &error);
  // Without a descriptor there is nothing to watch, so the copy is still First but answers no
  // later start.
  if (outcome == platform::InstanceGuard::Outcome::First && guard_.Descriptor() >= 0) {
    notifier_ = new QSocketNotifier(guard_.Descriptor(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
      if (guard_.ServeOne()) Raise();
    });
  }
  return outcome;
}

void TSingleCopy::Raise() {
  ++Raised;
  // The request is counted even when Window is unset or already destroyed.
  if (Window == nullptr) return;
  // A desktop may keep a window from taking the front (Wayland does); the
  // request is made all the same.
  if (Window->isMinimized()) Window->showNormal();
  Window->raise();
  Window->activateWindow();
}

TCenterStart StartConfigurationCenter(const std::vector<std::string>& arguments,
                                      TCenterChoosers* choosers) {
  TCenterStart started;
  ReadGeneralOptionsAndLocations(CenterProgram.GeneralOptions, CenterProgram.FileLocations,
                                 GetDatabasesPathKey(kConfigurationCenterProduct));
  if (arguments.empty() && CenterProgram.GeneralOptions.ShowLogoAtStartup) {
    started.Splash = new TCenterSplash;
    started.Splash->show();
    // Paints at once, since no events are handled while the window below is built.
    started.Splash->repaint();
  }
  QApplication::setApplicationName(
      QString::fromStdString(GetProductName(kConfigurationCenterProduct)));
  started.Window = std::make_unique<TFormMainCC>(ParseCenterArguments(arguments), choosers);
  started.Window->show();
  return started;
}

}  // namespace parlino
