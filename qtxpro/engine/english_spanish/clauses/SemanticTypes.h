// Semantic type of a word and of a pronoun's antecedent: part of the English clause and complement
// rules. Types: 0 none, 1 concrete thing, 2 abstract thing, 3 person, 4 concrete or abstract,
// 5 any, 6 concrete or person, 7 abstract or person.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The semantic type of the antecedent of "it", "itself", "them", "they" or "themselves" at the
// position, looked for among the noun positions the state has recorded for this clause and the
// previous one (number must agree; "it" never takes a person noun), then the previous sentence's
// subject; 4 ("it") or 5 when unresolved. The antecedent's gender (0 undetermined) goes out.
int32_t ObtenerTipoDeAntecedente(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t pronounPosition, uint8_t& genero);

// The type of one sense: pronouns by subcategory, nouns by subcategory refined by the first
// attribute of the translation's entry; 0 for other categories or a negative sense.
int32_t ObtenerTipoSemanticoAcepcion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                     int32_t palabra, int32_t acepcion);

// The type of the noun or pronoun at the position: committed words by their chosen sense, later
// ones by what they can be; 0 when the position is negative or the word is neither.
int32_t ObtenerTipoSemanticoDePalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                      int32_t posicion);

// Going back from the word before the position, the nearest word with a subject role mark; true,
// with its position, only when that mark is 'S' (a 'P' or 'p' ends the search).
bool BuscarMarcaDeSujetoAnterior(TRegGlobalIng* estado, int32_t posicion, int32_t& hallada);

// Person (3 or 6) and gender (0 undetermined, 1, 2) of the noun-phrase head at the position; a
// head behind two committed prepositions is taken from three words before.
void ObtenerPersonaYGeneroDeAntecedente(TRegGlobalIng* estado, int32_t posicion, int32_t& persona,
                                        int32_t& genero);

}  // namespace parlino
