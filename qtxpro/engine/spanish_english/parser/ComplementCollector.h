// What may stand freely after a clause's verb (time phrases, objects with
// "a", prepositional and parenthetical phrases, predicative lists), collected
// under a temporary container node and remembered per position (memo kind
// 6); and the clause context the builder hands to every clause rule.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The clause being built, as the clause rules and the collector see it.
struct TContextoDeClausula {
  TArchivosDiccionario* Contexto = nullptr;
  TRegGlobalEsp* Estado = nullptr;
  uint8_t Pasada = 0;
  uint8_t TipoDeClausula = 0;
  TNodoEsp* Sujeto = nullptr;  // the subject before the verb (a running copy)
  TNodoEsp* Verbo = nullptr;   // kind 25
  TNodoEsp* FrasePronominalInicial = nullptr;
  // The candidate subjects of the stop test, and its two flags.
  TNodoEsp* SujetoA = nullptr;
  TNodoEsp* SujetoB = nullptr;
  uint8_t IndicadorA = 0;
  uint8_t IndicadorB = 0;
  // Two further flags that let a rule go on past a stray phrase.
  uint8_t IndicadorF = 0;
  uint8_t IndicadorG = 0;
  uint8_t ModoRelativo = 0;
  uint8_t IndicadorRelativo = 0;
  int32_t PalabraRelativa = -1;
  // The clause's antecedent, recognizer flag and context node B, which the
  // subordinate clauses after its verb take over (an infinitive's subject
  // context is the antecedent when nothing else gives it one).
  TNodoEsp* Antecedente = nullptr;
  uint8_t IndicadorDeReconocedor = 0;
  TNodoEsp* ContextoB = nullptr;
  // The pattern type of the verb that governs this clause (0 none).
  uint8_t TipoRector = 0;
  const TParDeContexto* Par = nullptr;
  int32_t Nivel = 0;
  // Types 1 and 2 asked a second time: the rule looks for a clause
  // coordinated after the verb instead of its objects.
  uint8_t Reintento = 0;
};

// The kind a noun phrase of time takes among a clause's complements.
inline constexpr uint8_t kFraseDeTiempo = 10;
// The collector's container.
inline constexpr uint8_t kContenedorDeComplementos = 30;

// A time phrase that is "hace" (ago) alone takes the length of time after
// it, put before "hace" as English says it ("hace una hora" -> "an hour
// ago"); false, nothing changed, when the phrase is not "hace" alone or no
// length follows. `verbo` is the clause's verb (nil outside a clause).
bool AgregarMedidaTrasHace(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp* frase,
                           TNodoEsp* verbo, int32_t nivel);
// "hace" + a length of time at the position, as a time phrase (kind 10,
// detached); false with nil when the words are not that.
bool ReconocerHaceConMedida(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                            int32_t nivel, TNodoEsp*& frase);

// True with a container (kind 30, children in sentence order) when at least
// one complement stands at the position. `objetos` counts the objects found
// so far (it grows with each object with "a" the clause admits); `modo` 1 or
// 2 re-examines a multi-word verb; `frasePronominalConA` gets a pronoun
// phrase with "a" left as a plain complement.
bool ReconocerComplementosDeClausula(const TContextoDeClausula& clausula, int32_t posicion,
                                     uint8_t& objetos, uint8_t modo, uint8_t paso1, uint8_t paso2,
                                     TNodoEsp*& contenedor, TNodoEsp*& frasePronominalConA);

// The stop test: a finite verb agreeing with subject A (else B) begins at
// the position, not right after a preposition.
bool PosicionTieneVerboConcordante(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                   int32_t posicion, TNodoEsp* sujetoA, TNodoEsp* sujetoB,
                                   uint8_t indicador);

// The reading's Spanish form is "llevar".
// The multi-word verb step for the clause's verb, continuing at the
// position (moved past what it takes), with the clause's context; its
// expression node goes into the container. Only in the pass that reads
// multi-word verbs.
bool ReexaminarVerboDeClausula(const TContextoDeClausula& clausula, TNodoEsp*& contenedor, int32_t& posicion);

bool EsLecturaLlevar(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// In an object with "a" (kind 15), a personal pronoun that can also be read
// as its prepositional form takes that reading.
void UsarPronombrePreposicionalEnComplementoConA(TArchivosDiccionario* contexto,
                                                 TRegGlobalEsp* estado, TNodoEsp* nodo);

}  // namespace parlino
