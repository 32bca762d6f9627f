// Adjective phrases and predicative lists: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Adjective-phrase recognizer (kind 11, with "más"/"menos" and adverbs of degree), true with the
// phrase.
bool ReconocerFraseAdjetivalEspanola(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                     int32_t posicion, uint8_t personCode,
                                     TArchivosDiccionario* contexto2, int32_t twoVerbCheckFlags,
                                     int32_t nestingLevel, uint8_t stopFlag,
                                     TArchivosDiccionario* contexto3, TNodoEsp*& nodo);

// Adverb-phrase recognizer (kind 12), true with the phrase. (Also called
// ReconocerFraseAdverbial.)
bool ReconocerListaDePredicativos(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                  int32_t posicion, TArchivosDiccionario* contexto2, TNodoEsp* nodo,
                                  int32_t nestingLevel, uint8_t levelComparisonFlag,
                                  uint8_t adjectivesAllowedFlag, TNodoEsp*& nodo2);

// The word can be an adverb of manner (a manner adverb between a subject
// and its verb is skipped by the verb search).
bool PuedeSerAdverbioDeModo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion);

}  // namespace parlino
