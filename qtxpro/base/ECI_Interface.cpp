/*
 * Keeps the speech engine in one of three states: bound in SpeechLibrary, known from a probe to
 * load but not yet loaded, or absent; Probed carries the folder from the probe to the first use.
 */
#include "qtxpro/base/ECI_Interface.h"

#include <string>

#include "qtxpro/base/LibraryBinding.h"

namespace parlino {
namespace {

// The folder of an engine that start-up found loads, while it is not bound.
struct ProbedSpeech {
  bool loads = false;
  std::string folder;
};
ProbedSpeech Probed;

}  // namespace

TSpeechLibrary SpeechLibrary;

bool BindSpeechLibrary(std::string_view textToSpeechPath) {
  Probed = {};
  return BindLibrary(SpeechLibrary, textToSpeechPath, kSpeechLibraryFile, false);
}

bool ProbeSpeechLibrary(std::string_view textToSpeechPath) {
  UnbindSpeechLibrary();
  const std::optional<bool> loads =
      LibraryLoadsApart(LibraryFilePath(textToSpeechPath, kSpeechLibraryFile));
  if (!loads) return BindSpeechLibrary(textToSpeechPath);
  if (*loads) Probed = {true, std::string(textToSpeechPath)};
  return *loads;
}

bool UseSpeechLibrary() {
  if (SpeechLibrary.Handle != nullptr) return true;
  if (!Probed.loads) return false;
  // A copy, because BindSpeechLibrary clears Probed before it reads its argument, and a view of
  // Probed.folder would no longer hold the path.
  const std::string folder = Probed.folder;
  return BindSpeechLibrary(folder);
}

void UnbindSpeechLibrary() {
  Probed = {};
  UnbindLibrary(SpeechLibrary);
}

bool SpeechAvailable() { return SpeechLibrary.Handle != nullptr || Probed.loads; }

}  // namespace parlino
