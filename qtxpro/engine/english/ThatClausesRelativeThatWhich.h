// That-clauses, relative that/which/who, and the noun run before a verb: part of the English clause
// and complement rules. Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// The that-clause and the relative-clause steps; true when done, the out value 1 when handled.
bool AnalizarClausulaConThat(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t carry,
                             uint8_t fromVerbFlag, int32_t& valor);

// The that-clause and the relative-clause steps; true when done, the out value 1 when handled.
bool AnalizarRelativoThatWhich(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t& valor);

// A comma or conjunction followed by that/which and the like: commits it, resolves the relative
// pronoun and opens a clause level for a following noun phrase; 0 when not applicable.
int32_t AnalizarRelativoTrasComa(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 const char* texto, uint8_t relativeAllowed, TColeccion* lista);

// Moves the phrase end over the nouns after the current word and checks noun-and-verb patterns
// inside it; 1 means the analysis was sent back. (Also called AjustarFinDeFraseNominal.)
int32_t DelimitarSustantivosAntesDeVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         const char* texto, TColeccion* lista);

}  // namespace parlino
