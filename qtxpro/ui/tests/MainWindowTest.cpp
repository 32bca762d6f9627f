/*
 * Exercises the document editor's main window, from start-up arguments and file names through
 * opening, saving and closing to menus, shortcuts and dialogs. Many tests build a
 * testing_ui::TestWindow, whose fields stand in for the user: openBinary, saveName, answer and
 * overwriteLeftOut give the replies, while messages, binaryAsked, overwriteAsked and written
 * record what the window did. A test therefore sets its reply before triggering an action and
 * reads the records afterwards. Where a real dialog is wanted, a TfrPrincipal is used directly and
 * a zero-delay timer answers from inside the dialog's event loop. Files go into a temporary folder
 * shared by the tests.
 */
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>
#include <unistd.h>

#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/document/PhraseTable.h"
#include "qtxpro/ui/DocumentFiles.h"
#include "qtxpro/ui/DocumentWindows.h"
#include <QCheckBox>
#include <QTreeWidget>
#include <QLineEdit>
#include "qtxpro/ui/MainWindow.h"
#include "qtxpro/ui/PaneText.h"
#include "qtxpro/ui/tests/MainWindowFixture.h"
#include "qtxpro/ui/tests/UiTests.h"
#include "testing/PipeWatchdog.h"

namespace parlino {
namespace {

using testing_ui::Edit;
using testing_ui::ReadAll;
using testing_ui::WriteAll;
using Window = testing_ui::TestWindow;

// QtTest runs each private slot as a test on the same object, in order of declaration, with init
// before each one. A helper added here must therefore not be a private slot.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Options are globals, and some tests switch CreateBackupCopy on without restoring it, so each
  // test has to start from a reset.
  void init() {
    testing_ui::ResetOptions();
    QVERIFY(dir_.isValid());
  }

  void theStoredRectangleOfAMaximizedWindowShrinksInside() {
    // The stored values are edges, not a width and height. Left and top move in by 20 and the
    // other two edges by 40: 1920 - 40 = 1880 and 1080 - 40 = 1040.
    QCOMPARE(StoredWindowRect(QRect(0, 0, 1920, 1080), true), (TStoredWindowRect{20, 20, 1880, 1040}));
    // A window that is not maximized keeps its edges. The right one is x plus width, 10 + 800 =
    // 810, whereas QRect::right() would give 809.
    QCOMPARE(StoredWindowRect(QRect(10, 30, 800, 600), false), (TStoredWindowRect{10, 30, 810, 630}));
  }

  void onlyALeadingMinimizedSwitchIsLeftUnopened() {
    QCOMPARE(DocumentArguments({"/MINIMIZED"}), QStringList());
    QCOMPARE(DocumentArguments({"/minimized", "a.rtf"}), QStringList({"a.rtf"}));
    // After a file name the same switch is taken as a document name and kept in the list.
    QCOMPARE(DocumentArguments({"a.rtf", "/MINIMIZED"}), QStringList({"a.rtf", "/MINIMIZED"}));
  }

  void theFilesOfADocumentTakeTheExtensionFromTheFileName() {
    // The third row has a dot in a folder and none in the file name. Cutting at the last dot of
    // the whole path would turn my.docs into my.Tra.docs, so only the part after the last slash
    // may be searched.
    const struct {
      QString name, translation, backup, translationBackup;
    } cases[] = {
        {"/d/Letter.rtf", "/d/Letter.Tra.rtf", "/d/Letter.Bak", "/d/Letter.Trb"},
        {"/d/Name", "/d/Name.Tra", "/d/Name.Bak", "/d/Name.Trb"},
        {"/home/u/my.docs/Letter", "/home/u/my.docs/Letter.Tra", "/home/u/my.docs/Letter.Bak",
         "/home/u/my.docs/Letter.Trb"},
    };
    for (const auto& c : cases) {
      QCOMPARE(TSpellDoubleEditor::TranslationFileName(c.name), c.translation);
      QCOMPARE(SourceBackupName(c.name), c.backup);
      QCOMPARE(TranslationBackupName(c.name), c.translationBackup);
    }
    // The phrase-pair name is the whole name with .qtx appended, not a replaced extension:
    // Letter.rtf gives Letter.rtf.qtx.
    QCOMPARE(PhrasePairFileName("/d/Name"), QString("/d/Name.qtx"));
    // With no filter the extension decides, in upper or lower case. A plain-text filter outweighs
    // even an .rtf name.
    QVERIFY(PlainTextMode("", "/d/LETTER.TXT"));
    QVERIFY(PlainTextMode("Plain Text", "/d/a.rtf"));
    QVERIFY(!PlainTextMode("", "/d/a.rtf"));
  }

