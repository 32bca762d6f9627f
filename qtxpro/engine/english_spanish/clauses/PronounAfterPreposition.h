// Pronoun after a preposition, and small text and sense routines: part of the English clause and
// complement rules.
#pragma once

#include <cstdint>
#include <string>

#include "common/MiTira.h"

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The text (an English form) contains "one's".
bool AcepcionContieneOnes(const TTira& texto);

// `primera` gets the whole text and `resto` nothing, unless the text's last
// word is not a Spanish preposition: then the text is split at its first
// blank, the blank starting `resto`. True when the last word (after a blank
// past the first character) is a preposition.
bool DividirTraduccionEnVerboYResto(const std::string& texto, std::string& primera,
                                    std::string& resto);

// The text contains "one's" (exactly, no apostrophe variants).
bool TextoContieneOnes(const char* texto);

// Sets the participle mark of sense j of word i (nothing outside the lists).
void PonerMarcaParticipioAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                  uint8_t valor);

// Gives sense `acepcion` of the object pronoun at the position its Spanish form after the
// preposition the state keeps: "it" becomes "él", "ella" or "eso" by its antecedent; after "con"
// "me" and "you" become "conmigo", "contigo" or "con usted"; after "entre" and "según" they become
// "yo" and "tú". With `writePreposition` the preposition goes into the word's output slot, except
// where the form already holds it or Spanish drops it.
void TraducirPronombreTrasPreposicion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                      int32_t posicion, uint8_t writePreposition,
                                      int32_t acepcion);

}  // namespace parlino
