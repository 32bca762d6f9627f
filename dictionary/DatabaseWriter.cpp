/*
 * Encodes a DatabaseImage into the bytes of each database file and puts the finished folder in
 * place of the old one. WriteDatabase checks the target, encodes everything in memory, takes the
 * checksums that the summary needs, writes all files to a temporary sibling folder and only then
 * swaps folders by renaming. The Encode functions each return the full content of one file and
 * depend on record order, since a record's number is its place in the file. Problems are reported
 * through Diagnostics, and a failure before the swap leaves an existing database untouched.
 */
#include "dictionary/DatabaseWriter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include <unistd.h>

#include "common/FlujoDeDatos.h"
#include "common/ImageChecksum.h"
#include "common/LimitesDeArchivos.h"
#include "wordbank32/RegistroEmpacado.h"

namespace parlino::builder {
namespace {

namespace fs = std::filesystem;

// Lowest byte first, the order the dump's U32 reads back. `out` must already be large enough, as
// nothing is appended.
void PutU32(Bytes& out, size_t at, uint32_t v) {
  for (int k = 0; k < 4; ++k) out[at + k] = static_cast<uint8_t>(v >> (8 * k));
}

// Text longer than `width` is cut, and text that fills it exactly gets no terminator, so readers
// must stop at the width as well as at the padding.
void PutPaddedText(Bytes& out, size_t at, std::string_view text, size_t width, uint8_t pad) {
  for (size_t k = 0; k < width; ++k)
    out[at + k] = k < text.size() ? static_cast<uint8_t>(text[k]) : pad;
}

bool WriteFile(const fs::path& path, const Bytes& bytes, Diagnostics& diagnostics) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // The stream is tested after close because a buffered write may fail only when it is flushed. A
  // failed open leaves the stream in error too, so one test covers all three steps.
  if (!out) {
    diagnostics.Error("cannot write " + path.string());
    return false;
  }
  return true;
}

// The whole file name must match an entry of the list, case included.
bool IsDatabaseFile(const fs::path& name) {
  return std::find(std::begin(kDatabaseFiles), std::end(kDatabaseFiles), name.string()) !=
         std::end(kDatabaseFiles);
}

// Whether a build may replace this folder: it holds only database files.
bool MayReplace(const fs::path& folder, Diagnostics& diagnostics) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    diagnostics.Error(folder.string() + " exists and is not a folder; not replaced");
    return false;
  }
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
    // One foreign file or subfolder is enough to refuse, because the old folder is deleted whole
    // after the swap. An empty folder passes.
    if (!e.is_regular_file() || !IsDatabaseFile(e.path().filename())) {
      diagnostics.Error(folder.string() + " holds " + e.path().filename().string() +
                        ", which is not a database file; not replaced");
      return false;
    }
  }
  // If the folder cannot be opened the iterator is already at its end, so the loop does nothing
  // and the failure shows up only here.
  if (ec) {
    diagnostics.Error("cannot list " + folder.string() + ": " + ec.message());
    return false;
  }
  return true;
}

}  // namespace

std::optional<Bytes> ReadFileBytes(const fs::path& path, std::string* error) {
  std::int64_t limit = TamanoMaximoDeArchivo(path.filename().string());
  // A file name without a limit of its own gets the verbos limit, since the verbos source passed
  // in the options may have any name.
  if (limit < 0) limit = kMaxBytesDeVerbos;
  Bytes bytes;
  if (!LeerArchivoCompleto(path, limit, bytes, error)) return std::nullopt;
  return bytes;
}

// Entry i is written at i * size, so its position is never stored by this function but follows
// from its place. An entry that does not pack is reported and the loop goes on, which lists all
// bad entries in one run; the bytes are only fit to write when no error was added.
Bytes EncodeEntries(const std::vector<ImageEntry>& entries, Language language,
                    Diagnostics& diagnostics) {
  const bool english = language == Language::English;
  const size_t size = english ? kBytesEmpacadoIngles : kBytesEmpacadoEspanol;
  Bytes out(entries.size() * size);
  for (size_t i = 0; i < entries.size(); ++i) {
    const TRegistroPalabra& r = entries[i].record;
    const bool packed =
        english ? EmpacarRegistroIngles(r, std::span<uint8_t, kBytesEmpacadoIngles>(
                                               out.data() + i * size, kBytesEmpacadoIngles))
                : EmpacarRegistroEspanol(r, std::span<uint8_t, kBytesEmpacadoEspanol>(
                                                out.data() + i * size, kBytesEmpacadoEspanol));
    if (!packed) diagnostics.Error(entries[i].place, "'" + entries[i].id + "' does not pack");
  }
  return out;
}

Bytes EncodeContinuations(const std::vector<std::string>& continuations) {
  Bytes out(continuations.size() * kBytesContinuacion);
  for (size_t i = 0; i < continuations.size(); ++i)
    PutPaddedText(out, i * kBytesContinuacion, continuations[i], kBytesContinuacion, 0);
  return out;
}

