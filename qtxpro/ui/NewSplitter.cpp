/*
 * Lets the user resize one of two panes by dragging the bar between them, in place of Qt's own
 * splitter dragging. The handle forwards a left press, move and release to MouseDown, MouseMove
 * and MouseUp, which share control_ (set only during a drag), newSize_ and split_. A move computes
 * a clamped size, offers it to OnCanResize and stores it if accepted; rsUpdate applies it at once,
 * the other styles on release. An event filter on the application is installed for the length of
 * the drag so that Escape can end it.
 */
#include "qtxpro/ui/NewSplitter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>

namespace parlino {

// The handle only passes its mouse and paint events to the splitter, which
// does the dragging itself.
class TNewSplitterHandle : public QSplitterHandle {
 public:
  TNewSplitterHandle(Qt::Orientation o, TNewSplitter* parent) : QSplitterHandle(o, parent), owner_(parent) {}

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) owner_->MouseDown(e->globalPosition().toPoint());
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    // A move event carries no single button, so the held state comes from buttons().
    if (e->buttons() & Qt::LeftButton) owner_->MouseMove(e->globalPosition().toPoint());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) owner_->MouseUp();
  }
  void paintEvent(QPaintEvent*) override { owner_->PaintHandle(this); }

 private:
  TNewSplitter* owner_;
};

namespace {

// The bar drawn over the splitter while the user drags (non-opaque resizing).
class MovingBar : public QWidget {
 public:
  MovingBar(QWidget* parent, bool pattern) : QWidget(parent), pattern_(pattern) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QBrush(Qt::black, pattern_ ? Qt::Dense4Pattern : Qt::SolidPattern));
  }

 private:
  bool pattern_;
};

}  // namespace

TNewSplitter::TNewSplitter(QWidget* parent) : QSplitter(Qt::Horizontal, parent) {
  Color = palette().color(QPalette::Window);
  setHandleWidth(3);
  SetBeveled(true);
  SetAlign(TAlign::alLeft);
}

TNewSplitter::~TNewSplitter() {
  // control_ is set while the filter is installed, so a splitter destroyed in mid-drag takes
  // itself off the application.
  if (control_ != nullptr) qApp->removeEventFilter(this);
}

// Before a second pane exists handle(1) is null; createHandle gives the handle the same cursor
// later.
void TNewSplitter::SetAlign(TAlign align) {
  align_ = align;
  setOrientation(Vertical() ? Qt::Vertical : Qt::Horizontal);
  // The cursor follows the alignment.
  if (handle(1) != nullptr) handle(1)->setCursor(Vertical() ? Qt::SplitVCursor : Qt::SplitHCursor);
}

void TNewSplitter::SetBeveled(bool beveled) {
  beveled_ = beveled;
  if (handle(1) != nullptr) handle(1)->update();
}

void TNewSplitter::SetMinSize(int size) { minSize_ = std::max(size, 1); }

QSplitterHandle* TNewSplitter::createHandle() {
  auto* h = new TNewSplitterHandle(orientation(), this);
  h->setCursor(Vertical() ? Qt::SplitVCursor : Qt::SplitHCursor);
  return h;
}

int TNewSplitter::ControlIndex() const {
  switch (align_) {
    case TAlign::alTop:
    case TAlign::alLeft:
      return 0;
    case TAlign::alBottom:
    case TAlign::alRight:
      return 1;
    default:
      // alNone and alClient size nothing: FindSizedControl turns -1 into null and MouseDown starts
      // no drag.
      return -1;
  }
}

QWidget* TNewSplitter::FindSizedControl() const {
  const int i = ControlIndex();
  if (i < 0 || i >= count()) return nullptr;
  QWidget* w = widget(i);
  return (w != nullptr && w->isVisibleTo(const_cast<TNewSplitter*>(this)) && w->isEnabled()) ? w : nullptr;
}

int TNewSplitter::ControlSize() const {
  const QList<int> s = sizes();
  const int i = ControlIndex();
  return (i >= 0 && i < s.size()) ? s[i] : 0;
}

bool TNewSplitter::QueryResize(int& newSize) {
  bool accept = true;
  if (OnCanResize) OnCanResize(this, newSize, accept);
  return accept;
}

bool TNewSplitter::AcceptNewSize(int& newSize) {
  const bool accepted = QueryResize(newSize);
  // CalcSplitSize has already raised the size to minSize_, so during a drag only QueryResize can
  // bring it lower: with a minimum of 30, a handler's 20 becomes 0.
  if (accepted && newSize < minSize_) newSize = 0;
  return accepted;
}

void TNewSplitter::MouseDown(const QPoint& globalPos) {
  QWidget* c = FindSizedControl();
  downPos_ = globalPos;
  if (c == nullptr || count() < 2) return;
  control_ = c;
  // The other control keeps at least MinSize.
  const QList<int> s = sizes();
  // Panes of 200 and 300 with a minimum of 30 give 470.
  maxSize_ = s[0] + s[1] - minSize_;
  CalcSplitSize(globalPos, newSize_, split_);
  // Escape ends the drag whichever control has the keyboard.
  qApp->installEventFilter(this);
  if (ResizeStyle == TResizeStyle::rsLine || ResizeStyle == TResizeStyle::rsPattern) DrawBar();
}

