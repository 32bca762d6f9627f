// The later rules of the clause link step, which its entry hands a word to:
// the words after the verb (the end of a verb expression, the passive "be" +
// participle, particles and the adverbs, prepositions and commas after the
// verb) and the "to" rules, the word that is no preposition, the clause
// restart and the coordination pass. Each answers a code of the step.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// What the step measured of the complement of a verb expression: a
// complement found, the expression flag and the complement's head (-1 none).
struct TComplementoDeExpresion {
  int32_t Hallado = 0;
  int32_t Expresion = 0;
  int32_t Cabeza = -1;
};

// The words after the verb: from the end of a verb expression (`pasiva` 0)
// or from the passive test on (`pasiva` 1, the driver's resume entry).
int32_t AnalizarPalabrasTrasVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  uint8_t pasiva, TComplementoDeExpresion complemento);

// A preposition (above all "to") that starts a complement.
int32_t AplicarReglasDeTo(TArchivosDiccionario* contexto, TRegGlobalIng* estado);
// A word that is no preposition: when it starts an infinitive with "to" ("not
// to go") the words before the "to" are committed and the answer is 13;
// otherwise the clause restarts at it, and 0 hands the word back unread when
// it opens neither a subject nor a clause after a conjunction.
int32_t AplicarInfinitivoSinPreposicion(TArchivosDiccionario* contexto, TRegGlobalIng* estado);
// The clause restarts at the current word.
int32_t ReiniciarClausulaDeEnlace(TArchivosDiccionario* contexto, TRegGlobalIng* estado);
// Coordinations counted beyond their threshold become conjunctions; always 0.
int32_t AplicarPasadaDeCoordinacion(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
