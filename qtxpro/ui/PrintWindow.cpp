/*
 * Asks which print the user wants, in a fixed-size dialog with one flat button for each choice. A
 * button's handler passes its constant to Choose, which ends the dialog with that number, so the
 * caller can read it from Choice or from the modal result. Leaving without a button goes through
 * reject, and both then hold kNone.
 */
#include "qtxpro/ui/PrintWindow.h"

#include <QCloseEvent>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "forms/UiText.h"

namespace parlino {

TFormPrintWindow::TFormPrintWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("FormPrintWindow");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(InterfaceQText("Print//Imprimir"));
  auto* layout = new QVBoxLayout(this);
  // A fixed size, which X11 window managers honour only as equal minimum
  // and maximum sizes.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The dialog is the parent of the button and deletes it. The click handler comes as a member
  // pointer, so one connect line serves the four buttons.
  auto button = [this, layout](const char* name, const char* caption, QStyle::StandardPixmap glyph,
                               void (TFormPrintWindow::*click)()) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setAutoRaise(true);  // flat
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setIcon(style()->standardIcon(glyph));
    b->setText(InterfaceQText(caption));
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(b, &QToolButton::clicked, this, click);
    layout->addWidget(b);
    return b;
  };
  buttonPrintBothDocuments = button("buttonPrintBothDocuments", "Print both documents//Imprimir ambos documentos",
                                    QStyle::SP_FileDialogListView, &TFormPrintWindow::buttonPrintBothDocumentsClick);
  buttonPrintOriginalDocument =
      button("buttonPrintOriginalDocument", "Print original document//Imprimir documento original",
             QStyle::SP_FileIcon, &TFormPrintWindow::buttonPrintOriginalDocumentClick);
  // The escape \xF3 stops at the n because n is no hex digit; a letter from a to f there would be
  // read as part of the number.
  buttonPrintTranslatedDocument = button(
      "buttonPrintTranslatedDocument", "Print translation of document//Imprimir traducci\xF3n del documento",
      QStyle::SP_FileLinkIcon, &TFormPrintWindow::buttonPrintTranslatedDocumentClick);
  // Enabled, so that paired printing can be reached.
  buttonPrintPairedSentences =
      button("buttonPrintPairedSentences", "Print Paired Sentences//Imprimir Oraciones por Pares",
             QStyle::SP_FileDialogDetailedView, &TFormPrintWindow::buttonPrintPairedSentencesClick);
}

// Choice is set before done, because done ends the modal loop and emits finished, whose listeners
// may read it.
void TFormPrintWindow::Choose(int choice) {
  Choice = choice;
  done(choice);
}

void TFormPrintWindow::closeEvent(QCloseEvent* event) {
  if (Choice == kNone) setResult(kNone);
  QDialog::closeEvent(event);
}

// The frame with its title bar is centred, not just the contents, in the screen area that panels
// leave free: a 300 by 200 frame in 1920 by 1040 goes to (810, 420).
void TFormPrintWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* shown = screen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(shown->availableGeometry().center());
    move(frame.topLeft());
  }
}

void TFormPrintWindow::reject() {
  Choice = kNone;
  done(kNone);
}

}  // namespace parlino
