/*
 * Drives the main window's commands the way a user would and checks what they leave in the panes,
 * the files on disk and the recorded messages. A test slot builds a Window, fills a pane with
 * Edit, places the caret with Select, then triggers an action, emits a signal or calls a handler
 * directly. Callbacks set by the fixture, or replaced in a test, answer the dialogs, so no
 * question waits for a person. The global options, the stored settings and one temporary folder
 * outlive a single Window, which is why init() resets options and list before each slot, and why
 * restart tests destroy one Window before building the next.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QProcess>
#include <QTextDocumentWriter>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <filesystem>

#include "common/Common_Ini.h"
#include "common/IniFile.h"
#include "platform/ProcessStart.h"
#include "platform/tests/FakeProgramsFolder.h"
#include "qtxpro/document/TextConverters.h"
#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/document/PhraseTable.h"
#include "qtxpro/ui/DocumentExplorer.h"
#include "qtxpro/ui/FindReplaceDialog.h"
#include "qtxpro/ui/MainWindow.h"
#include "qtxpro/ui/PaneText.h"
#include "qtxpro/ui/SpellingDialog.h"
#include "forms/FontColorDialog.h"
#include "qtxpro/ui/tests/FakeConverters.h"
#include "qtxpro/ui/tests/MainWindowFixture.h"
#include "qtxpro/ui/tests/UiTests.h"

namespace parlino {
namespace {

using Explorer = TfrExploradorDeDocumentos;

using testing_ui::Edit;
using testing_ui::WriteAll;

// The anchor goes to start and the caret to end; equal values leave a bare caret with no
// selection. textCursor() hands out a copy, so nothing changes in the pane until setTextCursor()
// puts it back.
void Select(QTextEdit* pane, int start, int end) {
  QTextCursor c = pane->textCursor();
  c.setPosition(start);
  c.setPosition(end, QTextCursor::KeepAnchor);
  pane->setTextCursor(c);
}

// A shown, active window; closing questions are answered No.
struct Window : testing_ui::TestWindow {
  // Showing happens in the constructor because the pane focus and the shortcuts the tests rely on
  // need a shown, active window.
  Window() { Show(); }
  // The active editor is looked up on each call, so after a new document or a change of tab the
  // same call returns another document's pane. A pane pointer kept in a local variable does not
  // follow.
  QTextEdit* Source() { return Editor()->SourceEdit; }
  QTextEdit* Translation() { return Editor()->TranslationEdit; }
  QStringList Recent() { return w.frExploradorDeDocumentos->Documents(Explorer::kRecentlyOpened); }
  QStringList Open() { return w.frExploradorDeDocumentos->Documents(Explorer::kOpenDocuments); }
};

// Qt Test runs the private slots in declaration order on one object. Files left in dir_ by one
// slot are still there for the next, so slots that write files use names of their own; keep that
// up when adding one.
class MainWindowCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls init() before each test slot by its name, and skips the slot if a check in here
  // fails.
  void init() {
    testing_ui::ResetOptions();
    QVERIFY(dir_.isValid());
    Window t;  // every test starts without recently opened documents
    // The emptied list has to survive this Window's destruction to reach the test's own Window;
    // theExplorerKeepsTheClosedDocumentsAcrossARestart checks that it does.
    t.w.frExploradorDeDocumentos->acExplorerEmptyClosedDocumentsExecute();
  }

  void theFormattingBarFollowsTheCaretWithoutEditing() {
    Window t;
    QTextEdit* pane = t.Source();
    pane->setFocus();
    Edit(pane, "plain bold");
    // In "plain bold" the word "bold" takes positions 6 to 10, so a caret at 8 lies within it and
    // one at 2 lies within "plain".
    Select(pane, 6, 10);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setFontPointSize(14);
    pane->textCursor().mergeCharFormat(bold);
    // The change is recorded twice, in the text document and in the editor's own Modified; both
    // are cleared so that either one being set later shows up below.
    pane->document()->setModified(false);
    t.Editor()->SetModified(false);
    // Taken after the set-up edits, so that the comparison covers only what moving the caret does.
    // Updating the font button and the size box must not write the shown format back into the
    // text.
    const int undoSteps = pane->document()->availableUndoSteps();
    const QString html = pane->toHtml();

    Select(pane, 8, 8);  // inside "bold"
    QVERIFY(t.w.btNegrita->isChecked());
    QCOMPARE(t.w.tbTamannoFuente->value(), 14);
    Select(pane, 2, 2);
    QVERIFY(!t.w.btNegrita->isChecked());
    QCOMPARE(pane->toHtml(), html);
    QCOMPARE(pane->document()->availableUndoSteps(), undoSteps);
    QVERIFY(!pane->document()->isModified());
    QVERIFY(!t.Editor()->Modified);

    // The buttons and boxes change the selection; the size never goes below 2.
    Select(pane, 0, 5);
    t.w.btItalica->trigger();
    QVERIFY(pane->document()->findBlock(0).begin().fragment().charFormat().fontItalic());
    QVERIFY(t.w.btItalica->isChecked());
    t.w.tbTamannoFuente->setValue(1);
    QCOMPARE(pane->textCursor().charFormat().fontPointSize(), 2.0);

    // The font dialog starts with the selection's font and colour; its Apply
    // button acts at once, even when the dialog is then cancelled;
    // confirming applies too.
    Select(pane, 0, 5);
    QColor shown;
    // The modal dialog blocks trigger() until it closes, so the steps inside it are queued first;
    // the zero timer fires once the dialog's own event loop runs. A failed check in here leaves
    // only the lambda, while the test is still recorded as failed.
    QTimer::singleShot(0, &t.w, [&] {
      auto* dialog = qobject_cast<TFontColorDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      QVERIFY(dialog->CurrentFont().italic());
      shown = dialog->CurrentColour();
      dialog->comboSize->setCurrentText("17");
      dialog->SetColour(Qt::red);
      dialog->buttonApply->click();
      QCOMPARE(pane->textCursor().charFormat().foreground().color(), QColor(Qt::red));
      // Set after Apply and then cancelled: the selection must stay red at 17 points, so Cancel
      // drops only what was changed since the last Apply.
      dialog->SetColour(Qt::darkGreen);
      dialog->buttonCancel->click();
    });
    t.w.Action("acFormatFonts")->trigger();
    QCOMPARE(shown, QColor(Qt::black));
    QCOMPARE(pane->textCursor().charFormat().fontPointSize(), 17.0);
    QCOMPARE(pane->textCursor().charFormat().foreground().color(), QColor(Qt::red));
    QTimer::singleShot(0, &t.w, [&] {
      auto* dialog = qobject_cast<TFontColorDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      QCOMPARE(dialog->CurrentColour(), QColor(Qt::red));
      dialog->checkUnderline->setChecked(true);
      dialog->comboSize->setCurrentText("9");
      dialog->buttonOk->click();
    });
    // This time the handler is called directly instead of through the action. Only underline and
    // size are changed in the dialog, so the red applied earlier has to come through the
    // confirmation untouched.
    t.w.acFormatFontsExecute();
    QCOMPARE(pane->textCursor().charFormat().fontPointSize(), 9.0);
    QVERIFY(pane->textCursor().charFormat().fontUnderline());
    QCOMPARE(pane->textCursor().charFormat().foreground().color(), QColor(Qt::red));
  }

  void newDocumentsTypeInTheOptionsDefaultFont() {
    // The options are set before the window and the new document exist, since the document is
    // expected to start with the font they hold.
    QTXGeneralOptions.DefaultFontName = "Arial";
    QTXGeneralOptions.DefaultFontSize = 12;
    QTXGeneralOptions.DefaultFontStyle = fsBold | fsItalic;
    // 16711680 is 0xFF0000. With blue in the high byte, that is blue 255, green 0 and red 0, which
    // Qt writes as #0000FF; reading it in the usual RGB order would give red.
    QTXGeneralOptions.DefaultFontColor = 16711680;  // 0x00BBGGRR: blue
    Window t;
    t.w.acFileNewExecute();
    for (QTextEdit* pane : {t.Source(), t.Translation()}) {
      pane->setFocus();
      QTest::keyClicks(pane, "Hola");
      // Reads the format stored with the typed characters, not the widget's font, so a default
      // that only changed how the pane looks would not pass.
      const QTextCharFormat typed = pane->document()->firstBlock().begin().fragment().charFormat();
      const QFont font = typed.font();
      QCOMPARE(font.family(), QString("Arial"));
      QCOMPARE(font.pointSize(), 12);
      QVERIFY(font.bold() && font.italic() && !font.underline());
      QCOMPARE(typed.foreground().color(), QColor("#0000FF"));
    }
  }

  void findNextStartsAfterTheSelectionOrAtTheStart() {
    Window t;
    QTextEdit* pane = t.Source();
    pane->setFocus();
    // "cat" starts at 4, the one in "cats" at 13 and "Cat" at 19. The expected positions below are
    // these three.
    Edit(pane, "one cat, two cats, Cat.");
    t.w.fdBuscarPalabra->SetFindText("cat");
    Select(pane, 20, 20);  // a caret without a selection: from the start
    emit t.w.fdBuscarPalabra->FindNext();
    QCOMPARE(pane->textCursor().selectionStart(), 4);
    emit t.w.fdBuscarPalabra->FindNext();
    QCOMPARE(pane->textCursor().selectionStart(), 13);
    emit t.w.fdBuscarPalabra->FindNext();
    QCOMPARE(pane->textCursor().selectionStart(), 19);  // case aside
    t.w.fdBuscarPalabra->SetMatchCase(true);
    // The selection ends at 5, inside the first "cat" that starts at 4. Searching from its end
    // misses that one, and with case matched the next hit is in "cats" at 13.
    Select(pane, 0, 5);
    emit t.w.fdBuscarPalabra->FindNext();
    QCOMPARE(pane->textCursor().selectionStart(), 13);
    t.w.fdBuscarPalabra->SetWholeWord(true);
    // With whole words and case both required, nothing after position 5 fits: "cats" is longer and
    // "Cat" differs in case. The search reports this without wrapping back to the match at 4, and
    // leaves the selection where it was.
    Select(pane, 0, 5);
    emit t.w.fdBuscarPalabra->FindNext();
    QCOMPARE(t.messages, QStringList({"Parlino has finished searching the document. The search item was not found."}));
    QCOMPARE(pane->textCursor().selectionStart(), 0);
  }

  void replaceAllCountsEachOccurrenceOnceAndEnds() {
    // selectionEnd 0 means a bare caret, so the whole text is searched. "banana" with "a" to "aa"
    // gives 3 and not an endless run, because the search must resume after the inserted text. In
    // the second row "Cat" fails on case and "concat" on whole word, leaving 1.
    const struct {
      QString text, search, replacement;
      bool wholeWord, matchCase;
      int selectionEnd;
      int count;
      QString result;
    } cases[] = {
        {"banana", "a", "aa", false, false, 0, 3, "baanaanaa"},
        {"The cat, the Cat, concat", "cat", "dog", true, true, 0, 1, "The dog, the Cat, concat"},
        {"a a a", "a", "b", false, false, 1, 2, "a b b"},  // from the selection's end
        {"xx", "x", "", false, false, 0, 2, ""},
    };
    for (const auto& c : cases) {
      Window t;
      QTextEdit* pane = t.Source();
      pane->setFocus();
      Edit(pane, c.text);
      Select(pane, 0, c.selectionEnd);
      t.w.rdReemplazarPalabra->SetFindText(c.search);
      t.w.rdReemplazarPalabra->SetReplaceText(c.replacement);
      t.w.rdReemplazarPalabra->SetWholeWord(c.wholeWord);
      t.w.rdReemplazarPalabra->SetMatchCase(c.matchCase);
      // The handler returns the count and also puts it in the closing message, so both are
      // compared with the same number.
      QCOMPARE(t.w.rdReemplazarPalabraReplaceAll(), c.count);
      QCOMPARE(pane->toPlainText(), c.result);
      QCOMPARE(t.messages.last(),
               QString("Parlino has completed its search of the document and has made %1 replacements.").arg(c.count));
    }
  }

  void closingTheReplaceDialogStopsAReplaceAll() {
    Window t;
    QTextEdit* pane = t.Source();
    pane->setFocus();
    Edit(pane, "a a a a");
    t.w.rdReemplazarPalabra->SetFindText("a");
    t.w.rdReemplazarPalabra->SetReplaceText("b");
    t.w.rdReemplazarPalabra->show();
    // Queued before the run starts, so the close arrives when Replace All first lets events
    // through. One replacement is done by then, which gives "b a a a" and a count of 1.
    QTimer::singleShot(0, t.w.rdReemplazarPalabra, &QDialog::close);
    QCOMPARE(t.w.rdReemplazarPalabraReplaceAll(), 1);
    QCOMPARE(pane->toPlainText(), QString("b a a a"));
    // The dialog is already closed now, yet the other three are replaced: closing stops the run in
    // progress, not later ones. The caret goes back to the start so that the search covers the
    // whole text.
    Select(pane, 0, 0);
    QCOMPARE(t.w.rdReemplazarPalabraReplaceAll(), 3);
    // One replace moves on from the end of what it put in.
    Edit(pane, "aa");
    Select(pane, 0, 0);
    t.w.rdReemplazarPalabra->SetReplaceText("ba");
    // The first replace turns "aa" into "baa" and goes on from position 2, so the second takes the
    // last "a" and gives "baba". Resuming inside the inserted text would hit its "a" at 1 and give
    // "bbaa".
    t.w.rdReemplazarPalabraReplace();
    t.w.rdReemplazarPalabraReplace();
    QCOMPARE(pane->toPlainText(), QString("baba"));
  }

  void accentKeysInsertAtTheCaret() {
    const struct {
      int key;
      Qt::KeyboardModifiers modifiers;
      QString text;
    } cases[] = {
        {Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier, "\u00FC"},
        {Qt::Key_N, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, "\u00D1"},
        {Qt::Key_A, Qt::ControlModifier | Qt::AltModifier, "\u00E1"},
    };
    Window t;
    // Key shortcuts are delivered only to an active window, and activation may come some time
    // after show(), so the test waits for it before sending keys.
    QVERIFY(QTest::qWaitForWindowActive(&t.w));
    QTextEdit* pane = t.Source();
    pane->setFocus();
    for (const auto& c : cases) {
      Edit(pane, "ver-g-enza");
      // Position 4 to 5 is the "g" of "ver-g-enza", so the first case must give "ver-ü-enza"; a
      // character inserted beside the selection would leave the "g" in.
      Select(pane, 4, 5);  // the selection is replaced
      QTest::keyClick(pane, static_cast<Qt::Key>(c.key), c.modifiers);
      QCOMPARE(pane->toPlainText(), "ver-" + c.text + "-enza");
    }
    QCOMPARE(t.w.findChild<QAction*>("actionInsertQuestion")->toolTip(), QString("Insert '\u00BF'"));
  }

  void theRecentListShowsFourAndDropsAMissingFile() {
    Window t;
    QMenu* file = t.w.menuBar()->findChild<QMenu*>("btOpcion1");
    auto item = [&](int i) { return t.w.findChild<QAction*>(QString("menuitem%1").arg(i)); };
    // The entries are brought up to date when the menu is about to show. The test emits that
    // signal itself instead of opening the menu, and must do so again after each change to the
    // list.
    emit file->aboutToShow();
    QVERIFY(!item(1)->isVisible() && !item(5)->isVisible());
    QStringList names;
    for (int i = 1; i <= 6; ++i) {
      names << dir_.filePath(QString("doc%1.txt").arg(i));
      WriteAll(names.last(), "Text.");
      QVERIFY(t.w.AbrirDocumento(names.last()));
      QVERIFY(t.w.acFileCloseExecute());
    }
    emit file->aboutToShow();
    for (int i = 1; i <= 4; ++i) {
      QVERIFY(item(i)->isVisible());
      // Newest first: entry 1 is names[5], which is doc6.txt, and entry 4 is names[2], doc3.txt.
      // The list itself still holds all six; only the menu stops at four.
      QCOMPARE(item(i)->text(), QString("&%1 ").arg(i) + names[6 - i]);
    }
    QVERIFY(item(5)->isVisible());
    QCOMPARE(t.Recent().size(), 6);

    // A recent document opens from its entry and leaves the list.
    item(2)->trigger();
    QCOMPARE(t.Editor()->FileName(), names[4]);
    QVERIFY(!t.Recent().contains(names[4]));
    QVERIFY(t.w.acFileCloseExecute());

    // Closing doc5.txt put it back at the head of the list, so doc6.txt, names[5], is now the
    // second entry. Its file is deleted, yet the entry still shows: the check for the file comes
    // when the entry is chosen, not when the menu opens.
    QFile::remove(names[5]);
    emit file->aboutToShow();
    QCOMPARE(item(2)->text(), "&2 " + names[5]);
    item(2)->trigger();
    QCOMPARE(t.messages, QStringList({"'" + names[5] + "' no longer exists; it has been removed from the list."}));
    QVERIFY(!t.Recent().contains(names[5]));
    QVERIFY(t.Editor()->FileName().isEmpty());
  }

  void saveAsMovesEveryFileAndLeavesTheOldOnes() {
    QTXGeneralOptions.CreateBackupCopy = true;
    const QString first = dir_.filePath("Letter.rtf");
    const QString second = dir_.filePath("Copy.rtf");
    {
      Window t;
      Edit(t.Source(), "Hello there. Good bye.");
      Edit(t.Translation(), "Hola. Adi\u00F3s.");
      TSpellDoubleEditor* e = t.Editor();
      // Phrase tables are added so that the save has more than text to carry. The reopened copy at
      // the end must have both tables again, with two phrases for "Hola. Adiós.".
      e->SourceTable = CrearTablaDeFrases();
      QVERIFY(DividirEnFrases(nullptr, *e->SourceTable, TextoDePanel(*e->SourceEdit->document()), false, false, 1));
      e->TranslationTable = CrearTablaDeFrases();
      QVERIFY(DividirEnFrases(nullptr, *e->TranslationTable, TextoDePanel(*e->TranslationEdit->document()), false,
                              false, 0));
      t.saveName = first;
      QVERIFY(t.w.acFileSaveExecute());
      // Drops the names recorded by the first save, so the list below holds exactly what Save As
      // wrote, in the order it was written.
      t.written.clear();
      t.saveName = second;
      QVERIFY(t.w.acFileSaveAsExecute());
      QCOMPARE(t.written, QStringList({"Copy.rtf", "Copy.Tra.rtf", "Copy.Bak", "Copy.Trb", "Copy.rtf.qtx"}));
      QCOMPARE(e->FileName(), second);
      QCOMPARE(t.w.pcArchivos->ActivePage()->Caption(), QString("Copy.rtf"));
      QCOMPARE(t.Open(), QStringList({second}));
      QVERIFY(!e->Modified);
      // A cancelled dialog changes nothing.
      t.saveName.clear();
      QVERIFY(!t.w.acFileSaveAsExecute());
      QCOMPARE(e->FileName(), second);
    }
    for (const char* old : {"Letter.rtf", "Letter.Tra.rtf", "Letter.Bak", "Letter.Trb", "Letter.rtf.qtx"}) {
      QVERIFY2(QFileInfo::exists(dir_.filePath(old)), qPrintable(old));
    }
    // The first window is gone by now, so texts and tables can only come from the files of the
    // copy.
    Window t;
    QVERIFY(t.w.AbrirDocumento(second));
    QCOMPARE(t.Source()->toPlainText(), QString("Hello there. Good bye."));
    QCOMPARE(t.Translation()->toPlainText(), QString("Hola. Adi\u00F3s."));
    QVERIFY(t.Editor()->SourceTable && t.Editor()->TranslationTable);
    QCOMPARE(CantidadDeFrases(t.Editor()->TranslationTable.get()), 2);
  }

  void saveAsOntoAnotherOpenDocument() {
    const QString held = dir_.filePath("held.txt");
    WriteAll(held, "Old.");
    Window t;
    QVERIFY(t.w.AbrirDocumento(held));
    Edit(t.Source(), "Changed.");
    t.w.acFileNewExecute();
    Edit(t.Source(), "New text.");
    t.saveName = held;
    QVERIFY(!t.w.acFileSaveAsExecute());
    QCOMPARE(t.messages, QStringList({"'held.txt' is open in another tab with unsaved changes"}));
    // The refused save leaves both tabs in place. Two pages also means that the blank document a
    // window starts with did not keep a tab of its own once held.txt was opened.
    QCOMPARE(t.w.pcArchivos->PageCount(), 2);
    t.w.pcArchivos->SetActivePage(t.w.pcArchivos->Pages(0));
    // Only the flag is cleared; the pane still reads "Changed.". With no unsaved changes reported,
    // Save As may now take over the file, and the older tab goes with its text.
    t.Editor()->SetModified(false);
    t.w.pcArchivos->SetActivePage(t.w.pcArchivos->Pages(1));
    QVERIFY(t.w.acFileSaveAsExecute());
    QCOMPARE(t.w.pcArchivos->PageCount(), 1);
    QCOMPARE(t.Open(), QStringList({held}));
    QCOMPARE(testing_ui::ReadAll(held), QByteArray("New text."));
  }

  void aFailedSaveAsOntoAnotherOpenDocumentKeepsItsTab() {
    const QString held = dir_.filePath("other.txt");
    WriteAll(held, "Old.");
    Window t;
    QVERIFY(t.w.AbrirDocumento(held));
    // The tab holding other.txt has no unsaved changes, so this save is not refused for that
    // reason and goes on to the write itself.
    t.w.acFileNewExecute();
    Edit(t.Source(), "New text.");
    // A folder now stands where the file was: the save cannot land.
    QVERIFY(QFile::remove(held));
    QVERIFY(QDir().mkdir(held));
    t.saveName = held;
    QVERIFY(!t.w.acFileSaveAsExecute());
    // The other document's tab may go only after the write has succeeded. Closing it first would
    // lose "Old." here, since the file no longer exists on disk.
    QCOMPARE(t.w.pcArchivos->PageCount(), 2);
    QCOMPARE(t.Open(), QStringList({held, "Untitled"}));
    t.w.pcArchivos->SetActivePage(t.w.pcArchivos->Pages(0));
    QCOMPARE(t.Source()->toPlainText(), QString("Old."));
    QVERIFY(QFileInfo(held).isDir());
  }

  void noKeystrokeReachesTwoShortcuts() {
    // The keyboard offers a shifted sign both as itself and as Shift with
    // its key (US layout), so "Ctrl+Alt+!" and "Shift+Ctrl+Alt+1" are one
    // keystroke; two commands on one keystroke insert nothing.
    const QString shifted = "!@#$%^&*()_+{}|:\"<>?~";
    // Matched to the string above by position: "(" is at index 8 in both its row and here, where
    // it gives "9". Both strings must keep the same length and order.
    const QString base = "1234567890-=[]\\;',./`";
    auto keystroke = [&](const QKeySequence& sequence) {
      // Only the first key combination of a sequence is compared.
      QKeyCombination combination = sequence[0];
      const int key = combination.key();
      // Key codes from 0x80 up, such as function keys, are not plain ASCII signs and are left as
      // they are. A sign found in the list is rewritten as Shift plus its base key, so both
      // spellings end up as the same number.
      const qsizetype at = key < 0x80 ? shifted.indexOf(QChar(key)) : -1;
      if (at >= 0)
        combination = QKeyCombination(combination.keyboardModifiers() | Qt::ShiftModifier,
                                      static_cast<Qt::Key>(base.at(at).unicode()));
      return combination.toCombined();
    };
    // Shortcuts change with the language, for instance Open is Ctrl+O in English and Ctrl+A in
    // Spanish, so each language gets its own window and its own map of owners.
    for (bool english : {true, false}) {
      Window t;
      t.w.ChooseInterfaceLanguage(english);
      QHash<int, QString> owners;
      for (QAction* a : t.w.findChildren<QAction*>()) {
        for (const QKeySequence& sequence : a->shortcuts()) {
          const int k = keystroke(sequence);
          QVERIFY2(!owners.contains(k),
                   qPrintable(sequence.toString() + ": " + owners.value(k) + " and " + a->objectName()));
          owners[k] = a->objectName();
        }
      }
    }
  }

  void theInterfaceLanguageIsKeptAndEverythingFollowsIt() {
    const QString name = dir_.filePath("lang.txt");
    WriteAll(name, "Hello.");
    {
      Window t;
      QVERIFY(t.w.AbrirDocumento(name));
      // Filled while the interface is still English, so the Spanish total checked below proves
      // that the switch also relabels a list already on show.
      t.w.frPalabrasNoTraducidas->FillList();
      t.w.Action("acToolsInterfaceLanguageSpanish")->trigger();
      QVERIFY(t.w.PanelText(0).startsWith("Fil:"));
      QCOMPARE(t.w.frPalabrasNoTraducidas->lvListaPalabrasSinTraducir->topLevelItem(0)->text(0),
               QString("Total de palabras: 0"));
      QCOMPARE(t.w.findChild<QAction*>("actionInsertMinA")->toolTip(), QString("Insertar '\u00E1'"));

      // Ctrl+A is Open in Spanish: the pane does not take it as Select All.
      QStringList asked;
      // An empty name stands for a cancelled dialog: the request is recorded and no document is
      // opened.
      t.w.ChooseOpenFile = [&](QString&) {
        asked << "open";
        return QString();
      };
      t.Source()->setFocus();
      Select(t.Source(), 0, 0);
      QTest::keyClick(t.Source(), Qt::Key_A, Qt::ControlModifier);
      QCOMPARE(asked, QStringList({"open"}));
      QVERIFY(!t.Source()->textCursor().hasSelection());
      // With Ctrl+A taken by Open, Select All answers to Ctrl+E in Spanish.
      QTest::keyClick(t.Source(), Qt::Key_E, Qt::ControlModifier);
      QCOMPARE(t.Source()->textCursor().selectedText(), QString("Hello."));

      t.w.Action("acChangeInterfaceLanguage")->trigger();
      QVERIFY(t.w.PanelText(0).startsWith("Row:"));
      QCOMPARE(t.w.findChild<QAction*>("actionInsertMinA")->toolTip(), QString("Insert '\u00E1'"));
      t.w.Action("acChangeInterfaceLanguage")->trigger();  // Spanish again, and kept so
    }
    // The next start reads the choice back.
    TGeneralOptions options;
    TFileLocations locations;
    // Reads the stored settings into fresh local structures, so the values still held in the
    // global options cannot make the check pass.
    ReadGeneralOptionsAndLocations(options, locations, "");
    QVERIFY(!options.EnglishInterface);
    // The window above left the process in Spanish, so the language is put back by hand.
    SetInterfaceEnglish(true);
  }

  void switchingTheInterfaceLanguageRelabelsAtOnce() {
    Window t;
    QMenu* file = t.w.menuBar()->findChild<QMenu*>("btOpcion1");
    t.w.Action("acChangeInterfaceLanguage")->trigger();
    QCOMPARE(file->title(), QString("&Archivo"));
    QCOMPARE(t.w.Action("acFileOpen")->shortcut(), QKeySequence("Ctrl+A"));
    QCOMPARE(t.w.frExploradorDeDocumentos->windowTitle(), QString("Explorador de documentos"));
    // The name of an unsaved document is interface text too, so its entry in the explorer has to
    // change with the language, and back again below.
    QCOMPARE(t.Open(), QStringList({"Sin t\u00EDtulo"}));
    QCOMPARE(t.w.rdReemplazarPalabra->windowTitle(), QString("Reemplazar"));
    t.w.Action("acChangeInterfaceLanguage")->trigger();
    QCOMPARE(file->title(), QString("&File"));
    QCOMPARE(t.w.Action("acFileOpen")->shortcut(), QKeySequence("Ctrl+O"));
    QCOMPARE(t.Open(), QStringList({"Untitled"}));
  }

  void theExplorerKeepsTheClosedDocumentsAcrossARestart() {
    const QString name = dir_.filePath("kept.txt");
    WriteAll(name, "Kept.");
    {
      // Three windows in turn stand for three runs of the program, each destroyed before the next
      // starts. The first puts the open document on the closed list by closing, the second finds
      // it and empties the list, and the third shows that the emptying was kept as well.
      Window t;
      QVERIFY(t.w.AbrirDocumento(name));
      QCOMPARE(t.Open(), QStringList({name}));
      QVERIFY(t.w.close());
    }
    {
      Window t;
      QCOMPARE(t.Recent(), QStringList({name}));
      t.w.frExploradorDeDocumentos->acExplorerEmptyClosedDocumentsExecute();
      QVERIFY(t.Recent().isEmpty());
    }
    Window t;
    QVERIFY(t.Recent().isEmpty());
  }

  void theClosedDocumentsSectionReadsUpToTheFirstMissingKey() {
    const std::string longPath = "/" + std::string(300, 'd') + "/x.rtf";
    // Entries are read from Document0 upwards and each goes on top of the earlier ones, so /a, /b,
    // /c load as /c, /b, /a. Count is an upper limit: 5 with two keys gives two entries, and 0
    // gives none although Document0 is there.
    const struct {
      const char* text;
      QStringList loaded;
    } cases[] = {
        {"[Closed Documents]\nCount=3\nDocument0=/a\nDocument1=/b\nDocument2=/c\n", {"/c", "/b", "/a"}},
        {"[Closed Documents]\nCount=5\nDocument0=/a\nDocument1=/b\n", {"/b", "/a"}},
        {"[Closed Documents]\nCount=0\nDocument0=/a\n", {}},
        {"", {}},
    };
    Window t;
    for (const auto& c : cases) {
      // One window serves all the cases, so the entries of the case before have to go first.
      t.w.frExploradorDeDocumentos->acExplorerEmptyClosedDocumentsExecute();
      IniFile file;
      file.SetText(c.text);
      t.w.frExploradorDeDocumentos->LoadClosedDocuments(&file);
      QCOMPARE(t.Recent(), c.loaded);
    }
    // Written back under the same keys; long paths are kept whole.
    t.w.frExploradorDeDocumentos->AddDocumentNode(Explorer::kRecentlyOpened, QString::fromStdString(longPath));
    t.w.frExploradorDeDocumentos->AddDocumentNode(Explorer::kRecentlyOpened, "/z");
    IniFile out;
    t.w.frExploradorDeDocumentos->SaveClosedDocuments(&out);
    // The last case loaded nothing, so the two paths just added are the whole list. The older one
    // is written as Document0, the order that loading turns back into newest first. longPath has
    // 307 characters.
    QCOMPARE(out.ReadInteger(kClosedDocumentsSection, "Count", -1), 2);
    QCOMPARE(out.ReadString(kClosedDocumentsSection, "Document0", ""), longPath);
    QCOMPARE(out.ReadString(kClosedDocumentsSection, "Document1", ""), std::string("/z"));
  }

  void misspeltWordsAreMarkedAndCorrectedInTheirPanesLanguage() {
    Window t;
    if (t.w.SpellerFor(true) == nullptr || t.w.SpellerFor(false) == nullptr) {
      QSKIP("the en_US and es_ES Hunspell dictionaries are not installed (scripts/install-deps)");
    }
    t.Editor()->SetDocumentEnglishText(true);
    Edit(t.Source(), "This is a tesst.");
    Edit(t.Translation(), "Esto es una pruebba.");
    // Looks at the extra formats laid over the text by its layout, not at the text's own character
    // formats, so marks are not mistaken for document formatting. Only the first block is
    // searched, and a range covers start up to but not including start + length.
    auto marked = [](QTextEdit* pane, int at) {
      for (const QTextLayout::FormatRange& r : pane->document()->firstBlock().layout()->formats()) {
        if (r.start <= at && at < r.start + r.length && r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline) {
          return true;
        }
      }
      return false;
    };
    // Position 11 lies in "tesst", which starts at 10, and position 13 in "pruebba", which starts
    // at 12. Position 1 is in a correct word of either text.
    QVERIFY(marked(t.Source(), 11));
    QVERIFY(!marked(t.Source(), 1));
    QVERIFY(marked(t.Translation(), 13));
    QVERIFY(!marked(t.Translation(), 1));

    QStringList words, offered;
    QString correction = "test";
    // Stands in for the user at the dialog. correction is captured by reference, so the later
    // assignment changes the next answer; words gathers one entry for each time the dialog comes
    // up, which shows that each misspelling is asked about once.
    t.w.RunSpellingDialog = [&](TSpellingDialog& d) {
      words << d.CurrentWord();
      offered = d.Suggestions();
      d.SetChangeTo(correction);
      d.Change();
    };
    t.Source()->setFocus();
    t.w.acToolsSpellCheckerExecute();
    QVERIFY(offered.contains("test"));
    QCOMPARE(t.Source()->toPlainText(), QString("This is a test."));
    correction = "prueba";
    // The focus decides which pane is checked, and with it the language of the suggestions.
    t.Translation()->setFocus();
    t.w.acToolsSpellCheckerExecute();
    QCOMPARE(words, QStringList({"tesst", "pruebba"}));
    QVERIFY(offered.contains("prueba"));
    QCOMPARE(t.Translation()->toPlainText(), QString("Esto es una prueba."));
    QCOMPARE(t.messages.last(), QString("The spelling check is complete."));

    // The other direction: the source pane is Spanish now, and back.
    Edit(t.Source(), "Una prueba.");
    QVERIFY(marked(t.Source(), 6));
    t.w.Action("acChangeTranslationDirection")->trigger();
    QVERIFY(!GeneralOptions.EnglishToSpanish);
    QVERIFY(t.w.Action("acTranslationDirectionSpanishToEnglish")->isChecked());
    QVERIFY(!marked(t.Source(), 6));
    t.w.Action("acChangeTranslationDirection")->trigger();
    QVERIFY(GeneralOptions.EnglishToSpanish);
    QVERIFY(marked(t.Source(), 6));
    // The menu's direction items move the panes' languages too.
    t.w.Action("acTranslationDirectionSpanishToEnglish")->trigger();
    QVERIFY(!GeneralOptions.EnglishToSpanish);
    QVERIFY(!marked(t.Source(), 6));
    // Choosing the direction already in force must neither switch it back nor clear the item's
    // check mark, which a plain checkable action would do on a second trigger.
    t.w.Action("acTranslationDirectionSpanishToEnglish")->trigger();
    QVERIFY(!GeneralOptions.EnglishToSpanish);
    QVERIFY(t.w.Action("acTranslationDirectionSpanishToEnglish")->isChecked());
    t.w.Action("acTranslationDirectionEnglishToSpanish")->trigger();
    QVERIFY(GeneralOptions.EnglishToSpanish);
    QVERIFY(marked(t.Source(), 6));
  }

  void anUntranslatedWordIsFoundAfterTheSelectionThenFromTheStart() {
    Window t;
    TSpellDoubleEditor* e = t.Editor();
    TfrPalabrasNoTraducidas* words = t.w.frPalabrasNoTraducidas;
    words->show();
    QCOMPARE(words->lvListaPalabrasSinTraducir->topLevelItem(0)->text(0), QString("Total words: 0"));
    QVERIFY(!words->lvListaPalabrasSinTraducir->isEnabled());

    Edit(e->SourceEdit, "The zorp saw a zorp.");
    Edit(e->TranslationEdit, "El zorp vio un zorp.");
    // Adding a word twice makes one row with a count of 2. "blick" is added last but comes first
    // in the list, so "zorp" is row 1.
    e->UntranslatedWords.AddWord("zorp");
    e->UntranslatedWords.AddWord("zorp");
    e->UntranslatedWords.AddWord("blick");
    // Stands for a setting the user made in the find dialog. A click in the word list searches
    // through the same dialog, and must leave this as it found it.
    t.w.fdBuscarPalabra->SetWholeWord(true);
    words->FillList();
    QVERIFY(words->lvListaPalabrasSinTraducir->isEnabled());
    QTreeWidgetItem* zorp = words->lvListaPalabrasSinTraducir->topLevelItem(1);
    QCOMPARE(zorp->text(0), QString("zorp"));
    QCOMPARE(zorp->text(1), QString("2"));
    words->lvListaPalabrasSinTraducirChange(zorp);
    words->lvListaPalabrasSinTraducirClick(zorp);
    // One click moves both panes, each to the first "zorp" in its own text: 4 in the source and 3
    // in the translation. The next click goes on to 15 in the source.
    QCOMPARE(e->SourceEdit->textCursor().selectionStart(), 4);
    QCOMPARE(e->TranslationEdit->textCursor().selectionStart(), 3);
    words->lvListaPalabrasSinTraducirClick(zorp);
    QCOMPARE(e->SourceEdit->textCursor().selectionStart(), 15);
    words->lvListaPalabrasSinTraducirClick(zorp);  // none after: from the start again
    QCOMPARE(e->SourceEdit->textCursor().selectionStart(), 4);
    QVERIFY(t.w.fdBuscarPalabra->WholeWord());  // restored after the click
    // Row 0 is "blick", which appears in neither text, so the click ends in a message.
    words->lvListaPalabrasSinTraducirClick(words->lvListaPalabrasSinTraducir->topLevelItem(0));
    QCOMPARE(t.messages, QStringList({"The word 'blick' was not found."}));
  }

  void theHelpMenuOpensTheMakersPagesInTheInterfaceLanguage() {
    platform::FakeProgramsFolder programs;
    programs.AddRecorder("xdg-open");
    Window t;
    const auto opened = [&](const char* action) {
      // Removes the record of the call before, so an action that starts nothing gives an empty
      // string instead of passing on an old address.
      std::filesystem::remove(programs.Folder() / "xdg-open.args");
      t.w.Action(action)->trigger();
      const auto arguments = programs.Arguments("xdg-open");
      return arguments && arguments->size() == 1 ? QString::fromStdString(arguments->front()) : QString();
    };
    // The language changes after the window was built, so the address must be picked when the
    // action is triggered.
    SetInterfaceEnglish(false);
    QCOMPARE(opened("actionHomePage"), QString("https://parlino.example/es/"));
    QCOMPARE(opened("actionWhatsNew"), QString("https://parlino.example/es/"));
    SetInterfaceEnglish(true);
    QCOMPARE(opened("actionProducts"), QString("https://parlino.example/en/products/"));
    QCOMPARE(opened("actionRegisterNow"), QString("https://parlino.example/en/mailing-list"));
    QVERIFY(t.messages.isEmpty());
  }

  void wordDocumentsOpenAndSaveThroughTheirConverter() {
    platform::FakeProgramsFolder programs;
    const testing_ui::ConvertersFrom converters(programs);
    // Imports give a fixed rich text; exports write a Word document.
    programs.AddScript("pandoc",
                       "while [ $# -gt 0 ]; do [ \"$1\" = -o ] && { shift; out=\"$1\"; }; shift; done\n"
                       "case \"$out\" in *.rtf) printf '%s' '{\\rtf1\\ansi Hola {\\b mundo}\\par}' > \"$out\";;\n"
                       "*) printf 'PK\\003\\004word/document.xml' > \"$out\";; esac\n");
    const QString docx = dir_.filePath("Letter.docx");
    // Carries the word "original", which the script never writes, so a source file sent through
    // the converter again would differ from these bytes.
    const QByteArray original = QByteArray("PK\x03\x04", 4) + " original word/document.xml";
    WriteAll(docx, original);
    Window t;
    QVERIFY(t.w.AbrirDocumento(docx, QString()));
    QCOMPARE(t.Source()->toPlainText(), QString("Hola mundo"));
    QCOMPARE(t.Editor()->FileFormat, QString("Word Document (*.docx)"));
    Edit(t.Translation(), "Hello world");
    QVERIFY(t.w.acFileSaveExecute());
    // The source was not changed: its file stays as it was, byte for byte;
    // the translation went through the converter.
    QCOMPARE(testing_ui::ReadAll(docx), original);
    QVERIFY(testing_ui::ReadAll(dir_.filePath("Letter.Tra.docx")).startsWith("PK\x03\x04"));
    QVERIFY(t.messages.isEmpty());

    // A broken Word file: the converter's own words, and no question
    // whether to open its bytes as text.
    programs.AddScript("pandoc", "echo \"couldn't unpack docx container\" >&2\nexit 64");
    const QString broken = dir_.filePath("Broken.docx");
    WriteAll(broken, original);
    const int before = t.w.pcArchivos->PageCount();
    QVERIFY(!t.w.AbrirDocumento(broken, QString()));
    QCOMPARE(t.w.pcArchivos->PageCount(), before);
    QVERIFY(t.binaryAsked.isEmpty());
    QCOMPARE(t.messages.size(), 1);
    QVERIFY2(t.messages[0].startsWith("'Broken.docx' could not be opened: ") &&
                 t.messages[0].contains("couldn't unpack docx container"),
             qPrintable(t.messages[0]));
    t.messages.clear();

    // Without a program a Word file is not shown as raw bytes.
    std::filesystem::remove(programs.Folder() / "pandoc");
    const QString other = dir_.filePath("Other.docx");
    WriteAll(other, original);
    const int pages = t.w.pcArchivos->PageCount();
    QVERIFY(!t.w.AbrirDocumento(other, QString("Word Document (*.docx)")));
    QCOMPARE(t.w.pcArchivos->PageCount(), pages);
    QCOMPARE(t.messages, QStringList({"To open 'Other.docx', install LibreOffice (soffice) or pandoc."}));
  }

  // Over the real programs, when the machine has one.
  void anOpenDocumentTextOpensAndItsTranslationSavesAsWord() {
    if (platform::FindProgram("soffice").empty() && platform::FindProgram("pandoc").empty()) {
      QSKIP("neither LibreOffice (soffice) nor pandoc is installed");
    }
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText("Hola ");
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText("mundo", bold);
    const QString odt = dir_.filePath("Hola.odt");
    if (!platform::FindProgram("soffice").empty()) {
      QTextDocumentWriter writer(odt, "odf");
      QVERIFY(writer.write(&document));
    } else {
      // pandoc reads no OpenDocument file without styles.xml, which Qt's
      // writer leaves out ("Could not find styles.xml"): the file comes from
      // pandoc itself.
      const QString html = dir_.filePath("Hola.html");
      WriteAll(html, "<p>Hola <b>mundo</b></p>");
      // execute() waits for the program to end and returns its exit code, so the file is complete
      // before it is opened below.
      QCOMPARE(QProcess::execute(QString::fromStdString(platform::FindProgram("pandoc")),
                                 {"-f", "html", "-t", "odt", "-o", odt, html}),
               0);
    }
    Window t;
    QVERIFY2(t.w.AbrirDocumento(odt, QString()), qPrintable(t.messages.join('\n')));
    QCOMPARE(t.Source()->toPlainText().trimmed(), QString("Hola mundo"));
    QTextCursor at(t.Source()->document());
    // A cursor's charFormat() describes the character before it. One step past the start of
    // "mundo" therefore reads the "m"; without the + 1 it would read the plain space in front.
    at.setPosition(t.Source()->toPlainText().indexOf("mundo") + 1);
    QVERIFY(at.charFormat().fontWeight() >= QFont::Bold);
    Edit(t.Translation(), "Hello world");
    const QString docx = dir_.filePath("Hello.docx");
    t.saveName = docx;
    // Replaces the fixture's answer, which leaves the offered format alone while saveFormat is
    // empty, by one that also picks the Word format.
    t.w.ChooseSaveFile = [&](QString& format) {
      format = "Word Document (*.docx)";
      return docx;
    };
    QVERIFY(t.w.acFileSaveAsExecute());
    QVERIFY(t.w.acFileCloseExecute());
    // Closed and opened again so that both texts come from disk. Only the source's name is given;
    // its translation has to be found along with it.
    QVERIFY(t.w.AbrirDocumento(docx, QString()));
    QCOMPARE(t.Source()->toPlainText().trimmed(), QString("Hola mundo"));
    QCOMPARE(t.Translation()->toPlainText().trimmed(), QString("Hello world"));
  }

 private:
  // Lives as long as the test object, not one slot, and deletes the folder with its contents when
  // destroyed.
  QTemporaryDir dir_;
};

}  // namespace

// The class sits in an unnamed namespace, so other sources can reach it only through this
// function. The object has no parent; the caller must see to deleting it.
QObject* NewMainWindowCommandsTest() { return new MainWindowCommandsTest; }

}  // namespace parlino

#include "MainWindowCommandsTest.moc"
