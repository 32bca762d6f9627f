// The clause builder: one clause candidate (kind 3) of a pattern type at a
// position, in sweeps of attempts. An attempt takes the leading elements,
// an object with "a", the subject or opening pronoun phrase the type asks
// for, the verb and the complement group after it, then chooses the verb's
// reading; attempts are repeated with the subject forced to another
// semantic type until thing, concept and person were all tried.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

struct TArgumentosDeClausula;

// Builds a clause (kind 3) of one pattern type at the block's position in a
// pass, with its TipoDePatron set to that type; nil and false when the
// pattern does not fit. It keeps no memo of its own but the predicative
// lists found empty (ListaDePredicativosAntesDelVerbo). (Also called
// ConstruirClausulaDePatron.) The block's required tense holds.
bool ConstruirClausulaDeTipo(const TArgumentosDeClausula& argumentos, uint8_t pasada,
                             uint8_t tipo, TNodoEsp*& clausula);
// The same with a required tense (255: any).
bool ConstruirClausulaDeTipoEnTiempo(const TArgumentosDeClausula& argumentos, uint8_t pasada,
                                     uint8_t tipo, uint8_t tiempoPedido, TNodoEsp*& clausula);

// The predicative list an attempt asks before its verb (no verb, the
// clause's level), exactly as ReconocerListaDePredicativos answers it. A
// "none" asked during a parse on an unchanged table is remembered and given
// again, with the reading the question selected, while that table, the
// expression changes and the lists the parse keeps stand.
void ListaDePredicativosAntesDelVerbo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                      int32_t posicion, int32_t nivel, TNodoEsp*& lista);

// Types 10 to 12: a verb clitic that matches the agreement source's person
// and gender ("la tengo lista": "la" is what "lista" agrees with) stands for
// it; the verb takes a copy of the source as its agreement link.
void ConcordarCliticoConFuente(TRegGlobalEsp* estado, TNodoEsp* verbo, TNodoEsp* fuente, uint8_t tipo);

// The clitic check the verb's reading choice gets: the block's, cleared
// (so that no reading with a "-se" headword is chosen) for a verb with a
// reflexive clitic in types 20 and 21, "imaginarse" aside, and in a
// relative clause with its relative word for such a verb of the third
// person, singular or plural, in types 2 to 8, 11 and 12.
uint8_t RevisionDeCliticosDeVerbo(TRegGlobalEsp* estado, const TArgumentosDeClausula& argumentos,
                                  const TNodoEsp* verbo, uint8_t tipo);

// The gender the verb node takes from its subject. With the context's
// subject kept, a ser/estar expression with an adjective ("estar harto de")
// takes the written gender of the adjective at the verb's continuation.
uint8_t GeneroDeVerboPorSujeto(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, const TNodoEsp* verbo,
                               const TNodoEsp* sujeto, bool conservarSujeto);

// When the verb node is among the clause's children, frees it with every
// child after it and answers true; the reference becomes nil.
bool QuitarVerboDeClausula(TRegGlobalEsp* estado, TNodoEsp* clausula, TNodoEsp*& verbo);

// The covered semantic types of a subject (bit 1 thing, 2 concept, 3
// person) and the type an attempt is forced to, after a subject of
// semantic type `tipo` was found.
void CubrirTipoSemantico(uint8_t tipo, uint8_t& cubiertos, uint8_t& forzado);
// The type the next attempt is forced to, 0 when all three were tried; it
// is marked covered.
uint8_t SiguienteTipoForzado(uint8_t forzado, uint8_t& cubiertos);

}  // namespace parlino
