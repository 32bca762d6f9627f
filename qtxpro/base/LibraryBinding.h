// Loading a run-time library from a configured folder and looking up its
// entry points by name, shared by the dictionary, conjugation and speech
// bindings.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace parlino {

// The path of `fileName` in `folder`. An empty folder stands for the
// program's own library folder; a folder that is not absolute gives "": a
// library is never looked for through the system's search order or the
// current folder.
std::string LibraryFilePath(std::string_view folder, std::string_view fileName);

// Loads the library at `path` with every symbol resolved now and kept to
// itself; null when `path` is empty or the library cannot be loaded.
void* LoadLibraryFile(const std::string& path);
void* LookUpEntryPoint(void* library, const char* name);

// Whether the library at `path` would load as LoadLibraryFile loads it,
// found out in a child process (the library_probe program beside this one)
// so that nothing of the library is mapped here; nothing when that child
// cannot be run, and the caller then has to load the library to know.
std::optional<bool> LibraryLoadsApart(const std::string& path);
void FreeLibraryFile(void* library);

// Why the last LoadLibraryFile failed: the loader's own words, which name
// the file and the cause.
std::string LastLibraryError();

// Looks up every slot of `binding` (through its ForEachEntryPoint) in
// `library`, going on after a miss; true when every slot was found. The
// first name missed goes to `missing` when given.
template <class Binding>
bool LookUpEntryPoints(void* library, Binding& binding, std::string* missing = nullptr) {
  bool all = true;
  binding.ForEachEntryPoint([&](const char* name, auto& slot) {
    slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(
        LookUpEntryPoint(library, name));
    if (slot == nullptr && all && missing != nullptr) *missing = name;
    all = all && slot != nullptr;
  });
  return all;
}

// A binding is a struct of a library Handle and its entry-point slots, with
// a ForEachEntryPoint(f) that hands f each slot's name and slot.

template <class Binding>
void UnbindLibrary(Binding& binding) {
  FreeLibraryFile(binding.Handle);
  binding = Binding{};
}

// Loads `fileName` from `folder` (see LibraryFilePath) into `binding`, after
// releasing what it held. With `allRequired`, a library that lacks an entry
// point is released again and nothing stays bound; without it, a missing
// entry point leaves its slot null. True when the library stays loaded;
// otherwise `why`, when given, names the file and the cause.
template <class Binding>
bool BindLibrary(Binding& binding, std::string_view folder, std::string_view fileName,
                 bool allRequired, std::string* why = nullptr) {
  UnbindLibrary(binding);
  const std::string path = LibraryFilePath(folder, fileName);
  void* library = LoadLibraryFile(path);
  if (library == nullptr) {
    if (why != nullptr) {
      *why = path.empty() ? std::string(fileName) + ": the libraries folder \"" + std::string(folder) +
                                "\" is not an absolute path"
                          : LastLibraryError();
    }
    return false;
  }
  binding.Handle = library;
  std::string missing;
  if (LookUpEntryPoints(library, binding, &missing) || !allRequired) return true;
  UnbindLibrary(binding);
  if (why != nullptr) *why = path + ": the entry point " + missing + " is missing";
  return false;
}

}  // namespace parlino
