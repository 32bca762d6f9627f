// The shape rules of the TSV source files.
#include "dictionary/TsvTable.h"

#include <gtest/gtest.h>

namespace parlino::builder {
namespace {

// The flag marks a column the header must have. "note" leaves it out and may be absent.
constexpr TsvColumn kColumns[] = {{"id", true}, {"word", true}, {"note"}};

TEST(TsvTableTest, SkipsCommentsBlankLinesAndAByteOrderMark) {
  Diagnostics d;
  const std::optional<TsvTable> t = TsvTable::Parse(
      "t.tsv", "\xEF\xBB\xBF# heading\n\nword\tid\r\n# note\nx\ty\r\n \t \n\t\n", kColumns, d);
  ASSERT_TRUE(t) << d.Report();
  EXPECT_FALSE(d.HasErrors()) << d.Report();
  ASSERT_EQ(t->Rows().size(), 1u);
  EXPECT_EQ(t->Rows()[0].line, 5);
  // Fields are found by the header's names, not by the order of kColumns: here "word" comes first
  // and "id" second. The match also shows that the carriage return was dropped from both lines.
  EXPECT_EQ(t->Field(t->Rows()[0], "id"), "y");
  EXPECT_EQ(t->Field(t->Rows()[0], "word"), "x");
  EXPECT_EQ(t->Field(t->Rows()[0], "note"), "");  // absent column
  EXPECT_EQ(t->ColumnNumber("id"), 2);
}

TEST(TsvTableTest, ReportsHeaderAndRowShapeErrors) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"", "t.tsv: no header row"},
      {"id\tword\tword\n", "t.tsv:1:3: column 'word' appears twice"},
      {"id\n", "t.tsv:1: required column 'word' is missing"},
      {"id\tword\tcolour\n", "t.tsv:1:3: unknown column 'colour'"},
      {"id\tword\na\n", "t.tsv:2:2: row has 1 fields, the header 2"},
      {"id\tword\na\tb \n", "t.tsv:2:2: field 'word' has leading or trailing blanks"},
  };
  for (const Case& c : cases) {
    Diagnostics d;
    TsvTable::Parse("t.tsv", c.text, kColumns, d);
    // Only the start of the report is compared, so the wording after it and any later messages are
    // left open.
    EXPECT_EQ(d.Report().substr(0, std::string(c.expected).size()), c.expected) << d.Report();
  }
}

TEST(TsvTableTest, ConvertsToCp1252AndRefusesWhatItCannotHold) {
  EXPECT_EQ(StrictUtf8ToCp1252("a\xC3\xB1o \xE2\x82\xAC"), std::string("a\xF1o \x80"));  // año €
  // Starts at a value the call cannot give for this text, so that the check below proves it was
  // written. The position counts bytes: "ab" takes 0 and 1, and the refused character begins at 2.
  size_t bad = 99;
  EXPECT_EQ(StrictUtf8ToCp1252("ab\xC4\x80", &bad), std::nullopt);  // U+0100
  EXPECT_EQ(bad, 2u);
  EXPECT_EQ(StrictUtf8ToCp1252("\xC3"), std::nullopt);              // truncated
  EXPECT_EQ(StrictUtf8ToCp1252("\xC0\xAF"), std::nullopt);          // overlong
  EXPECT_EQ(StrictUtf8ToCp1252("\xED\xA0\x80"), std::nullopt);      // surrogate
}

TEST(TsvTableTest, NumbersAreDecimalWithinTheirLimit) {
  Diagnostics d;
  // Parsing accepts all three rows, since it checks only their shape; the numbers are judged when
  // Number is called. The tab after 7 gives the first row an empty note.
  const std::optional<TsvTable> t =
      TsvTable::Parse("t.tsv", "id\tword\tnote\na\t7\t\nb\t-1\t1x\nc\t9999999999999\t8\n", kColumns, d);
  ASSERT_TRUE(t);
  const auto& rows = t->Rows();
  // The limit itself is allowed.
  EXPECT_EQ(TsvFields(*t, rows[0], d).Number("word", 7), 7);
  EXPECT_EQ(TsvFields(*t, rows[0], d).Number("note", 7, 5), 5);  // empty: the fallback
  EXPECT_FALSE(d.HasErrors());
  // A refused value reads as 0 and adds one message, so only the diagnostics tell it from a real
  // 0.
  EXPECT_EQ(TsvFields(*t, rows[1], d).Number("word", 7), 0);
  EXPECT_EQ(TsvFields(*t, rows[1], d).Number("note", 7), 0);
  EXPECT_EQ(TsvFields(*t, rows[2], d).Number("word", 7), 0);
  EXPECT_EQ(TsvFields(*t, rows[2], d).Number("note", 7), 0);
  // The four refused values give one message each, in the order of the calls above. The check is
  // fatal because the lines below index into the list.
  ASSERT_EQ(d.Count(), 4);
  EXPECT_EQ(d.Messages()[0], "t.tsv:3:2: word '-1' is not a number");
  EXPECT_EQ(d.Messages()[1], "t.tsv:3:3: note '1x' is not a number");
  EXPECT_EQ(d.Messages()[3], "t.tsv:4:3: note is 8, above its limit 7");
}

}  // namespace
}  // namespace parlino::builder
