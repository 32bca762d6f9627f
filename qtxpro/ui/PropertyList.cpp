/*
 * Shows a scrolling list of property rows, each with a caption at the left and a value at the
 * right that a click or a drop-down changes. A row registers with its list on construction and
 * unregisters on destruction. The list keeps created_ in order of creation and order_ in order of
 * display, and Relayout stacks the visible rows of order_ on the canvas. The row under the mouse
 * becomes the hot one, held in hot_, and shows its drop-down in place of the painted value.
 * OnChange reports the user's changes, not those made by code.
 */
#include "qtxpro/ui/PropertyList.h"

#include <QAction>
#include <QComboBox>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <algorithm>

namespace parlino {
namespace {

const QColor kValueColour(0, 0, 128);      // navy
const QColor kDottedLine(0x80, 0x80, 0x80);
const QColor kListColour(0xEF, 0xEF, 0xEF);

// Removes each "&" that no other "&" follows: "Sa&ve" becomes "Save", and "A && B" keeps one and
// becomes "A & B".
QString PlainCaption(QString text) {
  // An action's caption carries its access key; the row shows the words.
  text.remove(QRegularExpression("&(?!&)"));
  return text;
}

}  // namespace

TItemProperties::TItemProperties(TListProperties* list)
    : QWidget(list != nullptr ? list->canvas_ : nullptr), list_(list) {
  setFixedHeight(kRowHeight);
  setMinimumWidth(120);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(false);
  dropDown_ = new QComboBox(this);
  dropDown_->setEditable(false);
  dropDown_->setFocusPolicy(Qt::StrongFocus);
  dropDown_->setCursor(Qt::PointingHandCursor);
  dropDown_->hide();
  QFont f = dropDown_->font();
  f.setBold(false);
  dropDown_->setFont(f);
  // Only the user's choice is a change; an index set by code is not.
  connect(dropDown_, &QComboBox::activated, this, [this](int) {
    update();
    if (OnChange) OnChange(this);
  });
  SetCaption(QString());
  // Comes last, because Register lays out the list and the row must be fully built by then.
  if (list_ != nullptr) list_->Register(this);
}

TItemProperties::~TItemProperties() {
  if (list_ != nullptr) list_->Unregister(this);
}

// The old action is disconnected first, or its later changes would still overwrite the row. A null
// action leaves the caption, tool tip and enabled state as they are.
void TItemProperties::SetAction(QAction* action) {
  if (action_ != nullptr) disconnect(action_, nullptr, this, nullptr);
  action_ = action;
  if (action_ != nullptr) connect(action_, &QAction::changed, this, [this] { FollowAction(); });
  FollowAction();
}

void TItemProperties::FollowAction() {
  if (action_ == nullptr) return;
  SetCaption(PlainCaption(action_->text()));
  setToolTip(action_->toolTip());
  setEnabled(action_->isEnabled());
}

void TItemProperties::SetCaption(const QString& caption) {
  caption_ = caption.isEmpty() ? QStringLiteral(" ") : caption;
  update();
}

QString TItemProperties::PaintedCaption() const { return " " + caption_; }

QStringList TItemProperties::Items() const {
  QStringList items;
  for (int i = 0; i < dropDown_->count(); ++i) items << dropDown_->itemText(i);
  return items;
}

void TItemProperties::SetItems(const QStringList& items) {
  const QSignalBlocker block(dropDown_);
  dropDown_->clear();
  dropDown_->addItems(items);
  // Filling an empty combo box selects its first entry, so the index is cleared to leave the row
  // without a value until SetItemIndex.
  dropDown_->setCurrentIndex(-1);
  update();
}

int TItemProperties::ItemIndex() const { return dropDown_->currentIndex(); }

// An index outside the list clears the value instead of keeping the old one.
void TItemProperties::SetItemIndex(int index) {
  const QSignalBlocker block(dropDown_);
  dropDown_->setCurrentIndex(index >= 0 && index < dropDown_->count() ? index : -1);
  update();
}

QString TItemProperties::ValueText() const { return dropDown_->currentText(); }

// Wraps round: with 3 items the index goes 0, 1, 2, 0, and a row without a value (-1) starts at 0.
// SetItemIndex blocks the signals, so the mouse handlers call OnChange themselves.
void TItemProperties::StepValue() {
  const int count = dropDown_->count();
  if (count == 0) return;
  const int next = dropDown_->currentIndex() + 1;
  SetItemIndex(next >= count ? 0 : next);
}

// Scrolls the list back to its top even when the row is already visible. Relayout comes after
// visible_ is set, since it passes over rows without it.
void TItemProperties::ShowRow() {
  if (list_ != nullptr && list_->verticalScrollBar()->value() != 0) list_->verticalScrollBar()->setValue(0);
  if (visible_) return;
  if (list_ != nullptr) list_->PlaceAfterNearestBefore(this);
  visible_ = true;
  show();
  if (list_ != nullptr) list_->Relayout();
}

void TItemProperties::HideRow() {
  // Done first, so that hot_ does not go on pointing at a hidden row.
  if (list_ != nullptr && list_->hot_ == this) MakeCold();
  visible_ = false;
  hide();
  if (list_ != nullptr) list_->Relayout();
}

// The previous hot row turns cold before hot_ changes, which keeps at most one drop-down open in a
// list.
void TItemProperties::MakeHot() {
  if (list_ != nullptr) {
    if (list_->hot_ == this) return;
    if (list_->hot_ != nullptr) list_->hot_->MakeCold();
    list_->hot_ = this;
  }
  bold_ = true;
  captionColor_ = Qt::blue;
  QFont f = dropDown_->font();
  f.setFamily(font().family());
  dropDown_->setFont(f);
  // Shown before it takes the focus, as a hidden widget cannot hold the keyboard focus.
  dropDown_->show();
  dropDown_->setFocus();
  update();
}

void TItemProperties::MakeCold() {
  if (list_ != nullptr && list_->hot_ == this) list_->hot_ = nullptr;
  bold_ = false;
  captionColor_ = Qt::black;
  dropDown_->hide();
  update();
}

void TItemProperties::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  MakeHot();
}

