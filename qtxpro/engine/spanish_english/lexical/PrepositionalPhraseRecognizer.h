// The Spanish prepositional phrase: a preposition (or a comma and a
// preposition) with its object, a noun group or a pronoun, and what the
// object takes after it. Every call is remembered (memo kind 3).
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

struct TArgumentosDeFrasePreposicional {
  // Inside a clause's complements: "como" and comparative prepositions are
  // refused unless allowed below.
  bool ModoClausula = false;
  bool Comparacion = false;
  bool Como = false;
  // Members after a coordinator take no preposition of their own.
  bool CoordinarSinPreposicion = false;
  // Either of the two drops a coordinator after the object without asking,
  // and lets a verb's phrase open with an "a" that also starts a clause.
  bool SinDecision = false;
  bool SinDecisionB = false;
  bool Relativo = false;
  bool SinFraseNominal = false;
  // The verb of the calling clause.
  TNodoEsp* Contexto = nullptr;
  // What the phrase modifies (a noun, pronoun or prepositional phrase; nil
  // in a clause): weighed when a coordinator follows the object.
  TNodoEsp* Modificado = nullptr;
  uint8_t TipoDeClausula = 0;
  int32_t Nivel = 0;
};

// 0 when the word can be a preposition reading "así como", "tal como",
// "tal como en", "al igual que" or "al igual que con"; 1 otherwise.
int32_t EsComparativaDePreposicion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                   int32_t posicion);

// The infinitive clause (kind 13) after a preposition, tried by pattern
// type in a fixed order (`extendida` adds the types with an object or a
// governing verb); true with it.
bool ReconocerClausulaTrasPreposicion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                                      bool extendida, int32_t nivel, TNodoEsp* nodoDeContexto,
                                      TNodoEsp*& clausula);

// After a preposition with "lo que" or "lo cual": the relative clause that
// stands fourth in the chain held by `cadena` (preposition, relative word,
// implicit head, clause) is weighed against a plain clause one word further
// on, and the better one takes its place. A comma before the preposition
// leaves only the plain clause.
void ElegirRelativoLoQue(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicionDePreposicion,
                         int32_t nivel, TNodoEsp* nodoDeContexto, TNodoEsp* cadena);

// The phrase (kind 5, its preposition node first) at the position; true
// with it in `resultado`.
bool ReconocerFrasePreposicional(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                 int32_t posicion, const TArgumentosDeFrasePreposicional& argumentos,
                                 TNodoEsp*& resultado);

}  // namespace parlino
