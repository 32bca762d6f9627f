// Verb-expression probes: whether a dictionary verb expression starts at a verb, where it ends
// and what follows it, each asked without disturbing the clause being built (the clause's own
// expression length, start, verb and searched position come back as they were, and the length
// never larger). With them: whether the clause goes on after a verb, the linking verb record,
// the complement step's action code, a verb translated with a final "a", and two look-ups in
// the candidate expressions.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Among the candidate expressions that start at or before the position, the 1-based number of
// the one that starts last (the first of equals); 0 none.
int32_t BuscarEntradaDeSintagmaAnterior(TRegGlobalIng* estado, int32_t posicion);

// The 1-based number of the first candidate expression whose dictionary entry is that of the
// word's sense named by the auxiliary value of its first sense; 0 none or outside the words.
int32_t BuscarEntradaDeSintagmaDeAcepcion(TRegGlobalIng* estado, int32_t palabra);

// The expression at verb v going on at c is followed by adverbs and their verb (agreeing with
// the number) or by a complement; `fin` its last word (-1 when false).
bool BuscarFinDeExpresionVerbalConComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                              int32_t numero, int32_t verb, int32_t palabra,
                                              int32_t& fin);

// In a main clause true unless a comma stands between the verb and the position; in a
// subordinate clause of kind 2 true when a pattern, a verb expression with its complement, or a
// complement follows the position.
bool ClausulaContinuaTrasVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t posicion, int32_t posicion2);

// An expression starts at v going on at c and, by the check mode, is confirmed: 0 any; 3 by the
// semantic type of the complement after it (subject mode 1: of the first subject slot); other
// modes by any candidate (1 with the object flag).
bool ComprobarExpresionVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t verb,
                              int32_t palabra, uint8_t checkMode, uint8_t subjectMode);

// A complement follows the expression that starts at v and goes on at c; its heads (of the
// list, and the last) through the out arguments. `lista` and `mantener`: the scanner's list mode
// and its keeping of "you"/"it" before a verb.
bool HayClausulaTrasExpresionVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    int32_t& secondHead, int32_t& firstHead, int32_t verb,
                                    int32_t palabra, uint8_t lista, uint8_t mantener);

// A complement starts at `inicio` (its heads through the out arguments) and the verb at v has a
// dictionary expression that goes on after it ("make it up").
bool HayComplementoTrasExpresionVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                       int32_t& secondHead, int32_t& firstHead, int32_t verb,
                                       int32_t inicio, uint8_t lista, uint8_t mantener);

// The verb at v has a dictionary verb expression continuing at c, and among the candidates left
// for that place one of `key` words with second attribute 14. (Also called
// EsExpresionVerbalCandidata.)
bool HayExpresionCandidataTrasVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    int32_t verb, int32_t palabra, uint8_t key);

// Gives action 1-14 from the complement code of the clause's verb; 0 none.
int32_t ObtenerAccionDeComplementoVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// When the clause verb's chosen sense has subcategory 6 (a linking verb), records it in
// VerboCopulativo (the previous one in VerboCopulativoPrevio); otherwise VerboCopulativo is -1.
void RegistrarVerboCopulativo(TRegGlobalIng* estado);

// A clause verb that takes a complement and whose translation ends in "a" loses that "a"; with
// `writeFlag` it goes before the expression's last word. Pronominal verbs ("ponerse a") and
// linking verbs keep it.
void SepararAFinalDelVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                           uint8_t writeFlag);

}  // namespace parlino
