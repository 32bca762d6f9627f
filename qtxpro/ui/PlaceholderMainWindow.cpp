/*
 * Shows a centred label with the product's caption as the whole content of an 800 by 560 main
 * window, and uses the same caption as its title.
 */
#include "qtxpro/ui/PlaceholderMainWindow.h"

#include <QLabel>

#include "common/Common_Products.h"
#include "qtxpro/ui/UiText.h"

namespace parlino {

TPlaceholderMainWindow::TPlaceholderMainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frPrincipal");
  const QString caption = FromCp1252(GetProductName(kThisProduct));
  setWindowTitle(caption);
  auto* label = new QLabel(caption, this);
  label->setAlignment(Qt::AlignCenter);
  setCentralWidget(label);
  resize(800, 560);
}

}  // namespace parlino
