/*
 * Parses INI text into sections of lines, answers lookups from them and writes the text back. Each
 * line keeps its raw text and line end beside the parsed key and value, and Text joins the raw
 * parts, so untouched lines come back unchanged. SetText rebuilds everything, while WriteString
 * edits one line or adds new ones. index_ holds positions in sections_, so code that adds, removes
 * or reorders sections must keep the two in step. Load and Save wrap SetText and Text with the
 * size limit and error reporting.
 */
#include "common/IniFile.h"

#include "common/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

namespace parlino {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The result is a view into the caller's characters, so it must not outlive them.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Names are ASCII; other bytes (UTF-8) compare as they are, never through the
// process locale.
bool SameName(std::string_view a, std::string_view b) {
  // Folding ASCII case never changes a length, so different sizes settle it at once.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

// A line break inside a value would start a new line of the file.
std::string OneLine(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return out;
}

std::string ErrnoText(int error) { return std::generic_category().message(error); }

[[noreturn]] void Fail(const std::string& what, const std::string& file, int error) {
  throw IniFileError(what + " \"" + file + "\": " + ErrnoText(error));
}

// Closes the descriptor on every way out of Load, the exceptions included.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

}  // namespace

// Reads the whole text or nothing: "12abc" fails because parsing stops before the end, and
// "2147483648" because it is out of range. A bare sign or only blanks give nothing too.
std::optional<int32_t> ParseInt32(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus sign but no plus, so the plus is removed here. Without the second
  // test "+-5" would then pass as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void IniFile::Load() {
  // O_NONBLOCK keeps the open from waiting for a writer when the name is a pipe; the type check
  // below then refuses it.
  const int fd = ::open(fileName_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) {
      sections_.clear();
      index_.clear();
      return;
    }
    Fail("Cannot open", fileName_, errno);
  }
  FileDescriptor file(fd);
  struct stat st {};
  // Asked of the open descriptor, not the name, so the file checked is the one read even if the
  // name is replaced meanwhile.
  if (::fstat(fd, &st) != 0) Fail("Cannot read", fileName_, errno);
  if (!S_ISREG(st.st_mode)) {
    throw IniFileError("Cannot read \"" + fileName_ + "\": not a regular file");
  }
  const auto tooLarge = [&] {
    return IniFileError("Cannot read \"" + fileName_ + "\": larger than " +
                        std::to_string(kMaxIniFileBytes) + " bytes");
  };
  // A file of exactly the limit is accepted. The loop tests before each read, so a growing file
  // can pass the limit by at most one buffer, 8192 bytes, before it is refused.
  if (st.st_size > kMaxIniFileBytes) throw tooLarge();
  std::string text;
  char buffer[8192];
  for (;;) {
    // A file that grows while it is read stops at the cap all the same.
    if (text.size() > static_cast<std::size_t>(kMaxIniFileBytes)) throw tooLarge();
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("Cannot read", fileName_, errno);
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  // The contents are replaced only now, after the last read succeeded, so a failure above leaves
  // the old ones in place.
  SetText(text);
}

void IniFile::Save() const {
  const std::string text = Text();
  // A file past the cap would be refused at every later Load: the file on
  // disk stays as it was instead.
  if (static_cast<std::int64_t>(text.size()) > kMaxIniFileBytes) {
    throw IniFileError("Cannot write \"" + fileName_ + "\": it would be larger than " +
                       std::to_string(kMaxIniFileBytes) + " bytes");
  }
  // ReplaceFileContent reports failure as an error number, with 0 for success; Fail turns it into
  // the exception's text.
  if (const int error = ReplaceFileContent(fileName_, text); error != 0) {
    Fail("Cannot write", fileName_, error);
  }
}

void IniFile::SetText(std::string_view text) {
  sections_.clear();
  sections_.push_back(Section{});  // lines before the first header
  // An editor's byte-order mark is not part of the first line.
  byteOrderMark_ = text.starts_with("\xEF\xBB\xBF");
  if (byteOrderMark_) text.remove_prefix(3);
  newLine_ = "\r\n";
  bool first = true;
  while (!text.empty()) {
    const auto at = text.find_first_of("\r\n");
    const std::string_view raw = text.substr(0, at);
    std::string_view end;
    if (at != std::string_view::npos) {
      // CR LF must be taken as one end; split in two, it would add an empty line after each line
      // read.
      end = text.substr(at, text.compare(at, 2, "\r\n") == 0 ? 2 : 1);
      // Only the first line decides the end given to new lines. If the text has no line break at
      // all, CR LF stays.
      if (first) newLine_ = std::string(end);
    }
    first = false;
    text.remove_prefix(raw.size() + end.size());

    const std::string_view trimmed = Trim(raw);
    // "[ Main ]" gives the name "Main" while the header keeps its blanks. "[Main] ; note" does not
    // end in a bracket, so it is stored as an ordinary line.
    if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
      sections_.push_back(Section{std::string(raw),
                                  std::string(Trim(trimmed.substr(1, trimmed.size() - 2))),
                                  {},
                                  std::string(end)});
      continue;
    }
    Line line{std::string(raw), {}, {}, std::string(end)};
    // The first "=" splits the entry: "a=b=c" has key "a" and value "b=c". A line starting with
    // "=" gets no key, so it is written back but never found.
    const auto equals = trimmed.find('=');
    const bool comment = !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
    if (!comment && equals != std::string_view::npos && equals > 0) {
      line.key = std::string(Trim(trimmed.substr(0, equals)));
      line.value = std::string(Trim(trimmed.substr(equals + 1)));
    }
    sections_.back().lines.push_back(std::move(line));
  }
  // The empty unnamed section has to go before indexing, since erasing it moves every later
  // section down by one.
  if (sections_.front().lines.empty()) sections_.erase(sections_.begin());
  index_.clear();
  for (std::size_t i = 0; i < sections_.size(); ++i) IndexSection(i);
}

