// Coordinated noun-phrase recognizer: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Merges one more coordinated member into the node's agreement: person (any first gives 4, else
// any second 5, else any third 6; a node without person takes the member's), semantic type,
// gender (masculine wins) and the first subject field. (Also called CombinarConcordancia.)
void AcumularConcordanciaDeCoordinacion(TNodoEsp* nodo, uint8_t persona, uint8_t genero,
                                        uint8_t tipoSemantico, int32_t campoTematico);

// For a noun group of the shape preposition leaf + article leaf + inserted noun leaf + relative
// clause (kind 4) opened by the conjunction "que" and followed by a clause: 2 when that clause's
// verb has an Insertado first child, else 1; 0 for any other shape. (Also called
// EsGrupoDeRelativoConPreposicion.)
int32_t EsPreposicionArticuloMasRelativo(TRegGlobalEsp* estado, TNodoEsp* nodo);

// The determiner of a noun group, or of a noun or pronoun phrase's first noun group: 0 none,
// 1 indefinite, 2 definite, 3 another determiner. The group's children are read in order,
// passing over prepositional phrases and qualifying adjectives: an article, a determiner
// adjective, or a noun read as article-like ("el", "la" ... or "un", "una" ... opening its
// multi-word reading) decide; anything else answers 0.
int32_t ObtenerTipoDeDeterminanteDeFrase(TRegGlobalEsp* estado, TNodoEsp* nodo);

// The noun-phrase recognizer (kind 1), memo kind 1: engine context, sentence state, position,
// var out result, and its flags, nesting level and context nodes → true with the phrase in out.
void ReconocerFraseNominalEspanola();

}  // namespace parlino
