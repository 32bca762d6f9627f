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

// Prints records `first` to `last` (1-based, inclusive; nothing: to the end)
// of one file of `database`. `file` is a file name with or without ".dic"
// (english, spanish, extend, refeng, refspa, extra, indexes, indices,
// irreging, similars, noconj, fields, summary). False with the reason in
// `error` for an unknown file, a missing or damaged one.
bool DumpDatabaseFile(const std::filesystem::path& database, std::string file, int64_t first,
                      std::optional<int64_t> last, std::ostream& out, std::string& error);

}  // namespace parlino::builder
