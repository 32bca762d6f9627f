// The engine's cycle guards: the one exception the engine raises and handles
// itself, raised when a sentence needs too many steps, and the two counters
// that decide it.
#pragma once

#include <exception>

#include "qtxpro/engine/core/EnglishSentenceState.h"

namespace parlino {

class ExcepcionDeCiclado : public std::exception {
 public:
  const char* what() const noexcept override { return "The sentence needs too many steps"; }
};

// Counts one commit, restart or restore of the sentence and resets the
// category-test count; the 5001st raises ExcepcionDeCiclado.
inline void ContarConfirmacion(TRegGlobalIng* estado) {
  estado->ContadorDeConsultas = 0;
  if (++estado->ContadorDeConfirmaciones > kMaxConfirmaciones) throw ExcepcionDeCiclado();
}

// Counts one category test; the 20001st since the last commit raises.
inline void ContarConsulta(TRegGlobalIng* estado) {
  if (++estado->ContadorDeConsultas > kMaxConsultas) throw ExcepcionDeCiclado();
}

}  // namespace parlino
