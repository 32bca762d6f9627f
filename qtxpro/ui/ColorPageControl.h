// The main window's open documents as the pages of a tab control, each page
// painted in its own colour: the active page, the tab captions, the change
// and changing events (a changing handler can refuse), tabs that can be
// hidden, Ctrl+Tab / Ctrl+Shift+Tab cycling that skips hidden tabs, the tab
// strip's look (position, style, sizes, images, owner drawing), caption
// accelerators, and windows docked as pages.
//
// The tabs are one scrolling row: MultiLine, RaggedRight and ScrollOpposite
// keep their values and couplings only. A page always shows while there are
// pages. Docking by dragging a window onto the control needs window moves
// that a Wayland compositor keeps to itself: windows dock through
// DockControl.
#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <functional>

#include "qtxpro/ui/NewSplitter.h"

namespace parlino {

class TColorPageControl;
using TTabChangingEvent = std::function<void(QObject* sender, bool& allowChange)>;
// Draws tab `index` into `rect` on the control's Canvas().
using TDrawTabEvent = std::function<void(TColorPageControl* control, int index, const QRect& rect, bool active)>;
// `imageIndex` comes preset with the tab's own answer.
using TTabGetImageEvent = std::function<void(QObject* sender, int tabIndex, int& imageIndex)>;

enum TTabPosition { tpTop, tpBottom, tpLeft, tpRight };
enum TTabStyle { tsTabs, tsButtons, tsFlatButtons };

// One page. With ParentColor false it paints itself in Color, whatever the
// page control's colour.
class TColorTabSheet : public QWidget {
  Q_OBJECT

 public:
  // Given a page control, the page joins it at the end.
  explicit TColorTabSheet(TColorPageControl* pageControl = nullptr);
  ~TColorTabSheet() override;

  TColorPageControl* PageControl() const { return pageControl_; }
  // Leaves the current control (if any) and joins the new one at the end.
  void SetPageControl(TColorPageControl* pageControl);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  QColor Color() const { return color_; }
  void SetColor(const QColor& color);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool parentColor);
  int ImageIndex() const { return imageIndex_; }
  // Rewrites the tab's image.
  void SetImageIndex(int index);

  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool visible);
  // Position in the control's page list; setting it moves the page (and its
  // tab). Throws std::out_of_range beyond the last page.
  int PageIndex() const;
  void SetPageIndex(int index);
  // Position among the showing tabs; -1 while the tab is hidden.
  int TabIndex() const;

  TNotifyEvent OnShow;
  TNotifyEvent OnHide;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  friend class TColorPageControl;
  friend class TColorTabBar;
  TColorPageControl* pageControl_ = nullptr;
  QString caption_;
  QColor color_;
  bool parentColor_ = true;
  bool tabVisible_ = true;
  int imageIndex_ = 0;
  QPointer<QWidget> docked_;  // the window docked on this page, if any
};

// The tab captions of a page control, each tab with its page as object;
// every operation goes to the control's tabs.
class TColorTabStrings {
 public:
  explicit TColorTabStrings(TColorPageControl* control) : control_(control) {}
  int Count() const;
  QString Get(int index) const;
  void Put(int index, const QString& text);
  TColorTabSheet* GetObject(int index) const;
  // Inserts a tab for `page` (joining it to the control) at `index`.
  void Insert(int index, const QString& text, TColorTabSheet* page);
  void Delete(int index);
  void Clear();
  void BeginUpdate();
  void EndUpdate();

 private:
  TColorPageControl* control_;
};

class TColorPageControl : public QTabWidget {
  Q_OBJECT

 public:
  explicit TColorPageControl(QWidget* parent = nullptr);
  ~TColorPageControl() override;

  int PageCount() const { return count(); }
  TColorTabSheet* Pages(int index) const;
  TColorTabSheet* ActivePage() const { return activePage_; }
  // A page of another control is ignored; null leaves the current page (a
  // tab control always shows one page while it has any). No events fire.
  void SetActivePage(TColorTabSheet* page);
  int ActivePageIndex() const { return activePage_ ? activePage_->PageIndex() : -1; }

