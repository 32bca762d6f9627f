// Semantic types of readings and phrases: whether a phrase can stand where a
// verb expects a person, a concrete thing or an abstract concept.
//
// A type is one byte naming a set of the three basic classes: 0 open (no
// restriction), 1 thing, 2 concept, 3 person, 4 thing or concept, 5 any,
// 6 person or thing, 7 person or concept.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

namespace tipo_semantico {
inline constexpr uint8_t kAbierto = 0;
inline constexpr uint8_t kCosa = 1;
inline constexpr uint8_t kConcepto = 2;
inline constexpr uint8_t kPersona = 3;
inline constexpr uint8_t kCosaOConcepto = 4;
inline constexpr uint8_t kCualquiera = 5;
inline constexpr uint8_t kPersonaOCosa = 6;
inline constexpr uint8_t kPersonaOConcepto = 7;
}  // namespace tipo_semantico

// Merges a further type into `tipo` (the union of the two sets); an open
// `tipo` takes the further type, an open or unknown further type changes
// nothing.
void CombinarTiposSemanticos(uint8_t& tipo, uint8_t otro);

// The type of a pronoun or noun reading; 0 for other parts of speech and
// out of range.
uint8_t ObtenerTipoSemanticoDeLectura(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// The type a clitic pronoun code implies: third-person clitics (3, 6 to 11)
// may stand for anything (0), the others for a person.
uint8_t TipoSemanticoDeClitico(const TRegGlobalEsp* estado, uint8_t clitico);

bool TipoSemanticoAdmitePersona(uint8_t tipo);
bool TipoSemanticoAdmiteConcepto(uint8_t tipo);
bool TipoSemanticoAdmiteCosa(uint8_t tipo);

}  // namespace parlino
