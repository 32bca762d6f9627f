#include "testing/engine/DictionaryFixture.h"

#include <stdlib.h>

#include <string>
#include <system_error>

#include "qtxpro/base/DatabaseFiles.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/LibraryBinding.h"
#include "testing/FixtureDatabases.h"

namespace parlino::prueba {
namespace fs = std::filesystem;

namespace {

// Bound once per process, as the program binds them at start-up: the
// bindings are program-wide.
bool EnlazarBibliotecas() {
  if (ConjugationLibrary.Handle == nullptr &&
      !BindLibrary(ConjugationLibrary, PARLINO_FORMBANK32_FOLDER, kConjugationLibraryFile, false)) {
    return false;
  }
  if (DictionaryLibrary.Handle != nullptr) return true;
  return BindLibrary(DictionaryLibrary, PARLINO_WORDBANK32_FOLDER, kDictionaryLibraryFile, false);
}

}  // namespace

DiccionarioDePrueba::DiccionarioDePrueba() : DiccionarioDePrueba(fixtures::SmallDatabase()) {}

DiccionarioDePrueba::DiccionarioDePrueba(const fs::path& carpeta) {
  std::string patron = (fs::temp_directory_path() / "parlino-motor-XXXXXX").string();
  if (mkdtemp(patron.data()) == nullptr) return;
  usuario_ = patron;
  abierto_ = EnlazarBibliotecas() &&
             OpenDatabaseFiles(carpeta.string() + "/", usuario_.string() + "/", contexto_);
}

DiccionarioDePrueba::~DiccionarioDePrueba() {
  CloseDatabaseFiles(contexto_);
  std::error_code ignorado;
  if (!usuario_.empty()) fs::remove_all(usuario_, ignorado);
}

}  // namespace parlino::prueba
