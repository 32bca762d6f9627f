// Stands in for the rich edit's own RTF reading and writing: the subset of
// RTF that a document pane shows. Used by the document editor to load and
// save rich-text documents; no Qt here.
//
// What is kept: paragraphs with their alignment and a bullet; runs of text
// with font name, size, colour, bold, italic and underline. Text is UTF-8;
// a TAB is "\t" and a line break inside a paragraph (\line) is U+2028.
//
// Reading: the file must start with "{\rtf". A NUL (\u0, \'00) is no
// character of a document and is dropped. Characters come from plain
// text (cp1252), \'hh (cp1252), \uN with its \ucN fallback skipped (a
// surrogate pair gives one character, so characters outside cp1252 and
// outside the BMP survive), \tab, \line, \~ and the named quotes and dashes.
// Font and colour tables are read; unknown control words and {\*...} groups
// are skipped, and so are the destinations that hold no body text (style
// sheet, document information, pictures, headers, footers, footnotes and
// objects, whose \result text alone is read). A paragraph
// is closed by \par (or a table's \row, whose \cell marks read as TAB);
// text after the last \par is a last paragraph.
//
// Writing gives an RTF 1 file with a font and colour table, one group per
// run, \par after every paragraph, \'hh for cp1252 and \uN for the rest.
//
// Example: {\rtf1\ansi{\fonttbl{\f0 Arial;}}\pard\qc{\f0\fs24\b Hola}\par}
// reads as one centred paragraph with one bold 12-point Arial run "Hola".
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parlino::platform {

enum class ParagraphAlignment : uint8_t { Left, Center, Right, Justify };

struct RichRun {
  std::string text;           // UTF-8
  std::string font;           // family name; empty: the pane's default
  int sizeHalfPoints = 0;     // 0: the pane's default size
  std::optional<uint32_t> color;  // 0xRRGGBB; none: the pane's default colour
  bool bold = false;
  bool italic = false;
  bool underline = false;

  bool SameFormat(const RichRun& o) const {
    return font == o.font && sizeHalfPoints == o.sizeHalfPoints && color == o.color &&
           bold == o.bold && italic == o.italic && underline == o.underline;
  }
  friend bool operator==(const RichRun&, const RichRun&) = default;
};

struct RichParagraph {
  ParagraphAlignment alignment = ParagraphAlignment::Left;
  bool bullet = false;
  std::vector<RichRun> runs;
  friend bool operator==(const RichParagraph&, const RichParagraph&) = default;
};

struct RichDocument {
  std::vector<RichParagraph> paragraphs;
  friend bool operator==(const RichDocument&, const RichDocument&) = default;
};

struct RichTextError {
  std::size_t offset = 0;  // byte offset in the input where reading stopped
  std::string message;
};

// Whether the bytes start like an RTF file ("{\rtf").
bool LooksLikeRtf(std::string_view bytes);

// Reads RTF; on failure returns false and fills `error` (the document is
// then left as far as it was read).
bool ReadRtf(std::string_view bytes, RichDocument& document, RichTextError& error);

// What a file held that the subset cannot: left out (headers and footers,
// footnotes, pictures, an object's data; an object's \result, the text it
// shows, is kept) or flattened (a table row reads as a paragraph and its
// cells as text apart by a TAB).
struct RichTextLosses {
  bool headersAndFooters = false;
  bool footnotes = false;
  bool pictures = false;
  bool objects = false;
  bool tables = false;

  bool Any() const { return headersAndFooters || footnotes || pictures || objects || tables; }
  friend bool operator==(const RichTextLosses&, const RichTextLosses&) = default;
};

// The same, telling what was left out or flattened.
bool ReadRtf(std::string_view bytes, RichDocument& document, RichTextError& error,
             RichTextLosses& losses);

std::string WriteRtf(const RichDocument& document);

// A plain text as a document: one paragraph per line (CR LF, LF or CR), one
// run each, no formatting.
RichDocument PlainTextDocument(std::string_view utf8);

}  // namespace parlino::platform
