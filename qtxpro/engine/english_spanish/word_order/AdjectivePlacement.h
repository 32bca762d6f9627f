// Adjective placement and noun-group agreement: over the target words of a
// clause, every noun group gets its head noun before the qualifying
// adjectives and noun modifiers that follow it in Spanish (el coche rojo, la
// puerta del coche), articles, determiners and adjectives agree with the
// head, short adjective forms become full ones after the noun (buen: bueno),
// and two qualifying adjectives get "y"/"e" between them unless English
// stacks them.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The placement over the clause, in two ranges around its split point (with
// "a" before the clause start) when it has one.
void AplicarColocacionDeClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t clausula, uint8_t opcionA, uint8_t opcionB, uint8_t rerun,
                                 uint8_t& primeraClausula);

// The placement over target words inicio..fin. `opcionA`: noun modifiers
// left before their head get "de"; `opcionB`: an adverb of subcategory 12 or
// a possessive pronoun inside a group agrees with the head.
void ColocarAdjetivosDeClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t clausula, int32_t inicio, int32_t fin, uint8_t opcionA,
                                uint8_t opcionB, uint8_t rerun, uint8_t& primeraClausula);

// The first word of the translation (before its first blank) is a Spanish
// preposition; false for a one-word translation.
bool TraduccionEmpiezaConPreposicion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// Going back from k-1 over adjectives reaches the start or a comma, and going
// forward from k+1 over proper nouns reaches the end or a comma.
bool EsAdjetivoAnteNombresPropios(TRegGlobalIng* estado, int32_t k);

// Target words k and k+1 are adjectives whose English words stand side by
// side with nothing between them ("new genetic", "rendered obsolete"): English
// stacks such modifiers, each narrowing what follows it, and does not
// coordinate them, so no "y" goes between them in Spanish.
bool SonModificadoresApilados(TRegGlobalIng* estado, int32_t k);

// The head has just moved to target word `nucleo` and its stacked qualifying
// adjectives follow it in English order: they are put in mirror order, so
// that the one nearest the English noun stays nearest it in Spanish ("new
// genetic variation": variación genética nueva; "the big red car": el coche
// rojo grande). A degree adverb moves with its adjective; the run ends at the
// first other word, at a comma or conjunction, and never passes `fin`.
void InvertirAdjetivosApilados(TRegGlobalIng* estado, int32_t nucleo, int32_t fin);

// Going back from the comma at target word `coma` over adjectives, adverbs
// and commas, no further than `inicio`, reaches an article or a determiner
// (an adjective of subcategory 2 to 7): the comma stands inside a group that
// the determiner opened ("a smooth, quite narrow, sole"). A comma right
// before a head outside such a group ends the head's group ("Well, girls").
bool GrupoAbiertoAntesDeComa(TRegGlobalIng* estado, int32_t inicio, int32_t coma);

}  // namespace parlino
