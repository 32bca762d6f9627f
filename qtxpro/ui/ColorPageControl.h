// The main window's open documents as the pages of a tab control, each page
// painted in its own colour: the active page, the tab captions, the change
// and changing events (a changing handler can refuse), tabs that can be
// hidden, and Ctrl+Tab / Ctrl+Shift+Tab cycling that skips hidden tabs.
#pragma once

#include <QColor>
#include <QTabBar>
#include <QTabWidget>
#include <functional>

#include "qtxpro/ui/NewSplitter.h"

namespace parlino {

class TColorPageControl;
using TTabChangingEvent = std::function<void(QObject* sender, bool& allowChange)>;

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
  int ImageIndex = 0;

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
  TColorPageControl* pageControl_ = nullptr;
  QString caption_;
  QColor color_;
  bool parentColor_ = true;
  bool tabVisible_ = true;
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

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class TColorTabSheet;
  void InsertPage(TColorTabSheet* page);
  void RemovePage(TColorTabSheet* page);
  void ShowPageTab(TColorTabSheet* page, bool visible);
  void TabChanged(int index);

  TColorTabSheet* activePage_ = nullptr;
  bool settingPage_ = false;  // a change made by the program, not the user
};

}  // namespace parlino
