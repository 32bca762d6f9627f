// The verb that a pending auxiliary governs, with the adverbs between them (has never seen, will,
// perhaps, go).
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// From word `inicio`: a run of adverbs (with commas between them) and then the verb form the
// pending auxiliary asks for (have: a past participle 'L'; be: a gerund 'M' with a word between;
// any other: a present verb 'K'). True with the pattern's letters in `patron` (zero-terminated)
// and one sense per letter in `acepciones`, ready for ConfirmarPalabraYPatron; the state's
// pending letter is the verb's letter (0 when none). The run holds at most `maximo` items and
// never more than the buffers' `capacidad` - 1; a longer run is not recognised.
bool ReconocerVerboTrasAuxiliar(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t inicio, char* patron, uint8_t* acepciones, int32_t maximo,
                                int32_t capacidad);

}  // namespace parlino
