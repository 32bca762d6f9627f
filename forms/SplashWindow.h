// The splash window both programs show at start: a borderless window centred
// on the screen with the product's logo, name, version and release date,
// closed by its timer, a click on any of its parts or the Esc key. Each
// program fills it its own way (the translator adds the databases' version
// and its About panel).
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

class QLabel;
class QTimer;
class QVBoxLayout;

namespace parlino {

class TSplashWindow : public QDialog {
  Q_OBJECT

 public:
  explicit TSplashWindow(QWidget* parent = nullptr);

  QLabel* imageLogo;
  QLabel* labelProductName;
  QLabel* labelVersion;
  QLabel* labelReleaseDate;
  QTimer* timerClose;

 public slots:
  // Hides the window, lets the windows below repaint, and closes it.
  void CloseSplash();

 protected:
  // The texts over the logo, at its foot (a program adds its own below the
  // release date), and the window's column below the logo.
  QVBoxLayout* LogoTexts() const { return logoTexts_; }
  QVBoxLayout* Column() const { return column_; }

  // Shows "<folder><file>"; without that file (or without a folder) no
  // picture, in a logo area of the usual size. True when a picture shows.
  bool LoadLogo(const std::string& folder, const std::string& file);
  // The name, "Version 3.14" and "Release Date:  mm/dd/yyyy" of `product`
  // in the interface language.
  void FillProductTexts(int32_t product);
  // Centres the window and starts the timer that closes it after `seconds`;
  // the window frees itself once closed.
  void StartClosing(int seconds);
  // Centres the window on its screen at its fitting size.
  void Centre();

  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QVBoxLayout* logoTexts_;
  QVBoxLayout* column_;
  bool closing_ = false;
};

// "mm/dd/yyyy", as both programs show release dates.
QString MonthDayYear(const QDate& date);

}  // namespace parlino
