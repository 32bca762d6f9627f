/*
 * Drives a property list and its rows from outside: mouse clicks and direct calls go in, and the
 * item index, change count, visible order and painted state are read back. Before a test function
 * runs, init builds a new list and empties the bookkeeping; cleanup destroys the list. Rows are
 * created against that list and kept as plain pointers, so a row must not be used once list_ is
 * reset.
 */
#include <QAction>
#include <QComboBox>
#include <QtTest>
#include <memory>

#include "qtxpro/ui/PropertyList.h"
#include "qtxpro/ui/tests/UiTests.h"
#include "qtxpro/ui/tests/WidgetTestHelpers.h"

namespace parlino {
namespace {

using testing_ui::SendMouse;

// The press names the left button as held and the release names none, since Qt reports the buttons
// as they are after the event.
void Click(TItemProperties* row) {
  SendMouse(row, QEvent::MouseButtonPress, {10, 9}, Qt::LeftButton, Qt::LeftButton);
  SendMouse(row, QEvent::MouseButtonRelease, {10, 9}, Qt::LeftButton, Qt::NoButton);
}

class PropertyListTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TListProperties> list_;
  // In creation order, so rows_[0] is "A". Nothing here deletes the rows one by one; init drops
  // the old pointers when it makes the new list.
  std::vector<TItemProperties*> rows_;
  int changes_ = 0;

  // Rows named "A", "B", ... created in order.
  void MakeRows(int count) {
    for (int i = 0; i < count; ++i) {
      auto* row = new TItemProperties(list_.get());
      row->SetCaption(QString(QChar('A' + i)));
      // One counter serves all rows made here, so a test with several rows sees the sum of their
      // changes.
      row->OnChange = [this](TItemProperties*) { ++changes_; };
      rows_.push_back(row);
    }
  }
  QString Visible() const {
    QString out;
    // With one letter to a row, a single string comparison checks both which rows are shown and in
    // what order.
    for (TItemProperties* row : list_->VisibleRows()) out += row->Caption();
    return out;
  }

 private slots:
  void init() {
    list_ = std::make_unique<TListProperties>();
    rows_.clear();
    changes_ = 0;
  }
  void cleanup() { list_.reset(); }

  void aClickStepsTheValueRoundAndFiresOnce() {
    MakeRows(1);
    TItemProperties* row = rows_[0];
    struct Case {
      QStringList items;
      int start;
      std::vector<int> after;  // index after each click
    };
    // Three items from index 0 go 1, 2 and then back to 0. From -1 (no value) the first click
    // lands on 0, and with no items the index stays -1.
    const Case cases[] = {
        {{"On", "Off"}, 0, {1, 0, 1}},
        {{"Present", "Imperfect Past", "Perfect Past"}, 0, {1, 2, 0}},
        {{"On", "Off"}, -1, {0, 1}},
        {{}, -1, {-1, -1}},
    };
    for (const Case& c : cases) {
      row->SetItems(c.items);
      row->SetItemIndex(c.start);
      // Reset after the items and index are set, so that the count holds nothing but the clicks
      // that follow.
      changes_ = 0;
      for (int expected : c.after) {
        Click(row);
        QCOMPARE(row->ItemIndex(), expected);
      }
      // Three clicks on "On"/"Off" must give 3 changes; two clicks on an empty list give 0, as the
      // value did not move.
      QCOMPARE(changes_, c.items.isEmpty() ? 0 : static_cast<int>(c.after.size()));
    }
  }

  void onlyTheUsersChoiceIsAChange() {
    MakeRows(1);
    TItemProperties* row = rows_[0];
    row->SetItems({"Masculine", "Feminine"});
    row->SetItemIndex(1);
    // Stepping by call moves the index from 1 round to 0 just as a click does, but must not reach
    // OnChange.
    row->StepValue();
    QCOMPARE(row->ItemIndex(), 0);
    QCOMPARE(changes_, 0);
    // The drop-down's choice: activated, as a user's pick sends it.
    emit row->DropDown()->activated(1);
    QCOMPARE(changes_, 1);
    row->SetItemIndex(7);  // out of range: no value
    QCOMPARE(row->ItemIndex(), -1);
    QCOMPARE(row->Items(), (QStringList{"Masculine", "Feminine"}));
  }

