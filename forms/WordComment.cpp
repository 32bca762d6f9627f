/*
 * Asks for a one-line comment on Word, which the caller sets before showing the dialog and whose
 * answer it reads with Comment. The captions are filled at each showing rather than at
 * construction, because one of them contains Word.
 */
#include "forms/WordComment.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Textos.h"
#include "forms/UiText.h"

namespace parlino {

TFormWordComment::TFormWordComment(QWidget* parent) : QDialog(parent) {
  setObjectName("FormWordComment");
  // 18 when the interface is English at construction, otherwise 17.
  HelpContext = 17 + (InterfaceIsEnglish() ? 1 : 0);
  labelInsertComment = new QLabel(this);
  labelInsertComment->setObjectName("labelInsertComment");
  labelInsertComment->setAlignment(Qt::AlignCenter);
  editWordComment = new QLineEdit(this);
  editWordComment->setObjectName("editWordComment");
  editWordComment->setMaxLength(255);
  buttonOK = new QPushButton(this);
  buttonOK->setObjectName("buttonOK");
  buttonOK->setDefault(true);
  connect(buttonOK, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(labelInsertComment);
  layout->addWidget(editWordComment);
  layout->addWidget(buttonOK, 0, Qt::AlignCenter);
  resize(401, 88);
}

QString TFormWordComment::Comment() const { return editWordComment->text(); }

void TFormWordComment::ApplyTexts() {
  buttonOK->setText(InterfaceQText("&OK//&Aceptar"));
  setWindowTitle(InterfaceQText("Word Comment//Comentario de Palabra"));
  // The language half is chosen before Word goes in, so a word containing "//" cannot be mistaken
  // for the separator.
  labelInsertComment->setText(
      InterfaceQText("Your comment for \"%s\"//Su comentario para \"%s\"").replace("%s", Word));
}

void TFormWordComment::showEvent(QShowEvent* event) {
  ApplyTexts();
  QDialog::showEvent(event);
}

}  // namespace parlino
