// English puts the auxiliary before the subject after a fronted negative or frequency adverb
// ("never have I", "nor does he") and lets adverbs stand before the verb in runs joined by commas
// and conjunctions: the tests for such orders, and the step that commits a fronted adverb with
// the verb pattern after it.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// A run of adverbs from c joined by commas or conjunctions that ends in an adverb after c; the
// end is its last position.
bool BuscarFinDeAdverbios(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                          int32_t& last);

// Never, seldom, always, no more, very seldom and like adverbs at the cursor: skips them (and a
// following preposition + adjective + abstract noun phrase) and matches the verb pattern; writes
// the driver's frequency-adverb flag;
bool ColocarAdverbioDeFrecuencia(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 uint8_t& flag);

// An adverb stands before the cursor and the word at the cursor is an auxiliary (have, be, do or
// a modal) followed by a noun phrase and the verb form that auxiliary needs; true moves the
// driver to its inversion step.
bool EsInversionConAdverbio(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// Nor/neither/seldom at the position followed by an auxiliary.
bool EsInversionConNegacion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                            int32_t posicion);

// A noun or pronoun stands between the positions.
bool HayNombreEntre(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t desde,
                    int32_t hasta);

// After a subject ending before the position, the verb form that the auxiliary class requires
// follows (have: adverbs and a past participle; be: adverbs up to a verb; do and the modals: a
// verb pattern whose verb is in the base form).
bool HayVerboTrasAuxiliar(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                          int32_t auxiliaryClass, int32_t posicion);

// The sum of the rank bytes of the matched senses (lower = more usual); -i when word i of the
// pattern fails. A failing first word and a zero sum both give 0. A sense of 255 is looked for
// with the category test (subcategory from `subcategorias`, none: 0 any).
int32_t PuntuarPatronDeCategorias(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t posicion, const uint8_t* subcategorias,
                                  const uint8_t* acepciones, const char* letras);

// The first adverb of the pattern that is "either" or "neither" is translated "o" or "ni".
void TraducirEitherNeither(TRegGlobalIng* estado, int32_t posicion, const char* letras,
                           const uint8_t* acepciones);

// A frequency adverb ("never", "seldom", ...) or a two-adverb run at the position, then an
// auxiliary.
bool HayAuxiliarTrasAdverbioDeFrecuencia(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         int32_t posicion);

}  // namespace parlino
