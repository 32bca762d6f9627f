// Predicate agreement after a copula: the predicate adjectives and pronouns
// of a "be" + predicate pair agree with the subject as the verb's person and
// number show it ("they are happy": felices), a predicate adjective of a
// segment takes the indefinite article, and a passive "be" + participle
// ending in a preposition becomes a "se" construction before the subject.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// `verbo` the copula, `inicio` the first word of its predicate, in clause
// `clausula`.
void ConcordarPredicadoDeCopula(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t clausula, int32_t verbo, int32_t inicio);

// "This is my house": a demonstrative pronoun subject right before "be"
// takes the gender and number of the noun of a predicate that opens with
// "the" or a possessive ("Ésta es mi casa"); otherwise it stays neuter
// ("Esto es importante", "Esto es un problema").
// Target words `inicio` to `fin` of a clause.
void ConcordarDemostrativoConNombrePredicativo(TArchivosDiccionario* contexto,
                                               TRegGlobalIng* estado, int32_t inicio, int32_t fin);

// Past adverbs (and a conjunction before an adverb), the word is an
// adjective that no noun follows (after its coordinated adjectives and
// "more"). Letters of the source order.
bool EsAdjetivoPredicativo(TRegGlobalIng* estado, int32_t palabra);

}  // namespace parlino
