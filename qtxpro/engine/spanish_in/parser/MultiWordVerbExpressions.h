// Multi-word verb expressions: part of the Spanish parser. Only what other parts of the engine call
// is declared so far; each routine answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// What the multi-word verb step needs to know of the clause it extends.
struct TArgumentosDeVerboDeExpresion {
  int32_t PosicionDelVerbo = -1;
  int32_t Continuacion = -1;  // where the expression's remaining words are expected
  int32_t PalabraRelativa = -1;
  uint8_t LecturaRelativa = 0;
  uint8_t ModoRelativo = 0;
  uint8_t IndicadorDeReconocedor = 0;
  uint8_t IndicadorRelativo = 0;
  TNodoEsp* Sujeto = nullptr;
  uint8_t IndicadorVerbalA = 0;
  uint8_t IndicadorVerbalB = 0;
  uint8_t TipoDeClausula = 0;
  uint8_t Pasada = 0;
  TNodoEsp* ContextoB = nullptr;
  TNodoEsp* FuenteDeConcordancia = nullptr;
  uint8_t IndicadorF = 0;
  uint8_t IndicadorSe = 0;
  int32_t TiempoPedido = -1;
  int32_t Nivel = 0;
};

// Makes or extends the clause's verb node with a reading under which the verb heads a dictionary
// expression whose remaining words follow ("echar de menos"); `posicion` moves past what the step
// took. True when it did.
bool ReconocerVerboDeExpresion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                               const TArgumentosDeVerboDeExpresion& argumentos, TNodoEsp*& clausula,
                               TNodoEsp*& verbo, int32_t& posicion);

// Whether the phrase that starts at the position continues a multi-word
// expression of the clause's verb (in its tense), so that it belongs to the
// verb and not to the noun before it.
bool ContinuaExpresionDeVerbo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                              TNodoEsp* verbo, TNodoEsp* frase, uint8_t tipoDeClausula, int32_t tiempo,
                              int32_t nivel);

}  // namespace parlino
