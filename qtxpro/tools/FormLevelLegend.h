// Two small windows of the reference tools: the legend of the level icons
// that the dictionary window puts before translations and synonyms, and the
// dialog that asks for the comment of a word added to the favourites.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace parlino {

class TFormLevelLegend : public QDialog {
  Q_OBJECT

 public:
  explicit TFormLevelLegend(QWidget* parent = nullptr);

  // The nine items: each an icon of the standard images (its number in the
  // item's Qt::UserRole) and its caption in the interface language.
  QListWidget* listLegend;
  int HelpContext = 0;

  void ApplyTexts();

 protected:
  void showEvent(QShowEvent* event) override;
  // Losing the activation closes the legend.
  void changeEvent(QEvent* event) override;
};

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
