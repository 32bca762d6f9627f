// Word nodes and bracket marks of the Spanish parser: the single-word node
// the parser driver falls back on, and the marks that open and close a
// bracketed or quoted stretch.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Node kind of a category letter: A 17, B 18, C 19, D 20, F 21, G 22, H 23,
// I 24, J 25; any other letter 29 (no word node).
uint8_t TipoDeNodoDeLetra(char letra);

// A detached leaf of the kind for one word with the reading (a verb leaf
// for kind 25).
TNodoEsp* CrearHojaDePalabra(TRegGlobalEsp* estado, uint8_t tipo, int32_t palabra,
                             uint8_t lectura);

// A detached one-word node for the word. An undecided word uses its default
// reading: a verb reading gives a verb node, a noun "pero" that can be a
// conjunction a conjunction node, a word with no part of speech a noun node
// with reading 0 only when it is a bracket or quotation mark. A decided word
// gives the node of its chosen letter with the selected reading. False, and
// no node, otherwise. (Also called AgregarPalabraSuelta.) After a clause
// (`trasClausula`) an undecided word that can be a preposition is one: no
// rule took it as a second finite verb with no link to the first, and as a
// verb it stood for nothing ("una escuela para sordos" gave "a school stops
// deaf").
bool CrearNodoDePalabra(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                        TNodoEsp*& nodo, bool trasClausula = false);

// Whether the word (reading 0) closes what the opening code opened: ")" for
// "(", "}" for "{", the same dash or bar for a dash or bar, any closing
// quotation mark with an English form for an opening quotation mark. (Also
// called EsCierreDeSegmento.)
bool CierraParentesis(TRegGlobalEsp* estado, int32_t posicion, int32_t apertura);

// The opening code of the word (reading 0): "(" 40, "{" 123, "-" 45, en dash
// 150, "|" 124, em dash 151, an opening quotation mark the first character
// of its English form; 0 for anything else. (Also called
// ObtenerMarcaDeApertura.)
uint8_t ObtenerAperturaDeParentesis(TRegGlobalEsp* estado, int32_t posicion);

}  // namespace parlino
