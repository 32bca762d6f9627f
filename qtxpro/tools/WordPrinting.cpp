/*
 * Draws text on a paged device from a pen position in 96ths of an inch, multiplying by the scale
 * to paint and dividing by it to measure. Begin must come first, because writing and measuring
 * need its device and scale. Write leaves the pen in place, so the caller moves X by the returned
 * width or calls NewLine.
 */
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
  places_.clear();
  page_ = 0;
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

void TPrintPen::SetFont(const QFont& font) {
  QFont scaled(font);
  // Pixel sizes follow the device's dots; the page wants the screen's size.
  if (font.pixelSize() > 0) scaled.setPointSizeF(font.pixelSize() * 72.0 / kUnitsPerInch);
  painter_.setFont(scaled);
}

int TPrintPen::TextWidth(const QString& text) const {
  return static_cast<int>(QFontMetrics(painter_.font(), device_).horizontalAdvance(text) / Scale());
}

int TPrintPen::LineHeight() const {
  // Rounds down, then adds one so that lines do not creep together: 120 dots at scale 6.25 are
  // 19.2 units, giving 20.
  return static_cast<int>(QFontMetrics(painter_.font(), device_).height() / Scale()) + 1;
}

int TPrintPen::PageWidth() const {
  return device_ == nullptr ? 0 : static_cast<int>(device_->width() / Scale());
}

int TPrintPen::Write(const QString& text) {
  const QFontMetrics metrics(painter_.font(), device_);
  // drawText places the baseline, so the ascent is added to make Y the top of the line.
  painter_.drawText(QPointF(X * Scale(), Y * Scale() + metrics.ascent()), text);
  written_ << text;
  places_ << QPoint(page_, Y);
  return TextWidth(text);
}

void TPrintPen::NewLine(int lines, bool reset) {
  const int height = LineHeight();
  Y += lines * height;
  if (device_ != nullptr && (Y + height) * Scale() >= device_->height()) {
    device_->newPage();
    ++page_;
    Y = kTopOfNextPage;
  }
  if (reset) X = kMargin;
}

}  // namespace parlino
