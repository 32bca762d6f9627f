/*
 * Fills one context with the dictionary's and the user's data and empties it again, all or
 * nothing: opening first closes what the context held, and a failure at any stage closes it once
 * more. Tables pair each file stem with a member pointer, so opening, refreshing and releasing are
 * loops over the same rows. The stages depend on each other: the main and user files come first,
 * then the database information with its checksums, then the record counts that bound the user's
 * marks. The irregular forms come last, because building them searches the dictionary through the
 * context being filled. The first cause of a failure is kept per thread and handed to the caller.
 */
#include "qtxpro/base/DatabaseFiles.h"

#include <cstdio>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "common/Common_Products.h"
#include "common/DLLList.h"
#include "common/FlujoDeDatos.h"
#include "common/FlujoDeImagen.h"
#include "common/ImageChecksum.h"
#include "common/LimitesDeArchivos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "common/ShortString.h"

namespace parlino {
namespace {

namespace fs = std::filesystem;

using Slot = std::unique_ptr<FlujoDeDatos> TArchivosDiccionario::*;

struct DatabaseFile {
  // Without the extension: ".dic" is added where a path or a message is built.
  const char* stem;
  // A pointer to member, so one constant table serves whichever context is passed in.
  Slot slot;
};

// In the order they are opened and released.
constexpr DatabaseFile kMainFiles[] = {
    {"spanish", &TArchivosDiccionario::spanish}, {"english", &TArchivosDiccionario::english},
    {"refspa", &TArchivosDiccionario::refspa},   {"refeng", &TArchivosDiccionario::refeng},
    {"extend", &TArchivosDiccionario::extend},   {"extra", &TArchivosDiccionario::extra},
    {"verbos", &TArchivosDiccionario::verbos}};
// These are opened with kCrearSiFalta, unlike the main files, and are the only ones
// RefreshUserFiles reads again.
constexpr DatabaseFile kUserFiles[] = {{"uspanish", &TArchivosDiccionario::uspanish},
                                       {"uenglish", &TArchivosDiccionario::uenglish},
                                       {"urefer", &TArchivosDiccionario::urefer},
                                       {"ubasese", &TArchivosDiccionario::ubasese},
                                       {"ubasesi", &TArchivosDiccionario::ubasesi},
                                       {"umarks", &TArchivosDiccionario::umarks}};
// Files a database folder must hold besides the word files.
constexpr const char* kRequiredFiles[] = {"indices.dic", "indexes.dic", "irreging.dic",
                                          "summary.dic"};

constexpr const char* kSpanishIndexFile = "indices.dic";
constexpr const char* kEnglishIndexFile = "indexes.dic";
// Not among kRequiredFiles, because LoadNoConjugationList accepts its absence.
constexpr const char* kNoConjugationFile = "noconj.dic";
constexpr const char* kIrregularFormsFile = "irreging.dic";

// The verbs the conjugation library needs beyond irreging.dic, in order. A
// null base takes the base of the row before it, when that row stayed.
struct ExtraIrregularRow {
  const char* firstForm;
  const char* secondForm;  // null: none
  const char* base;
};
// Order matters for the rows with a null base: "oversewed" takes the position found for "oversew"
// one row up. "rove" names "reeve" itself, because the row before it belongs to "respell".
constexpr ExtraIrregularRow kExtraIrregularRows[] = {{"overpaid", "overpaid", "overpay"},
                                                     {"oversewn", "oversewed", "oversew"},
                                                     {"oversewed", nullptr, nullptr},
                                                     {"oversold", "oversold", "oversell"},
                                                     {"overwound", "overwound", "overwind"},
                                                     {"redrawn", "redrew", "redraw"},
                                                     {"redrew", nullptr, nullptr},
                                                     {"reeved", "rove", "reeve"},
                                                     {"resewn", "resewed", "resew"},
                                                     {"resewed", nullptr, nullptr},
                                                     {"respelled", "respelt", "respell"},
                                                     {"respelled", nullptr, nullptr},
                                                     {"rove", nullptr, "reeve"},
                                                     {"spellbound", "spellbound", "spellbind"},
                                                     {"unslung", "unslung", "unsling"},
                                                     {"untaught", "untaught", "unteach"}};

// The path operator / adds a separator only where one is missing, so callers' folders work with or
// without the final slash.
fs::path Folder(std::string_view folder) { return fs::path(std::string(folder)); }

// Why the last open or read failed: the path and the cause.
thread_local std::string lastError;

// Every file of the folders within the size its format can hold, read
// whole: lookups then read memory, not the file.
std::unique_ptr<FlujoDeImagen> OpenFile(const fs::path& path, FlujoDeArchivo::Modo mode) {
  // The size limit is looked up by the bare file name, so it is the same in whichever folder the
  // file lies.
  return FlujoDeImagen::Abrir(path, mode, &lastError,
                              TamanoMaximoDeArchivo(path.filename().string()));
}

// The whole file, or nothing when it cannot be opened or read.
bool ReadWholeFile(const fs::path& path, std::vector<std::uint8_t>& bytes) {
  return LeerArchivoCompleto(path, TamanoMaximoDeArchivo(path.filename().string()), bytes,
                             &lastError);
}

// The data files summary.dic keeps a checksum of, in its order, with their
// slots: the sums are taken from the images already read, no file is read
// again.
constexpr DatabaseFile kSummedFiles[kArchivosConSumaDeVerificacion] = {
    {"english", &TArchivosDiccionario::english}, {"spanish", &TArchivosDiccionario::spanish},
    {"verbos", &TArchivosDiccionario::verbos},   {"refeng", &TArchivosDiccionario::refeng},
    {"refspa", &TArchivosDiccionario::refspa},   {"extra", &TArchivosDiccionario::extra}};

// Needs the main slots open and DatabaseInfo already read, since it dereferences the first and
// compares with the second. The index k selects both the slot and the stored sum, so the rows of
// kSummedFiles must keep the order of SumasDeVerificacion. A file whose sum cannot be computed is
// listed as not matching.
std::vector<std::string> FilesNotMatching(TArchivosDiccionario& context) {
  std::vector<std::string> names;
  for (int k = 0; k < kArchivosConSumaDeVerificacion; ++k) {
    const std::optional<std::uint32_t> sum = ChecksumOfStream(*(context.*kSummedFiles[k].slot));
    if (!sum || *sum != context.DatabaseInfo.SumasDeVerificacion[k]) {
      names.push_back(std::string(kSummedFiles[k].stem) + ".dic");
    }
  }
  return names;
}

// Whole records only: 100 bytes of 41-byte records give 2, and the 18 bytes left over are not
// counted. An unknown (negative) size gives 0, and a count too large for 32 bits is capped.
std::int32_t RecordCount(const FlujoDeDatos& file, std::int32_t recordBytes) {
  const std::int64_t size = file.Tamano();
  if (size < 0) return 0;
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(size / recordBytes, std::numeric_limits<std::int32_t>::max()));
}

// A form blank-padded to 11 characters and zero-terminated; none is eleven
// blanks.
void SetForm(char (&field)[13], const char* form) {
  // The zeros go in first and the blanks cover only the first 11 bytes, so bytes 11 and 12 stay
  // zero. "redrew" becomes its 6 letters, 5 blanks and the terminator; a longer form would be cut
  // at 11.
  std::memset(field, 0, sizeof field);
  std::memset(field, ' ', kCaracteresDeFormaIrregular);
  if (form != nullptr) {
    std::memcpy(field, form, std::min(std::strlen(form), kCaracteresDeFormaIrregular));
  }
}

// The caller must supply kBytesFormaIrregular readable bytes: the first form at 0, the second at
// 13 and the base verb's position at 26.
TIrregularFormRecord DecodeIrregularForm(const std::uint8_t* bytes) {
  TIrregularFormRecord record;
  std::memcpy(record.FirstForm, bytes, sizeof record.FirstForm);
  std::memcpy(record.SecondForm, bytes + 13, sizeof record.SecondForm);
  // The last byte of each form is not used: a zero there keeps a damaged
  // form inside its field.
  record.FirstForm[12] = '\0';
  record.SecondForm[12] = '\0';
  record.BasePosition = GetInt32(std::span(bytes, kBytesFormaIrregular), 26);
  return record;
}

// The file is read before the list is cleared, so a failed read leaves the context's forms as they
// were. Bytes after the last whole record are ignored.
bool ReadIrregularFormsFile(const fs::path& folder, TArchivosDiccionario& context) {
  std::vector<std::uint8_t> bytes;
  if (!ReadWholeFile(folder / kIrregularFormsFile, bytes)) return false;
  const std::size_t count = bytes.size() / kBytesFormaIrregular;
  context.IrregularForms.clear();
  context.IrregularForms.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    context.IrregularForms.push_back(DecodeIrregularForm(bytes.data() + i * kBytesFormaIrregular));
  }
  return true;
}

