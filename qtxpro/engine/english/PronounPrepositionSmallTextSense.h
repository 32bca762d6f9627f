// Pronoun after a preposition, and small text and sense routines: part of the English clause and
// complement rules. Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// The English form of the sense contains "one's".
bool AcepcionContieneOnes(TTira& texto);

// Splits a translation at its first blank when its last word is not a Spanish preposition; true
// when the last word is a preposition.
bool DividirTraduccionEnVerboYResto(const char* texto, const char*& texto2,
                                    int32_t firstSLengthLimit, int32_t restSLengthLimit,
                                    const char*& texto3);

bool TextoContieneOnes(const char* texto);

// Writes the Spanish form of a pronoun after a preposition (it -> el/ella/eso by antecedent; con
// + me/you -> conmigo/contigo).
int32_t TraducirPronombreTrasPreposicion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         int32_t posicion, uint8_t writePreposition,
                                         int32_t acepcion);

}  // namespace parlino
