/*
 * Implements the file and memory streams over shared helpers for opening, reading and writing. A
 * file passes the checks of AbrirArchivoRegular before a FlujoDeArchivo takes over its descriptor,
 * which the destructor closes. Reads and writes carry their own position, so they depend on no
 * shared file pointer. The EscribirEn methods enforce the read-only flag and the valid positions,
 * because the write helpers below them check neither.
 */
#include "common/FlujoDeDatos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "common/DescriptorDeArchivo.h"

namespace parlino {

bool LeerExacto(FlujoDeDatos& flujo, std::int64_t posicion, std::span<std::uint8_t> destino) {
  // The sign is tested before the cast, which would turn -1 into a huge count. Asking for 20 bytes
  // at position 90 of a 100-byte stream yields 10, hence false.
  const std::int64_t leidos = flujo.LeerEn(posicion, destino);
  return leidos >= 0 && static_cast<std::uint64_t>(leidos) == destino.size();
}

bool LeerArchivoCompleto(const std::filesystem::path& ruta, std::int64_t tamanoMaximo,
                         std::vector<std::uint8_t>& bytes, std::string* error) {
  auto archivo = FlujoDeArchivo::Abrir(ruta, FlujoDeArchivo::Modo::kSoloLectura, error, tamanoMaximo);
  if (archivo == nullptr) return false;
  const std::int64_t tamano = archivo->Tamano();
  // A failed size of -1 is raised to 0 here, so it never becomes an enormous allocation; the next
  // test then reports it.
  bytes.assign(static_cast<std::size_t>(std::max<std::int64_t>(tamano, 0)), 0);
  if (tamano < 0 || !LeerExacto(*archivo, 0, bytes)) {
    if (error != nullptr) *error = ruta.string() + ": cannot be read";
    bytes.clear();
    return false;
  }
  return true;
}

int AbrirArchivoRegular(const std::filesystem::path& ruta, FlujoDeArchivo::Modo modo,
                        std::int64_t tamanoMaximo, struct stat& estado, std::string* error) {
  using Modo = FlujoDeArchivo::Modo;
  // Fills in the message when one is wanted and returns -1, so a failing step can end with a
  // single return. A `numero` of 0 leaves out the system's error text.
  const auto fallo = [&](const char* que, int numero) {
    if (error != nullptr) {
      *error = ruta.string() + ": " + que;
      if (numero != 0) *error += std::string(": ") + std::strerror(numero);
    }
    return -1;
  };
  // O_NONBLOCK: opening a named pipe with no writer would wait forever; the
  // type test below refuses it at once. O_NOCTTY: a terminal never becomes
  // ours.
  int banderas = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  switch (modo) {
    case Modo::kSoloLectura:
      banderas |= O_RDONLY;
      break;
    case Modo::kLecturaEscritura:
      banderas |= O_RDWR;
      break;
    case Modo::kCrearSiFalta:
    case Modo::kVaciar:  // emptied once it is known to be a regular file
      banderas |= O_RDWR | O_CREAT;
      break;
  }
  int descriptor;
  do {
    // A signal can interrupt the open before it finishes; only that error is retried.
    descriptor = ::open(ruta.c_str(), banderas, 0666);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) return fallo("cannot be opened", errno);
  estado = {};
  // The type is asked of the open descriptor, not the path, so the answer concerns the very file
  // that will be used, even if the path is replaced meanwhile.
  if (::fstat(descriptor, &estado) != 0 || !S_ISREG(estado.st_mode)) {
    ::close(descriptor);
    return fallo("is not a regular file", 0);
  }
  if (modo == Modo::kVaciar) {
    // The second fstat refreshes `estado`, which would otherwise still carry the size from before
    // the truncation.
    if (::ftruncate(descriptor, 0) != 0 || ::fstat(descriptor, &estado) != 0) {
      // Saved first because close may change errno.
      const int numero = errno;
      ::close(descriptor);
      return fallo("cannot be emptied", numero);
    }
  }
  const auto tamano = static_cast<std::int64_t>(estado.st_size);
  // This comes after the emptying, so with kVaciar an old file of 5000 bytes passes a limit of
  // 1000. In the other modes a file of exactly 1000 bytes passes and one of 1001 is refused.
  if (tamanoMaximo >= 0 && tamano > tamanoMaximo) {
    ::close(descriptor);
    const std::string causa = "is too large (" + std::to_string(tamano) + " bytes; at most " +
                              std::to_string(tamanoMaximo) + ")";
    return fallo(causa.c_str(), 0);
  }
  // Reads and writes of a regular file never wait anyway; clear the flag so
  // that nothing depends on it.
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  return descriptor;
}

std::int64_t LeerDeDescriptor(int descriptor, std::int64_t posicion,
                              std::span<std::uint8_t> destino) {
  if (posicion < 0) return -1;
  std::size_t leidos = 0;
  // pread may deliver less than was asked. If 60 of 100 bytes arrive, the next turn asks for the
  // other 40 at posicion + 60.
  while (leidos < destino.size()) {
    const ssize_t n = ::pread(descriptor, destino.data() + leidos, destino.size() - leidos,
                              static_cast<off_t>(posicion) + static_cast<off_t>(leidos));
    if (n < 0) {
      if (errno == EINTR) continue;
      // A failure discards the count of bytes already read, so the caller cannot mistake it for
      // the end of the file.
      return -1;
    }
    // Zero bytes means the end of the file; what was gathered so far is returned as a short count.
    if (n == 0) break;
    leidos += static_cast<std::size_t>(n);
  }
  return static_cast<std::int64_t>(leidos);
}

// The position is not checked here, so callers must pass one that is not negative. After a
// failure, the pieces already written stay in the file.
bool EscribirEnDescriptor(int descriptor, std::int64_t posicion,
                          std::span<const std::uint8_t> origen) {
  std::size_t escritos = 0;
  while (escritos < origen.size()) {
    const ssize_t n = ::pwrite(descriptor, origen.data() + escritos, origen.size() - escritos,
                               static_cast<off_t>(posicion) + static_cast<off_t>(escritos));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    escritos += static_cast<std::size_t>(n);
  }
  return true;
}

std::unique_ptr<FlujoDeArchivo> FlujoDeArchivo::Abrir(const std::filesystem::path& ruta, Modo modo,
                                                      std::string* error,
                                                      std::int64_t tamanoMaximo) {
  struct stat estado {};
  const int descriptor = AbrirArchivoRegular(ruta, modo, tamanoMaximo, estado, error);
  if (descriptor < 0) return nullptr;
  // The constructor is private, so make_unique could not call it. The size limit goes along
  // because later writes are held to it too.
  return std::unique_ptr<FlujoDeArchivo>(
      new FlujoDeArchivo(descriptor, modo == Modo::kSoloLectura,
                         static_cast<std::int64_t>(estado.st_size), tamanoMaximo));
}

FlujoDeArchivo::~FlujoDeArchivo() { ::close(descriptor_); }

std::int64_t FlujoDeArchivo::Tamano() const {
  if (soloLectura_) return tamanoAlAbrir_;
  struct stat estado {};
  if (::fstat(descriptor_, &estado) != 0) return -1;
  return static_cast<std::int64_t>(estado.st_size);
}

std::int64_t FlujoDeArchivo::LeerEn(std::int64_t posicion, std::span<std::uint8_t> destino) {
  return LeerDeDescriptor(descriptor_, posicion, destino);
}

bool FlujoDeArchivo::EscribirEn(std::int64_t posicion, std::span<const std::uint8_t> origen) {
  if (soloLectura_ || posicion < 0) return false;
  const std::int64_t tamano = Tamano();
  // Writing past the end would leave a gap that reads as zeros, so only positions up to the
  // current size are accepted.
  if (tamano < 0 || posicion > tamano) return false;
  // The limit applies to where the write ends: with a limit of 1000, ten bytes at 990 are accepted
  // and eleven are refused.
  if (tamanoMaximo_ >= 0 &&
      posicion + static_cast<std::int64_t>(origen.size()) > tamanoMaximo_) {
    return false;
  }
  return EscribirEnDescriptor(descriptor_, posicion, origen);
}

FlujoEnMemoria::FlujoEnMemoria(std::vector<std::uint8_t> bytes, bool soloLectura)
    : bytes_(std::move(bytes)), soloLectura_(soloLectura) {}

std::int64_t FlujoEnMemoria::Tamano() const { return static_cast<std::int64_t>(bytes_.size()); }

std::int64_t LeerDeBytes(const std::vector<std::uint8_t>& bytes, std::int64_t posicion,
                         std::span<std::uint8_t> destino) {
  if (posicion < 0) return -1;
  if (posicion >= static_cast<std::int64_t>(bytes.size())) return 0;
  const auto desde = static_cast<std::size_t>(posicion);
  // The position is already known to lie before the end, so the subtraction cannot wrap. With 10
  // bytes held, asking for 5 at position 7 copies 3.
  const std::size_t n = std::min(destino.size(), bytes.size() - desde);
  if (n > 0) std::memcpy(destino.data(), bytes.data() + desde, n);
  return static_cast<std::int64_t>(n);
}

void EscribirEnBytes(std::vector<std::uint8_t>& bytes, std::size_t posicion,
                     std::span<const std::uint8_t> origen) {
  // The vector only grows: 4 bytes at position 8 of 10 make it 12 and replace the last two.
  // Growing may move the storage, so `origen` must not point into `bytes`.
  if (bytes.size() < posicion + origen.size()) bytes.resize(posicion + origen.size());
  std::copy(origen.begin(), origen.end(), bytes.begin() + static_cast<std::ptrdiff_t>(posicion));
}

std::int64_t FlujoEnMemoria::LeerEn(std::int64_t posicion, std::span<std::uint8_t> destino) {
  return LeerDeBytes(bytes_, posicion, destino);
}

bool FlujoEnMemoria::EscribirEn(std::int64_t posicion, std::span<const std::uint8_t> origen) {
  // Refusing positions past the end keeps the precondition of EscribirEnBytes; a position equal to
  // the size appends. Unlike the file stream, this one has no size limit.
  if (soloLectura_ || posicion < 0 || posicion > Tamano()) return false;
  EscribirEnBytes(bytes_, static_cast<std::size_t>(posicion), origen);
  return true;
}

}  // namespace parlino
