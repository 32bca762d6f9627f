// Link mark, participle relatives and is/has senses: part of the English clause and complement
// rules. Only what other parts of the engine call is declared so far; each routine answers "nothing
// decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Gives a contracted "'s" the verb senses of "is" (kind 1) or "has" (kind 2) from the
// dictionary, copying the enclosure mark, covered tokens and snapshot of its first sense.
int32_t AgregarAcepcionesDeIsOHas(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t posicion, int32_t tipo);

// The link mark of the sense: 1 or 2 on a joiner of a coordinated run, 0 when none was set; 255
// when the word or sense does not exist.
uint8_t ObtenerMarcaDeEnlaceAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// Sets the link-mark byte of the sense (the driver and the relative step write 1 on a comma that
// ends a that-clause without "that"); nothing when the word or sense does not exist.
void PonerMarcaDeEnlaceAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                uint8_t valor);

// For a past-participle reading, reloads its translation and writes the article + " que " or "
// que se " before it; true when it handled the word.
bool PonerRelativoEnParticipio(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t targetOrderIndexT, int32_t outputIndex, uint8_t person36,
                               uint8_t genero, uint8_t indicador);

}  // namespace parlino
