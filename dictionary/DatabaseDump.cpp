/*
 * Prints chosen records of one database file as UTF-8 text, one line per record. DumpDatabaseFile
 * takes the file's stem, looks up its record size, reads the whole file and compares its checksum
 * with the one in summary.dic. Files of variable records are then split into a vector up front,
 * while fixed-size records are decoded one by one inside the print loop. Both paths yield a
 * Record, whose line is printed and whose headwords, kept in cp1252, serve the search by word.
 * Decoding english or spanish also needs extend.dic, which is loaded into a context before the
 * loop starts.
 */
#include "dictionary/DatabaseDump.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <bit>
#include <cstring>
#include <iterator>
#include <memory>
#include <span>
#include <sstream>
#include <vector>

#include "common/ArchivosDiccionario.h"
#include "common/CaracteresEspanoles.h"
#include "common/Cp1252.h"
#include "common/ImageChecksum.h"
#include "dictionary/DatabaseWriter.h"
#include "wordbank32/RegistroEmpacado.h"

namespace parlino::builder {
namespace {

namespace fs = std::filesystem;

// Reads four bytes, lowest first, whatever the byte order of the machine: 01 02 00 00 gives 513.
// The caller must have checked that four bytes are there.
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// The files summary.dic keeps a checksum of, in its order.
constexpr std::array<const char*, 6> kSummedFiles = {"english", "spanish", "verbos",
                                                     "refeng",  "refspa",  "extra"};

// A line saying that `file` is not the file summary.dic keeps a checksum
// of, or empty when it is (or when the folder has no summary to compare).
std::string ChecksumNote(const fs::path& database, const std::string& file, const Bytes& bytes) {
  // The place in kSummedFiles is also the slot in the summary: refeng has index 3, so its checksum
  // lies 12 bytes after kSummaryChecksums. Reordering the array would compare files with each
  // other's sums.
  const auto k = std::find_if(kSummedFiles.begin(), kSummedFiles.end(),
                              [&](const char* name) { return file == name; });
  if (k == kSummedFiles.end()) return {};
  const std::optional<Bytes> summary = ReadFileBytes(database / "summary.dic");
  const size_t at = kSummaryChecksums + 4 * static_cast<size_t>(k - kSummedFiles.begin());
  // A missing or short summary only means there is nothing to compare, so a folder without one can
  // still be dumped.
  if (!summary || summary->size() < at + 4) return {};
  const uint32_t stored = U32(summary->data() + at);
  const uint32_t actual = ImageChecksum(bytes);
  if (stored == actual) return {};
  std::ostringstream note;
  note << file << ".dic does not match the checksum summary.dic holds for it (0x" << std::hex << stored
       << " stored, 0x" << actual << " found): the file may be damaged or replaced";
  return note.str();
}

// The text ends at the first zero or at the full width, so a field filled to its last byte needs
// no terminator.
std::string Text(const uint8_t* p, size_t width) {
  size_t n = 0;
  while (n < width && p[n] != 0) ++n;
  return Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(p), n));
}

// Zero values are left out to keep lines short; a name absent from a printed line therefore means
// zero, not an unreadable field.
void Field(std::ostream& out, const char* name, int64_t value) {
  if (value != 0) out << ' ' << name << '=' << value;
}

void PrintRecord(std::ostream& out, const TRegistroPalabra& r, bool english) {
  out << " \"" << Cp1252ToUtf8(r.Palabra) << '"';
  Field(out, "Traduccion", r.Traduccion);
  Field(out, "Extension", r.Extension);
  out << " ParteDeLaOracion=" << int{r.ParteDeLaOracion};
  Field(out, "ConAgregadas", r.ConAgregadas);
  Field(out, "Nivel", r.Nivel);
  Field(out, "MejorSinonimo", r.MejorSinonimo);
  Field(out, "Enlace1", r.Enlace1);
  Field(out, "Enlace2", r.Enlace2);
  Field(out, "Combinaciones", r.Combinaciones);
  Field(out, "Rasgo1", r.Rasgo1);
  Field(out, "Rasgo2", r.Rasgo2);
  Field(out, "Rasgo3", r.Rasgo3);
  Field(out, "Rasgo4", r.Rasgo4);
  Field(out, "Rasgo5", r.Rasgo5);
  Field(out, "Rasgo6", r.Rasgo6);
  Field(out, "Indicadores", r.Indicadores);
  Field(out, "CampoTematico", r.CampoTematico);
  Field(out, "TraduccionesDeUsuario", r.TraduccionesDeUsuario);
  // The two languages store different grammatical fields, so only those of the record's own
  // language are printed.
  if (english) {
    Field(out, "RasgoIngles1", r.RasgoIngles1);
    Field(out, "RasgoIngles2", r.RasgoIngles2);
    Field(out, "NumeroIngles", r.NumeroIngles);
    Field(out, "RasgoIngles3", r.RasgoIngles3);
  } else {
    Field(out, "Subcategoria", r.Subcategoria);
    Field(out, "RasgoDeSubcategoria", r.RasgoDeSubcategoria);
    Field(out, "Genero", r.Genero);
    Field(out, "Numero", r.Numero);
    Field(out, "Rasgo7", r.Rasgo7);
  }
}

