// Word and sense queries of the transfer rules: texts and marks of one sense,
// the literal-reading test, quote and capital tests, the "have" companion
// word and choice, the multiword-preposition test, and the agreement of the
// bar-list segments ("|" ... "|") of a sentence. Every query is total: a word
// or sense out of range gives its neutral answer and changes nothing.
#pragma once

#include <cstdint>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Number of bar-list segments of the sense's expression; 0 out of range.
int32_t ObtenerNumeroDeSegmentosAcepcion(TRegGlobalIng* estado, int32_t posicion,
                                         int32_t acepcion);
// The sense's second further text, and its third text before the
// translation; the buffer is emptied first (left empty out of range).
void ObtenerTextoAdicionalAcepcion(TRegGlobalIng* estado, int32_t posicion, int32_t acepcion,
                                   TTira& texto);
void ObtenerTextoPrevioAcepcion(TRegGlobalIng* estado, int32_t posicion, int32_t acepcion,
                                TTira& texto);

// The last nonzero segment kind among the word's senses, in list order (8
// marks the placeholder "dummy"); 0 when none.
int32_t ObtenerClaseDeSegmentoPalabra(TRegGlobalIng* estado, int32_t posicion);
// The segment position of the last sense with a nonzero segment kind; -1 none.
int32_t ObtenerPosicionDeSegmentoPalabra(TRegGlobalIng* estado, int32_t posicion);

// The English form of the sense is exactly one opening / closing quote.
bool EsAcepcionComilla(TRegGlobalIng* estado, int32_t posicion, int32_t acepcion);
bool EsAcepcionComillaDeCierre(TRegGlobalIng* estado, int32_t posicion, int32_t acepcion);
// The translation starts with a capital letter and its second letter is not one.
bool EsTraduccionConMayuscula(TRegGlobalIng* estado, int32_t posicion, int32_t acepcion);

// The companion word of the word's first sense (-1 none).
void PonerPalabraAsociadaPrimeraAcepcion(TRegGlobalIng* estado, int32_t posicion,
                                         int32_t palabra);
int32_t ObtenerPalabraAsociadaPrimeraAcepcion(TRegGlobalIng* estado, int32_t posicion);
// Sets the have-choice of the first sense; person and tense only when the
// person is not 255.
void PonerOpcionTenerPrimeraAcepcion(TRegGlobalIng* estado, int32_t posicion, uint8_t eleccion,
                                     uint8_t persona, uint8_t tiempo);

// Word c read with its multiword sense j would be a preposition. The word is
// joined for the test and split again, so the word list is as before.
bool PuedeSerPreposicionCompuesta(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t c, int32_t acepcion);

// Gives the placeholder of the bar-list segment that sense j of word c fills
// the class (as subcategory: 0-2 kept, others 6), gender and number of the
// filling word; 255 leaves a value as it is.
void PonerConcordanciaDeComodin(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t c, int32_t acepcion, int32_t clase, uint8_t genero,
                                int32_t numero);

// The target word right after the last of the segments of the word shown at
// target position k (sense j) agrees with the number and gender given, when
// it starts an adjective + preposition + verb run. True when the sense has
// segments (the caller then leaves the word alone).
bool ConcordarSegmentoDestino(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t k,
                              int32_t acepcion, uint8_t numero, uint8_t genero);

}  // namespace parlino
