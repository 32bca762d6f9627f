// Small helpers of the clause-rule tests: commit the first words of a
// hand-built sentence, and read the Spanish text a rule left on a sense.
#pragma once

#include <cstdint>
#include <string>

#include "qtxpro/engine/core/SenseRecords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino::prueba {

// Word i of the sentence is committed with letters[i] and its first sense.
inline void ConfirmarPrimeras(OracionDePrueba& o, const std::string& letras) {
  for (std::size_t i = 0; i < letras.size(); ++i) o.Confirmar(static_cast<int32_t>(i), letras[i], 0);
}

// The translation of sense j of word i ("" when there is none).
inline std::string TraduccionDeAcepcion(TRegGlobalIng* e, int32_t i, int32_t j) {
  const TAcepcion* a = AcepcionDePalabra(e, i, j);
  return a == nullptr || a->Registro().Traduccion.Data == nullptr ? "" : a->Registro().Traduccion.Data;
}

}  // namespace parlino::prueba
