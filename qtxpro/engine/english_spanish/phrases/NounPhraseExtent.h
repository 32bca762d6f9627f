// The extent scanner of the noun-phrase rule tree: from the word after the
// current one it walks right, one word per round, and decides where the noun
// phrase that begins at the current word ends.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

struct TFraseNominal;

// Sets the phrase end (normally the scan position - 1) and answers: 0 the
// scan stopped without deciding, 1 the phrase end is settled, 4 the scan
// stopped at a word that begins a construction of its own, 5 the phrase ends
// before a noun-verb pattern; 2, 3 and 6 pass on the noun-with-gerund rule.
int32_t BuscarFinDeFraseNominal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                TFraseNominal& frase);

// Word a agrees with the required number and is no proper noun refused
// under a proper-noun subject; when it does not, `moverFin` is set and a - 1
// is not before the current word, the phrase end moves back by one.
bool ConcuerdaNombreConNumeroRequerido(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                       int32_t a, bool moverFin);

}  // namespace parlino
