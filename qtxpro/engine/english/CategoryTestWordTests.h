// Category test and word tests: part of the English clause and complement rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Gives AdmiteNombreSinTraduccion of the first sense; 1 out of range.
uint8_t AdmiteNombreSinTraduccionPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra);

// Gives the English form is "still", "even", "only" or "just".
bool EsAdverbioStillEvenOnlyJust(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// The text of the word's source token (ObtenerTextoDeTokenPalabra) equals the text.
bool EsTextoDeTokenPalabra(TRegGlobalIng* estado, int32_t palabra, const char* texto);

// TextoIngles equals the text ignoring case and apostrophe variants ("be" also matches "'s");
// false out of range.
bool EsTextoInglesAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                           const char* texto);

// The source token is "is"/"was" (1) or "are"/"were" (2).
bool EsTokenFormaDeBe(TRegGlobalIng* estado, int32_t palabra, int32_t kindC12);

// Fills one byte per word: 1 for words assigned a noun that is not a proper noun (subcategory 4
// or 5) and is not otherwise excluded, 0 else.
void MarcarSustantivosComunes(TRegGlobalIng* estado, TColeccion*& lista);

// Copies the text of the source token of the word (the token whose position in the raw lookup
// list matches the word's sense list) into the buffer; false when none is found.
bool ObtenerTextoDeTokenPalabra(TRegGlobalIng* estado, int32_t palabra, TTira& texto);

// Adds 1 to ContadorDeConsultas first and raises ExcepcionDeCiclado when it passes 20000; 'L'
// and 'M' are tested as 'K' (the requested letter goes on to EsAcepcionAdmitidaComoVerbo);
bool PuedeSerCategoria(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                       char letra, uint8_t subcategoria);

// The category test on the sense's subject field instead of the subcategory; does not count a
// query.
bool PuedeSerCategoriaConCampoTematico(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                       int32_t palabra, char letra, uint8_t subjectField);

}  // namespace parlino
