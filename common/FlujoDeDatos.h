// Byte streams through which the dictionary and conjugation libraries read and
// write the database files that the program opened: positional reads and
// writes, so no call depends on where an earlier one left a file pointer.
// FlujoDeArchivo reads and writes a file; FlujoEnMemoria holds the bytes in
// memory (tests, tools, small tables).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace parlino {

class FlujoDeDatos {
 public:
  virtual ~FlujoDeDatos() = default;

  // Bytes the stream holds now; -1 when the size cannot be taken.
  virtual std::int64_t Tamano() const = 0;

  // Copies up to destino.size() bytes from byte `posicion` on and returns how
  // many were copied: fewer at the end of the stream, 0 at or past it, -1 on
  // a failure or a negative position.
  virtual std::int64_t LeerEn(std::int64_t posicion, std::span<std::uint8_t> destino) = 0;

  // Writes all of `origen` at byte `posicion`; a position equal to Tamano()
  // appends. False, with nothing promised about a partial write, when the
  // stream is read-only, the position is negative or past the end, or the
  // write fails.
  virtual bool EscribirEn(std::int64_t posicion, std::span<const std::uint8_t> origen) = 0;

  // A file image's identity and version (common/FlujoDeImagen.h), kept in
  // the base so the signature taken on every remembered lookup reads them
  // without a virtual call; identity 0 for any other kind of stream.
  // The identity differs for every image the process opens, even one at the
  // address of a stream closed before it; the version grows with every
  // change of the image (a write or an update), so results read through the
  // stream hold while both stay the same.
  std::uint64_t IdentidadDeImagen() const { return identidadDeImagen_; }
  std::uint64_t VersionDeImagen() const { return versionDeImagen_; }

 protected:
  std::uint64_t identidadDeImagen_ = 0;
  std::uint64_t versionDeImagen_ = 0;
};

// Reads exactly destino.size() bytes at `posicion`; false on a short read or
// a failure (destino's content is then unspecified).
bool LeerExacto(FlujoDeDatos& flujo, std::int64_t posicion, std::span<std::uint8_t> destino);

// Opens `ruta` read only without waiting (a pipe or device is refused, not
// read), refuses anything but a regular file of at most `tamanoMaximo` bytes
// (negative: no limit), and reads it whole. False, with the path and the
// cause in `error` when given, on any failure.
bool LeerArchivoCompleto(const std::filesystem::path& ruta, std::int64_t tamanoMaximo,
                         std::vector<std::uint8_t>& bytes, std::string* error = nullptr);

// A file opened through the operating system; closed with the object. A file
// opened for writing is asked its size on every call, so what another
// program appends to a shared user file is seen; a file opened read only
// (the dictionary's own files, which nothing writes while they are open) is
// measured once, when it is opened.
class FlujoDeArchivo final : public FlujoDeDatos {
 public:
  enum class Modo {
    kSoloLectura,       // reads only; every write is refused
    kLecturaEscritura,  // the file must exist
    kCrearSiFalta,      // read and write; a missing file is created empty
    kVaciar,            // read and write; the file is created or emptied
  };

  // Null, with the path and the reason in `error` when given, when the file
  // cannot be opened, is not a regular file (a pipe, a device or a folder is
  // refused without waiting for it), or is larger than `tamanoMaximo` bytes
  // (negative: no limit). A write that would take the file past
  // `tamanoMaximo` is refused too.
  static std::unique_ptr<FlujoDeArchivo> Abrir(const std::filesystem::path& ruta, Modo modo,
                                               std::string* error = nullptr,
                                               std::int64_t tamanoMaximo = -1);
  ~FlujoDeArchivo() override;
  FlujoDeArchivo(const FlujoDeArchivo&) = delete;
  FlujoDeArchivo& operator=(const FlujoDeArchivo&) = delete;

  std::int64_t Tamano() const override;
  std::int64_t LeerEn(std::int64_t posicion, std::span<std::uint8_t> destino) override;
  bool EscribirEn(std::int64_t posicion, std::span<const std::uint8_t> origen) override;

 private:
  FlujoDeArchivo(int descriptor, bool soloLectura, std::int64_t tamano, std::int64_t maximo)
      : descriptor_(descriptor), soloLectura_(soloLectura), tamanoAlAbrir_(tamano),
        tamanoMaximo_(maximo) {}

  int descriptor_;
  bool soloLectura_;
  std::int64_t tamanoAlAbrir_;
  std::int64_t tamanoMaximo_;
};

class FlujoEnMemoria final : public FlujoDeDatos {
 public:
  FlujoEnMemoria() = default;
  explicit FlujoEnMemoria(std::vector<std::uint8_t> bytes, bool soloLectura = false);

  std::int64_t Tamano() const override;
  std::int64_t LeerEn(std::int64_t posicion, std::span<std::uint8_t> destino) override;
  bool EscribirEn(std::int64_t posicion, std::span<const std::uint8_t> origen) override;

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  bool soloLectura_ = false;
};

}  // namespace parlino
