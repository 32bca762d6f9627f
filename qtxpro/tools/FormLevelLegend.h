// The legend of the level icons that the dictionary window puts before
// translations and synonyms. The dialog that asks for the comment of a word
// added to the favourites, which the configuration center shows too, comes
// with it from forms/.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>
#include <cstdint>

#include "forms/WordComment.h"

class QListWidget;
class QPushButton;

namespace parlino {

// The picture of a level icon number (44, 45, 52 to 58): a square in the
// colour of its usage level, framed for a first translation; an empty icon
// for any other number.
QIcon LevelPicture(int32_t icon);

class TFormLevelLegend : public QDialog {
  Q_OBJECT

 public:
  explicit TFormLevelLegend(QWidget* parent = nullptr);

  // The nine items: each a level picture (its icon number in the item's
  // Qt::UserRole) and its caption in the interface language.
  QListWidget* listLegend;
  int HelpContext = 0;

  void ApplyTexts();

 protected:
  void showEvent(QShowEvent* event) override;
  // Losing the activation closes the legend.
  void changeEvent(QEvent* event) override;
};

}  // namespace parlino
