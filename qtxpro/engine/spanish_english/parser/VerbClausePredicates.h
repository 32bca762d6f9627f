// Small tests on a verb reading (person, tense, clitics, "se") and on clause
// nodes, and the finders that locate a clause's verb, subclause, pronoun
// phrase or adverb phrase. The parser, the clause choice and the transfer
// share them; none changes the tree or the readings.
#pragma once

#include <cstdint>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// ---------------------------------------------------------------------------
// Verb readings (word position, reading index); false out of range.

// Person 3 or 6, not imperative, one simple clitic (codes 1-5, 9, 11, no
// second clitic, no clitic pair), no "se" of either kind, not pronominal in
// the dictionary; and an English second byte other than 6 and 7 unless the
// Spanish second byte is 2 or 7.
bool EsVerboTerceraPersonaConCliticoSimple(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// The clitic is the verb's own (reflexive use): a pronominal headword, a
// non-pronominal "se" with clitic 3, a first clitic of the verb's person
// (clitic 3 alone does not count) or person 6 with clitic 3 or a second
// clitic; never for an imperative, a pronominal "se", or a clitic pair
// unless the person is not 3 and the second clitic is reflexive.
bool EsVerboConCliticoReflexivo(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// The verb carries a clitic of a person other than the third (codes other
// than 0, 3 and 11) that is not its reflexive one. (Also called
// TieneCliticoPersonalNoReflexivo.)
bool VerboTieneCliticoDeObjeto(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// Not "permitir"; a transitive reading (subcategory below 8) whose second
// byte is not 7, 8 or 12; an intransitive one whose second byte 8, 10 or 12
// comes without Spanish flag 5 and is not "salir". (Also called
// AdmiteComplementoLibre.)
bool VerboAdmiteInfinitivoConSe(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// Person 3 or 6, VerboAdmiteInfinitivoConSe, and the verb of the kind-13
// subclause has a pronominal "se". (Also called RigeClausulaConSe.)
bool InfinitivoConSeDeVerboTerceraPersona(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                          TNodoEsp* subclausula);
// A pronominal "se" with VerboAdmiteInfinitivoConSe, or
// InfinitivoConSeDeVerboTerceraPersona. (Also called EsVerboRectorConSe.)
bool ClausulaConSeEnVerboOInfinitivo(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                     TNodoEsp* subclausula);
// (code 0) the verb reading has Spanish flag 5, or reads "permitir", "autorizar" or "salir", or
// has second classification byte 14 with a pronominal "se", or its Spanish form ends in " a", "
// de", " en", " para" or " que"; with a code, the subcategory attribute must equal it (and
// nothing else is asked).
// (Also called TomaComplementoPreposicional.)
bool EsVerboDeComplementoConPreposicion(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                        int32_t codigo);
// A first clitic is set and the word can be a noun whose reading carries the
// article mark.
bool VerboConCliticoPuedeSerNombre(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                   int32_t palabra, int32_t lectura);

// ---------------------------------------------------------------------------
// A verb node against the infinitive clause (kind 13) that follows it.

// The verb node has no clitic and the infinitive's clitic is its own: a
// pronominal "se" with clitic 3, a clitic of the verb's person (not 3), or a
// pronominal headword.
bool EsCliticoDeInfinitivoDelSujeto(TRegGlobalEsp* estado, TNodoEsp* verbo, TNodoEsp* clausula);
// The verb is not imperative and the infinitive has a clitic pair.
bool InfinitivoTieneDosCliticos(TRegGlobalEsp* estado, TNodoEsp* verbo, TNodoEsp* clausula);
// A third-person, non-imperative verb whose infinitive carries one simple
// object clitic of its own.
bool EsCliticoDeVerboEnInfinitivo(TRegGlobalEsp* estado, TNodoEsp* verbo, TNodoEsp* clausula);
// The verb node is third person; with a subject, the subject is third
// person, may be a concept, and the verb's first byte is not 3. (Also
// called AdmiteSujetoAbstracto.)
bool VerboAdmiteSujetoAbstracto(TRegGlobalEsp* estado, TNodoEsp* sujeto, TNodoEsp* verbo);

// ---------------------------------------------------------------------------
// Clauses and pattern types.

// The clause's noun phrase is a headless relative: its noun group opens,
// after at most one inserted noun, with a conjunction followed by a clause.
bool FraseNominalEsRelativaSinNucleo(TRegGlobalEsp* estado, TNodoEsp* clausula);
// Equal, or the same group (ObtenerGrupoDeTipoDeClausula) with both in 6/8-11/13/14, both 1-2 or
// both 5/7/12/15, neither being 19, and both or neither in 36-37.
bool TiposDeClausulaCompatibles(int32_t tipo, int32_t tipo2);

// ---------------------------------------------------------------------------
// Node finders; nil for a nil node or nothing found.

// The first adverb phrase (kind 12) of the node's first complement group
// (kind 8) only.
TNodoEsp* BuscarFraseAdverbialDeGrupo(TRegGlobalEsp* estado, TNodoEsp* nodo);
// The first clause (kind 3) inside the complement groups, in order.
TNodoEsp* BuscarClausulaEnGrupo(TRegGlobalEsp* estado, TNodoEsp* nodo);
// The first child of kind 13 of the node, also one inside a child of kind 8. (Also called
// BuscarClausulaSubordinada.)
TNodoEsp* BuscarSubclausulaTipo13(TRegGlobalEsp* estado, TNodoEsp* nodo);
// The verb word node (kind 25) among the children of a kind-13 clause; nil for other nodes.
TNodoEsp* BuscarVerboDeClausulaTipo13(TRegGlobalEsp* estado, TNodoEsp* nodo);
// The preposition word node (kind 22) among the children of a kind-13 clause.
TNodoEsp* BuscarPreposicionDeClausulaTipo13(TRegGlobalEsp* estado, TNodoEsp* nodo);
// The clause's pronoun-phrase child (kind 9, also one inside its complement group, kind 8): the
// first one after the verb node's reference word, else the last one; the first one when the
// clause has no verb or the verb has no reference word.
TNodoEsp* BuscarFrasePronominalDeClausula(TRegGlobalEsp* estado, TNodoEsp* clausula);
// The first pronoun phrase (same places) that does not start at the position.
TNodoEsp* BuscarFrasePronominalDistintaDe(TRegGlobalEsp* estado, TNodoEsp* nodo,
                                          int32_t posicion);

// ---------------------------------------------------------------------------
// Reading queries and copies.

// The reading's complement restriction 0-6 as semantic type 5, 6, 2, 3, 7, 1, 4; 0 for other
// codes and out of range.
uint8_t ObtenerTipoSemanticoDeRestriccion(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// The reading's English dictionary position, which identifies the sense for the windows; -1
// none.
int32_t ObtenerIdentificadorDeAcepcion(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// Assigns the Spanish form of reading (word, reading) to the text buffer; nothing when word or
// reading is out of range. (Also called CopiarFormaEspanolaATira.)
void CopiarFormaEspanolaDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                  TTira& texto);
// The English text that the output puts after the reading's verb group into the buffer; the
// buffer is left alone when the word or reading does not exist.
void CopiarTextoPosteriorDeLectura(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                   TTira& texto);

}  // namespace parlino