  void aDocumentsFormatComesFromItsBytesAndNameNeverFromTheFilter() {
    // Recognizable markup outweighs the extension, even after blanks or a UTF-8 byte order mark.
    // The two weak cases differ by name: a bare <p> counts as HTML under .htm, while <name> in a
    // file without extension stays plain text. An .rtf name without RTF bytes is plain text too.
    const struct {
      const char* name;
      QByteArray head;
      const char* format;
    } cases[] = {
        {"letter.html", "<!DOCTYPE html><html><body><p>Hi</p></body></html>", kHtmlFormat},
        {"letter.txt", "  <HTML><body>Hi</body></HTML>", kHtmlFormat},
        {"page.htm", "<p>a fragment</p>", kHtmlFormat},
        {"letter.txt", "{\\rtf1\\ansi Hi}", kRichTextFormat},
        {"letter.html", "\xEF\xBB\xBF{\\rtf1 Hi}", kRichTextFormat},
        {"letter.rtf", "Plain words, no markup.", kPlainTextFormat},
        {"notes", "Dear <name>,", kPlainTextFormat},
    };
    for (const auto& c : cases) QCOMPARE(DocumentFormatOf(c.name, c.head), QString(c.format));

    // Save As keeps the document's format unless the filter or the new
    // name's extension says otherwise.
    QCOMPARE(SaveAsFormat(kHtmlFormat, kHtmlFormat, "/d/copy.html"), QString(kHtmlFormat));
    QCOMPARE(SaveAsFormat(kHtmlFormat, kHtmlFormat, "/d/copy"), QString(kHtmlFormat));
    // The filter still equals the document's format, so it expresses no choice and the .rtf
    // extension decides.
    QCOMPARE(SaveAsFormat(kHtmlFormat, kHtmlFormat, "/d/copy.rtf"), QString(kRichTextFormat));
    // Here the filter differs from the document's format, and that choice wins over the .rtf
    // extension.
    QCOMPARE(SaveAsFormat(kHtmlFormat, kPlainTextFormat, "/d/copy.rtf"), QString(kPlainTextFormat));
  }

  void anHtmlDocumentOpenedUnderTheRtfFilterIsReadAndSavedAsHtml() {
    const QString name = dir_.filePath("letter.html");
    WriteAll(name, "<!DOCTYPE html>\n<html><body><p>Dear <b>Ana</b>.</p></body></html>\n");
    Window t;
    // Replacing this callback keeps the real dialog away. The format goes out through the
    // reference parameter and the chosen file is the return value.
    t.w.ChooseOpenFile = [&](QString& format) {
      format = kRichTextFormat;  // the filter the dialog was left on
      return name;
    };
    t.w.acFileOpenExecute();
    QCOMPARE(t.Editor()->SourceEdit->toPlainText().trimmed(), QString("Dear Ana."));
    Edit(t.Editor()->SourceEdit, "Dear Eva.");
    QVERIFY(t.w.acFileSaveExecute());
    const QByteArray saved = ReadAll(name);
    // Looking for the html tag as well as the missing RTF header also catches a save that fell
    // back to plain text.
    QVERIFY2(!saved.startsWith("{\\rtf") && saved.toLower().contains("<html"), saved.constData());
    QVERIFY(saved.contains("Dear Eva."));
  }

