// The English lexical analysis: walks the working token list of a sentence,
// decides what each token is (word, number, punctuation, bracketed stretch
// kept untranslated, contraction, verb group, hyphen or slash compound),
// merges the tokens that form one lexical unit (the source tokens follow, so
// the alignment keeps pointing at the right characters) and gives every word
// its senses, from the dictionary, from verb-group inflection, from
// word-formation fallbacks, or made up for words the dictionary lacks. Then
// it runs the whole-sentence passes and builds the word list of the parse.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Fills `lecturas` (the new LecturasPorPalabra) and, from it, `acepciones`
// (AcepcionesPorPalabra); the two token lists are kept parallel. `signoA`:
// the caller passed "A" as the closing mark. `ajustarPorNivel` is the state's
// AjustarPorNivelDeUso; `numeroDeAutor` is byte 1 of the author options.
// `primeraPalabraEsPropia` is accepted and not read. Every word leaves with
// at least one sense.
void AnalizarLexicoIngles(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                          TColeccion* fichasDeTrabajo, uint8_t signoA,
                          uint8_t primeraPalabraEsPropia, uint8_t ajustarPorNivel,
                          TColeccion*& acepciones, TColeccion*& lecturas, TColeccion* fichasFuente,
                          uint8_t sensibilidad, uint8_t numeroDeAutor);

}  // namespace parlino
