// In-place access to one sense record for the one-field accessors and the
// category tests. They run for every candidate sense of every word a rule
// looks at, so they read the stored record where it lies instead of copying
// its nine texts out and back.
#pragma once

#include <cstdint>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"

namespace parlino {

// The text of a buffer; "" while it holds no block.
inline const char* TextoDe(const TTira& t) { return t.Data == nullptr ? "" : t.Data; }

// Sense j of word i, or null when either is out of range.
inline const TRegAcepcion* RegistroDeAcepcion(const TRegGlobalIng* estado, int32_t i, int32_t j) {
  const TAcepcion* a = AcepcionDePalabra(estado, i, j);
  return a == nullptr ? nullptr : &a->Registro();
}
inline TRegAcepcion* RegistroDeAcepcionParaCambiar(TRegGlobalIng* estado, int32_t i, int32_t j) {
  TAcepcion* a = AcepcionDePalabra(estado, i, j);
  return a == nullptr ? nullptr : &a->Registro();
}

// One field of sense j of word i, or `fuera` when the sense does not exist.
template <typename T, typename F>
T LeerCampoDeAcepcion(const TRegGlobalIng* estado, int32_t i, int32_t j, T fuera, F campo) {
  const TRegAcepcion* r = RegistroDeAcepcion(estado, i, j);
  return r == nullptr ? fuera : static_cast<T>(campo(*r));
}

// Changes sense j of word i; nothing when it does not exist.
template <typename F>
void CambiarCampoDeAcepcion(TRegGlobalIng* estado, int32_t i, int32_t j, F cambio) {
  if (TRegAcepcion* r = RegistroDeAcepcionParaCambiar(estado, i, j)) cambio(*r);
}

// Compares only the letters a to z without regard to case (cp1252 accented
// letters must match exactly).
inline bool IgualesSinMayusculas(const char* a, const char* b) {
  auto baja = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    if (baja(*a) != baja(*b)) return false;
  }
  return *a == *b;
}

}  // namespace parlino
