// Predicate chains, postponed subjects and reduced clauses: part of the English noun-phrase,
// pronoun and modal rules. Only what other parts of the engine call is declared so far; each
// routine answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// From the start position, a chain of verb groups with participle or adjective complements
// joined by conjunctions with a subject; its length in words and a count through the out
// arguments.
bool BuscarCadenaDePredicados(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t withsubject, int32_t& fin, int32_t& cantidad,
                              int32_t agreement, int32_t allowconjunction, int32_t inicio);

// From the position (after adverbs, prepositions or a comma): a reduced clause with a verb group
// after a noun; when accepted marks the clause frame kind 10 and fixes the verb.
bool ReconocerClausulaReducida(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t inicio, int32_t agreement, int32_t openat);

// At the position (after a comma): a clause opened by "there" or that/which (or a bare verb
// group) with its subject phrase; sets the clause type and turns "be" into estar; 1 set up, 2
// not applicable, 0 refused; the driver ignores the result.
int32_t ReconocerClausulaSubordinada(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                     int32_t& palabra, int32_t needsrelative);

// At the position an article, or a demonstrative, indefinite or cardinal adjective, followed by
// a noun phrase whose head is a noun of class 3: moves the position past the head and answers 1;
// else 0 and the position unchanged.
bool SaltarDeterminanteYNombre(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t& palabra);

}  // namespace parlino
