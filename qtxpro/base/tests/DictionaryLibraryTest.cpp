// The built libwordbank32.so against the program's binding table: the
// program binds every entry point of the table by name, and the library's
// dynamic symbols (nm -D) are exactly the table's names, with C linkage.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "qtxpro/base/DllProcs.h"

namespace parlino {
namespace {

const std::string kLibrary = std::string(PARLINO_WORDBANK32_FOLDER) + kDictionaryLibraryFile;

// The names of the functions the library defines in its dynamic symbol
// table, as nm lists them.
std::set<std::string> ExportedFunctions(const std::string& library) {
  std::set<std::string> names;
  const std::string command = "nm -D --defined-only '" + library + "' 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (pipe == nullptr) return names;
  char line[512];
  while (std::fgets(line, sizeof line, pipe.get()) != nullptr) {
    std::istringstream fields(line);
    std::string address, type, name;
    if (fields >> address >> type >> name) names.insert(name + " " + type);
  }
  return names;
}

TEST(DictionaryLibrary, BindsEveryEntryPointOfTheTable) {
  ASSERT_TRUE(BindDictionaryLibrary(PARLINO_WORDBANK32_FOLDER));
  int bound = 0;
  DictionaryLibrary.ForEachEntryPoint([&](const char* name, auto& slot) {
    EXPECT_NE(slot, nullptr) << name;
    bound += slot != nullptr;
  });
  EXPECT_EQ(bound, 57);
  UnbindDictionaryLibrary();
}

TEST(DictionaryLibrary, ExportsExactlyTheTableWithCLinkage) {
  std::set<std::string> expected;
  for (const char* name : kDictionaryEntryPoints) expected.insert(std::string(name) + " T");
  const std::set<std::string> exported = ExportedFunctions(kLibrary);
  ASSERT_FALSE(exported.empty()) << "nm -D gave nothing for " << kLibrary;
  EXPECT_EQ(exported, expected);
}

}  // namespace
}  // namespace parlino
