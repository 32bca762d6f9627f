// Relative "que" clause rules: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Compares the animacy scores of the two phrases' head words; out equal := the scores are equal;
// true when phrase 1's score is greater than phrase 2's and is not 255. (Also called
// CompararAnimacionDeNucleos.)
bool CompararPersonalidadDeNucleos(TRegGlobalEsp* estado, TNodoEsp* nodo, TNodoEsp* nodo2,
                                   int32_t& equal);

// What the relative "que" rule is told of the clause it is asked for.
struct TArgumentosDeRelativaConQue {
  // The noun group or phrase the clause would belong to.
  TNodoEsp* Antecedente = nullptr;
  TNodoEsp* NodoDeContexto = nullptr;
  bool IndicadorM = false;
  bool IndicadorL = false;
  // The clause begins with its introducing word at the position.
  bool Introducida = true;
  int32_t Nivel = 0;
};

// The relative clause introduced by "que" at the position (memo kind 7): a
// relative-clause node (kind 4) or nil. (Also called
// ReconocerConstruccionRelativa.)
bool ReconocerClausulaRelativaConQue(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                                     const TArgumentosDeRelativaConQue& argumentos, TNodoEsp*& relativa);

// A type-1 or type-2 candidate followed by "que" and a clause, as a
// candidate of type 23 or 21; true when the type was dealt with (the out
// node holds the new candidate or nil).
bool ConstruirClausulaConQue(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, uint8_t tipo,
                             TNodoEsp* tipo1, TNodoEsp* tipo2, uint8_t indicador, int32_t nivel,
                             TNodoEsp*& clausula);

}  // namespace parlino
