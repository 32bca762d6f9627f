// The stage of the construction rules at the end of an open verb expression:
// "it seems like" + clause, an expression followed by a clause ("make sure
// he comes"), "enough" → "lo suficientemente", and the checks that keep or
// drop an expression whose last word is a noun or pronoun. Later stages come
// back to its second step after they shorten the expression or read a word
// anew.
#pragma once

#include "qtxpro/engine/english_spanish/phrases/ConstructionDispatcher.h"

namespace parlino {

// The step a later stage comes back to: the end of the expression measured
// again.
inline constexpr int32_t kPasoFinDeExpresion = 2;

TSalidaDeEtapa EtapaFinDeExpresion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   TLlamadaDeConstruccion& llamada);

// Shared with the later stages: a complement starts at the word.
bool HayComplementoDesde(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra);
// A subject starts at the word, in the subject recognizer's mode.
bool HaySujetoDesde(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t modo,
                    int32_t palabra, int32_t numero = 0);
// The last word of the open expression.
int32_t FinDeExpresion(const TRegGlobalIng* estado);

}  // namespace parlino
