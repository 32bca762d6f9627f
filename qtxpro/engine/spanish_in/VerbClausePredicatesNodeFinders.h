// Verb and clause predicates and node finders: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "common/MiTira.h"
#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// The English text that the output puts after the reading's verb group into the buffer; the
// buffer is left alone when the word or reading does not exist.
void CopiarTextoPosteriorDeLectura(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                   TTira& texto);

// The clause's pronoun-phrase child (kind 9, also one inside its complement group, kind 8): the
// first one after the verb node's reference word, else the last one; the first one when the
// clause has no verb; nil when none.
TNodoEsp* BuscarFrasePronominalDeClausula(TRegGlobalEsp* estado, int32_t clausula);

// The first child of kind 13 of the node, also one inside a child of kind 8; nil when none or
// for nil. (Also called BuscarClausulaSubordinada.)
TNodoEsp* BuscarSubclausulaTipo13(TRegGlobalEsp* estado, TNodoEsp* nodo);

// The verb word node (kind 25) among the children of a kind-13 clause; nil for other nodes.
TNodoEsp* BuscarVerboDeClausulaTipo13(TRegGlobalEsp* estado, TNodoEsp* nodo);

// (the reading has a pronominal "se" and AdmiteComplementoLibre holds) or RigeClausulaConSe.
// (Also called EsVerboRectorConSe.)
bool ClausulaConSeEnVerboOInfinitivo(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                     int32_t subordinateClause);

// Assigns the Spanish form of reading (word, reading) to the text buffer; nothing when word or
// reading is out of range. (Also called CopiarFormaEspanolaATira.)
void CopiarFormaEspanolaDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                  TTira& texto);

// A non-imperative verb reading whose clitic has the verb's own person (reflexive use).
bool EsVerboConCliticoReflexivo(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// (code 0) the verb reading has Spanish flag 5, or reads "permitir", "autorizar" or "salir", or
// has second classification byte 14 with a pronominal "se", or its Spanish form ends in " a", "
// de", " en", " para" or " que"; (Also called TomaComplementoPreposicional.)
bool EsVerboDeComplementoConPreposicion(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                        int32_t codigo);

// Verb reading in 3rd person (3 or 6), not imperative, with one clitic (codes 1-5, 9, 11), no
// clitic pair, no second clitic.
bool EsVerboTerceraPersonaConCliticoSimple(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// The reading's person is 3 or 6, AdmiteComplementoLibre holds, a subordinate clause is given
// and its verb (BuscarVerboDeClausulaTipo13) has a pronominal "se". (Also called
// RigeClausulaConSe.)
bool InfinitivoConSeDeVerboTerceraPersona(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                          int32_t subordinateClause);

// Gives the integer identifier of the reading's sense (the dictionary position that the windows
// compare); -1 none.
int32_t ObtenerIdentificadorDeAcepcion(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// The reading's complement-restriction code 0-6 converted to semantic type 5, 6, 2, 3, 7, 1, 4.
uint8_t ObtenerTipoSemanticoDeRestriccion(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// Equal, or the same group (ObtenerGrupoDeTipoDeClausula) with both in 6/8-11/13/14, both 1-2 or
// both 5/7/12/15, neither being 19, and both or neither in 36-37.
bool TiposDeClausulaCompatibles(int32_t tipo, int32_t tipo2);

// False for a transitive reading (subcategory below 8) with second classification byte 7, 8 or
// 12; false for an intransitive one with byte 8, 10 or 12 that has Spanish flag 5 or reads
// "salir"; otherwise true unless the reading is "permitir". (Also called
// AdmiteComplementoLibre.)
bool VerboAdmiteInfinitivoConSe(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// The verb node's person is 3 or 6 and, with a subject, the subject is third person, its
// semantic type meets restriction 2 (abstract only) and the reading's first classification byte
// is not 3. (Also called AdmiteSujetoAbstracto.)
bool VerboAdmiteSujetoAbstracto(TRegGlobalEsp* estado, TNodoEsp* nodoVerbo, int32_t subject,
                                int32_t lectura);

// The verb reading carries a clitic of a person other than the third (codes other than 0, 3 and
// 11) that is not its reflexive clitic (pronominal reading with a first clitic, a "se" that is
// not pronominal with a second clitic, or a clitic pair) . (Also called
// TieneCliticoPersonalNoReflexivo.)
bool VerboTieneCliticoDeObjeto(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

}  // namespace parlino
