/*
 * Checks how a splitter bar resizes its lower pane by sending mouse and key events to the bar and
 * window. init builds a fresh window for each test, and the tests compare the pane sizes and the
 * count of OnMoved calls. Passing false to Drag leaves the button down, so a test can look at the
 * drag or press Escape midway.
 */
#include <QtTest>
#include <memory>

#include "qtxpro/ui/NewSplitter.h"
#include "qtxpro/ui/tests/UiTests.h"
#include "qtxpro/ui/tests/WidgetTestHelpers.h"

namespace parlino {
namespace {

using testing_ui::Drag;
using testing_ui::SendKey;

// Two panes of 200 pixels around the bar, as in a document editor: the bar
// is aligned to the bottom and resizes the lower pane.
class NewSplitterTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<QWidget>();
    // 403 is two panes of 200 and a bar of 3.
    window_->resize(300, 403);
    // The window owns the splitter as its child, so resetting window_ in cleanup deletes both.
    splitter_ = new TNewSplitter(window_.get());
    splitter_->SetAlign(TAlign::alBottom);
    splitter_->SetMinSize(50);
    splitter_->addWidget(new QWidget);
    splitter_->addWidget(new QWidget);
    splitter_->setGeometry(0, 0, 300, 403);
    splitter_->setSizes({200, 200});
    splitter_->OnMoved = [this](QObject*) { ++moved_; };
    moved_ = 0;
    window_->show();
    QCOMPARE(splitter_->sizes(), (QList<int>{200, 200}));
  }
  void cleanup() { window_.reset(); }

  void draggingUpMakesTheLowerPaneTaller() {
    QVERIFY(splitter_->FindSizedControl() == splitter_->widget(1));
    Drag(Bar(), {1, 0}, {{1, -40}, {1, -100}});
    QCOMPARE(splitter_->sizes(), (QList<int>{100, 300}));
    QCOMPARE(moved_, 2);  // once for the size, once for the end of the drag
    QVERIFY(!splitter_->Dragging());
  }

  void theDragStopsAtMinSizeAndAtTheMaximum() {
    Drag(Bar(), {1, 0}, {{1, 500}});
    // The panes share 400 pixels, so a minimum of 50 leaves at most 350 for the other.
    QCOMPARE(splitter_->sizes(), (QList<int>{350, 50}));
    Drag(Bar(), {1, 0}, {{1, -900}});
    QCOMPARE(splitter_->sizes(), (QList<int>{50, 350}));  // the upper pane keeps MinSize
  }

  void escapeDuringAPatternDragKeepsTheSize() {
    Drag(Bar(), {1, 0}, {{1, -100}}, false);
    QVERIFY(splitter_->BarDrawn());
    QCOMPARE(splitter_->sizes(), (QList<int>{200, 200}));
    SendKey(window_.get(), Qt::Key_Escape);
    QVERIFY(!splitter_->Dragging());
    QVERIFY(!splitter_->BarDrawn());
    QCOMPARE(moved_, 1);
    // The late release must not apply the size that Escape gave up.
    testing_ui::SendMouse(Bar(), QEvent::MouseButtonRelease, {1, -100}, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(splitter_->sizes(), (QList<int>{200, 200}));
  }

  void aLiveDragResizesAtOnceAndEscapeKeepsTheSizeReached() {
    splitter_->ResizeStyle = TResizeStyle::rsUpdate;
    Drag(Bar(), {1, 0}, {{1, -60}}, false);
    QVERIFY(!splitter_->BarDrawn());
    // Moving up by 60 takes 200 - 60 = 140 and gives 200 + 60 = 260 while the button is still
    // down.
    QCOMPARE(splitter_->sizes(), (QList<int>{140, 260}));
    SendKey(window_.get(), Qt::Key_Escape);
    QCOMPARE(splitter_->sizes(), (QList<int>{140, 260}));
    QCOMPARE(moved_, 2);
  }

  void aRefusedSizeMovesNothing() {
    // The drag asks for 220, which is not above 250, so it is refused; OnMoved still reports the
    // end of the drag.
    splitter_->OnCanResize = [](TNewSplitter*, int& size, bool& accept) { accept = size > 250; };
    Drag(Bar(), {1, 0}, {{1, -20}});
    QCOMPARE(splitter_->sizes(), (QList<int>{200, 200}));
    QCOMPARE(moved_, 1);
    // An accepted size that the handler cut below MinSize closes the pane.
    splitter_->OnCanResize = [](TNewSplitter*, int& size, bool&) { size = 10; };
    Drag(Bar(), {1, 0}, {{1, -20}});
    QCOMPARE(splitter_->sizes(), (QList<int>{400, 0}));
  }

  void withoutAnAlignedControlThereIsNoDrag() {
    splitter_->SetAlign(TAlign::alNone);
    Drag(Bar(), {1, 0}, {{1, -20}}, false);
    QVERIFY(!splitter_->Dragging());
  }

 private:
  // QSplitter's handle(0) is hidden, so the bar between the two panes is handle 1.
  QWidget* Bar() { return splitter_->handle(1); }

  std::unique_ptr<QWidget> window_;
  TNewSplitter* splitter_ = nullptr;
  int moved_ = 0;
};

}  // namespace

QObject* NewNewSplitterTest() { return new NewSplitterTest; }

}  // namespace parlino

#include "NewSplitterTest.moc"
