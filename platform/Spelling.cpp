#include "platform/Spelling.h"

#include <fcntl.h>
#include <hunspell.hxx>
#include <strings.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "common/Cp1252.h"

namespace parlino::platform {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

const char* const kSystemFolders[] = {"/usr/share/hunspell", "/usr/share/myspell",
                                      "/usr/share/myspell/dicts"};

// A list line worth reading: not too long, no control characters (a TAB
// only where it separates a pair).
bool GoodListLine(std::string_view line, bool pair) {
  if (line.empty() || line.size() > Speller::kLongestListLine) return false;
  int tabs = 0;
  for (const unsigned char c : line) {
    if (c == '\t' && pair) {
      ++tabs;
    } else if (c < 0x20 || c == 0x7F) {
      return false;
    }
  }
  return !pair || tabs == 1;
}

// The lines of a list file without their line ends; false when it exists
// but cannot be read.
bool ReadListLines(const std::string& file, std::vector<std::string>& lines) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return true;
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return true;
}

// Appends one whole line in a single write, so that a list never holds half
// a line of ours.
bool AppendListLine(const std::string& file, const std::string& line) {
  std::ofstream out(file, std::ios::app | std::ios::binary);
  const std::string whole = line + '\n';
  out.write(whole.data(), static_cast<std::streamsize>(whole.size()));
  return static_cast<bool>(out.flush());
}

// Calls `each(line, index)` for every line of a text, without its line end;
// false as soon as `each` is. The last line is empty when the text ends with
// a line end, so that writing the lines back with a line end between each
// gives the text again.
template <typename Each>
bool ForEachLine(std::string_view text, Each each) {
  std::size_t index = 0;
  for (std::size_t start = 0;; ++index) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) return each(text.substr(start), index);
    if (!each(text.substr(start, end - start), index)) return false;
    start = end + 1;
  }
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Where each blank-separated field of a line starts and ends.
std::vector<std::pair<std::size_t, std::size_t>> FieldBounds(std::string_view line) {
  std::vector<std::pair<std::size_t, std::size_t>> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i == line.size()) break;
    const std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    fields.emplace_back(start, i);
  }
  return fields;
}

// The first blank-separated field, as Hunspell's keywords are recognised.
std::string_view Keyword(std::string_view line) {
  std::size_t end = 0;
  while (end < line.size() && !IsBlank(line[end])) ++end;
  return line.substr(0, end);
}

// Numbers each distinct set of flags in the order first met (from 1, as the
// "AF" lines count).
class FlagSets {
 public:
  std::string Alias(std::string flags) {
    const auto [it, added] = numbers_.try_emplace(std::move(flags), order_.size() + 1);
    if (added) order_.push_back(&it->first);
    return std::to_string(it->second);
  }
  bool Empty() const { return order_.empty(); }
  std::string Lines() const {
    std::string out = "AF " + std::to_string(order_.size()) + '\n';
    for (const std::string* flags : order_) out += "AF " + *flags + '\n';
    return out;
  }

 private:
  std::unordered_map<std::string, std::size_t> numbers_;
  std::vector<const std::string*> order_;
};

// Reads a whole spelling file; false when it cannot be read or is larger
// than any word list.
bool ReadWholeFile(const std::string& file, std::string& bytes) {
  constexpr std::uintmax_t kLargestSpellingFile = 64u << 20;
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size > kLargestSpellingFile) return false;
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// An unnamed file in memory holding `bytes`, readable by name through
// /proc/self/fd; -1 when one cannot be made.
int MemoryFile(const char* name, const std::string& bytes) {
  const int fd = ::memfd_create(name, MFD_CLOEXEC);
  if (fd < 0) return -1;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) {
      ::close(fd);
      return -1;
    }
    done += static_cast<std::size_t>(n);
  }
  return fd;
}

std::string MemoryFilePath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// Whether the memory file reads back by name with all its bytes, so that
// Hunspell, which opens by name and takes a file it cannot open as an empty
// word list, reads what was written.
bool ReadableByName(int fd, std::size_t size) {
  std::error_code ec;
  return std::filesystem::file_size(MemoryFilePath(fd), ec) == size && !ec;
}

}  // namespace

