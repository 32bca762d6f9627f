// The main window's printing: the Print command with its ways (the print
// system, or the program's own printing through the print choice window),
// the printing of one pane page by page, Print Setup, and the printing of a
// document's paired sentences.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <algorithm>
#include <cstdint>
#include <memory>

#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/ShellServices.h"
#include "qtxpro/document/PhraseTable.h"
#include "qtxpro/document/TextConverters.h"
#include "qtxpro/ui/DocumentExplorer.h"
#include "qtxpro/ui/DocumentFiles.h"
#include "qtxpro/ui/DocumentWindows.h"
#include "qtxpro/ui/MainWindow.h"
#include "qtxpro/ui/PrintWindow.h"
#include "qtxpro/ui/Printing.h"
#include "qtxpro/ui/ProgramWait.h"
#include "qtxpro/ui/SpellRichEdit.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

constexpr const char* kAskPrintWay =
    "Press \"Yes\" if you want to print your document(s) with your favorite Word Processor.  Press \"No\" if "
    "you want to print your document(s) using QTX.//Oprima \"S\xED\" si desea imprimir su(s) documento(s) con "
    "su procesador de palabras favorito.  Oprima \"No\" si desea imprimir su(s) documento(s) utilizando QTX.";
constexpr const char* kNoPrintProgram =
    "No program is installed to print '%s'.//No hay un programa instalado para imprimir '%s'.";

constexpr int kTwipsPerInch = 1440;

QString Text(const char* bilingual) { return InterfaceQText(bilingual); }

// Lays `layout` out for the target's paper and returns its page table: the
// page in twips, the render area one inch smaller on each side.
std::vector<TPrintPage> Paginate(TPrintTarget& target, TPaneLayout& layout) {
  const QSize physical = target.PhysicalPageSize();
  // Multiply first, then divide, so that nothing is lost to rounding.
  const int width = static_cast<int>(static_cast<int64_t>(physical.width()) * kTwipsPerInch /
                                     std::max(1, target.ResolutionX()));
  const int height = static_cast<int>(static_cast<int64_t>(physical.height()) * kTwipsPerInch /
                                      std::max(1, target.ResolutionY()));
  const QRect page(0, 0, width, height);
  const QRect render(0, 0, std::max(1, width - 2 * kTwipsPerInch), std::max(1, height - 2 * kTwipsPerInch));
  layout.SetPageArea(render.size());
  std::vector<TPrintPage> pages;
  const int length = layout.Length();
  for (int start = 0; start >= 0 && start < length;) {
    int next = layout.NextPageStart(start);
    if (next <= start) next = length;  // a page that measures nothing would never end
    pages.push_back({start, next - 1, render, page});
    start = next;
  }
  return pages;
}

QPoint DrawingOrigin(const TPrintTarget& target) {
  const QPoint offset = target.PhysicalOffset();
  return {target.ResolutionX() - offset.x(), target.ResolutionY() - offset.y()};
}

// Prints the pages `order` names (1-based) of a page table; a new sheet
// before every page but the first.
void PrintPages(TPrintTarget& target, const TPaneLayout& layout, const std::vector<TPrintPage>& table,
                const std::vector<int>& order) {
  if (order.empty() || !target.BeginJob()) return;
  bool first = true;
  for (const int number : order) {
    const TPrintPage& page = table[static_cast<std::size_t>(number - 1)];
    if (!first) target.NewSheet();
    first = false;
    target.DrawRange(layout, page.First, page.Last, page.Render, DrawingOrigin(target));
  }
  target.EndJob();
}

}  // namespace

void TfrPrincipal::SetPrintTarget(std::unique_ptr<TPrintTarget> target) { printTarget_ = std::move(target); }

TPrintTarget& TfrPrincipal::PrintTarget() {
  if (!printTarget_) printTarget_ = std::make_unique<TPrinterTarget>();
  return *printTarget_;
}

