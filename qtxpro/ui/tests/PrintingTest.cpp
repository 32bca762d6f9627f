// The main window's printing against a recording printer, fake dialogs, a
// recording lp and the fake engine; the real printer writes a PDF that
// pdftotext reads back.
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProgressDialog>
#include <QTimer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "platform/tests/FakeProgramsFolder.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/document/TextConverters.h"
#include "qtxpro/ui/DocumentWindows.h"
#include "qtxpro/ui/MainWindow.h"
#include "qtxpro/ui/PrintWindow.h"
#include "qtxpro/ui/Printing.h"
#include "qtxpro/ui/ProgramWait.h"
#include "qtxpro/ui/tests/FakeConverters.h"
#include "qtxpro/ui/tests/FakeEngine.h"
#include "qtxpro/ui/tests/MainWindowFixture.h"
#include "qtxpro/ui/tests/UiTests.h"

namespace parlino {
namespace {

using testing_ui::Edit;

// A printer of 5 × 2.5 inches at 100 dots per inch, whose offsets are a
// tenth of an inch: the text area is three inches by half an inch, one line
// of 20 points.
struct RecordingTarget : TPrintTarget {
  // One DrawRange call as it came in. First and last are character positions in the laid-out
  // document, both included.
  struct Drawn {
    int first;
    int last;
    QRect render;
    QPoint origin;
  };
  QString title;
  // Filled from title when a job begins, so a title set without a job that follows leaves no trace
  // here.
  QStringList titles;  // one per job
  QStringList events;  // "begin", "sheet", "page <first>", "end"
  std::vector<Drawn> drawn;
  QString text;  // the laid-out document of the last job
  QSize PhysicalPageSize() const override { return {500, 250}; }
  QPoint PhysicalOffset() const override { return {10, 10}; }
  int ResolutionX() const override { return 100; }
  int ResolutionY() const override { return 100; }
  void SetJobTitle(const QString& t) override { title = t; }
  bool BeginJob() override {
    events << "begin";
    titles << title;
    return true;
  }
  void NewSheet() override { events << "sheet"; }
  void DrawRange(const TPaneLayout& layout, int first, int last, const QRect& render,
                 const QPoint& origin) override {
    events << QString("page %1").arg(first);
    drawn.push_back({first, last, render, origin});
    // Holds the whole document, not only the range drawn, and is copied because the layout is only
    // lent for the call. A job that draws no page leaves the text of the job before.
    text = layout.Document().toPlainText();
  }
  void EndJob() override { events << "end"; }
};

// A main window with its outside world replaced: the engine, the printer and the three questions
// put to the user. A test sets the answers in the fields, runs a command, and then reads how often
// each question was asked and what reached the printer.
struct Bench : testing_ui::TestWindow {
  testing_ui::FakeEngine engine;
  // The window takes ownership in the constructor below; this pointer is only for reading the
  // record and is valid as long as the window keeps the target.
  RecordingTarget* target = new RecordingTarget;
  int dialogs = 0;
  TPrintSettings answer;  // what the fake print dialog leaves
  bool acceptDialog = true;
  int choice = TFormPrintWindow::kNone;
  int windows = 0;
  int asked = 0;
  int way = QMessageBox::No;
  Bench() {
    w.SetEngine(&engine);
    w.SetPrintTarget(std::unique_ptr<TPrintTarget>(target));
    w.ShowPrintDialog = [this](TPrintSettings& s) {
      ++dialogs;
      // The page count travels the other way from the rest: the window supplies it and the dialog
      // supplies the settings. It is saved first, because the next line overwrites the whole
      // struct.
      answer.MaxPage = s.MaxPage;
      s = answer;
      return acceptDialog;
    };
    w.RunPrintWindow = [this] {
      ++windows;
      return choice;
    };
    w.AskPrintWay = [this] {
      ++asked;
      return way;
    };
  }
  TSpellDoubleEditor* E() { return w.ActiveEditor(); }
  // The page numbers (1-based) drawn, in order, by the page table.
  QList<int> PagesDrawn() const {
    QList<int> out;
    for (const auto& d : target->drawn) {
      for (std::size_t i = 0; i < w.UltimaTablaDePaginas.size(); ++i) {
        if (w.UltimaTablaDePaginas[i].First == d.first) out << static_cast<int>(i) + 1;
      }
    }
    return out;
  }
};

// `count` lines in 20-point type: one page each.
void PutLines(QTextEdit* pane, int count) {
  QStringList lines;
  for (int i = 1; i <= count; ++i) lines << QString("Line %1").arg(i);
  pane->setPlainText(lines.join('\n'));
  QTextCursor all(pane->document());
  all.select(QTextCursor::Document);
  QTextCharFormat big;
  // The text area is 36 points high, so one line of 20 points fits and a second goes to the next
  // page. A fixed family keeps the line height from following the default font.
  big.setFontFamilies({"DejaVu Sans"});
  big.setFontPointSize(20);
  all.mergeCharFormat(big);
}

// The text pdftotext finds in a PDF; empty when it cannot run.
QString PdfText(const QString& pdf, const QStringList& options = {}) {
  QProcess p;
  // The options go before the file name, and the final "-" sends the text to standard output.
  p.start("pdftotext", QStringList(options) << pdf << "-");
  // False both when the program did not start and when it took more than 20 seconds, so the
  // callers see an empty string in either case.
  if (!p.waitForFinished(20000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

bool HavePdfToText() { return !QStandardPaths::findExecutable("pdftotext").isEmpty(); }

class PrintingTest : public QObject {
  Q_OBJECT

 private slots:
  // The options are global and would carry over from one test to the next. Background saving
  // starts off; the test that needs its timer switches it on.
  void init() {
    testing_ui::ResetOptions();
    QTXGeneralOptions.AllowBackgroundSave = false;
  }

  void thePageTableFollowsThePaperAndTheDialogsPageCount() {
    Bench b;
    PutLines(b.E()->SourceEdit, 5);
    QVERIFY(b.w.ImprimirEditor(b.E()->SourceEdit, "Letter.rtf", false));
    QCOMPARE(static_cast<int>(b.w.UltimaTablaDePaginas.size()), 5);
    QCOMPARE(b.w.DialogoDeImpresion.MaxPage, 5);
    // 500 × 1440 / 100 twips wide, 250 × 1440 / 100 high; the text one inch
    // in from every edge.
    const TPrintPage& first = b.w.UltimaTablaDePaginas.front();
    QCOMPARE(first.Page, QRect(0, 0, 7200, 3600));
    QCOMPARE(first.Render, QRect(0, 0, 4320, 720));
    QCOMPARE(first.First, 0);
    // Five lines of 6 characters and 4 separators make 34 characters, and characterCount() adds
    // the closing separator for 35. The last position is therefore 33, which is the count minus 2.
    QCOMPARE(b.w.UltimaTablaDePaginas.back().Last, b.E()->SourceEdit->document()->characterCount() - 2);
    // The pages must join without a gap or an overlap, or text would be lost or printed twice.
    for (std::size_t i = 1; i < b.w.UltimaTablaDePaginas.size(); ++i) {
      QCOMPARE(b.w.UltimaTablaDePaginas[i].First, b.w.UltimaTablaDePaginas[i - 1].Last + 1);
    }
    // One inch is 100 dots, but the printer's own origin already lies 10 dots inside the paper, so
    // the drawing starts at 90.
    QCOMPARE(b.target->drawn.front().origin, QPoint(90, 90));
    QCOMPARE(b.target->titles, QStringList{"Letter.rtf"});

    // A second print must build the table anew: pages left over from the five-page text would show
    // up in both counts.
    Edit(b.E()->SourceEdit, "One line.");
    QVERIFY(b.w.ImprimirEditor(b.E()->SourceEdit, "Letter.rtf", false));
    QCOMPARE(static_cast<int>(b.w.UltimaTablaDePaginas.size()), 1);
    QCOMPARE(b.w.DialogoDeImpresion.MaxPage, 1);
    // Printing lays out a copy: the pane keeps its own layout.
    QVERIFY(b.E()->SourceEdit->document()->pageSize().width() != 4320);
  }

  // The last member of a case lists the pages in drawing order. Collated copies repeat the range,
  // 2 3 2 3, and the others repeat each page, 2 2 3 3. A range is cut at the last page, so 4 to 9
  // of five pages gives 4 and 5. No copies or a reversed range prints no page, yet the call still
  // succeeds.
  void copiesAndRangesPrintTheirPagesOnSheetsOfTheirOwn() {
    const struct {
      const char* name;
      int copies;
      bool collate;
      bool all;
      int from;
      int to;
      QList<int> pages;
    } cases[] = {
        {"collated", 2, true, false, 2, 3, {2, 3, 2, 3}},
        {"not collated", 2, false, false, 2, 3, {2, 2, 3, 3}},
        {"no copies", 0, true, false, 2, 3, {}},
        {"range beyond the pages", 1, false, false, 4, 9, {4, 5}},
        {"from above to", 1, false, false, 3, 2, {}},
        {"all pages", 1, false, true, 0, 0, {1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
      // A fresh bench for each case, since the settings of a print stay in the window and the
      // events stay in the target.
      Bench b;
      PutLines(b.E()->SourceEdit, 5);
      b.answer.Copies = c.copies;
      b.answer.Collate = c.collate;
      b.answer.AllPages = c.all;
      b.answer.FromPage = c.from;
      b.answer.ToPage = c.to;
      QVERIFY2(b.w.ImprimirEditor(b.E()->SourceEdit, "Doc", false), c.name);
      QVERIFY2(b.PagesDrawn() == c.pages, c.name);
      const int sheets = static_cast<int>(b.target->events.count("sheet"));
      // NewSheet comes between pages, not before the first: four pages need three sheets. The
      // maximum keeps the case without pages at 0 and not at -1.
      QVERIFY2(sheets == std::max(0, static_cast<int>(c.pages.size()) - 1), c.name);
      if (!c.pages.isEmpty()) {
        // Event 0 is "begin", so event 1 must already be a page.
        QVERIFY2(b.target->events[1].startsWith("page"), c.name);  // no sheet before the first
        QVERIFY2(b.target->events.back() == "end", c.name);
      }
    }
  }

  void theDialogCancelledPrintsNothing() {
    Bench b;
    PutLines(b.E()->SourceEdit, 3);
    b.acceptDialog = false;
    // Cancelling returns false, unlike a range without pages, which returns true; no job is even
    // begun.
    QVERIFY(!b.w.ImprimirEditor(b.E()->SourceEdit, "Doc", false));
    QVERIFY(b.target->events.isEmpty());
  }

  void theChoiceWindowDecidesWhatIsPrinted() {
    Bench b;
    Edit(b.E()->SourceEdit, "Hello world.");
    b.w.acTranslationAutomaticallyExecute();
    // The page's caption gives the job its title. The translation's title has ".tra" put before
    // the extension.
    b.w.pcArchivos->ActivePage()->SetCaption("Letter.rtf");
    b.answer.Copies = 3;
    b.answer.Collate = true;
    // Both: one dialog; the translation with the source's settings.
    b.choice = TFormPrintWindow::kBoth;
    b.w.acFilePrintExecute();
    QCOMPARE(b.dialogs, 1);
    QCOMPARE(b.target->titles, (QStringList{"Letter.rtf", "Letter.tra.rtf"}));
    // Each document is one page that starts at character 0, and three copies of two documents draw
    // it six times. The translation thus used the source's settings without a second dialog.
    QCOMPARE(b.target->events.count("page 0"), 6);
    QCOMPARE(b.w.DialogoDeImpresion.Copies, 3);

    // The translation alone shows the dialog itself.
    b.target->titles.clear();
    b.choice = TFormPrintWindow::kTranslation;
    b.w.acFilePrintExecute();
    QCOMPARE(b.dialogs, 2);
    QCOMPARE(b.target->titles, QStringList{"Letter.tra.rtf"});
    QCOMPARE(b.target->text, QString("HELLO WORLD."));

    // Nothing chosen, or an empty pane: nothing printed.
    b.target->titles.clear();
    b.choice = TFormPrintWindow::kNone;
    b.w.acFilePrintExecute();
    // The source pane is now empty while the translation still has text, so choosing the original
    // must find nothing. Further down both panes are empty. The dialog count stays at 2, which
    // shows that an empty pane does not bring up the dialog either.
    Edit(b.E()->SourceEdit, "");
    b.choice = TFormPrintWindow::kOriginal;
    b.w.acFilePrintExecute();
    QVERIFY(b.target->titles.isEmpty());
    Edit(b.E()->TranslationEdit, "");
    b.choice = TFormPrintWindow::kBoth;
    b.w.acFilePrintExecute();
    QVERIFY(b.target->titles.isEmpty());
    QCOMPARE(b.dialogs, 2);
  }

  // The choice window keeps one size and stands in the middle of its screen.
  void theChoiceWindowIsFixedAndCentred() {
    TFormPrintWindow window;
    bool fixed = false;
    int offCentre = -1;
    // exec() blocks, so the checks have to run from its event loop, and the click at the end is
    // what lets it return. The results are only noted here: a failing QVERIFY inside the lambda
    // would return before the click and leave exec() waiting.
    QTimer::singleShot(0, &window, [&] {
      fixed = window.minimumSize() == window.maximumSize();
      const QPoint middle = window.screen()->availableGeometry().center();
      offCentre = (window.frameGeometry().center() - middle).manhattanLength();
      window.buttonPrintOriginalDocument->click();
    });
    QCOMPARE(window.exec(), TFormPrintWindow::kOriginal);
    QVERIFY(fixed);
    // The start value -1 marks a measurement that was never made, and two pixels are allowed for
    // halving odd sizes.
    QVERIFY2(offCentre >= 0 && offCentre <= 2, qPrintable(QString::number(offCentre)));
  }

  void thePrintOptionChoosesTheWay() {
    QTemporaryDir dir;
    platform::FakeProgramsFolder programs;
    programs.AddRecorder("lp");
    WriteFile(dir.filePath("Letter.txt"), "Hello world.");
    WriteFile(dir.filePath("Letter.Tra.txt"), "HELLO WORLD.");
    const struct {
      int option;
      int answer;
      bool lp;
      int windows;
    } cases[] = {
        {2, QMessageBox::Cancel, false, 0},
        {2, QMessageBox::Yes, true, 0},
        {2, QMessageBox::No, false, 1},
        {0, QMessageBox::Yes, false, 1},
        {1, QMessageBox::Cancel, true, 0},
    };
    for (const auto& c : cases) {
      // The record of an lp run outlasts its case. Without this the No case would still see the
      // run made by the Yes case before it.
      QFile::remove(QString::fromStdString((programs.Folder() / "lp.args").string()));
      Bench b;
      QVERIFY(b.w.AbrirDocumento(dir.filePath("Letter.txt"), QString()));
      QTXGeneralOptions.Print = static_cast<uint8_t>(c.option);
      b.way = c.answer;
      b.w.acFilePrintExecute();
      QCOMPARE(b.asked, c.option == 2 ? 1 : 0);
      QCOMPARE(programs.Ran("lp"), c.lp);
      QCOMPARE(b.windows, c.windows);
      QVERIFY(b.messages.isEmpty());
    }
    // Untitled, the save dialog cancelled: no question, the choice window.
    QTXGeneralOptions.Print = 2;
    Bench b;
    Edit(b.E()->SourceEdit, "Hello.");
    b.w.acFilePrintExecute();
    QCOMPARE(b.asked, 0);
    QCOMPARE(b.windows, 1);
  }

  void theWordProcessorWayQueuesPdfsOfBothFiles() {
    if (!HavePdfToText()) QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    platform::FakeProgramsFolder programs;
    const QString copies = dir.filePath("copies");
    QDir().mkpath(copies);
    // The copies are numbered by the files already there, so the first call writes copy-0 and the
    // second copy-1. The file to print is taken from lp's second argument and copied while lp
    // runs, so the test does not depend on that file staying afterwards.
    programs.AddScript("lp", QString("n=$(ls '%1' | wc -l); cp \"$2\" '%1'/copy-$n").arg(copies).toStdString());
    QTXGeneralOptions.Print = 1;
    Bench b;
    b.E()->SourceEdit->setPlainText("Dear Ana, the letter.");
    b.w.acTranslationAutomaticallyExecute();
    // The document has no name yet, and lp needs a file, so the save dialog is answered with this
    // path before anything is queued.
    b.saveName = dir.filePath("Letter.rtf");
    b.w.acFilePrintExecute();
    QVERIFY(b.written.contains("Letter.rtf"));  // saved first
    QVERIFY(b.messages.isEmpty());
    QCOMPARE(QDir(copies).entryList(QDir::Files), (QStringList{"copy-0", "copy-1"}));
    QVERIFY(ReadAll(copies + "/copy-0").startsWith("%PDF"));
    QVERIFY(PdfText(copies + "/copy-0").contains("Dear Ana, the letter."));
    QVERIFY(PdfText(copies + "/copy-1").contains("DEAR ANA, THE LETTER."));
  }

  // A Word file is laid out from what its converter reads, never from its
  // raw bytes; without the converter's program it is not printed at all.
  void aWordDocumentPrintsThroughItsConverter() {
    if (!HavePdfToText()) QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    platform::FakeProgramsFolder programs;
    const testing_ui::ConvertersFrom converters(programs);
    programs.AddScript("pandoc",
                       "while [ $# -gt 0 ]; do [ \"$1\" = -o ] && { shift; out=\"$1\"; }; shift; done\n"
                       "printf '%s' '{\\rtf1\\ansi Hola {\\b mundo}\\par}' > \"$out\"\n");
    const QString copy = dir.filePath("queued");
    programs.AddScript("lp", QString("cp \"$2\" '%1'").arg(copy).toStdString());
    const QString docx = dir.filePath("Letter.docx");
    // The raw bytes contain "document.xml"; finding that in the print would mean the file had been
    // laid out as it stands.
    WriteFile(docx, QByteArray("PK\x03\x04", 4) + " raw word/document.xml");
    Bench b;
    QVERIFY(b.w.PrintWithPrintSystem(docx));
    QVERIFY(b.messages.isEmpty());
    QVERIFY(programs.Ran("pandoc"));
    const QString text = PdfText(copy);
    QVERIFY2(text.contains("Hola mundo"), qPrintable(text));
    QVERIFY(!text.contains("document.xml"));

    std::filesystem::remove(programs.Folder() / "pandoc");
    // The first print's copy has to go, or the last check would find it and say nothing about the
    // second attempt.
    QFile::remove(copy);
    QVERIFY(!b.w.PrintWithPrintSystem(docx));
    QCOMPARE(b.messages, QStringList({"No program is installed to print 'Letter.docx'."}));
    QVERIFY(!QFile::exists(copy));
  }

  // lp and the converters run while the window goes on: after a moment a
  // progress window names the program, and Escape there (its Cancel) stops
  // it; the command then ends without a word for a print, with the reason
  // for a conversion.
  void theWindowStaysWithTheUserWhileAProgramRuns() {
    QTemporaryDir dir;
    platform::FakeProgramsFolder programs;
    const testing_ui::ConvertersFrom converters(programs);
    // Each program would run for 6 seconds. Both together are allowed 4 further down, so the test
    // passes only if each was really stopped and not merely waited for.
    programs.AddScript("lp", "sleep 6");
    programs.AddScript("pandoc", "sleep 6");
    const QString letter = dir.filePath("Letter.txt");
    WriteFile(letter, "Hello world.");
    const QString docx = dir.filePath("Letter.docx");
    WriteFile(docx, QByteArray("PK\x03\x04", 4) + " raw word/document.xml");
    Bench b;
    b.Show();
    QStringList labels;
    int ticks = 0;
    QTimer watching;
    watching.setInterval(20);
    // The timer can tick only if the event loop keeps running while a program works, so the ticks
    // themselves show that the window was not blocked.
    connect(&watching, &QTimer::timeout, [&] {
      ++ticks;
      auto* progress = b.w.findChild<QProgressDialog*>(TProgramWait::kObjectName);
      if (progress == nullptr || !progress->isVisible()) return;
      QWidget* focus = QApplication::focusWidget();
      // Escape must reach the progress window. If the focus is elsewhere, the window is activated
      // and the key waits for a later tick.
      if (focus == nullptr || focus->window() != progress) {
        QApplication::setActiveWindow(progress);
        return;
      }
      labels << progress->labelText();
      QTest::keyClick(focus, Qt::Key_Escape);
    });
    watching.start();
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!b.w.PrintWithPrintSystem(letter));
    QVERIFY(b.messages.isEmpty());
    b.w.AbrirDocumento(docx);  // what follows a stopped conversion is not at stake here
    watching.stop();
    QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(ticks > 10);
    // One label is noted for each Escape sent, so exactly two entries mean that a single key press
    // closed each progress window.
    QCOMPARE(labels, QStringList({"Waiting for lp ...", "Waiting for pandoc ..."}));
    // value(0) gives an empty string for an empty list, so a missing message fails the comparison
    // instead of stopping the program.
    QCOMPARE(b.messages.value(0), QString("The conversion of 'Letter.docx' was cancelled (pandoc was stopped)."));
    QVERIFY(b.w.findChild<QProgressDialog*>(TProgramWait::kObjectName) == nullptr);
  }

  void aRefusedPrintIsReportedWithTheFileName() {
    QTemporaryDir dir;
    platform::FakeProgramsFolder programs;
    programs.AddScript("lp", "echo 'lp: Error - no default destination available.' >&2; exit 1");
    WriteFile(dir.filePath("Letter.txt"), "Hello world.");
    WriteFile(dir.filePath("Letter.Tra.txt"), "HELLO WORLD.");
    QTXGeneralOptions.Print = 1;
    Bench b;
    QVERIFY(b.w.AbrirDocumento(dir.filePath("Letter.txt"), QString()));
    b.w.acFilePrintExecute();
    QCOMPARE(b.messages.size(), 1);  // the translation is not tried after a refusal
    // What lp writes to standard error is passed on in the message, next to the name of the file.
    QVERIFY(b.messages[0].contains("lp: Error - no default destination available."));
    QVERIFY(b.messages[0].contains("Letter.txt"));

    // A file the program cannot lay out names the file.
    QVERIFY(!b.w.PrintWithPrintSystem(dir.filePath("gone.doc")));
    QVERIFY(b.messages.last().contains("No program is installed to print 'gone.doc'."));
  }

  void theRealPrinterPutsTheTextOneInchFromTheEdges() {
    if (!HavePdfToText()) QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    testing_ui::TestWindow t;
    auto* target = new TPrinterTarget;
    target->Printer().setOutputFormat(QPrinter::PdfFormat);
    target->Printer().setOutputFileName(dir.filePath("out.pdf"));
    t.w.SetPrintTarget(std::unique_ptr<TPrintTarget>(target));
    // Accepting without touching the settings leaves the PDF format and file name set above in
    // force.
    t.w.ShowPrintDialog = [](TPrintSettings&) { return true; };
    Edit(t.Editor()->SourceEdit, "Paragraph of the pane.");
    QVERIFY(t.w.ImprimirEditor(t.Editor()->SourceEdit, "Pane", false));
    QVERIFY(PdfText(dir.filePath("out.pdf")).contains("Paragraph of the pane."));
    const QString boxes = PdfText(dir.filePath("out.pdf"), {"-bbox"});
    // Takes the top left corner of the first word on the page. The box is in points, 72 to the
    // inch, so one inch from the edges is 72; the range up to 76 leaves room for the space between
    // a glyph and its box.
    const auto m = QRegularExpression(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)")re").match(boxes);
    QVERIFY2(m.hasMatch(), qPrintable(boxes));
    const double x = m.captured(1).toDouble();
    const double y = m.captured(2).toDouble();
    QVERIFY2(x >= 71.5 && x <= 76, qPrintable(m.captured(0)));
    QVERIFY2(y >= 71.5 && y <= 76, qPrintable(m.captured(0)));

    // Both documents into files: the translation beside the source.
    Edit(t.Editor()->TranslationEdit, "PARAGRAPH OF THE PANE.");
    t.w.pcArchivos->ActivePage()->SetCaption("Letter.rtf");
    t.w.RunPrintWindow = [] { return TFormPrintWindow::kBoth; };
    t.w.acFilePrintExecute();
    QVERIFY(PdfText(dir.filePath("out.pdf")).contains("Paragraph of the pane."));
    // The printer was set to out.pdf, which the source takes. The translation goes to the same
    // folder under its own title, and the printer's file name is put back afterwards.
    QVERIFY(PdfText(dir.filePath("Letter.tra.pdf")).contains("PARAGRAPH OF THE PANE."));
    QCOMPARE(target->Printer().outputFileName(), dir.filePath("out.pdf"));

    // A document without a name: each file named after its document, as
    // the dialog offers them, neither written over the other.
    t.w.pcArchivos->ActivePage()->SetCaption("Untitled");
    target->Printer().setOutputFileName(PdfNamedAfter(dir.path(), "Untitled"));
    t.w.acFilePrintExecute();
    // Full equality, not just contains: it would fail if the other document's text were in the
    // same file. Trimming removes the line and page ends that pdftotext adds.
    QCOMPARE(PdfText(dir.filePath("Untitled.pdf")).trimmed(), QString("Paragraph of the pane."));
    QCOMPARE(PdfText(dir.filePath("Untitled.tra.pdf")).trimmed(), QString("PARAGRAPH OF THE PANE."));
    // Only the last extension is replaced, so ".tra" survives and keeps the two files apart.
    QCOMPARE(PdfNamedAfter("/f", "Letter.tra.rtf"), QString("/f/Letter.tra.pdf"));
  }

  void thePrintWindowAnswersItsButtonsAndItsCloseBox() {
    const struct {
      void (TFormPrintWindow::*click)();
      int result;
    } cases[] = {{&TFormPrintWindow::buttonPrintBothDocumentsClick, 1},
                 {&TFormPrintWindow::buttonPrintOriginalDocumentClick, 2},
                 {&TFormPrintWindow::buttonPrintTranslatedDocumentClick, 3},
                 {&TFormPrintWindow::buttonPrintPairedSentencesClick, 4}};
    for (const auto& c : cases) {
      TFormPrintWindow window;
      (window.*c.click)();
      QCOMPARE(window.Choice, c.result);
      QCOMPARE(window.result(), c.result);
    }
    TFormPrintWindow window;
    QVERIFY(window.buttonPrintPairedSentences->isEnabled());
    QCOMPARE(window.windowTitle(), QString("Print"));
    QCOMPARE(window.buttonPrintTranslatedDocument->text(), QString("Print translation of document"));
    // Closing without a button answers 20 in both places, where a plain QDialog would give 0, and
    // this stays apart from the buttons' 1 to 4.
    QTimer::singleShot(0, &window, [&window] { window.close(); });
    window.exec();
    QCOMPARE(window.Choice, 20);
    QCOMPARE(window.result(), 20);
  }

  void pairedSentencesPrintEveryPhraseWithItsTranslation() {
    Bench b;
    Edit(b.E()->SourceEdit, "Hello world. Good day. See you.");
    b.w.acTranslationAutomaticallyExecute();
    b.choice = TFormPrintWindow::kPairedSentences;
    b.w.pcArchivos->ActivePage()->SetCaption("Greetings.rtf");
    b.w.acFilePrintExecute();
    // Each pair is the phrase, its translation and an empty line. A phrase keeps the space that
    // follows it in the text, which is why only the last pair has none before its line end.
    QCOMPARE(b.target->text,
             QString("Hello world. \nHELLO WORLD. \n\nGood day. \nGOOD DAY. \n\nSee you.\nSEE YOU.\n\n"));
    QCOMPARE(b.target->titles, QStringList{"Greetings.rtf"});
    QCOMPARE(b.w.UltimaCuentaPorPares, 3);
    QVERIFY(b.w.ProgressWindow() == nullptr);

    // The last phrase without a translation: its source and an empty line.
    QTextCursor c = b.E()->TranslationEdit->textCursor();
    c.movePosition(QTextCursor::End);
    // Eight characters are exactly "SEE YOU.", so the third phrase loses its translation while the
    // first two keep theirs.
    c.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 8);
    c.removeSelectedText();
    // Marks the table of translated phrases as out of date, so the next print does not use the
    // phrase just removed.
    b.E()->TranslationTableStale = true;
    b.w.actionPrintSentenceBySentenceExecute();
    QVERIFY2(b.target->text.endsWith("GOOD DAY. \n\nSee you.\n\n\n"), qPrintable(b.target->text));
  }

  void cancellingThePairedCollectionPutsEverythingBack() {
    Bench b;
    // Needed for the timer checks to mean anything: init switches background saving off, and the
    // timer must be seen to stop during the collection and to run again after it.
    QTXGeneralOptions.AllowBackgroundSave = true;
    Edit(b.E()->SourceEdit, "Hello world. Good day. See you.");
    b.w.acTranslationAutomaticallyExecute();
    QTextCursor s = b.E()->SourceEdit->textCursor();
    s.setPosition(2);
    s.setPosition(5, QTextCursor::KeepAnchor);
    b.E()->SourceEdit->setTextCursor(s);
    QTextCursor t = b.E()->TranslationEdit->textCursor();
    t.setPosition(7);
    b.E()->TranslationEdit->setTextCursor(t);
    const auto onChange = b.E()->OnChange();
    bool windowDisabled = false;
    // Called as the phrases are collected, with their number so far. It looks at the state in the
    // middle of the run, which is gone once the command returns: main window disabled, progress
    // window processing, save timer stopped. Cancelling at the first phrase leaves the count at 1
    // of 3.
    b.w.OnPairedSentence = [&](int count) {
      windowDisabled = !b.w.isEnabled() && b.w.ProgressWindow() != nullptr &&
                       b.w.ProgressWindow()->ProcessingMode && !b.w.tmAutoGuardado.isActive();
      if (count == 1) b.w.ProgressWindow()->btCancelar->click();
    };
    b.w.actionPrintSentenceBySentenceExecute();
    QVERIFY(windowDisabled);
    QVERIFY(b.target->events.isEmpty());
    QCOMPARE(b.w.UltimaCuentaPorPares, 1);
    // The source had characters 2 to 5 selected and the translation a bare cursor at 7. Both must
    // come back as they were, as the user would otherwise lose their place by cancelling.
    QCOMPARE(b.E()->SourceEdit->textCursor().selectionStart(), 2);
    QCOMPARE(b.E()->SourceEdit->textCursor().selectionEnd(), 5);
    QCOMPARE(b.E()->TranslationEdit->textCursor().position(), 7);
    QVERIFY(!b.E()->TranslationEdit->textCursor().hasSelection());
    QVERIFY(b.w.isEnabled());
    QVERIFY(b.w.ProgressWindow() == nullptr);
    QVERIFY(b.w.tmAutoGuardado.isActive());
    // Two handlers of this kind cannot be compared with each other, so the check is only that one
    // is set now if one was set before.
    QVERIFY(static_cast<bool>(b.E()->OnChange()) == static_cast<bool>(onChange));
  }

 private:
  static void WriteFile(const QString& path, const QByteArray& bytes) { testing_ui::WriteAll(path, bytes); }
  static QByteArray ReadAll(const QString& path) { return testing_ui::ReadAll(path); }
};

}  // namespace

QObject* NewPrintingTest() { return new PrintingTest; }

}  // namespace parlino

#include "PrintingTest.moc"
