#include "qtxpro/tools/WordPrinting.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>

namespace parlino {
namespace {
constexpr double kUnitsPerInch = 96.0;
}

bool TPrintPen::Begin(QPagedPaintDevice& device) {
  device_ = &device;
  written_.clear();
  if (!painter_.begin(&device)) return false;
  scale_ = device.logicalDpiY() / kUnitsPerInch;
  X = kMargin;
  Y = 10;
  TitleFont();
  return true;
}

void TPrintPen::End() {
  if (painter_.isActive()) painter_.end();
}

void TPrintPen::TitleFont() {
  QFont font("Tahoma", 14);
  font.setBold(true);
  font.setUnderline(true);
  painter_.setFont(font);
}

void TPrintPen::BodyFont(bool bold) {
  QFont font("Tahoma", 10);
  font.setBold(bold);
  painter_.setFont(font);
}

void TPrintPen::TreeFont() { painter_.setFont(QFont("Tahoma", 14)); }

int TPrintPen::TextWidth(const QString& text) const {
  return static_cast<int>(QFontMetrics(painter_.font(), device_).horizontalAdvance(text) / Scale());
}

int TPrintPen::LineHeight() const {
  return static_cast<int>(QFontMetrics(painter_.font(), device_).height() / Scale()) + 1;
}

int TPrintPen::PageWidth() const {
  return device_ == nullptr ? 0 : static_cast<int>(device_->width() / Scale());
}

int TPrintPen::Write(const QString& text) {
  const QFontMetrics metrics(painter_.font(), device_);
  painter_.drawText(QPointF(X * Scale(), Y * Scale() + metrics.ascent()), text);
  written_ << text;
  return TextWidth(text);
}

void TPrintPen::NewLine(int lines, bool reset) {
  const int height = LineHeight();
  Y += lines * height;
  if (device_ != nullptr && (Y + height) * Scale() >= device_->height()) {
    device_->newPage();
    Y = kTopOfNextPage;
  }
  if (reset) X = kMargin;
}

}  // namespace parlino
