// Readings the dictionary does not give a word but an English construction needs: "when" as
// "estando" before a participle, "when"/"while" as "al" before a gerund, "the" as "mientras" in
// "the more ..., the more ...", an adjective as a noun before "one"/"ones", a gerund as a noun,
// an adverb reading, an untranslated word as a noun. Each is a new sense copied from one of the
// word's senses and appended to its list (its index is the old count); the source sense is left
// as it was.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// A conjunction "estando" / article "mientras" / preposition "al" copied from word a's first
// sense; the new index, -1 when there is none. (The second is also called LecturaArticuloDe.)
int32_t AgregarAcepcionEstando(TRegGlobalIng* estado, int32_t palabra);
int32_t AgregarAcepcionMientras(TRegGlobalIng* estado, int32_t palabra);
int32_t AgregarAcepcionAl(TRegGlobalIng* estado, int32_t palabra);

// A noun sense of word i copied from its sense j, of the given number. (Also called
// AgregarAcepcionSustantivada.)
void AgregarAcepcionNominal(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                            int32_t numero);

// A singular masculine gerund-noun sense of the current word copied from sense j; it becomes the
// found sense. (Also called AgregarAcepcionDeGerundio.)
void AgregarAcepcionGerundioNominal(TRegGlobalIng* estado, int32_t acepcion);

// An adverb sense of the current word copied from sense j; it becomes the found sense.
void AgregarLecturaAdverbio(TRegGlobalIng* estado, int32_t acepcion);

// A noun sense of word a whose Spanish text is its English text, plural when that ends in "s";
// the new index, -1 when there is none. (Also called AnadirAcepcionDeNombre.)
int32_t AgregarAcepcionNombreLiteral(TRegGlobalIng* estado, int32_t palabra);

// "the red one(s)" -> "el rojo", "los rojos": the adjective at the current word, sense j, is
// committed as a noun of number m (or the number "one"/"ones" gives); 0 nothing done, 1 a verb
// follows, 2 no verb follows, 3 the commit was refused or "one" could not be passed. (Also
// called TraducirComparativo.)
int32_t SustantivarAdjetivoAnteOne(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t acepcion, int32_t numero);

}  // namespace parlino
