/*
 * Checks a tabbed page control and a list that relabels actions in two languages. The page control
 * tests share one control, rebuilt before each test with four pages and a counter fed by its
 * OnChange handler, so a test starts on page 0 with a count of zero. Pages are reached by page
 * index, which still counts a page whose tab is hidden. Input is sent straight to the widgets, and
 * the outcome is read back from the active page, the counter and the QTabWidget side of the
 * control. The action list tests build their own list and actions.
 */
#include <QAction>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QShortcutEvent>
#include <functional>
#include <QtTest>
#include <memory>
#include <stdexcept>

#include "qtxpro/ui/BilingualActionList.h"
#include "qtxpro/ui/ColorPageControl.h"
#include "qtxpro/ui/tests/UiTests.h"
#include "qtxpro/ui/tests/WidgetTestHelpers.h"

namespace parlino {
namespace {

// A page control with the documents a, b, c, d.
class ColorPageControlTest : public QObject {
  Q_OBJECT

 private slots:
  // The counter is cleared and OnChange attached only after the pages exist and the control is
  // shown, so the activation of the first page is not counted. Showing matters too: a child widget
  // reports isVisible() only while its parents are shown.
  void init() {
    control_ = std::make_unique<TColorPageControl>();
    control_->resize(400, 300);
    for (const char* name : {"a", "b", "c", "d"}) {
      // Constructing a sheet with the control is all it takes to add it; page indexes follow the
      // order of creation.
      auto* page = new TColorTabSheet(control_.get());
      page->SetCaption(QString::fromLatin1(name));
    }
    control_->show();
    changes_ = 0;
    control_->OnChange = [this](QObject*) { ++changes_; };
    QVERIFY(control_->ActivePage() == Page(0));
  }
  void cleanup() { control_.reset(); }

