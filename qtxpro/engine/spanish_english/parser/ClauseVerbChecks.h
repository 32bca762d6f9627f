// The two gatekeepers of the clause builder: whether a verb word with a
// reading may be the verb of a pattern type (its clitics, pronominal "se",
// class byte), and, on the finished candidate, whether the verb fits its
// clause (subordinate clause, complement, noun phrase). Both change nothing.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

struct TComprobacionDeVerbo {
  TNodoEsp* Sujeto = nullptr;  // the running subject copy
  int32_t PalabraRelativa = -1;
  uint8_t ModoRelativo = 0;
  uint8_t IndicadorRelativo = 0;
  uint8_t IndicadorDeSujeto = 0;  // what the verb test reported
  uint8_t TipoDeClausula = 0;
  uint8_t IndicadorF = 0;
  uint8_t TiempoPedido = 255;
  uint8_t Pasada = 0;
  uint8_t IndicadorG = 0;
};

bool ComprobarVerboDeClausula(TRegGlobalEsp* estado, int32_t posicion, uint8_t lectura,
                              const TComprobacionDeVerbo& c);

// A clause of types 27, 28, 35 or 37 whose verb needs a subordinate clause
// and has none is refused.
bool ValidarClausulaCandidata(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                              TNodoEsp* clausula, uint8_t pasada);

}  // namespace parlino
