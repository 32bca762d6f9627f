/*
 * Checks the helpers that choose one language from a text written as English//Spanish, split lists
 * at |, and edit short strings. SelectLanguageText and SplitLanguageList are told the language,
 * while the interface functions follow the global setting of SetInterfaceEnglish.
 */
#include "common/Textos.h"

#include <gtest/gtest.h>

#include "common/Cp1252.h"

namespace parlino {
namespace {

using Items = std::vector<std::string>;

// Source literals are UTF-8; the program's texts are cp1252.
std::string W(std::string_view utf8) { return Utf8ToCp1252(utf8); }

TEST(Textos, SelectLanguageTextTakesTheHalfAtTheFirstDoubleSlash) {
  EXPECT_EQ(SelectLanguageText(true, W("Yes//Sí")), "Yes");
  EXPECT_EQ(SelectLanguageText(false, W("Yes//Sí")), W("Sí"));
  // Without a // the one text serves both languages.
  EXPECT_EQ(SelectLanguageText(true, "No"), "No");
  EXPECT_EQ(SelectLanguageText(false, "No"), "No");
  EXPECT_EQ(SelectLanguageText(false, "a//b//c"), "b//c");
  EXPECT_EQ(SelectLanguageText(true, "a//b//c"), "a");
  EXPECT_EQ(SelectLanguageText(false, "//x"), "x");
  EXPECT_EQ(SelectLanguageText(true, ""), "");
}

TEST(Textos, InterfaceTextFollowsTheInterfaceLanguage) {
  // The setting outlives the test, so it is put back at the end.
  const bool saved = InterfaceIsEnglish();
  SetInterfaceEnglish(false);
  EXPECT_EQ(InterfaceText("&OK//&Aceptar"), "&Aceptar");
  EXPECT_EQ(WorkbenchInterfaceText("&OK//&Aceptar"), "&Aceptar");
  Items list;
  WorkbenchSplitInterfaceList("a|b//c|d", list);
  EXPECT_EQ(list, (Items{"c", "d"}));
  SetInterfaceEnglish(true);
  EXPECT_EQ(InterfaceText("&OK//&Aceptar"), "&OK");
  WorkbenchSplitInterfaceList("a|b//c|d", list);
  EXPECT_EQ(list, (Items{"a", "b"}));
  SplitInterfaceList("x//y", list, false);
  // With false the items are added to the a and b already there; the Workbench call above replaced
  // the list.
  EXPECT_EQ(list, (Items{"a", "b", "x"}));
  SetInterfaceEnglish(saved);
}

TEST(Textos, SplitLanguageListKeepsEmptyItemsButTheLast) {
  struct Case {
    bool english;
    const char* text;
    Items expected;
  };
  // Each | closes an item, even an empty one, but an empty rest after the last | adds nothing: "|"
  // gives one empty item and "" none.
  const Case cases[] = {
      {true, "Adj|Cnj||Pro//x", {"Adj", "Cnj", "", "Pro"}},
      {false, "Adj|Cnj||Pro//x", {"x"}},
      {true, "a|b|", {"a", "b"}},
      {true, "|a", {"", "a"}},
      {true, "|", {""}},
      {true, "", {}},
      {false, "a//", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Items list{"kept"};
    SplitLanguageList(c.english, c.text, list, true);
    EXPECT_EQ(list, c.expected);
  }
  Items list{"kept"};
  SplitLanguageList(true, "a|b", list, false);
  EXPECT_EQ(list, (Items{"kept", "a", "b"}));
}

TEST(Textos, GetStringListItemGivesEmptyOutsideTheList) {
  const Items list{"a", "", "c"};
  EXPECT_EQ(GetStringListItem(&list, 0), "a");
  EXPECT_EQ(GetStringListItem(&list, 2), "c");
  EXPECT_EQ(GetStringListItem(&list, 3), "");
  EXPECT_EQ(GetStringListItem(&list, -1), "");
  EXPECT_EQ(GetStringListItem(nullptr, 0), "");
}

TEST(Textos, StringRoutines) {
  // Positions count from 1, so three characters from position 2 are bcd. A count past the end
  // stops there.
  EXPECT_EQ(DeleteChars("abcdef", 2, 3), "aef");
  EXPECT_EQ(DeleteChars("abcdef", 5, 10), "abcd");
  EXPECT_EQ(DeleteChars("abcdef", 7, 1), "abcdef");
  EXPECT_EQ(DeleteChars("abcdef", 2, 0), "abcdef");
  EXPECT_EQ(DeleteChars("abcdef", 1, -2), "abcdef");

  const std::string s33(33, 'x');
  // 34 characters, one over the limit: 30 are kept and three dots bring the result to 33.
  const std::string s34 = std::string(30, 'a') + "bcde";
  EXPECT_EQ(AbbreviateText(s33), s33);
  EXPECT_EQ(AbbreviateText(s34), std::string(30, 'a') + "...");
  EXPECT_EQ(AbbreviateText(s34).size(), 33u);

  EXPECT_EQ(PadLeftWithZeros("7", 3), "007");
  // The width is a minimum; longer text is never cut.
  EXPECT_EQ(PadLeftWithZeros("1234", 3), "1234");
  EXPECT_EQ(PadLeftWithZeros("", 2), "00");
  EXPECT_EQ(PadLeftWithZeros("5", -1), "5");
}

}  // namespace
}  // namespace parlino
