// Reader of the builder's TSV source files: a header row of column names,
// then one record per line, fields split at TAB. It checks the shape (known,
// unique and required columns, field counts, stray blanks) and offers typed,
// range-checked field access that reports problems with file, line and
// column through Diagnostics.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/Diagnostics.h"

namespace parlino::builder {

struct TsvColumn {
  std::string_view name;
  bool required = false;
};

class TsvTable {
 public:
  struct Row {
    int line = 0;
    std::vector<std::string> fields;  // as written (UTF-8), one per header column
  };

  // Parses `text`, the content of a file called `fileName` (used in
  // messages). Lines that are empty, blank, or begin with '#' are skipped.
  // Problems go to `diagnostics`; rows with the wrong field count are left
  // out. Returns nothing only when there is no usable header.
  static std::optional<TsvTable> Parse(std::string_view fileName, std::string_view text,
                                       std::span<const TsvColumn> schema,
                                       Diagnostics& diagnostics);
  // Reads the file and parses it; a file that cannot be read is an error.
  static std::optional<TsvTable> Read(const std::filesystem::path& path,
                                      std::span<const TsvColumn> schema,
                                      Diagnostics& diagnostics);

  const std::string& FileName() const { return fileName_; }
  const std::vector<Row>& Rows() const { return rows_; }
  // 1-based column number of a schema column in this file, 0 when absent.
  int ColumnNumber(std::string_view name) const;
  // The field of a row in the named column; empty when the column is absent.
  std::string_view Field(const Row& row, std::string_view name) const;
  SourcePlace Place(const Row& row, std::string_view column) const;

 private:
  std::string fileName_;
  std::vector<std::string> header_;
  std::vector<Row> rows_;
};

// Typed access to the fields of one row; every problem is reported with the
// row's line and the field's column, and the getters then give their
// fallback so that reading can go on and find further errors.
class TsvFields {
 public:
  TsvFields(const TsvTable& table, const TsvTable::Row& row, Diagnostics& diagnostics)
      : table_(table), row_(row), diagnostics_(diagnostics) {}

  std::string_view Raw(std::string_view column) const { return table_.Field(row_, column); }
  bool Has(std::string_view column) const { return !Raw(column).empty(); }
  SourcePlace Place(std::string_view column) const { return table_.Place(row_, column); }
  void Error(std::string_view column, std::string_view message) const;

  // The field converted to cp1252; nothing (with an error) when a character
  // has no cp1252 form.
  std::optional<std::string> Cp1252(std::string_view column) const;
  // A decimal integer in [0, max]; empty gives `fallback` without error.
  // Named in the message: "Nivel is 8, above its limit 7".
  int64_t Number(std::string_view column, int64_t max, int64_t fallback = 0) const;
  // The same, but empty gives nothing.
  std::optional<int64_t> OptionalNumber(std::string_view column, int64_t max) const;

 private:
  const TsvTable& table_;
  const TsvTable::Row& row_;
  Diagnostics& diagnostics_;
};

// UTF-8 text to cp1252; nothing when it is not valid UTF-8 or holds a
// character cp1252 lacks. `badIndex` then receives the 0-based index (in
// characters) of the first offending one.
std::optional<std::string> StrictUtf8ToCp1252(std::string_view utf8, size_t* badIndex = nullptr);

// A decimal integer without sign, or nothing.
std::optional<int64_t> ParseDecimal(std::string_view text);

}  // namespace parlino::builder
