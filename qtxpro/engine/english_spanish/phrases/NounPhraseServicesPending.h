// Routines of the English noun-phrase, pronoun and modal rules that other parts of the engine call
// and that no unit of this folder describes yet; they stay here until one takes them. Only what
// other parts of the engine call is declared so far; each routine answers "nothing decided" until
// this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// And BuscarExpresionCandidata (state, length, key, out index): find a candidate expression
// whose key byte equals the given one; the index in out; true when found.
bool BuscarExpresionCandidataPorClase(TRegGlobalIng* estado, int32_t length, uint8_t clase,
                                      int32_t& indice);

// From the position, a pattern of adverbs and commas ending in a present-tense verb (letters and
// senses); true when found.
bool ReconocerAdverbiosYVerboEnPresente(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                        int32_t inicio, char* letras, uint8_t* acepciones);

}  // namespace parlino
