// The spelling dialog: goes through the words of a pane (or of its
// selection) that the speller does not know, one at a time, selecting each
// in the pane and offering the speller's suggestions. Each answer moves on to
// the next unknown word; the dialog closes itself after the last.
#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>

#include "qtxpro/ui/SpellRichEdit.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace parlino {

class TSpellingDialog : public QDialog {
  Q_OBJECT

 public:
  // Checks `pane` with `speller` (neither owned) over its selection when it
  // has one, else over the whole text.
  TSpellingDialog(QTextEdit* pane, platform::Speller* speller, QWidget* parent = nullptr);

  // The unknown word shown, or empty once the check has gone through.
  const QString& CurrentWord() const { return current_.Word; }
  QStringList Suggestions() const;
  bool Finished() const { return current_.Start < 0; }
  // The text that Change puts in the word's place (the first suggestion,
  // or the word itself when there is none, until the user edits it).
  QString ChangeTo() const;
  void SetChangeTo(const QString& text);

  void Ignore();
  void IgnoreAll();
  void Change();
  void ChangeAll();
  void Add();
  void AutoCorrect();

  QLabel* wordLabel;
  QLineEdit* changeToEdit;
  QListWidget* suggestionList;

 private:
  void Relabel();
  // Finds the next unknown word from `from`, selects it and shows it.
  void MoveTo(int from);

  QTextEdit* pane_;
  platform::Speller* speller_;
  int end_;  // where the check stops, counted from the text's end
  TMisspeltWord current_;
  QLabel* notInDictionary_;
  QLabel* changeToLabel_;
  QLabel* suggestionsLabel_;
  QPushButton* ignore_;
  QPushButton* ignoreAll_;
  QPushButton* change_;
  QPushButton* changeAll_;
  QPushButton* add_;
  QPushButton* autoCorrect_;
  QPushButton* cancel_;
};

}  // namespace parlino
