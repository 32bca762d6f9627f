// Output assembly and alignment: part of the Spanish-to-English transfer and English output.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "common/MiTira.h"
#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Joins output words (a/an by the next word, repeated "to" dropped); true when a "to" was
// dropped.
bool AjustarArticuloYToRepetido(TRegGlobalEsp* estado, TTira& actual, TTira& siguiente);

// The English text of one output unit into the caller's `texto`; false (and
// no text) past the last.
bool GenerarPalabraDeSalida(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t cantidad,
                            TTira& texto);

// The English output text of the sentence.
void GenerarTextoIngles(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TTira& texto);

// Frees the word-alignment list that the output assembly made and sets the variable to nil;
// nothing for nil. (Also called LiberarListaDeAlineacion.)
void LiberarAlineacion(TColeccion* lista);

// -1 none.
int32_t ObtenerPalabraFuenteDeSalida(TRegGlobalEsp* estado, int32_t cantidad);

// The Spanish-source counterpart of the word-offset query: the word's token offsets in the
// source and its offsets in the English output (-1 terminated). (Also called
// ObtenerPosicionesDeSalidaEspanola.)
bool ObtenerRangosDeAlineacion(TColeccion* lista, int32_t palabra, int32_t sourceStarts,
                               int32_t sourceEnds, int32_t targetStarts, int32_t targetEnds);

// Copies the text of a source token.
int32_t ObtenerTextoDeToken(TRegGlobalEsp* estado, int32_t palabra, const char*& texto);

}  // namespace parlino
