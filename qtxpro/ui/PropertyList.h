// A compact list of captions with values: each row offers a short list of
// values and a click on the row steps to the next one. The syntax-control
// window builds its modifiers panel from one list of rows, one row per
// modifier, shown and hidden as the phrase offers the modifier.
#pragma once

#include <QColor>
#include <QScrollArea>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QAction;
class QComboBox;

namespace parlino {

class TListProperties;

class TItemProperties : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 19;
  static constexpr int kValueLeft = 100;

  // A row of `list`, created after the rows made before it; a row made
  // outside a list works alone.
  explicit TItemProperties(TListProperties* list);
  ~TItemProperties() override;

  // Fired with the row whenever the user changes the value: a click on the
  // row, or a choice in its drop-down list. Never for a value set by code.
  std::function<void(TItemProperties*)> OnChange;

  // The action gives the row its caption, hint and enabled state.
  void SetAction(QAction* action);
  QAction* Action() const { return action_; }
  QString Caption() const { return caption_; }
  // An empty caption is painted as one blank.
  void SetCaption(const QString& caption);

  QStringList Items() const;
  void SetItems(const QStringList& items);
  int ItemIndex() const;
  void SetItemIndex(int index);
  QString ValueText() const;

  // Shows a hidden row in its place (after the nearest visible row created
  // before it, else first) and scrolls the list to its top.
  void ShowRow();
  void HideRow();
  bool RowVisible() const { return visible_; }
  // The next value; after the last, the first; nothing without values.
  void StepValue();

  TListProperties* List() const { return list_; }
  QComboBox* DropDown() const { return dropDown_; }
  // How the caption is drawn: bold and blue on the hot row.
  bool CaptionBold() const { return bold_; }
  QColor CaptionColor() const { return captionColor_; }
  // The caption text as painted.
  QString PaintedCaption() const;
  // The row's place among the rows of its list (creation order).
  int CreationIndex() const { return creationIndex_; }

  // Makes the row the list's hot row (the mouse entered it).
  void MakeHot();
  void MakeCold();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FollowAction();
  friend class TListProperties;
  TListProperties* list_ = nullptr;
  QComboBox* dropDown_ = nullptr;
  QAction* action_ = nullptr;
  QString caption_;
  bool bold_ = false;
  QColor captionColor_ = Qt::black;
  bool pressed_ = false;
  bool visible_ = true;  // the row's own visibility, whether or not the list shows
  int creationIndex_ = 0;
};

class TListProperties : public QScrollArea {
  Q_OBJECT

 public:
  explicit TListProperties(QWidget* parent = nullptr);
  ~TListProperties() override;

  TItemProperties* HotRow() const { return hot_; }
  // Nestable; the first locks the list's painting, the last unlocks it. An
  // EndUpdate with none open does nothing.
  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return updates_; }

  // The rows in creation order, and the visible rows top to bottom.
  const std::vector<TItemProperties*>& Rows() const { return created_; }
  std::vector<TItemProperties*> VisibleRows() const;
  // Stands the rows top to bottom in this order, as a form lays them out;
  // rows not named keep their places after them.
  void PlaceRows(const std::vector<TItemProperties*>& order);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class TItemProperties;
  void Register(TItemProperties* row);
  void Unregister(TItemProperties* row);
  void PlaceAfterNearestBefore(TItemProperties* row);
  void Relayout();

  QWidget* canvas_ = nullptr;
  TItemProperties* hot_ = nullptr;
  int updates_ = 0;
  std::vector<TItemProperties*> created_;
  std::vector<TItemProperties*> order_;  // top to bottom, hidden rows included
};

}  // namespace parlino
