#include "platform/Spelling.h"

#include <hunspell.hxx>
#include <strings.h>

#include <filesystem>
#include <fstream>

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

}  // namespace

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

Hunspell& Speller::WordList() const {
  if (!hunspell_) {
    hunspell_ = std::make_unique<Hunspell>(affFile_.c_str(), dicFile_.c_str());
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
