// The English text of one output unit of the transfer tree: a verb node's
// verb group with the texts the transfer put around it, or a word's English
// form with the rewrites the Spanish form calls for (negated prepositions,
// diminutives, "ly", plurals, prefixes, "the"), the hyphen and genitive
// marks, capitals, and the texts attached before and after the node.
#pragma once

#include <cstdint>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// False and an empty text for a nil node. `primera` is the sentence's first
// unit, which takes the capital.
bool GenerarTextoInglesDeNodo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                              TNodoEsp* nodo, TNodoEsp* primera, TTira& texto);

// The reading's trailing text; the buffer is left alone out of range.
void CopiarTextoFinalDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                               TTira& texto);

}  // namespace parlino
