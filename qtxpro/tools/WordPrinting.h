// Printing a tool window's word information: a pen that writes down the
// page from a left margin, in the title font or the body font, and starts a
// new page when the next line would not fit. Positions are in units of a
// 96-dot inch, scaled to the device, so the layout is the same on paper and
// in a PDF. Every text written is also kept, in order, for the caller.
#pragma once

#include <QFont>
#include <QList>
#include <QPoint>
#include <QPainter>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

namespace parlino {

class TPrintPen {
 public:
  static constexpr int kMargin = 30;
  static constexpr int kTopOfNextPage = 40;

  // Starts the job on `device` (already set up: a printer or a PDF writer)
  // with the pen at (30, 10). False when the device cannot be painted on.
  bool Begin(QPagedPaintDevice& device);
  void End();

  // The title font (14 points, bold and underlined) or the body font (10
  // points); `bold` for a label.
  void TitleFont();
  void BodyFont(bool bold);
  // The tree's lines: the title's size, plain.
  void TreeFont();
  // A window's own font (a table's fixed-pitch rows); a size in pixels is
  // taken as pixels of a 96-dot inch.
  void SetFont(const QFont& font);
  // Writes at the pen; returns the text's width in units.
  int Write(const QString& text);
  int TextWidth(const QString& text) const;
  // Moves down `lines` lines of the current font, to a new page when the
  // next would reach the bottom; `reset` puts the pen back at the margin.
  void NewLine(int lines, bool reset);

  int X = kMargin;
  int Y = 10;
  // The printable width in units.
  int PageWidth() const;
  const QStringList& Written() const { return written_; }
  // Where each text was written: x the page (0 first), y the pen's Y.
  const QList<QPoint>& Places() const { return places_; }

 private:
  int LineHeight() const;
  double Scale() const { return scale_; }

  QPainter painter_;
  QPagedPaintDevice* device_ = nullptr;
  double scale_ = 1.0;
  QStringList written_;
  QList<QPoint> places_;
  int page_ = 0;
};

}  // namespace parlino