// Turns the built-in rows into records by looking up each base verb in the English dictionary.
// Rows whose base is not found are left out without an error, so the list may be shorter than the
// table, or empty.
void BuildExtraIrregularForms(TArchivosDiccionario& context) {
  std::vector<TIrregularFormRecord> forms;
  THeadwordEntries entries;
  bool previousStayed = false;
  for (const ExtraIrregularRow& row : kExtraIrregularRows) {
    TIrregularFormRecord record;
    SetForm(record.FirstForm, row.firstForm);
    SetForm(record.SecondForm, row.secondForm);
    if (row.base == nullptr) {
      // previousStayed also guards forms.back(): when it is true, the last record pushed is the
      // one from the row above. If "oversew" is not found, "oversewn" and "oversewed" are both
      // dropped.
      if (!previousStayed) continue;
      record.BasePosition = forms.back().BasePosition;
    } else {
      previousStayed = FindHeadwordEntries(context, row.base, false, entries, true);
      if (!previousStayed) continue;
      // The first entry found gives the position; user entries were asked for first, so one of
      // them can supply it.
      record.BasePosition = entries[0].Posicion;
    }
    forms.push_back(record);
  }
  // Built aside and moved in at the end, so the lookups above do not run against a half-filled
  // list.
  context.ExtraIrregularForms = std::move(forms);
}

}  // namespace

