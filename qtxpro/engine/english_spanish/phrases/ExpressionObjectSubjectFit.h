// Making a candidate verb expression fit the noun after or before its verb: measure the
// complement, re-read the object or the subject noun for a class some candidate accepts, or
// step down to a shorter expression.
#pragma once

#include <cstdint>
#include <set>
#include <utility>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The re-readings one choice of an expression has made (word, class): a noun with senses of
// several classes, each accepted by some candidate, would otherwise swing between them.
using TRelecturasHechas = std::set<std::pair<int32_t, int32_t>>;

// One remedy per call: 1 when one was applied (the caller chooses again), else 0. `comoSujeto`
// is the complement's subject-like value, `medido` whether the complement was measured since
// the last change, `objeto` the object's head (-1 none); the three are in/out. A re-reading
// already in `hechas` is not made again.
int32_t AjustarObjetoYSujetoDeExpresion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                        int32_t& comoSujeto, int32_t& medido, int32_t& objeto,
                                        TRelecturasHechas* hechas = nullptr);

// A noun used before another as its modifier stands between the verb and the expression's start
// (a noun of plural type 3 followed by the start, a preposition or a subordinating conjunction).
bool EsNombreAdjuntoAntesDeExpresion(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// The most further words any sense of the word spans; 0 out of range.
int32_t ObtenerMayorAlcanceDePalabra(TRegGlobalIng* estado, int32_t palabra);

}  // namespace parlino
