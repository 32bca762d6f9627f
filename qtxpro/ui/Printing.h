// The program's own printing of a pane: the printer as the print code sees
// it (a layer that tests replace), the print dialog's settings kept between
// uses, and the page layout of a pane's text, measured in twips on a copy of
// the pane's document so that printing never disturbs the pane.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

#include "qtxpro/ui/DocumentFiles.h"

class QPainter;
class QPrinter;
class QTextDocument;

namespace parlino {

class TPaneLayout;

// The printer: physical page size and offsets in device pixels, its
// resolution, the job and its sheets, and drawing a stretch of a laid-out
// pane.
class TPrintTarget {
 public:
  virtual ~TPrintTarget() = default;
  virtual QSize PhysicalPageSize() const = 0;
  virtual QPoint PhysicalOffset() const = 0;
  virtual int ResolutionX() const = 0;
  virtual int ResolutionY() const = 0;
  virtual void SetJobTitle(const QString& title) = 0;
  // False when the job could not start (nothing is printed then).
  virtual bool BeginJob() = 0;
  virtual void NewSheet() = 0;
  // Draws the characters [first, last] of `layout` into `renderTwips` (a
  // rectangle at the drawing origin), the origin `originPixels` device
  // pixels from the printable area's corner.
  virtual void DrawRange(const TPaneLayout& layout, int first, int last, const QRect& renderTwips,
                         const QPoint& originPixels) = 0;
  virtual void EndJob() = 0;
};

// What the print dialog shows and the user leaves there for the next print.
struct TPrintSettings {
  int Copies = 1;
  bool Collate = false;
  bool AllPages = true;  // false: FromPage to ToPage
  int FromPage = 1;
  int ToPage = 1;
  int MinPage = 1;
  int MaxPage = 1;
};

// One page of a print: its characters (0-based, inclusive) and its
// rectangles in twips.
struct TPrintPage {
  int First = 0;
  int Last = 0;
  QRect Render;
  QRect Page;
};

// The 1-based pages of `pages` pages to print, in order, for the settings:
// collated, the whole range `Copies` times; not collated, each page
// `Copies` times in a row. A range is clipped to the pages there are.
std::vector<int> PagesToPrint(const TPrintSettings& settings, int pages);

// A pane's text laid out for paper: a copy of the document measured at 1440
// dots per inch, so that its units are twips.
class TPaneLayout {
 public:
  explicit TPaneLayout(const QTextDocument& pane);
  ~TPaneLayout();
  TPaneLayout(const TPaneLayout&) = delete;
  TPaneLayout& operator=(const TPaneLayout&) = delete;

  // Characters of the text (0-based positions run to Length() - 1).
  int Length() const;
  // Lays the text out for pages whose text area is `render` wide and high.
  void SetPageArea(const QSize& render);
  // The first character of the page after the one that starts at `start`,
  // measured without drawing; Length() when the text ends on that page.
  int NextPageStart(int start) const;
  // Draws the characters [first, last] at the painter's origin, clipped to
  // `height` twips. The painter works in twips.
  void Draw(QPainter& painter, int first, int last, int height) const;
  const QTextDocument& Document() const { return *document_; }

 private:
  // The top and bottom (twips) of the line holding character `position`.
  int LineTop(int position) const;
  int LineBottom(int position) const;

  QImage device_;  // gives the layout its 1440 dots per inch
  // The copy's owner, which answers for the files an HTML document names
  // (the pane's copy would read them itself); it outlives the copy.
  TNoNamedFiles noNamedFiles_;
  std::unique_ptr<QTextDocument> document_;
  int pageHeight_ = 0;
};

// The real printer: a QPrinter kept for the whole run.
class TPrinterTarget : public TPrintTarget {
 public:
  TPrinterTarget();
  ~TPrinterTarget() override;
  QPrinter& Printer() { return *printer_; }

  QSize PhysicalPageSize() const override;
  QPoint PhysicalOffset() const override;
  int ResolutionX() const override;
  int ResolutionY() const override;
  void SetJobTitle(const QString& title) override;
  bool BeginJob() override;
  void NewSheet() override;
  void DrawRange(const TPaneLayout& layout, int first, int last, const QRect& renderTwips,
                 const QPoint& originPixels) override;
  void EndJob() override;

 private:
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
};

// Whether the print system reads a file as it is (plain text, PDF and
// PostScript, told by the extension).
bool PrintSystemReads(const QString& fileName);

// The PDF file in `folder` a document titled `title` prints into: the title
// with ".pdf" in place of its extension. The translation's marker ".tra" is
// no extension: "Untitled.tra" prints into "Untitled.tra.pdf", never onto
// its source's "Untitled.pdf".
QString PdfNamedAfter(const QString& folder, const QString& title);

}  // namespace parlino