// The value steps on the press, and the release reports it through OnChange; pressed_ ties the two
// together, so a release without a press here reports nothing.
void TItemProperties::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  pressed_ = true;
  StepValue();
}

void TItemProperties::mouseReleaseEvent(QMouseEvent* event) {
  // A row without values has nothing to change to.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
                     dropDown_->count() > 0;
  pressed_ = false;
  if (click && OnChange) OnChange(this);
}

void TItemProperties::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange) update();
}

// The drop-down fills the row from kValueLeft to the right edge; a row narrower than that gives it
// width 0, not a negative one.
void TItemProperties::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  dropDown_->setGeometry(kValueLeft, -1, std::max(0, width() - kValueLeft), dropDown_->sizeHint().height());
}

void TItemProperties::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(kDottedLine);
  for (int x = 0; x <= width(); x += 2) p.drawPoint(x, kRowHeight - 1);
  QFont f = font();
  f.setBold(bold_);
  p.setFont(f);
  const QString text = PaintedCaption();
  const int textHeight = p.fontMetrics().height();
  // Centres the caption by its font's height: in a row 20 high, text 14 high starts at 3.
  const QRect area(0, (height() - textHeight) / 2, kValueLeft, textHeight);
  if (isEnabled()) {
    p.setPen(captionColor_);
    p.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs, text);
  } else {
    // A disabled caption looks engraved: a light copy one pixel down and right, then the dark
    // text, which must come second to lie on top.
    p.setPen(palette().color(QPalette::Light));
    p.drawText(area.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs, text);
    p.setPen(palette().color(QPalette::Dark));
    p.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs, text);
  }
  // With the focus in the drop-down, that shows the value itself, and painting it here too would
  // double the text.
  if (!hasFocus() && !dropDown_->hasFocus()) {
    f.setBold(false);
    p.setFont(f);
    p.setPen(kValueColour);
    p.drawText(QRect(kValueLeft + 5, 2, std::max(0, width() - kValueLeft - 5), height() - 2),
               Qt::AlignLeft | Qt::AlignTop, ValueText());
  }
}

