// The dictionary browser over the small fixture dictionary, through a view
// that records what the browser did to the window's controls.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

#include "common/CaracteresEspanoles.h"
#include "qtxpro/base/BrowserWrapper.h"
#include "qtxpro/base/tests/UserWordsFixture.h"

namespace parlino {
namespace {

using Items = std::vector<std::string>;

// Keeps what the browser sends in plain fields that tests read directly. The start values -2 and
// -1 are no valid index, caret or length, so a field that was never set stands out.
class RecordingView final : public TBrowserView {
 public:
  // A counter instead of a flag, so that nested updates work and a missing EndUpdate shows as a
  // nonzero value in TearDown.
  void BeginUpdate() override { ++updating; }
  void EndUpdate() override { --updating; }
  void ClearItems() override { items.clear(); }
  void AddItem(const std::string& headword) override {
    EXPECT_GT(updating, 0) << "items added outside an update";
    items.push_back(headword);
  }
  int32_t ItemCount() const override { return static_cast<int32_t>(items.size()); }
  std::string Item(int32_t index) const override {
    // An index outside the list gives an empty string instead of reading past the vector.
    return index >= 0 && index < ItemCount() ? items[static_cast<size_t>(index)] : "";
  }
  void SelectItem(int32_t index) override { selected = index; }
  void SetPanelVisible(bool visible) override { panelVisible = visible; }
  void RepaintPanel() override { ++repaints; }
  std::string EntryText() const override { return entry; }
  void SetEntryText(const std::string& text, int32_t caretAt, int32_t selectionLength) override {
    entry = text;
    caret = caretAt;
    selection = selectionLength;
  }
  bool TimerEnabled() const override { return timer; }
  void ProcessMessages() override {
    // Calling an empty std::function throws, and most tests set no handler.
    if (onProcessMessages) onProcessMessages();
  }
  // Counts like the updates do: +1 for busy, -1 for done, and 0 once each call has had its
  // partner.
  void SetBusyCursor(bool busy) override { busyCursor += busy ? 1 : -1; }

  Items items;
  int updating = 0;
  int32_t selected = -2;
  bool panelVisible = false;
  int repaints = 0;
  std::string entry;
  int32_t caret = -1;
  int32_t selection = -1;
  bool timer = false;
  int busyCursor = 0;
  // Called by the browser in the middle of a fill, which lets a test act at that moment as typing
  // or a second request would.
  std::function<void()> onProcessMessages;
};

class Browser : public UserWordsTest {
 protected:
  // The shown range and the options are globals, so values from an earlier test must be replaced
  // here before the browser reads them.
  void SetUp() override {
    UserWordsTest::SetUp();
    BrowserShownRange = {};
    GeneralOptions.EnglishToSpanish = true;
    parameters_.Language = 1;
    parameters_.View = &view_;
  }
  // Checks after each test, those with a stopped or nested fill included, that the browser closed
  // its updates, restored the cursor and cleared Busy.
  void TearDown() override {
    EXPECT_EQ(view_.updating, 0);
    EXPECT_EQ(view_.busyCursor, 0);
    EXPECT_FALSE(BrowserWrapper.Busy);
    UserWordsTest::TearDown();
  }

  void Show(std::string_view word, int32_t mode = kBrowseFromWord) {
    BrowserWrapper.ShowFromWord(context_, word, parameters_, mode);
  }
  // Clamped to the list's size, so a list that is too short fails the comparison instead of being
  // read past its end.
  Items First(size_t n) const {
    return Items(view_.items.begin(), view_.items.begin() + std::min(n, view_.items.size()));
  }

