// The main window over the real engine and the bundled dictionary: a plain
// text document of three paragraphs is translated by an automatic run and
// saved. The wording is the engine's concern; here every phrase gets its
// own translation phrase, the lines stay as they were and the files are
// written.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "common/Textos.h"
#include "qtxpro/WorkbenchEngine.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/document/PhraseTable.h"
#include "qtxpro/ui/MainWindow.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/qt/QtTestMain.h"

namespace parlino {
namespace {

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
    const QByteArray text =
        "The house is big. My brother lives in it with his wife.\n"
        "She works in the city every day. They have two children.\n"
        "\n"
        "The children go to school in the morning. The teacher is very kind.\n";
    {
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
    w.ShowInformation = [&](const QString& t) { errors << t; };
    w.OnFileWritten = [&](const QString& p) { written << QFileInfo(p).fileName(); };
    QVERIFY(w.AbrirDocumento(path));
    TSpellDoubleEditor* e = w.ActiveEditor();

    w.acTranslationAutomaticallyExecute();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    QCOMPARE(w.FraseActual, 6);
    QCOMPARE(CantidadDeFrases(e->SourceTable.get()), 6);
    QCOMPARE(CantidadDeFrases(e->TranslationTable.get()), 6);
    const QStringList lines = e->TranslationEdit->toPlainText().split('\n');
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[2].isEmpty());
    for (int i : {0, 1, 3}) QVERIFY2(!lines[i].trimmed().isEmpty(), qPrintable(lines.join('|')));

    QVERIFY(w.acFileSaveExecute());
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    QCOMPARE(written, QStringList({"Letter.txt", "Letter.Tra.txt", "Letter.Bak", "Letter.Trb", "Letter.txt.qtx"}));
    QFile source(path);
    QVERIFY(source.open(QIODevice::ReadOnly));
    QCOMPARE(source.readAll(), text);
    QFile translation(dir.filePath("Letter.Tra.txt"));
    QVERIFY(translation.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(translation.readAll()), lines.join('\n'));
  }
};

}  // namespace
}  // namespace parlino

namespace parlino {
QObject* NewWorkbenchAnalysisTest();
QObject* NewWorkbenchGrammarTest();
}

int main(int argc, char** argv) {
  return parlino::qttest::RunQtTests(argc, argv,
                                     {[]() -> QObject* { return new parlino::WorkbenchRunTest; },
                                      parlino::NewWorkbenchAnalysisTest, parlino::NewWorkbenchGrammarTest});
}

#include "WorkbenchRunTest.moc"
