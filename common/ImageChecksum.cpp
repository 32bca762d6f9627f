#include "common/ImageChecksum.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "common/FlujoDeDatos.h"

namespace parlino {
namespace {

// Folds the carries out of 16 bits back in until none is left. A ones'-
// complement sum comes out the same whether its carries are folded after
// every word or once at the end (each fold keeps the value modulo 0xFFFF and
// never turns a value that is not 0 into 0), so the words are added in a
// wide sum and folded here.
std::uint32_t Plegar(std::uint64_t suma) {
  while ((suma >> 16) != 0) suma = (suma & 0xFFFF) + (suma >> 16);
  return static_cast<std::uint32_t>(suma);
}

// The little-endian 16-bit words of eight bytes, summed by pairs into the
// two 32-bit halves of a word.
std::uint64_t PalabrasPorMitades(const std::uint8_t* datos) {
  std::uint64_t w = 0;
  std::memcpy(&w, datos, sizeof w);
  if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
  constexpr std::uint64_t kBajas = 0x0000FFFF0000FFFFull;
  return (w & kBajas) + ((w >> 16) & kBajas);
}

// The 16-bit words from the start of the bytes (an even count of them),
// summed without folding. The dictionary's data files are summed at every
// start, megabytes of them: eight bytes go in at a time. Each half of the
// running word takes at most 0x1FFFE per step and is emptied into the total
// every 0x4000 steps, long before it could carry into the other.
std::uint64_t SumaDePalabras(const std::uint8_t* datos, std::size_t n) {
  std::uint64_t total = 0;
  std::size_t i = 0;
  constexpr std::size_t kPasosPorTramo = 0x4000;
  while (n - i >= 8) {
    const std::size_t pasos = std::min((n - i) / 8, kPasosPorTramo);
    std::uint64_t mitades = 0;
    for (std::size_t k = 0; k < pasos; ++k, i += 8) mitades += PalabrasPorMitades(datos + i);
    total += (mitades & 0xFFFFFFFF) + (mitades >> 32);
  }
  for (; i + 1 < n; i += 2)
    total += static_cast<std::uint32_t>(datos[i]) | static_cast<std::uint32_t>(datos[i + 1]) << 8;
  return total;
}

class Summer {
 public:
  void Add(std::span<const std::uint8_t> bytes) {
    std::size_t i = 0;
    std::uint64_t suma = sum_;
    if (pending_ && !bytes.empty()) {
      suma += static_cast<std::uint32_t>(low_) | static_cast<std::uint32_t>(bytes[0]) << 8;
      pending_ = false;
      i = 1;
    }
    const std::size_t pares = (bytes.size() - i) / 2;
    suma += SumaDePalabras(bytes.data() + i, 2 * pares);
    i += 2 * pares;
    sum_ = Plegar(suma);
    if (i < bytes.size()) {
      low_ = bytes[i];
      pending_ = true;
    }
    length_ += bytes.size();
  }

  std::uint32_t Result() {
    if (pending_) {
      sum_ = Plegar(static_cast<std::uint64_t>(sum_) + low_);
      pending_ = false;
    }
    return (sum_ & 0xFFFF) + static_cast<std::uint32_t>(length_);
  }

 private:
  std::uint32_t sum_ = 0;  // always folded: at most 0xFFFF
  std::uint64_t length_ = 0;
  std::uint8_t low_ = 0;
  bool pending_ = false;
};

}  // namespace

std::uint32_t ImageChecksum(std::span<const std::uint8_t> bytes) {
  Summer s;
  s.Add(bytes);
  return s.Result();
}

std::optional<std::uint32_t> MapFileAndCheckSum(const std::filesystem::path& file,
                                                std::int64_t maxBytes) {
  const auto in = FlujoDeArchivo::Abrir(file, FlujoDeArchivo::Modo::kSoloLectura, nullptr, maxBytes);
  if (in == nullptr) return std::nullopt;
  return ChecksumOfStream(*in);
}

std::optional<std::uint32_t> ChecksumOfStream(FlujoDeDatos& data) {
  // Only the size measured at the start is read: a file that grows meanwhile
  // cannot keep the sum running.
  const std::int64_t size = data.Tamano();
  Summer s;
  std::array<std::uint8_t, 65536> buffer;
  for (std::int64_t at = 0; at < size;) {
    const auto want = static_cast<std::size_t>(
        std::min<std::int64_t>(size - at, static_cast<std::int64_t>(buffer.size())));
    const std::int64_t got = data.LeerEn(at, std::span(buffer.data(), want));
    if (got <= 0) return std::nullopt;
    s.Add(std::span(buffer.data(), static_cast<std::size_t>(got)));
    at += got;
  }
  return s.Result();
}

}  // namespace parlino
