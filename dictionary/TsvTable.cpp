/*
 * Turns TSV text into rows of UTF-8 fields and reads those fields back as cp1252 text or bounded
 * numbers. Read loads a file's bytes and hands them to Parse, which takes the first line that is
 * neither blank nor a comment as the header, checks it against the schema, then keeps the rows
 * that fit it. A kept row carries its line number, so a later getter of TsvFields can still report
 * the exact place. Problems collect in the shared Diagnostics while parsing goes on, so a table
 * can be returned although errors were reported; callers must look at both.
 */
#include "dictionary/TsvTable.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "common/Cp1252.h"

namespace parlino::builder {
namespace {

// An empty line counts as blank too, so a caller that has ruled blanks out may use front() and
// back().
bool IsBlankLine(std::string_view line) {
  for (char c : line)
    if (c != ' ' && c != '\t') return false;
  return true;
}

// Gives one field more than there are tabs, keeping empty ones: "a\t\tb" gives "a", "" and "b",
// and a trailing tab gives an empty last field. Parse's field count depends on this.
std::vector<std::string> SplitTabs(std::string_view line) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) {
      out.emplace_back(line.substr(start));
      return out;
    }
    out.emplace_back(line.substr(start, tab - start));
    start = tab + 1;
  }
}

// Decodes one UTF-8 character at `i`; nothing for a malformed sequence.
std::optional<char32_t> DecodeUtf8(std::string_view s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  int extra;
  char32_t cp;
  if (b0 < 0x80) {
    ++i;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    return std::nullopt;
  }
  // i + extra is the index of the last continuation byte, so a sequence cut off by the end of the
  // text stops here, before the loop reads past it.
  if (i + extra >= s.size()) return std::nullopt;
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    // Each continuation byte adds six bits: C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9, "é".
    cp = (cp << 6) | (b & 0x3F);
  }
  // Smallest code point allowed for each number of extra bytes. It rejects overlong forms: C0 80
  // decodes to 0, below the 0x80 that two bytes need.
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  i += extra + 1;
  return cp;
}

}  // namespace

// Here i counts bytes and index counts characters; the two part at the first non-ASCII character.
// badIndex is written only on failure.
std::optional<std::string> StrictUtf8ToCp1252(std::string_view utf8, size_t* badIndex) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  size_t index = 0;
  while (i < utf8.size()) {
    std::optional<char32_t> cp = DecodeUtf8(utf8, i);
    int byte = cp ? CodePointToCp1252(*cp) : -1;
    if (byte < 0) {
      if (badIndex) *badIndex = index;
      return std::nullopt;
    }
    out.push_back(static_cast<char>(byte));
    ++index;
  }
  return out;
}

// The limit of 12 characters keeps the value at or below 999,999,999,999, so the int64_t sum
// cannot overflow. Leading zeros are accepted but count towards the 12.
std::optional<int64_t> ParseDecimal(std::string_view text) {
  if (text.empty() || text.size() > 12) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<TsvTable> TsvTable::Parse(std::string_view fileName, std::string_view text,
                                        std::span<const TsvColumn> schema,
                                        Diagnostics& diagnostics) {
  TsvTable table;
  table.fileName_ = std::string(fileName);
  // A byte order mark left in place would become part of the first column's name and make it
  // unknown.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

  bool haveHeader = false;
  bool headerUsable = true;
  int lineNumber = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    // Counted before blank and comment lines are skipped, so reported numbers match the file as an
    // editor shows it.
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (IsBlankLine(line) || line.front() == '#') continue;

    std::vector<std::string> fields = SplitTabs(line);
    if (!haveHeader) {
      haveHeader = true;
      for (size_t c = 0; c < fields.size(); ++c) {
        SourcePlace place{table.fileName_, lineNumber, static_cast<int>(c + 1)};
        const std::string& name = fields[c];
        bool known = false;
        for (const TsvColumn& col : schema) known = known || col.name == name;
        if (!known) {
          diagnostics.Error(place, "unknown column '" + name + "'");
          headerUsable = false;
        }
        // Compares with earlier columns only, so the error is placed at the repetition, not at the
        // first use.
        for (size_t d = 0; d < c; ++d) {
          if (fields[d] == name) {
            diagnostics.Error(place, "column '" + name + "' appears twice");
            headerUsable = false;
          }
        }
      }
      for (const TsvColumn& col : schema) {
        bool present = false;
        for (const std::string& name : fields) present = present || name == col.name;
        if (col.required && !present) {
          diagnostics.Error(SourcePlace{table.fileName_, lineNumber, 0},
                            "required column '" + std::string(col.name) + "' is missing");
          headerUsable = false;
        }
      }
      table.header_ = std::move(fields);
      // Reading goes on even after a bad header, so the rows' own errors are reported in the same
      // run.
      continue;
    }

    if (fields.size() != table.header_.size()) {
      // Points at the first surplus or missing field: 4 fields under a header of 3 give column 4,
      // and 2 fields give column 3.
      const size_t shorter = std::min(fields.size(), table.header_.size());
      diagnostics.Error(SourcePlace{table.fileName_, lineNumber, static_cast<int>(shorter + 1)},
                        "row has " + std::to_string(fields.size()) + " fields, the header " +
                            std::to_string(table.header_.size()));
      continue;
    }
    bool rowOk = true;
    for (size_t c = 0; c < fields.size(); ++c) {
      std::string& f = fields[c];
      // A field of blanks alone becomes empty, so that Has and the number getters treat it as not
      // given.
      if (IsBlankLine(f)) {
        f.clear();
      } else if (f.front() == ' ' || f.back() == ' ') {
        diagnostics.Error(SourcePlace{table.fileName_, lineNumber, static_cast<int>(c + 1)},
                          "field '" + table.header_[c] + "' has leading or trailing blanks");
        rowOk = false;
      }
    }
    if (rowOk) table.rows_.push_back(Row{lineNumber, std::move(fields)});
  }

  if (!haveHeader) {
    diagnostics.Error(SourcePlace{table.fileName_, 0, 0}, "no header row");
    return std::nullopt;
  }
  if (!headerUsable) return std::nullopt;
  return table;
}