// The record size of a file of fixed-size records; 0 for the text files
// (noconj, fields: one record per line) and verbos (records of their own
// length); nullopt for a file the dump does not know.
std::optional<size_t> RecordBytes(const std::string& file) {
  if (file == "english") return kBytesEmpacadoIngles;
  if (file == "spanish") return kBytesEmpacadoEspanol;
  if (file == "extend") return kBytesContinuacion;
  if (file == "refeng" || file == "refspa") return kLinkRecordBytes;
  if (file == "extra") return kCombinationRecordBytes;
  if (file == "indexes" || file == "indices") return kIndexKeyBytes;
  if (file == "irreging") return kIrregularRecordBytes;
  if (file == "similars") return kSimilarRecordBytes;
  if (file == "summary") return kSummaryBytes;
  if (file == "noconj" || file == "fields" || file == "verbos") return 0;
  return std::nullopt;
}

// The length test leaves a bare ".dic" as it is, so it is later rejected as an unknown file
// instead of becoming an empty name.
std::string FileStem(std::string file) {
  if (file.size() > 4 && file.ends_with(".dic")) file.resize(file.size() - 4);
  return file;
}

bool HasHeadwords(const std::string& file) {
  return file == "english" || file == "spanish" || file == "verbos";
}

// One record as the dump prints it, and the texts a headword is looked up in.
struct Record {
  std::string line;
  std::vector<std::string> headwords;  // cp1252
};

// verbos.dic (formbank32/TablasDeConjugacion.h): a 16-byte header, then
// records of a kind, two numbers and length-prefixed texts.
constexpr size_t kVerbosHeaderBytes = 16;
// The kind byte is the index here. Kinds 1 to 8 have names, 0 prints as "?", and a larger one such
// as 9 prints as "kind9", so an unfamiliar record still shows up in the dump.
constexpr const char* kVerbosKinds[] = {"?",        "ending",     "class",   "template", "suffix",
                                        "infinitive", "english", "doubling", "position"};

// Reads as many records as the header announces; bytes after the last of them are ignored. On
// failure `records` keeps what was read so far, and the caller drops it by returning at once.
bool ReadVerbosRecords(const Bytes& bytes, std::vector<Record>& records, std::string& error) {
  if (bytes.size() < kVerbosHeaderBytes || std::memcmp(bytes.data(), "PLVERBOS", 8) != 0) {
    error = "verbos.dic has no verbos.dic header";
    return false;
  }
  const uint32_t count = U32(bytes.data() + 12);
  size_t at = kVerbosHeaderBytes;
  for (uint32_t n = 1; n <= count; ++n) {
    // Each record opens with 10 fixed bytes: the kind, the number of texts, and two signed 32-bit
    // numbers at offsets 2 and 6.
    if (at + 10 > bytes.size()) {
      error = "verbos.dic ends inside record " + std::to_string(n);
      return false;
    }
    Record r;
    const uint8_t kind = bytes[at];
    const uint8_t texts = bytes[at + 1];
    r.line = std::string(kind < std::size(kVerbosKinds) ? kVerbosKinds[kind] : "kind" + std::to_string(kind)) +
             ' ' + std::to_string(static_cast<int32_t>(U32(bytes.data() + at + 2))) + ' ' +
             std::to_string(static_cast<int32_t>(U32(bytes.data() + at + 6)));
    at += 10;
    for (uint8_t t = 0; t < texts; ++t) {
      // The first test makes the length byte readable before the second uses it. A length of 3 at
      // offset 20 covers bytes 21 to 23, so the file must hold at least 24 bytes.
      if (at >= bytes.size() || at + 1 + bytes[at] > bytes.size()) {
        error = "verbos.dic ends inside record " + std::to_string(n);
        return false;
      }
      const std::string text(reinterpret_cast<const char*>(bytes.data() + at + 1), bytes[at]);
      r.line += " \"" + Cp1252ToUtf8(text) + '"';
      // The raw cp1252 text is kept beside the converted line because the search compares in
      // cp1252.
      r.headwords.push_back(text);
      at += 1 + bytes[at];
    }
    records.push_back(std::move(r));
  }
  return true;
}

