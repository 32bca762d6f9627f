// Test helper: a database context over a built database folder, opened the
// way the program opens it (main files read only, the sparse indexes in
// memory), with the user files in a fresh temporary folder; and user
// entries added to it the way the library files them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/ArchivosDiccionario.h"
#include "common/RegistroPalabra.h"

namespace parlino::test {

// A fresh folder under the system's temporary folder, removed with the
// object.
class CarpetaTemporal {
 public:
  CarpetaTemporal();
  ~CarpetaTemporal();
  CarpetaTemporal(const CarpetaTemporal&) = delete;
  CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;
  const std::filesystem::path& Ruta() const { return ruta_; }
  std::filesystem::path operator/(std::string_view nombre) const { return ruta_ / nombre; }

 private:
  std::filesystem::path ruta_;
};

// A copy of a database folder that a test may damage.
void CopiarCarpeta(const std::filesystem::path& desde, const std::filesystem::path& hacia);
std::vector<std::uint8_t> LeerArchivo(const std::filesystem::path& ruta);
void EscribirArchivo(const std::filesystem::path& ruta, const std::vector<std::uint8_t>& bytes);

class ContextoDePrueba {
 public:
  // Opens `carpeta`; fails the calling test when a file is missing.
  explicit ContextoDePrueba(const std::filesystem::path& carpeta);
  // The same with the user files in `carpetaDeUsuario` (created when
  // missing), which outlives the context: a later context over the same
  // folder is the program started again.
  ContextoDePrueba(const std::filesystem::path& carpeta,
                   const std::filesystem::path& carpetaDeUsuario);

  TArchivosDiccionario& operator*() { return contexto_; }
  TArchivosDiccionario* operator->() { return &contexto_; }

  // Appends a user entry with this headword, part of speech and level and
  // files it in the user index (a further entry of a headword is chained
  // from the first). Returns its position.
  std::int32_t AgregarDeUsuario(bool ingles, std::string_view palabra, std::uint8_t parte,
                                std::uint8_t nivel = 0);

  const std::filesystem::path& CarpetaDeUsuario() const { return rutaDeUsuario_; }

  // Reads in what another context wrote to the user files, as the program
  // does before each sentence; true when a file changed.
  bool ActualizarArchivosDeUsuario();

 private:
  TArchivosDiccionario contexto_;
  CarpetaTemporal usuario_;
  std::filesystem::path rutaDeUsuario_;
};

// Every headword of a language's main file, in position order (index 0 is
// position 1).
std::vector<std::string> Titulos(TArchivosDiccionario& contexto, bool ingles);

}  // namespace parlino::test
