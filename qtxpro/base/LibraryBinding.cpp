#include "qtxpro/base/LibraryBinding.h"

#include <dlfcn.h>

#include "platform/ProgramFile.h"

namespace parlino {

std::string LibraryFilePath(std::string_view folder, std::string_view fileName) {
  std::string path = folder.empty() ? platform::ProgramLibraryFolder() : std::string(folder);
  if (path.empty() || path.front() != '/') return {};
  if (path.back() != '/') path += '/';
  return path + std::string(fileName);
}

void* LoadLibraryFile(const std::string& path) {
  if (path.empty()) return nullptr;
  return ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

std::string LastLibraryError() {
  const char* text = ::dlerror();
  return text != nullptr ? std::string(text) : std::string("the library cannot be loaded");
}

void* LookUpEntryPoint(void* library, const char* name) {
  return library != nullptr ? ::dlsym(library, name) : nullptr;
}

void FreeLibraryFile(void* library) {
  if (library != nullptr) ::dlclose(library);
}

}  // namespace parlino
