// Positions in a pane that shows an analysed text with marks of its own
// inserted (the relative-clause marks " | ", " / ", " \ "), against
// positions in the text as the analysis counts them. The syntax-control and
// grammar windows map each click from the pane to the text, and each word
// span from the text to the pane, through one map per pane.
//
// Positions are 0-based and count UTF-16 units, as the panes and the
// analysis interface do. A mark stands before the text character at its
// text position; marks added at one position stand in the order added.
#pragma once

#include <QString>
#include <vector>

namespace parlino {

class TPaneOffsetMap {
 public:
  // Forgets every mark: pane and text positions are the same again.
  void Clear();
  // Records `mark` inserted before text position `textPosition` (clamped
  // to 0 and above). An empty mark is ignored.
  void AddMark(int textPosition, const QString& mark);

  // The pane position of the text character at `textPosition`.
  int ToPane(int textPosition) const;
  // The text position of the pane character at `panePosition`; a position
  // inside a mark gives the text character the mark stands before.
  int ToText(int panePosition) const;
  // True when the pane character at `panePosition` belongs to a mark.
  bool InMark(int panePosition) const;

  // `text` with the marks inserted; marks beyond its end go at its end.
  QString Render(const QString& text) const;
  // Where each mark lies in the pane: first pane position and length, in
  // pane order.
  struct TPaneMark {
    int Start = 0;
    int Length = 0;
  };
  std::vector<TPaneMark> PaneMarks() const;

  bool Empty() const { return marks_.empty(); }

 private:
  struct TMark {
    int TextPosition = 0;
    QString Text;
  };
  // Kept sorted by text position, stable for equal positions.
  std::vector<TMark> marks_;
};

}  // namespace parlino
