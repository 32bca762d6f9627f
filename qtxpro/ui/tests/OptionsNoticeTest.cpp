// The translator's side of the options-changed notice: the registry of the
// windows that take it, a notice arriving over the socket, and the main
// window's reload.
#include <QAction>
#include <QToolBar>
#include <QtTest>
#include <cstdlib>
#include <memory>
#include <thread>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <vector>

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

  // The center started from a tool window saves options the workbench reads
  // too: every window reloads, the one addressed first; a cancel stays with
  // the window that started the center.
  void changedOptionsReachEveryWindowOfTheProcess() {
    QStringList order;
    int cancels = 0;
    auto workbench = std::make_unique<QObject>();
    auto dictionary = std::make_unique<QObject>();
    TOptionsNotices& notices = TOptionsNotices::Instance();
    notices.Register(workbench.get(), [&order] { order << "workbench"; });
    const int64_t id = notices.Register(dictionary.get(), [&order] { order << "dictionary"; },
                                        [&cancels] { ++cancels; });
    QVERIFY(notices.Deliver({platform::NoticeKind::OptionsChanged, id}));
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, 3000);
    QCOMPARE(order, QStringList({"dictionary", "workbench"}));
    QVERIFY(notices.Deliver({platform::NoticeKind::Cancelled, id}));
    QTRY_COMPARE_WITH_TIMEOUT(cancels, 1, 3000);
    QCoreApplication::processEvents();
    QCOMPARE(order.size(), 2);
  }

  // Silent peers were each waited for a second on the window's thread, and
  // a notice behind forty of them came after the better part of a minute.
  void silentPeersDoNotHoldUpTheNotice() {
    int reloads = 0;
    auto window = std::make_unique<QObject>();
    TOptionsNotices& notices = TOptionsNotices::Instance();
    const int64_t id = notices.Register(window.get(), [&reloads] { ++reloads; });
    QVERIFY(notices.Listen());
    const std::string path = platform::NoticeSocketPath(::getpid());
    std::vector<int> silent;
    platform::NoticeResult result = platform::NoticeResult::Failed;
    std::jthread peers([&] {
      for (int i = 0; i < 40; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) silent.push_back(fd);
      }
      result = platform::SendNotice(platform::OwnerToken(::getpid(), id), platform::NoticeKind::OptionsChanged);
    });
    QTRY_COMPARE(reloads, 1);
    peers.join();
    QCOMPARE(result, platform::NoticeResult::Taken);
    for (const int fd : silent) ::close(fd);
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