void TfrPrincipal::CreatePrintingHooks() {
  // Creating Qt's printer cannot fail: Print has nothing to be disabled for.
  DialogoDeImpresion = TPrintSettings{};
  ShowPrintDialog = [this](TPrintSettings& settings) {
    auto* real = dynamic_cast<TPrinterTarget*>(&PrintTarget());
    if (real == nullptr) return true;
    QPrinter& printer = real->Printer();
    // Without a printer the dialog offers a PDF file; printing to a file
    // stays allowed, since on a machine without a printer it is the only way.
    // The file offered is named after the document printed now, in the
    // folder of the last one.
    const QString lastFile = printer.outputFileName();
    if (QPrinterInfo::availablePrinters().isEmpty() || !lastFile.isEmpty()) {
      QString folder = lastFile.isEmpty() ? QString::fromStdString(QTXGeneralOptions.DocumentLocation)
                                          : QFileInfo(lastFile).absolutePath();
      if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(PdfNamedAfter(folder, printer.docName()));
    }
    printer.setCopyCount(settings.Copies);
    printer.setCollateCopies(settings.Collate);
    printer.setPrintRange(settings.AllPages ? QPrinter::AllPages : QPrinter::PageRange);
    printer.setFromTo(settings.AllPages ? 0 : settings.FromPage, settings.AllPages ? 0 : settings.ToPage);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(settings.MinPage, settings.MaxPage);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (accepted) {
      settings.Copies = printer.copyCount();
      settings.Collate = printer.collateCopies();
      settings.AllPages = printer.printRange() != QPrinter::PageRange;
      if (!settings.AllPages) {
        settings.FromPage = printer.fromPage();
        settings.ToPage = printer.toPage();
      }
    }
    printer.setCopyCount(1);
    return accepted;
  };
  psdConfigurarImpresora = [this] {
    if (auto* real = dynamic_cast<TPrinterTarget*>(&PrintTarget())) {
      QPageSetupDialog dialog(&real->Printer(), this);
      dialog.exec();
    }
  };
  AskPrintWay = [this] {
    return QMessageBox::information(this, Text("Information//Informaci\xF3n"), Text(kAskPrintWay),
                                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  };
  RunPrintWindow = [this] {
    TFormPrintWindow window(this);
    window.exec();
    return window.Choice;
  };
}

void TfrPrincipal::acFilePrintSetupExecute() {
  if (psdConfigurarImpresora) psdConfigurarImpresora();
}

bool TfrPrincipal::ImprimirEditor(QTextEdit* pane, const QString& title, bool skipDialog) {
  TPrintTarget& target = PrintTarget();
  target.SetJobTitle(title);
  // The pages are laid out on a copy of the pane's document, which goes
  // with this call however it ends: the pane itself is never reformatted.
  TPaneLayout layout(*pane->document());
  UltimaTablaDePaginas = Paginate(target, layout);
  const int pages = static_cast<int>(UltimaTablaDePaginas.size());
  // The range the user chose stays as it is; pages beyond this pane's are
  // simply not there to print.
  DialogoDeImpresion.MaxPage = std::max(1, pages);
  if (!skipDialog && !ShowPrintDialog(DialogoDeImpresion)) return false;
  PrintPages(target, layout, UltimaTablaDePaginas, PagesToPrint(DialogoDeImpresion, pages));
  return true;
}

bool TfrPrincipal::PrintWithPrintSystem(const QString& fileName) {
  QString toPrint = fileName;
  QTemporaryDir folder;  // private to this user, gone when printing ends
  if (!PrintSystemReads(fileName)) {
    // lp reads plain text, PDF and PostScript only: anything else is laid
    // out here, as opening reads it, into a PDF. A Word or OpenDocument
    // file goes through its converter as when it is opened: read as a pane
    // file it would print its raw bytes, so without its converter it is not
    // printed.
    TSpellRichEdit hidden;  // answers for the files an HTML document names
    QString error;
    std::string rtf;
    bool read = false;
    if (folder.isValid()) {
      if (!ImportWithAnyConverter(fileName.toStdString(), rtf).empty()) {
        platform::RichTextLosses dropped;
        read = LoadConvertedText(hidden, rtf, dropped, error);
      } else if (ConverterForExtension(fileName.toStdString()) == nullptr) {
        read = ReadPaneFile(hidden, fileName, PlainTextMode(QString(), fileName),
                            IsHtmlFormat(QString(), fileName), error);
      }
    }
    if (!read) {
      ShowError(Text(kNoPrintProgram).replace("%s", QFileInfo(fileName).fileName()));
      return false;
    }
    toPrint = folder.filePath(QFileInfo(fileName).completeBaseName() + ".pdf");
    TPrinterTarget pdf;
    pdf.Printer().setOutputFormat(QPrinter::PdfFormat);
    pdf.Printer().setOutputFileName(toPrint);
    pdf.SetJobTitle(QFileInfo(fileName).fileName());
    TPaneLayout layout(*hidden.document());
    const std::vector<TPrintPage> table = Paginate(pdf, layout);
    std::vector<int> all(table.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i) + 1;
    PrintPages(pdf, layout, table, all);
  }
  // The window stays with the user while lp queues the job.
  const TShellResult printed = ShellOpenFile(toPrint.toStdString(), true, TProgramWait::For(this, "lp"));
  if (!printed.Ok && !printed.Message.empty()) {  // no message: the user cancelled
    // The message names the file the user knows, not its temporary copy.
    QString message = QString::fromStdString(printed.Message);
    message.replace(toPrint, QFileInfo(fileName).fileName());
    ShowError(message);
  }
  return printed.Ok;
}

void TfrPrincipal::acFilePrintExecute() {
  acFileSaveExecute();
  TSpellDoubleEditor* e = ActiveEditor();
  if (e == nullptr) return;
  bool wordProcessor = false;
  if (!e->FileName().isEmpty()) {
    if (QTXGeneralOptions.Print == 1) {
      wordProcessor = true;
    } else if (QTXGeneralOptions.Print == 2) {
      const int answer = AskPrintWay();
      if (answer == QMessageBox::Cancel) return;
      wordProcessor = answer == QMessageBox::Yes;
    }
  }
  if (wordProcessor) {
    if (PrintWithPrintSystem(e->FileName())) {
      PrintWithPrintSystem(TSpellDoubleEditor::TranslationFileName(e->FileName()));
    }
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  struct CursorBack {
    ~CursorBack() { QApplication::restoreOverrideCursor(); }
  } cursorBack;
  const int choice = RunPrintWindow();
  if (choice == TFormPrintWindow::kPairedSentences) {
    actionPrintSentenceBySentenceExecute();
    return;
  }
  const QString caption = pcArchivos->ActivePage()->Caption();
  bool sourcePrinted = false;
  if ((choice == TFormPrintWindow::kBoth || choice == TFormPrintWindow::kOriginal) &&
      !e->SourceEdit->document()->isEmpty()) {
    // A cancelled dialog cancels the whole print.
    if (!ImprimirEditor(e->SourceEdit, caption, false)) return;
    sourcePrinted = true;
  }
  if ((choice == TFormPrintWindow::kBoth || choice == TFormPrintWindow::kTranslation) &&
      !e->TranslationEdit->document()->isEmpty()) {
    const QString title = ReplaceExtension(caption, ".tra") + FileExtension(caption);
    // Printed into a file, the translation gets a file of its own beside the
    // source's, named by its title: it would otherwise write over it.
    auto* real = dynamic_cast<TPrinterTarget*>(&PrintTarget());
    const QString chosenFile = real != nullptr ? real->Printer().outputFileName() : QString();
    if (sourcePrinted && !chosenFile.isEmpty()) {
      real->Printer().setOutputFileName(PdfNamedAfter(QFileInfo(chosenFile).absolutePath(), title));
    }
    ImprimirEditor(e->TranslationEdit, title, sourcePrinted);
    if (sourcePrinted && !chosenFile.isEmpty()) real->Printer().setOutputFileName(chosenFile);
  }
}

void TfrPrincipal::actionPrintSentenceBySentenceExecute() {
  TSpellDoubleEditor* e = ActiveEditor();
  if (e == nullptr) return;
  // A QTextEdit has no text limit to raise: the hidden pane takes any length.
  std::unique_ptr<QTextEdit> hidden(new QTextEdit(this));
  hidden->hide();
  hidden->setAcceptRichText(false);
  repaint();
  QApplication::setOverrideCursor(Qt::BusyCursor);
  struct CursorBack {
    ~CursorBack() { QApplication::restoreOverrideCursor(); }
  } cursorBack;
  CollectPairedSentences(e, *hidden);
  if (!hidden->document()->isEmpty() && !DetenerTraduccion) {
    ImprimirEditor(hidden.get(), pcArchivos->ActivePage()->Caption(), false);
  }
}

int TfrPrincipal::CollectPairedSentences(TSpellDoubleEditor* e, QTextEdit& hidden) {
  QTextEdit* source = e->SourceEdit;
  QTextEdit* translation = e->TranslationEdit;
  struct Selection {
    int start;
    int end;
  };
  auto selectionOf = [](QTextEdit* pane) {
    return Selection{pane->textCursor().selectionStart(), pane->textCursor().selectionEnd()};
  };
  // Whatever ends the collection, the window, its tool bars, the autosave,
  // the change notification and both selections come back as they were.
  struct CollectGuard {
    TfrPrincipal* w;
    TSpellDoubleEditor* e;
    TNotifyEvent onChange;
    Selection sourceSelection;
    Selection translationSelection;
    std::vector<QToolBar*> hiddenBars;
    ~CollectGuard() {
      for (QToolBar* bar : hiddenBars) bar->show();
      if (w->frExploradorDeDocumentos) w->frExploradorDeDocumentos->setEnabled(true);
      if (w->frPalabrasNoTraducidas) w->frPalabrasNoTraducidas->setEnabled(true);
      w->setEnabled(true);
      if (w->progress_) {
        // Closing the window is no cancel of a collection that ended.
        w->progress_->OnCancel = nullptr;
        w->progress_->ProcessingMode = false;
        w->progress_->hide();
        delete w->progress_;
        w->progress_ = nullptr;
      }
      e->SetOnChange(onChange);
      e->setFocus();
      if (QTXGeneralOptions.AllowBackgroundSave) w->tmAutoGuardado.start();
      auto restore = [](QTextEdit* pane, const Selection& s) {
        const QTextCursor now = pane->textCursor();
        if (now.selectionStart() == s.start && now.selectionEnd() == s.end) return;
        const int last = pane->document()->characterCount() - 1;
        QTextCursor c(pane->document());
        c.setPosition(std::min(s.start, last));
        c.setPosition(std::min(s.end, last), QTextCursor::KeepAnchor);
        pane->setTextCursor(c);
      };
      restore(e->SourceEdit, sourceSelection);
      restore(e->TranslationEdit, translationSelection);
    }
  };
  CollectGuard guard{this, e, e->OnChange(), selectionOf(source), selectionOf(translation), {}};
  if (source->textCursor().position() != 0 || source->textCursor().hasSelection()) {
    QTextCursor c = source->textCursor();
    c.setPosition(0);
    source->setTextCursor(c);
  }
  tmAutoGuardado.stop();
  e->SetOnChange(nullptr);
  PrepararTablasDeFrases(2);

  const int count = CantidadDeFrases(e->SourceTable.get());
  int collected = 0;
  DetenerTraduccion = false;
  progress_ = new TfrTraduccionAutomatica(this);
  progress_->SetTotal(count);
  progress_->SetTranslated(0);
  progress_->OnCancel = [this] { DetenerTraduccion = true; };
  for (QToolBar* bar : {tbEstandar, tbControlesDeTraduccion, tbFormato}) {
    if (bar->isFloating() && bar->isVisible()) {
      bar->hide();
      guard.hiddenBars.push_back(bar);
    }
  }
  if (frExploradorDeDocumentos) frExploradorDeDocumentos->setEnabled(false);
  if (frPalabrasNoTraducidas) frPalabrasNoTraducidas->setEnabled(false);
  setEnabled(false);
  QApplication::processEvents();
  if (progress_ != nullptr) {
    progress_->ProcessingMode = true;
    progress_->setEnabled(true);
    progress_->show();
  }

  QTextCursor out(hidden.document());
  auto selected = [](QTextEdit* pane) {
    return pane->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n');
  };
  // The first pass takes the phrase at the caret, each later one the next.
  // The end of the selection and the end of the text are both document
  // positions; a phrase index that does not move also ends the loop, so
  // text after the last phrase cannot keep it running.
  int previous = -1;
  while (!DetenerTraduccion && count > 0) {
    const QTextCursor sc = source->textCursor();
    if (sc.hasSelection() && sc.selectionEnd() >= source->document()->characterCount() - 1) break;
    const int phrase = SeleccionarFrase(e, sc.hasSelection() ? 3 : 2, -1, 2);
    if (phrase <= previous) break;
    previous = phrase;
    out.movePosition(QTextCursor::End);
    out.insertText(selected(source) + '\n');
    out.insertText(selected(translation));
    out.insertText("\n\n");
    ++collected;
    if (progress_ != nullptr) progress_->SetTranslated(collected);
    if (OnPairedSentence) OnPairedSentence(collected);
    QApplication::processEvents();
  }
  UltimaCuentaPorPares = collected;
  return collected;
}

}  // namespace parlino
