#include "qtxpro/ui/FormSplash.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <filesystem>

#include "common/Common_Products.h"
#include "common/Textos.h"
#include "platform/ProgramFile.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/FileVersion.h"
#include "qtxpro/base/LibraryBinding.h"
#include "qtxpro/ui/UiText.h"

namespace parlino {
namespace {

constexpr const char* kVersion = "Version //Versi\xF3n ";
constexpr const char* kReleaseDate = "Release Date: //Fecha: ";
constexpr const char* kDatabase = "Database//Base de Datos";
constexpr const char* kDistributor = "Distributor: //Distribuidor: ";
constexpr const char* kOk = "OK//Aceptar";

// A logo area of this size when there is no picture.
constexpr int kLogoWidth = 480;
constexpr int kLogoHeight = 280;

QString MonthDayYear(const QDate& date) { return date.toString(QStringLiteral("MM/dd/yyyy")); }

QString TwoDigits(int value) {
  return FromCp1252(PadLeftWithZeros(std::to_string(value), 2));
}

// "1.0.0 (/usr/lib/parlino/libwordbank32.so)"
QString FileVersionText(const std::string& path) {
  TFileVersionData data;
  ReadFileVersion(path, data);
  return QString::fromStdString(data.FileVersion + " (" + path + ")");
}

// The first line of a text file, UTF-8 or else cp1252.
QString FirstLine(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray line = file.readLine();
  while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
  const QString utf8 = QString::fromUtf8(line);
  return utf8.contains(QChar::ReplacementCharacter) ? FromCp1252(line.toStdString()) : utf8;
}

}  // namespace

TFormSplash::TFormSplash(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      imageLogo(new QLabel(this)),
      labelProductName(new QLabel),
      labelVersion(new QLabel),
      labelReleaseDate(new QLabel),
      labelDatabaseVersion(new QLabel),
      labelDatabaseReleaseDate(new QLabel),
      panelAbout(new QWidget(this)),
      labelProductVersion(new QLabel),
      labelDictionaryLibraryVersion(new QLabel),
      labelConjugationLibraryVersion(new QLabel),
      labelDistributor(new QLabel),
      panelBottom(new QWidget(this)),
      buttonAceptar(new QPushButton),
      timerClose(new QTimer(this)) {
  setObjectName("FormSplash");
  imageLogo->setObjectName("imageLogo");
  labelProductName->setObjectName("labelProductName");
  labelVersion->setObjectName("labelVersion");
  labelReleaseDate->setObjectName("labelReleaseDate");
  labelDatabaseVersion->setObjectName("labelDatabaseVersion");
  labelDatabaseReleaseDate->setObjectName("labelDatabaseReleaseDate");
  panelAbout->setObjectName("panelAbout");
  labelProductVersion->setObjectName("labelProductVersion");
  labelDictionaryLibraryVersion->setObjectName("labelDictionaryLibraryVersion");
  labelConjugationLibraryVersion->setObjectName("labelConjugationLibraryVersion");
  labelDistributor->setObjectName("labelDistributor");
  panelBottom->setObjectName("panelBottom");
  buttonAceptar->setObjectName("buttonAceptar");
  timerClose->setObjectName("timerClose");

  // The product texts lie over the logo, at its foot.
  QFont name = labelProductName->font();
  name.setPointSize(name.pointSize() * 2);
  name.setBold(true);
  labelProductName->setFont(name);
  auto* overLogo = new QVBoxLayout(imageLogo);
  overLogo->addStretch(1);
  for (QLabel* label : {labelProductName, labelVersion, labelReleaseDate, labelDatabaseVersion,
                        labelDatabaseReleaseDate}) {
    overLogo->addWidget(label);
  }
  imageLogo->setMinimumSize(kLogoWidth, kLogoHeight);
  imageLogo->setAlignment(Qt::AlignCenter);

  auto* about = new QVBoxLayout(panelAbout);
  for (QLabel* label : {labelProductVersion, labelDictionaryLibraryVersion,
                        labelConjugationLibraryVersion, labelDistributor}) {
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    about->addWidget(label);
  }
  auto* bottom = new QHBoxLayout(panelBottom);
  bottom->addStretch(1);
  bottom->addWidget(buttonAceptar);
  bottom->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(imageLogo);
  layout->addWidget(panelAbout);
  layout->addWidget(panelBottom);
  panelAbout->setVisible(false);
  panelBottom->setVisible(false);

  // A click anywhere closes the window.
  for (QWidget* child : findChildren<QLabel*>()) child->installEventFilter(this);
  connect(buttonAceptar, &QPushButton::clicked, this, &TFormSplash::CloseSplash);
  timerClose->setSingleShot(true);
  connect(timerClose, &QTimer::timeout, this, [this] {
    timerClose->stop();
    CloseSplash();
  });
}

void TFormSplash::showEvent(QShowEvent* event) {
  closing_ = false;
  buttonAceptar->setText(InterfaceQText(kOk));
  LoadLogo();
  panelAbout->setVisible(AboutMode);
  panelBottom->setVisible(AboutMode);
  FillTexts();
  adjustSize();
  if (const QScreen* shown = screen()) {
    move(shown->availableGeometry().center() - rect().center());
  }
  if (!AboutMode) {
    setAttribute(Qt::WA_DeleteOnClose);
    timerClose->start(std::max(0, GeneralOptions.LogoTime) * 1000);
  }
  QDialog::showEvent(event);
}

void TFormSplash::LoadLogo() {
  const std::string& folder = FileLocations[FileLocation::Logos];
  const std::string name = GetProductBitmapName(kThisProduct);
  QPixmap logo;
  if (!folder.empty()) {
    const QString path = QString::fromStdString((std::filesystem::path(folder) / name).string());
    if (QFile::exists(path)) logo.load(path);
  }
  if (logo.isNull()) {
    imageLogo->clear();
    imageLogo->setMinimumSize(kLogoWidth, kLogoHeight);
  } else {
    imageLogo->setPixmap(logo);
    imageLogo->setMinimumSize(logo.size());
  }
}

void TFormSplash::FillTexts() {
  labelProductName->setText(FromCp1252(GetProductName(kThisProduct)));
  int32_t major = 0;
  int32_t minor = 0;
  TFechaHora released{};
  if (GetProductVersion(kThisProduct, major, minor, released)) {
    labelVersion->setText(InterfaceQText(kVersion) + QString::number(major) + '.' +
                          TwoDigits(minor));
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(released)};
    const QDate date(static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                     static_cast<unsigned>(day.day()));
    labelReleaseDate->setText(InterfaceQText(kReleaseDate) + ' ' + MonthDayYear(date));
  }

  // At start-up the databases are not open yet and these stay empty.
  const TInformacionBaseDeDatos& database = ArchivosDiccionario.DatabaseInfo;
  if (database.FechaDeLanzamiento > 0) {
    labelDatabaseVersion->setText(InterfaceQText(kDatabase) + ' ' + InterfaceQText(kVersion) +
                                  QString::number(database.VersionMayor) + '.' +
                                  TwoDigits(database.VersionMenor));
    // Days since 30 December 1899; a day count past the year 9999 (damage)
    // shows no date rather than a wrong one.
    const double days = database.FechaDeLanzamiento;
    const QDate date =
        days < 2958466 ? QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(days)))
                       : QDate();
    labelDatabaseReleaseDate->setText(InterfaceQText(kReleaseDate) + ' ' + MonthDayYear(date));
  } else {
    labelDatabaseVersion->clear();
    labelDatabaseReleaseDate->clear();
  }

  if (!AboutMode) return;
  labelProductVersion->setText(FileVersionText(platform::ProgramFilePath()));
  const std::string& libraries = FileLocations[FileLocation::Libraries];
  labelDictionaryLibraryVersion->setText(
      FileVersionText(LibraryFilePath(libraries, kDictionaryLibraryFile)));
  labelConjugationLibraryVersion->setText(
      FileVersionText(LibraryFilePath(libraries, kConjugationLibraryFile)));
  const std::string& texts = FileLocations[FileLocation::TextFiles];
  const QString distributor =
      QString::fromStdString((std::filesystem::path(texts) / "Distributor.txt").string());
  if (!texts.empty() && QFile::exists(distributor)) {
    labelDistributor->setText(InterfaceQText(kDistributor) + FirstLine(distributor));
  }
}

void TFormSplash::CloseSplash() {
  if (closing_) return;
  closing_ = true;
  // Repainting what lay below may run a deletion this window asked for
  // earlier; it must not close itself after that.
  const QPointer<TFormSplash> self(this);
  hide();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (self) close();
}

void TFormSplash::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    CloseSplash();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TFormSplash::mousePressEvent(QMouseEvent* event) {
  QDialog::mousePressEvent(event);
  CloseSplash();
}

bool TFormSplash::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    CloseSplash();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace parlino
