// The window's side of a wait for an outside program (the print system, a
// converter): the window goes on painting and answering, and after a moment
// a progress window says what is awaited, with Cancel, which stops the
// program.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace parlino {

class TProgramWait {
 public:
  // The progress window's object name, for tests and tools.
  static constexpr const char* kObjectName = "ProgramProgress";
  // How long a wait goes without a window: a quick program shows none.
  static constexpr int kQuietMs = 300;

  TProgramWait(QWidget* owner, QString label);
  ~TProgramWait();
  TProgramWait(const TProgramWait&) = delete;
  TProgramWait& operator=(const TProgramWait&) = delete;

  // Handles the window's pending events; false once Cancel was pressed.
  bool KeepWaiting();

  // What RunProgramAndWait asks during one wait for `program`, with the
  // window saying "Waiting for <program> ...": a copy shares the wait, and
  // its window goes with the last copy.
  static std::function<bool()> For(QWidget* owner, const QString& program);

 private:
  QPointer<QWidget> owner_;
  QString label_;
  QElapsedTimer clock_;
  std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace parlino
