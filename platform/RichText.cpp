#include "platform/RichText.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <utility>

#include "common/Cp1252.h"

namespace parlino::platform {
namespace {

constexpr char32_t kLineSeparator = 0x2028;
// Stands in for half a surrogate pair without its partner when reading, and for bytes that do not
// decode as UTF-8 when writing.
constexpr char32_t kReplacement = 0xFFFD;
// Nesting deeper than this is no document the editor writes or shows.
constexpr std::size_t kMaxDepth = 512;
// RTF limits a control word to 32 letters and its parameter to a 16-bit or
// 32-bit value; longer ones are corrupt input.
constexpr std::size_t kMaxWordLength = 32;
// Ten digits hold any 32-bit value, such as 2147483647; an eleventh makes reading fail, so the sum
// cannot grow without limit.
constexpr std::size_t kMaxDigits = 10;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Gives -1 for anything but a hexadecimal digit, so callers test the result before they combine
// two digits.
int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// What a group is doing with its text.
enum class Destination { Body, FontTable, ColorTable, Skip, BulletDefinition };

// Copied whole when a group opens and dropped when it closes, so what is set inside a group ends
// with it and the outer values come back untouched.
struct GroupState {
  Destination destination = Destination::Body;
  // Font table entries are stored for numbers from 0 up, so -1 finds none and the run keeps an
  // empty font name.
  int font = -1;
  int sizeHalfPoints = 0;
  int color = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int unicodeSkip = 1;  // \ucN: fallback characters after each \uN
  bool inObject = false;  // inside an \object, whose \result is body text
};

// Serves a single Read: position, stack and tables are not reset between calls. It holds a view of
// the bytes and a reference to the document, so both must outlive it.
class Reader {
 public:
  Reader(std::string_view bytes, RichDocument& document) : in_(bytes), doc_(document) {}
  bool Read(RichTextError& error);

 private:
  // Keeps the first error only and takes its offset from pos_, so callers move pos_ to the place
  // to report before they call this. The false it returns lets them end with "return Fail(...)".
  bool Fail(std::string message) {
    if (!failed_) {
      failed_ = true;
      error_ = {pos_, std::move(message)};
    }
    return false;
  }
  GroupState& State() { return stack_.back(); }

  bool ControlWord();
  void NoteLoss(std::string_view destination);
  bool ControlSymbol();
  void Word(std::string_view word, bool hasParam, long param);
  void Text(char32_t cp);
  void SkipFallback();
  void EndParagraph();
  void FlushPendingSurrogate() {
    if (highSurrogate_ != 0) {
      highSurrogate_ = 0;
      Text(kReplacement);
    }
  }

  std::string_view in_;
  RichDocument& doc_;
  std::size_t pos_ = 0;
  bool failed_ = false;
  RichTextError error_;
  // Holds at least one state from the opening brace, which LooksLikeRtf has checked, to the brace
  // that closes the document and ends the loop; State() depends on that.
  std::vector<GroupState> stack_;
  // Alignment and bullet live here and not in the group state, so closing a group does not undo
  // them.
  RichParagraph paragraph_;
  std::map<int, std::string> fonts_;
  std::string fontName_;  // the font table entry being read
  int fontNumber_ = -1;
  std::vector<uint32_t> colors_;  // index 0 is the automatic colour
  std::array<int, 3> rgb_{};
  bool rgbSet_ = false;
  char16_t highSurrogate_ = 0;
  bool groupStart_ = false;       // right after "{": a "\*" there marks an optional destination
  bool optionalGroup_ = false;    // the group began with "\*"
  std::size_t lastContent_ = 0;   // where the last byte other than white space lies

