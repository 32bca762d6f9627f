// The built libwordbank32.so against the program's binding table: the
// program binds every entry point of the table by name; and the dynamic
// symbols (nm -D) of libwordbank32.so and libformbank32.so are exactly their
// tables' names, with C linkage, whatever the build type.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <span>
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
  EXPECT_EQ(bound, 59);
  UnbindDictionaryLibrary();
}

TEST(DictionaryLibrary, BothLibrariesExportExactlyTheirTablesWithCLinkage) {
  struct Case {
    std::string library;
    std::span<const char* const> entryPoints;
  };
  const Case cases[] = {
      {kLibrary, kDictionaryEntryPoints},
      {std::string(PARLINO_FORMBANK32_FOLDER) + kConjugationLibraryFile, kConjugationEntryPoints}};
  for (const Case& c : cases) {
    std::set<std::string> expected;
    for (const char* name : c.entryPoints) expected.insert(std::string(name) + " T");
    const std::set<std::string> exported = ExportedFunctions(c.library);
    ASSERT_FALSE(exported.empty()) << "nm -D gave nothing for " << c.library;
    EXPECT_EQ(exported, expected) << c.library;
  }
}

}  // namespace
}  // namespace parlino
