// The non-finite clauses that hang below a verb or a noun: an infinitive
// clause (kind 13), optionally introduced by "que" or by "a", "para", "de",
// "en", "por", with an optional object with "a" and a subject taken over
// from the governing clause; and the gerund and participle clauses (kind
// 14).
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

struct TArgumentosDeInfinitiva {
  TNodoEsp* VerboRector = nullptr;  // the governing verb, or nil
  uint8_t TipoDeClausula = 2;       // the pattern type of the clause to build
  uint8_t ModoRelativo = 0;
  uint8_t IndicadorDeReconocedor = 0;
  TNodoEsp* Sujeto = nullptr;  // the subject of the infinitive
  TNodoEsp* Antecedente = nullptr;
  uint8_t Pasada = 0;
  // An object with "a" may open the clause.
  bool ObjetoConA = false;
  // The pronoun code (1-11) of an unexpressed subject taken from the
  // governing verb; 0 none.
  uint8_t PronombreImplicito = 0;
  // The governing verb's reading has a reflexive clitic.
  bool Reflexivo = false;
  // The infinitive may be of any subcategory, not only of the type's group.
  bool CualquierInfinitivo = false;
  uint8_t TipoRector = 0;
  int32_t Nivel = 0;
  uint8_t IndicadorA = 0;
  uint8_t IndicadorB = 0;
};

// The infinitive clause (kind 13) at the position; true with it. Every
// answer past the entry test is remembered (memo kind 10).
bool ReconocerClausulaDeInfinitivo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                   int32_t posicion, const TArgumentosDeInfinitiva& argumentos,
                                   TNodoEsp*& clausula);

// A non-finite clause node (kind 14) for one pattern type: optionally an "a" + noun-phrase
// complement, a verb node for a word that can be a gerund (tense 21), the complement group after
// it and the clause checks;
bool ReconocerClausulaDeGerundio(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                 int32_t posicion, int32_t nestingLevel, uint8_t firstPassFlag,
                                 int32_t tipoDePatron, int32_t& valor);

// As ReconocerClausulaDeGerundio for a past participle (tense 20).
bool ReconocerClausulaDeParticipio(int32_t inputsAbove);

}  // namespace parlino
