/*
 * Drives the colour picker with simulated mouse clicks and checks the colour, cell, hint and
 * tooltip it reports afterwards. Cells are numbered row by row, four to a row, below a band that
 * belongs to no cell. Clicks are aimed through one helper, or at fixed points when they are meant
 * to miss the cells. Each test builds its own picker, so only the interface language is shared
 * between them.
 */
#include <QtTest>

#include "common/Textos.h"
#include "qtxpro/ui/ColorPicker.h"
#include "qtxpro/ui/tests/UiTests.h"

namespace parlino {
namespace {

// The row is moved down by one pitch to step over the band above the cells; the 8 pixels lead from
// a cell's corner into its middle.
QPoint CellCentre(int column, int row) {
  return {TColorControl::kPitch * column + 8, TColorControl::kPitch * (row + 1) + 8};
}

class ColorPickerTest : public QObject {
  Q_OBJECT

 private slots:
  void aNewPickerHasNoColourAndItsFixedSize() {
    TColorControl picker;
    QCOMPARE(picker.SelectedColor(), clNone);
    QCOMPARE(picker.ChosenCell(), -1);
    QCOMPARE(picker.HighlightedCell(), -1);
    QCOMPARE(picker.size(), QSize(69, 86));
    // None of the sixteen colours is "none".
    for (int cell = 0; cell < 16; ++cell) QVERIFY(TColorControl::CellColor(cell) != clNone);
  }

  // Each row gives a cell, its colour and a hint with the English and Spanish names on either side
  // of "//".
  void pressingACellPicksItsColourAndNamesIt_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QString>("hint");
    QTest::newRow("0,0") << 0 << 0 << clBlack << "Black//Negro";
    QTest::newRow("0,1") << 0 << 1 << clMaroon << QString::fromUtf8("Maroon//Marrón");
    QTest::newRow("1,0") << 1 << 0 << clNavy << "Navy//Azul oscuro";
    QTest::newRow("2,1") << 2 << 1 << clRed << "Red//Rojo";
    QTest::newRow("3,3") << 3 << 3 << clWhite << "White//Blanco";
    QTest::newRow("3,1") << 3 << 1 << clFuchsia << "Fuchsia//Fucsia";
    QTest::newRow("2,0") << 2 << 0 << clGray << "Gray//Gris oscuro";
  }
  void pressingACellPicksItsColourAndNamesIt() {
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, colour);
    QFETCH(QString, hint);
    SetInterfaceEnglish(false);
    TColorControl picker;
    int clicks = 0;
    TColor seen = clNone;
    picker.OnClick = [&] {
      ++clicks;
      // Reading the colour inside the handler shows that it is already set when OnClick runs.
      seen = picker.SelectedColor();
    };
    QTest::mouseClick(&picker, Qt::LeftButton, {}, CellCentre(column, row));
    QCOMPARE(picker.SelectedColor(), colour);
    QCOMPARE(seen, colour);
    QCOMPARE(clicks, 1);
    // Column 2 of row 1, for example, is cell 2 + 4 * 1 = 6.
    QCOMPARE(picker.ChosenCell(), column + 4 * row);
    QCOMPARE(picker.Hint(), hint);
    // The tooltip shows the interface language's half.
    QCOMPARE(picker.toolTip(), hint.section("//", 1));
    SetInterfaceEnglish(true);
  }

  void aPressOutsideTheCellsChangesNothingButStillClicks() {
    TColorControl picker;
    int clicks = 0;
    picker.OnClick = [&] { ++clicks; };
    QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(30, 10));  // the top band
    QCOMPARE(clicks, 1);
    QCOMPARE(picker.SelectedColor(), clNone);
    QCOMPARE(picker.Hint(), QString("None//Ninguno"));

    QTest::mouseClick(&picker, Qt::LeftButton, {}, CellCentre(2, 1));
    QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(68, 40));  // past the last column
    QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(30, 8));
    // One click in the band, one on a cell and two more misses make 4: a miss still calls OnClick
    // but keeps the red of cell 6.
    QCOMPARE(clicks, 4);
    QCOMPARE(picker.SelectedColor(), clRed);
    QCOMPARE(picker.ChosenCell(), 6);
    QCOMPARE(picker.Hint(), QString("Red//Rojo"));
  }

  void theChosenCellAgainKeepsItsColourWithoutRepainting() {
    TColorControl picker;
    QTest::mouseClick(&picker, Qt::LeftButton, {}, CellCentre(1, 2));
    // The count is taken after the first click, so only a repaint asked for by the second could
    // change it.
    const int repaints = picker.RepaintRequests();
    QTest::mouseClick(&picker, Qt::LeftButton, {}, CellCentre(1, 2));
    QCOMPARE(picker.RepaintRequests(), repaints);
    QCOMPARE(picker.SelectedColor(), clTeal);
    // A right click on another cell leaves the colour alone; only the left button picks.
    QTest::mouseClick(&picker, Qt::RightButton, {}, CellCentre(0, 0));
    QCOMPARE(picker.SelectedColor(), clTeal);
  }
};

}  // namespace

QObject* NewColorPickerTest() { return new ColorPickerTest; }

}  // namespace parlino

#include "ColorPickerTest.moc"
