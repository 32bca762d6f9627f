// Verb-expression probes, clause continuation and complement actions: part of the English clause
// and complement rules. Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Gives the 1-based number of the candidate with the largest length not above the given one (0
// none). BuscarEntradaDeSintagmaDeAcepcion (state, verb) → the candidate whose dictionary
// position equals that of the verb's sense (0 none, 255 none).
int32_t BuscarEntradaDeSintagmaAnterior(TRegGlobalIng* estado, int32_t posicion);

// True when the verb's expression with a complement ends there / the expression is confirmed.
bool BuscarFinDeExpresionVerbalConComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                              int32_t numero, int32_t verb, int32_t palabra,
                                              int32_t& fin);

// In a main clause true unless a comma stands between the verb and the position; in a
// subordinate clause of kind 2 true when a pattern, a verb expression with its complement, or a
// complement follows the position.
bool ClausulaContinuaTrasVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t posicion, int32_t posicion2);

// True when the verb's expression with a complement ends there / the expression is confirmed.
bool ComprobarExpresionVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t verb,
                              int32_t palabra, uint8_t checkMode, uint8_t subjectMode);

// Gives whether a clause follows the verb + particle expression (uses the complement scanner).
bool HayClausulaTrasExpresionVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    int32_t& secondHead, int32_t& firstHead, int32_t verb,
                                    int32_t palabra, uint8_t option, uint8_t option2);

// The verb at v has a dictionary verb expression whose complement follows at c.
bool HayComplementoTrasExpresionVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                       int32_t verb, int32_t palabra);

// The verb at v has a dictionary verb expression continuing at c that is among the state's
// candidate expressions of the kind. (Also called EsExpresionVerbalCandidata.)
bool HayExpresionCandidataTrasVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    int32_t verb, int32_t palabra, uint8_t key);

// Gives action 1-14 from the complement code of the clause's verb; 0 none.
int32_t ObtenerAccionDeComplementoVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// When the clause's current verb has verb subcategory 6 (the class of "be"), records it in
// VerboCopulativo (keeping the previous one); otherwise clears that mark.
void RegistrarVerboCopulativo(TRegGlobalIng* estado);

// Removes a final "a" from the verb's translation and writes it after the expression on request.
void SepararAFinalDelVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                           uint8_t writeFlag);

}  // namespace parlino
