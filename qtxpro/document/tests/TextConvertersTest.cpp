/*
 * Tests the layer that turns Word, OpenDocument and similar files into rich text and back through
 * outside programs. A fixture swaps the program finder, the message callback and the time limit
 * for test ones, so a conversion runs shell scripts from a fake folder, and the tests then read
 * back the arguments, run counts and messages those scripts caused. These hooks are shared by the
 * whole process, which is why the fixture sets them before each of its tests and empties most of
 * them afterwards. The last test replaces the outside program with an in-process converter to see
 * the block sizes themselves.
 */
#include "qtxpro/document/TextConverters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "common/Textos.h"
#include "platform/tests/FakeProgramsFolder.h"

namespace parlino {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

constexpr const char* kDocx = "Word Document (*.docx)";
// It is pasted between single quotes in a shell script, so it may contain no single quote; printf
// '%s' then writes its backslashes unchanged.
constexpr const char* kFixedRtf = "{\\rtf1\\ansi Hola {\\b mundo}\\par}";

// A ZIP's first bytes with the entry a Word document always has.
const std::string kDocxBytes = std::string("PK\x03\x04", 4) + std::string(26, '\0') + "word/document.xml";
// An OpenDocument text: "mimetype" stored first, uncompressed.
std::string OdtBytes(const std::string& mime) {
  std::string bytes = std::string("PK\x03\x04", 4) + std::string(22, '\0');
  // After 26 bytes come the name length, 8 in little-endian order, and the extra length, 0. So
  // "mimetype" starts at offset 30 and its contents at 38.
  bytes += std::string("\x08\x00\x00\x00", 4) + "mimetype" + mime;
  return bytes;
}

void Write(const fs::path& path, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are on disk before a
  // converter looks at them. An existing file is overwritten.
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool Has(const Lines& lines, const std::string& line) {
  // Compares whole elements: "docx" is not found in an argument such as "/tmp/a.docx".
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Converter programs are looked for only among the fake ones, so whatever
// the machine has installed stays out of the way.
class Converters : public ::testing::Test {
 protected:
  void SetUp() override {
    SetConverterProgramFinder([this](const std::string& name) {
      const fs::path path = programs_.Folder() / name;
      // An empty string stands for a program that is not there.
      return fs::exists(path) ? path.string() : std::string();
    });
    SetConverterUserInterface({[this](const std::string& m) { messages_.push_back(m); }, {}});
    // Set again for each test, since the hanging converter's test lowers it and TearDown leaves it
    // alone.
    SetConverterTimeLimit(20000);
  }
  void TearDown() override {
    // The finder and the message callback capture this fixture, and a test's factory may refer to
    // a local of its body, so none of them may stay installed once the test is over.
    FreeConverter();
    SetConverterProgramFinder({});
    SetConverterFactory({});
    SetConverterUserInterface({});
    // One test switches the messages to Spanish; the next must start in English.
    SetInterfaceEnglish(true);
  }

  fs::path Document(const std::string& name, const std::string& bytes) {
    // Documents get a folder of their own, so the finder, which looks directly in the programs
    // folder, cannot take one for a program, and a test can list what lies beside its file.
    const fs::path path = programs_.Folder() / "docs" / name;
    fs::create_directories(path.parent_path());
    Write(path, bytes);
    return path;
  }

  // pandoc that writes `rtf` to its -o file (or copies its input there when
  // exporting), counting its runs.
  void FakePandoc(const std::string& importBody) {
    // The run is noted before the body, so a run that fails counts too. The loop leaves the word
    // after -o in $out and the final argument in $last: "-o /t/o.rtf /t/i.docx" gives /t/o.rtf and
    // /t/i.docx. The body may use both.
    programs_.AddScript("pandoc",
                        "echo run >> '" + (programs_.Folder() / "pandoc.runs").string() + "'\n"
                        "while [ $# -gt 0 ]; do [ \"$1\" = -o ] && { shift; out=\"$1\"; }; last=\"$1\"; shift; done\n" +
                        importBody);
  }
  int Runs(const std::string& name) {
    // With no run there is no file, the first getline fails and the count is 0.
    std::ifstream in(programs_.Folder() / (name + ".runs"));
    int n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
  }

  platform::FakeProgramsFolder programs_;
  std::vector<std::string> messages_;
};

TEST(ConverterFilters, PatternsAndWordPadEntriesFollowTheRows) {
  const auto never = [](const std::string&) { return false; };
  EXPECT_EQ(BuildConverterFilter({{"Word", "doc dot", {}}}, "", never),
            "Rich Text Format (*.rtf)|*.rtf|Plain text (*.txt)|*.txt|Word|*.doc;*.dot");
  EXPECT_EQ(BuildConverterFilter({}, "", never), "Rich Text Format (*.rtf)|*.rtf|Plain text (*.txt)|*.txt");

  // WordPad's Word 6 converter goes first, beside a registered one of the
  // same name, and the names list keeps the filter's order.
  std::set<std::string> present = {"/wp/mswd6_32.wpc", "/wp/write32.wpc"};
  const auto exists = [&](const std::string& path) { return present.count(path) > 0; };
  const std::vector<TConverterEntry> word6 = {{"Word 6.0/95", "doc", {}}};
  const std::string filter = BuildConverterFilter(word6, "/wp/", exists);
  // rfind from position 0 can match only at the start, so this checks a prefix.
  EXPECT_EQ(filter.rfind("Word 95 via WordPad(*.doc)|*.doc|Windows Write (*.wri)|*.wri|Rich Text", 0), 0u)
      << filter;
  EXPECT_EQ(GetConverterNames(word6, "/wp/", exists),
            (Lines{"Word 95 via WordPad", "Windows Write (*.wri)", "Rich Text Format (*.rtf)",
                   "Plain Text (*.txt)", "Word 6.0/95"}));
  // A registered Windows Write converter keeps WordPad's out.
  const std::vector<TConverterEntry> write = {{"Windows Write", "wri", {}}};
  EXPECT_EQ(BuildConverterFilter(write, "/wp/", exists).find("Windows Write (*.wri)"), std::string::npos);
  // With no registered converter of that name, WordPad's keeps "Word 6.0/95"; above, beside a
  // registered one, it became "Word 95 via WordPad".
  EXPECT_EQ(GetConverterNames(write, "/wp/", exists)[0], "Word 6.0/95");
  // Without WordPad's folder nothing of it is offered or loaded.
  EXPECT_EQ(GetWordPadFolder(), "");
  EXPECT_FALSE(LoadConverter("Word 6.0/95", kConverterImport));
}

TEST_F(Converters, WithoutProgramsOnlyThePanesFormatsAreOfferedAndAWordFileAsksForOne) {
  EXPECT_EQ(BuildConverterFilter(kConverterImport),
            "Rich Text Format (*.rtf)|*.rtf|Plain text (*.txt)|*.txt|HTML Document (*.htm;*.html)|*.htm;*.html");
  Lines names;
  ASSERT_TRUE(GetConverterNames(kConverterExport, names));
  EXPECT_EQ(names, (Lines{"Rich Text Format (*.rtf)", "Plain Text (*.txt)", "HTML Document (*.htm;*.html)"}));

  // The extension matches in capitals too, while the message keeps the name as written and drops
  // the folder.
  EXPECT_EQ(MissingConverterMessage("/x/Letter.DOCX"),
            "To open 'Letter.DOCX', install LibreOffice (soffice) or pandoc.");
  EXPECT_EQ(MissingConverterMessage("/x/old.doc"), "To open 'old.doc', install LibreOffice (soffice).");
  SetInterfaceEnglish(false);
  EXPECT_EQ(MissingConverterMessage("/x/a.odt"), "Para abrir 'a.odt', instale LibreOffice (soffice) o pandoc.");
  EXPECT_EQ(MissingConverterMessage("/x/a.rtf"), "");
  // This script is never run: its presence in the folder is enough to silence the message.
  FakePandoc("");
  EXPECT_EQ(MissingConverterMessage("/x/a.odt"), "");
  // pandoc reads no .doc.
  EXPECT_EQ(MissingConverterMessage("/x/a.doc"), "Para abrir 'a.doc', instale LibreOffice (soffice).");
}

TEST_F(Converters, AFileIsRecognisedByItsContentsAndExtension) {
  programs_.AddRecorder("soffice");
  // The refused cases each break one condition: a template's type merely begins with the text
  // type, the sheet lacks the Word entry, the third is no ZIP, and the last has the right contents
  // under another final extension.
  const struct {
    const char* name;
    std::string bytes;
    const char* format;  // "" for none
  } cases[] = {
      {"a.docx", kDocxBytes, kDocx},
      {"a.odt", OdtBytes("application/vnd.oasis.opendocument.text"), "OpenDocument Text (*.odt)"},
      {"a.doc", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 rest", "Word 97-2003 Document (*.doc)"},
      {"template.odt", OdtBytes("application/vnd.oasis.opendocument.text-template"), ""},
      {"sheet.docx", std::string("PK\x03\x04", 4) + "xl/workbook.xml", ""},
      {"text.docx", "{\\rtf1 not a zip}", ""},
      {"a.odt.rtf", OdtBytes("application/vnd.oasis.opendocument.text"), ""},
  };
  for (const auto& c : cases) {
    const fs::path file = Document(c.name, c.bytes);
    bool accepted = false;
    // Each entry is loaded in turn because ConverterAcceptsFile asks the loaded one. A second
    // entry accepting the same file would fail the name check.
    for (const TConverterEntry& entry : ConverterTable()) {
      ASSERT_TRUE(LoadConverter(entry.Name, kConverterImport));
      if (ConverterAcceptsFile(file.string())) {
        EXPECT_EQ(entry.Name, c.format) << c.name;
        accepted = true;
      }
    }
    EXPECT_EQ(accepted, c.format[0] != '\0') << c.name;
  }
  EXPECT_FALSE(programs_.Ran("soffice"));  // recognising never runs a program
}

TEST_F(Converters, PandocImportsOnceSandboxedOverAbsolutePaths) {
  FakePandoc(std::string("printf '%s' '") + kFixedRtf + "' > \"$out\"\n");
  const fs::path file = Document("Letter.docx", kDocxBytes);
  std::string rtf;
  EXPECT_EQ(ImportWithAnyConverter(file.string(), rtf), kDocx);
  EXPECT_EQ(rtf, kFixedRtf);
  EXPECT_EQ(Runs("pandoc"), 1);
  const Lines arguments = programs_.Arguments("pandoc").value_or(Lines{});
  EXPECT_TRUE(Has(arguments, "--sandbox"));
  EXPECT_TRUE(Has(arguments, "docx") && Has(arguments, "rtf"));
  // If pandoc never ran the list is empty, and the accesses below would be out of range.
  ASSERT_GE(arguments.size(), 2u);
  EXPECT_EQ(arguments.back().front(), '/');                     // the input
  EXPECT_EQ(arguments[arguments.size() - 2].front(), '/');      // the output
  // The document's own folder still exists, so this holds only if pandoc was given a path in
  // another folder, since removed.
  EXPECT_FALSE(fs::exists(fs::path(arguments.back()).parent_path()));  // its folder is gone
  EXPECT_TRUE(messages_.empty());

  // Rich and plain text never reach a converter.
  for (const char* name : {"a.rtf", "a.txt"}) {
    EXPECT_EQ(ImportWithAnyConverter(Document(name, kFixedRtf).string(), rtf), "") << name;
  }
  EXPECT_EQ(Runs("pandoc"), 1);
}

TEST_F(Converters, LibreOfficeRunsHeadlessWithAProfileOfItsOwn) {
  // The result takes the input's base name: ${b%.*} drops the last extension, so a.odt becomes
  // a.rtf in the --outdir folder.
  programs_.AddScript("soffice",
                      "while [ $# -gt 0 ]; do [ \"$1\" = --outdir ] && { shift; out=\"$1\"; }; last=\"$1\"; shift; done\n"
                      "b=$(basename \"$last\"); printf '%s' '{\\rtf1 Hola}' > \"$out/${b%.*}.rtf\"\n");
  FakePandoc("exit 1\n");  // LibreOffice comes first
  std::string rtf;
  EXPECT_EQ(ImportWithAnyConverter(Document("a.odt", OdtBytes("application/vnd.oasis.opendocument.text")).string(), rtf),
            "OpenDocument Text (*.odt)");
  EXPECT_EQ(rtf, "{\\rtf1 Hola}");
  const Lines arguments = programs_.Arguments("soffice").value_or(Lines{});
  ASSERT_FALSE(arguments.empty());
  EXPECT_EQ(arguments[0].rfind("-env:UserInstallation=file:///", 0), 0u);
  EXPECT_TRUE(Has(arguments, "--headless"));
  EXPECT_TRUE(Has(arguments, "--convert-to"));
  EXPECT_EQ(Runs("pandoc"), 0);
}

TEST_F(Converters, AConverterThatWritesNothingOrHangsFails) {
  FakePandoc("exit 0\n");  // ends well, converts nothing
  const fs::path file = Document("a.docx", kDocxBytes);
  std::string rtf;
  bool failed = false;
  // The empty result alone is ambiguous, as files no converter handles return it too; the flag
  // tells a failure apart.
  EXPECT_EQ(ImportWithAnyConverter(file.string(), rtf, &failed), "");
  // The file is the converter's: its failure is said, with the file's name.
  EXPECT_TRUE(failed);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].rfind("'a.docx' could not be opened: ", 0), 0u) << messages_[0];
  messages_.clear();

  FakePandoc("sleep 30\n");
  SetConverterTimeLimit(300);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ImportWithAnyConverter(file.string(), rtf), "");
  // Ten seconds lies well between the limit and the script's 30-second sleep, so passing means the
  // wait was cut short, even on a slow machine.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  ASSERT_EQ(messages_.size(), 1u);
  // The limit of 300 is under a second and is reported as 1, not 0.
  EXPECT_EQ(messages_[0], "The conversion of 'a.docx' was stopped after 1 seconds: pandoc did not finish");
}

TEST_F(Converters, PandocExportsWithoutTheSandboxAndReplacesTheFileWhole) {
  // cp leaves an extra file next to the output, so a run straight in the document's folder would
  // leave something for the listing below to find.
  FakePandoc("cp \"$last\" \"$out.rtf-in\"; printf 'PK\\003\\004word/document.xml' > \"$out\"\n");
  const fs::path target = Document("out.docx", "old");
  const std::string rtf = "{\\rtf1 Hola\\par}";
  ASSERT_TRUE(ExportWithConverter(target.string(), kDocx, rtf));
  EXPECT_EQ(Read(target).substr(0, 4), std::string("PK\x03\x04", 4));
  const Lines arguments = programs_.Arguments("pandoc").value_or(Lines{});
  EXPECT_FALSE(Has(arguments, "--sandbox"));
  EXPECT_TRUE(Has(arguments, "-f") && Has(arguments, "docx"));
  // No temporary file is left beside it.
  Lines beside;
  for (const auto& entry : fs::directory_iterator(target.parent_path())) beside.push_back(entry.path().filename());
  EXPECT_EQ(beside, Lines{"out.docx"});

  // A converter that writes nothing fails and says so.
  FakePandoc("exit 0\n");
  EXPECT_FALSE(ExportWithConverter(target.string(), kDocx, rtf));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].rfind("Could not export document: pandoc wrote nothing", 0), 0u) << messages_[0];
}

