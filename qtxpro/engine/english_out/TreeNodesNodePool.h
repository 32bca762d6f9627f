// Tree nodes and node pool: part of the Spanish-to-English transfer and English output.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// When the letter is not 0, appends a conjunction node (18, letter 'B') or a comma node (26) at
// the position with the reading, and clears the letter. (Also called AgregarNexoPendiente.)
void AgregarCoordinadorPendiente(TRegGlobalEsp* estado, TNodoEsp* parent, char letra,
                                 int32_t lectura, int32_t palabra);

// Appends the child at the end of the parent's child list and sets its parent; before that, for
// the pairs noun (23) into noun group (2), noun group into noun phrase (1), pronoun (21) into
// noun phrase, noun phrase into relative clause (4), kind 13 into noun ...
void AgregarHijo(TNodoEsp* parent, TNodoEsp* nodo);

// Appends the node; when the node has a non-first child of the kind, its child list is cut there
// and the tail appended as a further child.
void AgregarHijoPartido(TNodoEsp* parent, TNodoEsp* nodo, int32_t tipo);

// Stores the node into the out variable.
bool AsignarNodo(int32_t& valor, TNodoEsp* nodo);

// 1 when first word = end, end - first word when the first word is smaller, 0 otherwise or for
// no node.
int32_t ContarPalabrasDeNodo(TNodoEsp* nodo);

// Gives deep copy of the node (and, with the flag, of its following siblings) with children,
// side lists, texts and attached lists; the copies get the given parent; nil gives nil.
void CopiarArbol(TRegGlobalEsp* estado, TNodoEsp* nodo, int32_t& valor, int32_t conhermanos,
                 TNodoEsp* parent);

// Deep-copies each child of the source and appends the copies to the target.
void CopiarHijosANodo(TRegGlobalEsp* estado, int32_t source, int32_t target);

// A new node of the kind, registered with the memory administrator, with no words (-1), no
// reading (255), empty texts and no links;
TNodoEsp* CrearNodo(TRegGlobalEsp* estado, int32_t tipo, int32_t marca);

// A node of kind 27 from the first word with last word first word + n - 1, suppressed mark set,
// and a kind-28 child (suppressed) for each of the words first word .. first word + n - 2.
void CrearNodoDeExpresion(TRegGlobalEsp* estado, int32_t posicion, int32_t posicion2,
                          int32_t cantidad, int32_t posicion3);

// A pronoun node (kind 21) for an unexpressed subject at the verb (the code gives semantic type,
// person and gender).
int32_t CrearNodoSujetoImplicito(TRegGlobalEsp* estado, int32_t codigo, int32_t palabra,
                                 int32_t lectura);

// First and last word = the word, chosen reading = the reading, its person
// (ObtenerPersonaDeLectura), its written gender (ObtenerGeneroDeFormaDeLectura), its restriction
// class (ClaseDeRestriccionDeVerbo) and its first and second clitic codes ...
void CrearNodoVerbo(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura, int32_t marca);

// Inserts the node as the n-th child; with n = 1 it becomes the first child and gives the parent
// its first word.
void InsertarHijoEnPosicion(TNodoEsp* parent, TNodoEsp* nodo, int32_t cantidad);

// Frees a chain of sibling nodes with their subtrees, side lists, texts and attached readings
// (LiberarLecturasAdjuntas), releasing each from the memory administrator; sets the variable to
// nil; nothing for nil.
void LiberarListaDeNodos(TRegGlobalEsp* estado, TNodoEsp*& lista);

// Frees the node's last child, if it has children.
void QuitarUltimoHijo(TRegGlobalEsp* estado, TNodoEsp* nodo);

// Puts the new node in the old one's place and frees the old one with its subtree.
void ReemplazarNodo(TRegGlobalEsp* estado, TNodoEsp* parent, int32_t anterior, int32_t nuevo);

}  // namespace parlino
