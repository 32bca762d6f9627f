// generate_lexicon <folder>: writes the generated fixture lexicon's sources
// (testing/GeneratedLexicon.h) into <folder>, which it creates when missing.
// Exit status: 0 written, 1 not written, 2 wrong arguments.
#include <iostream>
#include <string_view>

#include "testing/tools/GeneratedLexicon.h"

namespace {

constexpr const char* kUsage = "usage: generate_lexicon <folder>\n";

}  // namespace

int main(int argc, char** argv) {
  const std::string_view first = argc > 1 ? argv[1] : "";
  if (argc == 2 && (first == "--help" || first == "-h")) {
    std::cout << kUsage
              << "Writes the sources of the generated fixture lexicon (english.tsv,\n"
                 "spanish.tsv, translations.tsv, database.tsv) into <folder>.\n";
    return 0;
  }
  // A folder whose name starts with "-" is given as ./-name, so that a
  // mistyped option never becomes a folder.
  if (argc != 2 || first.empty() || first.front() == '-') {
    std::cerr << kUsage;
    return 2;
  }
  if (!parlino::fixtures::WriteGeneratedLexicon(argv[1])) {
    std::cerr << "generate_lexicon: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
