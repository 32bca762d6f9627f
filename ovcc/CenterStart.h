// The configuration center from its start until its window is on screen:
// the command line, the splash window, the one running copy per user, and
// the window's creation.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "forms/SplashWindow.h"
#include "ovcc/OptionsWindow.h"
#include "platform/SingleInstance.h"

class QSocketNotifier;

namespace parlino {

// The splash window as the configuration center shows it: its own logo and
// version, no About panel, exactly as high as the logo.
class TCenterSplash : public TSplashWindow {
  Q_OBJECT

 public:
  using TSplashWindow::TSplashWindow;

 protected:
  void showEvent(QShowEvent* event) override;
};

// The guard that keeps one configuration center per user; the running copy
// brings `Window` to the front when a later one asks.
class TSingleCopy : public QObject {
  Q_OBJECT

 public:
  // In the notice folder unless `folder` is given (tests).
  platform::InstanceGuard::Outcome Acquire(const std::string& folder = {});
  QPointer<QWidget> Window;
  int Raised = 0;

 private:
  void Raise();

  platform::InstanceGuard guard_;
  QSocketNotifier* notifier_ = nullptr;
};

inline constexpr const char* kCenterInstanceName = "ovcc";

struct TCenterStart {
  std::unique_ptr<TFormMainCC> Window;
  QPointer<TCenterSplash> Splash;
};

// Reads [General Options] and [File Locations], shows the splash window
// when started without arguments and ShowLogoAtStartup is on, creates the
// options window for `arguments` (without the program's name) and shows it.
TCenterStart StartConfigurationCenter(const std::vector<std::string>& arguments,
                                      TCenterChoosers* choosers = nullptr);

}  // namespace parlino
