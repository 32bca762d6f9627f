/*
 * Holds the single instance of each library's table of entry points, which callers test for null
 * before a call, and passes it with the library's file name to the shared binding routines.
 */
#include "qtxpro/base/DllProcs.h"

#include "qtxpro/base/LibraryBinding.h"

namespace parlino {

TDictionaryLibrary DictionaryLibrary;
TConjugationLibrary ConjugationLibrary;

bool BindDictionaryLibrary(std::string_view librariesPath, std::string* why) {
  return BindLibrary(DictionaryLibrary, librariesPath, kDictionaryLibraryFile, true, why);
}

bool BindConjugationLibrary(std::string_view librariesPath, std::string* why) {
  return BindLibrary(ConjugationLibrary, librariesPath, kConjugationLibraryFile, true, why);
}

void UnbindDictionaryLibrary() { UnbindLibrary(DictionaryLibrary); }

void UnbindConjugationLibrary() { UnbindLibrary(ConjugationLibrary); }

}  // namespace parlino