  // The next (or previous) page after `current`, cycling; with
  // `checkTabVisible` pages whose tabs are hidden are skipped.
  TColorTabSheet* FindNextPage(TColorTabSheet* current, bool goForward, bool checkTabVisible) const;
  // What Ctrl+Tab and Ctrl+Shift+Tab do: asks OnChanging, then moves to the
  // next showing page and fires OnChange.
  void SelectNextPage(bool goForward);

  TTabChangingEvent OnChanging;
  TNotifyEvent OnChange;

  // OnChanging's answer (true without a handler).
  bool CanChange();

  // The look of the tab strip. Invalid combinations throw std::logic_error
  // (style against position, a size below 0) or std::out_of_range
  // (MultiLine off with tabs at the left or right), with the messages of
  // the old control.
  TTabPosition TabPosition() const { return tabPosition_; }
  void SetTabPosition(TTabPosition position);
  TTabStyle Style() const { return style_; }
  void SetStyle(TTabStyle style);
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool on);
  bool RaggedRight() const { return raggedRight_; }
  void SetRaggedRight(bool on) { raggedRight_ = on; }
  bool ScrollOpposite() const { return scrollOpposite_; }
  void SetScrollOpposite(bool on);
  bool HotTrack() const { return hotTrack_; }
  void SetHotTrack(bool on);
  bool OwnerDraw() const { return ownerDraw_; }
  void SetOwnerDraw(bool on);
  // 0: the style's own size.
  int TabHeight() const { return tabHeight_; }
  void SetTabHeight(int height);
  int TabWidth() const { return tabWidth_; }
  void SetTabWidth(int width);
  const QList<QIcon>& Images() const { return images_; }
  void SetImages(const QList<QIcon>& images);

  TDrawTabEvent OnDrawTab;
  TTabGetImageEvent OnGetImageIndex;
  // Whether tab `index` may be selected (its page is enabled).
  virtual bool CanShowTab(int index) const;
  // Draws a tab while OwnerDraw is on: OnDrawTab, or the control's brush.
  virtual void DrawTab(int index, const QRect& rect, bool active);
  // The image of tab `index`: OnGetImageIndex, else its page's ImageIndex.
  virtual int GetImageIndex(int index) const;
  // The painter of an owner-drawn tab; null outside DrawTab.
  QPainter* Canvas() const { return canvas_; }

  TColorTabStrings Tabs() { return TColorTabStrings(this); }

  // Docks `window` on a page of its own, captioned with its title, made
  // active when the window is visible; the caption and the tab follow the
  // window's title and visibility. False when it is docked here already.
  bool DockControl(QWidget* window);
  // Makes a docked window float again; its page goes.
  void UndockControl(QWidget* window);
  // The page a docked window is on, or null.
  TColorTabSheet* DockPage(const QWidget* window) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class TColorTabSheet;
  friend class TColorTabStrings;
  friend class TColorTabBar;
  void InsertPage(TColorTabSheet* page);
  void RemovePage(TColorTabSheet* page);
  void ShowPageTab(TColorTabSheet* page, bool visible);
  void TabChanged(int index);
  void RefreshTabImage(int index);
  void RelayoutTabs();
  void SelectByAccelerator(int index);
  void PaintTabs(QPainter& painter);

  TColorTabSheet* activePage_ = nullptr;
  bool settingPage_ = false;  // a change made by the program, not the user
  bool destroying_ = false;
  TTabPosition tabPosition_ = tpTop;
  TTabStyle style_ = tsTabs;
  bool multiLine_ = false;
  bool raggedRight_ = false;
  bool scrollOpposite_ = false;
  bool hotTrack_ = false;
  bool ownerDraw_ = false;
  int tabHeight_ = 0;
  int tabWidth_ = 0;
  QList<QIcon> images_;
  QPainter* canvas_ = nullptr;
  QWidget* focusBefore_ = nullptr;
};

}  // namespace parlino
