// Scope guards of the interactive windows: what a command turns off (the
// cursor, a tool bar, a pane's painting, the window's input) comes back on
// every way out of it, exceptions included.
#pragma once

#include <QApplication>
#include <QWidget>

namespace parlino {

class TWaitCursor {
 public:
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { Restore(); }
  // Ends the wait before the scope does.
  void Restore() {
    if (on_) QApplication::restoreOverrideCursor();
    on_ = false;
  }
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;

 private:
  bool on_ = true;
};

class TDisabled {
 public:
  explicit TDisabled(QWidget* w) : w_(w), was_(w->isEnabled()) { w_->setEnabled(false); }
  ~TDisabled() { w_->setEnabled(was_); }
  TDisabled(const TDisabled&) = delete;
  TDisabled& operator=(const TDisabled&) = delete;

 private:
  QWidget* w_;
  bool was_;
};

// Painting already paused by a caller is left to that caller.
class TPaintingPaused {
 public:
  explicit TPaintingPaused(QWidget* w) : w_(w), paused_(w->updatesEnabled()) {
    if (paused_) w_->setUpdatesEnabled(false);
  }
  ~TPaintingPaused() {
    if (paused_) w_->setUpdatesEnabled(true);
  }
  TPaintingPaused(const TPaintingPaused&) = delete;
  TPaintingPaused& operator=(const TPaintingPaused&) = delete;

 private:
  QWidget* w_;
  bool paused_;
};

class TBusyFlag {
 public:
  explicit TBusyFlag(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~TBusyFlag() { flag_ = was_; }
  TBusyFlag(const TBusyFlag&) = delete;
  TBusyFlag& operator=(const TBusyFlag&) = delete;

 private:
  bool& flag_;
  bool was_;
};

}  // namespace parlino
