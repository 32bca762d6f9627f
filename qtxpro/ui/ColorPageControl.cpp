/*
 * Implements a tabbed page control on top of QTabWidget, with coloured pages, vetoable tab
 * changes, owner-drawn tabs and docked windows. A page joins or leaves through SetPageControl,
 * which calls InsertPage or RemovePage. The control keeps its own activePage_ beside Qt's current
 * index; structural changes run with its signals blocked and then bring the two back in line. A
 * user's change is first put to CanChange by the tab bar and then arrives in TabChanged, which
 * raises OnChange, while SetActivePage does neither. A docked window lives in a page of its own,
 * and an event filter mirrors its title, visibility and departure.
 */
#include "qtxpro/ui/ColorPageControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <exception>
#include <stdexcept>

namespace parlino {

// The tab strip asks the page control before the user's click, key, wheel
// or caption accelerator selects another tab, so a refusing OnChanging keeps
// the current page; it sizes and draws its tabs as the control says.
class TColorTabBar : public QTabBar {
 public:
  explicit TColorTabBar(TColorPageControl* owner) : QTabBar(owner), owner_(owner) {}

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::Shortcut) {
      // The tab whose caption carries the accelerator.
      const auto* shortcut = static_cast<QShortcutEvent*>(e);
      for (int i = 0; i < count(); ++i) {
        // mnemonic turns a caption such as "&File" into Alt+F, the form in which the shortcut
        // event carries its key.
        if (isTabVisible(i) && QKeySequence::mnemonic(tabText(i)) == shortcut->key()) {
          owner_->SelectByAccelerator(i);
          return true;
        }
      }
    }
    return QTabBar::event(e);
  }
  void mousePressEvent(QMouseEvent* e) override {
    const int i = tabAt(e->position().toPoint());
    // Only a left press on another tab is questioned. CanShowTab comes first, so OnChanging is not
    // called for a disabled page; swallowing the press keeps QTabBar from switching.
    if (e->button() == Qt::LeftButton && i >= 0 && i != currentIndex() &&
        (!owner_->CanShowTab(i) || !owner_->CanChange())) {
      e->accept();
      return;
    }
    pressed_ = e->button() == Qt::LeftButton ? i : -1;
    QTabBar::mousePressEvent(e);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    // A docked window's tab dragged out of the strip takes the window along.
    if (pressed_ >= 0 && (e->buttons() & Qt::LeftButton) && !rect().contains(e->position().toPoint())) {
      TColorTabSheet* page = owner_->Pages(pressed_);
      // Cleared before undocking, so further moves of the same drag do not try again.
      pressed_ = -1;
      if (page != nullptr && page->docked_ != nullptr) {
        owner_->UndockControl(page->docked_);
        return;
      }
    }
    QTabBar::mouseMoveEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    pressed_ = -1;
    QTabBar::mouseReleaseEvent(e);
  }
  void keyPressEvent(QKeyEvent* e) override {
    const bool moves = e->key() == Qt::Key_Left || e->key() == Qt::Key_Right || e->key() == Qt::Key_Home ||
                       e->key() == Qt::Key_End;
    // Only the keys that move the selection are questioned; others go straight to QTabBar.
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
  QSize tabSizeHint(int index) const override {
    QSize size = QTabBar::tabSizeHint(index);
    const bool vertical = owner_->TabPosition() == tpLeft || owner_->TabPosition() == tpRight;
    // Width runs along the strip and height across it, so the two swap for tabs at the sides:
    // width 80 and height 24 at tpLeft give a tab 24 wide and 80 high. Zero keeps Qt's own
    // measure.
    if (owner_->TabWidth() > 0) (vertical ? size.rheight() : size.rwidth()) = owner_->TabWidth();
    if (owner_->TabHeight() > 0) (vertical ? size.rwidth() : size.rheight()) = owner_->TabHeight();
    return size;
  }
  void paintEvent(QPaintEvent* e) override {
    if (!owner_->OwnerDraw()) {
      QTabBar::paintEvent(e);
      return;
    }
    QPainter painter(this);
    owner_->PaintTabs(painter);
  }

 private:
  TColorPageControl* owner_;
  // Tab under the last left press, or -1; it marks a possible drag out of the strip.
  int pressed_ = -1;
};

