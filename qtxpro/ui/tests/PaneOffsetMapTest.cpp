/*
 * Tests a map between positions in a text and positions in a pane that shows the same text with
 * marks inserted. Marks are added at text positions, Render builds the pane's text, and ToPane and
 * ToText convert each way. The tests share one sample text and one set of three marks.
 */
#include <QtTest>

#include "qtxpro/ui/PaneOffsetMap.h"
#include "qtxpro/ui/tests/UiTests.h"

namespace parlino {
namespace {

// "I like 🍕 and the bank." as a pane shows it with relative-clause marks:
// the pizza is two UTF-16 units, and two marks stand before "the".
const QString kText = QString::fromUtf8("I like \xF0\x9F\x8D\x95 and the bank.");

// Position in UTF-16 units of the first occurrence, or -1 if there is none: "and" is at 10 and
// "the" at 14.
int At(const char* word) { return static_cast<int>(kText.indexOf(QLatin1String(word))); }

class PaneOffsetMapTest : public QObject {
  Q_OBJECT

  static TPaneOffsetMap Marked() {
    TPaneOffsetMap map;
    map.AddMark(At("the"), " / ");
    map.AddMark(At("and"), " | ");
    map.AddMark(At("the"), " \\ ");  // after the " / " added first
    return map;
  }

 private slots:
  void rendersMarksBeforeTheirCharactersInTheOrderAdded() {
    QCOMPARE(Marked().Render(kText), QString::fromUtf8("I like \xF0\x9F\x8D\x95  | and  /  \\ the bank."));
    TPaneOffsetMap map;
    // A mark beyond the text lands at its end, and an empty mark is not kept.
    map.AddMark(500, " | ");
    QCOMPARE(map.Render("ab"), QString("ab | "));
    map.AddMark(0, "");
    QCOMPARE(map.PaneMarks().size(), size_t(1));
  }

  void everyTextCharacterMapsToItsOwnPlaceInThePaneAndBack() {
    const TPaneOffsetMap map = Marked();
    const QString pane = map.Render(kText);
    for (int i = 0; i < static_cast<int>(kText.size()); ++i) {
      // ToPane gives the character itself, past its marks: "the" at 14 has three marks of 3 units
      // up to it, so it stands at 23.
      const int p = map.ToPane(i);
      QCOMPARE(pane[p], kText[i]);
      QVERIFY(!map.InMark(p));
      QCOMPARE(map.ToText(p), i);
    }
  }

  void aClickOnAWordAfterTheMarksGivesThatWord() {
    const TPaneOffsetMap map = Marked();
    const QString pane = map.Render(kText);
    const int bankInText = At("bank");
    const int bankInPane = static_cast<int>(pane.indexOf("bank"));
    for (int k = 0; k < 4; ++k) QCOMPARE(map.ToText(bankInPane + k), bankInText + k);
    QCOMPARE(map.ToPane(bankInText), bankInPane);
  }

  void aClickOnAMarkGivesTheWordItStandsBefore() {
    const TPaneOffsetMap map = Marked();
    // In pane order, not in the order added: the marks start at 10, 17 and 20.
    const auto marks = map.PaneMarks();
    QCOMPARE(marks.size(), size_t(3));
    const int the = At("the");
    const int expected[] = {At("and"), the, the};
    for (size_t m = 0; m < marks.size(); ++m) {
      QCOMPARE(marks[m].Length, 3);
      for (int k = 0; k < marks[m].Length; ++k) {
        QVERIFY(map.InMark(marks[m].Start + k));
        QCOMPARE(map.ToText(marks[m].Start + k), expected[m]);
      }
    }
  }

  void withoutMarksPositionsAreTheSame() {
    TPaneOffsetMap map = Marked();
    map.Clear();
    QVERIFY(map.Empty());
    // 40 lies beyond the 23 units of the text; an empty map leaves even that unchanged.
    for (int i : {0, 5, 40}) {
      QCOMPARE(map.ToPane(i), i);
      QCOMPARE(map.ToText(i), i);
      QVERIFY(!map.InMark(i));
    }
    QCOMPARE(map.Render(kText), kText);
  }
};

}  // namespace

QObject* NewPaneOffsetMapTest() { return new PaneOffsetMapTest; }

}  // namespace parlino

#include "PaneOffsetMapTest.moc"
