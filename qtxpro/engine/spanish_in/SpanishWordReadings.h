// Spanish word readings: part of the Spanish lexical analysis.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Copies a reading out.
void CopiarLectura(TLecturaEsp* contenedor, TTira& texto);

// Writes a reading back into its holder; nothing when the holder is empty.
void GuardarLectura(TLecturaEsp* contenedor, TTira& texto);

// Saves the reading's changeable attributes into its backup fields
void GuardarRasgosOriginalesDeLectura(TLecturaEsp& registroLectura);

// Every reading of every word from the position on gets its saved attributes and English form
// back; two rule flags cleared.
void RestaurarRasgosOriginalesDeLecturas(TRegGlobalEsp* estado, int32_t firstWordPosition);

// Copies the first English translation's 116-byte word record of the Spanish record at that
// position; false when there is none.
void SacarPrimeraTraduccionDePosicion(TArchivosDiccionario* contexto, int32_t spanishRecordPosition,
                                      uint8_t userWordsFirst, TLecturaEsp& record);

}  // namespace parlino
