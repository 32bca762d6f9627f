/*
 * Lays a pane's text out in twips and sends stretches of it to a printer that works in device
 * pixels. TPaneLayout copies the document, SetPageArea fixes the text area, and repeated
 * NextPageStart calls then give the page boundaries. PagesToPrint turns the settings into the list
 * of sheets, copies included, so the printer's own copy count stays at 1. Between BeginJob and
 * EndJob, DrawRange scales the painter from twips to pixels and lets TPaneLayout::Draw paint the
 * lines.
 */
#include "qtxpro/ui/Printing.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace parlino {
namespace {

constexpr int kTwipsPerInch = 1440;
// Dots per metre that make a QImage report 1440 dots per inch.
constexpr int kTwipsPerMetre = 56693;

}  // namespace

// With 3 pages, a range of 2 to 9 and 2 copies, the range is cut to 2 to 3: collated gives 2, 3,
// 2, 3 and not collated 2, 2, 3, 3. A range that starts after the last page, or zero copies, gives
// an empty list.
std::vector<int> PagesToPrint(const TPrintSettings& settings, int pages) {
  int from = 1;
  int to = pages;
  if (!settings.AllPages) {
    from = std::max(1, settings.FromPage);
    to = std::min(pages, settings.ToPage);
  }
  std::vector<int> out;
  if (settings.Collate) {
    for (int copy = 0; copy < settings.Copies; ++copy) {
      for (int page = from; page <= to; ++page) out.push_back(page);
    }
  } else {
    for (int page = from; page <= to; ++page) {
      for (int copy = 0; copy < settings.Copies; ++copy) out.push_back(page);
    }
  }
  return out;
}

// The copy measures against device_, so that line breaks come out the same for any printer
// resolution. The margin goes to 0 because the render area already leaves the paper's margins out.
TPaneLayout::TPaneLayout(const QTextDocument& pane)
    : device_(1, 1, QImage::Format_RGB32), document_(pane.clone(&noNamedFiles_)) {
  device_.setDotsPerMeterX(kTwipsPerMetre);
  device_.setDotsPerMeterY(kTwipsPerMetre);
  document_->documentLayout()->setPaintDevice(&device_);
  document_->setDocumentMargin(0);
}

// Defined here, where QTextDocument is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
TPaneLayout::~TPaneLayout() = default;

// Qt counts the closing paragraph separator too: "abc" has a characterCount of 4 and a Length of
// 3, and an empty text gives 0.
int TPaneLayout::Length() const { return document_->characterCount() - 1; }

// Must run before NextPageStart, since pageHeight_ starts at 0. Sizes below 1 are raised to 1, as
// Qt takes a page size without a positive width and height as no page at all.
void TPaneLayout::SetPageArea(const QSize& render) {
  pageHeight_ = std::max(1, render.height());
  document_->setPageSize(QSizeF(std::max(1, render.width()), pageHeight_));
  document_->documentLayout()->documentSize();  // lays the whole text out
}

// Qt gives a line's place relative to its block, so the block's top is added. A block without a
// line at that position answers with its own top, and LineBottom with its own bottom.
int TPaneLayout::LineTop(int position) const {
  const QTextBlock block = document_->findBlock(position);
  if (!block.isValid()) return 0;
  const QRectF box = document_->documentLayout()->blockBoundingRect(block);
  const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
  return static_cast<int>(box.top() + (line.isValid() ? line.y() : 0));
}

int TPaneLayout::LineBottom(int position) const {
  const QTextBlock block = document_->findBlock(position);
  if (!block.isValid()) return 0;
  const QRectF box = document_->documentLayout()->blockBoundingRect(block);
  const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
  return static_cast<int>(box.top() + (line.isValid() ? line.y() + line.height() : box.height()));
}

int TPaneLayout::NextPageStart(int start) const {
  const int length = Length();
  if (start >= length) return length;
  // The page holds every line that ends within one page height of the line
  // it starts with; the first line always goes, however tall.
  const int top = LineTop(start);
  const int limit = top + pageHeight_;
  int next = length;
  for (QTextBlock block = document_->findBlock(start); block.isValid(); block = block.next()) {
    const QRectF box = document_->documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const int position = block.position() + line.textStart();
      if (position + line.textLength() <= start && line.textLength() > 0) continue;
      if (position <= start) continue;
      if (box.top() + line.y() + line.height() > limit) {
        next = position;
        return next;
      }
    }
  }
  return next;
}

