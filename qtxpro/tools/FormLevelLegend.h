// The legend of the level icons that the dictionary window puts before
// translations and synonyms. The dialog that asks for the comment of a word
// added to the favourites, which the configuration center shows too, comes
// with it from forms/.
#pragma once

#include <QDialog>
#include <QString>

#include "forms/WordComment.h"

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

}  // namespace parlino
