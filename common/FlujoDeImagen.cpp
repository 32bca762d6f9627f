/*
 * Serves a file's bytes from a vector filled by one whole read, so LeerEn never touches the
 * descriptor. Abrir and Actualizar both go through Leer, which alone replaces the image;
 * EscribirEn patches file and image together. marca_ keeps the size and time the image was read
 * at, and versionDeImagen_ rises with each reload or write. A descriptor of -1 marks a stream that
 * can neither write nor update.
 */
#include "common/FlujoDeImagen.h"

#include <unistd.h>

#include <atomic>
#include <utility>

#include "common/DescriptorDeArchivo.h"

namespace parlino {

namespace {

// Raised before use, so the first stream gets 1; atomic, so streams opened on several threads get
// different numbers.
std::atomic<std::uint64_t> gUltimaIdentidad{0};

}  // namespace

std::unique_ptr<FlujoDeImagen> FlujoDeImagen::Abrir(const std::filesystem::path& ruta, Modo modo,
                                                    std::string* error,
                                                    std::int64_t tamanoMaximo) {
  struct stat estado {};
  const int descriptor = AbrirArchivoRegular(ruta, modo, tamanoMaximo, estado, error);
  if (descriptor < 0) return nullptr;
  std::unique_ptr<FlujoDeImagen> flujo(new FlujoDeImagen(descriptor, tamanoMaximo));
  // The object already owns the descriptor, so returning null here closes it through the
  // destructor.
  if (!flujo->Leer(MarcaDe(estado))) {
    if (error != nullptr) *error = ruta.string() + ": cannot be read";
    return nullptr;
  }
  if (modo == Modo::kSoloLectura) {
    ::close(flujo->descriptor_);
    flujo->descriptor_ = -1;
  }
  return flujo;
}

FlujoDeImagen::FlujoDeImagen(int descriptor, std::int64_t maximo)
    : descriptor_(descriptor), tamanoMaximo_(maximo) {
  identidadDeImagen_ = ++gUltimaIdentidad;
}

FlujoDeImagen::~FlujoDeImagen() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

FlujoDeImagen::Marca FlujoDeImagen::MarcaDe(const struct stat& estado) {
  return Marca{static_cast<std::int64_t>(estado.st_size),
               static_cast<std::int64_t>(estado.st_mtim.tv_sec),
               static_cast<std::int64_t>(estado.st_mtim.tv_nsec)};
}

bool FlujoDeImagen::Leer(const Marca& marca) {
  // Checked here too because Actualizar arrives with a newly measured size.
  if (marca.tamano < 0 || (tamanoMaximo_ >= 0 && marca.tamano > tamanoMaximo_)) return false;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(marca.tamano));
  if (LeerDeDescriptor(descriptor_, 0, bytes) != marca.tamano) return false;
  imagen_ = std::move(bytes);
  marca_ = marca;
  ++versionDeImagen_;
  return true;
}

std::int64_t FlujoDeImagen::LeerEn(std::int64_t posicion, std::span<std::uint8_t> destino) {
  return LeerDeBytes(imagen_, posicion, destino);
}

bool FlujoDeImagen::EscribirEn(std::int64_t posicion, std::span<const std::uint8_t> origen) {
  // A position equal to the size appends; one past it is refused, so no gap can form.
  if (descriptor_ < 0 || posicion < 0 || posicion > Tamano()) return false;
  const auto desde = static_cast<std::size_t>(posicion);
  const std::size_t hasta = desde + origen.size();
  if (tamanoMaximo_ >= 0 && hasta > static_cast<std::size_t>(tamanoMaximo_)) return false;
  if (!EscribirEnDescriptor(descriptor_, posicion, origen)) return false;
  EscribirEnBytes(imagen_, desde, origen);
  ++versionDeImagen_;
  // The file's time moved with the write: the next update reads the file
  // again once, which also takes in what another program wrote meanwhile.
  return true;
}

bool FlujoDeImagen::Actualizar() {
  if (descriptor_ < 0) return false;
  struct stat estado {};
  if (::fstat(descriptor_, &estado) != 0) return false;
  const Marca ahora = MarcaDe(estado);
  if (ahora == marca_) return false;
  // The mark precedes the read, so a later change of size or time is noticed next call. A failed
  // read keeps the old mark and is tried again.
  return Leer(ahora);
}

}  // namespace parlino
