// dicbuild: builds a dictionary database folder from text sources
// (SOURCES.md) and prints records of a built database back as text. It builds
// with the conjugation library: verb forms in similars.tsv are packed, and the
// verbos.dic given is written with the database's Spanish verbs added.
//
//   dicbuild build <sources-folder> <database-folder> [--verbos <verbos.dic>]
//   dicbuild dump <database-folder> <file> [<first> [<last>]]
//   dicbuild dump <database-folder> <file> --word <headword>
//
// Exit status: 0 done, 1 the build or dump failed or found nothing to print,
// 2 wrong arguments (the usage goes to standard error; --help prints it to
// standard output).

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

constexpr const char* kUsage =
    "usage: dicbuild build <sources-folder> <database-folder> [--verbos <verbos.dic>]\n"
    "       dicbuild dump <database-folder> <file> [<first> [<last>]]\n"
    "       dicbuild dump <database-folder> <file> --word <headword>\n";

constexpr const char* kHelp =
    "\n"
    "build  builds a database folder from the text sources of a folder\n"
    "       (dictionary/SOURCES.md); --verbos writes that verbos.dic with the\n"
    "       database's Spanish verbs added.\n"
    "dump   prints records of a database file as text, one per line: records\n"
    "       <first> to <last> (1-based; <first> alone prints one record; none:\n"
    "       the whole file), or with --word the entries of a headword (accents\n"
    "       and case ignored, \"?\" any one letter).\n"
    "       <file>: english spanish verbos (these three look headwords up),\n"
    "       extend refeng refspa extra indexes indices irreging similars\n"
    "       noconj fields summary; \".dic\" may follow.\n"
    "\n"
    "exit status: 0 done, 1 failed or nothing to print, 2 wrong arguments\n";

int Usage(const std::string& why = {}) {
  if (!why.empty()) std::cerr << "dicbuild: " << why << '\n';
  std::cerr << kUsage;
  return 2;
}

int Build(const std::vector<std::string>& args) {
  if (args.size() != 2 && args.size() != 4) return Usage();
  parlino::builder::BuildOptions options;
  parlino::builder::UseConjugationLibrary(options);
  if (args.size() == 4) {
    if (args[2] != "--verbos") return Usage("unknown option '" + args[2] + "'");
    options.write.verbos = args[3];
  }
  parlino::builder::Diagnostics diagnostics;
  std::string report;
  if (!parlino::builder::BuildDatabase(args[0], args[1], options, diagnostics, report)) {
    std::cerr << diagnostics.Report();
    std::cerr << "dicbuild: " << args[1] << " not built (" << diagnostics.Count() << " errors)\n";
    return 1;
  }
  std::cout << report;
  return 0;
}

int Dump(const std::vector<std::string>& args) {
  if (args.size() < 2 || args.size() > 4) return Usage();
  parlino::builder::DumpSelection which;
  if (args.size() >= 3 && args[2] == "--word") {
    if (args.size() != 4 || args[3].empty()) return Usage("--word needs a headword");
    which.word = args[3];
  } else {
    for (std::size_t i = 2; i < args.size(); ++i) {
      const std::optional<int64_t> n = parlino::builder::ParseDecimal(args[i]);
      if (!n) return Usage("'" + args[i] + "' is not a record number");
      if (i == 2) which.first = *n;
      which.last = *n;
    }
  }
  if (!parlino::builder::DumpCanSelect(args[1], which.word.has_value())) {
    return Usage(which.word && parlino::builder::DumpCanSelect(args[1], false)
                     ? "only english, spanish and verbos have headwords to look up"
                     : "unknown database file '" + args[1] + "'");
  }
  std::string error;
  if (!parlino::builder::DumpDatabaseFile(args[0], args[1], which, std::cout, error)) {
    std::cerr << "dicbuild: " << error << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> all(argv + 1, argv + argc);
  for (const std::string& arg : all) {
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage << kHelp;
      return 0;
    }
  }
  if (all.empty()) return Usage();
  const std::string& command = all[0];
  const std::vector<std::string> args(all.begin() + 1, all.end());
  if (command == "build") return Build(args);
  if (command == "dump") return Dump(args);
  return Usage("unknown command '" + command + "'");
}
