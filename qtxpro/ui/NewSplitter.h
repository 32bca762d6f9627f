// The bar that the user drags to resize the control next to it: between the
// two panes of a document editor and beside the document explorer. It finds
// the control it resizes from its alignment, honours a minimum size and a
// maximum that leaves the other control its minimum, shows a moving pattern
// bar while dragging (or resizes live), and Escape cancels the drag.
//
// It is a QSplitter of two controls: the bar is its one handle. With alTop
// or alLeft the bar resizes the first control, with alBottom or alRight the
// second.
#pragma once

#include <QColor>
#include <QPoint>
#include <QSplitter>
#include <QSplitterHandle>
#include <functional>

class QWidget;

namespace parlino {

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum class TResizeStyle { rsNone, rsLine, rsUpdate, rsPattern };

class TNewSplitter;
using TCanResizeEvent = std::function<void(TNewSplitter* sender, int& newSize, bool& accept)>;
using TNotifyEvent = std::function<void(QObject* sender)>;

class TNewSplitter : public QSplitter {
  Q_OBJECT

 public:
  explicit TNewSplitter(QWidget* parent = nullptr);
  ~TNewSplitter() override;

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);
  bool Beveled() const { return beveled_; }
  void SetBeveled(bool beveled);
  int MinSize() const { return minSize_; }
  void SetMinSize(int size);  // a natural number: below 1 counts as 1

  QColor Color;
  TResizeStyle ResizeStyle = TResizeStyle::rsPattern;
  TCanResizeEvent OnCanResize;
  TNotifyEvent OnMoved;
  TNotifyEvent OnPaint;

  // OnCanResize with accept preset true.
  virtual bool QueryResize(int& newSize);
  // QueryResize; an accepted size below MinSize becomes 0.
  virtual bool AcceptNewSize(int& newSize);
  // Ends a drag (erasing the bar and giving the keyboard back); OnMoved fires
  // in every case.
  virtual void StopSizing();

  // The control the bar resizes, or null (none aligned, hidden or disabled).
  QWidget* FindSizedControl() const;
  bool Dragging() const { return control_ != nullptr; }
  // Whether the moving bar is drawn now (rsLine and rsPattern drags).
  bool BarDrawn() const;

 protected:
  QSplitterHandle* createHandle() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class TNewSplitterHandle;
  bool Vertical() const { return align_ == TAlign::alTop || align_ == TAlign::alBottom; }
  int ControlIndex() const;
  int ControlSize() const;
  void MouseDown(const QPoint& globalPos);
  void MouseMove(const QPoint& globalPos);
  void MouseUp();
  void CalcSplitSize(const QPoint& globalPos, int& newSize, int& split) const;
  void DrawBar();
  void UpdateControlSize();
  void PaintHandle(QSplitterHandle* handle);

  TAlign align_ = TAlign::alLeft;
  bool beveled_ = false;
  int minSize_ = 30;

  QWidget* control_ = nullptr;  // the control being resized; null when not dragging
  QPoint downPos_;
  int maxSize_ = 0;
  int newSize_ = 0;
  int split_ = 0;
  QWidget* bar_ = nullptr;  // the moving bar over the splitter
};

}  // namespace parlino
