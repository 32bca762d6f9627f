// Writes a DatabaseImage as a database folder. The record files use the
// packed forms of wordbank32/RegistroEmpacado.h; the others are laid out
// here, little-endian, field by field:
//
// refeng.dic, refspa.dic: 5-byte link records, grouped by the entry they
// belong to (refeng by English entry, refspa by Spanish entry); an entry's
// Traduccion is the number (from 1) of its group's first record.
//   0-3  uint32: b12-31 Spanish position, b0-11 English position b8-19
//   4    English position b0-7
//   Example: Spanish 3, English 0x1234 -> 0x00003012 -> 12 30 00 00 34.
// extra.dic: 41-byte combination records, record n for combination n.
//   0-21 zero; 22 b7 set when FlagA is false, b6 FlagB; 23 zero;
//   24-40 the codes of list 1, a zero byte, the codes of list 2, zero-filled.
// indices.dic (Spanish), indexes.dic (English): 8-byte keys, key k the first
//   (at most 7) characters of the headword at position 50k + 1, zero-padded.
// irreging.dic: 30-byte records: 0-11 FirstForm blank-padded to 11 and a
//   zero, 12 zero; 13-24 SecondForm the same (11 blanks for none), 25 zero;
//   26-29 int32 base verb's English position.
// similars.dic: 9-byte records sorted by key: 0-3 uint32 key, 4-7 int32
//   value, 8 kind.
// noconj.dic, fields.dic: cp1252 text, one line per word or field name, each
//   ended by CR LF.
// summary.dic: 4234 bytes: 0 major version, 1 minor version, 2-9 release date
//   (IEEE double, days since 30 December 1899), 10-33 checksums of english,
//   spanish, verbos, refeng, refspa and extra (int32 each, ImageChecksum),
//   34-145 zero, 146-1165 English entries per subject field j = 1..255 (int32
//   at 142 + 4j), 1166-2185 Spanish entries per field (int32 at 1162 + 4j),
//   2186-4233 zero.
// verbos.dic: the conjugation library's data as given, with the database's
//   Spanish verbs added when a completer is set (empty when the build was
//   given none).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/DatabaseImage.h"
#include "dictionary/Diagnostics.h"

namespace parlino::builder {

inline constexpr size_t kLinkRecordBytes = 5;
inline constexpr size_t kCombinationRecordBytes = 41;
inline constexpr size_t kCombinationFlagsByte = 22;
inline constexpr size_t kCombinationListsByte = 24;
inline constexpr size_t kIndexKeyBytes = 8;
inline constexpr size_t kIrregularRecordBytes = 30;
inline constexpr size_t kIrregularFormWidth = 11;
inline constexpr size_t kSimilarRecordBytes = 9;
inline constexpr size_t kSummaryBytes = 4234;
inline constexpr size_t kSummaryChecksums = 10;
inline constexpr size_t kSummaryFirstCounts = 142;    // + 4j
inline constexpr size_t kSummarySecondCounts = 1162;  // + 4j

// Every file the builder writes, in a fixed order. A folder that holds
// anything else is not replaced by a new build.
inline constexpr std::string_view kDatabaseFiles[] = {
    "english.dic", "spanish.dic", "extend.dic",  "refeng.dic",   "refspa.dic",
    "extra.dic",   "indexes.dic", "indices.dic", "irreging.dic", "noconj.dic",
    "fields.dic",  "similars.dic", "verbos.dic", "summary.dic"};

using Bytes = std::vector<uint8_t>;

// The content of each file, as it will be written. Entries that fail to
// pack are reported and left out (the build then fails).
Bytes EncodeEntries(const std::vector<ImageEntry>& entries, Language language,
                    Diagnostics& diagnostics);
Bytes EncodeContinuations(const std::vector<std::string>& continuations);
Bytes EncodeLinks(const std::vector<ImageLink>& links);
Bytes EncodeCombinations(const std::vector<ImageCombination>& combinations);
Bytes EncodeIndexKeys(const std::vector<std::string>& keys);
Bytes EncodeIrregularForms(const std::vector<ImageIrregularForm>& forms);
Bytes EncodeSimilars(const std::vector<ImageSimilar>& similars);
Bytes EncodeLines(const std::vector<std::string>& lines);

// A whole file's bytes; nothing, with the path and the cause in `error` when
// given, when it cannot be read. As the library's readers do, it refuses
// without waiting what is not a regular file (a named pipe, a device, a
// folder) and a file above the limit of its name (64 MiB for a name the
// database does not use), so no input makes it hang or read without end.
std::optional<Bytes> ReadFileBytes(const std::filesystem::path& path, std::string* error = nullptr);

// The six checksums in file order: english, spanish, verbos, refeng, refspa,
// extra.
using SummaryChecksums = std::array<uint32_t, 6>;
Bytes EncodeSummary(const DatabaseImage& image, const SummaryChecksums& checksums);

// Turns the given verbos.dic into the database's own; nullopt with the
// reason in `error` when it cannot.
using VerbosCompleter =
    std::function<std::optional<Bytes>(const Bytes& verbos, const DatabaseImage& image, std::string& error)>;

struct WriteOptions {
  // verbos.dic to copy into the database; none: an empty verbos.dic.
  std::optional<std::filesystem::path> verbos;
  // Applied to that file before it is written and summed; none: it is
  // copied as it is.
  VerbosCompleter completeVerbos;
};

// Writes every file into a new folder beside `output` and then puts it in
// place of `output` in one rename, so that a failed build leaves no half
// database behind. An existing `output` is replaced only when it holds
// nothing but database files. False, with the reason reported, on failure.
bool WriteDatabase(const DatabaseImage& image, const std::filesystem::path& output,
                   const WriteOptions& options, Diagnostics& diagnostics);

}  // namespace parlino::builder
