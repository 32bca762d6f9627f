// English subject pronouns, auxiliaries and clitic order: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// For a clause node (kind 3) only, settles the English subject-pronoun code of its verb node
// (PonerPronombreSujetoDeNodo, codes 3, 7 or 8) from the verb reading (gender byte,
// classification bytes, subcategory, person, form gender, non-pronominal "se") and from ...
// (Also called FijarPronombreSujetoDeClausula.)
int32_t ElegirPronombreSujetoPorPredicado(TRegGlobalEsp* estado, int32_t clausula);

// Both 0 first; from the first adjective word (kind 17) among the phrase's children: when its
// complement restriction (ObtenerTipoSemanticoDeRestriccion) admits a person
// (TipoSemanticoAdmitePersona), semantic type 3 and gender 2 when its written form is feminine
// ... (Also called ObtenerRasgosDeAdjetivoDeFrase.)
int32_t ObtenerGeneroYTipoDeAdjetivo(TRegGlobalEsp* estado, TNodoEsp* nodo, uint8_t& genero,
                                     int32_t& tipoSemantico);

// Splits first20 + second into two person codes, a third-person code (3 or 6) first, otherwise
// ordered by comparison with the verb's person.
void SepararPersonasDeCliticos(TNodoEsp* nodoVerbo, int32_t packedPair, uint8_t& firstPerson,
                               uint8_t& secondPerson);

}  // namespace parlino
