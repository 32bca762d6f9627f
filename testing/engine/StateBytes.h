// What the tests of a sentence state handed out again compare byte for byte.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace parlino::prueba {

// The bytes of a state that no field covers (padding): those an assignment
// of a whole new state leaves as they were, over two different fills that
// `garabatear(state, fill)` writes.
template <typename Estado, typename Garabatear>
std::vector<bool> BytesSinCampo(Garabatear garabatear) {
  const Estado nuevo{};
  auto e = std::make_unique<Estado>();
  std::vector<bool> sinCampo(sizeof nuevo, true);
  for (const unsigned char relleno : {0xA5, 0x5A}) {
    garabatear(*e, relleno);
    *e = nuevo;
    const auto* bytes = reinterpret_cast<const unsigned char*>(e.get());
    for (std::size_t k = 0; k < sizeof nuevo; ++k) sinCampo[k] = sinCampo[k] && bytes[k] == relleno;
  }
  return sinCampo;
}

}  // namespace parlino::prueba
