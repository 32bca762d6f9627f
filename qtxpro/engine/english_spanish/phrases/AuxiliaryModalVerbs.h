// Auxiliary and modal verbs (have, be, do, will, shall, can, should, must, may, might): their class,
// and the clause rule that records one as the pending verb and takes the verb it governs.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Run once the clause's main verb has been read: an auxiliary becomes the pending verb with its
// auxiliary kind, the verb it governs is committed, and an interrogative who/whom/what before
// the auxiliary of a question becomes its subject. 1 when the word's handling is finished (the
// clause closed after the governed verb, a commit was refused, or "have" is the full verb of a
// question: Have you a pen?); 0 otherwise.
int32_t AnalizarModalConWhomWhat(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// The auxiliary class of sense j of word i: have 1, be (also "'s") 2, do 3 (4 with tense 3 or
// person 3; -1 from tense 10 on), will/shall 5 (6 with construction code 129), can 7 with tense 3
// else 8, should 9, must 10, may 11, might 12; -1 for any other sense, and for a word or sense
// out of range.
int32_t ObtenerClaseAuxiliar(TRegGlobalIng* estado, int32_t palabra, uint8_t acepcion);

}  // namespace parlino