// Whole lines are drawn, from the one holding `first` to the one holding `last`. The painter's
// clip is set before the shift and so counts from the page's top, while context.clip is in
// document coordinates and tells the layout which blocks it can leave out.
void TPaneLayout::Draw(QPainter& painter, int first, int last, int height) const {
  const int top = LineTop(first);
  const int bottom = std::min(LineBottom(std::max(first, last)), top + height);
  painter.save();
  painter.setClipRect(QRect(0, 0, document_->pageSize().toSize().width(), bottom - top));
  painter.translate(0, -top);
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = QRectF(0, top, document_->pageSize().width(), bottom - top);
  document_->documentLayout()->draw(&painter, context);
  painter.restore();
}

TPrinterTarget::TPrinterTarget() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  printer_->setCopyCount(1);
  printer_->setCollateCopies(false);
}

TPrinterTarget::~TPrinterTarget() {
  if (painter_ && painter_->isActive()) painter_->end();
}

QSize TPrinterTarget::PhysicalPageSize() const { return printer_->paperRect(QPrinter::DevicePixel).size().toSize(); }

// The unprintable margin at the left and top: a quarter inch at 600 dots per inch gives 150
// pixels.
QPoint TPrinterTarget::PhysicalOffset() const {
  const QRectF paper = printer_->paperRect(QPrinter::DevicePixel);
  const QRectF page = printer_->pageRect(QPrinter::DevicePixel);
  return (page.topLeft() - paper.topLeft()).toPoint();
}

int TPrinterTarget::ResolutionX() const { return printer_->logicalDpiX(); }
int TPrinterTarget::ResolutionY() const { return printer_->logicalDpiY(); }

void TPrinterTarget::SetJobTitle(const QString& title) { printer_->setDocName(title); }

// On false the painter stays inactive, and DrawRange then returns without drawing.
bool TPrinterTarget::BeginJob() {
  // The copies are made page by page by the caller: the printer's own count
  // stays 1, or every copy would print again.
  printer_->setCopyCount(1);
  painter_ = std::make_unique<QPainter>();
  return painter_->begin(printer_.get());
}

void TPrinterTarget::NewSheet() { printer_->newPage(); }

void TPrinterTarget::DrawRange(const TPaneLayout& layout, int first, int last, const QRect& renderTwips,
                               const QPoint& originPixels) {
  if (!painter_ || !painter_->isActive()) return;
  painter_->save();
  // The order matters: the origin is in pixels and must be applied before the scale, the
  // rectangle's corner is in twips and must come after it. At 600 dots per inch, 1440 twips become
  // 600 pixels.
  painter_->translate(originPixels);
  painter_->scale(static_cast<double>(ResolutionX()) / kTwipsPerInch,
                  static_cast<double>(ResolutionY()) / kTwipsPerInch);
  painter_->translate(renderTwips.topLeft());
  layout.Draw(*painter_, first, last, renderTwips.height());
  painter_->restore();
}

void TPrinterTarget::EndJob() {
  if (painter_ && painter_->isActive()) painter_->end();
  painter_.reset();
}

bool PrintSystemReads(const QString& fileName) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  return suffix == "txt" || suffix == "pdf" || suffix == "ps";
}

// "report.txt" gives "report.pdf" and "a.b.txt" gives "a.b.pdf", as only the last extension goes.
// A folder in the title is dropped, so the file lands in `folder`.
QString PdfNamedAfter(const QString& folder, const QString& title) {
  const QFileInfo info(title);
  const QString suffix = info.suffix();
  const QString base = suffix.isEmpty() || suffix.compare("tra", Qt::CaseInsensitive) == 0
                           ? info.fileName()
                           : info.completeBaseName();
  return QDir(folder).filePath(base + ".pdf");
}

}  // namespace parlino
