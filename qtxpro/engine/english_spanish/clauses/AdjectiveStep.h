// What follows an adjective pending at the current word: a series of
// coordinated adjectives, an adjective in "-able" before its preposition,
// "enough" after it, "dear", "mr." and "mrs." before a name, and "some"
// before a mass noun.
#pragma once

#include <cstdint>
#include <span>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The caller's pattern: its letters (zero-terminated, at most Letras.size() - 1
// of them) and one sense per letter.
struct TPatronDeAdjetivo {
  std::span<char> Letras;
  std::span<uint8_t> Acepciones;
};

// `k` gets the coordination kind (0 none, 1 a comma or conjunction and an
// adjective, 2 one and an adverb). 0 nothing taken; 1 committed; 2 the
// adjective belongs with what follows; 3 committed with the comma or
// conjunction after it (or with the caller's pattern); 4 the same, the series
// ending in a noun phrase; 6 a commit was refused or the analysis restarted;
// 7 an adjective in "-able" committed before a preposition.
uint32_t AplicarReglasAbleEnough(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t& k, TPatronDeAdjetivo patron);

// "some" before a mass noun ("some water", "some cold water"): its adjective
// sense translated "un poco de" when the noun phrase from `inicio` (read with
// `determinante` as its determiner flag) ends in a noun of plural type 2;
// kSinAcepcion otherwise.
uint8_t AcepcionUnPocoDe(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t some,
                         int32_t inicio, uint8_t determinante);

}  // namespace parlino
