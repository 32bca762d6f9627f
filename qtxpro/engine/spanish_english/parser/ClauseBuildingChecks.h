// Checks the clause builder and the clause-candidate code ask while they
// build clauses: where a verb may start inside a subject, whether a noun
// group at a clause's first word reads better than the clause, whether an
// infinitive of pattern 8 can follow a verb, and a clause's opening
// preposition turned into an expression.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

struct TArgumentosDeClausula;

// For a noun phrase (kind 1): the children of its last noun group are numbered from its first
// noun word (kind 23) on, and the answer is the number of the last one whose word can be a verb
// agreeing with the phrase for the type's pattern group (the two flags: subjunctive allowed,
// restriction required); 0 when none, without noun group or noun, and for other nodes. The
// subject repair reads a subject that swallowed its verb again shorter. (Also called
// AcortarSujetoHastaVerbo.)
uint8_t BuscarUltimaPalabraVerbalTrasNucleo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                            TNodoEsp* fraseNominal, int32_t tipoDePatron,
                                            uint8_t indicador, uint8_t indicador2);

// When the clause's pronoun phrase (BuscarFrasePronominalDeClausula) opens with a preposition
// word node (kind 22) followed by a noun group (kind 2): an expression node
// (CrearNodoDeExpresion, kind 27) is made at the preposition's word with the word count length
// ...
bool ConvertirPreposicionEnExpresion(TRegGlobalEsp* estado, TNodoEsp*& clausula, TNodoEsp*& nodo,
                                     uint8_t cantidad);

// True when the noun group read at the clause's first word is to be taken instead of the clause:
// the group reaches at least as far as the clause, which is of type 1 or 2 and implicit, or
// further, the clause being of type 10-12; or the clause's verb is followed by a word that can be
// an adjective of the group's noun ("la casa blanca" read as "casa" + "blanca"), weighed by usage
// level, agreement and semantic type. (Also called ClausulaCedeAFraseNominal.)
bool PrefiereGrupoNominalAClausula(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                   TNodoEsp* clausula, TNodoEsp* grupoNominal);

// Makes a temporary verb node for the word and reading, asks ReconocerClausulaDeInfinitivo at
// the position in the pass with it as governing verb and pattern type 8, frees the temporary
// nodes and answers whether a clause was found. (Also called PuedeRegirClausulaDeInfinitivo.)
bool PuedeSeguirInfinitivoDePatron8(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                    int32_t posicion, const TArgumentosDeClausula& argumentos,
                                    int32_t palabra, uint8_t lectura, uint8_t pasada);

}  // namespace parlino
