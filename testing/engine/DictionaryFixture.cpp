/*
 * Opens a dictionary context for a test and looks up single entries in it. The constructor makes a
 * temporary user folder, binds the two libraries and then opens the database files, and the
 * destructor undoes the folder and the files but leaves the libraries bound for the next instance.
 * The lookups run a word search, copy out the first record that fits and end the search list
 * before they return.
 */
#include "testing/engine/DictionaryFixture.h"

#include <stdlib.h>

#include <string>
#include <system_error>

#include "qtxpro/base/DatabaseFiles.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/LibraryBinding.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "testing/FixtureDatabases.h"

namespace parlino::prueba {
namespace fs = std::filesystem;

namespace {

// Bound once per process: the bindings are program-wide.
bool EnlazarBibliotecas() {
  // Each handle is tested on its own, so if only the conjugation library failed before, a later
  // call retries just that one.
  if (DictionaryLibrary.Handle == nullptr &&
      !BindLibrary(DictionaryLibrary, PARLINO_WORDBANK32_FOLDER, kDictionaryLibraryFile, false)) {
    return false;
  }
  return ConjugationLibrary.Handle != nullptr ||
         BindLibrary(ConjugationLibrary, PARLINO_FORMBANK32_FOLDER, kConjugationLibraryFile, false);
}

}  // namespace

DiccionarioDePrueba::DiccionarioDePrueba() : DiccionarioDePrueba(fixtures::SmallDatabase()) {}

DiccionarioDePrueba::DiccionarioDePrueba(const fs::path& carpeta) {
  // mkdtemp replaces the X's in place, so the string has to be writable and afterwards holds the
  // real folder name. If it fails, usuario_ stays empty and abierto_ stays false.
  std::string patron = (fs::temp_directory_path() / "parlino-motor-XXXXXX").string();
  if (mkdtemp(patron.data()) == nullptr) return;
  usuario_ = patron;
  abierto_ = EnlazarBibliotecas() &&
             OpenDatabaseFiles(carpeta.string() + "/", usuario_.string() + "/", contexto_);
}

fs::path DiccionarioDePrueba::Empaquetado() { return PARLINO_BUNDLED_DATABASE; }

fs::path DiccionarioDePrueba::Carpeta(bool empaquetado) {
  return empaquetado ? Empaquetado() : fixtures::SmallDatabase();
}

DiccionarioDePrueba::~DiccionarioDePrueba() {
  // The files are closed before their user folder is removed. The error_code overload keeps a
  // failed removal from throwing out of the destructor.
  CloseDatabaseFiles(contexto_);
  std::error_code ignorado;
  if (!usuario_.empty()) fs::remove_all(usuario_, ignorado);
}

namespace {

template <typename T>
TRegistroPalabra PrimeraEntradaCon(TArchivosDiccionario* contexto, const char* palabra,
                                   T TRegistroPalabra::*campo) {
  TDLLList* lista = BuscarPalabraLista(contexto, 1, palabra, 0, 0, 0);
  TRegistroPalabra hallado{};
  TRegistroPalabra r;
  for (int32_t k = 0; lista != nullptr && k < lista->Count(); ++k) {
    // A record that cannot be read is skipped, and the search goes on with the next one.
    if (lista->GetRecord(k, r) && r.*campo != 0) {
      hallado = r;
      break;
    }
  }
  // Reached after a match, no match or a null list alike; hallado is a copy, so it outlives the
  // list.
  TerminarListaDeBusqueda(lista);
  return hallado;
}

}  // namespace

TRegistroPalabra EntradaInglesa(TArchivosDiccionario* contexto, const char* palabra,
                                uint16_t TRegistroPalabra::*campo) {
  return PrimeraEntradaCon(contexto, palabra, campo);
}

TRegistroPalabra EntradaInglesa(TArchivosDiccionario* contexto, const char* palabra,
                                uint8_t TRegistroPalabra::*campo) {
  return PrimeraEntradaCon(contexto, palabra, campo);
}

TRegistroPalabra EntradaEspanola(TArchivosDiccionario* contexto, const char* palabra, uint8_t parteDeLaOracion) {
  TDLLList* lista = BuscarPalabraLista(contexto, 0, palabra, 0, 0, 0);
  TRegistroPalabra hallado{};
  TRegistroPalabra r;
  for (int32_t k = 0; lista != nullptr && k < lista->Count(); ++k) {
    // Unlike the English lookup, this one also compares the headword, so a record listed under
    // another spelling is passed over.
    if (lista->GetRecord(k, r) && r.ParteDeLaOracion == parteDeLaOracion && TextoDePalabra(r) == palabra) {
      hallado = r;
      break;
    }
  }
  TerminarListaDeBusqueda(lista);
  return hallado;
}

}  // namespace parlino::prueba
