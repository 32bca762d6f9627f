/*
 * Shows the error text in a modal critical box over the active window until the user dismisses it.
 */
#include "forms/OptionsErrorMessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace parlino {

void TOptionsErrorMessageBox::Show(const std::string& text) {
  QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(),
                        QString::fromStdString(text), QMessageBox::Ok);
}

}  // namespace parlino
