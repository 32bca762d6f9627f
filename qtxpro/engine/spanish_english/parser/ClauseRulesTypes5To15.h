// The clause rules of the verbs that take one noun-phrase object (types 5,
// 7, 12, 15) and of those that take none (6, 8 to 11, 13, 14).
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"
#include "qtxpro/engine/spanish_english/parser/ComplementCollector.h"

namespace parlino {

bool CompletarClausulaTipos5_7_12_15(const TContextoDeClausula& c, int32_t posicion, TNodoEsp*& grupo);
bool CompletarClausulaTipos6_8a11_13_14(const TContextoDeClausula& c, int32_t posicion,
                                         TNodoEsp*& grupo);

// A noun group at the position (handed back; the caller frees it), or a
// word that can be a pronoun of a subcategory above 1.
bool HayFraseNominalOPronombreEnPosicion(const TContextoDeClausula& c, int32_t posicion,
                                         TNodoEsp*& frase);

}  // namespace parlino
