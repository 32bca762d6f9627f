/*
 * Pins how rich text is read from and written to RTF: a document written and read back must
 * compare equal, hand-made samples stand for what other programs write, and broken input must fail
 * at a known byte offset. Read expects success and returns the document, and RoundTrip feeds it
 * the output of WriteRtf. The tests about failures and lost content call ReadRtf themselves, since
 * they look at the error or the losses.
 */
#include "platform/RichText.h"

#include <gtest/gtest.h>

#include <string>

namespace parlino::platform {

// gtest finds this by the argument's namespace when it prints a failed comparison; inside the
// unnamed namespace below it would not be found.
void PrintTo(const RichDocument& d, std::ostream* os) {
  for (const auto& p : d.paragraphs) {
    *os << "\n[" << static_cast<int>(p.alignment) << (p.bullet ? " bullet" : "") << "]";
    // A run without a color shows -1, which no real color can be mistaken for.
    for (const auto& r : p.runs) {
      *os << " <" << r.font << "/" << r.sizeHalfPoints << "/" << (r.color ? static_cast<int>(*r.color) : -1)
          << (r.bold ? "b" : "") << (r.italic ? "i" : "") << (r.underline ? "u" : "") << ">" << r.text;
    }
  }
}

namespace {

RichDocument Read(std::string_view rtf) {
  RichDocument d;
  RichTextError e;
  // ASSERT_TRUE needs a function that returns void, so a failed read is only recorded here and the
  // caller still gets what was read.
  EXPECT_TRUE(ReadRtf(rtf, d, e)) << e.offset << ": " << e.message;
  return d;
}

RichDocument RoundTrip(const RichDocument& d) { return Read(WriteRtf(d)); }

RichRun TextRun(std::string text) {
  RichRun r;
  r.text = std::move(text);
  return r;
}

TEST(RichText, EachAttributeSurvivesARoundTrip) {
  RichDocument d;
  RichParagraph p;
  p.alignment = ParagraphAlignment::Center;
  RichRun plain = TextRun("plain ");
  RichRun bold = TextRun("bold ");
  bold.bold = true;
  RichRun italic = TextRun("italic ");
  italic.italic = true;
  RichRun underline = TextRun("underline ");
  underline.underline = true;
  // Braces and the backslash are RTF's own syntax; unescaped, they would open groups or start
  // control words when read back.
  RichRun font = TextRun("font {braces} \\slash");
  font.font = "DejaVu Serif";
  font.sizeHalfPoints = 28;
  // U+2028 is a line break inside a paragraph, the character the reader also gives for \line.
  RichRun color = TextRun("red\ttab\u2028line");
  color.color = 0xFF0000;
  RichRun other = TextRun("blue Arial");
  other.color = 0x0000FF;
  other.font = "Arial";
  // Neighbouring runs differ in at least one attribute, because text of one format is read into a
  // single run and equality compares run by run.
  p.runs = {plain, bold, italic, underline, font, color, other};
  d.paragraphs.push_back(p);
  for (auto a : {ParagraphAlignment::Left, ParagraphAlignment::Right, ParagraphAlignment::Justify}) {
    RichParagraph q;
    q.alignment = a;
    q.bullet = a == ParagraphAlignment::Right;
    q.runs = {TextRun("x")};
    d.paragraphs.push_back(q);
  }
  d.paragraphs.push_back(RichParagraph{});  // an empty last paragraph stays
  EXPECT_EQ(RoundTrip(d), d) << WriteRtf(d);
}

TEST(RichText, CharactersInsideAndOutsideCp1252SurviveARoundTrip) {
  // Chosen by encoding: ñ, the euro and the curly quotes have a cp1252 byte, the Japanese
  // characters have none, the emoji needs two UTF-16 halves, and U+0081 falls on a byte cp1252
  // leaves undefined.
  for (const char* text : {"a\xC3\xB1o", "5 \xE2\x82\xAC", "ok \xF0\x9F\x98\x80!", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E",
                           "\xE2\x80\x9Cq\xE2\x80\x9D \xC2\x81"}) {
    RichDocument d;
    d.paragraphs.push_back(RichParagraph{ParagraphAlignment::Left, false, {TextRun(text)}});
    const std::string rtf = WriteRtf(d);
    EXPECT_EQ(RoundTrip(d), d) << rtf;
    // Taken as unsigned char: where char is signed, bytes from 0x80 up would be negative and pass
    // the check.
    for (unsigned char c : rtf) EXPECT_LT(c, 0x80) << "RTF is 7-bit: " << rtf;
  }
}

TEST(RichText, ReadsWhatOtherWritersProduce) {
  const char* rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
      "{\\f1\\froman{\\*\\panose 02020603050405020304}Times New Roman;}}\r\n"
      "{\\colortbl ;\\red0\\green128\\blue0;}{\\stylesheet{\\s0 Normal;}}"
      "{\\*\\generator Some Writer 1.0;}{\\info{\\title A title}}\\viewkind4\\uc1\r\n"
      "\\pard\\qr\\f0\\fs20 Caf\\'e9 \\cf1\\b verde\\b0\\cf0  \\uc2\\u8364 EU\\u-10179\\u-8704 ??"
      "\\par\\pard{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'b7}}\\f1 item\\line two\\par\r\n"
      "{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}\\par}";
  const RichDocument d = Read(rtf);
  ASSERT_EQ(d.paragraphs.size(), 3u);
  const auto& p0 = d.paragraphs[0];
  EXPECT_EQ(p0.alignment, ParagraphAlignment::Right);
  ASSERT_EQ(p0.runs.size(), 3u);
  EXPECT_EQ(p0.runs[0].text, "Caf\xC3\xA9 ");
  EXPECT_EQ(p0.runs[0].font, "Arial");
  EXPECT_EQ(p0.runs[0].sizeHalfPoints, 20);
  EXPECT_EQ(p0.runs[1].text, "verde");
  EXPECT_TRUE(p0.runs[1].bold);
  // The empty first entry of the color table is number 0, so \cf1 is the green one; 128 is 0x80.
  EXPECT_EQ(p0.runs[1].color, 0x008000u);
  // \uc2: two fallback characters after each \u.
  EXPECT_EQ(p0.runs[2].text, " \xE2\x82\xAC\xF0\x9F\x98\x80");
  const auto& p1 = d.paragraphs[1];
  // The list groups turn into this flag, and their bullet character and tab must not show up in
  // the run's text.
  EXPECT_TRUE(p1.bullet);
  // \pard has undone the \qr of the paragraph before.
  EXPECT_EQ(p1.alignment, ParagraphAlignment::Left);
  ASSERT_EQ(p1.runs.size(), 1u);
  EXPECT_EQ(p1.runs[0].text, "item\xE2\x80\xA8two");
  EXPECT_EQ(p1.runs[0].font, "Times New Roman");
  EXPECT_EQ(d.paragraphs[2].runs.at(0).text, "link");
}

// Each kind of content the panes cannot hold is named; an object keeps the
// text it shows; a NUL never reaches the document.
TEST(RichText, WhatIsLeftOutOrFlattenedIsToldByKindAndNoTextIsLost) {
  using L = RichTextLosses;
  // Sets a single flag through a pointer to member, so a case names just the kind of loss it
  // expects.
  const auto with = [](bool L::*kind) {
    L l;
    l.*kind = true;
    return l;
  };
  const struct {
    const char* rtf;
    const char* text;  // paragraphs apart by "|"
    L losses;
  } cases[] = {
      {"{\\rtf1 Plain\\par}", "Plain", {}},
      {"{\\rtf1\\trowd\\cellx100\\cellx200 A\\cell B\\cell\\row C\\cell D\\cell\\row After\\par}",
       "A\tB|C\tD|After", with(&L::tables)},
      {"{\\rtf1 Before{\\pict\\pngblip 89504e47}After\\par}", "BeforeAfter", with(&L::pictures)},
      {"{\\rtf1 X{\\object{\\objdata 0102}}\\par}", "X", with(&L::objects)},
      {"{\\rtf1 X{\\object\\objemb{\\*\\objdata 0102}{\\result{\\b shown}}} Y\\par}", "Xshown Y",
       with(&L::objects)},
      {"{\\rtf1{\\header Top}{\\footerl Bottom}Body\\par}", "Body", with(&L::headersAndFooters)},
      {"{\\rtf1 Body{\\super\\chftn}{\\footnote\\pard Note\\par}.\\par}", "Body.", with(&L::footnotes)},
      {"{\\rtf1 a\\u0?b\\'00c\\par}", "abc", {}},
  };
  for (const auto& c : cases) {
    RichDocument d;
    RichTextError e;
    L losses;
    // Starts with one flag wrong, so a reader that sets flags but leaves old ones standing fails
    // the comparison.
    losses.tables = !c.losses.tables;
    ASSERT_TRUE(ReadRtf(c.rtf, d, e, losses)) << c.rtf;
    std::string text;
    for (const auto& p : d.paragraphs) {
      text += text.empty() ? "" : "|";
      for (const auto& r : p.runs) text += r.text;
    }
    EXPECT_EQ(text, c.text) << c.rtf;
    EXPECT_EQ(losses, c.losses) << c.rtf;
  }
}

TEST(RichText, MalformedInputGivesAnErrorWithItsOffset) {
  // The header "{\rtf1 " takes 7 bytes, so a bad control word right after it is reported at 7, its
  // backslash, and input that just stops at its length. With 600 braces, the document's own group
  // and 511 more make 512 levels; the next brace, at 7 + 511, is one too many.
  const struct {
    std::string rtf;
    std::size_t offset;
  } cases[] = {
      {"plain text", 0},
      {"{\\rtf1 abc", 10},
      {"{\\rtf1 a\\'4", 8},
      {"{\\rtf1 a\\'zz}", 8},
      {"{\\rtf1 \\" + std::string(40, 'x') + "}", 7},
      {"{\\rtf1 \\fs99999999999}", 7},
      {"{\\rtf1 \\bin50 ab}", 7},
      {"{\\rtf1 \\b-}", 7},
      {"{\\rtf1 " + std::string(600, '{'), 7 + 511},
      {"{\\rtf1 ok\\", 10},
  };
  for (const auto& c : cases) {
    RichDocument d;
    RichTextError e;
    EXPECT_FALSE(ReadRtf(c.rtf, d, e)) << c.rtf;
    EXPECT_EQ(e.offset, c.offset) << c.rtf << ": " << e.message;
    EXPECT_FALSE(e.message.empty());
  }
  // What was read before the fault is kept.
  RichDocument d;
  RichTextError e;
  EXPECT_FALSE(ReadRtf("{\\rtf1 first\\par second", d, e));
  ASSERT_EQ(d.paragraphs.size(), 2u);
  EXPECT_EQ(d.paragraphs[1].runs.at(0).text, "second");
}

// A "}" that closes the document early drops nothing: the text after it is
// read, and a read that cannot finish says so.
TEST(RichText, AStrayClosingBraceLosesNoText) {
  // The brace after the first \par closes the document early and the one after "two" has no
  // partner; the last brace, with only a line end behind it, lets the read succeed.
  const RichDocument d = Read("{\\rtf1 {\\b one}\\par }two\\par }three}\r\n");
  ASSERT_EQ(d.paragraphs.size(), 3u);
  EXPECT_EQ(d.paragraphs[1].runs.at(0).text, "two");
  EXPECT_EQ(d.paragraphs[2].runs.at(0).text, "three");
  EXPECT_TRUE(d.paragraphs[0].runs.at(0).bold);
  EXPECT_EQ(RoundTrip(d), d);

  RichDocument tail;
  RichTextError e;
  EXPECT_FALSE(ReadRtf("{\\rtf1 one}two", tail, e));
  // Fourteen is the end of the input: 7 bytes of header, "one", the brace and "two". No \par came
  // between, so both words share a paragraph.
  EXPECT_EQ(e.offset, 14u);
  ASSERT_EQ(tail.paragraphs.size(), 1u);
  EXPECT_EQ(tail.paragraphs[0].runs.at(0).text, "onetwo");
}

TEST(RichText, PlainTextBecomesOneParagraphPerLine) {
  // CR LF counts as one line end and a lone LF or CR as one each, so the two CRs after "three"
  // leave an empty paragraph: five in all.
  const RichDocument d = PlainTextDocument("one\r\ntwo\nthree\r\rlast");
  ASSERT_EQ(d.paragraphs.size(), 5u);
  EXPECT_EQ(d.paragraphs[2].runs.at(0).text, "three");
  EXPECT_TRUE(d.paragraphs[3].runs.empty());
  EXPECT_EQ(d.paragraphs[4].runs.at(0).text, "last");
  EXPECT_EQ(PlainTextDocument("").paragraphs.size(), 1u);
  EXPECT_FALSE(LooksLikeRtf("{\\rt"));
  EXPECT_TRUE(LooksLikeRtf("{\\rtf1}"));
}

}  // namespace
}  // namespace parlino::platform