  void shownRowsKeepTheirCreationOrder() {
    MakeRows(5);
    QCOMPARE(Visible(), QString("ABCDE"));
    for (TItemProperties* row : rows_) row->HideRow();
    QCOMPARE(Visible(), QString());
    // Nothing is visible at this point, so D has no row to follow and becomes the first; E then
    // goes below it.
    rows_[3]->ShowRow();
    rows_[4]->ShowRow();
    QCOMPARE(Visible(), QString("DE"));
    for (TItemProperties* row : rows_) row->ShowRow();
    QCOMPARE(Visible(), QString("ABCDE"));
    // A row from the middle must come back between B and D, not at the end of the list.
    rows_[2]->HideRow();
    rows_[2]->ShowRow();
    QCOMPARE(Visible(), QString("ABCDE"));
    rows_[0]->ShowRow();  // already visible: stays
    QCOMPARE(Visible(), QString("ABCDE"));
    // Tops follow the order.
    QCOMPARE(rows_[2]->geometry().top(), 2 * TItemProperties::kRowHeight);
  }

  // The author-number row is made last but stands before the HAVE row: shown
  // again, it goes after the last visible row made before it.
  void aRowMadeLastGoesAfterTheVisibleRowsMadeBeforeIt() {
    MakeRows(2);  // A: author gender, B: HAVE
    auto* last = new TItemProperties(list_.get());
    last->SetCaption("N");
    last->HideRow();
    last->ShowRow();
    QCOMPARE(Visible(), QString("ABN"));
    // With B hidden, the nearest visible row made before N is A, hence "AN".
    rows_[1]->HideRow();
    last->HideRow();
    last->ShowRow();
    QCOMPARE(Visible(), QString("AN"));
  }

  void nestedUpdatesLockPaintingOnce() {
    // An unmatched end must leave the count at 0. If it fell to -1, the two begins below would
    // reach 1 and the first end would unlock painting too early.
    list_->EndUpdate();  // none open
    QCOMPARE(list_->UpdateCount(), 0);
    QVERIFY(list_->updatesEnabled());
    list_->BeginUpdate();
    list_->BeginUpdate();
    QVERIFY(!list_->updatesEnabled());
    list_->EndUpdate();
    QVERIFY(!list_->updatesEnabled());
    list_->EndUpdate();
    QVERIFY(list_->updatesEnabled());
    QCOMPARE(list_->UpdateCount(), 0);
  }

  void captionsAndTheHotRow() {
    MakeRows(2);
    rows_[0]->SetCaption("");
    QCOMPARE(rows_[0]->PaintedCaption(), QString("  "));
    QAction action("&Gender");
    action.setToolTip("Noun modifiers");
    // The row takes its caption from the action without the "&" mnemonic mark, and follows later
    // changes of text and enabled state.
    rows_[1]->SetAction(&action);
    QCOMPARE(rows_[1]->Caption(), QString("Gender"));
    action.setText("Género");
    QCOMPARE(rows_[1]->Caption(), QString("Género"));
    action.setEnabled(false);
    QVERIFY(!rows_[1]->isEnabled());

    // A child widget counts as visible only while its parents are shown, so the drop-down checks
    // need the list on screen.
    list_->show();
    rows_[0]->MakeHot();
    QCOMPARE(list_->HotRow(), rows_[0]);
    QVERIFY(rows_[0]->CaptionBold());
    QCOMPARE(rows_[0]->CaptionColor(), QColor(Qt::blue));
    QVERIFY(rows_[0]->DropDown()->isVisible());
    // There is one hot row at a time: making B hot takes the bold blue caption and the drop-down
    // away from A.
    rows_[1]->MakeHot();
    QVERIFY(!rows_[0]->CaptionBold());
    QCOMPARE(rows_[0]->CaptionColor(), QColor(Qt::black));
    QVERIFY(!rows_[0]->DropDown()->isVisible());
    QCOMPARE(list_->HotRow(), rows_[1]);
    QVERIFY(!rows_[1]->grab().isNull());  // paints without a value or caption
  }
};

}  // namespace

QObject* NewPropertyListTest() { return new PropertyListTest; }

}  // namespace parlino

#include "PropertyListTest.moc"
