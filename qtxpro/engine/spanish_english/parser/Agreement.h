// Agreement in number and gender inside a Spanish noun phrase, and the
// look-ahead that tells whether a run of articles, determiners and
// adjectives can still end in a noun that agrees with all of them.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Whether a word form (number, gender; 0 unmarked) of the letter agrees with the required
// number and gender (0 not required). `rasgo` is the reading's subcategory feature: for a noun
// 3 agrees with any gender and 5 with a crossed one; `numeroDeEntrada` is the dictionary
// entry's number. (Also called ConcuerdanGeneroYNumero.)
bool CumpleConcordancia(uint8_t numeroRequerido, uint8_t generoRequerido, uint8_t numeroDeForma,
                        uint8_t generoDeForma, char letra, uint8_t rasgo, int32_t numeroDeEntrada);

// From the position, articles, determiners, degree adverbs and adjectives (joined by a
// copulative conjunction or comma) that agree with the requirement, which the first marked word
// fixes, and then a noun compatible with it. Only adjectives from the start when asked.
bool SigueSustantivoConcordante(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                int32_t posicion, bool soloAdjetivos, uint8_t numero,
                                uint8_t genero);

}  // namespace parlino
