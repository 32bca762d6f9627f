// The find and the replace dialog of the main window: modeless boxes over
// the document that say what to look for and how, and ask the window to
// act. The searching itself is the window's (it knows the focused pane).
#pragma once
#include <QDialog>
#include <QString>
#include <QTextDocument>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace parlino {

// The next occurrence of `text` in `document` from `from` on, with the
// options given; a null cursor when there is none.
QTextCursor FindInDocument(const QTextDocument& document, const QString& text, int from, bool wholeWord,
                           bool matchCase);

class TFindReplaceDialog : public QDialog {
  Q_OBJECT

 public:
  // With `replacing` the dialog also offers the replace text and buttons.
  TFindReplaceDialog(bool replacing, QWidget* parent = nullptr);

  QString FindText() const;
  void SetFindText(const QString& text);
  QString ReplaceText() const;
  void SetReplaceText(const QString& text);
  bool WholeWord() const;
  void SetWholeWord(bool on);
  bool MatchCase() const;
  void SetMatchCase(bool on);
  bool Replacing() const { return replacing_; }

  // Captions in the interface language.
  void Relabel();

  QLineEdit* findEdit;
  QLineEdit* replaceEdit = nullptr;
  QCheckBox* wholeWordBox;
  QCheckBox* matchCaseBox;
  QRadioButton* upButton;
  QRadioButton* downButton;
  QPushButton* findNextButton;
  QPushButton* replaceButton = nullptr;
  QPushButton* replaceAllButton = nullptr;
  QPushButton* closeButton;

 signals:
  void FindNext();
  void Replace();
  void ReplaceAll();
  // The dialog was closed (its button, Esc or the frame).
  void Closed();

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  bool replacing_;
  QLabel* findLabel_;
  QLabel* replaceLabel_ = nullptr;
};

}  // namespace parlino
