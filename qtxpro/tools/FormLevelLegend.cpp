/*
 * Draws the small pictures that mark a word's usage level and shows them with their captions in a
 * floating list. LevelPicture turns an icon number into a framed, coloured square; the constructor
 * makes one row from each kLegend entry, and ApplyTexts captions the rows by position, so rows and
 * table must keep the same order. Captions are set again at each show, and the window closes
 * itself when it loses the activation.
 */
#include "qtxpro/tools/FormLevelLegend.h"

#include <QColor>
#include <QEvent>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Textos.h"
#include "forms/UiText.h"
#include "qtxpro/tools/MeaningsDisplay.h"

namespace parlino {
namespace {

struct LegendItem {
  int Icon;
  const char* Caption;
};

// Each caption holds the English text, then "//", then the Spanish one in cp1252 bytes.
constexpr LegendItem kLegend[] = {
    {58, "First Translation - Daily-used Word//Primera Traducci\xF3n - Palabra de Uso Diario"},
    {57, "First Translation - Normally Used Word//Primera Traducci\xF3n - Palabra de Uso Normal"},
    {44, "First Translation - Rarely Used Word//Primera Traducci\xF3n - Palabra de Poco Uso"},
    {45, "First Translation - Specialized Term//Primera Traducci\xF3n - T\xE9rmino Especializado"},
    {52, "Daily-Used Word//Palabra de Uso Diario"},
    {53, "Normally Used Word//Palabra de Uso Normal"},
    {54, "Rarely Used Word//Palabra de Poco Uso"},
    {55, "Specialized Term//T\xE9rmino Especializado"},
    {56, "Colloquial or Slang//Coloquial o Vulgar"},
};

}  // namespace

QIcon LevelPicture(int32_t icon) {
  // The usage level each icon stands for, and whether it marks the first
  // translation.
  uint8_t level = 0;
  bool first = false;
  switch (icon) {
    case 58: level = 0; first = true; break;
    case 57: level = 1; first = true; break;
    case 44: level = 2; first = true; break;
    case 45: level = 3; first = true; break;
    // Icons 52 to 55 run in level order: 54 gives level 2, the same as 44 but without the black
    // frame.
    case 52: case 53: case 54: case 55: level = static_cast<uint8_t>(icon - 52); break;
    case 56: level = 7; break;
    default: return {};
  }
  uint32_t rgb = 0;
  // A level without a colour gives an empty icon, as an unknown number does.
  if (!LevelColor(level, rgb)) return {};
  QPixmap picture(16, 16);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(first ? Qt::black : QColor(0x80, 0x80, 0x80), first ? 2 : 1));
  painter.setBrush(QColor::fromRgb(rgb));
  // The 2-pixel pen reaches one pixel outside this rectangle, from 1 to 15, and so stays inside
  // the 16-pixel picture.
  painter.drawRoundedRect(QRectF(2, 2, 12, 12), 2, 2);
  painter.end();
  return QIcon(picture);
}

TFormLevelLegend::TFormLevelLegend(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint) {
  setObjectName("FormLevelLegend");
  HelpContext = 109 + (InterfaceIsEnglish() ? 1 : 0);
  listLegend = new QListWidget(this);
  listLegend->setObjectName("listLegend");
  for (const LegendItem& item : kLegend) {
    auto* row = new QListWidgetItem(listLegend);
    row->setData(Qt::UserRole, item.Icon);
    row->setIcon(LevelPicture(item.Icon));
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(listLegend);
  resize(278, 166);
  ApplyTexts();
}

void TFormLevelLegend::ApplyTexts() {
  setWindowTitle(InterfaceQText("Legend//Leyenda"));
  for (int i = 0; i < listLegend->count(); ++i)
    listLegend->item(i)->setText(InterfaceQText(kLegend[i].Caption));
}

void TFormLevelLegend::showEvent(QShowEvent* event) {
  ApplyTexts();
  QDialog::showEvent(event);
}

void TFormLevelLegend::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // The event also reports gaining the activation, hence the isActiveWindow test.
  if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) close();
}

}  // namespace parlino
