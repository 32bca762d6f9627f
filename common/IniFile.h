// IniFile: an INI text file held in memory, for the options file that every
// program of the suite shares. Section and key names compare without regard
// to ASCII case; the order of sections, keys, comments and blank lines, and
// every entry this program does not know, survive a read-modify-write.
//
// Format:
//   [Section Name]        a section header; blanks around the name ignored
//   Key=Value             an entry; blanks around key and value ignored
//   ; comment             kept as it is, like any other line without "="
// Lines before the first header belong to an unnamed section that no lookup
// finds but that is written back. A name that appears twice is looked up in
// its first occurrence. Values never hold line breaks: a value written with
// one gets a blank in its place, so a value can never add entries.
//
// Lines end with LF, CR LF or CR; each line keeps the end it was read with,
// so a file saved unchanged is the same byte for byte (a byte-order mark
// included). New lines take the end of the file's first line, CR LF in a new
// file, as the program's other text files. A file larger than
// kMaxIniFileBytes is refused, never read whole.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace parlino {

// A failure to read or write the file; what() names the file and the cause.
class IniFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::int64_t kMaxIniFileBytes = std::int64_t{1} << 20;

class IniFile {
 public:
  IniFile() = default;
  // A file that keeps `fileName` for Load and Save; it starts empty.
  explicit IniFile(std::string fileName) : fileName_(std::move(fileName)) {}

  const std::string& FileName() const { return fileName_; }

  // Replaces the contents with the file's. A missing file leaves the contents
  // empty; any other failure (a file that is not a regular one, or is larger
  // than kMaxIniFileBytes) throws IniFileError and leaves them unchanged.
  void Load();
  // Writes the contents to the file through a temporary file in the same
  // folder that replaces it at the end, so a failed save never leaves a
  // half-written file. Contents larger than kMaxIniFileBytes are not
  // written, so the file never passes what Load accepts. Throws IniFileError.
  void Save() const;

  void SetText(std::string_view text);
  std::string Text() const;

  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;
  // The value stored under the key, or nothing when the key is missing.
  std::optional<std::string> Find(std::string_view section, std::string_view key) const;

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;
  // A missing key, or a value that is not a decimal integer in the int32
  // range, gives the default.
  int32_t ReadInteger(std::string_view section, std::string_view key, int32_t defaultValue) const;
  // Stored as an integer: any value other than 0 is true.
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

  // Replaces the key's value in place, or appends the key to its section,
  // or appends the section at the end of the file.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int32_t value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

 private:
  struct Line {
    std::string text;   // the line as read or as last written
    std::string key;    // trimmed key; empty for lines that hold no entry
    std::string value;  // trimmed value
    std::string end;    // the line end read; empty for a new line or the last one
  };
  struct Section {
    std::string header;  // the header line as read; empty for the unnamed one
    std::string name;    // trimmed name
    std::vector<Line> lines;
    std::string headerEnd;  // the header's line end as read
  };

  const Section* FindSection(std::string_view name) const;
  Section* FindSection(std::string_view name);

  void IndexSection(std::size_t at);

  std::string fileName_;
  std::vector<Section> sections_;
  // Named sections by their name in small letters, to the first of that
  // name: a file may hold hundreds of thousands, and every lookup goes
  // through here.
  std::unordered_map<std::string, std::size_t> index_;
  bool byteOrderMark_ = false;
  std::string newLine_ = "\r\n";  // the end of new lines
};

// A decimal integer with an optional sign and surrounding blanks, within the
// int32 range; nothing otherwise.
std::optional<int32_t> ParseInt32(std::string_view text);

}  // namespace parlino
