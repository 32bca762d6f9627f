// Verb read as adjective, and verb expressions that fit the subject: part of the English
// noun-phrase, pronoun and modal rules. Only what other parts of the engine call is declared so
// far; each routine answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Looks the two keys up among the state's candidate verb expressions (81-byte records); the
// index of the match through the out argument. (Also called
// BuscarExpresionCandidataPorLongitud.)
bool BuscarCandidataPorLongitud(TRegGlobalIng* estado, int32_t length, int32_t& indice,
                                uint8_t& indicador, int32_t classtype);

// Reads the verb as a participle adjective (letter A) with its conjugated text.
int32_t ConvertirVerboEnAdjetivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t posicion, int32_t keeptense, int32_t& applied,
                                 int32_t splitfinal);

// Measures the verb expression of the word and records the subject-expression length in the
// state.
int32_t MedirExpresionDeSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t posicion, uint8_t& indicador);

}  // namespace parlino
