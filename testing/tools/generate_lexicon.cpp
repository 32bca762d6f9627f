// generate_lexicon <folder>: writes the generated fixture lexicon's sources
// (testing/GeneratedLexicon.h) into <folder>.
#include <iostream>

#include "testing/tools/GeneratedLexicon.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: generate_lexicon <folder>\n";
    return 2;
  }
  if (!parlino::fixtures::WriteGeneratedLexicon(argv[1])) {
    std::cerr << "generate_lexicon: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
