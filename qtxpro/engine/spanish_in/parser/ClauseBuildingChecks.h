// Clause-building checks: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

struct TArgumentosDeClausula;

// For a noun phrase (kind 1), walks the children of its last noun group from its first noun word
// (kind 23) on, counting them, and answers the count at the last child whose word
// PuedeSerVerboConcordante accepts as a verb with the subject (subcategory kind = the ... (Also
// called AcortarSujetoHastaVerbo.)
uint8_t BuscarUltimaPalabraVerbalTrasNucleo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                            TNodoEsp* fraseNominal, int32_t tipoDePatron,
                                            uint8_t indicador, uint8_t indicador2);

// When the clause's pronoun phrase (BuscarFrasePronominalDeClausula) opens with a preposition
// word node (kind 22) followed by a noun group (kind 2): an expression node
// (CrearNodoDeExpresion, kind 27) is made at the preposition's word with the word count length
// ...
bool ConvertirPreposicionEnExpresion(TRegGlobalEsp* estado, TNodoEsp*& clausula, TNodoEsp*& nodo,
                                     uint8_t cantidad);

// True when the noun group recognized at the clause's first word is to be taken instead of the
// clause: the phrase reaches at least as far as the clause and the clause is of type 1 or 2
// carrying the implicit mark, or the phrase reaches further and the clause ... (Also called
// ClausulaCedeAFraseNominal.)
bool PrefiereGrupoNominalAClausula(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                   TNodoEsp* clausula, TNodoEsp* grupoNominal);

// Makes a temporary verb node for the word and reading, asks ReconocerClausulaDeInfinitivo at
// the position in the pass with it as governing verb and pattern type 8, frees the temporary
// nodes and answers whether a clause was found. (Also called PuedeRegirClausulaDeInfinitivo.)
bool PuedeSeguirInfinitivoDePatron8(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                    int32_t posicion, const TArgumentosDeClausula& argumentos,
                                    int32_t palabra, uint8_t lectura, uint8_t pasada);

}  // namespace parlino
