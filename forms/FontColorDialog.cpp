/*
 * Builds the font and colour dialog and keeps its sample label in step with the controls. The
 * controls themselves hold the choice: SetFont and SetColour write into them, CurrentFont and
 * CurrentColour read them back. Their change signals lead to UpdateSample, which SetFont holds off
 * with filling_ while it sets several controls in a row. The captions start empty and ApplyTexts
 * fills them. The free functions convert between Qt colours and stored colour numbers and draw the
 * swatches.
 */
#include "forms/FontColorDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <array>

#include "forms/UiText.h"

namespace parlino {
namespace {

// These values carry no alpha byte; the constructor passes them through QColor::fromRgb, which
// makes them opaque.
constexpr std::array<QRgb, 16> kColours = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
    0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// The position is a code: add 2 for bold and 1 for italic. SetFont computes the row that way and
// CurrentFont decodes it, so a new order here needs both changed.
constexpr const char* kStyles[] = {"Regular//Normal", "Italic//Cursiva", "Bold//Negrita",
                                   "Bold Italic//Negrita cursiva"};
// Suggestions only: the size box is editable and takes other whole sizes within the limits below.
constexpr int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
// The sizes a rich edit takes.
constexpr int kSmallestSize = 1;
constexpr int kLargestSize = 1638;

}  // namespace

std::span<const QRgb> FontBoxColours() { return kColours; }

QIcon ColourSwatch(const QColor& colour) {
  QPixmap swatch(16, 12);
  swatch.fill(colour);
  return QIcon(swatch);
}

// Red sits in the lowest byte, the reverse of QRgb. For example 33023 is 0x0080FF and gives red
// 255, green 128, blue 0. The top byte is ignored.
QColor ColourFromColorRef(int32_t colorRef) {
  const auto value = static_cast<uint32_t>(colorRef);
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

// The inverse of ColourFromColorRef. Alpha is dropped and the top byte stays zero, so the result
// is never negative.
int32_t ColorRefFromColour(const QColor& colour) {
  return static_cast<int32_t>(static_cast<uint32_t>(colour.red()) |
                              static_cast<uint32_t>(colour.green()) << 8 |
                              static_cast<uint32_t>(colour.blue()) << 16);
}

TFontColorDialog::TFontColorDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("TFontColorDialog");
  comboFamily = new QFontComboBox(this);
  comboFamily->setObjectName("comboFamily");
  listStyle = new QListWidget(this);
  listStyle->setObjectName("listStyle");
  // Four blank rows, one for each of kStyles; ApplyTexts relies on them being there when it sets
  // their texts.
  for (int i = 0; i < 4; ++i) listStyle->addItem(QString());
  comboSize = new QComboBox(this);
  comboSize->setObjectName("comboSize");
  comboSize->setEditable(true);
  // The validator still lets an unfinished entry stand, such as an emptied box, so CurrentFont
  // checks the range again.
  comboSize->lineEdit()->setValidator(new QIntValidator(kSmallestSize, kLargestSize, comboSize));
  for (int size : kSizes) comboSize->addItem(QString::number(size));
  checkUnderline = new QCheckBox(this);
  checkUnderline->setObjectName("checkUnderline");
  checkStrikeOut = new QCheckBox(this);
  checkStrikeOut->setObjectName("checkStrikeOut");
  comboColour = new QComboBox(this);
  comboColour->setObjectName("comboColour");
  for (QRgb rgb : kColours) {
    const QColor colour = QColor::fromRgb(rgb);
    // The entry has no text; its colour is kept as item data, which SetColour searches and
    // CurrentColour returns.
    comboColour->addItem(ColourSwatch(colour), QString(), colour);
  }
  // The two escaped bytes are the UTF-8 form of ñ, since Qt reads a plain literal as UTF-8. The
  // captions in ApplyTexts are cp1252 instead and must go through InterfaceQText.
  labelSample = new QLabel("AaBbYyZz \xC3\xB1", this);
  labelSample->setObjectName("labelSample");
  labelSample->setMinimumSize(220, 60);
  labelSample->setAlignment(Qt::AlignCenter);
  labelSample->setFrameShape(QFrame::StyledPanel);
  buttonOk = new QPushButton(this);
  buttonOk->setObjectName("buttonOk");
  buttonOk->setDefault(true);
  buttonCancel = new QPushButton(this);
  buttonCancel->setObjectName("buttonCancel");
  buttonApply = new QPushButton(this);
  buttonApply->setObjectName("buttonApply");

  auto* grid = new QGridLayout(this);
  // Row 0 is left free for the column labels added below.
  grid->addWidget(comboFamily, 1, 0);
  grid->addWidget(listStyle, 1, 1, 3, 1);
  grid->addWidget(comboSize, 1, 2);
  auto* effects = new QHBoxLayout;
  effects->addWidget(checkUnderline);
  effects->addWidget(checkStrikeOut);
  effects->addWidget(comboColour);
  grid->addLayout(effects, 2, 0);
  grid->addWidget(labelSample, 3, 0);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(buttonOk);
  buttons->addWidget(buttonCancel);
  buttons->addWidget(buttonApply);
  grid->addLayout(buttons, 4, 0, 1, 3);
  QWidget* const buddies[] = {comboFamily, listStyle, comboSize};
  for (int column = 0; column < 3; ++column) {
    auto* label = new QLabel(this);
    // ApplyTexts finds the labels again by these names, labelColumn0 to labelColumn2.
    label->setObjectName(QString("labelColumn%1").arg(column));
    label->setBuddy(buddies[column]);  // its "&" marks the key, not a character
    grid->addWidget(label, 0, column);
  }

  connect(comboFamily, &QFontComboBox::currentFontChanged, this, [this] { UpdateSample(); });
  connect(listStyle, &QListWidget::currentRowChanged, this, [this] { UpdateSample(); });
  connect(comboSize, &QComboBox::currentTextChanged, this, [this] { UpdateSample(); });
  connect(checkUnderline, &QCheckBox::toggled, this, [this] { UpdateSample(); });
  connect(checkStrikeOut, &QCheckBox::toggled, this, [this] { UpdateSample(); });
  connect(comboColour, &QComboBox::currentIndexChanged, this, [this] { UpdateSample(); });
  connect(buttonOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(buttonApply, &QPushButton::clicked, this, &TFontColorDialog::Applied);

  // Set after the signals are connected, so these defaults already reach the sample.
  listStyle->setCurrentRow(0);
  comboSize->setCurrentText("10");
  ApplyTexts();
}

// Changes captions only, never the selection, so it can run again after a change of interface
// language.
void TFontColorDialog::ApplyTexts() {
  setWindowTitle(InterfaceQText("Font//Fuente"));
  const char* columns[] = {"&Font://&Fuente:", "Font st&yle://Es&tilo:", "&Size://&Tama\xF1o:"};
  for (int column = 0; column < 3; ++column) {
    findChild<QLabel*>(QString("labelColumn%1").arg(column))->setText(InterfaceQText(columns[column]));
  }
  for (int i = 0; i < 4; ++i) listStyle->item(i)->setText(InterfaceQText(kStyles[i]));
  checkUnderline->setText(InterfaceQText("&Underline//&Subrayado"));
  checkStrikeOut->setText(InterfaceQText("Stri&keout//&Tachado"));
  buttonOk->setText(InterfaceQText("OK//Aceptar"));
  buttonCancel->setText(InterfaceQText("Cancel//Cancelar"));
  buttonApply->setText(InterfaceQText("&Apply//A&plicar"));
}

void TFontColorDialog::SetFont(const QFont& font) {
  filling_ = true;
  comboFamily->setCurrentFont(font);
  // Bold italic gives 2 + 1 = 3, the last row; a plain font gives 0.
  listStyle->setCurrentRow((font.bold() ? 2 : 0) + (font.italic() ? 1 : 0));
  // Qt reports -1 as the point size of a font that was sized in pixels; 10 stands in for it.
  const int size = font.pointSize() > 0 ? font.pointSize() : 10;
  comboSize->setCurrentText(QString::number(size));
  checkUnderline->setChecked(font.underline());
  checkStrikeOut->setChecked(font.strikeOut());
  filling_ = false;
  // One refresh replaces those skipped while filling_ was set; without it the sample would keep
  // the previous font.
  UpdateSample();
}

void TFontColorDialog::SetColour(const QColor& colour) {
  // The comparison includes alpha, so a half-transparent red does not match the opaque red and
  // gets its own entry. An added entry stays, and a second call with the same colour finds it.
  int index = comboColour->findData(colour);
  if (index < 0) {
    comboColour->addItem(ColourSwatch(colour), QString(), colour);
    index = comboColour->count() - 1;
  }
  comboColour->setCurrentIndex(index);
}

QFont TFontColorDialog::CurrentFont() const {
  QFont font = comboFamily->currentFont();
  // With no row selected this is -1, which reads as neither bold nor italic.
  const int style = listStyle->currentRow();
  font.setBold(style >= 2);
  font.setItalic(style == 1 || style == 3);
  bool ok = false;
  const int size = comboSize->currentText().toInt(&ok);
  // Text that is no number or is out of range, such as an empty box, 0 or 2000, falls back to 10.
  // This matters while the user is typing, since the sample is refreshed at each change.
  font.setPointSize(ok && size >= kSmallestSize && size <= kLargestSize ? size : 10);
  font.setUnderline(checkUnderline->isChecked());
  font.setStrikeOut(checkStrikeOut->isChecked());
  return font;
}

QColor TFontColorDialog::CurrentColour() const {
  return comboColour->currentData().value<QColor>();
}

void TFontColorDialog::UpdateSample() {
  if (filling_) return;
  labelSample->setFont(CurrentFont());
  // Starts from the label's own palette so that only the text colour changes.
  QPalette palette = labelSample->palette();
  palette.setColor(QPalette::WindowText, CurrentColour());
  labelSample->setPalette(palette);
}

}  // namespace parlino
