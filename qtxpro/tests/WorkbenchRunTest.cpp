// The main window over the real engine and the bundled dictionary: a plain
// text document of three paragraphs is translated by an automatic run and
// saved. The wording is the engine's concern; here every phrase gets its
// own translation phrase, the lines stay as they were and the files are
// written.
#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

#include "common/Textos.h"
#include "qtxpro/WorkbenchEngine.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/document/PhraseTable.h"
#include "qtxpro/ui/DocumentEditor.h"
#include "qtxpro/ui/MainWindow.h"
#include "qtxpro/ui/SyntaxControlWindow.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/qt/QtTestMain.h"

namespace parlino {
namespace {

// Each test sets the global options itself and opens its own dictionary, so neither depends on
// what the other left behind. The calls follow the window's own commands, with its dialogs and
// messages replaced by callbacks.
class WorkbenchRunTest : public QObject {
  Q_OBJECT

 private slots:
  void aThreeParagraphTextIsTranslatedPhraseByPhraseAndSaved() {
    SetDefaultQTXGeneralOptions(QTXGeneralOptions);
    SetDefaultQTXAdvancedOptions(QTXAdvancedOptions);
    QTXGeneralOptions.AllowBackgroundSave = false;
    GeneralOptions.EnglishInterface = true;
    GeneralOptions.EnglishToSpanish = true;
    SetInterfaceEnglish(true);
    prueba::DiccionarioDePrueba dictionary(prueba::DiccionarioDePrueba::Empaquetado());
    QVERIFY(dictionary.Abierto());
    TWorkbenchEngine engine(dictionary.Contexto());

    QTemporaryDir dir;
    const QString path = dir.filePath("Letter.txt");
    // Two sentences in each of three paragraphs make the six phrases counted below. The empty
    // third line must survive translation as an empty line.
    const QByteArray text =
        "The house is big. My brother lives in it with his wife.\n"
        "She works in the city every day. They have two children.\n"
        "\n"
        "The children go to school in the morning. The teacher is very kind.\n";
    {
      // The inner block closes the file, and so flushes it, before the window opens the same path.
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(text);
    }
    TfrPrincipal w;
    w.Contexto = dictionary.Contexto();
    w.SetEngine(&engine);
    QStringList errors;
    QStringList written;
    w.ShowError = [&](const QString& t) { errors << t; };
    // Information messages go into the same list as errors, so a run that shows either kind fails
    // the test.
    w.ShowInformation = [&](const QString& t) { errors << t; };
    w.OnFileWritten = [&](const QString& p) { written << QFileInfo(p).fileName(); };
    QVERIFY(w.AbrirDocumento(path));
    TSpellDoubleEditor* e = w.ActiveEditor();

    w.acTranslationAutomaticallyExecute();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    // The current phrase ends at the last of the six, and both tables must hold the same count, so
    // each source phrase has its counterpart.
    QCOMPARE(w.FraseActual, 6);
    QCOMPARE(CantidadDeFrases(e->SourceTable.get()), 6);
    QCOMPARE(CantidadDeFrases(e->TranslationTable.get()), 6);
    const QStringList lines = e->TranslationEdit->toPlainText().split('\n');
    // The line break that ends the file adds no fifth line to the pane: two paragraphs, the empty
    // line and the third paragraph make four.
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[2].isEmpty());
    for (int i : {0, 1, 3}) QVERIFY2(!lines[i].trimmed().isEmpty(), qPrintable(lines.join('|')));

    QVERIFY(w.acFileSaveExecute());
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    // Compares the order of the notifications as well as the names, so a change in the saving
    // sequence shows up here.
    QCOMPARE(written, QStringList({"Letter.txt", "Letter.Tra.txt", "Letter.Bak", "Letter.Trb", "Letter.txt.qtx"}));
    QFile source(path);
    QVERIFY(source.open(QIODevice::ReadOnly));
    // The source must come back byte for byte, including its final line break.
    QCOMPARE(source.readAll(), text);
    QFile translation(dir.filePath("Letter.Tra.txt"));
    QVERIFY(translation.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(translation.readAll()), lines.join('\n'));
  }

