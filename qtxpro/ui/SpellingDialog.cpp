/*
 * Leads the user through the misspelt words of a text pane, within its selection or over the whole
 * document. MoveTo finds the next word, selects it in the pane and fills in the suggestions; each
 * action button deals with that word and calls MoveTo with the place to go on from. current_ holds
 * the word on show, and end_ marks the limit of the checked part. When no word is left, MoveTo
 * accepts the dialog.
 */
#include "qtxpro/ui/SpellingDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "platform/Spelling.h"
#include "forms/UiText.h"

namespace parlino {

TSpellingDialog::TSpellingDialog(QTextEdit* pane, platform::Speller* speller, QWidget* parent)
    : QDialog(parent), pane_(pane), speller_(speller) {
  setObjectName("SpellingDialog");
  notInDictionary_ = new QLabel(this);
  wordLabel = new QLabel(this);
  changeToLabel_ = new QLabel(this);
  changeToEdit = new QLineEdit(this);
  suggestionsLabel_ = new QLabel(this);
  suggestionList = new QListWidget(this);
  ignore_ = new QPushButton(this);
  ignoreAll_ = new QPushButton(this);
  change_ = new QPushButton(this);
  changeAll_ = new QPushButton(this);
  add_ = new QPushButton(this);
  autoCorrect_ = new QPushButton(this);
  cancel_ = new QPushButton(this);
  // A label shows its "&" as a key mark only when it names the box it leads to.
  changeToLabel_->setBuddy(changeToEdit);
  suggestionsLabel_->setBuddy(suggestionList);
  auto* grid = new QGridLayout(this);
  grid->addWidget(notInDictionary_, 0, 0);
  grid->addWidget(wordLabel, 0, 1);
  grid->addWidget(changeToLabel_, 1, 0);
  grid->addWidget(changeToEdit, 1, 1);
  grid->addWidget(suggestionsLabel_, 2, 0, Qt::AlignTop);
  grid->addWidget(suggestionList, 2, 1);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {ignore_, ignoreAll_, change_, changeAll_, add_, autoCorrect_, cancel_}) buttons->addWidget(b);
  buttons->addStretch();
  grid->addLayout(buttons, 0, 2, 3, 1);
  connect(ignore_, &QPushButton::clicked, this, &TSpellingDialog::Ignore);
  connect(ignoreAll_, &QPushButton::clicked, this, &TSpellingDialog::IgnoreAll);
  connect(change_, &QPushButton::clicked, this, &TSpellingDialog::Change);
  connect(changeAll_, &QPushButton::clicked, this, &TSpellingDialog::ChangeAll);
  connect(add_, &QPushButton::clicked, this, &TSpellingDialog::Add);
  connect(autoCorrect_, &QPushButton::clicked, this, &TSpellingDialog::AutoCorrect);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  // The edit box is the one place the replacement is read from, so a chosen suggestion and a word
  // typed by hand take the same path.
  connect(suggestionList, &QListWidget::currentTextChanged, changeToEdit, &QLineEdit::setText);
  Relabel();

  const QTextCursor selection = pane_->textCursor();
  const int length = pane_->document()->characterCount();
  // The limit is kept as a distance from the document's end, so it holds when replacements change
  // the length. With 101 characters and a selection from 10 to 40 it is 61; after a word grows by
  // 2, 103 - 61 gives 42, still the end of the selected text.
  end_ = selection.hasSelection() ? length - selection.selectionEnd() : 0;
  // If nothing is misspelt, this call already accepts the dialog, before it is shown.
  MoveTo(selection.hasSelection() ? selection.selectionStart() : 0);
}

void TSpellingDialog::Relabel() {
  // The literal is split because "a" is a hex digit and would otherwise be read as part of the
  // \xED escape.
  setWindowTitle(InterfaceQText("Spelling//Ortograf\xED" "a"));
  notInDictionary_->setText(InterfaceQText("Not in dictionary://No est\xE1 en el diccionario:"));
  changeToLabel_->setText(InterfaceQText("Change &to://Cambiar &por:"));
  suggestionsLabel_->setText(InterfaceQText("Suggestio&ns://Sugere&ncias:"));
  ignore_->setText(InterfaceQText("&Ignore//&Omitir"));
  ignoreAll_->setText(InterfaceQText("I&gnore All//Omitir t&odas"));
  change_->setText(InterfaceQText("&Change//&Cambiar"));
  changeAll_->setText(InterfaceQText("Change A&ll//Cambiar to&das"));
  add_->setText(InterfaceQText("&Add//&Agregar"));
  autoCorrect_->setText(InterfaceQText("A&utoCorrect//A&utocorrecci\xF3n"));
  cancel_->setText(InterfaceQText("Cancel//Cancelar"));
}

