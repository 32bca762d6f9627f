// The splash window: the product logo, name and versions, shown at start-up
// while the databases open and closed by its timer or a click; with
// AboutMode set before it is shown it is the About box, with the versions of
// the program and its libraries and an OK button.
#pragma once

#include "forms/SplashWindow.h"

class QLabel;
class QPushButton;
class QWidget;

namespace parlino {

class TFormSplash : public TSplashWindow {
  Q_OBJECT

 public:
  explicit TFormSplash(QWidget* parent = nullptr);

  // The About box; set before showing. A splash that is not one frees
  // itself when it closes.
  bool AboutMode = false;

  QLabel* labelDatabaseVersion;
  QLabel* labelDatabaseReleaseDate;
  QWidget* panelAbout;
  QLabel* labelProductVersion;
  QLabel* labelDictionaryLibraryVersion;
  QLabel* labelConjugationLibraryVersion;
  QLabel* labelDistributor;
  QWidget* panelBottom;
  QPushButton* buttonAceptar;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillTexts();
};

}  // namespace parlino
