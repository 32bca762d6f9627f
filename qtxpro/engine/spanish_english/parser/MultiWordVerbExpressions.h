// Multi-word verb expressions: a verb that heads a dictionary expression
// whose fixed words follow it in the sentence ("echar de menos", "llevar a
// cabo") gets an expression reading, made from the dictionary entry when the
// word does not have it yet, and the clause's verb node carries it with a
// hidden node for the fixed words.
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
  int32_t TiempoPedido = -1;  // -1 any
  int32_t Nivel = 0;
};

// The dictionary search as the expression rules ask it: the verb reading
// alone, its dictionary form, the "se" mark as the pronominal stage, and
// only candidates in the required tense (255 any) kept. Answers the words
// the best candidate covers with the verb (0 none).
int32_t BuscarExpresionesDesdePalabra(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t palabra,
                                      int32_t lectura, int32_t continuacion, uint8_t marcaSe,
                                      uint8_t tiempoPedido);

// The readings under which the verb at `palabra` heads an expression that
// continues at `continuacion`, made when the word lacks them and handed out
// in `adjuntas` (which names holders of the word's readings: they stay the
// word's). `lectura` is the first reading found (255 none), `longitud` the
// largest covered word count (0 none). True when one was attached.
bool BuscarExpresionDeVerbo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t palabra,
                            int32_t continuacion, const TNodoEsp* sujeto, uint8_t indicadorVerbalB,
                            uint8_t tipoDeClausula, TLecturasAdjuntas*& adjuntas, uint8_t& lectura,
                            uint8_t& longitud, uint8_t indicadorSe, uint8_t tiempoPedido);

// The first reading with both dictionary positions whose tense fits (255:
// any but the imperative); -1 none.
int32_t BuscarLecturaDeExpresionExistente(const TColeccion* lecturas, int32_t posicionEspanola,
                                          int32_t posicionInglesa, uint8_t tiempoPedido);

// The next shorter covered length among the candidates becomes the current
// one; false (current length 0) when none is left.
bool ElegirSiguienteLongitudDeExpresion(TRegGlobalEsp* estado);

// Makes or extends the clause's verb node with a reading under which the verb heads a dictionary
// expression whose remaining words follow ("echar de menos"); `posicion` moves past what the step
// took. True when it did.
bool ReconocerVerboDeExpresion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                               const TArgumentosDeVerboDeExpresion& argumentos, TNodoEsp*& clausula,
                               TNodoEsp*& verbo, int32_t& posicion);

// A past participle that heads dictionary expressions whose remaining
// words follow from `continuacion` ("el plan llevado a cabo") gets one
// participial reading per expression (subcategory 11, the English past
// participle of the expression); `nueva` is the last one's index, `longitud`
// the longest covered word count. False when none was made.
bool AgregarLecturaAdjetivalDeExpresion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t palabra,
                                        uint8_t lectura, int32_t continuacion, uint8_t& nueva, uint8_t& longitud);

// What the continuation test is told of the clause; the context nodes and
// flags m and l go on to the pronoun-phrase recognizer.
struct TContinuacionDeExpresion {
  TNodoEsp* ContextoA = nullptr;
  TNodoEsp* ContextoPrevio = nullptr;
  TNodoEsp* ContextoC = nullptr;
  bool IndicadorM = false;
  bool IndicadorL = false;
  uint8_t Pasada = 0;  // 0: never a continuation
  uint8_t TipoDeClausula = 0;
  uint8_t IndicadorVerbalA = 0;
  TNodoEsp* Verbo = nullptr;
  TNodoEsp* Sujeto = nullptr;
  TNodoEsp* Frase = nullptr;  // the phrase that starts at the position
  uint8_t IndicadorG = 0;
  uint8_t TiempoPedido = 255;
  int32_t Nivel = 0;
};

// Whether the phrase at the position continues a multi-word expression of
// the clause's verb (in its tense), so that it belongs to the verb and not
// to the noun before it. The verb node's chosen reading is left as it was.
bool ContinuaExpresionDeVerbo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                              const TContinuacionDeExpresion& argumentos);

}  // namespace parlino
