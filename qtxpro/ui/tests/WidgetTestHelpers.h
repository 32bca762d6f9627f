// Input for the widget tests: mouse and key events sent straight to a
// widget, so no test depends on a window manager or on timing.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace parlino::testing_ui {

inline void SendMouse(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button,
                      Qt::MouseButtons buttons) {
  QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// Presses the left button at `from`, moves to each point in turn and, when
// `release` is set, lets go at the last one.
inline void Drag(QWidget* w, QPoint from, std::initializer_list<QPoint> through, bool release = true) {
  SendMouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  QPoint last = from;
  for (const QPoint& p : through) {
    SendMouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
    last = p;
  }
  if (release) SendMouse(w, QEvent::MouseButtonRelease, last, Qt::LeftButton, Qt::NoButton);
}

inline void SendKey(QObject* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString& text = {}) {
  QKeyEvent e(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &e);
}

}  // namespace parlino::testing_ui
