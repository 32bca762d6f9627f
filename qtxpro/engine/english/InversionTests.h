// Inversion tests, fronted adverbs and adverb runs: part of the English clause and complement
// rules. Only what other parts of the engine call is declared so far; each routine answers "nothing
// decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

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
bool HayNombreEntre(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t positions,
                    int32_t cantidad);

// After a subject ending before the position, the verb form that the auxiliary class requires
// follows (have: adverbs and a past participle; be: adverbs up to a verb; do and the modals: a
// verb pattern whose verb is in the base form).
bool HayVerboTrasAuxiliar(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                          int32_t auxiliaryClass, int32_t posicion);

// Gives sum of the rank bytes of the matched senses (lower = more usual), negative when the
// pattern does not match.
int32_t PuntuarPatronDeCategorias(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t posicion, uint8_t subcategories, uint8_t* acepciones,
                                  char* letras);

// Translates a leading "either"/"neither" of a coordination.
void TraducirEitherNeither(TRegGlobalIng* estado, int32_t posicion, char* letras,
                           uint8_t* acepciones);

}  // namespace parlino
