/*
 * Drives the syntax-control window through a scripted engine and checks what ends up in the
 * document, in the widgets and in the calls the analysis recorded. A test builds a bench, scripts
 * the answers it needs, and then either starts the window directly or lets the main window run it
 * with the steps as its user. Options and the interface language are global state, so they are set
 * after the bench, whose constructor resets the options, and before the window starts. The phrase
 * in the window has an analysis of its own, which is why tests fetch it again through the bench
 * after moving to another phrase. The last tests also cover the modifier rows, the options menu of
 * the status bar and the formatting of accepted text.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <QTreeWidget>
#include <QToolBar>
#include <QtTest>

#include "common/Textos.h"
#include "qtxpro/document/PhraseTable.h"
#include "qtxpro/ui/PropertyList.h"
#include "qtxpro/ui/tests/SyntaxControlFixture.h"
#include "qtxpro/ui/tests/UiTests.h"
#include "qtxpro/ui/tests/WidgetTestHelpers.h"

namespace parlino {
namespace {

using testing_ui::ScriptedAnalysis;
using testing_ui::SendKey;
using testing_ui::SyntaxBench;

// Three phrases of two words each. The window shows "One two" without its ". ", which the commit
// puts back.
const QString kThree = "One two. Three four. Five six.";

QTextCharFormat FormatAt(QTextEdit* pane, int position) {
  QTextCursor c(pane->document());
  // The format of a cursor is that of the character before it, so the cursor goes one further to
  // read the character at position.
  c.setPosition(position + 1);
  return c.charFormat();
}

// Names come out in the order of the buttons and not of the category codes: a word with {7, 9}
// gives btVerbo before btSustantivo.
QStringList EnabledCategories(TfrControlDeSintaxis& w) {
  QStringList out;
  for (QToolButton* b : {w.btVerbo, w.btSustantivo, w.btAdjetivo, w.btAdverbio, w.btPronombre, w.btPreposicion,
                         w.btConjuncion, w.btArticulo, w.btInterjeccion}) {
    if (b->isEnabled()) out << b->objectName();
  }
  return out;
}

class SyntaxControlTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls this before each test, so options changed by one do not reach the next.
  void init() { testing_ui::ResetOptions(); }

  // Moving in either direction commits the phrase that is left. Two steps forward write phrases 0
  // and 1, and the step back writes phrase 2, which is why all three are in the translation while
  // the window stands on phrase 1.
  void walksTheDocumentPhraseByPhrase() {
    SyntaxBench b(kThree);
    b.steps = [&b](TfrControlDeSintaxis& w) {
      QCOMPARE(w.deOracionATraducir->SourceEdit->toPlainText(), QString("One two"));
      QCOMPARE(b.t.w.FraseActual, 0);
      QVERIFY(!w.Action("acTranslationInteractivelyPrevious")->isEnabled());
      b.Trigger("acTranslationInteractivelyNext");
      b.Trigger("acTranslationInteractivelyNext");
      QCOMPARE(w.deOracionATraducir->SourceEdit->toPlainText(), QString("Five six"));
      QVERIFY(!w.Action("acTranslationInteractivelyNext")->isEnabled());
      QVERIFY(!w.Action("acTranslationAutomatically")->isEnabled());
      b.Trigger("acTranslationInteractivelyPrevious");
      QCOMPARE(b.t.w.FraseActual, 1);
      QCOMPARE(w.deOracionATraducir->SourceEdit->toPlainText(), QString("Three four"));
      QVERIFY(w.Action("acTranslationInteractivelyNext")->isEnabled());
      QVERIFY(w.Action("acTranslationAutomatically")->isEnabled());
      QCOMPARE(b.Translation(), QString("ONE TWO. THREE FOUR. FIVE SIX."));
      b.Trigger("acSyntaxControlCancel");
    };
    // The steps run inside this call, so what follows sees the state after the window has closed.
    b.t.w.acTranslationInteractivelyExecute();
    // Cancel leaves 2 as the result; the tests below expect 1 from OK and 4 from the automatic
    // command.
    QCOMPARE(b.W().result(), 2);
    // Cancel dropped nothing already written and wrote nothing more.
    QCOMPARE(b.Translation(), QString("ONE TWO. THREE FOUR. FIVE SIX."));
    QCOMPARE(CantidadDeFrases(b.E()->TranslationTable.get()), 3);
    QVERIFY(!b.t.w.Traduciendo);
  }

  // The step forward has already written "ONE TWO. ", so the two ways of closing differ only in
  // the second phrase. The third is not translated in either case.
  void cancelDropsOnlyTheCurrentPhraseAndOkCommitsIt() {
    for (const char* close : {"acSyntaxControlCancel", "acSyntaxControlOK"}) {
      SyntaxBench b(kThree);
      // Switched on before the run so that the check below can tell whether it is still on
      // afterwards.
      b.E()->SetAddictLiveSpelling(true);
      b.steps = [&b, close](TfrControlDeSintaxis&) {
        b.Trigger("acTranslationInteractivelyNext");
        b.Trigger(close);
      };
      b.t.w.acTranslationInteractivelyExecute();
      const bool ok = QString(close).endsWith("OK");
      QCOMPARE(b.W().result(), ok ? 1 : 2);
      QCOMPARE(b.Translation(), ok ? QString("ONE TWO. THREE FOUR. ") : QString("ONE TWO. "));
      QVERIFY(!b.t.w.Traduciendo);
      QVERIFY(b.E()->AddictLiveSpelling());
      // Closing releases the analysis, so A() must not be used from here on.
      QVERIFY(b.W().Sesion() == nullptr);
    }
  }

  // A run started on a later phrase of a translated document, closed at
  // once: neither Cancel nor Esc writes anything, however often it is done.
  void cancelAndEscOnALaterPhraseLeaveTheTranslationAsItWas() {
    const QString source = "The dog runs in the park. I have a red car. We eat bread.";
    const QString translated = "THE DOG RUNS IN THE PARK. I HAVE A RED CAR. WE EAT BREAD.";
    // Cancel, Esc and Cancel again, each on a new bench.
    for (const bool esc : {false, true, false}) {
      SyntaxBench b(source);
      b.t.Show();
      // As a click in the source pane leaves it.
      auto clickSource = [&b] {
        // Without an active window there is no focus widget, and press would have nothing to send
        // its key to.
        QApplication::setActiveWindow(&b.t.w);
        b.E()->SourceEdit->setFocus();
      };
      // Sends the key to whatever has the focus, so shortcuts take the same way as from a
      // keyboard. A failed check here leaves only the lambda and not the test.
      auto press = [](int key, Qt::KeyboardModifiers modifiers) {
        QVERIFY(QApplication::focusWidget() != nullptr);
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
      };
      clickSource();
      // Translates the whole document first; the run then starts on text that is already there and
      // must not be replaced.
      press(Qt::Key_T, Qt::ControlModifier);
      QCOMPARE(b.Translation(), translated);
      clickSource();
      // Moves on to the second phrase, and the steps confirm that the window opens there.
      press(Qt::Key_Right, Qt::ControlModifier | Qt::AltModifier);
      b.steps = [&b, esc, &press](TfrControlDeSintaxis& w) {
        QCOMPARE(w.deOracionATraducir->SourceEdit->toPlainText(), QString("I have a red car"));
        if (!esc) {
          b.Trigger("acSyntaxControlCancel");
          return;
        }
        // Esc needs a visible, active window to arrive at, whereas the action can be triggered
        // without one.
        w.show();
        QApplication::setActiveWindow(&w);
        press(Qt::Key_Escape, Qt::NoModifier);
      };
      // The second run starts from what the first cancelled one left behind, so a phrase added or
      // lost in the table would show here.
      for (int run = 0; run < 2; ++run) {
        press(Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(b.W().result(), 2);
        QCOMPARE(b.Translation(), translated);
        QCOMPARE(CantidadDeFrases(b.E()->TranslationTable.get()), 3);
        clickSource();
      }
    }
  }

  void automaticallyCommitsAndTheMainWindowTranslatesTheRest() {
    SyntaxBench b(kThree);
    b.steps = [&b](TfrControlDeSintaxis&) {
      b.Trigger("acTranslationInteractivelyNext");
      b.Trigger("acTranslationAutomatically");
    };
    b.t.w.acTranslationInteractivelyExecute();
    QCOMPARE(b.W().result(), 4);
    QCOMPARE(b.Translation(), QString("ONE TWO. THREE FOUR. FIVE SIX."));
    // Only the rest goes to the engine as a phrase to translate. The first two were analysed in
    // the window and written by its commits, and must not be translated a second time.
    QCOMPARE(b.engine.phrases, (std::vector<std::string>{"Five six"}));
    QCOMPARE(CantidadDeFrases(b.E()->TranslationTable.get()), 3);
    QVERIFY(!b.t.w.Traduciendo);
  }

  // The commit lets pending events through; a command among them waits
  // for nothing and is refused.
  void aCommandArrivingDuringACommitIsRefused() {
    SyntaxBench b(kThree);
    b.Start();
    // Queued, so the command does not run here but when the commit below processes events. Had it
    // been obeyed, FraseActual would be 1 after the commit and not 0.
    QMetaObject::invokeMethod(
        &b.W(), [&b] { b.Trigger("acTranslationInteractivelyNext"); }, Qt::QueuedConnection);
    b.W().CommitPhrase(false);
    QCOMPARE(b.t.w.FraseActual, 0);
    // The flag has to fall again after the commit, otherwise later commands would be refused as
    // well.
    QVERIFY(!b.W().Committing());
    QCOMPARE(b.Translation(), QString("ONE TWO. "));
  }

  void anEmptyDocumentLoadsAnEmptyPhrase() {
    SyntaxBench b("");
    b.Start();
    // An empty phrase does get an analysis, one with no words, so the window has to cope with a
    // word count of 0.
    QVERIFY(b.W().Sesion() != nullptr);
    QCOMPARE(b.W().deOracionATraducir->SourceEdit->toPlainText(), QString());
    QVERIFY(!b.W().Action("acTranslationInteractivelyNext")->isEnabled());
    QVERIFY(!b.W().Action("acTranslationAutomatically")->isEnabled());
    b.Trigger("acSyntaxControlOK");
    QCOMPARE(b.Translation(), QString());
  }

  // Without an analysis the phrase keeps its source text, so later phrases
  // keep their pairs.
  void aPhraseWithoutAnalysisPassesAndKeepsItsSource() {
    SyntaxBench b(kThree);
    // Refuses only the middle phrase, so that there is a good one on either side of it.
    b.fails = [](const std::string& phrase) { return phrase == "Three four"; };
    b.Start();
    b.Trigger("acTranslationInteractivelyNext");
    QVERIFY(b.W().Sesion() == nullptr);
    QCOMPARE(b.W().deOracionATraducir->SourceEdit->toPlainText(), QString("Three four"));
    QCOMPARE(b.W().deOracionATraducir->TranslationEdit->toPlainText(), QString());
    b.Trigger("acTranslationInteractivelyNext");
    QVERIFY(b.W().Sesion() != nullptr);
    b.Trigger("acSyntaxControlOK");
    // The source words stand in for the missing translation, separator included. With nothing
    // written the table would hold two phrases, and "FIVE SIX" would be paired with "Three four".
    QCOMPARE(b.Translation(), QString("ONE TWO. Three four. FIVE SIX."));
    QCOMPARE(CantidadDeFrases(b.E()->TranslationTable.get()), 3);
  }

  // Edit mode shows the phrase together with its separator. The text typed here has none, so the
  // commit must add ". " again, and it also closes the blank before the comma: "Hola , mundo"
  // becomes "Hola, mundo. ".
  void editModeWritesTheTypedTextAndLeavesTheClipboardAlone() {
    SyntaxBench b("Hello world. Bye.");
    // Put there as a marker: a commit that copied and pasted its text would replace it.
    QApplication::clipboard()->setText("kept");
    b.Start();
    b.Trigger("actionEdit");
    TfrControlDeSintaxis& w = b.W();
    QVERIFY(w.ModoEdicion);
    QCOMPARE(w.deOracionATraducir->TranslationEdit->toPlainText(), QString("HELLO WORLD. "));
    QVERIFY(!w.deOracionATraducir->TranslationEdit->isReadOnly());
    QVERIFY(!w.Action("acMeaningsEnglish")->isEnabled());
    testing_ui::Edit(w.deOracionATraducir->TranslationEdit, "Hola , mundo");
    b.Trigger("acTranslationInteractivelyNext");
    QVERIFY(!w.ModoEdicion);
    QCOMPARE(b.Translation(), QString("Hola, mundo. "));
    QCOMPARE(QApplication::clipboard()->text(), QString("kept"));
    // The table keeps phrase and separator apart, as a run writes them.
    int32_t s = 0;
    int32_t e = 0;
    QVERIFY(LimitesDeFrase(b.E()->TranslationTable.get(), 0, s, e));
    // Both bounds are inclusive, so "Hola, mundo" counts 11 characters, and the separator of 2 is
    // kept outside them.
    QCOMPARE(e - s + 1, 11);
    QCOMPARE(LongitudDeSeparadorDeFrase(b.E()->TranslationTable.get(), 0), 2);
    b.Trigger("acSyntaxControlOK");
    QCOMPARE(b.Translation(), QString("Hola, mundo. BYE."));
    QVERIFY(LimitesDeFrase(b.E()->TranslationTable.get(), 1, s, e));
    // The bounds count from 1 and mid from 0. The first phrase and its separator take 13
    // characters, so here s is 14 and the text is read from index 13.
    QVERIFY(b.Translation().mid(s - 1, e - s + 1).startsWith("BYE"));
  }

  // The typed text is thrown away and the phrase analysed anew. Separador has to hold ". " again
  // because the pane goes back to showing the phrase without it.
  void resetInEditModeRestoresTheSeparatorAndReloads() {
    SyntaxBench b("Hello world. Bye.");
    b.Start();
    b.Trigger("actionEdit");
    testing_ui::Edit(b.W().deOracionATraducir->TranslationEdit, "typed");
    b.Trigger("acSyntaxControlReset");
    QVERIFY(!b.W().ModoEdicion);
    QCOMPARE(b.W().Separador, QString(". "));
    QCOMPARE(b.W().deOracionATraducir->TranslationEdit->toPlainText(), QString("HELLO WORLD"));
    QVERIFY(b.W().deOracionATraducir->TranslationEdit->isReadOnly());
  }

  // Loads count, not commits: the start is the first, the step forward the second and the step
  // back the third, which reaches SaveEachPhrases. A document without a name writes no file, yet
  // its counter goes back to 0 as well.
  void saveEachCountsPhrasesLoadedInEitherDirection() {
    QTemporaryDir dir;
    for (bool named : {true, false}) {
      SyntaxBench b(kThree);
      QTXGeneralOptions.SaveEach = true;
      QTXGeneralOptions.SaveEachPhrases = 3;
      if (named) {
        b.t.saveName = dir.filePath("doc.txt");
        QVERIFY(b.t.w.acFileSaveAsExecute());
        // Forgets the file written by Save As, so that only the periodic save can fill the list.
        b.t.written.clear();
      }
      b.Start();  // 1
      b.Trigger("acTranslationInteractivelyNext");  // 2
      b.Trigger("acTranslationInteractivelyPrevious");  // 3: saved
      QCOMPARE(b.t.written.isEmpty(), !named);
      QCOMPARE(b.t.w.FrasesDesdeGuardado, 0);
      b.Trigger("acSyntaxControlCancel");
    }
  }

  // Edit mode and direction are checked in all four combinations, with one window going from
  // normal to edit mode. Showing the modifiers depends on the direction alone; their contents also
  // need edit mode to be off.
  void controlStatesFollowEditModeAndDirection() {
    for (bool englishToSpanish : {true, false}) {
      SyntaxBench b("Hello world.");
      GeneralOptions.EnglishToSpanish = englishToSpanish;
      b.Start();
      TfrControlDeSintaxis& w = b.W();
      for (bool edit : {false, true}) {
        if (edit) b.Trigger("actionEdit");
        for (const char* name : {"acMeaningsEnglish", "acMeaningsSpanish", "acPhraseTranslation",
                                 "acMeaningsDescriptor", "actionAddNewWord", "actionEdit"}) {
          QVERIFY2(w.Action(name)->isEnabled() == !edit, name);
        }
        QCOMPARE(w.MeaningsFolder->isEnabled(), !edit);
        QCOMPARE(w.deOracionATraducir->TranslationEdit->isReadOnly(), !edit);
        QCOMPARE(w.deOracionATraducir->SourceEdit->isEnabled(), !edit);
        QCOMPARE(w.tsModificadores->isEnabled(), !edit && englishToSpanish);
        QCOMPARE(w.Action("acSyntaxControlShowRelativeClause")->isEnabled(), !edit && englishToSpanish);
        QCOMPARE(w.Action("acPhraseInterpretation")->isEnabled(), !edit && englishToSpanish);
        QCOMPARE(w.Action("acSyntaxControlShowModifiers")->isEnabled(), englishToSpanish);
        // In normal mode from English the phrase also has a say in these two, so nothing is
        // claimed about them there.
        if (!englishToSpanish || edit) {
          QVERIFY(!w.Action("acPhraseMoveThatLeft")->isEnabled());
          QVERIFY(!w.Action("acPhraseMoveThatRight")->isEnabled());
        }
      }
      b.Trigger("acSyntaxControlCancel");
    }
  }

  // A new sensitivity analyses the phrase again in the same context. The author's gender is set on
  // the analysis at hand, while the author's number leads to a new one.
  void sensitivityAndTheOptionsButton() {
    SyntaxBench b("Hello world.");
    b.Start();
    const int before = static_cast<int>(b.engine.requests.size());
    const int resets = b.engine.contextResets;
    b.W().radios[3]->click();
    QCOMPARE(QTXAdvancedOptions.Sensitivity, 3);
    QCOMPARE(static_cast<int>(b.engine.requests.size()), before + 1);
    QCOMPARE(b.engine.requests.back().Sensitivity, uint8_t{3});
    QCOMPARE(b.engine.contextResets, resets);  // the same context

    // The options menu: "Feminine", then "Plural".
    QString chosen = "menuitemGeneroDeAutorFemenino";
    b.t.w.ExecOptionsMenu = [&](QMenu&, const QPoint&) { b.t.w.OptionsMenuItem(chosen)->trigger(); };
    b.W().buttonOptions->click();
    QCOMPARE(b.A().CountCalls("PonerGeneroDelAutor(0)"), 1);
    QCOMPARE(b.E()->DocumentAuthorGender(), TGenero::Feminine);
    chosen = "menuitemNumeroDeAutorPlural";
    const int requests = static_cast<int>(b.engine.requests.size());
    b.W().buttonOptions->click();
    QCOMPARE(static_cast<int>(b.engine.requests.size()), requests + 1);  // Reset made a new analysis
    QCOMPARE(QTXAdvancedOptions.AuthorNumber, TNumero::Plural);
  }

  // The bench has already created the window when the language changes, so these texts are right
  // only if it relabels itself afterwards.
  void relabelsInSpanishAndSetsTheSensitivityButton() {
    SyntaxBench b("Hello world.");
    SetInterfaceEnglish(false);
    GeneralOptions.EnglishInterface = false;
    QTXAdvancedOptions.Sensitivity = 2;
    b.Start();
    b.W().show();
    QCOMPARE(b.W().windowTitle(), QString("Control de sintaxis"));
    QCOMPARE(b.W().pcModificadores->windowTitle(), QString("Modificadores"));
    QCOMPARE(b.W().btSustantivo->text(), QString("Sus"));
    QCOMPARE(b.W().lblSensitividad->text(), QString("Sensitividad"));
    QCOMPARE(b.W().buttonOptions->text(), QString("Opciones"));
    QCOMPARE(b.W().Action("acEditorChangeFocus")->text(), QString("Cambiar foco"));
    QVERIFY(b.W().Action("acMeaningsSpanish")->isChecked());
    QVERIFY(b.W().radios[2]->isChecked());
    b.Trigger("acSyntaxControlCancel");
    SetInterfaceEnglish(true);
  }

  // The command bar's overflow arrow hides nothing, in either language.
  void theWholeCommandBarIsInView() {
    for (const bool english : {true, false}) {
      SyntaxBench b("Hello world.");
      SetInterfaceEnglish(english);
      GeneralOptions.EnglishInterface = english;
      b.Start();
      b.W().show();
      // Lets the tool bar lay itself out; only then is it settled whether the overflow button is
      // needed.
      QCoreApplication::processEvents();
      // This is the object name Qt gives the overflow button of a QToolBar.
      auto* extension = b.W().tbOpciones->findChild<QWidget*>("qt_toolbar_ext_button");
      QVERIFY(extension != nullptr);
      QVERIFY2(!extension->isVisible(), english ? "English" : "Spanish");
      QVERIFY(b.W().checkboxInterpretacion->isVisible());
      b.Trigger("acSyntaxControlCancel");
    }
    SetInterfaceEnglish(true);
  }

  void spanishToEnglishHidesTheModifiers() {
    SyntaxBench b("Hola mundo.");
    GeneralOptions.EnglishToSpanish = false;
    b.Start();
    b.W().show();
    QVERIFY(!b.W().ModifiersVisible());
    b.Trigger("acSyntaxControlCancel");
    GeneralOptions.EnglishToSpanish = true;
    b.W().ShowModifiers(true);
  }

  // Tab goes back and forth between the two panes, and Esc closes like Cancel, with 2 as the
  // result.
  void keysTabAndEsc() {
    SyntaxBench b("Hello world.");
    b.Start();
    b.W().show();
    b.W().activateWindow();
    QApplication::setActiveWindow(&b.W());
    QTextEdit* source = b.W().deOracionATraducir->SourceEdit;
    QTextEdit* translation = b.W().deOracionATraducir->TranslationEdit;
    source->setFocus();
    SendKey(source, Qt::Key_Tab);
    QVERIFY(translation->hasFocus());
    SendKey(translation, Qt::Key_Tab);
    QVERIFY(source->hasFocus());
    // In edit mode Tab is still the focus command, never a typed tab.
    b.Trigger("actionEdit");
    // The translation pane accepts typing in edit mode, so the key carries its text here: if it
    // were not caught, the tab would land in the phrase.
    SendKey(translation, Qt::Key_Tab, Qt::NoModifier, "\t");
    QVERIFY(!translation->toPlainText().contains('\t'));
    SendKey(source, Qt::Key_Escape);
    QCOMPARE(b.W().result(), 2);
  }

  // --- Words, meanings and translations.

  void aClickedWordIsMarkedWithItsCategories() {
    // Position 5 lies in "bank", which spans 4 to 7 in the source and in the upper-case
    // translation alike, so both panes are read at 4. The neighbouring word stays blue.
    SyntaxBench b("The bank is old.");
    b.script = [](ScriptedAnalysis& a) {
      // 7 is the noun and 9 the verb button; the first entry is the current one, so the noun is
      // checked.
      a.WordCategories[1] = {7, 9};
      a.Meanings = {{"bank (money)", true, 0}, {"bank (river)", false, 1}};
      a.Translations = {{"banco", true}, {"orilla", false}};
      // With 0 no tab is added for the literal reading, and the tabs are just the two meanings.
      a.Answers["PalabraSinNombrePropio"] = 0;
    };
    b.Start();
    TfrControlDeSintaxis& w = b.W();
    w.SelectWord(5, true, true, true);  // inside "bank"
    QCOMPARE(b.A().Selected, 1);
    const QTextCharFormat f = FormatAt(w.deOracionATraducir->SourceEdit, 4);
    QCOMPARE(f.foreground().color(), QColor(Qt::red));
    QVERIFY(f.fontUnderline());
    QCOMPARE(f.fontWeight(), int(QFont::Bold));
    QCOMPARE(FormatAt(w.deOracionATraducir->TranslationEdit, 4).foreground().color(), QColor(Qt::red));
    QCOMPARE(FormatAt(w.deOracionATraducir->SourceEdit, 0).foreground().color(), QColor(Qt::blue));
    QCOMPARE(EnabledCategories(w), (QStringList{"btVerbo", "btSustantivo"}));
    QVERIFY(w.btSustantivo->isChecked());
    QCOMPARE(w.MeaningsFolder->count(), 2);
    QCOMPARE(w.TranslationsList->topLevelItemCount(), 2);

    // A category click asks for the category, its first meaning and the
    // chosen sense kept; pressing the pressed button does it again.
    b.A().Calls.clear();
    w.btSustantivo->click();
    // The button is already pressed for this second click; a handler that waited for a change of
    // state would miss it.
    w.btSustantivo->click();
    QVERIFY(b.A().CountCalls("ElegirCategoriaDePalabra(0, 1)") >= 2);
    QVERIFY(b.A().CountCalls("ElegirAlternativa(0)") >= 2);
    QCOMPARE(b.A().CountCalls("ElegirTraduccionAlternativa(245)"), 2);
    QVERIFY(w.btSustantivo->isChecked());

    // A translation click re-translates and redraws.
    b.A().Translation = "LA ORILLA ES VIEJA.";
    b.A().Calls.clear();
    w.TranslationsList->setCurrentItem(w.TranslationsList->topLevelItem(1));
    w.TranslationsListClick(false);
    QCOMPARE(b.A().CountCalls("ElegirTraduccionAlternativa(1)"), 1);
    QCOMPARE(w.deOracionATraducir->TranslationEdit->toPlainText(), QString("LA ORILLA ES VIEJA."));
  }

  void aRebuildInsideARebuildDoesNotClickAgain() {
    SyntaxBench b("The bank is old.");
    // The answer stays 1, so the rebuild asks for another rebuild each time. Without a stop the
    // clicks would follow one another without end; the count of 2 shows that the nested one is
    // left out.
    b.script = [](ScriptedAnalysis& a) { a.Answers["RebuildCategories"] = 1; };
    b.Start();
    b.A().Calls.clear();
    b.W().btSustantivo->click();
    QCOMPARE(b.A().CountCalls("ElegirTraduccionAlternativa(245)"), 2);  // the click and one from the rebuild
    // Both the pending translation and the wait cursor have to be back at rest, even though the
    // click was nested.
    QCOMPARE(b.W().TraduccionAAplicar, int(TfrControlDeSintaxis::kNoTranslationGiven));
    QVERIFY(QApplication::overrideCursor() == nullptr);
  }

  // The answer 1 adds a last tab, "literal". Picking it leaves the word untranslated and chooses
  // the noun, and the refill that follows must keep this tab current.
  void theLiteralTabReadsTheWordAsANoun() {
    SyntaxBench b("The bank is old.");
    b.script = [](ScriptedAnalysis& a) {
      a.Meanings = {{"bank", true, 0}};
      a.WordCategories[1] = {9};
      a.Answers["PalabraSinNombrePropio"] = 1;
    };
    b.Start();
    b.W().SelectWord(1, true, false, false);
    QCOMPARE(b.W().MeaningsFolder->tabText(b.W().MeaningsFolder->count() - 1), QString("literal"));
    // The noun is put second, behind 9, so it is not simply the first category on offer.
    b.A().WordCategories[1] = {9, 7};
    b.W().MeaningsFolder->setCurrentIndex(b.W().MeaningsFolder->count() - 1);
    QCOMPARE(b.A().CountCalls("DejarPalabraSinTraducir()"), 1);
    QVERIFY(b.W().btSustantivo->isChecked());
    QCOMPARE(b.W().MeaningsFolder->currentIndex(), b.W().MeaningsFolder->count() - 1);
  }

  // At the first word Left finds no previous one and at the last Right finds no next one, so the
  // selection stays at 0 and 1. A typed letter changes neither pane, but in the translation it
  // sets Tecleado.
  void arrowsStopAtTheEndsAndTypingDoesNotEdit() {
    SyntaxBench b("One two.");
    b.Start();
    QTextEdit* source = b.W().deOracionATraducir->SourceEdit;
    QTextEdit* translation = b.W().deOracionATraducir->TranslationEdit;
    QCOMPARE(b.A().Selected, 0);
    SendKey(source, Qt::Key_Left);
    QCOMPARE(b.A().Selected, 0);
    SendKey(source, Qt::Key_Right);
    SendKey(source, Qt::Key_Right);
    QCOMPARE(b.A().Selected, 1);
    SendKey(source, Qt::Key_X, Qt::NoModifier, "x");
    QCOMPARE(source->toPlainText(), QString("One two"));
    QVERIFY(!b.W().Tecleado);
    QTextCursor keep = translation->textCursor();
    // Away from both ends, so that a redraw which moved the caret would be noticed.
    keep.setPosition(2);
    translation->setTextCursor(keep);
    SendKey(translation, Qt::Key_X, Qt::NoModifier, "x");
    QVERIFY(b.W().Tecleado);
    QCOMPARE(translation->toPlainText(), QString("ONE TWO"));
    // "TWO" starts at 4 and belongs to the selected word, yet it is blue after the key.
    QCOMPARE(FormatAt(translation, 4).foreground().color(), QColor(Qt::blue));
    QCOMPARE(FormatAt(translation, 4).fontWeight(), int(QFont::Bold));
    QCOMPARE(translation->textCursor().position(), 2);
  }

  // Marks the engine does not count: a click after them still selects the
  // word under it, and what is committed carries no mark.
  void relativeClauseMarksKeepClicksOnTheirWords() {
    // The character written as four UTF-8 bytes takes two units in a QString, so this also catches
    // positions counted in characters instead of UTF-16 units.
    SyntaxBench b(QString::fromUtf8("I like \xF0\x9F\x8D\x95 and the bank."));
    b.script = [](ScriptedAnalysis& a) {
      a.Grammar[3][8] = 1;   // " | " before "and"
      a.Grammar[4][10] = 1;  // " / " before "the"
      // Words 4 and 5 both carry the flag, but the text shows a single " / ", before the first of
      // the two.
      a.Grammar[5][10] = 1;
    };
    b.Start();
    TfrControlDeSintaxis& w = b.W();
    w.Action("acSyntaxControlShowRelativeClause")->trigger();
    const QString shown = w.deOracionATraducir->SourceEdit->toPlainText();
    QCOMPARE(shown, QString::fromUtf8("I like \xF0\x9F\x8D\x95  | and  / the bank"));
    QCOMPARE(w.deOracionATraducir->TranslationEdit->toPlainText(),
             QString::fromUtf8("I LIKE \xF0\x9F\x8D\x95  | AND  / THE BANK"));
    // In the shown text "bank" starts at 24, in the engine's at 18, as the two marks add three
    // units each. The click at 25 has to reach the engine as 19; passed on unchanged it would lie
    // behind the last word.
    w.SelectWord(static_cast<int>(shown.indexOf("bank")) + 1, true, true, true);
    QCOMPARE(b.A().Selected, 5);
    QCOMPARE(FormatAt(w.deOracionATraducir->SourceEdit, static_cast<int>(shown.indexOf("bank"))).foreground().color(),
             QColor(Qt::red));
    b.Trigger("acSyntaxControlOK");
    // The marks go together with their extra blanks, so the words are one blank apart again.
    QCOMPARE(b.Translation(), QString::fromUtf8("I LIKE \xF0\x9F\x8D\x95 AND THE BANK."));
  }

  // The calls are not cleared between the steps; the arguments tell them apart. The switch to
  // Spanish repeats the descriptor's call with a last argument of 1, and the second check box
  // changes only the first argument of the mode.
  void switchesRefillAndRetranslate() {
    SyntaxBench b("The bank is old.");
    b.script = [](ScriptedAnalysis& a) {
      a.Meanings = {{"bank", true, 0}};
      a.Translations = {{"banco", true}};
    };
    b.Start();
    b.A().Calls.clear();
    b.Trigger("acMeaningsDescriptor");
    QCOMPARE(b.A().CountCalls("ObtenerTextoDeTraduccion(0, 1, 0)"), 1);
    b.Trigger("acMeaningsSpanish");
    QCOMPARE(b.A().CountCalls("ObtenerTextoDeTraduccion(0, 1, 1)"), 1);
    QCOMPARE(b.A().CountCalls("ObtenerTextosDeAlternativa(0, 0, 1)"), 1);
    b.W().checkboxInterpretacion->click();
    b.W().checkboxTraduccion->click();
    QCOMPARE(b.A().CountCalls("PonerModoDeTraduccion(0, 1)"), 1);
    QCOMPARE(b.A().CountCalls("PonerModoDeTraduccion(1, 1)"), 1);
    b.W().Notice("The sense was added.", "Meanings");
    // The bench collects messages as caption, colon and text, while Notice takes the text first.
    QCOMPARE(b.messages, (QStringList{"Meanings: The sense was added."}));
  }

  // --- Modifiers.

  QStringList VisibleRows(TfrControlDeSintaxis& w) {
    QStringList out;
    for (TItemProperties* row : w.lpModificadores->VisibleRows()) out << row->objectName();
    return out;
  }

  // The rows are drawn from the answers of the analysis at each refresh. With none scripted no row
  // is shown, and with the session's direction at 0 they all vanish, although the other answers
  // still stand.
  void rowsFollowWhatThePhraseOffers() {
    SyntaxBench b("The bank is old.");
    b.Start();
    QCOMPARE(VisibleRows(b.W()), QStringList());
    QVERIFY(!b.W().buttonSplit->isEnabled());
    QVERIFY(!b.W().Action("acPhraseMoveThatLeft")->isEnabled());

    b.A().Answers["BuscarTiempoVerbalEnFrase"] = 2;
    // The tense on offer is 2 and the current one 3, so the list has two items and shows the
    // second. Choosing index 1 must therefore send 3 and not the index.
    b.A().Answers["ObtenerTiempoVerbalPalabra"] = 3;
    b.A().Answers["HayPronombreYouEnFrase"] = 1;
    b.A().Answers["BuscarHaveEnFrase"] = 1;
    b.A().Answers["BuscarPalabraDeGeneroAmbiguo"] = 1;
    b.W().RefreshModifiers();
    QCOMPARE(VisibleRows(b.W()), (QStringList{"ipGenero", "ipTiempo", "ipHAVE", "ipNumeroAutor"}));
    QCOMPARE(b.W().ipTiempo->Items(), (QStringList{"Imperfect Past", "Perfect Past"}));
    QCOMPARE(b.W().ipTiempo->ValueText(), QString("Perfect Past"));
    b.A().Calls.clear();
    b.W().ipTiempo->SetItemIndex(1);
    b.W().ModifierChanged(b.W().ipTiempo);
    QCOMPARE(b.A().CountCalls("PonerTiempoVerbal(3)"), 1);

    b.A().Answers["ObtenerDireccionDeSesion"] = 0;
    b.W().RefreshModifiers();
    QCOMPARE(VisibleRows(b.W()), QStringList());
  }

  // A click that the answer ends early (the words changed) still gives
  // the cursor back and leaves the analysis ready to re-translate, so the
  // gender change after it re-translates.
  void aChangeAfterAnEarlyEndedClickRetranslates() {
    SyntaxBench b("The bank is old.");
    b.script = [](ScriptedAnalysis& a) {
      a.Answers["WordsChanged"] = 1;
      a.Answers["BuscarPalabraDeGeneroAmbiguo"] = 1;
    };
    b.Start();
    b.A().Calls.clear();
    b.W().btSustantivo->click();
    QVERIFY(QApplication::overrideCursor() == nullptr);
    b.W().ipGenero->SetItemIndex(1);  // "Feminine"
    b.W().ModifierChanged(b.W().ipGenero);
    const auto& calls = b.A().Calls;
    // Each search starts where the last one ended, so the three are found only in this order: the
    // choice, the analysis made ready, the gender. If one is missing, the later searches start at
    // the end and find nothing.
    const auto choice = std::find(calls.begin(), calls.end(), "ElegirTraduccionAlternativa(245)");
    const auto ready = std::find(choice, calls.end(), "PonerRetraducir(1)");
    const auto gender = std::find(ready, calls.end(), "PonerGeneroDeSustantivo(0)");
    QVERIFY(choice != calls.end());
    QVERIFY(ready != calls.end());
    QVERIFY(gender != calls.end());
  }

  // «"I am tired," she said.»: the opening quote offers no category, the
  // author rows act through the first word that does.
  void authorRowsSelectTheFirstWordWithACategory() {
    SyntaxBench b("\" I am tired, \" she said.");
    b.script = [](ScriptedAnalysis& a) {
      // The blank after the quote makes it a word of its own, word 0. With no categories it cannot
      // carry the change, so "I", word 1, is the one to select.
      a.WordCategories[0] = {};
      a.Answers["HayPrimeraPersonaEnFrase"] = 1;
      a.Answers["HayOpcionFormatoDeNoticias"] = 1;
    };
    QTXAdvancedOptions.Style = TEstilo::esNormal;
    b.Start();
    b.A().Calls.clear();
    b.W().ipGeneroAutor->SetItemIndex(1);
    b.W().ModifierChanged(b.W().ipGeneroAutor);
    const auto& calls = b.A().Calls;
    auto change = std::find(calls.begin(), calls.end(), "PonerGeneroDelAutor(0)");
    QVERIFY(change != calls.end());
    // Looks backwards from the change for the nearest selection. The bracket in the prefix keeps
    // out ElegirPalabraPorPosicionDeTexto.
    QCOMPARE(*std::find_if(std::make_reverse_iterator(change), calls.rend(),
                           [](const std::string& c) { return c.rfind("ElegirPalabra(", 0) == 0; }),
             std::string("ElegirPalabra(1)"));
    // News format leaves the document's style alone.
    b.W().ipFormatoNoticias->SetItemIndex(0);
    b.W().ModifierChanged(b.W().ipFormatoNoticias);
    QCOMPARE(QTXAdvancedOptions.Style, TEstilo::esNormal);
  }

  // Each click must reach the analysis, whichever value the row shows after the step; three clicks
  // give three calls.
  void theProperNounRowSwitchesOnEveryClick() {
    SyntaxBench b("Bill is here.");
    b.script = [](ScriptedAnalysis& a) { a.Answers["BuscarNombrePropioEnFrase"] = 0; };
    b.Start();
    b.A().Calls.clear();
    for (int i = 0; i < 3; ++i) {
      b.W().ipNombresPropios->StepValue();
      b.W().ModifierChanged(b.W().ipNombresPropios);
    }
    QCOMPARE(b.A().CountCalls("PonerNombrePropio()"), 3);
  }

  // --- The options menu of the status bar.

  void theOptionsMenuOpensOnTheFourthPanelOnly() {
    testing_ui::TestWindow t;
    t.Show();
    int opened = 0;
    t.w.ExecOptionsMenu = [&](QMenu&, const QPoint&) {
      // The flag has to be set while the menu is up and cleared once it has closed, as the last
      // check confirms.
      QVERIFY(t.w.OptionsMenuOpen());
      ++opened;
    };
    QLabel* panel = t.w.StatusPanel(3);
    const QPoint at = panel->mapTo(t.w.statusBar(), QPoint(0, 0));
    QVERIFY(t.w.sbBarraDeEstadoMouseDown(at + QPoint(panel->width() / 2, 2)));
    QVERIFY(!t.w.sbBarraDeEstadoMouseDown(at + QPoint(-3, 2)));
    QVERIFY(!t.w.sbBarraDeEstadoMouseDown(at + QPoint(panel->width() + 3, 2)));
    QCOMPARE(opened, 1);
    QVERIFY(!t.w.OptionsMenuOpen());
  }

  // A choice goes to the global option and to the active document. Style and form of address also
  // raise a flag in the syntax-control window, but a topic raises none.
  void menuChoicesSetTheOptionTheDocumentAndTheWindowsFlags() {
    testing_ui::TestWindow t;
    SetInterfaceEnglish(false);
    t.w.popupmenuOpcionesPopup();
    QAction* law = t.w.OptionsMenuItem("menuitemLeyes");
    QCOMPARE(law->text(), QString("Leyes"));
    TfrControlDeSintaxis& w = *t.w.ControlDeSintaxis();
    // Cleared so that a flag found set later comes from the menu choices below.
    w.CambioEstilo = w.CambioGeneroAutor = false;
    law->trigger();
    QCOMPARE(QTXAdvancedOptions.Topic, TTopico::toLaw);
    QVERIFY(law->isChecked());
    QCOMPARE(t.w.ActiveEditor()->DocumentTopic(), TTopico::toLaw);
    t.w.OptionsMenuItem("menuitemNegocios")->trigger();
    QCOMPARE(QTXAdvancedOptions.Topic, TTopico::toBusiness);
    QVERIFY(!w.CambioEstilo && !w.CambioGeneroAutor && !w.CambioNumeroAutor && !w.CambioTratamiento);
    t.w.OptionsMenuItem("menuitemEstiloNoticias")->trigger();
    t.w.OptionsMenuItem("menuitemModoInformal")->trigger();
    QVERIFY(w.CambioEstilo && w.CambioTratamiento);
    QCOMPARE(t.w.ActiveEditor()->DocumentStyle(), TEstilo::esNews);
    QCOMPARE(t.w.ActiveEditor()->DocumentMode(), TDireccion::Informal);
    // Values out of range check nothing.
    QTXAdvancedOptions.Topic = static_cast<TTopico>(9);
    t.w.CheckOptionsMenuItems();
    QVERIFY(!t.w.OptionsMenuItem("menuitemLeyes")->isChecked());
    QVERIFY(!t.w.OptionsMenuItem("menuitemNinguno")->isChecked());
    SetInterfaceEnglish(true);
  }

  // --- Formatting of an accepted phrase.

  void theAcceptedPhraseTakesTheSourceFormatting() {
    SyntaxBench b("");
    // The text is inserted through a cursor because the bench takes plain text only.
    QTextCursor c(b.E()->SourceEdit->document());
    c.insertText("Old ");
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText("bank", bold);
    // The plain format is given explicitly, since text inserted without one would go on in bold.
    c.insertText(" stands. Next one.", QTextCharFormat());
    b.Start();
    QCOMPARE(b.W().deOracionATraducir->SourceEdit->toPlainText(), QString("Old bank stands"));
    b.Trigger("acSyntaxControlOK");
    QTextEdit* out = b.E()->TranslationEdit;
    QCOMPARE(out->toPlainText(), QString("OLD BANK STANDS. "));
    QCOMPARE(FormatAt(out, 4).fontWeight(), int(QFont::Bold));
    QCOMPARE(FormatAt(out, 8).fontWeight(), int(QFont::Bold));  // the blank after it
    QCOMPARE(FormatAt(out, 0).fontWeight(), int(QFont::Normal));
    QCOMPARE(FormatAt(out, 10).fontWeight(), int(QFont::Normal));
  }
};

}  // namespace

// The class is local to this file, so the test can be created only from here. The object has no
// parent and belongs to the caller.
QObject* NewSyntaxControlTest() { return new SyntaxControlTest; }

}  // namespace parlino

#include "SyntaxControlTest.moc"
