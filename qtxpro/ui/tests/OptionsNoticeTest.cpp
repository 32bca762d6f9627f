// The translator's side of the options-changed notice: the registry of the
// windows that take it, a notice arriving over the socket, and the main
// window's reload.
#include <QAction>
#include <QToolBar>
#include <QtTest>
#include <cstdlib>
#include <memory>
#include <thread>
#include <unistd.h>

#include "common/Common_Ini.h"
#include "common/Common_Products.h"
#include "common/OptionSections.h"
#include "qtxpro/ui/OptionsNotices.h"
#include "qtxpro/ui/tests/MainWindowFixture.h"
#include "qtxpro/ui/tests/UiTests.h"

namespace parlino {
namespace {

class OptionsNoticeTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    testing_ui::ResetOptions();
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
  }

  void aNoticeReachesTheRegisteredWindowOnly() {
    int reloads = 0;
    auto window = std::make_unique<QObject>();
    TOptionsNotices& notices = TOptionsNotices::Instance();
    const int64_t id = notices.Register(window.get(), [&reloads] { ++reloads; });
    QCOMPARE(notices.IdOf(window.get()), id);
    QVERIFY(notices.Listen());

    // Over the socket, as the configuration center sends it.
    platform::NoticeResult result = platform::NoticeResult::Failed;
    std::thread sender([&] {
      result = platform::SendNotice(platform::OwnerToken(::getpid(), id),
                                    platform::NoticeKind::OptionsChanged);
    });
    QTRY_COMPARE_WITH_TIMEOUT(reloads, 1, 3000);
    sender.join();
    QCOMPARE(result, platform::NoticeResult::Taken);

    // Cancelled reloads nothing; an unknown number is ignored; a closed
    // window is forgotten.
    QVERIFY(notices.Deliver({platform::NoticeKind::Cancelled, id}));
    QVERIFY(!notices.Deliver({platform::NoticeKind::OptionsChanged, id + 1000}));
    window.reset();
    QVERIFY(!notices.Deliver({platform::NoticeKind::OptionsChanged, id}));
    QCoreApplication::processEvents();
    QCOMPARE(reloads, 1);
    notices.StopListening();
  }

  void theMainWindowReloadsAndKeepsTheDatabasesFolder() {
    testing_ui::TestWindow test;
    TfrPrincipal& w = test.w;
    const std::string key = GetDatabasesPathKey(kThisProduct);
    FileLocations[FileLocation::Databases] = "/srv/parlino/databases/";
    TGeneralOptions general = GeneralOptions;
    general.EnglishInterface = false;
    WriteGeneralOptions(general, FileLocations, key);
    TQTXGeneralOptions qtx = QTXGeneralOptions;
    qtx.StandardToolbar = false;
    WriteQTXOptions(qtx, QTXAdvancedOptions);
    FileLocations[FileLocation::Databases].clear();

    QVERIFY(TOptionsNotices::Instance().Deliver(
        {platform::NoticeKind::OptionsChanged, TOptionsNotices::Instance().IdOf(&w)}));
    QTRY_VERIFY(!GeneralOptions.EnglishInterface);
    QCOMPARE(FileLocations[FileLocation::Databases], std::string("/srv/parlino/databases/"));
    QVERIFY(!QTXGeneralOptions.StandardToolbar);
    QVERIFY(w.findChild<QToolBar*>("tbEstandar")->isHidden());
    QVERIFY(!InterfaceIsEnglish());
    SetInterfaceEnglish(true);
  }

 private:
  QTemporaryDir runtime_;
};

}  // namespace

QObject* NewOptionsNoticeTest() { return new OptionsNoticeTest; }

}  // namespace parlino

#include "OptionsNoticeTest.moc"