  void aFileThatIsNotTextOpensOnlyWhenTheUserInsists() {
    const QString name = dir_.filePath("photo.txt");
    // The length is given because the data holds zero bytes. Built from the pointer alone, the
    // array would end before the first of them, after 8 of the 20 bytes.
    WriteAll(name, QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x01\0", 20));
    Window t;
    QVERIFY(!t.w.AbrirDocumento(name));
    QCOMPARE(t.binaryAsked, QStringList({"photo.txt"}));
    // A refused file leaves the window as it was: the untitled tab is still there, unnamed, and no
    // tab was added.
    QVERIFY(t.Editor()->FileName().isEmpty());
    QCOMPARE(t.w.pcArchivos->PageCount(), 1);
    t.openBinary = true;
    QVERIFY(t.w.AbrirDocumento(name));
    QCOMPARE(t.Editor()->FileName(), name);
    // Text is never asked about, whatever its encoding or line ends.
    const QString text = dir_.filePath("text.txt");
    // The literal is split because a hex escape takes as many hex digits as follow, and the "a" of
    // "ana" would be read as part of \xF1. The "n" after \xED is no hex digit, so that word needs
    // no split.
    WriteAll(text, "Ma\xF1" "ana.\r\n\tOtra\f l\xEDnea.\r\n");
    t.binaryAsked.clear();
    QVERIFY(t.w.AbrirDocumento(text));
    QVERIFY(t.binaryAsked.isEmpty());
  }

  // File > Open of a pipe is refused at once with the reason, and a pipe
  // under a document's phrase-pair name is passed over: the text is split
  // again. Nothing waits on a pipe that no program writes to.
  void aPipeNeverFreezesTheWindow() {
    // Opening a pipe for reading normally blocks until something opens it for writing, so a plain
    // open on the window's thread would hang here.
    testing_support::PipeWatchdog pipe(QFile::encodeName(dir_.filePath("pipe.txt")).toStdString());
    const QString document = dir_.filePath("d.txt");
    WriteAll(document, "One sentence. Another one.\n");
    // This pipe takes the name d.txt.qtx, where opening d.txt looks for its stored phrase pairs.
    testing_support::PipeWatchdog pairs(QFile::encodeName(PhrasePairFileName(document)).toStdString());
    QVERIFY(pipe.Made() && pairs.Made());
    Window t;
    // The window has to be shown before the key clicks, which go to the widget that has the focus.
    t.Show();
    QString chosen = QString::fromStdString(pipe.Path());
    // The lambda reads chosen by reference, so assigning a new name below changes what the next
    // Ctrl+O opens.
    t.w.ChooseOpenFile = [&](QString&) { return chosen; };
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(t.messages, QStringList({chosen + ": is not a regular file"}));
    QVERIFY(t.Editor()->FileName().isEmpty());
    QVERIFY(t.binaryAsked.isEmpty());

    chosen = document;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(t.Editor()->FileName(), document);
    // Still the one message from the first attempt: the pipe under the phrase-pair name is passed
    // over without a word.
    QCOMPARE(t.messages.size(), 1);
    QVERIFY(clock.elapsed() < 1500);
    QCOMPARE(pipe.Releases() + pairs.Releases(), 0);
  }

  // A long document shows how far its opening went, and the window goes on
  // handling events meanwhile; a short one opens without a progress window.
  void aLongDocumentShowsItsProgressWhileItOpens() {
    const QString name = dir_.filePath("long.txt");
    QByteArray lines;
    for (int i = 0; i < 10000; ++i) lines += "Line " + QByteArray::number(i) + ".\n";
    WriteAll(name, lines);
    Window t;
    QStringList seen;
    QTimer looking;
    // A timer with interval 0 fires on each pass of the event loop. AbrirDocumento is called
    // directly, so the timer can run during it only if the opening itself processes events.
    looking.setInterval(0);
    connect(&looking, &QTimer::timeout, [&] {
      auto* progress = t.w.findChild<QProgressDialog*>("OpeningProgress");
      if (progress != nullptr && progress->isVisible())
        seen << progress->labelText() + " " + QString::number(progress->value()) + "/" +
                    QString::number(progress->maximum());
    });
    looking.start();
    QVERIFY(t.w.AbrirDocumento(name));
    // An opening that never processed events would leave this list empty, even if it had created a
    // progress window.
    QVERIFY(!seen.isEmpty());
    for (const QString& step : seen) {
      // The maximum is the number of lines written above, so each step must read as some value out
      // of 10000.
      QVERIFY2(step.startsWith("Opening 'long.txt' ... ") && step.endsWith("/10000"), qPrintable(step));
    }
    // The progress window must be gone by the time the call returns, not just hidden, since
    // findChild would still find a hidden one.
    QVERIFY(t.w.findChild<QProgressDialog*>("OpeningProgress") == nullptr);
    QVERIFY(t.Editor()->SourceEdit->toPlainText().endsWith("Line 9999."));

    const QString shortName = dir_.filePath("short.txt");
    WriteAll(shortName, "One line.\n");
    seen.clear();
    QVERIFY(t.w.AbrirDocumento(shortName));
    looking.stop();
    QVERIFY(seen.isEmpty());
  }

  void theSpanishInterfaceMovesFiveShortcuts() {
    Window t;
    QCOMPARE(t.w.Action("acFileOpen")->shortcut(), QKeySequence("Ctrl+O"));
    t.w.acToolsInterfaceLanguageSpanishExecute();
    // Ctrl+A passes from Select All to Open, so Select All has to give it up in the same switch.
    // Qt triggers neither action when two enabled ones share a shortcut in the same context.
    QCOMPARE(t.w.Action("acFileOpen")->shortcut(), QKeySequence("Ctrl+A"));
    QCOMPARE(t.w.Action("acEditSelectAll")->shortcut(), QKeySequence("Ctrl+E"));
    QCOMPARE(t.w.Action("acFileSave")->shortcut(), QKeySequence("Ctrl+G"));
    QCOMPARE(t.w.Action("acFileOpen")->text(), QString("&Abrir ..."));
    t.w.acToolsInterfaceLanguageEnglishExecute();
    QCOMPARE(t.w.Action("acFileOpen")->shortcut(), QKeySequence("Ctrl+O"));
    QCOMPARE(t.w.Action("acEditSelectAll")->shortcut(), QKeySequence("Ctrl+A"));
  }

  // The open chooser lists every file at first (text files too), and Save
  // As offers the document's own name.
  void theChoosersListEveryFileAndOfferTheDocumentsName() {
    TfrPrincipal w;
    QStringList filters;
    QString selected;
    QStringList offered;
    // Must be called before the chooser, which blocks in its own event loop. The timer fires
    // inside that loop, reads the dialog and rejects it, which makes the chooser return an empty
    // name.
    auto inspect = [&] {
      QTimer::singleShot(0, &w, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        filters = dialog->nameFilters();
        selected = dialog->selectedNameFilter();
        offered = dialog->selectedFiles();
        dialog->reject();
      });
    };
    QString format;
    inspect();
    QVERIFY(w.ChooseOpenFile(format).isEmpty());
    QCOMPARE(filters.last(), QString("All files (*)"));
    QCOMPARE(selected, filters.last());
    QVERIFY(filters.first().contains("*.rtf"));

    const QString name = dir_.filePath("Letter.txt");
    WriteAll(name, "Dear John.\n");
    QVERIFY(w.AbrirDocumento(name));
    format = "Plain Text (*.txt)";
    inspect();
    QVERIFY(w.ChooseSaveFile(format).isEmpty());
    QVERIFY(!filters.contains("All files (*)"));
    // value(0) gives an empty string for an empty list, so a missing offer fails the comparison
    // instead of indexing out of range.
    QCOMPARE(offered.value(0), name);
  }