// The record counts must be set before this runs, since they are the limits for the positions a
// mark may name. Problems are only printed: unreadable marks do not make the opening fail.
void LoadUserMarks(TArchivosDiccionario& context) {
  if (context.umarks == nullptr) return;
  std::vector<std::string> problems;
  if (!LeerMarcasDeUsuario(*context.umarks, context.SpanishRecordCount,
                           context.EnglishRecordCount, context.MarcasDeUsuario, problems)) {
    problems.push_back("umarks.dic: cannot be read; no marks apply");
  }
  for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
}

bool OpenDatabaseFiles(std::string_view databasesPath, std::string_view userDatabasesPath,
                       TArchivosDiccionario& context, std::string* error) {
  CloseDatabaseFiles(context);
  // A text left by an earlier failure on this thread would otherwise be reported as the cause of
  // this one, because fail keeps what is already there.
  lastError.clear();
  // Records a cause only when none is set, so the more exact text from OpenFile or ReadWholeFile
  // wins over a general one.
  const auto fail = [&](std::string cause) {
    if (lastError.empty()) lastError = std::move(cause);
  };
  try {
    const fs::path databases = Folder(databasesPath);
    const fs::path user = Folder(userDatabasesPath);
    bool ok = true;
    // Stops at the first file that does not open, so lastError describes that file and no later
    // one.
    for (const DatabaseFile& file : kMainFiles) {
      context.*file.slot = OpenFile(databases / (std::string(file.stem) + ".dic"),
                                    FlujoDeArchivo::Modo::kSoloLectura);
      ok = ok && context.*file.slot != nullptr;
      if (!ok) break;
    }
    if (ok) {
      std::error_code created;
      fs::create_directories(user, created);
      // The error code decides, not the return value: create_directories returns false also when
      // the folder already exists.
      ok = !created;
      if (!ok) fail(user.string() + ": cannot be created: " + created.message());
    }
    for (const DatabaseFile& file : kUserFiles) {
      if (!ok) break;
      context.*file.slot =
          OpenFile(user / (std::string(file.stem) + ".dic"), FlujoDeArchivo::Modo::kCrearSiFalta);
      ok = context.*file.slot != nullptr;
    }
    for (const char* name : kRequiredFiles) {
      std::error_code missing;
      // The error code form does not throw for a missing file; it returns false, which is handled
      // here with a message naming the file.
      if (ok && !fs::is_regular_file(databases / name, missing)) {
        ok = false;
        fail((databases / name).string() + ": is missing or not a regular file");
      }
    }
    // An unbound library counts as a failure too. The call fills DatabaseInfo, whose sums
    // FilesNotMatching reads next.
    if (ok && (DictionaryLibrary.ObtenerInformacionBaseDeDatos == nullptr ||
               !DictionaryLibrary.ObtenerInformacionBaseDeDatos(databases.string().c_str(),
                                                                &context.DatabaseInfo))) {
      ok = false;
      fail((databases / "summary.dic").string() + ": cannot be read");
    }
    if (ok) {
      context.FilesNotMatchingSummary = FilesNotMatching(context);
      context.SpanishRecordCount = RecordCount(*context.spanish, kSpanishRecordBytes);
      context.EnglishRecordCount = RecordCount(*context.english, kEnglishRecordBytes);
      context.TechnicalDictionaries = GetEnabledTechnicalDictionaries();
      LoadUserMarks(context);
      // The chain stops at the first loader that fails. LoadIrregularEnglishForms stands last
      // because its lookups search with this context, which by then has its files and indexes.
      ok = LoadSparseIndexes(databasesPath, context) &&
           LoadNoConjugationList(databasesPath, context) &&
           LoadIrregularEnglishForms(databasesPath, context);
    }
    if (ok) return true;
  } catch (const std::exception& e) {
    fail(e.what());
  } catch (...) {
    // Released below like any other failure.
  }
  // Takes effect only when no step left a cause, as after an exception that is not a
  // std::exception.
  fail("the database files cannot be opened");
  if (error != nullptr) *error = lastError;
  CloseDatabaseFiles(context);
  return false;
}

