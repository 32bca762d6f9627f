// Relative "que" clause rules: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Compares the animacy scores of the two phrases' head words; out equal := the scores are equal;
// true when phrase 1's score is greater than phrase 2's and is not 255. (Also called
// CompararAnimacionDeNucleos.)
bool CompararPersonalidadDeNucleos(TRegGlobalEsp* estado, TNodoEsp* nodo, TNodoEsp* nodo2,
                                   int32_t& equal);

// The recognizers of memo kinds 2, 6 and 7 (node kinds 9; 26 and 30; 4); each looks its memo up
// first and stores its outcome with GuardarEnMemo before it returns. (Also called
// ReconocerConstruccionRelativa.)
int32_t ReconocerClausulaRelativaConQue();

// A type-1 or type-2 candidate followed by "que" and a clause, as a
// candidate of type 23 or 21; true when the type was dealt with (the out
// node holds the new candidate or nil).
bool ConstruirClausulaConQue(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, uint8_t tipo,
                             TNodoEsp* tipo1, TNodoEsp* tipo2, uint8_t indicador, int32_t nivel,
                             TNodoEsp*& clausula);

}  // namespace parlino