namespace {

// A handler's error is reported and goes no further.
void Notify(const TNotifyEvent& handler, QObject* sender) {
  if (!handler) return;
  // Handlers run from within Qt's event and signal delivery, which exceptions must not cross.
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
  // The link is already null when the control is destroyed first, so a page never calls back into
  // a control that is going away.
  if (pageControl_ != nullptr) pageControl_->RemovePage(this);
}

// Leaves the old control before entering the new one. Passing null only takes the page out: it
// ends up without a parent, and the caller is then responsible for it.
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
  // An explicit colour would have no effect while the parent's colour is in use.
  parentColor_ = false;
  update();
}

// color_ is kept, so switching this off again brings back the page's earlier colour.
void TColorTabSheet::SetParentColor(bool parentColor) {
  parentColor_ = parentColor;
  update();
}

void TColorTabSheet::SetImageIndex(int index) {
  imageIndex_ = index;
  if (pageControl_ != nullptr) pageControl_->RefreshTabImage(PageIndex());
}

void TColorTabSheet::SetTabVisible(bool visible) {
  if (tabVisible_ == visible) return;
  // Remembered even without a control; InsertPage applies it when the page joins one.
  tabVisible_ = visible;
  if (pageControl_ != nullptr) pageControl_->ShowPageTab(this, visible);
}

int TColorTabSheet::PageIndex() const { return pageControl_ ? pageControl_->indexOf(this) : -1; }

void TColorTabSheet::SetPageIndex(int index) {
  if (pageControl_ == nullptr) return;
  const int last = pageControl_->count() - 1;
  // Valid positions are 0 to count - 1: with three pages, 3 already throws.
  if (index < 0 || index > last) {
    throw std::out_of_range(QStringLiteral("%1 is an invalid PageIndex value.  PageIndex must be between 0 and %2")
                                .arg(index)
                                .arg(last)
                                .toStdString());
  }
  // Blocks only the control's own signals. The tab bar's signal still reaches QTabWidget, which
  // moves the page along with its tab, while TabChanged sees no page change.
  const QSignalBlocker quiet(pageControl_);
  pageControl_->tabBar()->moveTab(PageIndex(), index);
}

int TColorTabSheet::TabIndex() const {
  if (pageControl_ == nullptr || !tabVisible_) return -1;
  int n = 0;
  // Counts only showing tabs: with page 1 of four hidden, page 3 has TabIndex 2.
  for (int i = 0; i < PageIndex(); ++i) n += pageControl_->isTabVisible(i) ? 1 : 0;
  return n;
}

void TColorTabSheet::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // With the parent's colour on, a page outside any control falls back to its own palette.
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
  // The bar must be replaced before any tab exists, and before the double-click connection below,
  // which would otherwise attach to the default bar.
  setTabBar(new TColorTabBar(this));
  connect(this, &QTabWidget::currentChanged, this, &TColorPageControl::TabChanged);
  // A double click on a docked window's tab makes the window float.
  connect(tabBar(), &QTabBar::tabBarDoubleClicked, this, [this](int index) {
    if (TColorTabSheet* page = Pages(index); page != nullptr && page->docked_ != nullptr) {
      UndockControl(page->docked_);
    }
  });
}

TColorPageControl::~TColorPageControl() {
  // Read by eventFilter, which must not schedule pages for deletion while the control is already
  // deleting them.
  destroying_ = true;
  // The pages are destroyed with the control; they need not leave it first.
  for (int i = 0; i < count(); ++i) {
    if (auto* page = Pages(i)) page->pageControl_ = nullptr;
  }
}

// Gives null for an index out of range, so callers can pass -1 or an unchecked index and test the
// result.
TColorTabSheet* TColorPageControl::Pages(int index) const { return qobject_cast<TColorTabSheet*>(widget(index)); }

void TColorPageControl::InsertPage(TColorTabSheet* page) {
  // Qt selects the first tab added by itself; blocked signals keep that from reaching TabChanged
  // and OnChange.
  const QSignalBlocker quiet(this);
  const int i = addTab(page, page->caption_);
  setTabVisible(i, page->tabVisible_);
  RefreshTabImage(i);
  // The first page with a showing tab becomes active. Later ones leave the active page as it is,
  // and the else branch selects it again in case adding moved Qt's index.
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
    // removeTab does not delete the page or release it from its parent; without this it would
    // still be destroyed with the control.
    page->setParent(nullptr);
  }
  if (wasActive) {
    activePage_ = nullptr;
    // The page that slid into the gap takes over, or the last one: removing page 2 of three leaves
    // two, so min(2, 1) picks 1. With none left the index is -1, SetActivePage ignores the null,
    // and there is no active page.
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
    // With tabs 0 to 4 and 3 already hidden, hiding 2 picks 4. Hiding 4 finds nothing to its
    // right, so the second loop searches back from the end.
    for (int k = i + 1; k < count() && next == nullptr; ++k) {
      if (isTabVisible(k)) next = Pages(k);
    }
    for (int k = count() - 1; k >= 0 && next == nullptr; --k) {
      if (isTabVisible(k)) next = Pages(k);
    }
    activePage_ = nullptr;
    SetActivePage(next);
  } else if (activePage_ != nullptr) {
    // Changing a tab's visibility can make Qt select another one; the active page is put back
    // without a notification.
    const QSignalBlocker quiet(this);
    setCurrentWidget(activePage_);
  }
}

