// Clause complement step, "have"/"'s" before a participle, verb sense from the dictionary: part of
// the English clause and complement rules. Only what other parts of the engine call is declared so
// far; each routine answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Gives index of a new verb sense appended to the word, built from the dictionary entry and its
// translation; −1 when it cannot be built.
int32_t AgregarAcepcionVerbalDesdeDiccionario(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                              int32_t palabra, int32_t acepcion,
                                              int32_t dictionaryPosition, TTira& texto,
                                              uint8_t wordCount, uint8_t expression,
                                              uint8_t searchFlag);

// The clause complement step; returns 0-14 (its codes are mapped by).
int32_t AnalizarComplementoDeClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// True when a subject at the current word is followed by an accepted predicate.
bool ComprobarPredicadoTrasSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// Chooses "haber", "tener" or "ser" for "have" at the position.
int32_t ElegirHaberTenerOSer(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t havePositionP, int32_t participlePosition);

// After the position, a run of adverbs (commas and copulative conjunctions between them) that
// ends in a past participle ("'s already been", "has not yet finished"). The pattern holds C, CC,
// "," and B items and ends in K for the participle, one sense per letter; both buffers may be
// null and, when given, need room for kMaxLetrasDePatronDeSondeo letters and the terminator.
// ValorAdverbiosYParticipio gets the item count cut to `maximo` (the participle stands at
// `posicion` + that count), or 0 when there is no participle; then the pattern is emptied.
bool ReconocerAdverbiosYParticipio(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t posicion, uint8_t* acepciones, char* patron,
                                   int32_t maximo);

}  // namespace parlino
