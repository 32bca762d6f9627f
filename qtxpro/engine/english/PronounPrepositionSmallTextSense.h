// Pronoun after a preposition, and small text and sense routines: part of the English clause and
// complement rules. Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>
#include <string>

#include "common/MiTira.h"

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// The text (an English form) contains "one's".
bool AcepcionContieneOnes(const TTira& texto);

// `primera` gets the whole text and `resto` nothing, unless the text's last
// word is not a Spanish preposition: then the text is split at its first
// blank, the blank starting `resto`. True when the last word (after a blank
// past the first character) is a preposition.
bool DividirTraduccionEnVerboYResto(const std::string& texto, std::string& primera,
                                    std::string& resto);

bool TextoContieneOnes(const char* texto);

// Writes the Spanish form of a pronoun after a preposition (it -> el/ella/eso by antecedent; con
// + me/you -> conmigo/contigo).
int32_t TraducirPronombreTrasPreposicion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         int32_t posicion, uint8_t writePreposition,
                                         int32_t acepcion);

}  // namespace parlino