  void ctrlTabCyclesPastHiddenTabs() {
    // Page index and tab index part here: b keeps page index 1 but has tab index -1, and c, still
    // page 2, moves up to tab index 1. Ctrl+Tab from a must therefore land on page 2.
    Page(1)->SetTabVisible(false);
    QCOMPARE(Page(2)->TabIndex(), 1);
    QCOMPARE(Page(1)->TabIndex(), -1);
    testing_ui::SendKey(control_.get(), Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(control_->ActivePage() == Page(2));
    QCOMPARE(changes_, 1);
    control_->SetActivePage(Page(3));
    testing_ui::SendKey(control_.get(), Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(control_->ActivePage() == Page(0));  // from the last page to the first
    testing_ui::SendKey(control_.get(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(control_->ActivePage() == Page(3));
    QVERIFY(Page(3)->isVisible());
    QVERIFY(!Page(0)->isVisible());
  }

  void aRefusingChangingHandlerKeepsThePage() {
    // Keyboard and mouse both have to ask the handler. The bar's own current index is checked as
    // well, because a bar that moved while the page stayed would show the wrong tab as selected.
    control_->OnChanging = [](QObject*, bool& allow) { allow = false; };
    testing_ui::SendKey(control_.get(), Qt::Key_Tab, Qt::ControlModifier);
    QTabBar* bar = control_->tabBar();
    testing_ui::SendMouse(bar, QEvent::MouseButtonPress, bar->tabRect(2).center(), Qt::LeftButton,
                          Qt::LeftButton);
    QVERIFY(control_->ActivePage() == Page(0));
    QCOMPARE(bar->currentIndex(), 0);
    QCOMPARE(changes_, 0);
    control_->OnChanging = nullptr;
    // The same press as before now selects c, so it was the handler that held it back. A press is
    // enough; no release is sent.
    testing_ui::SendMouse(bar, QEvent::MouseButtonPress, bar->tabRect(2).center(), Qt::LeftButton,
                          Qt::LeftButton);
    QVERIFY(control_->ActivePage() == Page(2));
    QCOMPARE(changes_, 1);
  }

  void hidingTheActiveTabActivatesTheTabInItsPlace() {
    control_->SetActivePage(Page(1));
    Page(1)->SetTabVisible(false);
    QVERIFY(control_->ActivePage() == Page(2));
    control_->SetActivePage(Page(3));
    Page(3)->SetTabVisible(false);
    QVERIFY(control_->ActivePage() == Page(2));  // no tab after it: the last showing one
    // currentIndex() counts hidden tabs, so c stands at 2 although only a and c still show.
    QCOMPARE(control_->currentIndex(), 2);
  }

  void aWhitePagePaintsWhiteWhateverTheControlsColour() {
    QPalette p = control_->palette();
    p.setColor(QPalette::Window, Qt::darkGreen);
    control_->setPalette(p);
    Page(0)->SetColor(Qt::white);
    QCOMPARE(Page(0)->grab().toImage().pixelColor(5, 5), QColor(Qt::white));
    // Taking the parent's colour again overrides the white set before, so the same pixel turns to
    // the control's window colour.
    Page(0)->SetParentColor(true);
    QCOMPARE(Page(0)->grab().toImage().pixelColor(5, 5), QColor(Qt::darkGreen));
  }

  void movingAPageAndItsLimits() {
    // Moving a from 0 to 2 turns a, b, c, d into b, c, a, d. The active page travels with its
    // sheet, so the active index changes but OnChange stays silent.
    Page(0)->SetPageIndex(2);
    QCOMPARE(control_->tabText(2), QStringLiteral("a"));
    QVERIFY(control_->ActivePage() == Page(2));
    QCOMPARE(changes_, 0);
    try {
      // Page 0 is b by now. With four pages the highest index is 3, so 4 is the first value
      // refused.
      Page(0)->SetPageIndex(4);
      QFAIL("no error");
    } catch (const std::out_of_range& e) {
      QCOMPARE(QString::fromStdString(e.what()),
               QStringLiteral("4 is an invalid PageIndex value.  PageIndex must be between 0 and 3"));
    }
    // This deletes a, the active page, directly and not through the control. Of b, c, d left
    // behind, d has moved into index 2 and becomes the active page.
    delete Page(2);
    QCOMPARE(control_->PageCount(), 3);
    QVERIFY(control_->ActivePage() == Page(2));
  }

  void pagesTellWhenTheyShowAndHide() {
    int shown = 0, hidden = 0;
    Page(1)->OnShow = [&](QObject*) { ++shown; };
    Page(0)->OnHide = [&](QObject*) {
      ++hidden;
      // The exception must stay inside the control: if it came out of SetActivePage the test would
      // fail, and the new page must still be shown once.
      throw std::runtime_error("a failing handler goes no further");
    };
    control_->SetActivePage(Page(1));
    QCOMPARE(shown, 1);
    QCOMPARE(hidden, 1);
  }

  void theLookOfTheTabsAndItsForbiddenCombinations() {
    // True only when the change throws a std::exception with exactly this message; another message
    // or no exception at all gives false.
    auto failsWith = [](const std::function<void()>& change, const char* message) {
      try {
        change();
      } catch (const std::exception& e) {
        return QString::fromStdString(e.what()) == QLatin1String(message);
      }
      return false;
    };
    QVERIFY(failsWith([&] { control_->SetTabHeight(-1); }, "TColorPageControl property out of range"));
    QVERIFY(failsWith([&] { control_->SetTabWidth(-1); }, "TColorPageControl property out of range"));
    control_->SetStyle(tsButtons);
    QVERIFY(failsWith([&] { control_->SetTabPosition(tpLeft); }, "Tab position incompatible with current tab style"));
    // Button style and side positions exclude each other in both directions, so the style has to
    // return to tabs before the position can go to the right.
    control_->SetStyle(tsTabs);
    control_->SetTabPosition(tpRight);
    QVERIFY(control_->MultiLine());  // switched on by the position
    QCOMPARE(control_->tabPosition(), QTabWidget::East);
    QVERIFY(failsWith([&] { control_->SetStyle(tsButtons); }, "Tab style incompatible with current tab position"));
    QVERIFY(failsWith([&] { control_->SetMultiLine(false); },
                      "MultiLine must be True when TabPosition is tpLeft or tpRight"));
    // Back to the top first, since multi-line cannot be switched off while the tabs stand at a
    // side. Switching it off then clears ScrollOpposite too.
    control_->SetTabPosition(tpTop);
    control_->SetScrollOpposite(true);
    QVERIFY(control_->MultiLine());
    control_->SetMultiLine(false);
    QVERIFY(!control_->ScrollOpposite());

    control_->SetTabWidth(90);
    control_->SetTabHeight(30);
    QCOMPARE(control_->tabBar()->tabRect(1).size(), QSize(90, 30));
    // Images come from each page's ImageIndex, or from the handler.
    QPixmap red(8, 8);
    red.fill(Qt::red);
    // Image 0 is a null icon and image 1 the red one, so a tab has a visible icon only if its
    // index resolves to 1.
    control_->SetImages({QIcon(), QIcon(red)});
    Page(2)->SetImageIndex(1);
    QVERIFY(!control_->tabIcon(2).isNull());
    QVERIFY(control_->tabIcon(1).isNull());
    // The handler's answer wins over the page's own ImageIndex: tab 0 gains the red icon, and tab
    // 2 loses it though its page still says 1. Setting the same images again has the icons worked
    // out with the handler in place.
    control_->OnGetImageIndex = [](QObject*, int tab, int& image) { image = tab == 0 ? 1 : -1; };
    control_->SetImages(control_->Images());
    QVERIFY(!control_->tabIcon(0).isNull());
    QVERIFY(control_->tabIcon(2).isNull());
    // Owner drawing goes through DrawTab for every showing tab.
    QList<int> drawn;
    control_->OnDrawTab = [&](TColorPageControl* c, int index, const QRect&, bool active) {
      QVERIFY(c->Canvas() != nullptr);
      // The active tab is recorded as -index - 1, because a plain minus could not mark index 0.
      // Page 0 is active, so it gives -1 and the others give 1, 2, 3.
      drawn << (active ? -index - 1 : index);
    };
    control_->SetOwnerDraw(true);
    // Grabbing paints the bar at once, without waiting for the event loop.
    control_->tabBar()->grab();
    QCOMPARE(drawn, (QList<int>{-1, 1, 2, 3}));
    // The captions as a list of strings over the tabs.
    TColorTabStrings tabs = control_->Tabs();
    QCOMPARE(tabs.Count(), 4);
    // The string list works on the pages themselves, so writing a line changes the caption of that
    // page.
    tabs.Put(1, "B");
    QCOMPARE(Page(1)->Caption(), QStringLiteral("B"));
    QVERIFY(tabs.GetObject(3) == Page(3));
  }

  void aCaptionsAcceleratorAsksBeforeItSelects() {
    Page(2)->SetCaption("&Letter");
    // The event carries Alt+L and goes straight to the tab bar, so the test needs no active
    // window. sendEvent does not take ownership, which lets the same event serve three times.
    QShortcutEvent alt(QKeySequence::mnemonic("&Letter"), 0);
    control_->OnChanging = [](QObject*, bool& allow) { allow = false; };
    QApplication::sendEvent(control_->tabBar(), &alt);
    QVERIFY(control_->ActivePage() == Page(0));
    QCOMPARE(changes_, 0);
    Page(2)->setEnabled(false);  // a page that cannot show is not selected either
    control_->OnChanging = nullptr;
    QApplication::sendEvent(control_->tabBar(), &alt);
    QVERIFY(control_->ActivePage() == Page(0));
    Page(2)->setEnabled(true);
    QApplication::sendEvent(control_->tabBar(), &alt);
    QVERIFY(control_->ActivePage() == Page(2));
    QCOMPARE(changes_, 1);
  }

  void aDockedWindowIsAPageUntilItFloats() {
    QPointer<QWidget> window = new QWidget;
    window->setWindowTitle("Explorer");
    window->show();
    QVERIFY(control_->DockControl(window));
    QVERIFY(!control_->DockControl(window));  // never twice
    QCOMPARE(control_->PageCount(), 5);
    TColorTabSheet* page = control_->DockPage(window);
    QVERIFY(page != nullptr && control_->ActivePage() == page);
    QCOMPARE(page->Caption(), QStringLiteral("Explorer"));
    // Title and visibility are followed for as long as the window is docked, not just read when it
    // docks.
    window->setWindowTitle("Documents");
    QCOMPARE(page->Caption(), QStringLiteral("Documents"));
    window->hide();
    QVERIFY(!page->TabVisible());
    window->show();
    QVERIFY(page->TabVisible());

    QTabBar* bar = control_->tabBar();
    // The docked window is the fifth page, at tab 4; a double click on its tab makes it a
    // top-level window again.
    QTest::mouseDClick(bar, Qt::LeftButton, {}, bar->tabRect(4).center());
    QVERIFY(window->isWindow());
    QVERIFY(control_->DockPage(window) == nullptr);
    // A widget handed to deleteLater goes only when its DeferredDelete event is delivered.
    // Delivering it here lets the page count be checked without going back to the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(control_->PageCount(), 4);
    delete window;
  }

 private:
  // Looks the page up at every call, so after a move or a deletion the same number can mean
  // another sheet.
  TColorTabSheet* Page(int i) { return control_->Pages(i); }

  std::unique_ptr<TColorPageControl> control_;
  int changes_ = 0;
};

// Texts are matched to actions by position, in the order of AddAction. Nothing is relabelled until
// captions and hints in both languages have a line for each action.
class BilingualActionListTest : public QObject {
  Q_OBJECT

 private slots:
  void theLanguageRelabelsEveryActionWhenAllListsAreComplete() {
    TBiligualActionList list;
    QAction open, save;
    list.AddAction(&open);
    list.AddAction(&save);
    list.SetLanguage(TLanguage::lanSpanish);
    list.SetEnglishCaptions({"Open", "Save"});
    list.SetEnglishHints({"Opens a document", "Saves the document"});
    list.SetSpanishCaptions({"Abrir", "Guardar"});
    QVERIFY(open.text().isEmpty());  // still one list short
    list.SetSpanishHints({"Abre un documento"});
    // The change to English is remembered even though it cannot be applied yet: once the last list
    // is complete, the English texts appear without another SetLanguage.
    list.SetLanguage(TLanguage::lanEnglish);
    QVERIFY(open.text().isEmpty());  // the Spanish hints lack a line: nothing changes
    list.SetSpanishHints({"Abre un documento", "Guarda el documento"});
    QCOMPARE(open.text(), QStringLiteral("Open"));
    QCOMPARE(save.toolTip(), QStringLiteral("Saves the document"));
    // One hint line feeds both the tool tip and the status tip.
    QCOMPARE(save.statusTip(), QStringLiteral("Saves the document"));
    list.SetLanguage(TLanguage::lanSpanish);
    QCOMPARE(save.text(), QStringLiteral("Guardar"));
    QCOMPARE(open.toolTip(), QStringLiteral("Abre un documento"));
  }

  void countsAreReadOnly() {
    TBiligualActionList list;
    QAction a;
    list.AddAction(&a);
    list.SetEnglishCaptions({"One", "Two"});
    // The count setters ignore their value: the count stays at the two lines present, and
    // NumActions below stays at the one action added.
    list.SetEnglishCaptionsCount(7);
    QCOMPARE(list.EnglishCaptionsCount(), 2);
    QCOMPARE(list.EnglishCaptions(), (QStringList{"One", "Two"}));
    QCOMPARE(list.SpanishHintsCount(), 0);
    list.SetActionsCount(99);
    QCOMPARE(list.NumActions, 1);
  }
};

}  // namespace

// The test classes live in an unnamed namespace, so other code gets them only through these
// functions, as plain QObjects it then owns.
QObject* NewColorPageControlTest() { return new ColorPageControlTest; }
QObject* NewBilingualActionListTest() { return new BilingualActionListTest; }

}  // namespace parlino

#include "PageControlAndActionsTest.moc"
