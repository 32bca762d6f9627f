#include "qtxpro/ui/ColorPageControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <exception>
#include <stdexcept>

namespace parlino {
namespace {

// The tab strip asks the page control before the user's click, key or wheel
// selects another tab, so a refusing OnChanging keeps the current page.
class TColorTabBar : public QTabBar {
 public:
  explicit TColorTabBar(TColorPageControl* owner) : QTabBar(owner), owner_(owner) {}

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    const int i = tabAt(e->position().toPoint());
    if (e->button() == Qt::LeftButton && i >= 0 && i != currentIndex() && !owner_->CanChange()) {
      e->accept();
      return;
    }
    QTabBar::mousePressEvent(e);
  }
  void keyPressEvent(QKeyEvent* e) override {
    const bool moves = e->key() == Qt::Key_Left || e->key() == Qt::Key_Right || e->key() == Qt::Key_Home ||
                       e->key() == Qt::Key_End;
    if (moves && !owner_->CanChange()) {
      e->accept();
      return;
    }
    QTabBar::keyPressEvent(e);
  }
#if QT_CONFIG(wheelevent)
  void wheelEvent(QWheelEvent* e) override {
    if (!owner_->CanChange()) {
      e->accept();
      return;
    }
    QTabBar::wheelEvent(e);
  }
#endif

 private:
  TColorPageControl* owner_;
};

// A handler's error is reported and goes no further.
void Notify(const TNotifyEvent& handler, QObject* sender) {
  if (!handler) return;
  try {
    handler(sender);
  } catch (const std::exception& e) {
    qWarning("%s", e.what());
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// TColorTabSheet

TColorTabSheet::TColorTabSheet(TColorPageControl* pageControl) : QWidget(nullptr) {
  color_ = palette().color(QPalette::Window);
  SetPageControl(pageControl);
}

TColorTabSheet::~TColorTabSheet() {
  if (pageControl_ != nullptr) pageControl_->RemovePage(this);
}

void TColorTabSheet::SetPageControl(TColorPageControl* pageControl) {
  if (pageControl_ == pageControl) return;
  if (pageControl_ != nullptr) pageControl_->RemovePage(this);
  pageControl_ = pageControl;
  if (pageControl_ != nullptr) pageControl_->InsertPage(this);
}

void TColorTabSheet::SetCaption(const QString& caption) {
  caption_ = caption;
  if (pageControl_ != nullptr) pageControl_->setTabText(PageIndex(), caption);
}

void TColorTabSheet::SetColor(const QColor& color) {
  color_ = color;
  parentColor_ = false;
  update();
}

void TColorTabSheet::SetParentColor(bool parentColor) {
  parentColor_ = parentColor;
  update();
}

void TColorTabSheet::SetTabVisible(bool visible) {
  if (tabVisible_ == visible) return;
  tabVisible_ = visible;
  if (pageControl_ != nullptr) pageControl_->ShowPageTab(this, visible);
}

int TColorTabSheet::PageIndex() const { return pageControl_ ? pageControl_->indexOf(this) : -1; }

void TColorTabSheet::SetPageIndex(int index) {
  if (pageControl_ == nullptr) return;
  const int last = pageControl_->count() - 1;
  if (index < 0 || index > last) {
    throw std::out_of_range(QStringLiteral("%1 is an invalid PageIndex value.  PageIndex must be between 0 and %2")
                                .arg(index)
                                .arg(last)
                                .toStdString());
  }
  const QSignalBlocker quiet(pageControl_);
  pageControl_->tabBar()->moveTab(PageIndex(), index);
}

int TColorTabSheet::TabIndex() const {
  if (pageControl_ == nullptr || !tabVisible_) return -1;
  int n = 0;
  for (int i = 0; i < PageIndex(); ++i) n += pageControl_->isTabVisible(i) ? 1 : 0;
  return n;
}

void TColorTabSheet::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QColor fill = (parentColor_ && pageControl_ != nullptr) ? pageControl_->palette().color(QPalette::Window)
                      : parentColor_                           ? palette().color(QPalette::Window)
                                                               : color_;
  p.fillRect(rect(), fill);
}

void TColorTabSheet::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Notify(OnShow, this);
}

void TColorTabSheet::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  Notify(OnHide, this);
}