// Each line becomes a record, blank ones included, so record numbers stay equal to line numbers.
void ReadTextRecords(const Bytes& bytes, std::vector<Record>& records) {
  std::string line;
  const auto add = [&] {
    // Lines are written with CR LF; the CR is dropped so that it neither shows in the dump nor
    // counts as part of the text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    records.push_back({Cp1252ToUtf8(line), {line}});
    line.clear();
  };
  for (uint8_t b : bytes) {
    if (b == '\n') {
      add();
    } else {
      line.push_back(static_cast<char>(b));
    }
  }
  // A last line without a line feed still counts, while a file that ends in one gets no extra
  // empty record.
  if (!line.empty()) add();
}

// Decodes one record by the layout its file name implies. `p` must point at `size` readable bytes
// and `size` must be RecordBytes(file), since the spans below have a fixed extent. The number `n`
// matters only to the index files, whose records do not store the positions they cover.
Record FixedRecord(const std::string& file, const uint8_t* p, size_t size, int64_t n,
                   const TArchivosDiccionario& context) {
  std::ostringstream out;
  Record record;
  if (file == "english" || file == "spanish") {
    TRegistroPalabra r;
    std::string why;
    const bool ok =
        file == "english"
            ? DesempacarRegistroIngles(context, std::span<const uint8_t, kBytesEmpacadoIngles>(p, size), r, &why)
            : DesempacarRegistroEspanol(context, std::span<const uint8_t, kBytesEmpacadoEspanol>(p, size), r, &why);
    if (ok) {
      PrintRecord(out, r, file == "english");
      record.headwords.emplace_back(r.Palabra);
    } else {
      // A record that does not decode is printed with the reason and the dump goes on. It has no
      // headwords, so a search by word passes over it.
      out << " unreadable: " << why;
    }
  } else if (file == "extend") {
    out << " \"" << Text(p, size) << '"';
  } else if (file == "refeng" || file == "refspa") {
    // Two 20-bit positions share five bytes: Spanish in the top 20 bits of the word, English in
    // its low 12 bits and the fifth byte. For English 300 the low bits hold 1 and the fifth byte
    // 44, and 1 * 256 + 44 is 300.
    const uint32_t d = U32(p);
    out << " spanish=" << (d >> 12) << " english=" << (((d & 0xFFF) << 8) | p[4]);
  } else if (file == "extra") {
    // FlagA is stored inverted: a clear 0x80 bit means true. A flags byte of zero thus prints
    // FlagA=1 FlagB=0.
    out << " FlagA=" << ((p[kCombinationFlagsByte] & 0x80) == 0)
        << " FlagB=" << ((p[kCombinationFlagsByte] & 0x40) != 0) << " list1=";
    size_t at = kCombinationListsByte;
    const char* sep = "";
    for (; at < size && p[at] != 0; ++at, sep = ",") out << sep << int{p[at]};
    out << " list2=";
    sep = "";
    // The increment steps over the zero that ends the first list. If that list ran to the end of
    // the record, `at` is now past `size` and the second list prints empty.
    for (++at; at < size && p[at] != 0; ++at, sep = ",") out << sep << int{p[at]};
  } else if (file == "indexes" || file == "indices") {
    // The range is computed from the key's number alone: key 3 stands for positions 101 to 150.
    // For the last key it may reach beyond the last entry.
    out << " \"" << Text(p, size) << "\" (positions " << (n - 1) * 50 + 1 << "-" << n * 50 << ")";
  } else if (file == "irreging") {
    out << " \"" << Text(p, 12) << "\" \"" << Text(p + 13, 12) << "\" base=" << static_cast<int32_t>(U32(p + 26));
  } else if (file == "similars") {
    out << " key=" << U32(p) << " value=" << static_cast<int32_t>(U32(p + 4)) << " kind=" << int{p[8]};
  } else {  // summary
    // The date is a double stored lowest byte first. Its bits are gathered from the highest byte
    // down and then reinterpreted, not converted.
    uint64_t date = 0;
    for (int k = 7; k >= 0; --k) date = (date << 8) | p[2 + k];
    out << " version=" << int{p[0]} << '.' << int{p[1]} << " date=" << std::bit_cast<double>(date);
    for (size_t k = 0; k < kSummedFiles.size(); ++k)
      out << ' ' << kSummedFiles[k] << "=0x" << std::hex << U32(p + kSummaryChecksums + 4 * k) << std::dec;
    // Subject fields run from 1 to 255, slot 0 being unused. The pair is the English count, then
    // the Spanish one, and fields with no entries in either language are skipped.
    for (size_t j = 1; j <= 255; ++j) {
      const uint32_t a = U32(p + kSummaryFirstCounts + 4 * j);
      const uint32_t b = U32(p + kSummarySecondCounts + 4 * j);
      if (a != 0 || b != 0) out << " field" << j << "=" << a << '/' << b;
    }
  }
  record.line = out.str();
  // The branches begin their output with a blank as separator; the first one goes, since the
  // caller prints its own after the record number.
  if (!record.line.empty() && record.line.front() == ' ') record.line.erase(0, 1);
  return record;
}