 public:
  RichTextLosses losses;
};

bool Reader::Read(RichTextError& error) {
  if (!LooksLikeRtf(in_)) {
    Fail("not an RTF file: it does not start with {\\rtf");
    error = error_;
    return false;
  }
  // The explicit length 5 makes the NUL one of the characters passed over, so padding after the
  // last brace does not count as content. The search always finds something, since the input
  // starts with "{\rtf".
  lastContent_ = in_.find_last_not_of(std::string_view(" \t\r\n\0", 5));
  bool closed = false;
  while (!failed_ && !closed && pos_ < in_.size()) {
    const char c = in_[pos_];
    if (c == '{') {
      if (stack_.size() >= kMaxDepth) {
        Fail("groups nested too deeply");
        break;
      }
      FlushPendingSurrogate();
      // The first group starts from the defaults, a nested one from a copy of its parent's state.
      stack_.push_back(stack_.empty() ? GroupState{} : State());
      ++pos_;
      groupStart_ = true;
      optionalGroup_ = false;
      continue;
    }
    if (c == '}') {
      // Must come before the pop: the replacement character needs the state of the group in which
      // the half pair stood, and after the last pop there is no state left.
      FlushPendingSurrogate();
      if (State().destination == Destination::FontTable && fontNumber_ >= 0 && !fontName_.empty()) {
        fonts_[fontNumber_] = fontName_;  // an entry without its ";"
        fontName_.clear();
      }
      // A brace that would close the document while text still follows it
      // is stray: the text after it is the document's too, so it is read
      // rather than dropped behind a success.
      if (stack_.size() > 1 || pos_ >= lastContent_) stack_.pop_back();
      ++pos_;
      groupStart_ = false;
      closed = stack_.empty();
      continue;
    }
    if (c == '\\') {
      // A letter after the backslash means a control word, anything else a symbol. Either parser
      // returns false only after Fail, so leaving the loop here keeps its error and the check for
      // an open group below is passed over.
      if (!(pos_ + 1 < in_.size() && IsLetter(in_[pos_ + 1]) ? ControlWord() : ControlSymbol())) break;
      continue;
    }
    groupStart_ = false;
    ++pos_;
    if (c == '\r' || c == '\n' || c == '\0') continue;
    FlushPendingSurrogate();
    Text(Cp1252ToCodePoint(static_cast<unsigned char>(c)));
  }
  // The error offset becomes the end of the input. The paragraphs read so far stay in the document
  // even then.
  if (!failed_ && !closed) {
    pos_ = in_.size();
    Fail("the file ends inside a group");
  }
  // What was read stays; text after the last \par is a last paragraph.
  if (!paragraph_.runs.empty()) doc_.paragraphs.push_back(paragraph_);
  error = error_;
  return !failed_;
}

// Reads letters, an optional minus, digits and one blank: "\fs24 Hola" gives the word "fs" with 24
// and leaves pos_ on the "H". On a syntax error pos_ goes back to the backslash, so that the error
// points at it.
bool Reader::ControlWord() {
  const std::size_t start = pos_;
  ++pos_;
  std::size_t k = pos_;
  while (k < in_.size() && IsLetter(in_[k])) ++k;
  if (k - pos_ > kMaxWordLength) {
    pos_ = start;
    return Fail("control word longer than 32 letters");
  }
  const std::string_view word = in_.substr(pos_, k - pos_);
  bool negative = false;
  if (k < in_.size() && in_[k] == '-') {
    negative = true;
    ++k;
  }
  const std::size_t digits = k;
  long param = 0;
  while (k < in_.size() && IsDigit(in_[k])) {
    if (k - digits >= kMaxDigits) {
      pos_ = start;
      return Fail("numeric parameter too long");
    }
    param = param * 10 + (in_[k] - '0');
    ++k;
  }
  const bool hasParam = k > digits;
  if (negative && !hasParam) {
    pos_ = start;
    return Fail("a minus sign without a number");
  }
  if (negative) param = -param;
  if (k < in_.size() && in_[k] == ' ') ++k;  // the delimiting blank belongs to the word
  pos_ = k;
  // Taken before the flag is cleared, because only the first word of a group can name its
  // destination; the same word later in the group goes to Word().
  const bool atGroupStart = groupStart_;
  groupStart_ = false;
  if (word == "bin") {
    // Binary data: skip it whole.
    if (!hasParam || param < 0 || static_cast<std::size_t>(param) > in_.size() - pos_) {
      pos_ = start;
      return Fail("binary data longer than the file");
    }
    // The bytes are jumped over unread because a brace or backslash among them would otherwise be
    // taken as RTF.
    pos_ += static_cast<std::size_t>(param);
    return true;
  }
  // A bullet definition counts only in body text; inside a skipped group it stays skipped, so it
  // cannot mark a paragraph.
  if (atGroupStart && optionalGroup_) {
    // {\*\word ...}: only the bullet definition is ours; the rest is skipped.
    State().destination = word == "pn" && State().destination == Destination::Body
                              ? Destination::BulletDefinition
                              : Destination::Skip;
    return true;
  }
  // The object's own group is set to Skip, and inObject reaches this nested group through the
  // copied state. Going back to Body affects this group alone: the rest of the object stays
  // skipped.
  if (atGroupStart && word == "result" && State().inObject) {
    // What the object shows in the text: kept, as text.
    State().destination = Destination::Body;
    return true;
  }
  if (atGroupStart) {
    static constexpr std::string_view kSkipped[] = {
        "stylesheet", "info",     "pict",     "object",  "header",  "headerl", "headerr",
        "headerf",    "footer",   "footerl",  "footerr", "footerf", "footnote", "pntext",
        "listtable",  "listoverridetable",    "rsidtbl", "xmlnstbl", "fldinst", "themedata",
        "colorschememapping", "latentstyles", "datastore", "generator", "filetbl", "revtbl"};
    for (const auto s : kSkipped) {
      if (word == s) {
        // Noted only when the group leaves body text, so a picture inside a header counts as a
        // lost header and not also as a lost picture.
        if (State().destination == Destination::Body) NoteLoss(word);
        if (word == "object") State().inObject = true;
        State().destination = Destination::Skip;
        return true;
      }
    }
  }
  Word(word, hasParam, param);
  return true;
}

bool Reader::ControlSymbol() {
  const std::size_t start = pos_;
  if (pos_ + 1 >= in_.size()) {
    pos_ = in_.size();
    return Fail("the file ends after a backslash");
  }
  const char s = in_[pos_ + 1];
  pos_ += 2;
  const bool atGroupStart = groupStart_;
  groupStart_ = false;
  switch (s) {
    case '*':
      if (atGroupStart) {
        optionalGroup_ = true;
        // Set again so that the next word still counts as the first: in "{\*\pn" the brace sets
        // the flag, "\*" keeps it and "\pn" finds both flags set.
        groupStart_ = true;  // the destination word follows
      }
      return true;
    case '\'': {
      // The length test comes first and keeps both index accesses inside the input.
      if (pos_ + 2 > in_.size() || HexValue(in_[pos_]) < 0 || HexValue(in_[pos_ + 1]) < 0) {
        pos_ = start;
        return Fail("\\' not followed by two hexadecimal digits");
      }
      // For \'95 this is 9 * 16 + 5 = 149, the bullet of cp1252, U+2022.
      const int byte = HexValue(in_[pos_]) * 16 + HexValue(in_[pos_ + 1]);
      pos_ += 2;
      FlushPendingSurrogate();
      Text(Cp1252ToCodePoint(static_cast<unsigned char>(byte)));
      return true;
    }
    case '\\':
    case '{':
    case '}':
      FlushPendingSurrogate();
      Text(static_cast<unsigned char>(s));
      return true;
    case '~':
      Text(0xA0);
      return true;
    case '_':
      Text(0x2011);
      return true;
    case '\r':
    case '\n':
      EndParagraph();  // a backslash before a line end is a \par
      return true;
    default:
      return true;  // \- (optional hyphen), \| and the other symbols show nothing
  }
}

void Reader::Word(std::string_view w, bool hasParam, long param) {
  GroupState& g = State();
  // A switch without a number turns the format on: \b and \b1 set bold, \b0 clears it.
  const bool on = !hasParam || param != 0;
  // Returns for the other words too, so a font or size given for the bullet does not reach the
  // text.
  if (g.destination == Destination::BulletDefinition) {
    if (w == "pnlvlblt") paragraph_.bullet = true;
    return;
  }
  // Keeps words in a skipped group from changing the destination or the current paragraph.
  if (g.destination == Destination::Skip) return;
  if (w == "deff" && hasParam) {
    // Only the number is kept and it is looked up when text arrives, so \deff may stand before the
    // font table. Later groups inherit it by copy.
    g.font = static_cast<int>(param);
  } else if (w == "fonttbl") {
    g.destination = Destination::FontTable;
  } else if (w == "colortbl") {
    g.destination = Destination::ColorTable;
    colors_.clear();
  } else if (g.destination == Destination::FontTable) {
    if (w == "f" && hasParam) {
      fontNumber_ = static_cast<int>(param);
      fontName_.clear();
    }
  } else if (g.destination == Destination::ColorTable) {
    if (w == "red" || w == "green" || w == "blue") {
      rgb_[w == "red" ? 0 : w == "green" ? 1 : 2] = static_cast<int>(std::clamp(param, 0L, 255L));
      rgbSet_ = true;
    }
  } else if (w == "par" || w == "row") {
    // A table keeps its text: a row is a paragraph, its cells are apart by
    // a TAB.
    if (w == "row") {
      losses.tables = true;
      // Each \cell adds a TAB, so a row of two cells reads "A\tB\t"; the last TAB separates
      // nothing and goes.
      if (!paragraph_.runs.empty() && paragraph_.runs.back().text.ends_with('\t')) {
        paragraph_.runs.back().text.pop_back();
      }
    }
    EndParagraph();
  } else if (w == "cell") {
    losses.tables = true;
    Text('\t');
  } else if (w == "pard") {
    // Paragraph ends leave alignment and bullet as they are, so they carry over until this word
    // resets them.
    paragraph_.alignment = ParagraphAlignment::Left;
    paragraph_.bullet = false;
  } else if (w == "plain") {
    const int skip = g.unicodeSkip;
    const Destination d = g.destination;
    g = GroupState{};
    g.unicodeSkip = skip;
    g.destination = d;
  } else if (w == "ql") {
    paragraph_.alignment = ParagraphAlignment::Left;
  } else if (w == "qc") {
    paragraph_.alignment = ParagraphAlignment::Center;
  } else if (w == "qr") {
    paragraph_.alignment = ParagraphAlignment::Right;
  } else if (w == "qj") {
    paragraph_.alignment = ParagraphAlignment::Justify;
  } else if (w == "b") {
    g.bold = on;
  } else if (w == "i") {
    g.italic = on;
  } else if (w == "ul") {
    g.underline = on;
  } else if (w == "ulnone") {
    g.underline = false;
  } else if (w == "f" && hasParam) {
    g.font = static_cast<int>(param);
  } else if (w == "fs" && hasParam) {
    g.sizeHalfPoints = static_cast<int>(std::clamp(param, 0L, 3276L));
  } else if (w == "cf" && hasParam) {
    g.color = static_cast<int>(param);
  } else if (w == "uc" && hasParam) {
    g.unicodeSkip = static_cast<int>(std::clamp(param, 0L, 16L));
  } else if (w == "u" && hasParam) {
    // A signed 16-bit value; a surrogate pair comes as two \u words.
    const auto unit = static_cast<char16_t>(param < 0 ? param + 65536 : param);
    SkipFallback();
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      FlushPendingSurrogate();
      highSurrogate_ = unit;
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
      if (highSurrogate_ == 0) {
        Text(kReplacement);
      } else {
        // Each half carries ten bits: 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 =
        // 0x1F600.
        Text(0x10000 + ((static_cast<char32_t>(highSurrogate_) - 0xD800) << 10) + (unit - 0xDC00));
        highSurrogate_ = 0;
      }
    } else {
      FlushPendingSurrogate();
      Text(unit);
    }
  } else {
    // Control words that stand for one character.
    static constexpr std::pair<std::string_view, char32_t> kCharacters[] = {
        {"tab", '\t'},       {"line", kLineSeparator}, {"emdash", 0x2014}, {"endash", 0x2013},
        {"bullet", 0x2022}, {"lquote", 0x2018},       {"rquote", 0x2019}, {"ldblquote", 0x201C},
        {"rdblquote", 0x201D}};
    // A word that matches nothing here either has no effect, which is how unknown control words
    // are ignored.
    for (const auto& [name, cp] : kCharacters) {
      if (w == name) Text(cp);
    }
  }
}

// Skips the fallback that follows a \uN: \ucN characters, where a \'hh
// counts as one and a group or the end of the group ends the fallback.
void Reader::SkipFallback() {
  for (int left = State().unicodeSkip; left > 0 && pos_ < in_.size(); --left) {
    const char c = in_[pos_];
    if (c == '{' || c == '}') return;
    if (c == '\\') {
      if (pos_ + 3 < in_.size() && in_[pos_ + 1] == '\'') {
        pos_ += 4;
      } else if (pos_ + 1 < in_.size() && IsLetter(in_[pos_ + 1])) {
        return;  // a control word ends the fallback
      } else {
        // Can step one past the end when the backslash is the last byte. The loops test pos_ with
        // "<", and Read sets it to the input's size before it reports the open group.
        pos_ += 2;
      }
      continue;
    }
    if (c == '\r' || c == '\n') {
      // Cancels the loop's own decrement, so the line end is passed over without using up the
      // count.
      ++left;  // line ends are not characters of the fallback
    }
    ++pos_;
  }
}

// The prefix tests also cover the variants such as "headerl" and "footerf". Skipped destinations
// that match nothing here, such as the style sheet, are not reported.
void Reader::NoteLoss(std::string_view d) {
  if (d.starts_with("header") || d.starts_with("footer")) losses.headersAndFooters = true;
  if (d == "footnote") losses.footnotes = true;
  if (d == "pict") losses.pictures = true;
  if (d == "object") losses.objects = true;
}

void Reader::Text(char32_t cp) {
  // A NUL would end the text early wherever it is written as a C string,
  // and would be saved as a raw NUL byte.
  if (cp == 0) return;
  GroupState& g = State();
  switch (g.destination) {
    case Destination::FontTable:
      if (cp == ';') {
        if (fontNumber_ >= 0) fonts_[fontNumber_] = fontName_;
        fontName_.clear();
      } else {
        AppendUtf8(fontName_, cp);
      }
      return;
    case Destination::ColorTable:
      if (cp == ';') {
        // Components are clamped to 255, so a real colour is at most 0xFFFFFF and cannot equal the
        // marker for automatic. Red 255, green 128, blue 0 gives 0xFF8000.
        colors_.push_back(rgbSet_ ? static_cast<uint32_t>(rgb_[0] << 16 | rgb_[1] << 8 | rgb_[2])
                                  : 0xFFFFFFFFu);  // the automatic colour
        rgb_ = {};
        rgbSet_ = false;
      }
      return;
    case Destination::Skip:
    case Destination::BulletDefinition:
      return;
    case Destination::Body:
      break;
  }
  RichRun run;
  // A number missing from the table leaves the name empty, which means the pane's default font.
  if (const auto f = fonts_.find(g.font); f != fonts_.end()) run.font = f->second;
  run.sizeHalfPoints = g.sizeHalfPoints;
  // Index 0, a negative or too large index, and an automatic entry all leave the run without a
  // colour.
  if (g.color > 0 && static_cast<std::size_t>(g.color) < colors_.size() &&
      colors_[static_cast<std::size_t>(g.color)] != 0xFFFFFFFFu) {
    run.color = colors_[static_cast<std::size_t>(g.color)];
  }
  run.bold = g.bold;
  run.italic = g.italic;
  run.underline = g.underline;
  // Runs are split by comparing formats, not by groups or control words: "a\b b\b0 c" gives three
  // runs, while switching bold on and off with no text between gives none.
  if (paragraph_.runs.empty() || !paragraph_.runs.back().SameFormat(run)) {
    paragraph_.runs.push_back(std::move(run));
  }
  AppendUtf8(paragraph_.runs.back().text, cp);
}

void Reader::EndParagraph() {
  FlushPendingSurrogate();
  // Skipped groups do not get here through \par, but a backslash before a line end calls this
  // directly, and without the test it would end a body paragraph.
  if (State().destination != Destination::Body) return;
  doc_.paragraphs.push_back(paragraph_);
  // Only the runs are cleared; the next paragraph keeps alignment and bullet until \pard or
  // another alignment word.
  paragraph_.runs.clear();
}

void AppendEscaped(std::string& out, std::string_view utf8) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    // DecodeUtf8 moves i forward; the loop has no step of its own.
    const char32_t cp = DecodeUtf8(utf8, i).value_or(kReplacement);
    char buffer[24];
    if (cp == 0) continue;  // no NUL is written, as none is read
    if (cp == '\\' || cp == '{' || cp == '}') {
      out += '\\';
      out += static_cast<char>(cp);
    } else if (cp == '\t') {
      out += "\\tab ";
    } else if (cp == kLineSeparator) {
      out += "\\line ";
    } else if (cp >= 0x20 && cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (const int byte = CodePointToCp1252(cp); byte >= 0) {
      std::snprintf(buffer, sizeof buffer, "\\'%02x", byte);
      out += buffer;
    } else if (cp > 0xFFFF) {
      const char32_t v = cp - 0x10000;
      const int hi = static_cast<int>(0xD800 + (v >> 10)) - 65536;
      const int lo = static_cast<int>(0xDC00 + (v & 0x3FF)) - 65536;
      std::snprintf(buffer, sizeof buffer, "\\u%d?\\u%d?", hi, lo);
      out += buffer;
    } else {
      std::snprintf(buffer, sizeof buffer, "\\u%d?", cp > 0x7FFF ? static_cast<int>(cp) - 65536 : static_cast<int>(cp));
      out += buffer;
    }
  }
}

}  // namespace

