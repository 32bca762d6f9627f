#include "qtxpro/tools/ToolDialogs.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include "common/MakerPages.h"
#include "common/Textos.h"
#include "qtxpro/base/ShellServices.h"
#include "qtxpro/tools/FormConjugate.h"
#include "qtxpro/tools/FormLevelLegend.h"
#include "qtxpro/tools/FormSearchOptions.h"
#include "qtxpro/ui/FormSplash.h"
#include "qtxpro/ui/OptionsNotices.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

void ShowFailure(QWidget* owner, const TShellResult& result) {
  if (!result.Ok) QMessageBox::warning(owner, owner->windowTitle(), QString::fromStdString(result.Message));
}

}  // namespace

QString TToolDialogs::WordComment(QWidget* owner, const QString& word) {
  TFormWordComment dialog(owner);
  dialog.Word = word;
  dialog.exec();
  return dialog.Comment();
}

bool TToolDialogs::ChoosePrinter(QWidget* owner, QPrinter& printer) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) {
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
  }
  const QString file = QFileDialog::getSaveFileName(
      owner, InterfaceQText("Print to PDF//Imprimir a PDF"), QString(), "PDF (*.pdf)");
  if (file.isEmpty()) return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file.endsWith(".pdf", Qt::CaseInsensitive) ? file : file + ".pdf");
  return true;
}

bool TToolDialogs::SearchOptions(QWidget* owner, bool wildcards, QString& wildcard) {
  TFormSearchOptions dialog(owner);
  dialog.groupWildcardConstructor->setEnabled(wildcards);
  if (dialog.exec() != QDialog::Accepted) return false;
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

void TToolDialogs::OpenConjugator(QWidget* owner) {
  TFormConjugate conjugator(owner);
  conjugator.exec();
}

}  // namespace parlino
