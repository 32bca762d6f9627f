// Bilingual texts of the program's own ("English//Spanish", lists split at
// "|"), the current interface language, and small string routines shared by
// the windows, the tools and the option program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace parlino {

// The interface language. The options loader sets it from "English
// Interface" of [General Options]; language switches in the windows set it
// too. Until then it is English, the option's default.
bool InterfaceIsEnglish();
void SetInterfaceEnglish(bool english);

// The half before the first "//" for English, the rest after it for Spanish;
// the whole text when it holds no "//".
std::string SelectLanguageText(bool english, std::string_view text);
// SelectLanguageText in the interface language.
std::string InterfaceText(std::string_view text);
// The main window's and the document windows' entry to the same routine.
std::string WorkbenchInterfaceText(std::string_view text);

// Appends the "|"-separated items of the language's half to `list`, clearing
// it first when asked. An item's position is the code of the value it names,
// so empty items keep their place; only an empty LAST item is dropped
// ("a|b|" gives two items).
void SplitLanguageList(bool english, std::string_view text, std::vector<std::string>& list,
                       bool clearFirst);
void SplitInterfaceList(std::string_view text, std::vector<std::string>& list, bool clearFirst);
void WorkbenchSplitInterfaceList(std::string_view text, std::vector<std::string>& list);

// The item at `index` (from 0); "" for a null list or an index out of range.
std::string GetStringListItem(const std::vector<std::string>* list, int32_t index);

// `s` without the `count` characters that begin at the 1-based position
// `start`: characters before `start` or from `start + count` on remain.
std::string DeleteChars(std::string_view s, int32_t start, int32_t count);
// A text of more than 33 characters becomes its first 30 and "...".
std::string AbbreviateText(std::string_view s);
// "0" put in front until the text has at least `width` characters.
std::string PadLeftWithZeros(std::string_view s, int32_t width);

}  // namespace parlino
