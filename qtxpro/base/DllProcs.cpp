#include "qtxpro/base/DllProcs.h"

#include "qtxpro/base/LibraryBinding.h"

namespace parlino {

TDictionaryLibrary DictionaryLibrary;
TConjugationLibrary ConjugationLibrary;

bool BindDictionaryLibrary(std::string_view librariesPath) {
  return BindLibrary(DictionaryLibrary, librariesPath, kDictionaryLibraryFile, true);
}

bool BindConjugationLibrary(std::string_view librariesPath) {
  return BindLibrary(ConjugationLibrary, librariesPath, kConjugationLibraryFile, true);
}

void UnbindDictionaryLibrary() { UnbindLibrary(DictionaryLibrary); }

void UnbindConjugationLibrary() { UnbindLibrary(ConjugationLibrary); }

}  // namespace parlino