void TSpellingDialog::MoveTo(int from) {
  const int to = pane_->document()->characterCount() - end_;
  // Without a speller the word stays empty, which ends the check just as a search with no result
  // does.
  current_ = speller_ ? NextMisspeltWord(*pane_->document(), *speller_, from, to) : TMisspeltWord{};
  suggestionList->clear();
  if (Finished()) {
    wordLabel->clear();
    changeToEdit->clear();
    accept();
    return;
  }
  // Change and ChangeAll insert over the pane's selection, so it must still cover the word set
  // here when they run.
  QTextCursor c = pane_->textCursor();
  c.setPosition(current_.Start);
  c.setPosition(current_.Start + current_.Length, QTextCursor::KeepAnchor);
  pane_->setTextCursor(c);
  wordLabel->setText(current_.Word);
  for (const std::string& s : speller_->Suggest(current_.Word.toStdString())) {
    suggestionList->addItem(QString::fromStdString(s));
  }
  // Selecting the first row fills the edit box through the list's signal. With no suggestion the
  // word itself is put there for the user to alter.
  if (suggestionList->count() > 0) suggestionList->setCurrentRow(0);
  else changeToEdit->setText(current_.Word);
}

QStringList TSpellingDialog::Suggestions() const {
  QStringList out;
  for (int i = 0; i < suggestionList->count(); ++i) out << suggestionList->item(i)->text();
  return out;
}

QString TSpellingDialog::ChangeTo() const { return changeToEdit->text(); }
void TSpellingDialog::SetChangeTo(const QString& text) { changeToEdit->setText(text); }

void TSpellingDialog::Ignore() {
  // The speller is told nothing, so the same word is found again further on.
  if (!Finished()) MoveTo(current_.Start + current_.Length);
}

void TSpellingDialog::IgnoreAll() {
  if (Finished()) return;
  // This must come before MoveTo, whose search asks the speller about the word's next occurrence.
  speller_->IgnoreAll(current_.Word.toStdString());
  MoveTo(current_.Start + current_.Length);
}

void TSpellingDialog::Add() {
  if (Finished()) return;
  speller_->Add(current_.Word.toStdString());
  MoveTo(current_.Start + current_.Length);
}

void TSpellingDialog::Change() {
  if (Finished()) return;
  const QString with = ChangeTo();
  QTextCursor c = pane_->textCursor();
  // The text replaces the selected word; an empty replacement deletes it.
  c.insertText(with);
  pane_->setTextCursor(c);
  // The search goes on behind the new text, which is not checked itself: a word at 20 replaced by
  // 5 letters continues from 25.
  MoveTo(current_.Start + static_cast<int>(with.size()));
}

void TSpellingDialog::AutoCorrect() {
  if (Finished()) return;
  // Changes this occurrence and keeps the pair, so that typing the word
  // again corrects it.
  const QString word = current_.Word;
  const QString with = ChangeTo();
  // An empty or unchanged replacement is not kept as a pair, though Change still runs with it.
  if (!with.isEmpty() && with != word) speller_->AddAutoCorrect(word.toStdString(), with.toStdString());
  // Change comes last because it moves on to the next word and overwrites both current_ and the
  // edit box.
  Change();
}

void TSpellingDialog::ChangeAll() {
  if (Finished()) return;
  const QString word = current_.Word;
  const QString with = ChangeTo();
  const int start = current_.Start;
  QTextCursor c = pane_->textCursor();
  c.insertText(with);
  // Later occurrences within the checked part, each searched after the
  // text put in before it, so a replacement that holds the word ends.
  int from = start + static_cast<int>(with.size());
  for (;;) {
    // Worked out anew each round, since every replacement may change the character count.
    const int to = pane_->document()->characterCount() - end_;
    QTextCursor f = pane_->document()->find(word, from, QTextDocument::FindWholeWords | QTextDocument::FindCaseSensitively);
    // An occurrence that reaches past the checked part ends the loop, so text behind the selection
    // keeps its words.
    if (f.isNull() || f.selectionEnd() > to) break;
    f.insertText(with);
    from = f.position();
  }
  // Goes back to just behind the first replacement, so that other misspelt words between the
  // replaced ones are still shown.
  MoveTo(start + static_cast<int>(with.size()));
}

}  // namespace parlino