// Each position gets 20 bits, so it must not exceed 1048575. Spanish 3 and English 1000 give the
// word 3 * 4096 + 3 = 12291 and a fifth byte of 232, since 1000 is 3 * 256 + 232.
Bytes EncodeLinks(const std::vector<ImageLink>& links) {
  Bytes out(links.size() * kLinkRecordBytes);
  for (size_t i = 0; i < links.size(); ++i) {
    const auto spanish = static_cast<uint32_t>(links[i].spanish);
    const auto english = static_cast<uint32_t>(links[i].english);
    PutU32(out, i * kLinkRecordBytes, (spanish << 12) | ((english >> 8) & 0xFFF));
    out[i * kLinkRecordBytes + 4] = static_cast<uint8_t>(english & 0xFF);
  }
  return out;
}

Bytes EncodeCombinations(const std::vector<ImageCombination>& combinations) {
  Bytes out(combinations.size() * kCombinationRecordBytes);
  for (size_t i = 0; i < combinations.size(); ++i) {
    const ImageCombination& c = combinations[i];
    uint8_t* r = out.data() + i * kCombinationRecordBytes;
    // flagA is stored inverted, so a combination with the default flags has a zero byte here;
    // flagA false with flagB true gives 0xC0.
    r[kCombinationFlagsByte] = static_cast<uint8_t>((c.flagA ? 0 : 0x80) | (c.flagB ? 0x40 : 0));
    size_t at = kCombinationListsByte;
    // Both lists and the zero between them must fit in the record, and no code may be zero,
    // because a zero ends a list when it is read back. The rest of the record is already zero and
    // closes the second list.
    for (uint8_t code : c.list1) r[at++] = code;
    ++at;  // the zero between the lists
    for (uint8_t code : c.list2) r[at++] = code;
  }
  return out;
}

Bytes EncodeIndexKeys(const std::vector<std::string>& keys) {
  Bytes out(keys.size() * kIndexKeyBytes);
  for (size_t i = 0; i < keys.size(); ++i)
    PutPaddedText(out, i * kIndexKeyBytes, keys[i], kIndexKeyBytes, 0);
  return out;
}

// Forms are padded with blanks, not zeros as in the other files. The second form starts at byte 13
// and the base position at byte 26; bytes not covered by a field stay zero.
Bytes EncodeIrregularForms(const std::vector<ImageIrregularForm>& forms) {
  Bytes out(forms.size() * kIrregularRecordBytes);
  for (size_t i = 0; i < forms.size(); ++i) {
    const size_t at = i * kIrregularRecordBytes;
    PutPaddedText(out, at, forms[i].firstForm, kIrregularFormWidth, ' ');
    PutPaddedText(out, at + 13, forms[i].secondForm, kIrregularFormWidth, ' ');
    PutU32(out, at + 26, static_cast<uint32_t>(forms[i].basePosition));
  }
  return out;
}

Bytes EncodeSimilars(const std::vector<ImageSimilar>& similars) {
  Bytes out(similars.size() * kSimilarRecordBytes);
  for (size_t i = 0; i < similars.size(); ++i) {
    const size_t at = i * kSimilarRecordBytes;
    PutU32(out, at, similars[i].key);
    // A negative value keeps its bit pattern through the cast, and the dump casts it back: -1 is
    // stored as four 0xFF bytes.
    PutU32(out, at + 4, static_cast<uint32_t>(similars[i].value));
    out[at + 8] = similars[i].kind;
  }
  return out;
}

// An empty string still yields a line, which keeps line n of fields.dic on field n.
Bytes EncodeLines(const std::vector<std::string>& lines) {
  Bytes out;
  for (const std::string& line : lines) {
    out.insert(out.end(), line.begin(), line.end());
    out.push_back('\r');
    out.push_back('\n');
  }
  return out;
}

// The checksums must come in the order english, spanish, verbos, refeng, refspa, extra, which is
// the order the dump looks them up in.
Bytes EncodeSummary(const DatabaseImage& image, const SummaryChecksums& checksums) {
  Bytes out(kSummaryBytes, 0);
  out[0] = image.info.majorVersion;
  out[1] = image.info.minorVersion;
  const auto date = std::bit_cast<uint64_t>(image.info.releaseDate);
  for (int k = 0; k < 8; ++k) out[2 + k] = static_cast<uint8_t>(date >> (8 * k));
  for (size_t k = 0; k < checksums.size(); ++k) PutU32(out, kSummaryChecksums + 4 * k, checksums[k]);
  // Field 1 is written 4 bytes after each table's offset. Slot 0 is not written, as no field has
  // that number.
  for (size_t j = 1; j <= 255; ++j) {
    PutU32(out, kSummaryFirstCounts + 4 * j, static_cast<uint32_t>(image.englishFieldCounts[j]));
    PutU32(out, kSummarySecondCounts + 4 * j, static_cast<uint32_t>(image.spanishFieldCounts[j]));
  }
  return out;
}

