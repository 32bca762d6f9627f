#include "qtxpro/base/ECI_Interface.h"

#include "qtxpro/base/LibraryBinding.h"

namespace parlino {

TSpeechLibrary SpeechLibrary;

bool BindSpeechLibrary(std::string_view textToSpeechPath) {
  return BindLibrary(SpeechLibrary, textToSpeechPath, kSpeechLibraryFile, false);
}

void UnbindSpeechLibrary() { UnbindLibrary(SpeechLibrary); }

}  // namespace parlino