  RecordingView view_;
  TBrowserParameters parameters_;
};

TEST_F(Browser, ShowsTheHeadwordsAroundAPrefixWithAUserWordWovenIn) {
  // The user word has to be added before BuildUserIndexes runs, or the browser would not find it
  // between the main entries.
  const int32_t housefly = AddUserWord(true, "housefly");
  BuildUserIndexes(context_);
  view_.entry = "hou";
  Show("hou");
  ASSERT_EQ(view_.items.size(), 8u);
  EXPECT_EQ(First(3), (Items{"house", "housefly", "human"}));
  // Spellings that compare alike ("ice cream", "ice-cream") stand side by side.
  for (size_t i = 1; i < view_.items.size(); ++i) {
    EXPECT_LE(CompareDictionaryText(view_.items[i - 1], view_.items[i], false), 0);
  }
  EXPECT_EQ(view_.selected, 0);
  EXPECT_TRUE(view_.panelVisible);
  EXPECT_EQ(view_.entry, "hou");  // completing the word is off
  EXPECT_EQ(BrowserShownRange.FirstShown, MainPosition(true, "house"));
  EXPECT_GT(BrowserShownRange.AfterLast, MainPosition(true, "human"));

  // A line down starts at the user word, and a line up comes back.
  EXPECT_TRUE(BrowserWrapper.NextWords(context_, parameters_, false));
  // A line down drops one headword from the top: "house" goes and "housefly" leads.
  EXPECT_EQ(First(2), (Items{"housefly", "human"}));
  // The range holds the position of a user word here, where it held that of a main entry before.
  // Code that reads it must accept both kinds.
  EXPECT_EQ(BrowserShownRange.FirstShown, housefly);
  // Moving through the list writes the top headword into the entry, while showing from a typed
  // word left "hou" alone.
  EXPECT_EQ(view_.entry, "housefly");
  EXPECT_TRUE(BrowserWrapper.PreviousWords(context_, parameters_, false));
  EXPECT_EQ(First(2), (Items{"house", "housefly"}));
}

TEST_F(Browser, APrefixNoHeadwordHasHidesThePanel) {
  // Fills the list first, so that the checks below prove it was cleared and not merely never
  // filled.
  Show("hou");
  ASSERT_TRUE(view_.panelVisible);
  Show("hx");
  EXPECT_TRUE(view_.items.empty());
  EXPECT_FALSE(view_.panelVisible);
  EXPECT_EQ(BrowserShownRange.FirstShown, -1);
  EXPECT_EQ(BrowserShownRange.AfterLast, -1);
  Show("hou");
  // In this mode an empty word matches nothing and hides the panel; the page modes accept the same
  // empty word and show a page.
  Show("");
  EXPECT_TRUE(view_.items.empty());
  EXPECT_FALSE(view_.panelVisible);
}

TEST_F(Browser, ListsEachHeadwordOnceAndFillsUpAfterAShortGroup) {
  Show("ban");  // two entries "bank"
  // The two "bank" entries give one line, and the list then runs on past the prefix "ban" to "be".
  EXPECT_EQ(First(2), (Items{"bank", "be"}));
  Show("kick");  // "kick" twice, "kick the bucket", then what follows
  EXPECT_EQ(view_.items.size(), 8u);
  EXPECT_EQ(First(3), (Items{"kick", "kick the bucket", "know"}));
}

TEST_F(Browser, FiltersWhatItLists) {
  struct Case {
    std::string word;
    std::function<void(TBrowserParameters&)> set;
    Items first;
  };
  // With WordStructure 0, "ice" is followed by "if" because "ice cream" is skipped; with 1 only
  // phrases remain, so the list opens with "ice cream" and goes on to "keep watch".
  const std::vector<Case> cases = {
      {"ice", [](TBrowserParameters& p) { p.WordStructure = 0; }, {"ice", "if"}},
      {"ice", [](TBrowserParameters& p) { p.WordStructure = 1; }, {"ice cream", "keep watch"}},
      {"go", [](TBrowserParameters& p) { p.RequireLinks = true; }, {"go", "go on", "ice"}},
      {"kick",
       [](TBrowserParameters& p) { p.PartsOfSpeech = 1u << 9; },
       {"kick", "kick the bucket", "know", "leave"}},
      // Without adjectives, nouns and verbs the set counts as every code.
      {"ice", [](TBrowserParameters& p) { p.PartsOfSpeech = 1u << 6; }, {"ice", "ice cream"}},
      {"ice", [](TBrowserParameters& p) { p.WordStructure = 7; }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word + " -> " + (c.first.empty() ? "" : c.first.front()));
    // Starts each case from default parameters so that no filter carries over. This also clears
    // the language and the view, which must be set again before Show.
    parameters_ = {};
    parameters_.Language = 1;
    parameters_.View = &view_;
    c.set(parameters_);
    Show(c.word);
    EXPECT_EQ(First(c.first.size()), c.first);
  }
}

TEST_F(Browser, FirstAndLastPageSetTheEntry) {
  Show("", kBrowseFirstPage);
  EXPECT_EQ(view_.items.front(), "a");
  EXPECT_EQ(view_.entry, "a");
  EXPECT_EQ(view_.caret, 1);
  // False means that nothing moved: the list and its first headword stay as they were.
  EXPECT_FALSE(BrowserWrapper.PreviousWords(context_, parameters_, true));
  EXPECT_EQ(view_.items.front(), "a");  // nothing before the first headword

  Show("", kBrowseLastPage);
  ASSERT_EQ(view_.items.size(), 8u);
  EXPECT_EQ(view_.items.back(), "you");
  // The last page is placed so that it ends with the final headword, yet the entry takes the first
  // one shown, as on the other pages.
  EXPECT_EQ(view_.entry, view_.items.front());
  EXPECT_FALSE(BrowserWrapper.NextWords(context_, parameters_, true));
}

TEST_F(Browser, AUserWordAfterTheLastMainEntryEndsTheList) {
  AddUserWord(true, "zebra");
  BuildUserIndexes(context_);
  Show("yo");
  // Only two headwords are left from "yo" on, so the list stays shorter than its usual eight
  // lines.
  EXPECT_EQ(view_.items, (Items{"you", "zebra"}));
  Show("zeb");
  EXPECT_EQ(view_.items, (Items{"zebra"}));
}

TEST_F(Browser, ALineDownFromTheFirstOfTwoCaseVariantsMoves) {
  Show("German");
  ASSERT_EQ(First(2), (Items{"German", "german"}));
  // The two spellings differ only in case. A step that looked for the next different word without
  // regard to case would pass over "german", so the step has to go entry by entry.
  EXPECT_TRUE(BrowserWrapper.NextWords(context_, parameters_, false));
  EXPECT_EQ(view_.items.front(), "german");
  EXPECT_TRUE(BrowserWrapper.NextWords(context_, parameters_, false));
  EXPECT_EQ(view_.items.front(), "give");
}

TEST_F(Browser, PagesDownAndUp) {
  Show("a", kBrowseFirstPage);
  const Items first = view_.items;
  EXPECT_TRUE(BrowserWrapper.NextWords(context_, parameters_, true));
  // With eight lines shown, the headword at index 7 moves to the top, which keeps one line in
  // common between the pages.
  EXPECT_EQ(view_.items.front(), first.back());  // a page moves by N - 1
  EXPECT_TRUE(BrowserWrapper.PreviousWords(context_, parameters_, true));
  EXPECT_EQ(view_.items, first);
}

TEST_F(Browser, CompletesTheTypedWord) {
  CommonToolOptions.CompleteWord = true;
  view_.entry = "hou";
  Show("hou");
  EXPECT_EQ(view_.entry, "house");
  // The typed "hou" keeps the caret after its 3 letters, and the added "se" is the selection of 2,
  // so the next key typed replaces it.
  EXPECT_EQ(view_.caret, 3);
  EXPECT_EQ(view_.selection, 2);
}

TEST_F(Browser, TypingAgainStopsTheFillAndANestedFillIsTurnedAway) {
  parameters_.ProcessMessages = true;
  // Turns the timer on once the first headword is in, as typing would. The fill notices and stops,
  // leaving just "house".
  view_.onProcessMessages = [&] {
    if (!view_.items.empty()) view_.timer = true;
  };
  Show("hou");
  EXPECT_EQ(view_.items, (Items{"house"}));

  // Left on, the timer would stop the next fill as well.
  view_.timer = false;
  int nested = 0;
  view_.onProcessMessages = [&] {
    ++nested;
    // Comes while the outer fill is still running. If it were carried out, it would replace the
    // list with the first page, which starts at "a".
    BrowserWrapper.ShowFromWord(context_, "a", parameters_, kBrowseFirstPage);
  };
  Show("hou");
  EXPECT_GT(nested, 0);
  EXPECT_EQ(view_.items.front(), "house");
  EXPECT_EQ(view_.items.size(), 8u);
}

TEST_F(Browser, SkipsOverTheGroupOfTheRootWord) {
  // Three lines are fewer than the group of four, so the skips must find its ends beyond what is
  // shown.
  CommonToolOptions.BrowserWords = 3;
  // The root of "well-known" is "well": its group is well, well known,
  // well-known and well-known fact ("well known" and "well-known" compare
  // alike, so the list starts at the first of them).
  Show("well-known");
  ASSERT_EQ(view_.items, (Items{"well known", "well-known", "well-known fact"}));
  BrowserWrapper.SkipForward(context_, parameters_);
  EXPECT_EQ(view_.items.front(), "what");
  EXPECT_EQ(view_.entry, "what");

  Show("well-known");
  BrowserWrapper.SkipBack(context_, parameters_);
  // The first skip back stops at the start of the word's own group; only from there does another
  // one leave it.
  EXPECT_EQ(view_.items.front(), "well");
  // From the start of a group, back to the headword before it.
  BrowserWrapper.SkipBack(context_, parameters_);
  EXPECT_EQ(view_.items.front(), "we");
  EXPECT_EQ(view_.entry, "we");
}

TEST_F(Browser, ALinkThatLeadsBackNeverHangsTheFill) {
  const int32_t doggy = AddUserWord(true, "doggy");
  const int32_t dog = MainPosition(true, "dog");
  // The user word's Next points back before it: a loop dog -> doggy -> ...
  std::ofstream(IndexFile(true), std::ios::binary | std::ios::trunc);
  {
    RecordFile file(IndexFile(true), RecordFile::Mode::ReadWrite, kUserIndexRecordSize, kMaxRegistrosDeUsuario);
    std::array<uint8_t, kUserIndexRecordSize> bytes{};
    // The last of the three values is the Next link, here three positions before "dog" instead of
    // after "doggy".
    EncodeUserIndexRecord({doggy, dog, dog - 3}, bytes);
    file.Write(0, bytes);
  }
  // Must follow the write above, so that the indexes are built from the altered record.
  BuildUserIndexes(context_);
  parameters_.RequireSynonym = true;  // hardly any entry passes: the loop goes round
  // The main check is that this call returns at all; Busy then shows that the stopped fill also
  // cleaned up after itself.
  Show("do");
  EXPECT_FALSE(BrowserWrapper.Busy);
}

}  // namespace
}  // namespace parlino