// Selects a page on behalf of the program: OnChanging is not asked and OnChange is not raised.
// Null and pages of other controls are ignored.
void TColorPageControl::SetActivePage(TColorTabSheet* page) {
  if (page == nullptr || page->pageControl_ != this) return;
  settingPage_ = true;
  setCurrentWidget(page);
  settingPage_ = false;
  // Set here as well as in TabChanged, because Qt emits no signal when the page is already
  // current, as can happen after changes made with signals blocked.
  activePage_ = page;
}

void TColorPageControl::TabChanged(int index) {
  TColorTabSheet* page = Pages(index);
  if (page == nullptr) return;
  // The focus on the page being left goes to the new page's first control
  // that takes it, or to the control itself.
  TColorTabSheet* old = activePage_;
  QWidget* focus = QApplication::focusWidget();
  // Must be worked out before activePage_ is overwritten with the new page.
  const bool focusWasOnOld = old != nullptr && old != page && focus != nullptr && old->isAncestorOf(focus);
  activePage_ = page;
  if (focusWasOnOld) {
    QWidget* first = nullptr;
    // The focus chain is circular and a page's children follow the page, so the search starts
    // behind the page and gives up at the first widget outside it.
    for (QWidget* w = page->nextInFocusChain(); w != nullptr && w != page; w = w->nextInFocusChain()) {
      if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()) {
        first = w;
        break;
      }
      if (!page->isAncestorOf(w)) break;
    }
    if (first != nullptr) first->setFocus(Qt::TabFocusReason);
    else setFocus(Qt::TabFocusReason);
  }
  if (!settingPage_) Notify(OnChange, this);
}

void TColorPageControl::SelectByAccelerator(int index) {
  // CanChange comes last because it runs the user's handler, which should be asked only when a
  // change would really follow.
  if (index == currentIndex() || !CanShowTab(index) || !CanChange()) return;
  setCurrentIndex(index);
}

bool TColorPageControl::CanChange() {
  bool allow = true;
  // The handler vetoes by setting `allow` to false; with no handler the change is allowed.
  if (OnChanging) OnChanging(this, allow);
  return allow;
}

TColorTabSheet* TColorPageControl::FindNextPage(TColorTabSheet* current, bool goForward,
                                                bool checkTabVisible) const {
  const int n = count();
  if (n == 0) return nullptr;
  int start = current ? indexOf(current) : -1;
  // Without a valid start, the first step has to land on an end. With three pages, forward starts
  // at 2 and steps to 0, backward starts at 0 and steps to 2.
  if (start < 0) start = goForward ? n - 1 : 0;
  int i = start;
  // After n steps the search is back at the start, so the current page itself is returned when no
  // other qualifies; SelectNextPage checks for that.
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
  // SetActivePage suppresses OnChange, but this change comes from the user, so it is raised here.
  Notify(OnChange, this);
}

bool TColorPageControl::CanShowTab(int index) const {
  const TColorTabSheet* page = Pages(index);
  // Measured relative to the control, so disabling the whole control does not make its pages count
  // as disabled.
  return page != nullptr && page->isEnabledTo(const_cast<TColorPageControl*>(this));
}

int TColorPageControl::GetImageIndex(int index) const {
  const TColorTabSheet* page = Pages(index);
  int image = page != nullptr ? page->ImageIndex() : index;
  if (OnGetImageIndex) {
    // With a handler the page's own ImageIndex is not used; the handler starts from the tab's
    // index and may overwrite it.
    image = index;
    OnGetImageIndex(const_cast<TColorPageControl*>(this), index, image);
  }
  return image;
}

