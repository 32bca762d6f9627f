// A small fixed-size picker of the sixteen standard colours: a 4 × 4 grid of
// cells under a band that shows the chosen colour. The grammar window sets
// the colour of a sentence part with it.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

namespace parlino {

// A colour as the windows store it: 0x00BBGGRR. `clNone` is no colour at
// all and equals none of them.
using TColor = int32_t;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;

QColor ToQColor(TColor colour);
TColor FromQColor(const QColor& colour);

class TColorControl : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 69;
  static constexpr int kHeight = 86;
  static constexpr int kPitch = 17;  // cell pitch and the height of the top band

  explicit TColorControl(QWidget* parent = nullptr);

  TColor SelectedColor() const { return selectedColor_; }
  void SetSelectedColor(TColor colour) { selectedColor_ = colour; }
  int ChosenCell() const { return chosen_; }
  int HighlightedCell() const { return highlighted_; }

  // The colour name of the last press, both languages as stored
  // ("Red//Rojo"); the tooltip shows the interface language's half.
  const QString& Hint() const { return hint_; }
  void SetHint(const QString& hint);

  // The 20 entries of the standard palette the cells take their colours from.
  static const std::array<TColor, 20>& Palette();
  // The colour of cell 0..15 (column + 4 × row).
  static TColor CellColor(int cell);
  // The stored name of a colour; "None//Ninguno" for clNone and colours
  // outside the sixteen.
  static QString ColorName(TColor colour);

  // Fired after every press, like a click; owners read SelectedColor here.
  std::function<void()> OnClick;

  // How many times the widget was asked to repaint, for the tests.
  int RepaintRequests() const { return repaintRequests_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void SelectCell(int cell);
  void DrawCell(class QPainter& painter, int cell, bool selected) const;
  void RequestRepaint();

  TColor selectedColor_ = clNone;
  int chosen_ = -1;
  int highlighted_ = -1;
  QString hint_;
  int repaintRequests_ = 0;
};

}  // namespace parlino
