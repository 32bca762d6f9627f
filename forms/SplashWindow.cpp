/*
 * Shows a product's logo and texts in a frameless window and closes it by timer, click or Esc. The
 * ways of closing meet in CloseSplash, where closing_ lets only the first request through until
 * the window is shown again. StartClosing arms the timer and makes the window delete itself on
 * closing, so it must then be on the heap.
 */
#include "forms/SplashWindow.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <filesystem>

#include "common/Common_Products.h"
#include "common/Textos.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

// The trailing blank in both halves separates the word from the number appended to it.
constexpr const char* kVersion = "Version //Versi\xF3n ";
constexpr const char* kReleaseDate = "Release Date: //Fecha: ";

// A logo area of this size when there is no picture.
constexpr int kLogoWidth = 480;
constexpr int kLogoHeight = 280;

}  // namespace

QString MonthDayYear(const QDate& date) { return date.toString(QStringLiteral("MM/dd/yyyy")); }

TSplashWindow::TSplashWindow(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      imageLogo(new QLabel(this)),
      labelProductName(new QLabel),
      labelVersion(new QLabel),
      labelReleaseDate(new QLabel),
      timerClose(new QTimer(this)),
      logoTexts_(new QVBoxLayout(imageLogo)),
      column_(new QVBoxLayout(this)) {
  setObjectName("FormSplash");
  imageLogo->setObjectName("imageLogo");
  labelProductName->setObjectName("labelProductName");
  labelVersion->setObjectName("labelVersion");
  labelReleaseDate->setObjectName("labelReleaseDate");
  timerClose->setObjectName("timerClose");

  QFont name = labelProductName->font();
  name.setPointSize(name.pointSize() * 2);
  name.setBold(true);
  labelProductName->setFont(name);
  logoTexts_->addStretch(1);
  for (QLabel* label : {labelProductName, labelVersion, labelReleaseDate}) {
    logoTexts_->addWidget(label);
  }
  imageLogo->setMinimumSize(kLogoWidth, kLogoHeight);
  imageLogo->setAlignment(Qt::AlignCenter);

  column_->setContentsMargins(0, 0, 0, 0);
  // The window follows the size its contents ask for, so a picture of another size resizes it.
  column_->setSizeConstraint(QLayout::SetFixedSize);
  column_->addWidget(imageLogo);

  timerClose->setSingleShot(true);
  connect(timerClose, &QTimer::timeout, this, [this] {
    timerClose->stop();
    CloseSplash();
  });
}

bool TSplashWindow::LoadLogo(const std::string& folder, const std::string& file) {
  QPixmap logo;
  if (!folder.empty()) {
    const QString path = QString::fromStdString((std::filesystem::path(folder) / file).string());
    if (QFile::exists(path)) logo.load(path);
  }
  // Covers an empty folder name, a missing file and a file Qt cannot decode alike.
  if (logo.isNull()) {
    imageLogo->clear();
    imageLogo->setMinimumSize(kLogoWidth, kLogoHeight);
    return false;
  }
  imageLogo->setPixmap(logo);
  imageLogo->setMinimumSize(logo.size());
  return true;
}

void TSplashWindow::FillProductTexts(int32_t product) {
  labelProductName->setText(FromCp1252(GetProductName(product)));
  int32_t major = 0;
  int32_t minor = 0;
  TFechaHora released{};
  // The name is already set here; a product without version data leaves the other two labels as
  // they were.
  if (!GetProductVersion(product, major, minor, released)) return;
  labelVersion->setText(InterfaceQText(kVersion) + QString::number(major) + '.' +
                        FromCp1252(PadLeftWithZeros(std::to_string(minor), 2)));
  // Cuts the time of day off, rounding towards the past, because a calendar date can only be made
  // from whole days.
  const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(released)};
  const QDate date(static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                   static_cast<unsigned>(day.day()));
  labelReleaseDate->setText(InterfaceQText(kReleaseDate) + ' ' + MonthDayYear(date));
}

void TSplashWindow::Centre() {
  // The size must be settled first, as the move depends on it: 480 by 280 in a free area of 1920
  // by 1040 at the origin goes to 720, 380.
  adjustSize();
  if (const QScreen* shown = screen()) {
    move(shown->availableGeometry().center() - rect().center());
  }
}

void TSplashWindow::StartClosing(int seconds) {
  setAttribute(Qt::WA_DeleteOnClose);
  // A negative number of seconds counts as 0, which fires as soon as the event loop runs.
  timerClose->start(std::max(0, seconds) * 1000);
}

void TSplashWindow::showEvent(QShowEvent* event) {
  // Allows a window that is shown again to be closed again. Repeating the filter installation is
  // harmless, as Qt does not register the same filter twice.
  closing_ = false;
  // A click on any part closes the window, texts a program added included.
  for (QWidget* child : findChildren<QLabel*>()) child->installEventFilter(this);
  QDialog::showEvent(event);
}

void TSplashWindow::CloseSplash() {
  // The event processing below can deliver the timer's timeout and enter here again; that inner
  // call must do nothing.
  if (closing_) return;
  closing_ = true;
  // Repainting what lay below may run a deletion this window asked for
  // earlier; it must not close itself after that.
  const QPointer<TSplashWindow> self(this);
  hide();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (self) close();
}

void TSplashWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Esc is handled here rather than by QDialog, so that it also goes through the repaint in
    // CloseSplash.
    event->accept();
    CloseSplash();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TSplashWindow::mousePressEvent(QMouseEvent* event) {
  QDialog::mousePressEvent(event);
  // Last on purpose: the window may be gone afterwards, so no member may be touched.
  CloseSplash();
}

bool TSplashWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    CloseSplash();
    // Consumes the press, so it does not travel on from the label to mousePressEvent.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace parlino