std::optional<SpellingFiles> WithSharedFlagSets(std::string_view aff, std::string_view dic) {
  if (aff.find('\r') != std::string_view::npos || dic.find('\r') != std::string_view::npos) {
    return std::nullopt;
  }
  // Morphological fields (after a tab or in "xx:" form) and escaped slashes
  // change where Hunspell finds a word's flags: such lists stay as they are.
  if (dic.find_first_of("\t:\\") != std::string_view::npos) return std::nullopt;
  // The copies are written straight into one string each: the word list is
  // read next, and what is allocated here would only spread the heap.
  FlagSets sets;
  std::string dicOut;
  dicOut.reserve(dic.size());
  const bool dicDone = ForEachLine(dic, [&](std::string_view line, std::size_t i) {
    if (i > 0) dicOut += '\n';
    // The first line is the count; a slash that starts a word is part of it.
    const std::size_t slash = i == 0 ? std::string_view::npos : line.find('/', 1);
    if (slash == std::string_view::npos) {
      dicOut += line;
      return true;
    }
    // A blank is never a flag any rule can name: Hunspell reads a trailing
    // one as a flag of the word, but nothing ever tests for it.
    std::string flags;
    for (const char c : line.substr(slash + 1)) {
      if (!IsBlank(c)) flags += c;
    }
    if (flags.empty()) return false;
    dicOut += line.substr(0, slash + 1);
    dicOut += sets.Alias(std::move(flags));
    return true;
  });
  if (!dicDone) return std::nullopt;

  std::string affOut;
  affOut.reserve(aff.size());
  std::size_t insertAt = 0;  // where in affOut the aliases go
  bool flagLine = false;
  bool affixSeen = false;
  std::size_t rulesLeft = 0;
  const bool affDone = ForEachLine(aff, [&](std::string_view line, std::size_t i) {
    if (i > 0) affOut += '\n';
    const auto fields = FieldBounds(line);
    if (rulesLeft > 0) {
      // "PFX flag strip append[/flags] condition ...": the flags the affix
      // carries on are named by alias too once the .aff has aliases.
      --rulesLeft;
      if (fields.size() < 4) return false;
      const std::string_view append = line.substr(fields[3].first, fields[3].second - fields[3].first);
      const std::size_t slash = append.find('/');
      if (slash == std::string_view::npos) {
        affOut += line;
        return true;
      }
      if (slash + 1 == append.size()) return false;
      const std::size_t flagsStart = fields[3].first + slash + 1;
      affOut += line.substr(0, flagsStart);
      affOut += sets.Alias(std::string(line.substr(flagsStart, fields[3].second - flagsStart)));
      affOut += line.substr(fields[3].second);
      return true;
    }
    const std::string_view key = Keyword(line);
    if (key == "AF" || key == "COMPLEXPREFIXES") return false;
    affOut += line;
    if (key == "FLAG") {
      if (fields.size() < 2 || line.substr(fields[1].first, fields[1].second - fields[1].first) != "UTF-8") {
        return false;
      }
      if (affixSeen) return false;
      insertAt = affOut.size() + 1;
      flagLine = true;
    } else if (key == "SET" && !flagLine && !affixSeen) {
      insertAt = affOut.size() + 1;
    } else if (key == "PFX" || key == "SFX") {
      // A block's first line: "PFX flag cross-product count".
      if (fields.size() < 4) return false;
      const std::string count(line.substr(fields[3].first, fields[3].second - fields[3].first));
      rulesLeft = static_cast<std::size_t>(std::max(0L, std::strtol(count.c_str(), nullptr, 10)));
      affixSeen = true;
    }
    return true;
  });
  if (!affDone || rulesLeft > 0 || sets.Empty()) return std::nullopt;
  if (insertAt == 0 && aff.starts_with("\xEF\xBB\xBF")) return std::nullopt;
  // The aliases go after the line that set the flags' form (or the
  // encoding) and before any affix, or first; a text whose last line has no
  // line end gets one before them.
  std::string aliases = sets.Lines();
  if (insertAt > affOut.size()) {
    affOut += '\n';
    aliases.pop_back();
  }
  affOut.insert(insertAt, aliases);
  return SpellingFiles{std::move(affOut), std::move(dicOut)};
}

std::optional<std::size_t> CountListEntries(const std::string& file, bool corrections) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::vector<std::string> lines;
  if (!ReadListLines(file, lines)) return std::nullopt;
  std::set<std::string, std::less<>> entries;
  for (const std::string& line : lines) {
    if (!GoodListLine(line, corrections)) continue;
    if (!corrections) {
      entries.insert(line);
      continue;
    }
    const std::size_t tab = line.find('\t');
    if (tab == 0 || tab + 1 == line.size()) continue;
    entries.insert(line.substr(0, tab));
  }
  return entries.size();
}

std::string HunspellNameFor(std::string_view mainDictionary) {
  if (SameIgnoringCase(mainDictionary, "english.adm")) return "en_US";
  if (SameIgnoringCase(mainDictionary, "spanish.adm")) return "es_ES";
  return std::filesystem::path(mainDictionary).stem().string();
}

std::string FindSpellingDictionary(std::string_view mainDictionary,
                                   const std::string& spellingPath) {
  const std::string name = HunspellNameFor(mainDictionary);
  std::vector<std::filesystem::path> folders;
  if (!spellingPath.empty()) folders.emplace_back(spellingPath);
  for (const char* f : kSystemFolders) folders.emplace_back(f);
  for (const auto& folder : folders) {
    const auto aff = folder / (name + ".aff");
    const auto dic = folder / (name + ".dic");
    std::error_code ec;
    if (std::filesystem::is_regular_file(aff, ec) && std::filesystem::is_regular_file(dic, ec)) {
      return dic.string();
    }
  }
  return {};
}

