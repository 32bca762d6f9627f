// Word-order marks of nouns: the last pass over an analysed English sentence. For each common
// noun it decides, from what stands before it in the same subject level, whether the Spanish
// output keeps it in place (mark 0), moves it (mark 1), or ties it to another word's order.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Whole-sentence pass over the committed words; writes the word-order marks and order references
// of first senses. Marks 10 and 11 (the user's choices in the syntax window) are never changed.
void AplicarReglasThanDearBoth(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// The Spanish translation of word a already ends in "que", or the next committed word's text
// before it brings one (case ignored).
bool VaSeguidaDeQue(TRegGlobalIng* estado, int32_t a);
// The same for "a", in a's translation or in the text written after it.
bool VaSeguidaDeA(TRegGlobalIng* estado, int32_t a);
// The same for "de", "con" or "sin".
bool VaSeguidaDeDeConOSin(TRegGlobalIng* estado, int32_t a);

// The word's role letter is a lower-case 'a', 'b', 'h' or 's'.
bool TieneFuncionEnMinuscula(TRegGlobalIng* estado, int32_t posicion);

// Some word strictly between a and n is a committed comma or copulative conjunction.
bool HayComaOConjuncionEntre(TRegGlobalIng* estado, int32_t a, int32_t n);

}  // namespace parlino
