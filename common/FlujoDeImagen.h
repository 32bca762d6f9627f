// A database file served from memory: read whole when it is opened, so a
// lookup costs no system call. The stream interface stays that of
// FlujoDeDatos: the libraries still ask the size on every call and read by
// position; both are answered from the image.
//
// Read, not mapped: a mapping faults when another program truncates the
// file under it, and the image of a file replaced on disk while the program
// runs stays the file as it was opened.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/FlujoDeDatos.h"

namespace parlino {

class FlujoDeImagen final : public FlujoDeDatos {
 public:
  using Modo = FlujoDeArchivo::Modo;

  // Opens and reads `ruta` as FlujoDeArchivo::Abrir opens it (a pipe, a
  // device or a folder is refused without waiting, and a file larger than
  // `tamanoMaximo` is refused before anything is allocated for it). A file
  // opened read only is closed once read. Null, with the path and the cause
  // in `error` when given, on any failure, a short read included.
  static std::unique_ptr<FlujoDeImagen> Abrir(const std::filesystem::path& ruta, Modo modo,
                                              std::string* error = nullptr,
                                              std::int64_t tamanoMaximo = -1);
  ~FlujoDeImagen() override;
  FlujoDeImagen(const FlujoDeImagen&) = delete;
  FlujoDeImagen& operator=(const FlujoDeImagen&) = delete;

  std::int64_t Tamano() const override { return static_cast<std::int64_t>(imagen_.size()); }
  std::int64_t LeerEn(std::int64_t posicion, std::span<std::uint8_t> destino) override;
  // Writes to the file first and then to the image, so what the program
  // writes is in both or, when the file refuses it, in neither.
  bool EscribirEn(std::int64_t posicion, std::span<const std::uint8_t> origen) override;

  // For a file opened for writing, which other programs may change too:
  // asks the file its size and modification time (one system call) and,
  // when either changed since the image was taken, reads the file whole
  // again. True when the image changed. A file grown past its limit, or
  // that cannot be read, leaves the image as it was. Nothing for a file
  // opened read only: its image is the file as opened.
  bool Actualizar();

 private:
  struct Marca {
    std::int64_t tamano = -1;
    std::int64_t segundos = 0;
    std::int64_t nanosegundos = 0;
    bool operator==(const Marca&) const = default;
  };

  FlujoDeImagen(int descriptor, std::int64_t maximo);
  static Marca MarcaDe(const struct stat& estado);
  // Reads the file of size `marca.tamano` whole into the image; false
  // (image untouched) on a failure, a short read or a file past its limit.
  bool Leer(const Marca& marca);

  int descriptor_;  // -1 once a file opened read only is read
  std::int64_t tamanoMaximo_;
  std::vector<std::uint8_t> imagen_;
  Marca marca_;
};

}  // namespace parlino
