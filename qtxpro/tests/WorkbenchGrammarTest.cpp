// The grammar window and the interpretation command over the real engine and
// the bundled dictionary.
#include <QListWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

#include "common/Cp1252.h"
#include "common/Textos.h"
#include "qtxpro/WorkbenchEngine.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/ui/ColorPicker.h"
#include "qtxpro/ui/GrammarWindow.h"
#include "qtxpro/ui/MainWindow.h"
#include "qtxpro/ui/PhraseAnalysis.h"
#include "testing/engine/DictionaryFixture.h"

namespace parlino {

QObject* NewWorkbenchGrammarTest();

namespace {

// The options are globals that outlive a test, so they are put back before each one. The defaults
// come first, and the values these tests depend on are then set over them. The expected texts such
// as "Fem. plural" need the English interface.
void ResetOptions() {
  SetDefaultQTXGeneralOptions(QTXGeneralOptions);
  SetDefaultQTXAdvancedOptions(QTXAdvancedOptions);
  QTXGeneralOptions.AllowBackgroundSave = false;
  GeneralOptions.EnglishInterface = true;
  GeneralOptions.EnglishToSpanish = true;
  SetInterfaceEnglish(true);
}

QTextCharFormat FormatAt(QTextEdit* pane, int position) {
  QTextCursor c(pane->document());
  // QTextCursor::charFormat() describes the character before the cursor, so the cursor goes one
  // past the wanted one: position 0 is read with the cursor at 1.
  c.setPosition(position + 1);
  return c.charFormat();
}

// The line of the information list that carries the arrow.
QString ArrowLine(TfrGramatica& g) {
  const int row = g.FilaDeFlecha();
  // A row outside the list gives an empty string, so the caller's comparison fails with a readable
  // message instead of using a null item.
  return row >= 0 && row < g.lbInformacion->count() ? g.lbInformacion->item(row)->text() : QString();
}

class WorkbenchGrammarTest : public QObject {
  Q_OBJECT

 public:
  // The bundled dictionary is opened once and serves both tests; each test checks that it is open
  // before building an engine on it.
  WorkbenchGrammarTest() : dictionary_(prueba::DiccionarioDePrueba::Empaquetado()) {}

 private slots:
  void init() { ResetOptions(); }

  void theGrammarWindowColoursAndExplainsARealSentence() {
    QVERIFY(dictionary_.Abierto());
    // Declared before the window, which is given its address, so that the engine is destroyed
    // after the window.
    TWorkbenchEngine engine(dictionary_.Contexto());
    TfrPrincipal w;
    w.Contexto = dictionary_.Contexto();
    w.SetEngine(&engine);
    w.ShowError = [](const QString& t) { QFAIL(qPrintable(t)); };
    w.ActiveEditor()->SourceEdit->setPlainText("She speaks Spanish and English. The houses are ours.");
    int shown = 0;
    // Runs inside the command called below, with the grammar window as argument. A failing check
    // returns only from this lambda, and the counter shows afterwards that it was entered exactly
    // once.
    w.RunGrammarWindow = [&](TfrGramatica& g) {
      ++shown;
      QVERIFY(g.Analysis() != nullptr);
      QTextEdit* source = g.deOracion->SourceEdit;
      QTextEdit* target = g.deOracion->TranslationEdit;
      const QString text = source->toPlainText();
      QCOMPARE(text, QString("She speaks Spanish and English"));
      const TColor she = FromQColor(FormatAt(source, 0).foreground().color());
      QVERIFY2(she == g.PartColour(0) || she == g.PartColour(1), qPrintable(QString::number(she, 16)));
      const QTextCharFormat speaks = FormatAt(source, text.indexOf("speaks"));
      QCOMPARE(FromQColor(speaks.foreground().color()), clRed);
      QCOMPARE(speaks.fontWeight(), static_cast<int>(QFont::Bold));
      QVERIFY(speaks.fontUnderline());

      // One past the start of the word puts the click inside it. A click in the source pane
      // explains the English form, and one in the translation pane the Spanish form.
      g.PaneClicked(source, text.indexOf("speaks") + 1, false);
      QCOMPARE(ArrowLine(g), QString("    He/She speaks"));
      const int habla = target->toPlainText().indexOf("habla");
      QVERIFY2(habla >= 0, qPrintable(target->toPlainText()));
      g.PaneClicked(target, habla + 1, false);
      QCOMPARE(ArrowLine(g), QString::fromUtf8("    Él/Ella habla"));

      // The panes now hold the second sentence, so the translation is read again rather than
      // searched in the earlier text.
      g.acGramaticNextPhrase->trigger();
      const int casas = target->toPlainText().indexOf("casas");
      QVERIFY2(casas >= 0, qPrintable(target->toPlainText()));
      g.PaneClicked(target, casas + 1, false);
      QCOMPARE(ArrowLine(g), QString("  Fem. plural: casas"));
    };
    w.acTranslationGramaticExecute();
    QCOMPARE(shown, 1);
  }

  void interpretationWritesWhatTheEngineInterprets() {
    QVERIFY(dictionary_.Abierto());
    TWorkbenchEngine engine(dictionary_.Contexto());
    // What the entry gives each phrase in interpretation mode, in a run of
    // its own.
    QString expected;
    engine.BeginRun();
    for (const char* phrase : {"The house is big", "She works in the city"}) {
      TPhraseTranslation r;
      engine.TranslatePhrase(phrase, '.', true, false, r);
      QCOMPARE(r.Error, 0);
      // The right-hand side is evaluated before the append, so the first phrase sees an empty
      // string and gets ". ", the second gets ".". These are the separators the document below has
      // after its two sentences.
      expected += QString::fromStdString(Cp1252ToUtf8(r.Translation)) + (expected.isEmpty() ? ". " : ".");
    }
    TfrPrincipal w;
    w.Contexto = dictionary_.Contexto();
    w.SetEngine(&engine);
    w.ShowError = [](const QString& t) { QFAIL(qPrintable(t)); };
    w.ActiveEditor()->SourceEdit->setPlainText("The house is big. She works in the city.");
    w.actionInterpretationExecute();
    QCOMPARE(w.ActiveEditor()->TranslationEdit->toPlainText(), expected);
  }

 private:
  prueba::DiccionarioDePrueba dictionary_;
};

}  // namespace

// The class sits in an unnamed namespace, so this function is how the main function in another
// source file gets an instance.
QObject* NewWorkbenchGrammarTest() { return new WorkbenchGrammarTest; }

}  // namespace parlino

#include "WorkbenchGrammarTest.moc"