std::unique_ptr<Speller> Speller::Open(std::string_view mainDictionary,
                                       const std::string& spellingPath, std::string* error) {
  const std::string name = HunspellNameFor(mainDictionary);
  const std::string dic = FindSpellingDictionary(mainDictionary, spellingPath);
  if (dic.empty()) {
    if (error) *error = "no spelling dictionary \"" + name + "\" was found";
    return nullptr;
  }
  const std::string aff = std::filesystem::path(dic).replace_extension(".aff").string();
  std::unique_ptr<Speller> s(new Speller);
  s->affFile_ = aff;
  s->dicFile_ = dic;
  s->language_ = name;
  return s;
}

Speller::~Speller() = default;

namespace {

// The word list with its flag sets shared when the files allow it (a few
// megabytes less for as long as the program runs), else as the files stand.
std::unique_ptr<Hunspell> ReadWordList(const std::string& aff, const std::string& dic) {
  std::optional<SpellingFiles> shared;
  {
    std::string affBytes;
    std::string dicBytes;
    if (ReadWholeFile(aff, affBytes) && ReadWholeFile(dic, dicBytes)) {
      shared = WithSharedFlagSets(affBytes, dicBytes);
    }
  }
  if (shared) {
    const int affFd = MemoryFile("spelling.aff", shared->aff);
    const int dicFd = affFd < 0 ? -1 : MemoryFile("spelling.dic", shared->dic);
    std::unique_ptr<Hunspell> list;
    if (dicFd >= 0 && ReadableByName(affFd, shared->aff.size()) &&
        ReadableByName(dicFd, shared->dic.size())) {
      shared.reset();  // Hunspell reads the files: the copies here are not needed
      list = std::make_unique<Hunspell>(MemoryFilePath(affFd).c_str(), MemoryFilePath(dicFd).c_str());
    }
    if (dicFd >= 0) ::close(dicFd);
    if (affFd >= 0) ::close(affFd);
    if (list) return list;
  }
  return std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
}

}  // namespace

Hunspell& Speller::WordList() const {
  if (!hunspell_) {
    hunspell_ = ReadWordList(affFile_, dicFile_);
    utf8_ = SameIgnoringCase(hunspell_->get_dict_encoding(), "utf-8");
    for (const std::string& word : personal_) hunspell_->add(ToDictionary(word));
  }
  return *hunspell_;
}

// Hunspell's own dictionaries are UTF-8; an 8-bit one is taken as cp1252,
// which holds every letter of English and Spanish.
std::string Speller::ToDictionary(std::string_view utf8) const {
  return utf8_ ? std::string(utf8) : Utf8ToCp1252(utf8);
}

std::string Speller::FromDictionary(const std::string& bytes) const {
  return utf8_ ? bytes : Cp1252ToUtf8(bytes);
}

bool Speller::Check(std::string_view word) const {
  if (word.empty() || accepted_.contains(word)) return true;
  Hunspell& list = WordList();
  return list.spell(ToDictionary(word));
}

std::vector<std::string> Speller::Suggest(std::string_view word) const {
  std::vector<std::string> out;
  Hunspell& list = WordList();
  for (const auto& s : list.suggest(ToDictionary(word))) out.push_back(FromDictionary(s));
  return out;
}

void Speller::IgnoreAll(std::string_view word) { accepted_.emplace(word); }

bool Speller::UsePersonalList(const std::string& file) {
  personalFile_ = file;
  std::vector<std::string> lines;
  if (!ReadListLines(file, lines)) return false;
  for (const std::string& line : lines) {
    if (!GoodListLine(line, false)) continue;
    accepted_.insert(line);
    if (personal_.insert(line).second && hunspell_) hunspell_->add(ToDictionary(line));
  }
  return true;
}

bool Speller::UseAutoCorrectList(const std::string& file) {
  correctionFile_ = file;
  std::vector<std::string> lines;
  if (!ReadListLines(file, lines)) return false;
  for (const std::string& line : lines) {
    if (!GoodListLine(line, true)) continue;
    const std::size_t tab = line.find('\t');
    if (tab == 0 || tab + 1 == line.size()) continue;
    corrections_[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return true;
}

bool Speller::AddAutoCorrect(std::string_view word, std::string_view replacement) {
  const std::string line = std::string(word) + '\t' + std::string(replacement);
  if (word.empty() || replacement.empty() || !GoodListLine(line, true)) return false;
  corrections_[std::string(word)] = std::string(replacement);
  return correctionFile_.empty() || AppendListLine(correctionFile_, line);
}

std::string Speller::AutoCorrection(std::string_view word) const {
  const auto it = corrections_.find(word);
  return it != corrections_.end() ? it->second : std::string();
}

bool Speller::Add(std::string_view word) {
  if (word.empty()) return true;
  const bool known = personal_.contains(word);
  accepted_.emplace(word);
  personal_.emplace(word);
  // A word list not read yet takes the personal words when it is.
  if (hunspell_) hunspell_->add(ToDictionary(word));
  if (personalFile_.empty() || known) return true;
  // A word that could not be read back is accepted but not stored.
  if (!GoodListLine(word, false)) return false;
  return AppendListLine(personalFile_, std::string(word));
}

}  // namespace parlino::platform
