// Readings the parser finds a word needs while it recognizes a clause and
// that the lexical pass did not make: a verb's pronominal form ("ir" ->
// "irse") and the rendering "be about to" ("se quiere caer").
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Appends to word `palabra` the readings of the reading's Spanish form with
// "se" written after it, each with the given person and, for a clitic code
// other than 0, first clitic code + 20; the verb-group fields come from the
// given reading. True when readings were added.
bool AgregarLecturasPronominalesConSe(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                      int32_t palabra, uint8_t parDeCliticos,
                                      uint8_t codigoClitico, uint8_t persona, uint8_t lectura);

// The index of a verb reading of the word whose English form is "be about
// to": an existing one, or a copy of reading `lectura` made with the English
// dictionary's entry; 255 when there is none and none can be made.
uint8_t AsegurarLecturaBeAboutTo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                 int32_t palabra, uint8_t lectura);

}  // namespace parlino
