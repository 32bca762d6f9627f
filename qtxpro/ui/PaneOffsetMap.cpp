/*
 * Converts positions between a text and the pane showing it with marks inserted, by walking the
 * marks in order and summing the lengths of those passed. Nothing is cached, so a query reflects
 * the marks added so far and takes time linear in their number. The walks rely on the order
 * AddMark keeps.
 */
#include "qtxpro/ui/PaneOffsetMap.h"

#include <algorithm>

namespace parlino {

void TPaneOffsetMap::Clear() { marks_.clear(); }

void TPaneOffsetMap::AddMark(int textPosition, const QString& mark) {
  if (mark.isEmpty()) return;
  textPosition = std::max(textPosition, 0);
  // After every mark at the same position, so that marks keep their order.
  auto at = std::upper_bound(marks_.begin(), marks_.end(), textPosition,
                             [](int position, const TMark& m) { return position < m.TextPosition; });
  marks_.insert(at, TMark{textPosition, mark});
}

int TPaneOffsetMap::ToPane(int textPosition) const {
  int shift = 0;
  for (const TMark& m : marks_) {
    // A mark at the position itself counts: with a 3-unit mark at 5, text 4 stays 4 and 5 becomes
    // 8.
    if (m.TextPosition > textPosition) break;
    shift += static_cast<int>(m.Text.size());
  }
  return textPosition + shift;
}

int TPaneOffsetMap::ToText(int panePosition) const {
  int shift = 0;
  for (const TMark& m : marks_) {
    // Earlier marks push this one along: with 3-unit marks at 5 and 9, the second starts at 12.
    const int start = m.TextPosition + shift;
    if (panePosition < start) break;
    const int length = static_cast<int>(m.Text.size());
    // Here 12 to 14 give 9, and 15 gives 15 - 6 = 9 too.
    if (panePosition < start + length) return m.TextPosition;
    shift += length;
  }
  return panePosition - shift;
}

bool TPaneOffsetMap::InMark(int panePosition) const {
  int shift = 0;
  for (const TMark& m : marks_) {
    const int start = m.TextPosition + shift;
    if (panePosition < start) return false;
    const int length = static_cast<int>(m.Text.size());
    if (panePosition < start + length) return true;
    shift += length;
  }
  return false;
}

QString TPaneOffsetMap::Render(const QString& text) const {
  QString pane;
  pane.reserve(text.size() + static_cast<qsizetype>(marks_.size()) * 3);
  int copied = 0;
  for (const TMark& m : marks_) {
    const int at = std::min(m.TextPosition, static_cast<int>(text.size()));
    // Empty when marks share a position; sorting keeps the length from going negative.
    pane += text.mid(copied, at - copied);
    copied = at;
    pane += m.Text;
  }
  pane += text.mid(copied);
  return pane;
}

std::vector<TPaneOffsetMap::TPaneMark> TPaneOffsetMap::PaneMarks() const {
  std::vector<TPaneMark> out;
  out.reserve(marks_.size());
  int shift = 0;
  for (const TMark& m : marks_) {
    const int length = static_cast<int>(m.Text.size());
    out.push_back({m.TextPosition + shift, length});
    shift += length;
  }
  return out;
}

}  // namespace parlino
