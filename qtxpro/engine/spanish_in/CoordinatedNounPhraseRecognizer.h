// Coordinated noun-phrase recognizer: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Merges a child's agreement into a parent node: person: parent 0 takes the child's; else either
// being 1 or 4 gives 4; else parent 5 or 2, or child 5, gives 5; else child 2 gives 5 and parent
// or child 3 or 6 gives 6; (Also called CombinarConcordancia.)
int32_t AcumularConcordanciaDeCoordinacion(TNodoEsp* parentContent, TNodoEsp* childPerson,
                                           TNodoEsp* childGender, TNodoEsp* childSubjectField,
                                           TNodoEsp* childSemanticType);

// For a noun group of the shape preposition leaf + article leaf + inserted noun leaf + relative
// clause (kind 4) opened by the conjunction "que" and followed by a clause: 2 when that clause's
// verb has an Insertado first child, else 1; 0 for any other shape. (Also called
// EsGrupoDeRelativoConPreposicion.)
int32_t EsPreposicionArticuloMasRelativo(TRegGlobalEsp* estado, TNodoEsp* nodo);

// Gives the determiner of a noun or pronoun phrase's head group, found by scanning the group's
// children in order (a prepositional-phrase child stands for the node after it): an article leaf
// gives 2 (definite) when its subcategory is 1, else 1 (indefinite);
int32_t ObtenerTipoDeDeterminanteDeFrase(TRegGlobalEsp* estado, TNodoEsp* nodo);

// The noun-phrase recognizer (kind 1), memo kind 1: engine context, sentence state, position,
// var out result, and its flags, nesting level and context nodes → true with the phrase in out.
void ReconocerFraseNominalEspanola();

}  // namespace parlino