bool WriteDatabase(const DatabaseImage& image, const fs::path& output, const WriteOptions& options,
                   Diagnostics& diagnostics) {
  // Made absolute so that a bare name such as "db" also has a parent folder, where the temporary
  // folders will go.
  fs::path target = fs::absolute(output).lexically_normal();
  if (!target.has_filename()) target = target.parent_path();  // "db/" names "db"
  if (!target.has_filename() || target == target.root_path()) {
    diagnostics.Error("output " + output.string() + " names no folder");
    return false;
  }
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  if (ec) {
    diagnostics.Error("cannot create " + target.parent_path().string() + ": " + ec.message());
    return false;
  }
  const bool replacing = fs::exists(target, ec);
  // Checked before any encoding or writing, so a refusal leaves the folder as it was.
  if (replacing && !MayReplace(target, diagnostics)) return false;

  // Both temporary folders are siblings of the target, so the swap needs only renames within one
  // parent. The process id keeps two builds running at once from using the same names.
  const std::string stem = "." + target.filename().string() + "." + std::to_string(::getpid());
  const fs::path building = target.parent_path() / (stem + ".building");
  const fs::path previous = target.parent_path() / (stem + ".previous");
  fs::remove_all(building, ec);
  fs::remove_all(previous, ec);
  if (!fs::create_directory(building, ec)) {
    diagnostics.Error("cannot create " + building.string() + ": " + ec.message());
    return false;
  }
  // Uses its own error code so that cleaning up does not overwrite `ec`. It returns false so that
  // callers can write `return fail()`.
  const auto fail = [&]() {
    std::error_code ignored;
    fs::remove_all(building, ignored);
    return false;
  };

  // Stays empty when no verbos file is given; verbos.dic is then written with no bytes, and its
  // checksum is that of empty content.
  Bytes verbos;
  if (options.verbos) {
    std::string unread;
    std::optional<Bytes> content = ReadFileBytes(*options.verbos, &unread);
    if (!content) {
      diagnostics.Error(unread);
      return fail();
    }
    verbos = std::move(*content);
    // The completion step sees the image and replaces the content, so it has to run before the
    // checksums are taken.
    if (options.completeVerbos) {
      std::string error;
      std::optional<Bytes> completed = options.completeVerbos(verbos, image, error);
      if (!completed) {
        diagnostics.Error(options.verbos->string() + ": " + error);
        return fail();
      }
      verbos = std::move(*completed);
    }
  }

  // A separate Diagnostics makes the test below react to packing errors alone, not to errors the
  // caller's object already held. The messages are then passed on.
  Diagnostics packing;
  const Bytes english = EncodeEntries(image.english, Language::English, packing);
  const Bytes spanish = EncodeEntries(image.spanish, Language::Spanish, packing);
  if (packing.HasErrors()) {
    for (const std::string& m : packing.Messages()) diagnostics.Error(m);
    return fail();
  }
  const Bytes refeng = EncodeLinks(image.englishLinks);
  const Bytes refspa = EncodeLinks(image.spanishLinks);
  const Bytes extra = EncodeCombinations(image.combinations);
  // Taken from the very bytes written below. Changing any of these six after this point would make
  // the dump report a mismatch.
  const SummaryChecksums checksums = {ImageChecksum(english), ImageChecksum(spanish),
                                      ImageChecksum(verbos),  ImageChecksum(refeng),
                                      ImageChecksum(refspa),  ImageChecksum(extra)};
  const std::pair<std::string_view, Bytes> files[] = {
      {"english.dic", english},
      {"spanish.dic", spanish},
      {"extend.dic", EncodeContinuations(image.continuations)},
      {"refeng.dic", refeng},
      {"refspa.dic", refspa},
      {"extra.dic", extra},
      {"indexes.dic", EncodeIndexKeys(image.englishIndexKeys)},
      {"indices.dic", EncodeIndexKeys(image.spanishIndexKeys)},
      {"irreging.dic", EncodeIrregularForms(image.irregularForms)},
      {"noconj.dic", EncodeLines(image.noConjugation)},
      {"fields.dic", EncodeLines(image.fieldLines)},
      {"similars.dic", EncodeSimilars(image.similars)},
      {"verbos.dic", verbos},
      {"summary.dic", EncodeSummary(image, checksums)},
  };
  for (const auto& [name, bytes] : files) {
    if (!WriteFile(building / name, bytes, diagnostics)) return fail();
  }

  // A folder cannot be renamed onto one that still holds files, so the old database is first moved
  // aside. It is kept until the new one is in place.
  if (replacing) {
    fs::rename(target, previous, ec);
    if (ec) {
      diagnostics.Error("cannot move " + target.string() + " aside: " + ec.message());
      return fail();
    }
  }
  fs::rename(building, target, ec);
  if (ec) {
    diagnostics.Error("cannot rename " + building.string() + " to " + target.string() + ": " +
                      ec.message());
    std::error_code ignored;
    // Tries to put the old database back under its name. The result goes to a separate code, as
    // the error worth reporting is the failed rename above.
    if (replacing) fs::rename(previous, target, ignored);
    return fail();
  }
  // The new database is already in place, so a failure to delete the old folder does not fail the
  // build.
  if (replacing) fs::remove_all(previous, ec);
  return true;
}

}  // namespace parlino::builder