// With english.dic and spanish.dic listed, the text starts "The dictionary files english.dic,
// spanish.dic do not match the checksums"; a single name switches both noun and verb to the
// singular.
std::string DamagedDatabaseMessage(const TArchivosDiccionario& context) {
  if (context.FilesNotMatchingSummary.empty()) return {};
  std::string names;
  for (const std::string& name : context.FilesNotMatchingSummary) {
    names += (names.empty() ? "" : ", ") + name;
  }
  const bool one = context.FilesNotMatchingSummary.size() == 1;
  return std::string(one ? "The dictionary file " : "The dictionary files ") + names +
         (one ? " does not match the checksum" : " do not match the checksums") +
         " summary.dic holds: the dictionary may be damaged or replaced, and translations may be wrong.";
}

void CloseDatabaseFiles(TArchivosDiccionario& context) {
  for (const DatabaseFile& file : kMainFiles) (context.*file.slot).reset();
  for (const DatabaseFile& file : kUserFiles) (context.*file.slot).reset();
  context.CabezasDeEnlaces = TCabezasDeEnlaces{};
  context.MarcasDeUsuario.Entradas.clear();
  // Counted up rather than reset, so the emptied marks do not carry the same version number as the
  // ones just dropped.
  ++context.MarcasDeUsuario.Version;
  FreeSparseIndexes(context);
  FreeNoConjugationList(context);
  FreeIrregularEnglishForms(context);
  context.DatabaseInfo = TInformacionBaseDeDatos{};
  context.FilesNotMatchingSummary.clear();
  context.SpanishRecordCount = 0;
  context.EnglishRecordCount = 0;
}

bool RefreshUserFiles(TArchivosDiccionario& context) {
  bool changed = false;
  for (const DatabaseFile& file : kUserFiles) {
    // An empty slot, or a stream that is not an in-memory image, gives null here and is skipped.
    if (auto* image = dynamic_cast<FlujoDeImagen*>((context.*file.slot).get())) {
      const bool updated = image->Actualizar();
      // The marks are held decoded in MarcasDeUsuario, so refreshing the image alone would leave
      // the old ones in force.
      if (updated && file.slot == &TArchivosDiccionario::umarks) LoadUserMarks(context);
      changed = updated || changed;
    }
  }
  return changed;
}

