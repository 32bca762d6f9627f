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

}  // namespace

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
  s->hunspell_ = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
  s->language_ = name;
  s->utf8_ = SameIgnoringCase(s->hunspell_->get_dict_encoding(), "utf-8");
  return s;
}

Speller::~Speller() = default;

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
  return hunspell_->spell(ToDictionary(word));
}

std::vector<std::string> Speller::Suggest(std::string_view word) const {
  std::vector<std::string> out;
  for (const auto& s : hunspell_->suggest(ToDictionary(word))) out.push_back(FromDictionary(s));
  return out;
}

void Speller::IgnoreAll(std::string_view word) { accepted_.emplace(word); }

bool Speller::UsePersonalList(const std::string& file) {
  personalFile_ = file;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return true;
  std::ifstream in(file);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) {
      accepted_.insert(line);
      personal_.insert(line);
      hunspell_->add(ToDictionary(line));
    }
  }
  return true;
}

bool Speller::Add(std::string_view word) {
  if (word.empty()) return true;
  const bool known = personal_.contains(word);
  accepted_.emplace(word);
  personal_.emplace(word);
  hunspell_->add(ToDictionary(word));
  if (personalFile_.empty() || known) return true;
  std::ofstream out(personalFile_, std::ios::app);
  out << word << '\n';
  return static_cast<bool>(out.flush());
}

}  // namespace parlino::platform
