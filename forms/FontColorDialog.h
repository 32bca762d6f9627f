// The font dialog with colour: family, style, size, underline, strike-out
// and the colour box's colours, a sample, and Ok, Cancel and Apply. The
// translator's Format > Font and the configuration center's default font
// both show it (Qt's own font dialog has no colour).
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QIcon>
#include <cstdint>
#include <span>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace parlino {

// The colours the colour boxes offer, in their order (0xRRGGBB): black,
// maroon, green, olive, navy, purple, teal, grey, silver, red, lime,
// yellow, blue, fuchsia, aqua, white.
std::span<const QRgb> FontBoxColours();
// A small square of `colour` for a colour box's entry.
QIcon ColourSwatch(const QColor& colour);

// The options file keeps colours as 0x00BBGGRR ("Default Font Color"): blue
// is 16711680. These convert between that and Qt's colours.
QColor ColourFromColorRef(int32_t colorRef);
int32_t ColorRefFromColour(const QColor& colour);

class TFontColorDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFontColorDialog(QWidget* parent = nullptr);

  // The font and colour shown; a colour the box has not is added to it.
  void SetFont(const QFont& font);
  void SetColour(const QColor& colour);
  QFont CurrentFont() const;
  QColor CurrentColour() const;
  void ApplyTexts();

  QFontComboBox* comboFamily;
  QListWidget* listStyle;  // regular, italic, bold, bold italic
  QComboBox* comboSize;
  QCheckBox* checkUnderline;
  QCheckBox* checkStrikeOut;
  QComboBox* comboColour;
  QLabel* labelSample;
  QPushButton* buttonOk;
  QPushButton* buttonCancel;
  QPushButton* buttonApply;

 signals:
  // Apply was pressed: the owner applies CurrentFont and CurrentColour and
  // the dialog stays open.
  void Applied();

 private:
  void UpdateSample();
  bool filling_ = false;
};

}  // namespace parlino
