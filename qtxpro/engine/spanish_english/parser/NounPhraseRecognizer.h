// The Spanish noun phrase in the wide sense: one member or a coordination
// of members ("A, B y C"), each a noun group, a pronoun, "todos" before a
// pronoun or an infinitive, optionally after "a"/"al", with the complements
// that follow it. Every call is remembered (memo kind 1): a repeated call is
// answered with a private copy of what the first one found.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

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

// A copy of the context (its members, or itself) and of the member, under a
// new noun-phrase node with their merged agreement; the old context is freed.
TNodoEsp* AcumularMiembroEnContexto(TRegGlobalEsp* estado, TNodoEsp*& contexto, TNodoEsp* miembro);

// 1 for a noun group "lo" + implicit head + "que" clause, 2 when that clause's
// verb also carries an implicit head; 0 for anything else.
int32_t EsLoMasRelativo(TRegGlobalEsp* estado, TNodoEsp* nodo);

// The group, taken as a phrase of its own, starts with a person's name.
bool GrupoEsNombrePropioDePersona(TRegGlobalEsp* estado, const TNodoEsp* grupo);

// The recognizer's arguments. What it only hands on is kept in the memo key.
struct TArgumentosDeFraseNominal {
  // Further noun-phrase members may follow a coordinator (off: only
  // infinitive members are coordinated).
  bool Coordinar = true;
  TNodoEsp* ContextoA = nullptr;
  // The phrase is released before returning (the memo keeps it).
  bool SoloPrueba = false;
  // The members already read before this phrase.
  TNodoEsp* ContextoPrevio = nullptr;
  // No infinitive-clause member, and a clause after a coordinator does not
  // end the phrase.
  bool SinClausulas = false;
  uint8_t IndicadorU = 0;
  // Every member may follow "a"/"al" ("a Juan y a María"); no personal
  // pronoun members, derived pronouns after an "a".
  bool ModoLista = false;
  TNodoEsp* ContextoB = nullptr;
  uint8_t Indicadores13a15[3]{};
  // The governing verb.
  TNodoEsp* ContextoC = nullptr;
  uint8_t Indicador17 = 0;
  uint8_t TipoDeClausula = 0;
  uint8_t Indicadores19a21[3]{};
  int32_t Nivel = 0;
  uint8_t Indicador23 = 0;
  // The subject before a clause's verb: without a governing verb its group
  // may still be a relative that stands for a noun ("lo que dices", "los
  // que vinieron"), which the relative mode 1 lets the group read.
  uint8_t SujetoDeClausula = 0;
};

// The noun phrase (kind 1) at the position; true with it in `resultado`
// (nil in test-only mode). Ends before a coordinator nothing follows.
bool ReconocerFraseNominalEspanola(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                   int32_t posicion, TNodoEsp*& resultado,
                                   const TArgumentosDeFraseNominal& argumentos);

// What the memo answers for that call, without a recognition or a copy:
// true when it answers, with `guardado` the stored phrase and its siblings
// (nil: a stored failure), which the memo table owns. A caller that may
// drop the phrase reads it there and copies it only when it keeps it.
bool ConsultarFraseNominalEnMemo(TRegGlobalEsp* estado, int32_t posicion,
                                 const TArgumentosDeFraseNominal& argumentos, const TNodoEsp*& guardado);

}  // namespace parlino
