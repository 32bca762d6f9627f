// The Spanish pronoun phrase: what stands after a verb or a preposition as
// its complement, a noun group, a pronoun or a coordination of them, after
// a personal "a", a preposition after "ser" or one the clause pattern asks
// for. Every call is remembered (memo kind 2).
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Sentence state, clause → true for a clause (kind 3) whose only child is a verb node whose
// first clitic code is 6 to 9, at a word that can also be read as an article-like noun whose
// usage level is not above that of the verb reading. (Also called EsClausulaDeVerboSoloNominal.)
bool EsClausulaDeSoloVerbo(TRegGlobalEsp* estado, TNodoEsp* nodo);

// Whether something that can follow a preposition starts at the position
// (adverbs before it skipped): a noun group, handed out wrapped in a pronoun
// phrase; a pronoun of subcategory 3-20, an article before "que", and with
// `pronombresPreposicionales` "mí", "ti", "él", "ella" ... (no node).
bool ReconocerTerminoDePreposicion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                   int32_t posicion, bool pronombresPreposicionales, int32_t nivel,
                                   TNodoEsp*& resultado);

struct TArgumentosDeFrasePronominal {
  bool Coordinar = true;
  TNodoEsp* ContextoA = nullptr;
  TNodoEsp* ContextoPrevio = nullptr;
  // The check that a personal "a" needs a relative clause after it is skipped.
  bool IndicadorO = false;
  bool IndicadorM = false;
  bool IndicadorL = false;
  TNodoEsp* ContextoC = nullptr;
  // The governing verb.
  TNodoEsp* ContextoB = nullptr;
  TNodoEsp* ContextoD = nullptr;
  uint8_t IndicadorH = 0;
  uint8_t IndicadorG = 0;
  uint8_t TipoDeClausula = 0;
  // Derived personal pronouns other than the clitics may be members.
  bool Derivados = false;
  int32_t Nivel = 0;
  bool SinComplementos = false;
  uint8_t IndicadorC = 0;
};

// The phrase (kind 9) at the position; `directo` 1 when no introducing
// preposition was taken. (Also called ReconocerFrasePronominal.)
bool ReconocerFrasePronominalEspanola(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                      int32_t posicion, uint8_t& directo, TNodoEsp*& resultado,
                                      const TArgumentosDeFrasePronominal& argumentos);

// After a coordinator inside the phrase, with the clause the clause
// recognizer found at the word after it (nil: none): true when the
// coordinator still belongs to the phrase. After "y" the clause must open
// with a coordinated phrase whose first member can join this phrase (a noun
// group the governing verb takes, with a fitting determiner, no proper name
// of a person; or a pronoun that is not personal) and whose second member
// opens a clause of its own.
bool ContinuaCoordinacionTrasY(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                               const TArgumentosDeFrasePronominal& argumentos, TNodoEsp* clausula,
                               TNodoEsp* fraseHastaAhora);
// After a comma: the clause's first phrase holds no personal pronoun before
// its first copulative conjunction, its noun groups up to the one after that
// conjunction suit the governing verb, and a clause opens at its last member
// before the next conjunction.
bool ContinuaCoordinacionTrasComa(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                  const TArgumentosDeFrasePronominal& argumentos, TNodoEsp* clausula);
// With flag l and a context node C without verb context: a clause opens at
// the position with node C as its context (the phrase ends before it).
bool ClausulaConContextoC(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                          const TArgumentosDeFrasePronominal& argumentos, int32_t posicion);

}  // namespace parlino
