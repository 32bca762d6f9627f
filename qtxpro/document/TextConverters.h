// The text converters that open and save documents in formats other than
// rich and plain text (Word, OpenDocument). A converter is an outside
// program on $PATH, LibreOffice's soffice or pandoc, driven over files in a
// private temporary folder; our own table of formats says which program
// serves which format. The open and save commands of the main window take
// their file-dialog filters and format names from here. No Qt.
//
// Filters are "description|patterns|description|patterns...". Direction 0 is
// export (save), 1 import (open).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace parlino {

inline constexpr int kConverterExport = 0;
inline constexpr int kConverterImport = 1;
// The block that passes between a converter and the document.
inline constexpr std::size_t kConverterBlockSize = 4096;

// One format a converter offers: its display name, its extensions (without
// dots, separated by blanks) and the programs that convert it, in the order
// they are tried.
struct TConverterEntry {
  std::string Name;
  std::string Extensions;
  std::vector<std::string> Programs;
};

// Every format of our table, installed or not.
const std::vector<TConverterEntry>& ConverterTable();
// The entries of a direction whose programs (at least one) are installed.
std::vector<TConverterEntry> InstalledConverters(int direction);
// The entry whose extensions hold the file's extension (any case), or null:
// a file of a known format even when no program for it is installed.
const TConverterEntry* ConverterForExtension(const std::string& fileName);

// How programs are found: platform::FindProgram; tests replace it.
using TProgramFinder = std::function<std::string(const std::string& name)>;
void SetConverterProgramFinder(TProgramFinder finder);  // empty: FindProgram again
std::string FindConverterProgram(const std::string& name);
// How long a conversion may run before it is killed.
void SetConverterTimeLimit(int milliseconds);

// The folder WordPad's own converters live in: never known here.
std::string GetWordPadFolder();

// The filter and the format names of `entries`, with WordPad's converters
// taken from `wordPadFolder` when it is not empty and `fileExists` says so.
// The names are in the filter's order: filter index − 1 indexes them.
std::string BuildConverterFilter(const std::vector<TConverterEntry>& entries,
                                 const std::string& wordPadFolder,
                                 const std::function<bool(const std::string&)>& fileExists);
std::vector<std::string> GetConverterNames(const std::vector<TConverterEntry>& entries,
                                           const std::string& wordPadFolder,
                                           const std::function<bool(const std::string&)>& fileExists);
// The same for the installed converters of a direction.
std::string BuildConverterFilter(int direction);
bool GetConverterNames(int direction, std::vector<std::string>& names);

// A converter as the document sees it. The output callback gets each block
// the converter produced (bytes, percent done) and answers 0 to go on; the
// input callback fills the transfer buffer and answers its byte count, 0 at
// the end, -8 when the buffer cannot be used.
class TTextConverter {
 public:
  using TOutput = std::function<int32_t(const char* block, int32_t count, int32_t percent)>;
  using TInput = std::function<int32_t(char* buffer, int32_t options, int32_t percent)>;
  virtual ~TTextConverter() = default;
  // Whether the converter can run; when not, `cause` says why.
  virtual bool InitConverter32(std::string& cause) = 0;
  // Whether the file is of the converter's format (never runs a program).
  virtual bool IsFormatCorrect32(const std::string& fileName) = 0;
  // 0 on success; otherwise `cause` says what went wrong.
  virtual int32_t ForeignToRtf32(const std::string& fileName, const TOutput& output,
                                 std::string& cause) = 0;
  virtual int32_t RtfToForeign32(const std::string& fileName, const TInput& input,
                                 std::string& cause) = 0;
};

// The converter of an entry: its programs over a private temporary folder.
std::unique_ptr<TTextConverter> NewProgramConverter(const TConverterEntry& entry);
// Tests replace the converter an entry gets (empty: the program converter).
using TConverterFactory = std::function<std::unique_ptr<TTextConverter>(const TConverterEntry&)>;
void SetConverterFactory(TConverterFactory factory);

// Loads the converter of the format `name` for a direction, releasing the
// previous one; false when the format has none (rich text, plain text, a
// WordPad name without WordPad).
bool LoadConverter(const std::string& name, int direction);
void FreeConverter();
// Whether the loaded converter is ready and takes the file; a converter that
// cannot start shows "Please report: InitConverter failed" with its cause.
bool ConverterAcceptsFile(const std::string& fileName);

// What the converters tell the user, the wait cursor, and the wait for a
// converter program: WaitFor gives, for one run of `program`, what is asked
// while it runs (false stops it; see RunProgramAndWait). The main window
// sets them.
struct TConverterUserInterface {
  std::function<void(const std::string& message)> ShowMessage;  // UTF-8
  std::function<void(bool busy)> Busy;
  std::function<std::function<bool()>(const std::string& program)> WaitFor;
};
void SetConverterUserInterface(TConverterUserInterface ui);

// Imports a file into rich text: true with `rtf` filled when the format's
// converter took the file and produced rich text. A converter that took the
// file and failed shows its own error and sets `failed`.
bool ImportWithConverter(const std::string& fileName, const std::string& name, std::string& rtf,
                         bool last, bool* failed = nullptr);
// Tries every installed import format; the name of the one that converted
// the file, empty when none did (with `failed` set when one took the file
// and failed, its error shown).
std::string ImportWithAnyConverter(const std::string& fileName, std::string& rtf, bool* failed = nullptr);
// Writes `rtf` to the file in the format `name`; true when it was written.
bool ExportWithConverter(const std::string& fileName, const std::string& name,
                         const std::string& rtf);

// The import stream's start size, and how the output callback grows it: by a
// quarter whenever the next block would reach its end.
inline constexpr std::size_t kImportStreamSize = 0x80000;
std::size_t ImportStreamCapacity();  // of the last import, for tests

// "To open '%s', install LibreOffice (soffice) or pandoc." for a file of a
// known format whose programs are all missing (LibreOffice alone for .doc),
// with the file's name; empty when the file is of no known format or one of
// its programs is installed. Bilingual "English//Spanish", UTF-8.
std::string MissingConverterMessage(const std::string& fileName);

}  // namespace parlino
