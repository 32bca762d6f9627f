// Possessives and English pronouns: the possessive rule, an "a"-phrase made
// the English subject, the pronoun codes of a reading, the "it happens to"
// prefix and the hiding of subtrees. (The "a"-phrase made an object and the
// object pronouns live with the clause order, in ClauseWordOrder.h.)
#pragma once

#include <cstdint>
#include <string>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// English pronoun codes 1-9: "I", "you", "he", "we", "you", "they", "she",
// "it", "they"; "" for any other code.
const char* PronombreInglesSujeto(uint8_t codigo);
// The object forms of the same codes; 10 and 11 (usted, ustedes) give
// "to him" and "to them", as a dative says them.
const char* PronombreInglesObjeto(uint8_t codigo);

// Writes the possessor of pronoun code `codigo` into the phrase's first noun
// group ("le lavé la cara" → "I washed his face"); `plural` gives "one of my
// …"; `dueno` is the "a"-phrase that names the possessor, or nil. Codes 10
// and 11 are the Spanish usted and ustedes.
void PonerPosesivo(TRegGlobalEsp* estado, TNodoEsp* frase, uint8_t codigo, bool plural, TNodoEsp* dueno);

// An "a"-phrase made the subject: its "a" hidden, "al" reading "the", its
// derived pronouns in their subject form.
void PrepararSujetoConA(TRegGlobalEsp* estado, TNodoEsp* nodo);

// Whether the "a"-phrase names its possessor by a personal pronoun ("a
// él"): true for any node that is not an "a"-phrase.
bool EsFraseConAPronominal(const TRegGlobalEsp* estado, const TNodoEsp* nodo);

// The English pronoun code of a person code with a gender ("she" for a
// feminine third person).
uint8_t PronombreConGenero(uint8_t codigo, uint8_t genero);

// The subject a reading states of itself: "they" (6) for a sixth person,
// "he" (3) for an entry without gender, "it" (8) otherwise.
uint8_t PronombreInglesDeLectura(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// "it " and the English "happen" in the tense of the reading ("it
// happens"); with `conTo`, " to " follows.
void PrefijoHappenTo(TArchivosDiccionario* contexto, const TRegGlobalEsp* estado, int32_t palabra,
                     int32_t lectura, bool conTo, std::string& texto);

// The node, a descendant, a following sibling or one of theirs is a pronoun
// phrase (kind 9).
bool ContieneFrasePronominal(const TNodoEsp* nodo);

// Puts the text in front of the node's first leaf, a blank between it and a
// text already there.
void AnteponerTexto(TRegGlobalEsp* estado, TNodoEsp* nodo, const char* texto);

// Hides the node, its descendants, its following siblings and theirs.
void OcultarArbol(TNodoEsp* nodo);
// Hides every descendant; the node keeps its own mark.
void OcultarDescendientes(TNodoEsp* nodo);

}  // namespace parlino
