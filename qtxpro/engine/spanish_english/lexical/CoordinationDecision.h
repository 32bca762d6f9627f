// What follows "y", "o" or a comma after the object of a prepositional
// phrase: another member of the same object ("de pan y vino"), a new member
// with its own preposition ("de pan y de vino"), or something the phrase
// does not hold ("de pan y vino Juan"). Asked by the prepositional-phrase
// recognizer.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

struct TDecisionDeCoordinacion {
  // A comma ends the phrase at once.
  bool IndicadorDeDecision = false;
  bool ModoClausula = false;
  // The caller's level plus one.
  int32_t Nivel = 0;
  // The calling clause's context node and pattern type.
  TNodoEsp* Contexto = nullptr;
  uint8_t TipoDeClausula = 0;
  // What the phrase modifies: nil, or a prepositional, noun or pronoun phrase.
  TNodoEsp* Modificado = nullptr;
  bool Relativo = false;
  // The semantic type of the object's first member, and its last member.
  uint8_t TipoSemanticoDelPrimero = 0;
  TNodoEsp* Ultimo = nullptr;
  // 'B' or ','.
  char Coordinador = 0;

  // Answer 1: the noun group after the coordinator (nil when a relative
  // construction follows); answer 2: the noun group after the new
  // preposition. The caller owns it.
  TNodoEsp* Miembro = nullptr;
  // Answer 2: the new preposition.
  int32_t PosicionDePreposicion = -1;
  char LetraDePreposicion = 0;
  uint8_t LecturaDePreposicion = 255;
};

// 0: the phrase ends before the coordinator at the position; 1: the member
// after it continues the object (the position has passed the coordinator);
// 2: a new member with its own preposition follows (the position has passed
// the coordinator and the preposition). On 1 the coordinator letter is
// cleared.
int32_t DecidirCoordinacion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t& posicion,
                            TDecisionDeCoordinacion& decision);

}  // namespace parlino