bool LooksLikeRtf(std::string_view bytes) { return bytes.substr(0, 5) == "{\\rtf"; }

bool ReadRtf(std::string_view bytes, RichDocument& document, RichTextError& error) {
  document = {};
  return Reader(bytes, document).Read(error);
}

bool ReadRtf(std::string_view bytes, RichDocument& document, RichTextError& error,
             RichTextLosses& losses) {
  document = {};
  Reader reader(bytes, document);
  const bool read = reader.Read(error);
  // Copied after a failed read too, and replaces whatever the caller's flags held.
  losses = reader.losses;
  return read;
}

std::string WriteRtf(const RichDocument& document) {
  std::vector<std::string> fonts;
  std::vector<uint32_t> colors;
  // Finds the value or appends it, and returns its index either way, so equal fonts or colours
  // share one table entry.
  auto indexOf = [](auto& list, const auto& value) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i] == value) return static_cast<int>(i);
    }
    list.push_back(value);
    return static_cast<int>(list.size() - 1);
  };
  // Built before the header, because the font and colour tables are complete only once the runs
  // have been walked.
  std::string body;
  for (const auto& p : document.paragraphs) {
    body += "\\pard";
    static constexpr const char* kAlign[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
    // Indexed by the enum's value, so the table must follow the order of ParagraphAlignment and
    // grow with it.
    body += kAlign[static_cast<int>(p.alignment)];
    // Reads back through the bullet definition destination, where \pnlvlblt sets the flag and the
    // \'95 is dropped rather than added to the text.
    if (p.bullet) body += "{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'95}}";
    // Runs are groups, so what follows a paragraph's words is "{" or "\\par".
    for (const auto& r : p.runs) {
      body += '{';
      // Remembers where the group's content starts. A blank is added only if a control word was
      // written: after "\b" it is a delimiter, but right after "{" it would become part of the
      // text.
      const std::size_t words = body.size();
      if (!r.font.empty()) body += "\\f" + std::to_string(indexOf(fonts, r.font));
      if (r.sizeHalfPoints > 0) body += "\\fs" + std::to_string(r.sizeHalfPoints);
      // Shifted by one because entry 0 of the table is the automatic colour; the first colour used
      // is \cf1.
      if (r.color) body += "\\cf" + std::to_string(indexOf(colors, *r.color) + 1);
      if (r.bold) body += "\\b";
      if (r.italic) body += "\\i";
      if (r.underline) body += "\\ul";
      if (body.size() > words) body += ' ';  // ends the last control word
      AppendEscaped(body, r.text);
      body += '}';
    }
    body += "\\par\n";
  }
  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\uc1\n{\\fonttbl";
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    out += "{\\f" + std::to_string(i) + "\\fnil ";
    AppendEscaped(out, fonts[i]);
    out += ";}";
  }
  // The lone ";" is the empty entry 0 that the indexes written above leave room for.
  out += "}\n{\\colortbl ;";
  for (const uint32_t c : colors) {
    out += "\\red" + std::to_string(c >> 16 & 0xFF) + "\\green" + std::to_string(c >> 8 & 0xFF) +
           "\\blue" + std::to_string(c & 0xFF) + ';';
  }
  out += "}\n";
  out += body;
  out += "}\n";
  return out;
}

RichDocument PlainTextDocument(std::string_view utf8) {
  RichDocument d;
  std::size_t start = 0;
  auto add = [&](std::size_t end) {
    RichParagraph p;
    // An empty line becomes a paragraph without runs.
    if (end > start) p.runs.push_back(RichRun{std::string(utf8.substr(start, end - start))});
    d.paragraphs.push_back(std::move(p));
  };
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] == '\r' || utf8[i] == '\n') {
      add(i);
      // Steps over the LF of a CR LF pair, which would otherwise add an empty paragraph.
      if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  // A line end at the very end opens no further paragraph: "a\n" gives one, and so does an empty
  // text.
  if (start < utf8.size() || utf8.empty()) add(utf8.size());
  return d;
}

}  // namespace parlino::platform
