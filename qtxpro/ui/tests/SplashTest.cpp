/*
 * Checks the splash window in both its roles, as the start-up splash and as the About box. init
 * points the shared file locations at a temporary folder and sets the logo time; cleanup restores
 * the locations, empties the database information and returns the interface to English. AboutMode
 * is set before show because it decides which panels appear and whether the closing timer runs. A
 * plain splash frees itself when closed and so is created with new, while windows on the stack use
 * AboutMode.
 */
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "common/Textos.h"
#include "platform/ProgramFile.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/FileVersion.h"
#include "qtxpro/ui/FormSplash.h"
#include "qtxpro/ui/tests/UiTests.h"

namespace parlino {
namespace {

class SplashTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(folder_.isValid());
    saved_ = FileLocations;
    FileLocations[FileLocation::Logos] = folder_.path().toStdString() + "/";
    FileLocations[FileLocation::TextFiles] = folder_.path().toStdString() + "/";
    // In seconds: the timer's interval is expected to be 3000 ms.
    GeneralOptions.LogoTime = 3;
  }
  void cleanup() {
    FileLocations = saved_;
    ArchivosDiccionario.DatabaseInfo = {};
    SetInterfaceEnglish(true);
    // The folder lives as long as the test object, so a logo left in it would turn up in later
    // tests.
    QFile::remove(folder_.filePath("qtxpro.bmp"));
  }

  void aMissingLogoLeavesThePictureEmptyAndTheTextsShown() {
    // A QPointer becomes null when its object is deleted, which is how the end of this test sees
    // that the splash freed itself.
    QPointer<TFormSplash> splash = new TFormSplash;
    splash->show();
    QVERIFY(splash->imageLogo->pixmap().isNull());
    QCOMPARE(splash->labelProductName->text(), QStringLiteral("Parlino Professional"));
    QCOMPARE(splash->labelVersion->text(), QStringLiteral("Version 3.14"));
    QCOMPARE(splash->labelReleaseDate->text(), QStringLiteral("Release Date:  11/30/2002"));
    QVERIFY(splash->labelDatabaseVersion->text().isEmpty());  // databases not open yet
    QVERIFY(!splash->panelAbout->isVisible());
    QVERIFY(!splash->panelBottom->isVisible());
    QVERIFY(splash->timerClose->isActive());
    QCOMPARE(splash->timerClose->interval(), 3000);
    splash->CloseSplash();
    // Posted deferred deletions are not carried out by ordinary event processing at this level, so
    // they are sent by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(splash.isNull());  // a closed splash frees itself
  }

  void theLogoIsShownWhenItsFileIsThere() {
    QImage logo(64, 32, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    QVERIFY(logo.save(folder_.filePath("qtxpro.bmp"), "BMP"));
    TFormSplash splash;
    splash.AboutMode = true;  // not freed on close: it lives on the stack
    splash.show();
    QCOMPARE(splash.imageLogo->pixmap().size(), QSize(64, 32));
  }

  void theDatabaseVersionShowsOnceTheDatabasesAreOpen() {
    ArchivosDiccionario.DatabaseInfo.VersionMayor = 2;
    // The minor number is shown with two digits: 2 and 5 give "2.05".
    ArchivosDiccionario.DatabaseInfo.VersionMenor = 5;
    // Whole days with the time of day as the fraction; .75 is 18:00, and it must not push the date
    // on to 2 January.
    ArchivosDiccionario.DatabaseInfo.FechaDeLanzamiento = 36526.75;  // 1 January 2000, evening
    SetInterfaceEnglish(false);
    TFormSplash splash;
    splash.AboutMode = true;
    splash.show();
    QCOMPARE(splash.labelDatabaseVersion->text(), QStringLiteral("Base de Datos Versi\u00F3n 2.05"));
    QCOMPARE(splash.labelDatabaseReleaseDate->text(), QStringLiteral("Fecha:  01/01/2000"));
    QCOMPARE(splash.buttonAceptar->text(), QStringLiteral("Aceptar"));
  }

  void theAboutBoxShowsTheVersionsOfTheProgramAndItsLibraries() {
    QFile distributor(folder_.filePath("Distributor.txt"));
    QVERIFY(distributor.open(QIODevice::WriteOnly));
    // The literal is split because the "a" would otherwise be read as one more hex digit of \xB1.
    // The bytes are UTF-8, and just the first line, without its line ending, belongs in the label.
    distributor.write("Libros Ca\xC3\xB1" "a\r\nsecond line\r\n");
    distributor.close();
    TFormSplash about;
    about.AboutMode = true;
    about.show();
    QVERIFY(about.panelAbout->isVisible());
    QVERIFY(about.panelBottom->isVisible());
    // An About box stays open until the user closes it, so the closing timer must not run.
    QVERIFY(!about.timerClose->isActive());
    const QString program = QString::fromStdString(platform::ProgramFilePath());
    QVERIFY(about.labelProductVersion->text().endsWith(" (" + program + ")"));
    QVERIFY(about.labelDictionaryLibraryVersion->text().contains("libwordbank32.so"));
    QVERIFY(about.labelConjugationLibraryVersion->text().contains("libformbank32.so"));
    QCOMPARE(about.labelDistributor->text(), QStringLiteral("Distributor: Libros Ca\u00F1a"));
    about.buttonAceptar->click();
    QVERIFY(!about.isVisible());
  }

  void escAClickOrTheTimerCloseTheSplash() {
    QPointer<TFormSplash> byEsc = new TFormSplash;
    byEsc->show();
    QTest::keyClick(byEsc, Qt::Key_Escape);
    QVERIFY(!byEsc->isVisible());

    QPointer<TFormSplash> byClick = new TFormSplash;
    byClick->show();
    // The click lands on a label inside the splash, so clicks on child widgets have to close the
    // window too.
    QTest::mouseClick(byClick->labelVersion, Qt::LeftButton);
    QVERIFY(!byClick->isVisible());

    GeneralOptions.LogoTime = 0;
    QPointer<TFormSplash> byTimer = new TFormSplash;
    // The spy is attached before show, which starts the timer; with a time of 0 it fires as soon
    // as events are processed.
    QSignalSpy fired(byTimer->timerClose, &QTimer::timeout);
    byTimer->show();
    QVERIFY(fired.wait());
    // The event loop inside wait may already have deleted the window, so both outcomes pass, and
    // isNull is tested first to avoid using a null pointer.
    QVERIFY(byTimer.isNull() || !byTimer->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(byEsc.isNull() && byClick.isNull() && byTimer.isNull());
  }

 private:
  QTemporaryDir folder_;
  TFileLocations saved_;
};

}  // namespace

QObject* NewSplashTest() { return new SplashTest; }

}  // namespace parlino

#include "SplashTest.moc"
