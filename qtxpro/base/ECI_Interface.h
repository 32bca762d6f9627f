// The program's binding of the speech engine (libeci.so), loaded from the
// configured "Text-to-Speech Path". Optional: without it the program runs
// with speech off, and each entry point the engine lacks leaves its slot
// null. Speech is available while the library is loaded, or once start-up
// has found that it loads; it is then loaded at its first use.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "qtxpro/base/EntryPoints.h"

namespace parlino {

// An engine instance, as eciNew gives it.
using ECIHand = void*;

#define PARLINO_POINTER_TYPE(name, ...) using P##name = std::add_pointer_t<__VA_ARGS__>;
PARLINO_SPEECH_ENTRY_POINTS(PARLINO_POINTER_TYPE)
#undef PARLINO_POINTER_TYPE

struct TSpeechLibrary {
  void* Handle = nullptr;
#define PARLINO_SLOT(name, ...) P##name name = nullptr;
  PARLINO_SPEECH_ENTRY_POINTS(PARLINO_SLOT)
#undef PARLINO_SLOT

  template <class F>
  void ForEachEntryPoint(F&& f) {
#define PARLINO_VISIT_SLOT(name, ...) f(#name, name);
    PARLINO_SPEECH_ENTRY_POINTS(PARLINO_VISIT_SLOT)
#undef PARLINO_VISIT_SLOT
  }
};

#define PARLINO_NAME(name, ...) #name,
inline constexpr const char* kSpeechEntryPoints[] = {PARLINO_SPEECH_ENTRY_POINTS(PARLINO_NAME)};
#undef PARLINO_NAME

inline constexpr const char* kSpeechLibraryFile = "libeci.so";

extern TSpeechLibrary SpeechLibrary;

// Loads the engine from `textToSpeechPath` (absolute, ending with "/"; empty
// for the program's own library folder) and looks up its entry points; true
// when the library was loaded. Failure is silent.
bool BindSpeechLibrary(std::string_view textToSpeechPath);
// What start-up does: finds out, in a child process, whether the engine in
// `textToSpeechPath` loads, and leaves it unloaded until UseSpeechLibrary:
// the engine and the thirty-odd audio libraries under it cost the program
// about 2 MB while speech is never used. Where that child cannot run, the
// engine is bound here as BindSpeechLibrary does. True when speech is
// available.
bool ProbeSpeechLibrary(std::string_view textToSpeechPath);
// Binds the engine start-up found, unless it is bound already; true when it
// is bound. Every command that calls the engine asks this first.
bool UseSpeechLibrary();
// Releases the engine when it is loaded and forgets what start-up found; a
// second call does nothing.
void UnbindSpeechLibrary();
// The windows enable their speak commands by this, when they are created.
bool SpeechAvailable();

}  // namespace parlino