void IniFile::IndexSection(std::size_t at) {
  // The header, not the name, tells the unnamed section apart: "[]" has an empty name but is a
  // real section.
  if (sections_[at].header.empty()) return;
  std::string key = sections_[at].name;
  for (char& c : key) c = AsciiLower(c);
  // try_emplace leaves an existing entry alone, which is what makes the first of two equal names
  // win.
  index_.try_emplace(std::move(key), at);
}

// Gathers pointers to the stored strings first, so that each line knows whether another follows.
// With LF ends, "[S]", LF, "a=1" plus a new entry b=2 gives "a=1", LF, "b=2", LF: the missing end
// is supplied only between lines.
std::string IniFile::Text() const {
  // The last line read may have no end; once other lines follow it, it gets
  // the file's.
  std::vector<std::pair<const std::string*, const std::string*>> lines;
  for (const Section& section : sections_) {
    if (!section.header.empty()) lines.emplace_back(&section.header, &section.headerEnd);
    for (const Line& line : section.lines) lines.emplace_back(&line.text, &line.end);
  }
  std::string out = byteOrderMark_ ? "\xEF\xBB\xBF" : "";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out += *lines[i].first;
    const std::string& end = *lines[i].second;
    out += end.empty() && i + 1 < lines.size() ? newLine_ : end;
  }
  return out;
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
  std::string key(name);
  for (char& c : key) c = AsciiLower(c);
  const auto found = index_.find(key);
  return found == index_.end() ? nullptr : &sections_[found->second];
}

IniFile::Section* IniFile::FindSection(std::string_view name) {
  return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

bool IniFile::SectionExists(std::string_view section) const {
  return FindSection(section) != nullptr;
}

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
  return Find(section, key).has_value();
}

// Searches the first section of that name only, so a key present just in a later duplicate is not
// found. Lines without a key are skipped, or an empty key would match comments and blank lines.
std::optional<std::string> IniFile::Find(std::string_view section, std::string_view key) const {
  const Section* found = FindSection(section);
  if (found == nullptr) return std::nullopt;
  for (const Line& line : found->lines) {
    if (!line.key.empty() && SameName(line.key, key)) return line.value;
  }
  return std::nullopt;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
  auto value = Find(section, key);
  // A key stored with an empty value gives the empty string, not the default.
  return value ? std::move(*value) : std::string(defaultValue);
}

int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                             int32_t defaultValue) const {
  const auto value = Find(section, key);
  if (!value) return defaultValue;
  return ParseInt32(*value).value_or(defaultValue);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
  // The default travels as 1 or 0, so text that is no integer, such as "yes", gives the default
  // and not false.
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

// Changes the first matching line or inserts one. CR and LF each become a blank, so a CR LF inside
// a value leaves two.
void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  const std::string cleanKey = OneLine(Trim(key));
  const std::string cleanValue = OneLine(Trim(value));
  const std::string text = cleanKey + "=" + cleanValue;

  Section* found = FindSection(section);
  if (found == nullptr) {
    // A blank line between sections, as a person would lay the file out.
    if (!sections_.empty()) {
      auto& last = sections_.back().lines;
      // Adds the separator only when the file does not already end in a blank line; a last section
      // with nothing under its header gets one too.
      if (last.empty() ? !sections_.back().header.empty() : !Trim(last.back().text).empty()) {
        last.push_back(Line{{}, {}, {}, newLine_});
      }
    }
    const std::string name = OneLine(Trim(section));
    sections_.push_back(Section{"[" + name + "]", name, {}, newLine_});
    IndexSection(sections_.size() - 1);
    // Taken after push_back, which may move the sections and leave earlier pointers dangling.
    found = &sections_.back();
  }
  for (Line& line : found->lines) {
    if (!line.key.empty() && SameName(line.key, cleanKey)) {
      // The key keeps the spelling the file gave it.
      line.text = line.key + "=" + cleanValue;
      line.value = cleanValue;
      return;
    }
  }
  // After the section's last non-blank line, so blank separators stay last.
  auto at = found->lines.end();
  while (at != found->lines.begin() && Trim(std::prev(at)->text).empty()) --at;
  // In a section with only blank lines the entry lands directly under the header.
  found->lines.insert(at, Line{text, cleanKey, cleanValue, newLine_});
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  // Written as the integers ReadBool expects; a word such as "true" would read back as the
  // default.
  WriteString(section, key, value ? "1" : "0");
}

}  // namespace parlino