std::optional<TsvTable> TsvTable::Read(const std::filesystem::path& path,
                                       std::span<const TsvColumn> schema,
                                       Diagnostics& diagnostics) {
  // Binary mode keeps the bytes as they are on each platform; Parse removes the '\r' of CRLF line
  // ends itself.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    diagnostics.Error(SourcePlace{path.filename().string(), 0, 0}, "cannot be read");
    return std::nullopt;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    diagnostics.Error(SourcePlace{path.filename().string(), 0, 0}, "cannot be read");
    return std::nullopt;
  }
  return Parse(path.filename().string(), text, schema, diagnostics);
}

int TsvTable::ColumnNumber(std::string_view name) const {
  for (size_t c = 0; c < header_.size(); ++c)
    if (header_[c] == name) return static_cast<int>(c + 1);
  return 0;
}

std::string_view TsvTable::Field(const Row& row, std::string_view name) const {
  const int c = ColumnNumber(name);
  if (c == 0) return {};
  // Parse keeps only rows with as many fields as the header, so the index is in range for a row of
  // this table. The view points into the row and must not outlive it.
  return row.fields[c - 1];
}

SourcePlace TsvTable::Place(const Row& row, std::string_view column) const {
  return SourcePlace{fileName_, row.line, ColumnNumber(column)};
}

void TsvFields::Error(std::string_view column, std::string_view message) const {
  diagnostics_.Error(Place(column), message);
}

std::optional<std::string> TsvFields::Cp1252(std::string_view column) const {
  size_t bad = 0;
  std::optional<std::string> text = StrictUtf8ToCp1252(Raw(column), &bad);
  if (!text)
    Error(column, std::string(column) + ": character " + std::to_string(bad + 1) +
                      " is not valid UTF-8 or has no Windows-1252 form");
  return text;
}

// Nothing comes back both for an empty field and for a bad one; only the bad one adds an error.
std::optional<int64_t> TsvFields::OptionalNumber(std::string_view column, int64_t max) const {
  std::string_view raw = Raw(column);
  if (raw.empty()) return std::nullopt;
  std::optional<int64_t> value = ParseDecimal(raw);
  if (!value) {
    Error(column, std::string(column) + " '" + std::string(raw) + "' is not a number");
    return std::nullopt;
  }
  if (*value > max) {
    Error(column, std::string(column) + " is " + std::to_string(*value) +
                      ", above its limit " + std::to_string(max));
    return std::nullopt;
  }
  return value;
}

// The fallback also replaces a malformed or too large value, after its error is reported. It is
// not itself checked against max.
int64_t TsvFields::Number(std::string_view column, int64_t max, int64_t fallback) const {
  return OptionalNumber(column, max).value_or(fallback);
}

}  // namespace parlino::builder
