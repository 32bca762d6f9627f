// The dialog that asks for the comment of a favourite word: the dictionary
// window shows it when a word is added, the configuration center when a
// comment is changed.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace parlino {

class TFormWordComment : public QDialog {
  Q_OBJECT

 public:
  explicit TFormWordComment(QWidget* parent = nullptr);

  // The word the comment is for (set by the caller before showing).
  QString Word;
  // Stored by the caller with the favourite; 0 from creation on.
  int Tag = 0;
  int HelpContext = 0;

  QLabel* labelInsertComment;
  QLineEdit* editWordComment;  // at most 255 characters
  QPushButton* buttonOK;

  QString Comment() const;
  void ApplyTexts();

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace parlino
