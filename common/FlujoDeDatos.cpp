#include "common/FlujoDeDatos.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace parlino {

bool LeerExacto(FlujoDeDatos& flujo, std::int64_t posicion, std::span<std::uint8_t> destino) {
  const std::int64_t leidos = flujo.LeerEn(posicion, destino);
  return leidos >= 0 && static_cast<std::uint64_t>(leidos) == destino.size();
}

FlujoEnMemoria::FlujoEnMemoria(std::vector<std::uint8_t> bytes, bool soloLectura)
    : bytes_(std::move(bytes)), soloLectura_(soloLectura) {}

std::int64_t FlujoEnMemoria::Tamano() const { return static_cast<std::int64_t>(bytes_.size()); }

std::int64_t FlujoEnMemoria::LeerEn(std::int64_t posicion, std::span<std::uint8_t> destino) {
  if (posicion < 0) return -1;
  if (posicion >= Tamano()) return 0;
  const auto desde = static_cast<std::size_t>(posicion);
  const std::size_t n = std::min(destino.size(), bytes_.size() - desde);
  if (n > 0) std::memcpy(destino.data(), bytes_.data() + desde, n);
  return static_cast<std::int64_t>(n);
}

bool FlujoEnMemoria::EscribirEn(std::int64_t posicion, std::span<const std::uint8_t> origen) {
  if (soloLectura_ || posicion < 0 || posicion > Tamano()) return false;
  const auto desde = static_cast<std::size_t>(posicion);
  if (bytes_.size() < desde + origen.size()) bytes_.resize(desde + origen.size());
  std::copy(origen.begin(), origen.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(desde));
  return true;
}

}  // namespace parlino
