// The writers every word-order rule uses: they leave requests in the output
// slot and the article fields of a target word (a preposition before it, with
// "de" + article contracted; a text after it; "a"/"de" with its article
// before a noun; the article and the determiner of the word), which the
// output text turns into words. Also the heading test that keeps articles
// off a one-word heading.
#pragma once

#include <array>
#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// One format record of the caller's word list (ListaDeFormatos): one per
// word of the sentence, then the paragraph before, the paragraph after and
// the sentence's own paragraph, whose flags the main window sets.
struct TRegistroDeFormato {
  uint8_t Estilos = 0;  // style bits 1, 2 and 4
  int32_t Tamano = 0;
  std::array<uint8_t, 7> Indicadores{};
};

// "de", "del", "de la", "de las", "de los" become the "de" contraction code
// (1 when the word already carries the article); any other text goes into
// the text before the word, at the front with `alFrente`.
void PonerPreposicionAntes(TRegGlobalIng* estado, int32_t k, uint8_t alFrente, const char* texto);
// Mode 0: the text goes before the text after; 1: appended; 2: replaces it.
void PonerTextoDespues(TRegGlobalIng* estado, int32_t k, uint8_t modo, const char* texto);
// "a"/"de" with the article the noun at target word k needs ("a las" before
// a clock time, "del" before a plain masculine noun, nothing before a proper
// noun after a noun).
void PonerPreposicionAntesDeNombre(TRegGlobalIng* estado, int32_t k, uint8_t formaA,
                                   uint8_t formaDe);
void FijarDeterminanteDePalabra(TRegGlobalIng* estado, int32_t k, int32_t fuente, uint8_t numero,
                                uint8_t genero);
void FijarArticuloDePalabra(TRegGlobalIng* estado, int32_t k, uint8_t numero, uint8_t genero);
// The article or determiner that the head noun's source word asks for (its
// word-order mark 1 or 11, else its word-order reference), set on target word k.
void FijarArticuloDeNucleo(TRegGlobalIng* estado, int32_t k, int32_t fuenteDelNucleo,
                           uint8_t numero, uint8_t genero);
// The sentence looks like a heading; false while no format records are given.
bool EsOracionTitulo(TRegGlobalIng* estado);

}  // namespace parlino
