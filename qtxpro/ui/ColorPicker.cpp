/*
 * Converts between 0x00BBGGRR integers and QColor, and lets the user pick one of sixteen colours
 * from a painted grid. A left press on a cell becomes a cell number, which sets the colour, moves
 * the highlight and requests a repaint; the hint and OnClick come last, so the owner reads a
 * colour already stored. Painting and mouse handling derive cells from the same pitch and must
 * change together.
 */
#include "qtxpro/ui/ColorPicker.h"

#include <QMouseEvent>
#include <QPainter>

#include "common/Textos.h"

namespace parlino {

QColor ToQColor(TColor colour) {
  if (colour == clNone) return QColor();
  // Red sits in the low byte: clNavy, 0x800000, gives red 0, green 0, blue 128.
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

TColor FromQColor(const QColor& colour) {
  // An invalid QColor becomes clNone, mirroring ToQColor; alpha is dropped.
  if (!colour.isValid()) return clNone;
  return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

TColorControl::TColorControl(QWidget* parent) : QWidget(parent) {
  setFixedSize(kWidth, kHeight);
}

const std::array<TColor, 20>& TColorControl::Palette() {
  // The first 20 entries of the standard system palette: the 16 standard
  // colours with four pale extras (entries 8 to 11) that the grid skips.
  static const std::array<TColor, 20> palette = {
      clBlack, clMaroon, clGreen,  clOlive,  clNavy,   clPurple, clTeal, clSilver, 0xC0DCC0, 0xF0CAA6,
      0xF0FBFF, 0xA4A0A0, clGray, clRed, clLime, clYellow, clBlue, clFuchsia, clAqua, clWhite};
  return palette;
}

TColor TColorControl::CellColor(int cell) {
  if (cell < 0 || cell > 15) return clNone;
  const int column = cell % 4;
  const int row = cell / 4;
  // Cells count across the rows while the palette runs down the columns. Cell 6 is column 2, row
  // 1: entry 1 + 4 × 2 = 9, moved past the extras to 13, which is clRed.
  int entry = row + 4 * column;
  if (entry >= 8) entry += 4;
  return Palette()[static_cast<std::size_t>(entry)];
}

QString TColorControl::ColorName(TColor colour) {
  switch (colour) {
    case clBlack: return "Black//Negro";
    case clMaroon: return "Maroon//Marrón";
    case clRed: return "Red//Rojo";
    case clGreen: return "Green//Verde";
    case clOlive: return "Olive//Oliva";
    case clLime: return "Lime//Lima";
    case clYellow: return "Yellow//Amarillo";
    case clNavy: return "Navy//Azul oscuro";
    case clPurple: return "Purple//Púrpura";
    case clTeal: return "Teal//Teal";
    case clGray: return "Gray//Gris oscuro";
    case clSilver: return "Silver//Gris";
    case clBlue: return "Blue//Azul";
    case clFuchsia: return "Fuchsia//Fucsia";
    case clAqua: return "Aqua//Turquesa";
    case clWhite: return "White//Blanco";
    default: return "None//Ninguno";
  }
}

void TColorControl::SetHint(const QString& hint) {
  hint_ = hint;
  setToolTip(QString::fromStdString(InterfaceText(hint.toStdString())));
}

void TColorControl::RequestRepaint() {
  ++repaintRequests_;
  update();
}

void TColorControl::DrawCell(QPainter& p, int cell, bool selected) const {
  const int x = kPitch * (cell % 4);
  const int y = kPitch * (cell / 4 + 1);
  const QColor colour = ToQColor(CellColor(cell));
  if (selected) {
    p.setPen(ToQColor(clNavy));
    p.setBrush(colour);
    // With a one-pixel pen drawRect covers one pixel more than the given size, hence the - 1: this
    // square is 18 pixels wide, one more than the pitch.
    p.drawRect(x, y, 18 - 1, 18 - 1);
    p.drawRect(x + 1, y + 1, 16 - 1, 16 - 1);
    return;
  }
  // The frame in the parent's colour, the square, then the bevel.
  const QColor parentColour = parentWidget() != nullptr
                                  ? parentWidget()->palette().color(QPalette::Window)
                                  : palette().color(QPalette::Window);
  p.fillRect(x, y, 18, 18, parentColour);
  p.setPen(Qt::black);
  p.setBrush(colour);
  p.drawRect(x + 2, y + 2, 14 - 1, 14 - 1);
  p.setPen(ToQColor(clSilver));
  p.drawLine(x + 2, y + 16, x + 16, y + 16);
  p.drawLine(x + 16, y + 2, x + 16, y + 16);
  p.setPen(ToQColor(clWhite));
  p.drawLine(x + 1, y + 17, x + 17, y + 17);
  p.drawLine(x + 17, y + 1, x + 17, y + 17);
  p.setPen(ToQColor(clGray));
  p.drawLine(x + 1, y + 1, x + 16, y + 1);
  p.drawLine(x + 1, y + 1, x + 1, y + 16);
}

void TColorControl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The top band.
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawRect(1, 0, width() - 2 - 1, 17 - 1);
  p.drawRect(2, 1, width() - 4 - 1, 15 - 1);
  for (int cell = 0; cell < 16; ++cell) DrawCell(p, cell, false);
  if (highlighted_ >= 0) {
    // Drawn after the other cells because its square overlaps its neighbours by one pixel, and
    // their frames would cover its edge.
    DrawCell(p, highlighted_, true);
    const QColor colour = ToQColor(CellColor(highlighted_));
    p.setPen(colour);
    p.setBrush(colour);
    p.drawRect(6, 4, width() - 12 - 1, 9 - 1);
  }
}

void TColorControl::SelectCell(int cell) {
  selectedColor_ = CellColor(cell);
  highlighted_ = cell;
  RequestRepaint();
}

void TColorControl::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::LeftButton && at.y() > kPitch) {
    const int column = at.x() / kPitch;
    const int row = at.y() / kPitch - 1;
    // x = 68 gives column 4 and y = 85 gives row 4, both outside the grid. The test on x is needed
    // because division truncates: -5 / 17 would give column 0.
    if (at.x() >= 0 && column < 4 && row < 4) {
      const int cell = column + 4 * row;
      chosen_ = cell;
      if (cell != highlighted_) SelectCell(cell);
    }
  }
  // A press on the band, or with another button, selects nothing but still refreshes the hint and
  // fires OnClick with the colour held so far.
  SetHint(ColorName(selectedColor_));
  if (OnClick) OnClick();
}

}  // namespace parlino