// Turns the pointer's travel since the press into a pane size and a bar offset. With alRight, a
// size of 200 and a minimum of 30, moving 190 to the right gives 10, clamped to 30, and split
// drops from 190 to 170.
void TNewSplitter::CalcSplitSize(const QPoint& globalPos, int& newSize, int& split) const {
  split = Vertical() ? globalPos.y() - downPos_.y() : globalPos.x() - downPos_.x();
  const int size = ControlSize();
  const bool grows = align_ == TAlign::alTop || align_ == TAlign::alLeft;
  newSize = grows ? size + split : size - split;
  // The outer max lets the minimum win when the panes cannot both have it.
  const int clamped = std::max(minSize_, std::min(newSize, maxSize_));
  if (clamped != newSize) {
    // Keep the bar at the clamped edge.
    split += grows ? clamped - newSize : newSize - clamped;
    newSize = clamped;
  }
}

void TNewSplitter::MouseMove(const QPoint& globalPos) {
  if (control_ == nullptr) return;
  int size = 0;
  int split = 0;
  CalcSplitSize(globalPos, size, split);
  // A refused size leaves newSize_ and split_ at the last accepted values, which the release then
  // applies.
  if (!AcceptNewSize(size)) return;
  const bool drawsBar = ResizeStyle == TResizeStyle::rsLine || ResizeStyle == TResizeStyle::rsPattern;
  if (drawsBar) DrawBar();  // erase
  newSize_ = size;
  split_ = split;
  if (ResizeStyle == TResizeStyle::rsUpdate) UpdateControlSize();
  if (drawsBar) DrawBar();
}

void TNewSplitter::MouseUp() {
  if (control_ == nullptr) return;
  if (BarDrawn()) DrawBar();
  UpdateControlSize();
  StopSizing();
}

bool TNewSplitter::BarDrawn() const { return bar_ != nullptr; }

// A toggle: one call creates the bar, the next deletes it. Callers that want it gone check
// BarDrawn first, or they would draw a new one.
void TNewSplitter::DrawBar() {
  if (bar_ != nullptr) {
    delete bar_;
    bar_ = nullptr;
    return;
  }
  QSplitterHandle* h = handle(1);
  if (h == nullptr) return;
  // A child of the splitter would become a pane of it: the bar lies over the
  // splitter on its parent, or in a window of its own.
  QWidget* host = parentWidget();
  QRect r(host ? h->mapTo(host, QPoint(0, 0)) : h->mapToGlobal(QPoint(0, 0)), h->size());
  r.translate(Vertical() ? QPoint(0, split_) : QPoint(split_, 0));
  bar_ = new MovingBar(host, ResizeStyle == TResizeStyle::rsPattern);
  if (host == nullptr) bar_->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
  bar_->setGeometry(r);
  bar_->show();
  bar_->raise();
}

void TNewSplitter::UpdateControlSize() {
  if (control_ == nullptr || newSize_ == ControlSize()) return;
  QList<int> s = sizes();
  const int i = ControlIndex();
  const int total = s[0] + s[1];
  s[i] = newSize_;
  // The other pane takes up the difference, so the total stays the same.
  s[1 - i] = total - newSize_;
  setSizes(s);
  if (handle(1) != nullptr) handle(1)->update();
  if (OnMoved) OnMoved(this);
}

// Does not apply newSize_, so Escape leaves a bar-style drag without effect. MouseUp must call
// UpdateControlSize first, because that returns early once control_ is null.
void TNewSplitter::StopSizing() {
  if (control_ != nullptr) {
    if (BarDrawn()) DrawBar();
    control_ = nullptr;
    qApp->removeEventFilter(this);
  }
  if (OnMoved) OnMoved(this);
}

bool TNewSplitter::eventFilter(QObject* watched, QEvent* event) {
  if (control_ != nullptr && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    StopSizing();
    // Swallows the key, so the focused control or dialog does not also act on Escape.
    return true;
  }
  return QSplitter::eventFilter(watched, event);
}

void TNewSplitter::PaintHandle(QSplitterHandle* h) {
  QPainter p(h);
  p.fillRect(h->rect(), Color);
  if (beveled_) {
    QRect r = h->rect();
    // Stretched past both ends of the handle, so the short sides of the rectangles are clipped and
    // just the long edges show as bevel lines.
    r = Vertical() ? r.adjusted(-2, 1, 2, -1) : r.adjusted(1, -2, -1, 2);
    const QPalette& pal = h->palette();
    p.setPen(pal.color(QPalette::Light));
    p.drawRect(r.translated(1, 1).adjusted(0, 0, -1, -1));
    p.setPen(pal.color(QPalette::Dark));
    p.drawRect(r.translated(-1, -1).adjusted(0, 0, -1, -1));
  }
  // A widget takes one active painter at a time; ending this one lets an OnPaint handler open its
  // own.
  p.end();
  if (OnPaint) OnPaint(this);
}

}  // namespace parlino
