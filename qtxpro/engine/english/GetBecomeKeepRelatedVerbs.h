// Get, become, keep and related verbs: part of the English noun-phrase, pronoun and modal rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Gives the word the number and gender of its referent.
int32_t PonerGeneroYNumeroDeReferente(TRegGlobalIng* estado, int32_t posicion, int32_t palabra);

// Translates get/become/keep/ask/make/have with their complement (poner, llegar, llevar, quedar,
// ponerse, continuar, mantener, mantenerse, preguntar).
int32_t TraducirGetBecomeKeep(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t verb,
                              int32_t v1, uint8_t& indicador);

}  // namespace parlino
