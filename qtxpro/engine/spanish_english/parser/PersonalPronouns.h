// Spanish personal pronouns and the pronouns derived from them ("mí", "ti",
// "eso"): the person, gender and semantic type a pronoun node takes. The
// persons are those of the English pronoun that translates it, so "usted"
// is second person although its verb agrees in the third.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Pronoun codes 1-11: yo, tú, él, nosotros, vosotros, ellos, ella, ello,
// ellas, usted, ustedes (cp1252, any case). False, code untouched, for
// other texts.
bool BuscarCodigoDePronombre(const char* texto, int32_t& codigo);

// "mí" 1, "ti" and "usted" 2, "eso" 8; otherwise a code above 2 of the table
// ("yo" and "tú" are no derived forms).
bool BuscarCodigoDePronombreDerivado(const char* texto, int32_t& codigo);

// Person and gender of a pronoun code; 0 gives person 0, gender 1; an
// unknown code person 3, gender 1.
void ConvertirCodigoDePronombre(int32_t codigo, uint8_t& persona, uint8_t& genero);

// Person 3, gender 1 and semantic type 0 unless the reading exists; then its
// Spanish form's code (when it has one) gives person and gender, and the
// reading its semantic type.
void AnalizarPronombrePersonal(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                               uint8_t& persona, uint8_t& genero, int32_t& tipoSemantico);

// The same for derived pronouns, with the reading's subject field.
void AnalizarPronombreDerivado(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                               uint8_t& persona, uint8_t& genero, int32_t& tipoSemantico,
                               int32_t& campoTematico);

}  // namespace parlino
