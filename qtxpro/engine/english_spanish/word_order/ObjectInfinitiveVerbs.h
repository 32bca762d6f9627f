// Verbs that take an object and an infinitive (*tell him to go*), "de" or "donde" written before
// the word after a verb, a category test that also asks for transitivity, and the running pronoun
// class of a coordinated subject.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The sense is a verb that takes an object and an infinitive.
bool EsAcepcionVerboConObjetoEInfinitivo(TRegGlobalIng* estado, int32_t posicion, int32_t acepcion);

// A verb that takes object + infinitive (give, hint, inform, dictate, tell, cause, solicit, or a
// verb whose translation entry marks it so).
bool EsVerboConObjetoEInfinitivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t palabra);

// At the current word writes "de" into its output slot after a verb whose translation needs it,
// or commits a linked noun of subcategory 5 and writes "donde"; true when applied; out 1 when a
// commit was refused.
bool InsertarDeODonde(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t& refused);

// Combines the running pronoun class (1 yo ... 11 ustedes, 0 none yet) with word `palabra`: its
// object-pronoun class when `numeroDePalabra` is -1, else 6 for 2 (plural) and 3 for any other.
// A first class is made plural when the coordination flag is set. With `otroNumero` above 0 the
// running number becomes 1 when either is 1, else 2.
void CombinarClaseDePronombre(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t palabra, int32_t numeroDePalabra, int32_t otroNumero,
                              int32_t& clase, int32_t& numero);

// Word p can be of the letter ('M' and 'L' count as 'K') with the third class byte (0 any) and a
// subcategory below 8 (`transitivo` 1) or above 7 (0; any other value takes both). A decided word
// answers by its preselected sense; an open word by its first fitting sense, the longest-spanning
// ones only when multiword readings are on. Counts no query.
bool PuedeSerCategoriaSegunTransitividad(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         int32_t posicion, char letra, uint8_t clase,
                                         uint8_t transitivo);

}  // namespace parlino
