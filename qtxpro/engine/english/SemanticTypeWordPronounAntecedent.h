// Semantic type of a word and of a pronoun's antecedent: part of the English clause and complement
// rules. Only what other parts of the engine call is declared so far; each routine answers "nothing
// decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Gives byte semantic type of the antecedent of "it"/"them", looked for among the noun phrases
// recorded in the sentence state (number must agree); 5 when unresolved; the antecedent's gender
// (1 masculine, 2 feminine, 0 none) through the out argument.
int32_t ObtenerTipoDeAntecedente(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t pronounPosition, uint8_t& genero);

// Gives the same for one sense ("it"/"them" through ObtenerTipoDeAntecedente).
int32_t ObtenerTipoSemanticoAcepcion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                     int32_t palabra, int32_t acepcion);

// Gives semantic type (1 concrete, 2 abstract, 3 person, 4 to 7 combinations) of the noun or
// pronoun at the position; 0 none.
int32_t ObtenerTipoSemanticoDePalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                      int32_t posicion);

}  // namespace parlino