// An in-process converter that hands out `size` bytes of rich text and
// records the blocks an export hands it.
class MemoryConverter final : public TTextConverter {
 public:
  // The vector is held by reference and must outlive the converter's use.
  MemoryConverter(std::size_t size, std::vector<int32_t>& blocks) : size_(size), blocks_(blocks) {}
  bool InitConverter32(std::string&) override { return true; }
  bool IsFormatCorrect32(const std::string&) override { return true; }
  int32_t ForeignToRtf32(const std::string&, const TOutput& output, std::string&) override {
    // The opening takes 7 characters and the brace 1, so the text is exactly size_ long. A size
    // below 8 would wrap around.
    std::string text = "{\\rtf1 " + std::string(size_ - 8, 'a') + "}";
    for (std::size_t at = 0; at < text.size(); at += kConverterBlockSize) {
      const auto count = static_cast<int32_t>(std::min(kConverterBlockSize, text.size() - at));
      // A non-zero answer from the receiver stops the import and is passed on as a failure.
      if (output(text.data() + at, count, 0) != 0) return 1;
    }
    return 0;
  }
  int32_t RtfToForeign32(const std::string&, const TInput& input, std::string&) override {
    char buffer[kConverterBlockSize + 1];
    // Zero or a negative count ends the input; only the block sizes are kept, not the bytes.
    for (int32_t n; (n = input(buffer, 0, 0)) > 0;) blocks_.push_back(n);
    return 0;
  }

 private:
  std::size_t size_;
  std::vector<int32_t>& blocks_;
};

TEST_F(Converters, BlocksPassInFourKilobytesAndTheImportStreamGrowsByQuarters) {
  FakePandoc("");
  std::vector<int32_t> blocks;
  SetConverterFactory([&](const TConverterEntry&) { return std::make_unique<MemoryConverter>(700 * 1024, blocks); });
  std::string rtf;
  ASSERT_TRUE(ImportWithConverter(Document("big.docx", kDocxBytes).string(), kDocx, rtf, true));
  EXPECT_EQ(rtf.size(), 700u * 1024);
  EXPECT_EQ(rtf.back(), '}');
  // 512 KB grows by a quarter to 640 KB, still short of the 700 KB text, then by a quarter of that
  // to 800 KB, which holds it.
  EXPECT_EQ(ImportStreamCapacity(), 524288u + 131072u + 163840u);  // two quarters on

  ASSERT_TRUE(ExportWithConverter(Document("out.docx", "").string(), kDocx, std::string(10000, 'x')));
  // 10000 bytes make two full blocks of 4096 and a rest of 1808.
  EXPECT_EQ(blocks, (std::vector<int32_t>{4096, 4096, 1808}));
}

}  // namespace
}  // namespace parlino