// Both indexes or neither: if the second fails to load, the first is released as well.
bool LoadSparseIndexes(std::string_view folder, TArchivosDiccionario& context) {
  FreeSparseIndexes(context);
  const auto load = [&](const char* name, std::vector<TClaveDeIndice>& keys) {
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(Folder(folder) / name, bytes)) return false;
    // The division drops an incomplete key at the end of the file, which also keeps the copies
    // below inside the bytes read.
    keys.resize(bytes.size() / kBytesClaveDeIndice);
    for (std::size_t k = 0; k < keys.size(); ++k) {
      std::memcpy(keys[k].data(), bytes.data() + k * kBytesClaveDeIndice, kBytesClaveDeIndice);
    }
    return true;
  };
  if (load(kSpanishIndexFile, context.SpanishIndex) &&
      load(kEnglishIndexFile, context.EnglishIndex)) {
    return true;
  }
  FreeSparseIndexes(context);
  return false;
}

void FreeSparseIndexes(TArchivosDiccionario& context) {
  context.SpanishIndex = {};
  context.EnglishIndex = {};
}

bool LoadNoConjugationList(std::string_view folder, TArchivosDiccionario& context) {
  FreeNoConjugationList(context);
  const fs::path path = Folder(folder) / kNoConjugationFile;
  std::error_code error;
  // A missing file gives false with no error set, and so success with an empty list; a path whose
  // status cannot be determined is a failure.
  if (!fs::exists(path, error)) return !error;
  std::vector<std::uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) return false;
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    // A last line without a newline still counts; start then passes the end of the text and the
    // loop stops. "abc\r\n\r\ndef" adds "abc" and "def", the blank line being skipped.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) context.NoConjugationList.Agregar(line);
    start = end + 1;
  }
  return true;
}

void FreeNoConjugationList(TArchivosDiccionario& context) { context.NoConjugationList.Vaciar(); }

bool LoadIrregularEnglishForms(std::string_view folder, TArchivosDiccionario& context) {
  FreeIrregularEnglishForms(context);
  if (!ReadIrregularFormsFile(Folder(folder), context)) return false;
  // Runs after the file is read and cannot turn the result into false: base verbs that are not
  // found only shorten the extra list.
  BuildExtraIrregularForms(context);
  return true;
}

void FreeIrregularEnglishForms(TArchivosDiccionario& context) {
  context.IrregularForms = {};
  context.ExtraIrregularForms = {};
}

bool FindHeadwordEntries(TArchivosDiccionario& context, std::string_view word, bool spanish,
                         THeadwordEntries& records, bool userWordsFirst) {
  if (word.empty()) return false;
  for (TRegistroPalabra& record : records) record.Posicion = -1;
  // Both entry points are required before searching, because a list obtained from the first has to
  // be given back through the second.
  if (DictionaryLibrary.BuscarPalabra == nullptr || DictionaryLibrary.TerminarBusqueda == nullptr) {
    return false;
  }
  try {
    // The view need not end in a zero, and the library takes a C string, so the word is copied.
    const std::string text(word);
    TDLLList* list =
        DictionaryLibrary.BuscarPalabra(&context, !spanish, text.c_str(), false, false, 2,
                                        userWordsFirst, false, nullptr, &SearchOptions, -1);
    if (list == nullptr) return false;
    const std::int32_t count = list->Count();
    // Entries beyond the array's 50 are ignored, while records past the last one found keep
    // Posicion -1 and so mark the end.
    for (std::int32_t i = 0; i < count && i < static_cast<std::int32_t>(kHeadwordEntries); ++i) {
      list->GetRecord(i, records[static_cast<std::size_t>(i)]);
    }
    // The records are taken out before this, since the list belongs to the library and must not be
    // used afterwards.
    DictionaryLibrary.TerminarBusqueda(&list);
    return count > 0;
  } catch (...) {
    // An exception can come after some records were filled; resetting them keeps a false result
    // from carrying leftover entries.
    for (TRegistroPalabra& record : records) record.Posicion = -1;
    return false;
  }
}

}  // namespace parlino
