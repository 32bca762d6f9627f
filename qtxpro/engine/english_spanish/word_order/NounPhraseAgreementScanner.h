// Noun-phrase agreement scanner: the person, gender and head that a noun
// phrase (pronouns, "all", possessives, noun compounds, lists joined by commas
// and "and") would give an agreeing verb, found without changing the state;
// and the link marks the clause rules leave on commas and conjunctions.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The link mark of the sense is 1 or 3: the comma or conjunction ends a coordinated run.
bool EsNexoCoordinante(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// The link mark of the sense is 2 or 4. (Also called EsNexoDeEnumeracion.)
bool EsNexoDeClausula(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// The person (1 to 6; 0 when no phrase starts at the position) that the noun phrase at the
// position gives a verb, also through `persona`, with its gender and head (the head is left
// untouched when nothing is found). Options: `pronombres` lets a personal pronoun stand only
// first (with `objeto`) and keeps a leading disjunctive conjunction out; `finAnteVerbo` ends a
// noun compound before a verb or gerund; `objeto` reads object pronouns and skips a preposition
// after a comma or conjunction; `finAnteSujeto` ends a compound where a noun and its verb
// follow; `finAnteAdjetivo` ends it before an adjective. Subject slot 0 is as before.
uint8_t ObtenerConcordanciaDeFraseNominal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                          int32_t posicion, uint8_t& persona, uint8_t pronombres,
                                          uint8_t finAnteVerbo, uint8_t objeto,
                                          uint8_t finAnteSujeto, uint8_t finAnteAdjetivo,
                                          int32_t& genero, int32_t& nucleo);

// Inside a subordinate clause, with both `pronombres` and `objeto` set: a new subject starts
// after the comma or conjunction at the position; the commas and conjunctions inside that
// subject get link mark 2.
bool ComaAbreNuevoSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                         uint8_t pronombres, uint8_t objeto);

}  // namespace parlino