void TColorPageControl::RefreshTabImage(int index) {
  if (index < 0 || index >= count()) return;
  const int image = GetImageIndex(index);
  // An index outside the image list clears the icon.
  setTabIcon(index, image >= 0 && image < images_.size() ? images_[image] : QIcon());
}

void TColorPageControl::SetImages(const QList<QIcon>& images) {
  images_ = images;
  for (int i = 0; i < count(); ++i) RefreshTabImage(i);
}

void TColorPageControl::DrawTab(int index, const QRect& rect, bool active) {
  if (OnDrawTab) {
    OnDrawTab(this, index, rect, active);
  } else if (canvas_ != nullptr) {
    // Without a handler the tab is only filled with the background. canvas_ is set only while
    // PaintTabs runs.
    canvas_->fillRect(rect, palette().brush(QPalette::Window));
  }
}

void TColorPageControl::PaintTabs(QPainter& painter) {
  painter.setFont(font());
  painter.setBrush(palette().brush(QPalette::Window));
  canvas_ = &painter;
  for (int i = 0; i < count(); ++i) {
    if (isTabVisible(i)) DrawTab(i, tabBar()->tabRect(i), i == currentIndex());
  }
  // The painter belongs to the running paint event, so the pointer must not outlive it.
  canvas_ = nullptr;
}

void TColorPageControl::SetTabPosition(TTabPosition position) {
  // Button styles work only with tabs at the top. SetStyle checks the same pair from its side, so
  // going from side tabs to buttons takes SetTabPosition(tpTop) first.
  if (position != tpTop && style_ != tsTabs) {
    throw std::logic_error("Tab position incompatible with current tab style");
  }
  tabPosition_ = position;
  // Side tabs imply several lines, which is why SetMultiLine refuses to turn them off there.
  if (position == tpLeft || position == tpRight) multiLine_ = true;
  // Indexed by the TTabPosition value, so its order must follow that enumeration.
  static constexpr QTabWidget::TabPosition kPositions[] = {QTabWidget::North, QTabWidget::South, QTabWidget::West,
                                                          QTabWidget::East};
  setTabPosition(kPositions[position]);
}

void TColorPageControl::SetStyle(TTabStyle style) {
  if (style != tsTabs && tabPosition_ != tpTop) {
    throw std::logic_error("Tab style incompatible with current tab position");
  }
  style_ = style;
  // Buttons have no frame around the page; flat ones no base line either.
  setDocumentMode(style != tsTabs);
  tabBar()->setDrawBase(style != tsFlatButtons);
}

void TColorPageControl::SetMultiLine(bool on) {
  if (!on && (tabPosition_ == tpLeft || tabPosition_ == tpRight)) {
    throw std::out_of_range("MultiLine must be True when TabPosition is tpLeft or tpRight");
  }
  multiLine_ = on;
  // scrollOpposite_ requires multiLine_: this setter drops the first with the second, and
  // SetScrollOpposite switches the second on with the first.
  if (!on) scrollOpposite_ = false;
}

void TColorPageControl::SetScrollOpposite(bool on) {
  scrollOpposite_ = on;
  if (on) multiLine_ = true;
}

void TColorPageControl::SetHotTrack(bool on) {
  hotTrack_ = on;
  tabBar()->setAttribute(Qt::WA_Hover, on);
}

void TColorPageControl::SetOwnerDraw(bool on) {
  ownerDraw_ = on;
  tabBar()->update();
}

void TColorPageControl::SetTabHeight(int height) {
  // Zero is accepted and means that Qt measures the tab itself.
  if (height < 0) throw std::logic_error("TColorPageControl property out of range");
  tabHeight_ = height;
  RelayoutTabs();
}

void TColorPageControl::SetTabWidth(int width) {
  if (width < 0) throw std::logic_error("TColorPageControl property out of range");
  tabWidth_ = width;
  RelayoutTabs();
}

void TColorPageControl::RelayoutTabs() {
  // The strip measures its tabs again as it does after a change of style.
  QEvent changed(QEvent::StyleChange);
  // sendEvent delivers at once, so an event on the stack is enough and the new tab sizes hold
  // before updateGeometry.
  QApplication::sendEvent(tabBar(), &changed);
  updateGeometry();
}

TColorTabSheet* TColorPageControl::DockPage(const QWidget* window) const {
  for (int i = 0; i < count(); ++i) {
    if (Pages(i) != nullptr && Pages(i)->docked_ == window) return Pages(i);
  }
  return nullptr;
}