// One matching text is enough, so a verbos record is printed once even if several of its texts are
// the word.
bool Matches(const Record& record, const std::string& word) {
  for (const std::string& headword : record.headwords) {
    if (CompareDictionaryText(headword, word, false) == 0) return true;
  }
  return false;
}

}  // namespace

// Uses the same two tests as DumpDatabaseFile, so a request can be checked before any folder is
// opened. A change to one must be made in the other.
bool DumpCanSelect(std::string file, bool byWord) {
  file = FileStem(std::move(file));
  return RecordBytes(file).has_value() && (!byWord || HasHeadwords(file));
}

bool DumpDatabaseFile(const fs::path& database, std::string file, const DumpSelection& which,
                      std::ostream& out, std::string& error) {
  file = FileStem(std::move(file));
  const std::optional<size_t> size = RecordBytes(file);
  if (!size) {
    error = "unknown database file '" + file + "'";
    return false;
  }
  if (which.word && !HasHeadwords(file)) {
    error = file + ".dic has no headwords to look up";
    return false;
  }

  const fs::path path = database / (file + ".dic");
  std::optional<Bytes> bytes = ReadFileBytes(path, &error);
  if (!bytes) return false;
  // A wrong checksum does not stop the dump, as a damaged file is a likely reason to want one. The
  // "#" sets the note apart from the numbered records.
  if (const std::string note = ChecksumNote(database, file, *bytes); !note.empty()) {
    out << "# " << note << '\n';
    std::cerr << "dicbuild: " << note << '\n';
  }

  // Lines of the text files and records of verbos.dic are read whole; the
  // fixed-size records one at a time, as they are printed.
  std::vector<Record> variable;
  int64_t count = 0;
  if (file == "verbos") {
    if (!ReadVerbosRecords(*bytes, variable, error)) return false;
    count = static_cast<int64_t>(variable.size());
  } else if (*size == 0) {
    ReadTextRecords(*bytes, variable);
    count = static_cast<int64_t>(variable.size());
  } else {
    // Only whole records are counted: 12 bytes of 5-byte links give 2 records and 2 trailing
    // bytes. The zero size was handled above, so this never divides by zero.
    count = static_cast<int64_t>(bytes->size() / *size);
    if (bytes->size() % *size != 0)
      out << "# " << bytes->size() % *size << " trailing bytes after the last whole record\n";
  }

  TArchivosDiccionario context;
  // Entries are unpacked with the continuation records at hand. If extend.dic cannot be read, the
  // context stays without it and the dump still goes on.
  if (file == "english" || file == "spanish") {
    if (std::optional<Bytes> extend = ReadFileBytes(database / "extend.dic"))
      context.extend = std::make_unique<FlujoEnMemoria>(std::move(*extend), true);
  }

  const std::string word = which.word ? Utf8ToCp1252(*which.word) : std::string();
  // A search by word runs over the whole file and ignores the range. A range is cut to what
  // exists: 5 to 900 in a file of 20 records prints 5 to 20.
  const int64_t first = which.word ? 1 : std::max<int64_t>(which.first, 1);
  const int64_t end = which.word ? count : std::min(which.last.value_or(count), count);
  // fields.dic numbers its lines from 0 (line n names field n).
  const int64_t base = file == "fields" ? 1 : 0;
  int64_t printed = 0;
  for (int64_t n = first; n <= end; ++n) {
    const Record record =
        *size == 0 ? variable[static_cast<size_t>(n - 1)]
                   : FixedRecord(file, bytes->data() + static_cast<size_t>(n - 1) * *size, *size, n,
                                 context);
    if (which.word && !Matches(record, word)) continue;
    out << n - base << ": " << record.line << '\n';
    ++printed;
  }
  // Printing nothing counts as a failure, whether the file is empty, the range lies outside it or
  // the word is not found.
  if (printed > 0) return true;
  const std::string holds = file + ".dic holds " + std::to_string(count) + " records";
  if (which.word) {
    error = "no record of \"" + *which.word + "\" in " + file + ".dic";
  } else {
    // The message repeats the range as it was asked for, before it was cut to the file.
    error = holds + ": none from " + std::to_string(which.first) + " to " +
            (which.last ? std::to_string(*which.last) : std::string("the end"));
  }
  return false;
}

}  // namespace parlino::builder
