/*
 * Splits the program's "English//Spanish" texts by language and offers small helpers for lists,
 * cutting and padding. The interface language is one flag for the whole process, read anew on each
 * call: text already fetched does not change when the flag does. The Interface and Workbench
 * routines are thin entries that end in SelectLanguageText or SplitLanguageList.
 */
#include "common/Textos.h"

#include <algorithm>

namespace parlino {
namespace {

bool gInterfaceEnglish = true;

}  // namespace

bool InterfaceIsEnglish() { return gInterfaceEnglish; }

void SetInterfaceEnglish(bool english) { gInterfaceEnglish = english; }

std::string SelectLanguageText(bool english, std::string_view text) {
  // Only the first "//" separates, so the English half cannot contain one, while the Spanish half
  // can: "a//b//c" gives "a" or "b//c".
  const auto split = text.find("//");
  if (split == std::string_view::npos) return std::string(text);
  return std::string(english ? text.substr(0, split) : text.substr(split + 2));
}

std::string InterfaceText(std::string_view text) {
  return SelectLanguageText(InterfaceIsEnglish(), text);
}

std::string WorkbenchInterfaceText(std::string_view text) { return InterfaceText(text); }

void SplitLanguageList(bool english, std::string_view text, std::vector<std::string>& list,
                       bool clearFirst) {
  if (clearFirst) list.clear();
  const std::string half = SelectLanguageText(english, text);
  // `rest` is a view into `half`, which must therefore stay alive, unchanged, until the loop and
  // the last item are done.
  std::string_view rest = half;
  for (;;) {
    const auto bar = rest.find('|');
    if (bar == std::string_view::npos) break;
    list.emplace_back(rest.substr(0, bar));
    rest.remove_prefix(bar + 1);
  }
  if (!rest.empty()) list.emplace_back(rest);
}

void SplitInterfaceList(std::string_view text, std::vector<std::string>& list, bool clearFirst) {
  SplitLanguageList(InterfaceIsEnglish(), text, list, clearFirst);
}

void WorkbenchSplitInterfaceList(std::string_view text, std::vector<std::string>& list) {
  SplitInterfaceList(text, list, true);
}

std::string GetStringListItem(const std::vector<std::string>* list, int32_t index) {
  if (list == nullptr || index < 0 || static_cast<std::size_t>(index) >= list->size()) return {};
  return (*list)[static_cast<std::size_t>(index)];
}

std::string DeleteChars(std::string_view s, int32_t start, int32_t count) {
  // Positions are 1-based; keep [1, start) and [start + count, end].
  const int64_t size = static_cast<int64_t>(s.size());
  // The sums are done in 64 bits, so a huge `count` cannot overflow. For "abcdef", start 3 and
  // count 2, `from` is 2 and `to` is 4, which leaves "abef". With start 0 and count 2 only "a"
  // goes, since one of the two positions lies before the text.
  const int64_t from = std::clamp<int64_t>(static_cast<int64_t>(start) - 1, 0, size);
  const int64_t to = std::clamp<int64_t>(static_cast<int64_t>(start) - 1 + count, 0, size);
  if (to <= from) return std::string(s);
  std::string out(s.substr(0, static_cast<std::size_t>(from)));
  out.append(s.substr(static_cast<std::size_t>(to)));
  return out;
}

std::string AbbreviateText(std::string_view s) {
  // Cutting a text of 34 to 30 plus three dots gives 33, so no result is longer than the limit.
  if (s.size() <= 33) return std::string(s);
  std::string out(s.substr(0, 30));
  out += "...";
  return out;
}

std::string PadLeftWithZeros(std::string_view s, int32_t width) {
  std::string out(s);
  if (width > 0 && out.size() < static_cast<std::size_t>(width)) {
    out.insert(0, static_cast<std::size_t>(width) - out.size(), '0');
  }
  return out;
}

}  // namespace parlino
