// The program's bindings of the dictionary library (libwordbank32.so) and the
// conjugation library (libformbank32.so): each loaded at start-up from the
// configured "Libraries Path" with all its entry points at once, or not at
// all. Every call into these libraries goes through the slots filled here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/ArchivosDiccionario.h"
#include "common/ControlDeBusqueda.h"
#include "common/DLLList.h"
#include "common/InformacionBaseDeDatos.h"
#include "common/RegistroPalabra.h"
#include "common/SearchOptions.h"
#include "qtxpro/base/EntryPoints.h"
#include "wordbank32/exports.h"

namespace parlino {

// P<name>: the pointer type of each dictionary entry point (also the
// callbacks the conjugation library receives).
#define PARLINO_POINTER_TYPE(name, ...) using P##name = std::add_pointer_t<__VA_ARGS__>;
PARLINO_DICTIONARY_ENTRY_POINTS(PARLINO_POINTER_TYPE)
PARLINO_CONJUGATION_ENTRY_POINTS(PARLINO_POINTER_TYPE)
#undef PARLINO_POINTER_TYPE

#define PARLINO_SLOT(name, ...) P##name name = nullptr;
#define PARLINO_VISIT_SLOT(name, ...) f(#name, name);
#define PARLINO_NAME(name, ...) #name,

// One slot per entry point, in binding order; Handle is null while the
// library is not loaded, and then every slot is null too.
struct TDictionaryLibrary {
  void* Handle = nullptr;
  PARLINO_DICTIONARY_ENTRY_POINTS(PARLINO_SLOT)

  template <class F>
  void ForEachEntryPoint(F&& f) {
    PARLINO_DICTIONARY_ENTRY_POINTS(PARLINO_VISIT_SLOT)
  }
};

struct TConjugationLibrary {
  void* Handle = nullptr;
  PARLINO_CONJUGATION_ENTRY_POINTS(PARLINO_SLOT)

  template <class F>
  void ForEachEntryPoint(F&& f) {
    PARLINO_CONJUGATION_ENTRY_POINTS(PARLINO_VISIT_SLOT)
  }
};

// The names each library must export, in binding order.
inline constexpr const char* kDictionaryEntryPoints[] = {
    PARLINO_DICTIONARY_ENTRY_POINTS(PARLINO_NAME)};
inline constexpr const char* kConjugationEntryPoints[] = {
    PARLINO_CONJUGATION_ENTRY_POINTS(PARLINO_NAME)};

#undef PARLINO_SLOT
#undef PARLINO_VISIT_SLOT
#undef PARLINO_NAME

inline constexpr const char* kDictionaryLibraryFile = "libwordbank32.so";
inline constexpr const char* kConjugationLibraryFile = "libformbank32.so";

// The process-wide bindings; read-only between start-up and exit.
extern TDictionaryLibrary DictionaryLibrary;
extern TConjugationLibrary ConjugationLibrary;

// Loads the library from `librariesPath` (absolute, ending with "/"; empty
// for the program's own library folder) and binds every entry point. False,
// with nothing left loaded or bound, when the path is not absolute, the
// library cannot be loaded, or any entry point is missing; then `why`, when
// given, names the file and the cause.
bool BindDictionaryLibrary(std::string_view librariesPath, std::string* why = nullptr);
bool BindConjugationLibrary(std::string_view librariesPath, std::string* why = nullptr);
// Release the library when it is loaded; a second call does nothing.
void UnbindDictionaryLibrary();
void UnbindConjugationLibrary();

}  // namespace parlino