// ---------------------------------------------------------------------------
// TColorPageControl

TColorPageControl::TColorPageControl(QWidget* parent) : QTabWidget(parent) {
  setTabBar(new TColorTabBar(this));
  connect(this, &QTabWidget::currentChanged, this, &TColorPageControl::TabChanged);
}

TColorPageControl::~TColorPageControl() {
  // The pages are destroyed with the control; they need not leave it first.
  for (int i = 0; i < count(); ++i) {
    if (auto* page = Pages(i)) page->pageControl_ = nullptr;
  }
}

TColorTabSheet* TColorPageControl::Pages(int index) const { return qobject_cast<TColorTabSheet*>(widget(index)); }

void TColorPageControl::InsertPage(TColorTabSheet* page) {
  const QSignalBlocker quiet(this);
  const int i = addTab(page, page->caption_);
  setTabVisible(i, page->tabVisible_);
  if (activePage_ == nullptr && page->tabVisible_) {
    setCurrentIndex(i);
    activePage_ = page;
  } else if (activePage_ != nullptr) {
    setCurrentWidget(activePage_);
  }
}

void TColorPageControl::RemovePage(TColorTabSheet* page) {
  const bool wasActive = activePage_ == page;
  const int i = indexOf(page);
  {
    const QSignalBlocker quiet(this);
    if (i >= 0) removeTab(i);
    page->setParent(nullptr);
  }
  if (wasActive) {
    activePage_ = nullptr;
    SetActivePage(Pages(std::min(i, count() - 1)));
  }
}

void TColorPageControl::ShowPageTab(TColorTabSheet* page, bool visible) {
  const int i = indexOf(page);
  if (i < 0) return;
  {
    const QSignalBlocker quiet(this);
    setTabVisible(i, visible);
  }
  if (!visible && page == activePage_) {
    // The tab that takes its place, or the last showing one.
    TColorTabSheet* next = nullptr;
    for (int k = i + 1; k < count() && next == nullptr; ++k) {
      if (isTabVisible(k)) next = Pages(k);
    }
    for (int k = count() - 1; k >= 0 && next == nullptr; --k) {
      if (isTabVisible(k)) next = Pages(k);
    }
    activePage_ = nullptr;
    SetActivePage(next);
  } else if (activePage_ != nullptr) {
    const QSignalBlocker quiet(this);
    setCurrentWidget(activePage_);
  }
}

void TColorPageControl::SetActivePage(TColorTabSheet* page) {
  if (page == nullptr || page->pageControl_ != this) return;
  activePage_ = page;
  settingPage_ = true;
  setCurrentWidget(page);
  settingPage_ = false;
}

void TColorPageControl::TabChanged(int index) {
  TColorTabSheet* page = Pages(index);
  if (page == nullptr) return;
  activePage_ = page;
  if (!settingPage_) Notify(OnChange, this);
}

bool TColorPageControl::CanChange() {
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  return allow;
}

TColorTabSheet* TColorPageControl::FindNextPage(TColorTabSheet* current, bool goForward,
                                                bool checkTabVisible) const {
  const int n = count();
  if (n == 0) return nullptr;
  int start = current ? indexOf(current) : -1;
  if (start < 0) start = goForward ? n - 1 : 0;
  int i = start;
  for (int step = 0; step < n; ++step) {
    i = goForward ? (i + 1) % n : (i + n - 1) % n;
    TColorTabSheet* page = Pages(i);
    if (page != nullptr && (!checkTabVisible || page->tabVisible_)) return page;
  }
  return nullptr;
}

void TColorPageControl::SelectNextPage(bool goForward) {
  TColorTabSheet* page = FindNextPage(activePage_, goForward, true);
  if (page == nullptr || page == activePage_ || !CanChange()) return;
  SetActivePage(page);
  Notify(OnChange, this);
}

void TColorPageControl::keyPressEvent(QKeyEvent* event) {
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  if (ctrl && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
    SelectNextPage(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
    event->accept();
    return;
  }
  QTabWidget::keyPressEvent(event);
}

}  // namespace parlino