  // Interactively: "bank" clicked, "orilla" chosen under the meaning that
  // holds it, and OK writes the new translation into the document.
  void aMeaningChosenInTheSyntaxControlWindowReachesTheDocument() {
    SetDefaultQTXGeneralOptions(QTXGeneralOptions);
    SetDefaultQTXAdvancedOptions(QTXAdvancedOptions);
    QTXGeneralOptions.AllowBackgroundSave = false;
    GeneralOptions.EnglishInterface = true;
    GeneralOptions.EnglishToSpanish = true;
    SetInterfaceEnglish(true);
    prueba::DiccionarioDePrueba dictionary(prueba::DiccionarioDePrueba::Empaquetado());
    QVERIFY(dictionary.Abierto());
    TWorkbenchEngine engine(dictionary.Contexto());
    TfrPrincipal w;
    w.Contexto = dictionary.Contexto();
    w.SetEngine(&engine);
    QStringList errors;
    w.ShowError = [&](const QString& t) { errors << t; };
    TSpellDoubleEditor* e = w.ActiveEditor();
    e->SourceEdit->setPlainText("The bank is old.");
    QString shown;
    qint64 choiceUs = -1;
    // Takes the place of the user at the syntax-control window. The value returned is the dialog's
    // result, set by the OK action triggered just before, and tells the command whether to take
    // the translation.
    w.RunSyntaxControl = [&](TfrControlDeSintaxis& sc) {
      const QString source = sc.deOracionATraducir->SourceEdit->toPlainText();
      sc.SelectWord(static_cast<int>(source.indexOf("bank")) + 1, true, true, true);
      // Looks for a row starting with "orilla" in the list as it stands, selects it and reports
      // whether it was found. The timer starts after the row is selected, so only the click
      // handler is measured, and nanoseconds are divided by 1000 to give microseconds.
      auto pick = [&]() {
        for (int row = 0; row < sc.TranslationsList->topLevelItemCount(); ++row) {
          if (sc.TranslationsList->topLevelItem(row)->text(0).startsWith("orilla")) {
            sc.TranslationsList->setCurrentItem(sc.TranslationsList->topLevelItem(row));
            QElapsedTimer timer;
            timer.start();
            sc.TranslationsListClick(false);
            choiceUs = timer.nsecsElapsed() / 1000;
            return true;
          }
        }
        return false;
      };
      // The tab already showing is tried first; the others are opened one by one until a list
      // holds the word.
      bool picked = pick();
      for (int tab = 0; !picked && tab < sc.MeaningsFolder->count(); ++tab) {
        // The current index moves with the loop, so this skips the tab showing at that moment,
        // whose list has just been searched.
        if (tab == sc.MeaningsFolder->currentIndex()) continue;
        sc.MeaningsFolder->setCurrentIndex(tab);
        picked = pick();
      }
      // Read before OK is triggered, so it holds what the user would see in the window; the
      // document's text is compared separately once the command returns.
      shown = sc.deOracionATraducir->TranslationEdit->toPlainText();
      sc.Action("acSyntaxControlOK")->trigger();
      return sc.result();
    };
    w.acTranslationInteractivelyExecute();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    // The panes show the phrase without its closing sign, which stays in the
    // separator the document gets after it.
    QCOMPARE(shown, QString::fromUtf8("La orilla es vieja"));
    QCOMPARE(e->TranslationEdit->toPlainText(), QString::fromUtf8("La orilla es vieja."));
    // The value stays at -1 unless the row was found and clicked, so this proves the choice was
    // made; the time itself has no limit.
    QVERIFY(choiceUs >= 0);
    qInfo("choosing \"orilla\" took %lld us, click to redrawn marks", static_cast<long long>(choiceUs));
  }
};

}  // namespace
}  // namespace parlino

namespace parlino {
// Factories defined in other source files, declared here because no header offers them; the test
// classes need not be visible.
QObject* NewWorkbenchAnalysisTest();
QObject* NewWorkbenchGrammarTest();
QObject* NewWorkbenchUserExpressionTest();
}

int main(int argc, char** argv) {
  // The explicit return type gives the lambda the same signature as the three factories beside it
  // in the list.
  return parlino::qttest::RunQtTests(argc, argv,
                                     {[]() -> QObject* { return new parlino::WorkbenchRunTest; },
                                      parlino::NewWorkbenchAnalysisTest, parlino::NewWorkbenchGrammarTest,
                                      parlino::NewWorkbenchUserExpressionTest});
}

#include "WorkbenchRunTest.moc"
