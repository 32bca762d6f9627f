// Verb-expression and clause tests of the clause rules: does a verb's
// multi-word expression end in a preposition (and does that preposition
// stand right before a given word), is an object with "a" personal, and the
// first word or the verb of a subordinate clause.
//
// These tests catch nothing: an out-of-range word or reading already
// answers false through the queries' defaults, and a cycle-guard stop or an
// exhausted memory must reach the engine entry, which reports it.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Longer than 4 characters and ending in " que", ignoring case.
bool TiraTerminaEnQue(const char* texto);
// Below subcategory 8: the text's last word is a Spanish preposition, or it
// ends in " que".
bool TiraTerminaEnPreposicionOQue(const TRegGlobalEsp* estado, uint8_t subcategoria, const char* texto);
// The same for the reading's Spanish form and subcategory.
bool LecturaTerminaEnPreposicionOQue(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// The reading's expression ends in a preposition that the words after the
// verb, resumed at `referencia`, bring right before `posicion`.
bool ExpresionTerminaAntesDe(const TRegGlobalEsp* estado, int32_t palabra, int32_t referencia,
                             int32_t posicion, int32_t lectura);
// The same for a verb node: its first word, chosen reading and reference
// word. (Also called ComienzaTrasExpresionDelVerbo.)
bool ExpresionDeVerboTerminaAntesDe(TRegGlobalEsp* estado, TNodoEsp* nodoVerbo, int32_t posicion);
// A noun, prepositional or pronoun phrase of "a" + a noun group or pronoun
// that may be a person; not one inside a noun group.
bool EsComplementoConAPersonal(const TRegGlobalEsp* estado, const TNodoEsp* nodo);
// The preposition code of the preposition opening a kind-13 clause ("a" 1,
// "para" 2, "de" 3, "en" 5, "por" 6, "que" 7, any other 2); 0 otherwise.
uint8_t ObtenerCodigoDePreposicionDeClausula(const TRegGlobalEsp* estado, const TNodoEsp* nodo);
// The clause's first verb child (that of a kind-13 clause or of any other)
// is no imperative and its clitic has the verb's own person.
bool VerboDeClausulaEsReflexivo(TRegGlobalEsp* estado, TNodoEsp* nodo);
// A multi-word reading above subcategory 7 opening with "ser" or "estar"
// whose adjective (the word in its integer field) can be one.
bool EsExpresionSerEstarConAdjetivo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                    int32_t palabra, int32_t lectura);
// The reading is a multi-word expression of subcategory 8 or more and the
// preposition-term recognizer finds a term at the next word. (Also called
// EsExpresionSeguidaDeGrupoVerbal.)
bool EsExpresionVerbalSeguidaDePronombre(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                         int32_t palabra, int32_t valorDeContexto, int32_t lectura);

}  // namespace parlino
