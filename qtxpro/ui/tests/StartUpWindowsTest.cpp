/*
 * Runs the start-up windows for real: the splash, the modal database location dialog, the tool-tip
 * settings and the main window's caption. A modal dialog blocks the call that opens it, so
 * WhenADialogShows has to be armed before that call; its timer then operates the dialog from
 * within the dialog's own event loop.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QtTest>
#include <functional>

#include "common/Common_Products.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/ui/FormDatabaseLocation.h"
#include "qtxpro/ui/FormSplash.h"
#include "qtxpro/ui/MainWindow.h"
#include "qtxpro/ui/StartUpWindows.h"
#include "qtxpro/ui/tests/UiTests.h"

namespace parlino {
namespace {

// Runs `act` on the modal dialog as soon as one is shown (start-up may
// process events before it creates the dialog).
void WhenADialogShows(std::function<void(QWidget*)> act) {
  // On the heap, as it must outlive this function; it keeps polling until a dialog turns up.
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, act = std::move(act)] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      // Stopped before act runs, so that events processed inside act cannot trigger it a second
      // time. deleteLater is used because the timer is still emitting its signal.
      poll->stop();
      poll->deleteLater();
      act(dialog);
    }
  });
  poll->start(5);
}

class StartUpWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void theLocationDialogClosesTheSplashAndReturnsWhatWasTyped() {
    // Long enough that the splash does not close by its own timer before the dialog does it.
    GeneralOptions.LogoTime = 60;
    TQtStartUpWindows windows;
    windows.ShowSplash();
    QPointer<TFormSplash> splash = windows.Splash();
    QVERIFY(splash && splash->isVisible());

    bool splashHidden = false;
    QString shown;
    WhenADialogShows([&](QWidget* modal) {
      splashHidden = splash.isNull() || !splash->isVisible();
      auto* dialog = qobject_cast<TFormDatabaseLocation*>(modal);
      // An unexpected dialog is closed, so that the test fails instead of waiting for ever.
      if (dialog == nullptr) return modal->close();
      shown = dialog->editLocation->text();
      dialog->editLocation->setText(QStringLiteral("/typed/"));
      dialog->buttonLoadProgram->click();
      return true;
    });
    // Passed in and out: it fills the edit field first and then receives what was typed.
    std::string location = "/from/options/";
    QCOMPARE(windows.RunDatabaseLocationDialog(location), kLocationLoadProgram);
    QCOMPARE(location, std::string("/typed/"));
    QCOMPARE(shown, QStringLiteral("/from/options/"));
    QVERIFY(splashHidden);

    // Closing the window without pressing a button counts as choosing to exit.
    WhenADialogShows([](QWidget* modal) { modal->close(); });
    QCOMPARE(windows.RunDatabaseLocationDialog(location), kLocationExit);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void hintsTakeTheirDelayAndCanBeSwitchedOff() {
    TQtStartUpWindows windows;
    windows.ApplyHints(true, false, 750);
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 750);
    QVERIFY(!HintsShowShortcuts());

    QWidget widget;
    widget.setToolTip(QStringLiteral("hint"));
    widget.show();
    // Sent straight to the widget, so the test need not hover and wait for the delay.
    QHelpEvent asked(QEvent::ToolTip, QPoint(1, 1), widget.mapToGlobal(QPoint(1, 1)));
    windows.ApplyHints(false, true, 0);
    QVERIFY(QApplication::sendEvent(&widget, &asked));  // swallowed by the filter
    QVERIFY(!QToolTip::isVisible());
    QVERIFY(HintsShowShortcuts());
    // Hint settings apply to the whole application, so they are switched on again for later tests.
    windows.ApplyHints(true, true, 500);
  }

  void theMainWindowCarriesTheProductCaption() {
    TfrPrincipal window;
    QCOMPARE(window.windowTitle(), QString::fromStdString(GetProductName(kThisProduct)));
  }
};

}  // namespace

QObject* NewStartUpWindowsTest() { return new StartUpWindowsTest; }

}  // namespace parlino

#include "StartUpWindowsTest.moc"
