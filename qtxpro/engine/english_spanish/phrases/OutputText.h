// Output text of a word and of a sentence: everything the user sees of an
// English-to-Spanish translation is assembled here from the target order and
// the output slots that the word-order pass left (articles and prepositions
// requested, texts before and after a word, the verb group, the forms of
// address), and the word texts are joined with the contraction fixes.
#pragma once

#include <cstdint>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The sentence text from the word texts, with blanks (none after "(" or
// before ")") and the contraction fixes between neighbours.
void ConstruirTextoDeSalida(TArchivosDiccionario* contexto, TRegGlobalIng* estado, TTira& texto,
                            uint8_t modoTraduccion, uint8_t tratamientoFormal);

// The text of target word k into `texto`; false (and an empty text) past the
// last target word. `modoTraduccion` 1 Spanish, 0 interpretation.
bool ConstruirTextoDeSalidaPalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t k, TTira& texto, uint8_t modoTraduccion,
                                   uint8_t tratamientoFormal);

// A second word equal to the first is deleted; the blank after it stays.
void QuitarPrimeraPalabraRepetida(TTira& texto);

// The target letter of word k is a bracket, brace, quote, bar or dash.
bool EsSignoDeEncierroDestino(TRegGlobalIng* estado, int32_t k);

}  // namespace parlino
