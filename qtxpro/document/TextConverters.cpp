/*
 * Turns Word and OpenDocument files into rich text and back by running soffice or pandoc as a
 * separate program. An import goes from a name in the list through LoadConverter and
 * ConverterAcceptsFile to ForeignToRtf32, whose blocks ReceiveRtfBlock gathers in a shared stream;
 * an export hands the rich text over block by block through a callback. Both directions work on
 * copies in a temporary folder and judge success by the file that appears there. The loaded
 * converter, the buffers and the callbacks are globals without a lock, so conversions must run one
 * at a time, and a converter must be loaded before it is asked anything.
 */
#include "qtxpro/document/TextConverters.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include "common/Cp1252.h"
#include "common/Textos.h"
#include "platform/ProcessStart.h"

namespace parlino {
namespace {

namespace fs = std::filesystem;

// The order of the programs is the order of preference: Run takes the first one installed.
// MissingConverterMessage also reads the list, taking an entry with a single program as one that
// needs LibreOffice, so another program added here may change the advice the user gets.
const std::vector<TConverterEntry> kTable = {
    {"Word Document (*.docx)", "docx", {"soffice", "pandoc"}},
    {"OpenDocument Text (*.odt)", "odt", {"soffice", "pandoc"}},
    {"Word 97-2003 Document (*.doc)", "doc", {"soffice"}},
};

// Built into the pane, after the converters in every filter.
constexpr const char* kHtmlName = "HTML Document (*.htm;*.html)";
constexpr const char* kHtmlExtensions = "htm html";

// This text and the next are shown as they stand, with the cause added after a colon; the ones
// below go through InterfaceText first.
constexpr const char* kInitFailed = "Please report: InitConverter failed";
constexpr const char* kExportFailed = "Could not export document";
// From here on each text holds English and Spanish with // between them, in cp1252 (\xF3 is an
// accented o), so it must pass through InterfaceText and then Cp1252ToUtf8 before a file name is
// put in. The marks are filled by Replace, not by printf.
constexpr const char* kInstallEither =
    "To open '%s', install LibreOffice (soffice) or pandoc.//"
    "Para abrir '%s', instale LibreOffice (soffice) o pandoc.";
constexpr const char* kInstallLibreOffice =
    "To open '%s', install LibreOffice (soffice).//"
    "Para abrir '%s', instale LibreOffice (soffice).";
constexpr const char* kImportFailed =
    "'%s' could not be opened: %c//No se pudo abrir '%s': %c";
constexpr const char* kStopped =
    "The conversion of '%s' was stopped after %d seconds: %c//"
    "La conversi\xF3n de '%s' se detuvo a los %d segundos: %c";
constexpr const char* kCancelled =
    "The conversion of '%s' was cancelled (%c was stopped).//"
    "Se cancel\xF3 la conversi\xF3n de '%s' (se detuvo %c).";

// What a converter's file may weigh: a document far beyond any real one is
// refused rather than read into memory.
constexpr std::uintmax_t kLargestFile = 256u * 1024 * 1024;
// What is kept of a program's own messages, for the cause of a failure.
constexpr std::size_t kMessageCap = 16 * 1024;
// ForeignToRtf32's result when the program had to be stopped.
constexpr int32_t kStoppedResult = 2;

// An empty function here means the built-in behaviour: platform::FindProgram for the finder,
// ProgramConverter for the factory.
TProgramFinder programFinder;
TConverterFactory converterFactory;
TConverterUserInterface userInterface;
// Limit for one run of a program; 120000 is two minutes.
int timeLimitMs = 120000;

// The loaded converter and what one conversion shares with it.
std::unique_ptr<TTextConverter> loaded;
// Used by imports and exports alike; each block is copied through it, so no block may be larger
// than kConverterBlockSize.
std::array<char, kConverterBlockSize + 1> transferBuffer{};
std::vector<char> importStream;
// Bytes of importStream already filled; the size of the vector is only the room available, and
// what lies past this position is filler.
std::size_t importPosition = 0;
// Size the stream had reached at the end of the last import, kept because the stream itself is
// emptied before the import returns.
std::size_t lastImportCapacity = 0;

// The cast to unsigned char matters: tolower is undefined for the negative values a plain char can
// have.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Gives the extension in lower case and without its dot: "Letter.DOCX" gives "docx". A name
// without an extension gives an empty string, and so does ".docx", whose leading dot counts as
// part of the name.
std::string ExtensionOf(const std::string& fileName) {
  const std::string ext = fs::path(fileName).extension().string();
  return ext.empty() ? std::string() : Lower(ext.substr(1));
}

// The space added at the end closes the last word, so "htm html" gives "htm" and "html". Repeated
// spaces yield no empty words.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text + ' ') {
    if (c != ' ') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

// Compares whole words, so a file ending in "ht" does not match "htm html". A file without an
// extension matches no entry.
bool HasExtension(const TConverterEntry& entry, const std::string& fileName) {
  const std::string ext = ExtensionOf(fileName);
  const std::vector<std::string> words = Words(Lower(entry.Extensions));
  return !ext.empty() && std::find(words.begin(), words.end(), ext) != words.end();
}

void Show(const std::string& message) {
  if (userInterface.ShowMessage) userInterface.ShowMessage(message);
}

// Pairs each Busy(true) with a Busy(false) on every way out of the scope, early returns and
// exceptions included. The flag remembers whether the first call was made, so nothing is switched
// off that was not switched on.
struct BusyScope {
  bool on;
  explicit BusyScope(bool show) : on(show && userInterface.Busy) {
    if (on) userInterface.Busy(true);
  }
  ~BusyScope() {
    if (on) userInterface.Busy(false);
  }
};

// The search goes on after the inserted text, so a replacement that contains the mark itself is
// not replaced again and the loop ends. The mark must not be empty.
std::string Replace(std::string text, std::string_view mark, std::string_view by) {
  for (std::size_t at = 0; (at = text.find(mark, at)) != std::string::npos; at += by.size()) {
    text.replace(at, mark.size(), by);
  }
  return text;
}

// The first `size` bytes of a file, or the whole file when it is shorter;
// nothing for a file that is not a regular file or is too large.
std::string ReadFileBytes(const fs::path& path, std::uintmax_t size) {
  std::error_code error;
  // When file_size fails it returns the largest possible value, so a file whose size cannot be
  // read is turned away by the same comparison.
  if (!fs::is_regular_file(path, error) || fs::file_size(path, error) > kLargestFile) return {};
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(std::min(size, fs::file_size(path, error))), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Cuts the string to what was really read, which can be less than the size asked for a moment
  // earlier, or nothing if the file did not open.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// A ZIP file's first entry: the OpenDocument "mimetype" entry is stored
// first and uncompressed, so its text follows the 30-byte header and name.
bool IsOpenDocumentText(const std::string& bytes) {
  constexpr std::string_view kMime = "application/vnd.oasis.opendocument.text";
  // At least 30 bytes must be there before the lengths at 26 and 28 can be read.
  if (bytes.size() < 30 || bytes.compare(0, 4, "PK\x03\x04") != 0) return false;
  // ZIP numbers are little-endian: the bytes 08 00 give 8. Without the casts a byte above 127
  // would turn negative and spoil the sum.
  const auto u16 = [&](std::size_t at) {
    return static_cast<std::size_t>(static_cast<unsigned char>(bytes[at])) |
           static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
  };
  const std::size_t nameLength = u16(26);
  const std::size_t extraLength = u16(28);
  const std::size_t data = 30 + nameLength + extraLength;
  // With no extra field the type text starts at 30 + 8 = 38 and ends before 77. The byte after it
  // must not be a hyphen, because the types of templates and master documents begin with the same
  // text, as in "text-template". The length check comes first so that no comparison starts past
  // the end.
  return nameLength == 8 && bytes.compare(30, 8, "mimetype") == 0 &&
         data + kMime.size() <= bytes.size() && bytes.compare(data, kMime.size(), kMime) == 0 &&
         (data + kMime.size() == bytes.size() || bytes[data + kMime.size()] != '-');
}

// Entry names stand uncompressed in a ZIP file, so a plain search finds this one. It can be
// anywhere, which is why the caller passes the whole file and not just its beginning.
bool IsWordDocument(const std::string& bytes) {
  return bytes.compare(0, 4, "PK\x03\x04") == 0 && bytes.find("word/document.xml") != std::string::npos;
}

bool IsOle2(const std::string& bytes) {
  return bytes.compare(0, 8, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") == 0;
}

// A private folder for one conversion, removed with everything in it.
class TemporaryFolder {
 public:
  // mkdtemp writes the final name over the X characters, so the pattern has to be a string of its
  // own. On failure the path stays empty, and users of the folder must test for that before
  // building paths on it.
  TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "parlino-convert-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  // Uses the form of remove_all that reports through an error code, since an exception must not
  // leave a destructor.
  ~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  // A copy would remove the folder while the other object still works in it.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// Does both directions with the same steps: put the input into a temporary folder as "source" plus
// an extension, let Run write into its "out" subfolder, then check and deliver the result. Results
// are 0 for success, 1 for a failure and kStoppedResult for a stopped program, with the cause
// filled in for the last two.
class ProgramConverter final : public TTextConverter {
 public:
  explicit ProgramConverter(TConverterEntry entry) : entry_(std::move(entry)) {}

  // One installed program is enough. Otherwise the cause lists those looked for, such as "no
  // converter program (soffice, pandoc) is installed".
  bool InitConverter32(std::string& cause) override {
    for (const std::string& program : entry_.Programs) {
      if (!FindConverterProgram(program).empty()) return true;
    }
    // The string doubles as the list being built: while it is empty no comma is put in front, so
    // old text must go first.
    cause.clear();
    for (const std::string& program : entry_.Programs) {
      cause += (cause.empty() ? "" : ", ") + program;
    }
    cause = "no converter program (" + cause + ") is installed";
    return false;
  }

  // The extension picks the test and the content must then pass it, so a renamed file is refused.
  // Each test reads only what it needs: 512 bytes for .odt, the whole file for .docx, 8 bytes for
  // .doc.
  bool IsFormatCorrect32(const std::string& fileName) override {
    if (!HasExtension(entry_, fileName)) return false;
    const std::string ext = ExtensionOf(fileName);
    if (ext == "odt") return IsOpenDocumentText(ReadFileBytes(fileName, 512));
    if (ext == "docx") return IsWordDocument(ReadFileBytes(fileName, kLargestFile));
    if (ext == "doc") return IsOle2(ReadFileBytes(fileName, 8));
    return false;
  }

  int32_t ForeignToRtf32(const std::string& fileName, const TOutput& output,
                         std::string& cause) override {
    TemporaryFolder folder;
    if (folder.Path().empty()) return Fail(cause, "no temporary folder");
    const fs::path source = folder.Path() / ("source." + ExtensionOf(fileName));
    std::error_code error;
    if (!fs::copy_file(fileName, source, error)) return Fail(cause, error.message());
    // soffice is given only an output folder and names its file after the source, so "source.docx"
    // has to come out as "source.rtf". The names here must agree with that.
    const fs::path rtf = folder.Path() / "out" / "source.rtf";
    fs::create_directory(folder.Path() / "out", error);
    const int32_t result = Run(source, rtf, "rtf", true, folder.Path(), cause);
    if (result != 0) return result;
    const std::string bytes = ReadFileBytes(rtf, kLargestFile);
    // Looks only at the start of the data. A result that is empty, unreadable or over kLargestFile
    // arrives as an empty string and fails here too, so the total below is never 0.
    if (bytes.rfind("{\\rtf", 0) != 0) return Fail(cause, "the converter gave no rich text");
    const std::size_t total = bytes.size();
    for (std::size_t at = 0; at < total; at += kConverterBlockSize) {
      const std::size_t count = std::min(kConverterBlockSize, total - at);
      // Counts the block about to be sent, so the last one reports 100. For 10000 bytes in blocks
      // of 4096 the values would be 40, 81 and 100.
      const auto percent = static_cast<int32_t>((at + count) * 100 / total);
      if (output(bytes.data() + at, static_cast<int32_t>(count), percent) != 0) {
        return Fail(cause, "the conversion was cancelled");
      }
    }
    return 0;
  }

  int32_t RtfToForeign32(const std::string& fileName, const TInput& input,
                         std::string& cause) override {
    TemporaryFolder folder;
    if (folder.Path().empty()) return Fail(cause, "no temporary folder");
    const fs::path source = folder.Path() / "source.rtf";
    {
      // The braces around this part close the file before the program is started, so that
      // everything written is there for it to read.
      std::ofstream out(source, std::ios::binary);
      std::array<char, kConverterBlockSize + 1> buffer{};
      // The callback gives the number of bytes it put into the buffer, 0 at the end and a negative
      // number on failure.
      for (int32_t count; (count = input(buffer.data(), 0, 0)) != 0;) {
        if (count < 0) return Fail(cause, "the document could not be handed over");
        out.write(buffer.data(), count);
      }
      if (!out) return Fail(cause, "the temporary file could not be written");
    }
    // A backup's own extension names no format: it is written as the
    // entry's first one.
    const std::string ext =
        HasExtension(entry_, fileName) ? ExtensionOf(fileName) : Words(entry_.Extensions).front();
    const fs::path converted = folder.Path() / "out" / ("source." + ext);
    std::error_code error;
    fs::create_directory(folder.Path() / "out", error);
    const int32_t result = Run(source, converted, ext, false, folder.Path(), cause);
    if (result != 0) return result;
    // The converted file must pass the same test as a file to be imported. Its extension comes
    // from the entry, so the extension check inside cannot be what refuses it.
    if (!IsFormatCorrect32(converted.string())) return Fail(cause, "the converter wrote no document");
    // Into place through a temporary file beside the target and a rename, so
    // a failure leaves the earlier file whole.
    const fs::path target = fs::absolute(fileName, error);
    // The temporary name lies in the target's own folder because a rename works only within one
    // file system. The absolute path is needed for a bare name such as "letter.docx", whose parent
    // path would be empty.
    std::string temporary = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return Fail(cause, "'" + target.parent_path().string() + "' cannot be written");
    // Only the reserved name is wanted. The empty file mkstemp made is already there, hence
    // overwrite_existing in the copy.
    close(fd);
    fs::copy_file(converted, temporary, fs::copy_options::overwrite_existing, error);
    if (!error) fs::rename(temporary, target, error);
    if (error) {
      // A second error code keeps the removal from overwriting the error that is reported next.
      std::error_code ignored;
      fs::remove(temporary, ignored);
      return Fail(cause, error.message());
    }
    return 0;
  }

 private:
  // Sets the cause and gives the plain failure result, so a caller can fail in one return
  // statement.
  static int32_t Fail(std::string& cause, std::string text) {
    cause = std::move(text);
    return 1;
  }

  // Converts `source` into `target` (whose format is `format`) with the
  // first installed program of the entry. Success is the file, never the
  // exit status: LibreOffice can end well without converting anything.
  int32_t Run(const fs::path& source, const fs::path& target, const std::string& format,
              bool importing, const fs::path& folder, std::string& cause) {
    std::string program;
    std::string path;
    for (const std::string& candidate : entry_.Programs) {
      path = FindConverterProgram(candidate);
      if (!path.empty()) {
        program = candidate;
        break;
      }
    }
    if (path.empty()) return Fail(cause, "no converter program is installed");
    std::vector<std::string> arguments;
    if (program == "soffice") {
      // A private profile: without one a LibreOffice the user has open
      // takes the request and the files never appear here.
      static const std::pair<const char*, const char*> kFilters[] = {
          {"rtf", "rtf"}, {"docx", "docx:MS Word 2007 XML"}, {"odt", "odt"}, {"doc", "doc:MS Word 97"}};
      // The part before the colon is the extension soffice gives its output, the part after it the
      // name of its export filter. A format missing from the list is passed on as it is.
      std::string filter = format;
      for (const auto& [ext, name] : kFilters) {
        if (format == ext) filter = name;
      }
      arguments = {"-env:UserInstallation=file://" + (folder / "profile").string(),
                   "--headless", "--norestore", "--convert-to", filter,
                   "--outdir", target.parent_path().string(), source.string()};
    } else {
      // pandoc's names for these formats are the same as the extensions, so the extension of the
      // copied source serves as the input format.
      const std::string from = importing ? ExtensionOf(source.string()) : "rtf";
      // Writing .docx and .odt needs pandoc's data files, which its sandbox
      // refuses: only the import, which reads nothing but its input, runs
      // sandboxed.
      if (importing) arguments.push_back("--sandbox");
      // The -s asks for a complete document; without it pandoc writes a fragment lacking the {\rtf
      // header that ForeignToRtf32 insists on.
      const std::vector<std::string> rest = {"-f", from, "-t", format, "-s",
                                             "-o", target.string(), source.string()};
      arguments.insert(arguments.end(), rest.begin(), rest.end());
    }
    const platform::RunResult run = platform::RunProgramAndWait(
        path, arguments, timeLimitMs, kMessageCap,
        userInterface.WaitFor ? userInterface.WaitFor(program) : platform::KeepWaiting());
    if (run.cancelled) {
      // Only %c is filled in here. The %s stays in the cause for ImportWithConverter or
      // ExportWithConverter, which put in the name of the user's file; this code knows only the
      // temporary copy.
      cause = Replace(Cp1252ToUtf8(InterfaceText(kCancelled)), "%c", program);
      return kStoppedResult;
    }
    if (run.timedOut) {
      // The limit is shown in whole seconds and never as 0: 120000 gives 120, and 500 gives 1.
      cause = Replace(Replace(Cp1252ToUtf8(InterfaceText(kStopped)), "%d",
                              std::to_string(std::max(1, timeLimitMs / 1000))),
                      "%c", program + " did not finish");
      return kStoppedResult;
    }
    if (run.status != platform::StartStatus::Started) return Fail(cause, program + " could not be started");
    std::error_code error;
    if (!fs::is_regular_file(target, error)) {
      // The first 200 bytes of the program's messages are enough for a dialog. Trailing white
      // space goes so that a line end does not come between the text and the closing bracket.
      std::string message = run.errorText.substr(0, 200);
      while (!message.empty() && std::isspace(static_cast<unsigned char>(message.back()))) message.pop_back();
      return Fail(cause, program + " wrote nothing" + (message.empty() ? "" : " (" + message + ")"));
    }
    return 0;
  }

  TConverterEntry entry_;
};

// HTML has no programs and is not in kTable, so LoadConverter refuses its name; it is added only
// so that filters and name lists show it.
std::vector<TConverterEntry> DirectionEntries(int direction) {
  std::vector<TConverterEntry> entries = InstalledConverters(direction);
  entries.push_back({kHtmlName, kHtmlExtensions, {}});
  return entries;
}

bool PlainFileExists(const std::string& path) {
  std::error_code error;
  return fs::exists(path, error);
}

// Handed to ForeignToRtf32: each block goes through the transfer buffer
// into the import stream, which grows by a quarter when it would fill.
int32_t ReceiveRtfBlock(const char* block, int32_t count, int32_t /*percent*/) {
  if (count <= 0) return 0;
  const auto size = static_cast<std::size_t>(std::min<int32_t>(count, kConverterBlockSize));
  std::copy_n(block, size, transferBuffer.begin());
  // The comparison keeps at least one byte free: with 1000 bytes of room and 900 used, a block of
  // 100 makes it grow to 1250. The stream must hold at least 4 bytes beforehand, as a quarter of
  // less is 0 and the loop would not end; ImportWithConverter sets the starting size.
  while (importPosition + size >= importStream.size()) {
    importStream.resize(importStream.size() + importStream.size() / 4);
  }
  std::copy_n(transferBuffer.begin(), size, importStream.begin() + static_cast<std::ptrdiff_t>(importPosition));
  importPosition += size;
  return 0;
}

}  // namespace

const std::vector<TConverterEntry>& ConverterTable() { return kTable; }

// Looks the programs up again on each call and keeps the order of the table. An entry counts as
// installed when any one of its programs is found.
std::vector<TConverterEntry> InstalledConverters(int /*direction*/) {
  // Every program converts both ways.
  std::vector<TConverterEntry> installed;
  for (const TConverterEntry& entry : kTable) {
    if (std::any_of(entry.Programs.begin(), entry.Programs.end(),
                    [](const std::string& p) { return !FindConverterProgram(p).empty(); })) {
      installed.push_back(entry);
    }
  }
  return installed;
}

// The result points into the constant table, so the caller must not free it; null means that no
// entry has the extension.
const TConverterEntry* ConverterForExtension(const std::string& fileName) {
  for (const TConverterEntry& entry : kTable) {
    if (HasExtension(entry, fileName)) return &entry;
  }
  return nullptr;
}

void SetConverterProgramFinder(TProgramFinder finder) { programFinder = std::move(finder); }

std::string FindConverterProgram(const std::string& name) {
  return programFinder ? programFinder(name) : platform::FindProgram(name);
}

// Zero and negative limits become 1 millisecond.
void SetConverterTimeLimit(int milliseconds) { timeLimitMs = std::max(milliseconds, 1); }

// The empty result switches off the WordPad branches in both list builders when they are called by
// direction.
std::string GetWordPadFolder() { return {}; }

// Makes pairs of name and patterns separated by bars. GetConverterNames must keep the same order,
// including what goes to the front, so that a position in the filter means the same format in the
// list of names.
std::string BuildConverterFilter(const std::vector<TConverterEntry>& entries,
                                 const std::string& wordPadFolder,
                                 const std::function<bool(const std::string&)>& fileExists) {
  std::string filter;
  for (const TConverterEntry& entry : entries) {
    // "htm html" becomes "*.htm;*.html": the first pattern gets its prefix here, the others from
    // the replaced spaces.
    const std::string patterns = "*." + Replace(entry.Extensions, " ", ";*.");
    filter += entry.Name + "|" + patterns + "|";
  }
  filter = "Rich Text Format (*.rtf)|*.rtf|Plain text (*.txt)|*.txt|" + filter;
  if (!wordPadFolder.empty()) {
    // The folder must end in its separator, since the file name is simply appended to it.
    if (filter.find("Windows Write") == std::string::npos && fileExists(wordPadFolder + "write32.wpc")) {
      filter = "Windows Write (*.wri)|*.wri|" + filter;
    }
    if (fileExists(wordPadFolder + "mswd6_32.wpc")) {
      filter = (filter.find("Word 6.0/95") != std::string::npos ? "Word 95 via WordPad(*.doc)|*.doc|"
                                                                  : "Word 6.0/95 (*.doc)|*.doc|") +
               filter;
    }
  }
  // Each pair ends in a bar, and the last one would otherwise open an empty entry.
  if (!filter.empty() && filter.back() == '|') filter.pop_back();
  return filter;
}

std::vector<std::string> GetConverterNames(const std::vector<TConverterEntry>& entries,
                                           const std::string& wordPadFolder,
                                           const std::function<bool(const std::string&)>& fileExists) {
  std::vector<std::string> names;
  for (const TConverterEntry& entry : entries) names.push_back(entry.Name);
  names.insert(names.begin(), "Rich Text Format (*.rtf)");
  names.insert(names.begin() + 1, "Plain Text (*.txt)");
  if (!wordPadFolder.empty()) {
    // The names are joined before anything is put in front, so both searches below see only the
    // entries passed in and the two fixed names.
    std::string text;
    for (const std::string& name : names) text += name + "\n";
    if (text.find("Windows Write") == std::string::npos && fileExists(wordPadFolder + "write32.wpc")) {
      names.insert(names.begin(), "Windows Write (*.wri)");
    }
    if (fileExists(wordPadFolder + "mswd6_32.wpc")) {
      names.insert(names.begin(), text.find("Word 6.0/95") != std::string::npos ? "Word 95 via WordPad"
                                                                                : "Word 6.0/95");
    }
  }
  return names;
}

std::string BuildConverterFilter(int direction) {
  return BuildConverterFilter(DirectionEntries(direction), GetWordPadFolder(), PlainFileExists);
}

// On an exception the caller's list stays as it was, because it is assigned only once the new one
// is complete.
bool GetConverterNames(int direction, std::vector<std::string>& names) {
  try {
    names = GetConverterNames(DirectionEntries(direction), GetWordPadFolder(), PlainFileExists);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::unique_ptr<TTextConverter> NewProgramConverter(const TConverterEntry& entry) {
  return std::make_unique<ProgramConverter>(entry);
}

void SetConverterFactory(TConverterFactory factory) { converterFactory = std::move(factory); }

// An unknown name leaves the earlier converter loaded, so callers must stop on false or they would
// go on with the wrong one.
bool LoadConverter(const std::string& name, int /*direction*/) {
  // The last entry of that name wins. WordPad's names have no converter
  // here: its folder is never known, and nothing loads by a bare name.
  const TConverterEntry* found = nullptr;
  for (const TConverterEntry& entry : kTable) {
    if (entry.Name == name) found = &entry;
  }
  if (found == nullptr) return false;
  loaded = converterFactory ? converterFactory(*found) : NewProgramConverter(*found);
  return loaded != nullptr;
}

// Neither import nor export calls this; a converter stays loaded until the next one replaces it or
// this is called.
void FreeConverter() { loaded.reset(); }

bool ConverterAcceptsFile(const std::string& fileName) {
  if (loaded == nullptr) return false;
  std::string cause;
  if (!loaded->InitConverter32(cause)) {
    Show(std::string(kInitFailed) + (cause.empty() ? "" : ": " + cause));
    return false;
  }
  return loaded->IsFormatCorrect32(fileName);
}

void SetConverterUserInterface(TConverterUserInterface ui) { userInterface = std::move(ui); }

// False has two meanings, told apart by `failed`: unset, the name has no converter, the file was
// not accepted or an exception ended the attempt, and another converter may be tried; set, the
// converter accepted the file but could not convert it, and the user has been told.
bool ImportWithConverter(const std::string& fileName, const std::string& name, std::string& rtf,
                         bool last, bool* failed) {
  if (failed != nullptr) *failed = false;
  try {
    if (!LoadConverter(name, kConverterImport) || !ConverterAcceptsFile(fileName)) return false;
    BusyScope busy(last);
    importStream.assign(kImportStreamSize, '\0');
    importPosition = 0;
    std::string cause;
    const int32_t result = loaded->ForeignToRtf32(fileName, ReceiveRtfBlock, cause);
    lastImportCapacity = importStream.size();
    if (result != 0) {
      // The file is of the converter's format: what the converter said is
      // what the user needs to hear, not a guess at the bytes.
      const std::string bare = fs::path(fileName).filename().string();
      // A stopped conversion brings a whole sentence with only the file name open, while any other
      // cause is a fragment that has to be set into kImportFailed.
      if (result == kStoppedResult) {
        Show(Replace(cause, "%s", bare));
      } else {
        Show(Replace(Replace(Cp1252ToUtf8(InterfaceText(kImportFailed)), "%s", bare), "%c",
                     cause.empty() ? name : cause));
      }
      if (failed != nullptr) *failed = true;
      importStream.clear();
      return false;
    }
    // Takes only the filled part; the rest of the stream is zeros.
    rtf.assign(importStream.data(), importPosition);
    importStream.clear();
    importStream.shrink_to_fit();
    return true;
  } catch (const std::exception&) {
    importStream.clear();
    return false;
  }
}

// Tries the names in list order and gives the one that worked, or an empty string. Names without a
// converter, such as rich text and HTML, are passed over without a message. A converter that
// accepted the file and failed ends the search, so the user sees one failure and not one for each
// converter.
std::string ImportWithAnyConverter(const std::string& fileName, std::string& rtf, bool* failed) {
  BusyScope busy(true);
  std::vector<std::string> names;
  GetConverterNames(kConverterImport, names);
  bool took = false;
  for (std::size_t i = 0; i < names.size() && !took; ++i) {
    if (ImportWithConverter(fileName, names[i], rtf, i + 1 == names.size(), &took)) return names[i];
  }
  if (failed != nullptr) *failed = took;
  return {};
}

bool ExportWithConverter(const std::string& fileName, const std::string& name,
                         const std::string& rtf) {
  if (!LoadConverter(name, kConverterExport)) return false;
  std::string cause;
  // Calls InitConverter32 directly instead of ConverterAcceptsFile, which would test the content
  // of a target that need not exist yet.
  if (!loaded->InitConverter32(cause)) {
    Show(std::string(kInitFailed) + (cause.empty() ? "" : ": " + cause));
    return false;
  }
  BusyScope busy(true);
  std::size_t offset = 0;
  // SupplyRtfBlock: the next block of the document through the transfer
  // buffer, 0 once everything was delivered.
  const auto supply = [&](char* buffer, int32_t /*options*/, int32_t /*percent*/) -> int32_t {
    if (buffer == nullptr) return -8;
    // Once everything is delivered the rest is 0, so the count is 0 and the converter's reading
    // loop ends. An empty document gives 0 on the first call.
    const std::size_t count = std::min(kConverterBlockSize, rtf.size() - offset);
    std::copy_n(rtf.data() + offset, count, transferBuffer.begin());
    std::copy_n(transferBuffer.begin(), count, buffer);
    offset += count;
    return static_cast<int32_t>(count);
  };
  const int32_t result = loaded->RtfToForeign32(fileName, supply, cause);
  if (result == kStoppedResult) {
    Show(Replace(cause, "%s", fs::path(fileName).filename().string()));
  } else if (result != 0) {
    Show(std::string(kExportFailed) + (cause.empty() ? "" : ": " + cause));
  }
  return result == 0;
}

std::size_t ImportStreamCapacity() { return lastImportCapacity; }

// Empty when no entry has the extension or when a program for it is installed, so a text comes
// back only if installing something would help. For "letter.doc" the English one is "To open
// 'letter.doc', install LibreOffice (soffice)."
std::string MissingConverterMessage(const std::string& fileName) {
  const TConverterEntry* entry = ConverterForExtension(fileName);
  if (entry == nullptr) return {};
  for (const std::string& program : entry->Programs) {
    if (!FindConverterProgram(program).empty()) return {};
  }
  const bool libreOfficeOnly = entry->Programs.size() == 1;
  return Replace(Cp1252ToUtf8(InterfaceText(libreOfficeOnly ? kInstallLibreOffice : kInstallEither)),
                 "%s", fs::path(fileName).filename().string());
}

}  // namespace parlino
