// A database context over a dictionary folder for the engine's tests and
// benchmarks, opened the way the program opens it: the dictionary and
// conjugation libraries of the build bound and the database files opened
// through them, with the user files in a fresh temporary folder.
#pragma once

#include <filesystem>

#include "common/ArchivosDiccionario.h"
#include "common/DLLList.h"

namespace parlino::prueba {

class DiccionarioDePrueba {
 public:
  // The small fixture database unless another folder is given.
  DiccionarioDePrueba();
  explicit DiccionarioDePrueba(const std::filesystem::path& carpeta);
  // The dictionary the program ships with, as the build makes it.
  static std::filesystem::path Empaquetado();
  // That one, or the small fixture database.
  static std::filesystem::path Carpeta(bool empaquetado);
  ~DiccionarioDePrueba();
  DiccionarioDePrueba(const DiccionarioDePrueba&) = delete;
  DiccionarioDePrueba& operator=(const DiccionarioDePrueba&) = delete;

  // False when the library or a database file could not be opened.
  bool Abierto() const { return abierto_; }
  TArchivosDiccionario* Contexto() { return &contexto_; }

 private:
  TArchivosDiccionario contexto_;
  std::filesystem::path usuario_;
  bool abierto_ = false;
};

// The first English entry of the headword whose field `campo` is not 0, so
// that a test can give a hand-built sense the codes the dictionary gives the
// word; a record of zeros when there is none.
TRegistroPalabra EntradaInglesa(TArchivosDiccionario* contexto, const char* palabra,
                                uint16_t TRegistroPalabra::*campo);
TRegistroPalabra EntradaInglesa(TArchivosDiccionario* contexto, const char* palabra,
                                uint8_t TRegistroPalabra::*campo);
// The first Spanish entry of the headword with the part of speech (0 to 9),
// for the same use; a record of zeros when there is none.
TRegistroPalabra EntradaEspanola(TArchivosDiccionario* contexto, const char* palabra, uint8_t parteDeLaOracion);

}  // namespace parlino::prueba
