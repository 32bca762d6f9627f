// Senses from dictionary entries: part of the engine entry and English analysis.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "common/RegistroPalabra.h"
#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Builds or rebuilds the senses of a word from dictionary word records, with the lexical
// special-sense rules; true when senses were made.
void AgregarAcepcionesEspeciales();

// Creates a new sense object copied from the given sense, with the category of the letter and
// the three values (255 keeps the copied value); returns it (not yet in any list).
int32_t CrearAcepcionDerivada(TRegGlobalIng* estado, int32_t acepcion, char letra,
                              int32_t subcategoria, int32_t generotraduccion, int32_t tipoplural);

// Copies into `registro` the first translation of the English entry at
// `posicion` (of that part of speech), as the library lists them; false when
// it has none or the library cannot say.
bool SacarPrimeraTraduccionDeEntradaInglesa(TArchivosDiccionario* contexto, int32_t posicion,
                                            uint8_t parteDeLaOracion, TRegistroPalabra& registro,
                                            uint8_t soloPrimera, uint8_t agregadasPrimero);

}  // namespace parlino
