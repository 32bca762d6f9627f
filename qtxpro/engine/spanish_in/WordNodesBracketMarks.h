// Word nodes and bracket marks: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Sentence state, position, opening mark → true when the word is the closing mark for the
// opening mark: ")" for "(", "}" for " (Also called EsCierreDeSegmento.)
bool CierraParentesis(TRegGlobalEsp* estado, int32_t posicion, int32_t openingCode);

// Engine context, sentence state, position, var out → makes a one-word node for the word: for an
// undecided word, of the kind of its best reading's category letter (A 17, B 18, C 19, D 20, F
// 21, G 22, H 23, I 24, J a verb node 25); (Also called AgregarPalabraSuelta.)
bool CrearNodoDePalabra(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                        TNodoEsp*& nodo);

// Opening-mark code of the word read with reading 0: "(" 40, " (Also called
// ObtenerMarcaDeApertura.)
uint8_t ObtenerAperturaDeParentesis(TRegGlobalEsp* estado, int32_t posicion);

}  // namespace parlino
