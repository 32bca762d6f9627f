// The window a successful start opens until the workbench's main window
// exists: the product's caption and nothing else.
#pragma once

#include <QMainWindow>

namespace parlino {

class TPlaceholderMainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit TPlaceholderMainWindow(QWidget* parent = nullptr);
};

}  // namespace parlino
