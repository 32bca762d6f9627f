// The long sentences the engine-entry benchmarks translate: 400 words each,
// more than the engine's tables hold, so the entry cuts them into pieces.
#pragma once

#include <string>

namespace parlino::banco {

inline std::string OracionLarga(const char* frase) {
  std::string texto;
  for (int k = 0; k < 80; ++k) texto += frase;
  return texto;
}

inline std::string OracionLargaInglesa() { return OracionLarga("the dog runs to the "); }
inline std::string OracionLargaEspanola() { return OracionLarga("el perro corre a la "); }

}  // namespace parlino::banco