TListProperties::TListProperties(QWidget* parent) : QScrollArea(parent) {
  setFocusPolicy(Qt::NoFocus);
  resize(200, 200);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kListColour);
  setPalette(pal);
  setAutoFillBackground(true);
  // The canvas follows the viewport's size but not below its minimum height, which Relayout sets;
  // that is what makes the list scroll.
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  verticalScrollBar()->setFixedWidth(14);
  horizontalScrollBar()->setFixedHeight(14);
  canvas_ = new QWidget;
  canvas_->setPalette(pal);
  canvas_->setAutoFillBackground(true);
  setWidget(canvas_);
}

TListProperties::~TListProperties() {
  // Rows die with the canvas; they must not report back to a list half gone.
  for (TItemProperties* row : created_) row->list_ = nullptr;
}

void TListProperties::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  Relayout();
}

// Calls nest: after two BeginUpdate calls, painting comes back with the second EndUpdate. An
// EndUpdate too many is ignored.
void TListProperties::BeginUpdate() {
  if (updates_++ == 0) setUpdatesEnabled(false);
}

void TListProperties::EndUpdate() {
  if (updates_ == 0) return;
  if (--updates_ == 0) setUpdatesEnabled(true);
}

// Goes by the row's own flag, not Qt's isVisible, which is false for every row while the list's
// window is hidden.
std::vector<TItemProperties*> TListProperties::VisibleRows() const {
  std::vector<TItemProperties*> rows;
  for (TItemProperties* row : order_) {
    if (row->visible_) rows.push_back(row);
  }
  return rows;
}

void TListProperties::Register(TItemProperties* row) {
  row->creationIndex_ = static_cast<int>(created_.size());
  created_.push_back(row);
  order_.push_back(row);
  Relayout();
}

void TListProperties::Unregister(TItemProperties* row) {
  std::erase(created_, row);
  std::erase(order_, row);
  if (hot_ == row) hot_ = nullptr;
}

// Puts the row behind the closest visible row created before it, or first if there is none. With
// A, B, C and D created in that order and A and C visible, B goes after A and D after C.
void TListProperties::PlaceAfterNearestBefore(TItemProperties* row) {
  std::erase(order_, row);
  TItemProperties* before = nullptr;
  for (TItemProperties* other : created_) {
    if (other == row) break;
    if (other->visible_) before = other;
  }
  auto at = before == nullptr ? order_.begin() : std::find(order_.begin(), order_.end(), before) + 1;
  order_.insert(at, row);
}

// Rows named in `order` come first and the others follow in their present order: A, B, C, D with
// C, A given becomes C, A, B, D. Rows the list does not hold are passed over. Name a row only
// once, as a repeat would be placed twice.
void TListProperties::PlaceRows(const std::vector<TItemProperties*>& order) {
  std::vector<TItemProperties*> placed;
  for (TItemProperties* row : order) {
    if (std::find(order_.begin(), order_.end(), row) != order_.end()) placed.push_back(row);
  }
  for (TItemProperties* row : order_) {
    if (std::find(placed.begin(), placed.end(), row) == placed.end()) placed.push_back(row);
  }
  order_ = std::move(placed);
  Relayout();
}

// Hidden rows take no space: three visible ones sit at 0, 1 and 2 times kRowHeight, and the canvas
// gets a minimum height of 3 times that. The least width of 120 matches the row's own minimum, so
// a narrower viewport scrolls sideways.
void TListProperties::Relayout() {
  int top = 0;
  const int width = std::max(viewport()->width(), 120);
  for (TItemProperties* row : order_) {
    if (!row->visible_) continue;
    row->setGeometry(0, top, width, TItemProperties::kRowHeight);
    top += TItemProperties::kRowHeight;
  }
  canvas_->setMinimumHeight(top);
}

}  // namespace parlino
