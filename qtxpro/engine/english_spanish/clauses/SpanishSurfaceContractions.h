// The last touch on the Spanish output of an English sentence: the seam
// between two neighbouring texts ("a el" gives "al", "con mí" "conmigo", "y"
// before an i sound "e", the form of address of "contigo" / "con usted", and
// a function word both texts carry written once).
#pragma once

#include <cstdint>

#include "common/MiTira.h"

namespace parlino {

// `izquierdo` is the text about to be appended, `derecho` the next word's
// text; both are changed in place and grow as needed (the left by up to four
// characters, the right by up to two). `formal` is the sentence's form of
// address ("usted"); with `traduciendo` clear (interpretation) only a
// doubled "to" is written once. True when the right text changed or the left
// lost its last word, so the caller takes the changed right text as the next
// left text.
bool CorregirContraccionesEspanolas(uint8_t formal, TTira& izquierdo, TTira& derecho,
                                    uint8_t traduciendo);

}  // namespace parlino
