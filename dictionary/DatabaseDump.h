// The builder's debugging dump: any record of a database folder printed back
// as text (UTF-8), one record per line, read through the same codec the
// library uses.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace parlino::builder {

// Which records to print: a range of record numbers, or the records of a
// headword.
struct DumpSelection {
  int64_t first = 1;
  std::optional<int64_t> last;  // nothing: to the end
  // UTF-8. When given, the records of this headword (compared in dictionary
  // order: accents and case ignored, "?" any one character) instead of a
  // range: entries of english and spanish, and records of verbos with a
  // text field that is the word.
  std::optional<std::string> word;
};

// Prints the selected records (1-based, inclusive) of one file of
// `database`. `file` is a file name with or without ".dic" (english,
// spanish, extend, refeng, refspa, extra, indexes, indices, irreging,
// similars, noconj, fields, summary, verbos). False with the reason in
// `error` for an unknown file, a missing or damaged one, a headword asked of
// a file without headwords, or when nothing was selected (the error then
// says what the file holds).
bool DumpDatabaseFile(const std::filesystem::path& database, std::string file,
                      const DumpSelection& which, std::ostream& out, std::string& error);

// Whether DumpDatabaseFile knows `file` and, with `byWord`, can look a
// headword up in it.
bool DumpCanSelect(std::string file, bool byWord);

}  // namespace parlino::builder
