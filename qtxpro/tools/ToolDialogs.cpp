/*
 * Carries out what a tool window asks for beside itself, with that window as owner. The modal
 * dialogs live on the stack and are read after exec returns, while the conjugator, the expression
 * builder and the add-new-word window are handed on to their own functions. Requests that leave
 * the program's dialogs, such as pages, documents and the configuration center, come back as a
 * result whose failure is shown in one common warning.
 */
#include "qtxpro/tools/ToolDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include "common/MakerPages.h"
#include "common/Textos.h"
#include "qtxpro/base/ShellServices.h"
#include "qtxpro/tools/FormAddNewWord.h"
#include "qtxpro/tools/FormConjugate.h"
#include "qtxpro/tools/FormLevelLegend.h"
#include "qtxpro/tools/FormSearchOptions.h"
#include "qtxpro/tools/ToolWindows.h"
#include "qtxpro/ui/FormSplash.h"
#include "qtxpro/ui/OptionsNotices.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

// A success stays silent. The owner must not be null when there is a failure, since its title
// heads the message.
void ShowFailure(QWidget* owner, const TShellResult& result) {
  if (!result.Ok) QMessageBox::warning(owner, owner->windowTitle(), QString::fromStdString(result.Message));
}

}  // namespace

// The dialog's result code is not consulted: whatever Comment() holds after closing is the answer.
QString TToolDialogs::WordComment(QWidget* owner, const QString& word) {
  TFormWordComment dialog(owner);
  dialog.Word = word;
  dialog.exec();
  return dialog.Comment();
}

// The printer is changed in place, so the caller can go on with the same object after true.
bool TToolDialogs::ChoosePrinter(QWidget* owner, QPrinter& printer) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) {
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
  }
  const QString file = QFileDialog::getSaveFileName(
      owner, InterfaceQText("Print to PDF//Imprimir a PDF"), QString(), "PDF (*.pdf)");
  if (file.isEmpty()) return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  // "lista" is saved as "lista.pdf", while "lista.PDF" keeps its name because the ending is
  // compared without regard to case.
  printer.setOutputFileName(file.endsWith(".pdf", Qt::CaseInsensitive) ? file : file + ".pdf");
  return true;
}

void TToolDialogs::PrintFailed(QWidget* owner, const QPrinter& printer) {
  // An output file name is present when the job goes to a file, as in the PDF branch of
  // ChoosePrinter; then the file is named instead of the printer.
  const QString device =
      printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
  QMessageBox::warning(owner, owner->windowTitle(),
                       InterfaceQText("Could not print to//No se pudo imprimir en") + " \"" +
                           device + "\".");
}

bool TToolDialogs::SearchOptions(QWidget* owner, bool wildcards, QString& wildcard) {
  TFormSearchOptions dialog(owner);
  dialog.groupWildcardConstructor->setEnabled(wildcards);
  if (dialog.exec() != QDialog::Accepted) return false;
  // Cancelling leaves the caller's `wildcard` untouched, but OK with the group disabled empties
  // it, so no earlier wildcard survives.
  wildcard = wildcards ? dialog.ConstructedWildcard : QString();
  return true;
}

void TToolDialogs::ConfigurationCenter(QWidget* owner, uint8_t page) {
  ShowFailure(owner, RunConfigurationCenter(TOptionsNotices::Instance().IdOf(owner), page));
}

void TToolDialogs::OpenMakerPage(QWidget* owner, bool products) {
  ShowFailure(owner, ShellOpenFile(MakerPageAddress(products ? TMakerPage::Products
                                                             : TMakerPage::Start,
                                                    InterfaceIsEnglish()),
                                  false));
}

void TToolDialogs::Tutorial(QWidget* owner) { ShowFailure(owner, OpenTutorial(InterfaceIsEnglish())); }

void TToolDialogs::About(QWidget* owner) {
  TFormSplash splash(owner);
  splash.AboutMode = true;
  splash.exec();
}

void TToolDialogs::ShowLevelLegend(QWidget* owner) {
  TFormLevelLegend legend(owner);
  legend.exec();
}

void TToolDialogs::OpenHelpDocument(QWidget* owner, const QString& path) {
  // Tested before the desktop is asked, so that the message can name the path; returning then
  // avoids a second warning.
  if (!QFileInfo::exists(path)) {
    QMessageBox::warning(owner, owner->windowTitle(),
                         InterfaceQText("File not found://Archivo no encontrado:") + " \"" + path +
                             "\".");
    return;
  }
  ShowFailure(owner, ShellOpenFile(path.toStdString(), false));
}

void TToolDialogs::OpenConjugator(QWidget* owner) { ShowConjugatorFor(owner); }

void TToolDialogs::OpenExpressionBuilder(QWidget* owner) { ShowExpressionBuilderFor(owner); }

void TToolDialogs::AddNewWord(QWidget* owner, const std::string& word) {
  RunAddNewWord(owner, word);
}

}  // namespace parlino
