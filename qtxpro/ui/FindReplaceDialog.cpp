/*
 * One class serves as both the find and the replace box: the constructor's flag decides whether
 * the replace field and its two buttons exist, and later code tests those pointers before use. A
 * click only emits a signal, and the receiver then reads the text and options through the
 * accessors. FindInDocument stands apart from the dialog and turns such options into
 * QTextDocument's search flags.
 */
#include "qtxpro/ui/FindReplaceDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "forms/UiText.h"

namespace parlino {

// The match comes back as the cursor's selection; pass its end as `from` to go on behind it. The
// search does not wrap, so at the end of the text the caller must start again from 0 if it wants
// to. QTextDocument looks within one block at a time, so no match spans two paragraphs.
QTextCursor FindInDocument(const QTextDocument& document, const QString& text, int from, bool wholeWord,
                           bool matchCase) {
  if (text.isEmpty()) return {};
  QTextDocument::FindFlags flags;
  if (wholeWord) flags |= QTextDocument::FindWholeWords;
  if (matchCase) flags |= QTextDocument::FindCaseSensitively;
  return document.find(text, from, flags);
}

TFindReplaceDialog::TFindReplaceDialog(bool replacing, QWidget* parent) : QDialog(parent), replacing_(replacing) {
  setObjectName(replacing ? "rdReemplazarPalabra" : "fdBuscarPalabra");
  setModal(false);
  auto* grid = new QGridLayout;
  findLabel_ = new QLabel(this);
  findEdit = new QLineEdit(this);
  // The buddy makes the label's shortcut letter move the focus to the field.
  findLabel_->setBuddy(findEdit);
  grid->addWidget(findLabel_, 0, 0);
  grid->addWidget(findEdit, 0, 1);
  if (replacing) {
    replaceLabel_ = new QLabel(this);
    replaceEdit = new QLineEdit(this);
    replaceLabel_->setBuddy(replaceEdit);
    grid->addWidget(replaceLabel_, 1, 0);
    grid->addWidget(replaceEdit, 1, 1);
  }
  wholeWordBox = new QCheckBox(this);
  matchCaseBox = new QCheckBox(this);
  // Searches run forward from the selection; the direction is shown, fixed.
  upButton = new QRadioButton(this);
  downButton = new QRadioButton(this);
  downButton->setChecked(true);
  upButton->setEnabled(false);
  downButton->setEnabled(false);
  auto* direction = new QHBoxLayout;
  direction->addWidget(upButton);
  direction->addWidget(downButton);
  auto* left = new QVBoxLayout;
  left->addLayout(grid);
  left->addWidget(wholeWordBox);
  left->addWidget(matchCaseBox);
  left->addLayout(direction);
  left->addStretch();

  auto* buttons = new QVBoxLayout;
  findNextButton = new QPushButton(this);
  // Enter in a text field presses this button, so it searches and never replaces.
  findNextButton->setDefault(true);
  buttons->addWidget(findNextButton);
  // The click is connected straight to the dialog's own signal; no slot stands between.
  connect(findNextButton, &QPushButton::clicked, this, &TFindReplaceDialog::FindNext);
  if (replacing) {
    replaceButton = new QPushButton(this);
    replaceAllButton = new QPushButton(this);
    buttons->addWidget(replaceButton);
    buttons->addWidget(replaceAllButton);
    connect(replaceButton, &QPushButton::clicked, this, &TFindReplaceDialog::Replace);
    connect(replaceAllButton, &QPushButton::clicked, this, &TFindReplaceDialog::ReplaceAll);
  }
  closeButton = new QPushButton(this);
  buttons->addWidget(closeButton);
  buttons->addStretch();
  connect(closeButton, &QPushButton::clicked, this, &QDialog::close);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(buttons);
  // Has to come last, since Relabel writes to the widgets made above.
  Relabel();
}

QString TFindReplaceDialog::FindText() const { return findEdit->text(); }
void TFindReplaceDialog::SetFindText(const QString& text) { findEdit->setText(text); }
// Empty in a find box, but also in a replace box whose user wants the matches deleted; Replacing()
// tells the two apart.
QString TFindReplaceDialog::ReplaceText() const { return replaceEdit ? replaceEdit->text() : QString(); }
void TFindReplaceDialog::SetReplaceText(const QString& text) {
  if (replaceEdit) replaceEdit->setText(text);
}
bool TFindReplaceDialog::WholeWord() const { return wholeWordBox->isChecked(); }
void TFindReplaceDialog::SetWholeWord(bool on) { wholeWordBox->setChecked(on); }
bool TFindReplaceDialog::MatchCase() const { return matchCaseBox->isChecked(); }
void TFindReplaceDialog::SetMatchCase(bool on) { matchCaseBox->setChecked(on); }

// Run by the constructor; call it again after a change of interface language, as showing the
// dialog does not refresh the captions.
void TFindReplaceDialog::Relabel() {
  setWindowTitle(InterfaceQText(replacing_ ? "Replace//Reemplazar" : "Find//Buscar"));
  findLabel_->setText(InterfaceQText("Fi&nd what://&Buscar:"));
  if (replaceLabel_) replaceLabel_->setText(InterfaceQText("Re&place with://Ree&mplazar con:"));
  wholeWordBox->setText(InterfaceQText("Match &whole word only//S\xF3lo palabras &completas"));
  matchCaseBox->setText(InterfaceQText("Match &case//&Coincidir may\xFAsculas y min\xFAsculas"));
  upButton->setText(InterfaceQText("&Up//&Arriba"));
  downButton->setText(InterfaceQText("&Down//A&bajo"));
  findNextButton->setText(InterfaceQText("&Find Next//Buscar &siguiente"));
  if (replaceButton) replaceButton->setText(InterfaceQText("&Replace//&Reemplazar"));
  if (replaceAllButton) replaceAllButton->setText(InterfaceQText("Replace &All//Reemplazar &todo"));
  closeButton->setText(InterfaceQText(replacing_ ? "Close//Cerrar" : "Cancel//Cancelar"));
}

// The ways of closing all end in a hide, so one signal here covers them; a hide() from code emits
// it too. The dialog is still handling its event at this point, so a receiver that wants it gone
// should use deleteLater, not delete.
void TFindReplaceDialog::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  emit Closed();
}

}  // namespace parlino
