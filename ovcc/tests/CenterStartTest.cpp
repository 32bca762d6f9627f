// The configuration center's start: the command line, the splash window,
// the first page and language, and the one running copy.
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <thread>

#include "common/Common_Ini.h"
#include "common/Textos.h"
#include "ovcc/CenterStart.h"
#include "ovcc/tests/CenterTests.h"

namespace parlino {
namespace {

using namespace center_test;

// Starts the configuration center inside the test process: the argument parser by itself, then
// StartConfigurationCenter with its splash and window, then several TSingleCopy objects competing
// for one folder. Qt Test calls init before each test function, so a test that needs a stored
// language writes it with StoreLanguage before the start, which takes texts and splash settings
// from the options file.
class CenterStartTest : public QObject {
  Q_OBJECT

  static void StoreLanguage(bool english, bool logo) {
    // Both records are read before one is written back, so the write carries what the reader
    // filled in and differs in three members.
    TGeneralOptions general;
    TFileLocations locations;
    ReadGeneralOptionsAndLocations(general, locations, "");
    general.EnglishInterface = english;
    general.ShowLogoAtStartup = logo;
    general.LogoTime = 4;
    WriteGeneralOptions(general, locations, "");
  }

 private slots:
  void init() {
    // The file and the interface language outlive a test function, so both are put back before the
    // next one.
    QFile::remove(OptionsFile());
    SetInterfaceEnglish(true);
  }

  void theCommandLine() {
    struct Case {
      std::vector<std::string> arguments;
      std::string owner;
      int page;
      bool given, english;
    };
    // 261 is 256 + 5, so page 5 remains. A language is given in the rows with exactly three
    // arguments: the fourth in the last row makes its "1" count for nothing, while page 4 still
    // holds.
    const Case cases[] = {
        {{}, "0", 0, false, false},
        {{"12:3"}, "0", 0, false, false},  // one argument counts for nothing
        {{"12:3", "5"}, "12:3", 5, false, false},
        {{"12:3", "261", "1"}, "12:3", 5, true, true},  // the low byte
        {{"0", "page", "yes"}, "0", 0, true, false},     // not numbers
        {{"0", "4", "1", "extra"}, "0", 4, false, false},
    };
    for (const Case& c : cases) {
      const TCenterArguments parsed = ParseCenterArguments(c.arguments);
      QCOMPARE(parsed.OwnerWindow, c.owner);
      // QCOMPARE wants one type on both sides, so the page code is widened to int.
      QCOMPARE(int{parsed.StartPageCode}, c.page);
      QCOMPARE(parsed.LanguageGiven, c.given);
      QCOMPARE(parsed.WindowEnglish, c.english);
    }
  }

  void withoutArgumentsTheSplashThenGeneralInTheFilesLanguage() {
    StoreLanguage(false, true);
    TestChoosers choosers;
    TCenterStart started = StartConfigurationCenter({}, &choosers);
    QVERIFY(started.Splash != nullptr);
    QVERIFY(started.Splash->isVisible());
    // The stored LogoTime of 4 is in seconds, the timer's interval in milliseconds.
    QCOMPARE(started.Splash->timerClose->interval(), 4000);
    QVERIFY(!started.Splash->labelProductName->text().isEmpty());
    QVERIFY(started.Splash->labelVersion->text().startsWith("Versi\u00F3n "));
    QCOMPARE(started.Window->labelCurrentTopic->text(), QStringLiteral("General"));
    QCOMPARE(started.Window->buttonOk->text(), QStringLiteral("Aceptar"));
    started.Window->buttonOk->click();
    QVERIFY(!started.Window->LastNotice);  // nobody to tell
    started.Splash->CloseSplash();
    // The splash goes away only once events run, so the check repeats in the event loop until the
    // pointer reads null.
    QTRY_VERIFY(started.Splash == nullptr);  // it frees itself
  }

  void startedByTheTranslatorNoSplashAndTheGivenPageAndLanguage() {
    StoreLanguage(false, true);
    TestChoosers choosers;
    // The file asks for the logo, yet these arguments suppress the splash.
    TCenterStart started = StartConfigurationCenter({"0", "5", "1"}, &choosers);
    QVERIFY(started.Splash == nullptr);
    QCOMPARE(started.Window->labelCurrentTopic->text(), QStringLiteral("Thesaurus"));
    QCOMPARE(started.Window->buttonCancel->text(), QStringLiteral("Cancel"));
    // Texts of the bilingual routines keep the file's language.
    QCOMPARE(started.Window->findChild<QTreeWidget*>("listFavoriteWords")->headerItem()->text(0),
             QStringLiteral("Palabra"));

    // Two arguments give a page but no language, so the window falls back to the file's Spanish.
    started = StartConfigurationCenter({"0", "3"}, &choosers);
    QCOMPARE(started.Window->labelCurrentTopic->text(), QStringLiteral("Diccionario"));
  }

  void aSecondCopyRaisesTheFirstAndEnds() {
    QTemporaryDir folder;
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ExeOwner);
    const std::string place = folder.path().toStdString();
    QWidget window;
    // Minimized first, so that the raise has an effect to check.
    window.showMinimized();
    {
      TSingleCopy first;
      first.Window = &window;
      QCOMPARE(first.Acquire(place), platform::InstanceGuard::Outcome::First);
      TSingleCopy second;
      QCOMPARE(second.Acquire(place), platform::InstanceGuard::Outcome::Running);
      bool raised = false;
      // The request comes from a second thread because this one has to run the event loop in
      // QTRY_COMPARE while the first copy takes it.
      std::thread asking([&] { raised = platform::RequestRaise(kCenterInstanceName, place); });
      QTRY_COMPARE(first.Raised, 1);
      // The thread writes a plain bool, so it must have ended before the value is read.
      asking.join();
      QVERIFY(raised);
      QVERIFY(!window.isMinimized());
    }
    // The lock goes with its copy.
    TSingleCopy next;
    QCOMPARE(next.Acquire(place), platform::InstanceGuard::Outcome::First);
  }
};

}  // namespace

// The class is in an unnamed namespace, so other files get a test object through this function.
QObject* NewCenterStartTest() { return new CenterStartTest; }

}  // namespace parlino

#include "CenterStartTest.moc"
