#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "common/Textos.h"
#include "qtxpro/ui/FormDatabaseLocation.h"
#include "qtxpro/ui/tests/UiTests.h"

namespace parlino {
namespace {

class DatabaseLocationTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this after each test function, also a failed one, so the Spanish set by one test
  // does not reach the next.
  void cleanup() { SetInterfaceEnglish(true); }

  void showsTheCurrentPathInTheInterfaceLanguage() {
    SetInterfaceEnglish(true);
    TFormDatabaseLocation english(QStringLiteral("/data/dic/"));
    QCOMPARE(english.windowTitle(), QStringLiteral("Database Location"));
    QCOMPARE(english.buttonLoadProgram->text(), QStringLiteral("Lo&ad Program"));
    QCOMPARE(english.editLocation->text(), QStringLiteral("/data/dic/"));
    QVERIFY(english.buttonLoadProgram->isDefault());
    QCOMPARE(english.HelpContext(), 190);

    // The language is switched before the second dialog is built; the first one has already been
    // checked.
    SetInterfaceEnglish(false);
    TFormDatabaseLocation spanish(QString{});
    QCOMPARE(spanish.windowTitle(), QStringLiteral("Localizaci\u00F3n de Base de Datos"));
    QCOMPARE(spanish.buttonExit->text(), QStringLiteral("Sa&lir"));
    QVERIFY(spanish.labelMessage->text().startsWith(QStringLiteral("Las bases de datos")));
    QCOMPARE(spanish.HelpContext(), 189);
  }

  void loadProgramGivesItsResultWithTheTypedText() {
    TFormDatabaseLocation dialog(QStringLiteral("/old/"));
    dialog.show();
    dialog.editLocation->setText(QStringLiteral("/new/place/"));
    dialog.buttonLoadProgram->click();
    QCOMPARE(dialog.result(), TFormDatabaseLocation::ModalLoadProgram);
    QVERIFY(!dialog.isVisible());
    // The typed path must still be readable once the dialog is closed, since the result code alone
    // does not carry it.
    QCOMPARE(dialog.editLocation->text(), QStringLiteral("/new/place/"));
  }

  // Each way out gets a dialog of its own, so no result can be left over from the one before.
  void escExitAndTheCloseBoxAllExit() {
    TFormDatabaseLocation byEsc(QString{});
    byEsc.show();
    QTest::keyClick(&byEsc, Qt::Key_Escape);
    QCOMPARE(byEsc.result(), TFormDatabaseLocation::ModalExit);

    TFormDatabaseLocation byButton(QString{});
    byButton.show();
    byButton.buttonExit->click();
    QCOMPARE(byButton.result(), TFormDatabaseLocation::ModalExit);

    TFormDatabaseLocation byCloseBox(QString{});
    byCloseBox.show();
    QVERIFY(byCloseBox.close());
    QCOMPARE(byCloseBox.result(), TFormDatabaseLocation::ModalExit);
  }

  void locatePutsTheChosenFolderWithItsDelimiter() {
    TFormDatabaseLocation dialog(QStringLiteral("/old/"));
    QString startedAt;
    QString answer = QStringLiteral("/chosen/folder");
    // The lambda holds `answer` by reference, so the test can change the reply between two clicks
    // without setting a new chooser.
    dialog.SetFolderChooser([&](QWidget*, const QString& start) {
      startedAt = start;
      return answer;
    });
    dialog.buttonLocate->click();
    // The chooser's answer had no closing slash; the dialog adds it.
    QCOMPARE(dialog.editLocation->text(), QStringLiteral("/chosen/folder/"));
    QVERIFY(!startedAt.isEmpty());  // the desktop folder
    answer.clear();                 // cancelled: the text stays
    dialog.buttonLocate->click();
    QCOMPARE(dialog.editLocation->text(), QStringLiteral("/chosen/folder/"));
  }
};

}  // namespace

QObject* NewDatabaseLocationTest() { return new DatabaseLocationTest; }

}  // namespace parlino

#include "DatabaseLocationTest.moc"