  // At a common screen width every translation command is a button of its
  // own, none behind the toolbar's overflow arrow.
  void theTranslationCommandsAreNotBehindTheOverflow() {
    Window t;
    // The window leaves any maximized state first, so that the size set next is the one the
    // toolbar is laid out for.
    t.w.setWindowState(Qt::WindowNoState);
    t.w.resize(1600, 900);
    t.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.w));
    for (const char* name : {"acTranslationInteractively", "acTranslationAutomatically", "actionInterpretation",
                             "acTranslationSelectNextPhrase"}) {
      // The button can be missing from the toolbar, which gives null, or exist but be hidden
      // behind the overflow arrow, which makes it invisible. Both are failures.
      QWidget* button = t.w.tbControlesDeTraduccion->widgetForAction(t.w.Action(name));
      QVERIFY2(button != nullptr && button->isVisible(), name);
    }
  }

  // Every command with a caption has a hint in both languages, shown in the
  // status bar and as its tooltip.
  void everyCommandHasAHintInEitherLanguage() {
    Window t;
    for (bool english : {true, false}) {
      if (english) {
        t.w.acToolsInterfaceLanguageEnglishExecute();
      } else {
        t.w.acToolsInterfaceLanguageSpanishExecute();
      }
      for (QAction* action : t.w.taAccionesDelMenu->Actions()) {
        if (action->text().isEmpty()) continue;
        QVERIFY2(!action->statusTip().isEmpty(), qPrintable(action->objectName()));
        // The hint must lose the caption's access-key mark. In Spanish the caption "&Abrir ..."
        // has the hint "Abrir", so the trailing dots go as well.
        QVERIFY2(!action->statusTip().contains('&'), qPrintable(action->statusTip()));
        QCOMPARE(action->toolTip(), action->statusTip());
      }
      QCOMPARE(t.w.Action("acFileOpen")->statusTip(), english ? QString("Open") : QString("Abrir"));
    }
    t.w.acToolsInterfaceLanguageEnglishExecute();
  }

  // The save question reads as Spanish, and Qt's own buttons follow the
  // interface language where Qt's translations are installed.
  void theSpanishSaveQuestionAndItsButtons() {
    TfrPrincipal w;
    w.acToolsInterfaceLanguageSpanishExecute();
    QString text;
    QString yes;
    // Queued before AskSaveChanges, which does not return until the box closes. The texts are
    // copied out before the click, because the click ends the box.
    QTimer::singleShot(0, &w, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      text = box->text();
      yes = box->button(QMessageBox::Yes)->text();
      box->button(QMessageBox::Cancel)->click();
    });
    QCOMPARE(w.AskSaveChanges(), int(QMessageBox::Cancel));
    QCOMPARE(text, QString::fromUtf8("\u00BFDesea guardar los cambios realizados al documento?"));
    // The Spanish button text comes from Qt's own catalogue, which a system may lack. Without it
    // that check is left out, while the question's text has been compared already.
    const bool installed =
        QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_es.qm");
    if (installed) QCOMPARE(yes, QString::fromUtf8("&S\u00ED"));
    w.acToolsInterfaceLanguageEnglishExecute();
    // A box created after the switch back shows that the Spanish button texts no longer apply.
    QMessageBox english;
    english.setStandardButtons(QMessageBox::Yes);
    QCOMPARE(english.button(QMessageBox::Yes)->text(), QString("&Yes"));
  }

  // In every menu, in either language, an access key opens one command.
  void eachAccessKeyOfAMenuNamesOneCommand() {
    Window t;
    for (const bool english : {true, false}) {
      if (english) {
        t.w.acToolsInterfaceLanguageEnglishExecute();
      } else {
        t.w.acToolsInterfaceLanguageSpanishExecute();
      }
      QStringList clashes;
      // findChildren goes down the whole tree, so submenus are included. Each menu gets its own
      // map, since an access key has to be unique only within one menu.
      for (QMenu* menu : t.w.menuBar()->findChildren<QMenu*>()) {
        QMap<QChar, QString> taken;
        for (QAction* a : menu->actions()) {
          if (a->isSeparator() || !a->isVisible()) continue;
          const QString text = a->text();
          const int amp = text.indexOf(QRegularExpression("&[^&]"));
          if (amp < 0) continue;
          // Access keys ignore case, so the letters are compared in lower case: "&Abrir ..." has
          // its mark at 0 and takes "a".
          const QChar key = text.at(amp + 1).toLower();
          // Clashes are collected rather than failing at the first, so one run lists all of a
          // language's clashes.
          if (taken.contains(key)) clashes << menu->title() + ": " + taken[key] + " / " + text;
          taken[key] = text;
        }
      }
      QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join("; ")));
    }
    t.w.acToolsInterfaceLanguageEnglishExecute();
  }

  void theStatusBarAndSpeechFollowTheState() {
    Window t;
    t.w.MostrarPosicion(t.Editor());
    QCOMPARE(t.w.PanelText(0), QString("Row:   1   Col:   1"));
    QCOMPARE(t.w.PanelText(3), QString("Options"));
    // No speech library is bound in the tests.
    QVERIFY(!t.w.Action("acPronounceOriginalDocument")->isVisible());
    QVERIFY(!t.w.Action("acSaveAudioToDisk")->isEnabled());
    // A lone untitled document cannot be closed; the command becomes available once a file is
    // open.
    QVERIFY(!t.w.Action("acFileClose")->isEnabled());
  }

  void savingWritesEveryFileInOrderAndReopeningRestoresThem() {
    QTXGeneralOptions.CreateBackupCopy = true;
    const QString name = dir_.filePath("Letter.rtf");
    {
      Window t;
      t.Type("Hello there. Good bye.", "Hola. Adi\u00F3s.");
      TSpellDoubleEditor* e = t.Editor();
      // Both phrase tables are built by hand from the panes' text, so that the save has phrase
      // pairs to write to Letter.rtf.qtx.
      e->SourceTable = CrearTablaDeFrases();
      QVERIFY(DividirEnFrases(nullptr, *e->SourceTable, TextoDePanel(*e->SourceEdit->document()), false, false, 1));
      e->TranslationTable = CrearTablaDeFrases();
      QVERIFY(DividirEnFrases(nullptr, *e->TranslationTable, TextoDePanel(*e->TranslationEdit->document()), false, false, 0));
      t.saveName = name;
      QVERIFY(t.w.acFileSaveExecute());
      // The order counts too: the two documents, then their backups, and the phrase pairs last.
      QCOMPARE(t.written, QStringList({"Letter.rtf", "Letter.Tra.rtf", "Letter.Bak", "Letter.Trb", "Letter.rtf.qtx"}));
      QVERIFY(!e->Modified);
      QCOMPARE(t.w.pcArchivos->ActivePage()->Caption(), QString("Letter.rtf"));
    }
    // The first window is destroyed by now, so what this one shows has to come from the files.
    Window t;
    QVERIFY(t.w.AbrirDocumento(name));
    QCOMPARE(t.w.pcArchivos->PageCount(), 1);  // the empty tab was reused
    TSpellDoubleEditor* e = t.Editor();
    QCOMPARE(e->SourceEdit->toPlainText(), QString("Hello there. Good bye."));
    QCOMPARE(e->TranslationEdit->toPlainText(), QString("Hola. Adi\u00F3s."));
    QVERIFY(e->SourceTable && e->TranslationTable);
    // "Hello there." and "Good bye." are the two phrases. A table that is not stale still belongs
    // to the text in the pane.
    QCOMPARE(CantidadDeFrases(e->SourceTable.get()), 2);
    QVERIFY(!e->SourceTableStale && !e->Modified);
    QVERIFY(t.w.Action("acFileClose")->isEnabled());

    // Opening it again only says so.
    t.w.ChooseOpenFile = [&](QString& f) { f.clear(); return name; };
    t.w.acFileOpenExecute();
    QCOMPARE(t.messages, QStringList({"'Letter.rtf' is already opened"}));
    QCOMPARE(t.w.pcArchivos->PageCount(), 1);
  }

  void plainTextKeepsItsEncodingAndLineEnds() {
    const QString name = dir_.filePath("cp.txt");
    WriteAll(name, "Ma\xF1" "ana.\r\nOtra l\xEDnea.\r\n");
    Window t;
    QVERIFY(t.w.AbrirDocumento(name));
    QCOMPARE(t.Editor()->SourceEdit->toPlainText(), QString("Ma\u00F1ana.\nOtra l\u00EDnea."));
    // Marking the document as modified without editing it forces a real write, whose bytes must
    // equal the file as it was.
    t.Editor()->SetModified(true);
    QVERIFY(t.w.acFileSaveExecute());
    // The pane shows no line break after the last line, yet the file gets its closing CRLF back.
    QCOMPARE(ReadAll(name), QByteArray("Ma\xF1" "ana.\r\nOtra l\xEDnea.\r\n"));
    // A character cp1252 cannot hold switches the file to UTF-8 rather than lose it.
    Edit(t.Editor()->SourceEdit, "I like \U0001F355 and \u6771\u4EAC.");
    QVERIFY(t.w.acFileSaveExecute());
    QCOMPARE(QString::fromUtf8(ReadAll(name)), QString("I like \U0001F355 and \u6771\u4EAC.\r\n"));
  }

  // A rich-text file with what the panes cannot hold says what when it
  // opens and keeps the text an object shows; it is never written over
  // unasked, a refused save leaves every byte of it, and once the user
  // agrees the backup keeps the file as it was.
  void aRichTextFileThatLostContentIsNeverOverwrittenUnasked() {
    QTXGeneralOptions.CreateBackupCopy = true;
    const QString name = dir_.filePath("report.rtf");
    // Each kind of content named in the loop below occurs here. The object also carries a result
    // text, the one part of it that a pane can show.
    const QByteArray original =
        "{\\rtf1\\ansi{\\header Top}{\\footer Bottom}Body{\\super\\chftn}{\\footnote Note}"
        " {\\object\\objemb{\\*\\objdata 0102}{\\result shown}} {\\pict\\pngblip 89504e47}\\par"
        "\\trowd\\cellx100 A\\cell\\row}";
    WriteAll(name, original);
    Window t;
    QVERIFY(t.w.AbrirDocumento(name));
    QCOMPARE(t.messages.size(), 1);
    for (const char* kind : {"headers and footers", "footnotes", "pictures", "objects", "tables"}) {
      QVERIFY2(t.messages[0].contains(kind) && t.messages[0].contains("report.rtf"), qPrintable(t.messages[0]));
    }
    TSpellDoubleEditor* e = t.Editor();
    // "Body", a space, the object's result "shown" and another space make the first line. The
    // picture leaves nothing, \par ends the line, and the table cell leaves its "A".
    QCOMPARE(e->SourceEdit->toPlainText(), QString("Body shown \nA"));
    // Unchanged, the file is not written at all; its backup is the file.
    QVERIFY(t.w.acFileSaveExecute());
    QVERIFY(t.overwriteAsked.isEmpty());
    QCOMPARE(ReadAll(name), original);
    QCOMPARE(ReadAll(dir_.filePath("report.Bak")), original);

    Edit(e->SourceEdit, "Body changed");
    // The fixture refuses the overwrite until overwriteLeftOut is set, and a refusal must make the
    // save report failure.
    QVERIFY(!t.w.acFileSaveExecute());
    QCOMPARE(t.overwriteAsked.size(), 1);
    QVERIFY2(t.overwriteAsked[0].contains("report.rtf") && t.overwriteAsked[0].contains("footnotes"),
             qPrintable(t.overwriteAsked[0]));
    QCOMPARE(ReadAll(name), original);
    QVERIFY(e->Modified);

    t.overwriteLeftOut = true;
    QVERIFY(t.w.acFileSaveExecute());
    // The question comes a second time because the earlier refusal is not remembered; only consent
    // is.
    QCOMPARE(t.overwriteAsked.size(), 2);
    QVERIFY(ReadAll(name).contains("Body changed"));
    QCOMPARE(ReadAll(dir_.filePath("report.Bak")), original);
    // Asked once: later saves write without asking, and the backup stays the
    // file as it was opened.
    Edit(e->SourceEdit, "Body changed again");
    QVERIFY(t.w.acFileSaveExecute());
    QCOMPARE(t.overwriteAsked.size(), 2);
    QVERIFY(ReadAll(name).contains("Body changed again"));
    // A backup renewed on each save would now hold "Body changed" and the lost content would be
    // gone from both files.
    QCOMPARE(ReadAll(dir_.filePath("report.Bak")), original);
  }

  void aSecondDocumentOpensInItsOwnTabAndClosingTheLastLeavesUntitled() {
    const QString a = dir_.filePath("a.txt");
    const QString b = dir_.filePath("b.txt");
    WriteAll(a, "One.");
    WriteAll(b, "Two.");
    Window t;
    t.Type("typed", "");  // the single tab is modified: not reused
    QVERIFY(t.w.AbrirDocumento(a));
    QVERIFY(t.w.AbrirDocumento(b));
    // The modified tab plus one tab for each of the two files.
    QCOMPARE(t.w.pcArchivos->PageCount(), 3);
    QCOMPARE(t.w.pcArchivos->ActivePage()->Caption(), QString("b.txt"));
    // Close All: Cancel on the first (modified) keeps everything.
    t.answer = QMessageBox::Cancel;
    QVERIFY(!t.w.acFileCloseAllExecute());
    QCOMPARE(t.w.pcArchivos->PageCount(), 3);
    // No discards the typed text, so the closing goes through and a fresh untitled tab takes the
    // place of the last one.
    t.answer = QMessageBox::No;
    QVERIFY(t.w.acFileCloseAllExecute());
    QCOMPARE(t.w.pcArchivos->PageCount(), 1);
    QCOMPARE(t.w.pcArchivos->ActivePage()->Caption(), QString("Untitled"));
    QVERIFY(t.Editor()->FileName().isEmpty());
    QVERIFY(t.Editor()->SourceEdit->toPlainText().isEmpty());
    QVERIFY(!t.w.Action("acFileClose")->isEnabled());
  }

  void anUntitledDocumentStaysOpenWhenItsSaveIsCancelled() {
    Window t;
    t.Type("Keep me.", "");
    t.answer = QMessageBox::Yes;
    // Yes to saving followed by no file name has to stop the closing as well, or the text would be
    // lost.
    t.saveName.clear();  // the save dialog is cancelled
    QVERIFY(!t.w.acFileCloseExecute());
    QCOMPARE(t.Editor()->SourceEdit->toPlainText(), QString("Keep me."));
    QVERIFY(t.Editor()->Modified);
  }

  void savingOntoANameAnotherTabHoldsWithChangesIsRefused() {
    const QString name = dir_.filePath("held.txt");
    WriteAll(name, "Old.");
    Window t;
    // Typing keeps the first tab from being reused, which fixes the positions used below: this tab
    // is 0, held.txt is 1 and the new document is 2.
    t.Type("x", "");
    QVERIFY(t.w.AbrirDocumento(name));
    Edit(t.Editor()->SourceEdit, "Changed.");  // the held tab has changes
    t.w.acFileNewExecute();
    t.Type("New text.", "");
    t.saveName = name;
    QVERIFY(!t.w.acFileSaveExecute());
    QCOMPARE(t.messages, QStringList({"'held.txt' is open in another tab with unsaved changes"}));
    QCOMPARE(ReadAll(name), QByteArray("Old."));
    QCOMPARE(t.w.pcArchivos->PageCount(), 3);
    // Unmodified, the other tab is closed and the save goes ahead.
    t.w.pcArchivos->SetActivePage(t.w.pcArchivos->Pages(1));
    t.Editor()->SetModified(false);
    t.w.pcArchivos->SetActivePage(t.w.pcArchivos->Pages(2));
    QVERIFY(t.w.acFileSaveExecute());
    QCOMPARE(t.w.pcArchivos->PageCount(), 2);
    QCOMPARE(ReadAll(name), QByteArray("New text."));
  }

  void aFailedWriteLeavesTheEarlierFileAndTheDocumentModified() {
    // A folder of its own, because taking write permission from dir_ could upset other tests.
    QTemporaryDir locked;
    const QString name = locked.filePath("Letter.rtf");
    Window t;
    t.Type("First.", "Primero.");
    t.saveName = name;
    QVERIFY(t.w.acFileSaveExecute());
    const QByteArray before = ReadAll(name);
    // Without write permission on the folder no file can be created or renamed in it, though the
    // existing file keeps its own permissions.
    QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    Edit(t.Editor()->SourceEdit, "Second.");
    t.messages.clear();
    // The result is kept and the permissions are restored before any check, since a failing
    // QVERIFY returns at once and would leave a folder that cannot be emptied.
    const bool saved = t.w.acFileSaveExecute();
    QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (::geteuid() == 0) QSKIP("root writes into read-only folders");
    QVERIFY(!saved);
    QVERIFY(t.Editor()->Modified);
    QCOMPARE(ReadAll(name), before);
    QCOMPARE(t.messages.size(), 1);
    QVERIFY(t.messages[0].contains(name));
  }

  void thePropertiesShowSizeTypeAndStatistics() {
    // A small file is not shown as 0 KBytes, and 2500 bytes are not rounded up to 3.
    QCOMPARE(DocumentSizeText(999), QString("1 KBytes"));
    QCOMPARE(DocumentSizeText(2500), QString("2 KBytes"));
    QCOMPARE(DocumentTypeName("LETTER.TXT"), QString("Text Format"));
    QCOMPARE(DocumentTypeName("a.Rtf"), QString("Rich Text Format"));
    QCOMPARE(DocumentTypeName("a.doc"), QString("Unknown"));
    const QString name = dir_.filePath("LETTER.TXT");
    // One run of 2500 letters gives a known size and a known character count, and as it has no
    // blanks the 2500 below cannot be a count of words.
    WriteAll(name, QByteArray(2500, 'a'));
    Window t;
    QVERIFY(t.w.AbrirDocumento(name));
    TfrPropiedadesDelDocumento p;
    p.SetDocument(t.Editor(), "LETTER.TXT");
    p.ApplyInterfaceLanguage();
    p.FillProperties();
    QCOMPARE(p.tbTipo->text(), QString("Text Format"));
    QCOMPARE(p.tbTamano->text(), QString("2 KBytes"));
    QCOMPARE(p.lvEstadisticas->topLevelItem(0)->text(1), QString("2500"));
    QCOMPARE(p.lvEstadisticas->topLevelItem(2)->text(1), QString("N/A"));
  }

  void escInTheProgressWindowCancelsLikeTheButton() {
    TfrTraduccionAutomatica progress;
    int cancels = 0;
    progress.OnCancel = [&] { ++cancels; };
    progress.show();
    QTest::keyClick(&progress, Qt::Key_Escape);
    // Exactly one call: hiding the window after Esc must not report a second cancel.
    QCOMPARE(cancels, 1);
    QVERIFY(!progress.isVisible());
    QVERIFY(progress.checkboxUpdateWindow->isChecked());
  }

 private:
  // Shared by all tests of the object and deleted with it, so files of earlier tests are still
  // there and a new test needs names that do not collide.
  QTemporaryDir dir_;
};

}  // namespace

// The class is local to this file, so this function is how other code gets an instance. The caller
// receives a plain pointer with no parent set.
QObject* NewMainWindowTest() { return new MainWindowTest; }

}  // namespace parlino

#include "MainWindowTest.moc"
