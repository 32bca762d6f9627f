/*
 * Fills and shows one window in two roles, chosen by AboutMode: the start-up splash, which closes
 * on a timer, and the About box, which adds file versions, the distributor and an OK button. The
 * constructor builds the controls of both roles and hides the About panels. All text waits for
 * showEvent, because the role, the interface language and the database information may be settled
 * only after construction. FillTexts then reads the shared globals FileLocations,
 * ArchivosDiccionario and GeneralOptions, so the values current at the moment of showing are the
 * ones displayed.
 */
#include "qtxpro/ui/FormSplash.h"

#include <QDate>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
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
#include "forms/UiText.h"

namespace parlino {
namespace {

// English before the double slash, Spanish after it. The accented letter is a single cp1252 byte,
// not UTF-8, so these texts must go through InterfaceQText and not straight into a QString.
constexpr const char* kVersion = "Version //Versi\xF3n ";
constexpr const char* kReleaseDate = "Release Date: //Fecha: ";
constexpr const char* kDatabase = "Database//Base de Datos";
constexpr const char* kDistributor = "Distributor: //Distribuidor: ";
constexpr const char* kOk = "OK//Aceptar";

// Keeps minor versions in two places: major 3 with minor 5 reads 3.05, which cannot be mistaken
// for 3.50.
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
  // Bytes that are not valid UTF-8 decode to the replacement character, and its presence is the
  // sign to read the line again as cp1252. A lone E9 byte followed by a plain letter, for example,
  // takes the cp1252 route.
  return utf8.contains(QChar::ReplacementCharacter) ? FromCp1252(line.toStdString()) : utf8;
}

}  // namespace

TFormSplash::TFormSplash(QWidget* parent)
    : TSplashWindow(parent),
      labelDatabaseVersion(new QLabel),
      labelDatabaseReleaseDate(new QLabel),
      panelAbout(new QWidget(this)),
      labelProductVersion(new QLabel),
      labelDictionaryLibraryVersion(new QLabel),
      labelConjugationLibraryVersion(new QLabel),
      labelDistributor(new QLabel),
      panelBottom(new QWidget(this)),
      buttonAceptar(new QPushButton) {
  labelDatabaseVersion->setObjectName("labelDatabaseVersion");
  labelDatabaseReleaseDate->setObjectName("labelDatabaseReleaseDate");
  panelAbout->setObjectName("panelAbout");
  labelProductVersion->setObjectName("labelProductVersion");
  labelDictionaryLibraryVersion->setObjectName("labelDictionaryLibraryVersion");
  labelConjugationLibraryVersion->setObjectName("labelConjugationLibraryVersion");
  labelDistributor->setObjectName("labelDistributor");
  panelBottom->setObjectName("panelBottom");
  buttonAceptar->setObjectName("buttonAceptar");

  LogoTexts()->addWidget(labelDatabaseVersion);
  LogoTexts()->addWidget(labelDatabaseReleaseDate);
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
  Column()->addWidget(panelAbout);
  Column()->addWidget(panelBottom);
  // AboutMode is still false while the constructor runs, so both panels start hidden and showEvent
  // decides.
  panelAbout->setVisible(false);
  panelBottom->setVisible(false);
  connect(buttonAceptar, &QPushButton::clicked, this, &TFormSplash::CloseSplash);
}

// The panels and texts are set before Centre, since they can change the window's size, and the
// base class gets the event last.
void TFormSplash::showEvent(QShowEvent* event) {
  buttonAceptar->setText(InterfaceQText(kOk));
  LoadLogo(FileLocations[FileLocation::Logos], GetProductBitmapName(kThisProduct));
  panelAbout->setVisible(AboutMode);
  panelBottom->setVisible(AboutMode);
  FillTexts();
  Centre();
  // The About box gets no timer and stays until it is closed.
  if (!AboutMode) StartClosing(GeneralOptions.LogoTime);
  TSplashWindow::showEvent(event);
}

void TFormSplash::FillTexts() {
  FillProductTexts(kThisProduct);

  // At start-up the databases are not open yet and these stay empty.
  const TInformacionBaseDeDatos& database = ArchivosDiccionario.DatabaseInfo;
  if (database.FechaDeLanzamiento > 0) {
    labelDatabaseVersion->setText(InterfaceQText(kDatabase) + ' ' + InterfaceQText(kVersion) +
                                  QString::number(database.VersionMayor) + '.' +
                                  TwoDigits(database.VersionMenor));
    // Days since 30 December 1899; a day count past the year 9999 (damage)
    // shows no date rather than a wrong one.
    const double days = database.FechaDeLanzamiento;
    // The whole part counts days and the fraction is the time of day, which floor drops: 36526.75
    // gives 1 January 2000. Day 2958465 is 31 December 9999, the last one accepted.
    const QDate date =
        days < 2958466 ? QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(days)))
                       : QDate();
    labelDatabaseReleaseDate->setText(InterfaceQText(kReleaseDate) + ' ' + MonthDayYear(date));
  } else {
    labelDatabaseVersion->clear();
    labelDatabaseReleaseDate->clear();
  }

  // The splash stops here: the remaining labels sit in the hidden panel, so the program and
  // library files are not read for it.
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
  // With no texts folder the path would be a bare file name, looked up in the working directory,
  // hence the test for an empty folder as well as for the file.
  if (!texts.empty() && QFile::exists(distributor)) {
    labelDistributor->setText(InterfaceQText(kDistributor) + FirstLine(distributor));
  }
}

}  // namespace parlino
