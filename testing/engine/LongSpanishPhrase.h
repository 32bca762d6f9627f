// A 120-word Spanish sentence of chained "de" phrases joined by "y" and
// commas ("la casa de la madre de Juan y de María, y la casa ..."), built by
// hand for the tests and the benchmark of the phrase recognizers, which call
// one another on every "de".
#pragma once

#include <cstdint>

#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino::prueba {

inline void FraseLargaDeDe(OracionEspanolaDePrueba& o) {
  const LecturaDePrueba la{.Letra = 'I', .Subcategoria = 1, .GeneroDeForma = 2, .NumeroDeForma = 1};
  const LecturaDePrueba de{.Letra = 'G', .Espanol = "de"};
  const LecturaDePrueba y{.Letra = 'B', .Subcategoria = 1, .Espanol = "y"};
  const LecturaDePrueba coma{.Letra = 'E', .Espanol = ","};
  const LecturaDePrueba casa{.Letra = 'H', .Subcategoria = 1, .GeneroDeForma = 2, .NumeroDeForma = 1};
  const LecturaDePrueba madre{.Letra = 'H', .Subcategoria = 5, .GeneroDeForma = 2, .NumeroDeForma = 1};
  const LecturaDePrueba nombre{.Letra = 'H', .Subcategoria = 5, .GeneroDeForma = 1, .NumeroDeForma = 1};
  for (int32_t k = 0; k < 10; ++k) {
    o.Palabra("la", {la});
    o.Palabra("casa", {casa});
    o.Palabra("de", {de});
    o.Palabra("la", {la});
    o.Palabra("madre", {madre});
    o.Palabra("de", {de});
    o.Palabra("Juan", {nombre});
    o.Palabra("y", {y});
    o.Palabra("de", {de});
    o.Palabra("Mar\xed" "a", {nombre});
    o.Palabra(",", {coma});
    o.Palabra("y", {y});
  }
}

}  // namespace parlino::prueba
