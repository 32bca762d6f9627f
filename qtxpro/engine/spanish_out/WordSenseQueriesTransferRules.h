// Word and sense queries of the transfer rules: part of the Spanish word order, agreement and
// further English rules. Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// The English form of the sense is a quotation mark (" or ' or a typographic variant).
bool EsAcepcionComilla(TRegGlobalIng* estado, int32_t posicion, int32_t acepcion);

// The word is read word by word: its first sense has the literal flag, or it has a category
// letter and chosen sense but no multiword sense of that letter.
bool EsLecturaLiteral(TRegGlobalIng* estado, int32_t posicion);

// The translation starts with a capital letter and its second letter is not a capital.
bool EsTraduccionConMayuscula(TRegGlobalIng* estado, int32_t posicion, int32_t acepcion);

// The last nonzero segment-kind byte among the word's senses (8 marks the placeholder "dummy");
// 0 when none.
int32_t ObtenerClaseDeSegmentoPalabra(TRegGlobalIng* estado, int32_t posicion);

// Get / replace TextoPrevio; empty out of range.
int32_t ObtenerTextoPrevioAcepcion(TRegGlobalIng* estado, int32_t posicion, int32_t acepcion,
                                   const char*& texto);

// Gives the placeholder word of the list segment the subcategory (when not 255), number and
// gender (each only when not 255).
int32_t PonerConcordanciaDeComodin(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t posicion, int32_t acepcion, int32_t clase,
                                   uint8_t genero, int32_t numero);

// Sets OpcionTener and its two companion bytes of the first sense.
void PonerOpcionTenerPrimeraAcepcion(TRegGlobalIng* estado, int32_t posicion, uint8_t eleccion,
                                     uint8_t persona, uint8_t tiempo);

}  // namespace parlino
