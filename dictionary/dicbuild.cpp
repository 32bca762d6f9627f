// dicbuild: builds a dictionary database folder from text sources
// (SOURCES.md) and prints records of a built database back as text. It builds
// with the conjugation library: verb forms in similars.tsv are packed, and the
// verbos.dic given is written with the database's Spanish verbs added.
//
//   dicbuild build <sources-folder> <database-folder> [--verbos <verbos.dic>]
//   dicbuild dump <database-folder> <file> [<first> [<last>]]
//
// Exit status: 0 done, 1 the build or dump failed, 2 wrong arguments.

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "dictionary/ConjugationLibrary.h"
#include "dictionary/DatabaseBuild.h"
#include "dictionary/DatabaseDump.h"
#include "dictionary/TsvTable.h"

namespace {

int Usage() {
  std::cerr << "usage: dicbuild build <sources-folder> <database-folder> [--verbos <verbos.dic>]\n"
               "       dicbuild dump <database-folder> <file> [<first> [<last>]]\n";
  return 2;
}

int Build(const std::vector<std::string>& args) {
  if (args.size() != 2 && args.size() != 4) return Usage();
  parlino::builder::BuildOptions options;
  parlino::builder::UseConjugationLibrary(options);
  if (args.size() == 4) {
    if (args[2] != "--verbos") return Usage();
    options.write.verbos = args[3];
  }
  parlino::builder::Diagnostics diagnostics;
  if (!parlino::builder::BuildDatabase(args[0], args[1], options, diagnostics)) {
    std::cerr << diagnostics.Report();
    std::cerr << "dicbuild: " << args[1] << " not built (" << diagnostics.Count() << " errors)\n";
    return 1;
  }
  return 0;
}

int Dump(const std::vector<std::string>& args) {
  if (args.size() < 2 || args.size() > 4) return Usage();
  int64_t first = 1;
  std::optional<int64_t> last;
  if (args.size() >= 3) {
    std::optional<int64_t> n = parlino::builder::ParseDecimal(args[2]);
    if (!n) return Usage();
    first = *n;
    last = *n;
  }
  if (args.size() == 4) {
    std::optional<int64_t> n = parlino::builder::ParseDecimal(args[3]);
    if (!n) return Usage();
    last = *n;
  }
  std::string error;
  if (!parlino::builder::DumpDatabaseFile(args[0], args[1], first, last, std::cout, error)) {
    std::cerr << "dicbuild: " << error << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  const std::vector<std::string> args(argv + 2, argv + argc);
  if (command == "build") return Build(args);
  if (command == "dump") return Dump(args);
  return Usage();
}
