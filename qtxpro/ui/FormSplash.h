// The splash window: the product logo, name and versions, shown at start-up
// while the databases open and closed by its timer or a click; with
// AboutMode set before it is shown it is the About box, with the versions of
// the program and its libraries and an OK button.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;
class QWidget;

namespace parlino {

class TFormSplash : public QDialog {
  Q_OBJECT

 public:
  explicit TFormSplash(QWidget* parent = nullptr);

  // The About box; set before showing. A splash that is not one frees
  // itself when it closes.
  bool AboutMode = false;

  QLabel* imageLogo;
  QLabel* labelProductName;
  QLabel* labelVersion;
  QLabel* labelReleaseDate;
  QLabel* labelDatabaseVersion;
  QLabel* labelDatabaseReleaseDate;
  QWidget* panelAbout;
  QLabel* labelProductVersion;
  QLabel* labelDictionaryLibraryVersion;
  QLabel* labelConjugationLibraryVersion;
  QLabel* labelDistributor;
  QWidget* panelBottom;
  QPushButton* buttonAceptar;
  QTimer* timerClose;

 public slots:
  // Hides the window, lets the windows below repaint, and closes it.
  void CloseSplash();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillTexts();
  void LoadLogo();

  bool closing_ = false;
};

}  // namespace parlino
