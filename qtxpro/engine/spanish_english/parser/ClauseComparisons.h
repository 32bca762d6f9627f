// Clause comparisons: part of the Spanish parser. Two candidate clauses Q
// (the challenger) and P (the best so far) over the same words are compared
// by their verbs' classification bytes, their pattern types and how well
// their phrases fit as subject and complement.
//
// PuntuarSujetoYObjeto may re-read a phrase of either clause as a person:
// it then replaces that phrase in its tree by a re-read copy (the old node
// is freed) and changes the chosen reading of the clause's verb node. A
// caller must fetch the clauses' phrases again after the call.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Whether Q, whose verb is pronominal, is preferred to P. `tipoQ` and `tipoP`
// are the pattern types of the clauses holding Q and P when the comparison
// is applied to their infinitive subclauses, 0 at the top level. (Also called
// CompararClausulasSubordinadas.)
bool CompararClausulasConVerboPronominal(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                         TNodoEsp* q, TNodoEsp* p, uint8_t tipoQ, uint8_t tipoP);
// Whether Q, whose verb is a third-person verb with a simple clitic, is
// preferred to P.
bool CompararClausulasPorComplemento(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                     TNodoEsp* q, TNodoEsp* p);

// The scores answer 0 (neither), 1 or 2; which reading 1 and 2 stand for is
// read by each calling rule, and the rules do not all read them the same way.
// A subject NQ of Q against the objects: NQ (Q's noun phrase), VP and VQ
// (the verbs), NP (P's noun phrase), RP and RQ (the pronoun phrases).
uint8_t PuntuarSujetoYObjeto(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp* nq,
                             TNodoEsp* vp, TNodoEsp* vq, TNodoEsp* np, TNodoEsp* rp, TNodoEsp* rq);
// A word read as P's noun-phrase head N at V1 or as Q's verb V2 followed by
// the complement R.
uint8_t PuntuarSujetoYComplemento(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp* n,
                                  TNodoEsp* v1, TNodoEsp* v2, TNodoEsp* r);
uint8_t PuntuarSujetoYComplemento2(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp* n,
                                   TNodoEsp* v1, TNodoEsp* v2, TNodoEsp* r);
// How much better the phrase X fits as a subject than Y (positive: X).
int32_t PuntuarFraseComoSujeto(TRegGlobalEsp* estado, TNodoEsp* x, TNodoEsp* y);

// Two sibling lists hold the same kinds of nodes with the same readings on
// their one-word leaves, whatever words they cover.
bool ArbolesIguales(const TNodoEsp* a, const TNodoEsp* b);

}  // namespace parlino
