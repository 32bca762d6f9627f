// Coordinated verb after a conjunction or comma: part of the English clause and complement rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Rule group for also/self/please/when/while/neither starting at the given position; true when
// it handled the words.
bool AplicarReglasAlsoSelfPlease(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 uint8_t& movedFlag, uint8_t allowed, TColeccion* lista,
                                 char* letras, int32_t& action32Bit, uint8_t apply,
                                 uint8_t tenseMode, int32_t joiningPosition,
                                 int32_t firstVerbPosition);

// 0 out of range.
int32_t HayOpcionImperativoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra);

// Gives the imperative mark of the word's first sense (the driver tests 1 and 3); 255 when the
// word has no sense.
int32_t ObtenerModoImperativoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra);

// Sets ModoImperativo of the first sense (values 2 and 3 also set OpcionImperativo).
int32_t PonerModoImperativoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t tipo);

}  // namespace parlino
