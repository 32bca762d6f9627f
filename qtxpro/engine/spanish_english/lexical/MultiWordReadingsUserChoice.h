// Multi-word readings and the user's choice of meaning: the original and the
// current word table, the chosen letters and readings and the analysis
// tree's word nodes kept consistent when a word switches between a
// single-word and a multi-word reading.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/RegistroPalabra.h"

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Undoes the adverbial expressions that a "de" follows.
void DeshacerExpresionesAdverbialesAntesDeDe(TArchivosDiccionario* contexto,
                                             TRegGlobalEsp* estado);

// The session's items as the meaning choice reads them: per session slot
// the index of the word's current item (255 none), and per item its Spanish
// dictionary position, part of speech and tense.
struct TElementoDeSesion {
  int32_t PosicionEspanola = -1;
  uint8_t ParteDeOracion = 0;
  uint8_t Tiempo = 0;
};
struct TTablaDeElementos {
  std::span<const uint8_t> ElementoDeRanura;
  std::span<const TElementoDeSesion> Elementos;
};

// Applies the meaning the user picked for word `palabra` (dictionary record
// `registro`, English text and position): the reading that carries it is
// found or made from the record, chosen, and the word's span follows it.
// `hallada` is 0 when no reading stood for the record. (Also called
// AplicarTraduccionEnLectura.)
void AplicarSignificadoElegido(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                               const TTablaDeElementos& elementos, const TRegistroPalabra& registro,
                               int32_t palabra, int32_t ranura, const char* texto,
                               int32_t posicionInglesa, int32_t& hallada, uint8_t& acortado,
                               uint8_t& indicador);

// New readings of word `palabra` made from the record with the attributes
// of `base`; the index of the first with the base's part of speech, -1 none.
int32_t RehacerLecturasDesdeRegistro(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                     TColeccion* lecturas, const TLecturaEsp& base,
                                     const TRegistroPalabra& registro, int32_t posicionInglesa,
                                     const char* texto);

// The node of the n-th output unit (n counts down while searching), depth first from the node
// over children and siblings: a word leaf that is neither inserted nor implicit counts once, a
// single-word node put back for an undone expression once, an expression node over its span
// (and its children are not entered); nil when there is none.
TNodoEsp* BuscarNodoDePalabra(TNodoEsp* nodo, int32_t& cantidad);

// The reading a word uses while none is chosen: the longest multi-word reading that is neither a
// verb nor a participle adjective, else the first single-word one (only single-word ones once
// the word's expression was undone); 255 when none qualifies or out of range.
uint8_t ObtenerLecturaPorDefecto(const TRegGlobalEsp* estado, int32_t palabra);

// The first current word whose reading in use (the tree's choice, else the default) covers that
// original position; -1 none.
int32_t BuscarPalabraQueCubrePosicion(TRegGlobalEsp* estado, int32_t posicionOriginal);
// The same for every original position below `posiciones` at once (-1 where
// no word covers it), each word's reading in use taken once.
std::vector<int32_t> PalabrasQueCubrenPosiciones(TRegGlobalEsp* estado, int32_t posiciones);

// Replaces the reading in use at a word by one of a different span.
bool CambiarLecturaDeExpresion(TRegGlobalEsp* estado, int32_t palabra, int32_t newReading,
                               int32_t oldReading, uint8_t& verbShortenedFlag);

// Sentence state, word position → for an undecided word whose original readings include a
// multi-word reading that is not a verb and a single-word one, marks the word as undone and
// replaces the expression by the single-word reading, restoring the words it ...
bool DeshacerExpresionDePalabra(TRegGlobalEsp* estado, int32_t palabra);

// Puts back the longest multi-word reading of a word whose expression was
// split for a trial.
bool AplicarExpresionMasLarga(TRegGlobalEsp* estado, int32_t palabra);

// Gives the category letter of a word-level node kind: 17 'A', 18 'B', 19 'C', 20 'D', 21 'F',
// 22 'G', 23 'H', 24 'I', 25 'J', 26 ','; 0 for any other kind
int32_t LetraDeTipoDeNodo(int32_t tipo);

// Get / set the reading chosen for the word in the analysis tree (get: 255 none).
int32_t ObtenerLecturaElegidaDePalabra(TRegGlobalEsp* estado, int32_t palabra);

// After a word's reading changes span by `cantidad` (positive: it swallows
// more words), the tree's nodes at or after the word move; word nodes of
// swallowed words are freed, and the words a shorter reading uncovers get
// single-word placeholder nodes (kind 29, Insertado 1, LecturaElegida 255).
void ActualizarPosicionesDelArbol(TRegGlobalEsp* estado, TNodoEsp*& arbol, int32_t palabra,
                                  int32_t cantidad);

// Deletes the word's multi-word verb readings; the chosen readings that
// follow a deleted one move down with it.
void QuitarLecturasVerbalesDeExpresion(TRegGlobalEsp* estado, int32_t palabra);

// Gives category letter of the word in the analysis tree (' ' absorbed, 0 past the end).
int32_t ObtenerLetraDeNodoDePalabra(TRegGlobalEsp* estado, int32_t palabra);

// The node reached from the given node by following first children to a node without children;
// nil for nil. (Also called BuscarNodoMasIzquierdo.)
TNodoEsp* ObtenerPrimeraHoja(TNodoEsp* nodo);

// Get / set the reading chosen for the word in the analysis tree (get: 255 none).
void PonerLecturaElegidaDePalabra(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

}  // namespace parlino
