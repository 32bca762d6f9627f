// Multi-word expression recognizer: the longest dictionary expression that
// starts at a word and goes on over the following tokens (give up, in spite
// of, mother-in-law), the words it covers, and what the token after it is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// What ReconocerExpresionVerbal found.
struct TExpresionReconocida {
  TTira Expresion{1, 1};
  std::vector<std::string> Coincidencias;  // every expression matched on the way
  int32_t PalabrasSaltadas = 0;  // tokens inside the expression not counted as words
  int32_t Siguiente = -1;        // the token after the expression
  uint8_t CruzaGuion = 0;        // joined over a dash
  uint8_t PorPlural = 0;         // matched only as a singular
  uint8_t VariasExpresiones = 0;
  // The token after the expression.
  uint8_t TerminaEnDeterminante = 0;
  uint8_t SiguePalabra = 0;
  uint8_t SiguePosesivo = 0;
  uint8_t SiguePreposicion = 0;
  uint8_t SigueY = 0;
  uint8_t SigueO = 0;
  uint8_t SigueFuncional = 0;
  uint8_t SigueFin = 0;
};

// Texts of this length or more are not analysed.
inline constexpr int32_t kLargoMaximoDeExpresion = 101;

// Whether an expression starts with `texto` and goes on over the tokens from
// `siguiente`. `continuacion` -5 looks the text up and starts from its first
// entry (position and expression class); otherwise it is the class (1
// sequential search, 2 or 3 bisection) and `posicion` the dictionary position
// to search from. "year old" is never reported.
bool ReconocerExpresionVerbal(TArchivosDiccionario* contexto, const char* texto, int32_t posicion,
                              int32_t continuacion, TColeccion* fichas, int32_t siguiente,
                              uint8_t alInicio, TExpresionReconocida& resultado,
                              uint8_t admitirVerbos, uint8_t agregadasPrimero,
                              uint8_t entreGuiones);

}  // namespace parlino
