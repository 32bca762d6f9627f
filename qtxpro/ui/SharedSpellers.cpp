#include "qtxpro/ui/SharedSpellers.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "common/Common_Ini.h"
#include "platform/Spelling.h"
#include "qtxpro/base/Common_Structures.h"

namespace parlino {

platform::Speller* SharedSpeller(bool english) {
  // Keyed by folder too: a "Spelling Path" changed while the program runs
  // opens the dictionaries found there.
  static std::map<std::string, std::unique_ptr<platform::Speller>> opened;
  const std::string& folder = FileLocations[FileLocation::Spelling];
  const char* main = english ? "english.adm" : "spanish.adm";
  const std::string key = folder + '\n' + main;
  auto it = opened.find(key);
  if (it == opened.end()) {
    std::unique_ptr<platform::Speller> speller = platform::Speller::Open(main, folder);
    if (speller) {
      // The words the user added and his corrections last across runs, one
      // pair of lists per dictionary, in the per-user options folder.
      const std::string user = GetUserAppDataFolder();
      if (!user.empty()) {
        const std::filesystem::path lists = std::filesystem::path(user) / kOptionsFolderName / "spelling";
        std::error_code ignored;  // a folder that cannot be made leaves the lists unwritten
        std::filesystem::create_directories(lists, ignored);
        const std::string base = (lists / speller->Language()).string();
        speller->UsePersonalList(base + ".words");
        speller->UseAutoCorrectList(base + ".autocorrect");
      }
    }
    it = opened.emplace(key, std::move(speller)).first;
  }
  return it->second.get();
}

}  // namespace parlino