bool TColorPageControl::DockControl(QWidget* window) {
  if (window == nullptr || DockPage(window) != nullptr) return false;
  // Read before reparenting, since setParent hides the widget and the answer would be lost.
  const bool visible = window->isVisible() || !window->isHidden();
  auto* page = new TColorTabSheet(this);
  page->SetCaption(window->windowTitle());
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  // Qt::Widget removes the window flag, so the former window becomes an ordinary child of the
  // page.
  window->setParent(page, Qt::Widget);
  layout->addWidget(window);
  page->docked_ = window;
  // Installed after the reparenting, so the filter does not take docking itself for a departure.
  window->installEventFilter(this);
  page->SetTabVisible(visible);
  if (visible) {
    // Needed because setParent hid the window.
    window->show();
    SetActivePage(page);
  }
  return true;
}

void TColorPageControl::UndockControl(QWidget* window) {
  TColorTabSheet* page = DockPage(window);
  if (page == nullptr) return;
  // Taken while the window is still docked, so that it floats where it was on the screen.
  const QPoint at = window->mapToGlobal(QPoint(0, 0));
  // Sends ParentChange, on which eventFilter releases the window and disposes of its page; nothing
  // more is cleaned up here.
  window->setParent(nullptr, Qt::Window);
  window->move(at);
  window->show();
}

// Follows docked windows and passes each event on to the base class, so it observes without
// consuming.
bool TColorPageControl::eventFilter(QObject* watched, QEvent* event) {
  auto* window = qobject_cast<QWidget*>(watched);
  TColorTabSheet* page = window != nullptr ? DockPage(window) : nullptr;
  if (page != nullptr) {
    switch (event->type()) {
      case QEvent::WindowTitleChange:
        page->SetCaption(window->windowTitle());
        break;
      // The ToParent events report an explicit show or hide of the window. Plain hide events also
      // come when another tab is selected and would make the tab vanish.
      case QEvent::ShowToParent:
        page->SetTabVisible(true);
        break;
      case QEvent::HideToParent:
        page->SetTabVisible(false);
        break;
      case QEvent::ParentChange:
        if (window->parentWidget() != page) {
          // The window left: the next page is selected and its page goes.
          window->removeEventFilter(this);
          page->docked_ = nullptr;
          if (page == activePage_) SetActivePage(FindNextPage(page, true, true));
          // Deferred because the window is still in the middle of leaving this page; the page's
          // destructor then takes its tab out of the control.
          if (!destroying_) page->deleteLater();
        }
        break;
      default:
        break;
    }
  }
  return QTabWidget::eventFilter(watched, event);
}

void TColorPageControl::keyPressEvent(QKeyEvent* event) {
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  if (ctrl && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
    // Qt reports Shift+Tab as Backtab, so Ctrl+Tab goes forward, and Backtab or a held Shift goes
    // backward.
    SelectNextPage(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
    event->accept();
    return;
  }
  QTabWidget::keyPressEvent(event);
}

// ---------------------------------------------------------------------------
// TColorTabStrings

int TColorTabStrings::Count() const { return control_->count(); }
QString TColorTabStrings::Get(int index) const { return control_->tabText(index); }

void TColorTabStrings::Put(int index, const QString& text) {
  // An index without a page is ignored.
  if (TColorTabSheet* page = control_->Pages(index)) page->SetCaption(text);
}

TColorTabSheet* TColorTabStrings::GetObject(int index) const { return control_->Pages(index); }

void TColorTabStrings::Insert(int index, const QString& text, TColorTabSheet* page) {
  page->SetPageControl(control_);
  page->SetCaption(text);
  // Joining appends the page, which is then moved into place. The clamp accepts any index: with
  // three pages, 9 becomes 2 and -1 becomes 0.
  page->SetPageIndex(std::clamp(index, 0, control_->count() - 1));
}

// Takes the page out without destroying it; it has no parent afterwards and must be deleted by its
// holder.
void TColorTabStrings::Delete(int index) {
  if (TColorTabSheet* page = control_->Pages(index)) page->SetPageControl(nullptr);
}

void TColorTabStrings::Clear() {
  while (control_->count() > 0) Delete(control_->count() - 1);
}

// Qt does not count these calls, so with nested pairs the first EndUpdate already turns painting
// back on.
void TColorTabStrings::BeginUpdate() { control_->setUpdatesEnabled(false); }
void TColorTabStrings::EndUpdate() { control_->setUpdatesEnabled(true); }

}  // namespace parlino
