// The Qt windows of start-up: the application's hint settings, the splash
// window and the database-location dialog, for InitializeProgram.
#pragma once

#include <QObject>
#include <QPointer>

#include "qtxpro/base/StartUp.h"

namespace parlino {

class TFormSplash;

class TQtStartUpWindows final : public TStartUpWindows {
 public:
  void ApplyHints(bool showHints, bool showShortcuts, int32_t delay) override;
  void ShowSplash() override;
  // Closes the splash first, so that it never covers the dialog.
  int32_t RunDatabaseLocationDialog(std::string& location) override;
  // A warning box, over the splash.
  void ShowDatabaseWarning(const std::string& text) override;

  TFormSplash* Splash() const { return splash_; }

 private:
  QPointer<TFormSplash> splash_;
};

// Whether hints show the actions' shortcuts ("Show Shortcuts"), for the
// windows that build their hints.
bool HintsShowShortcuts();

}  // namespace parlino
