// The relative "que" clause rules of the Spanish parser: the relative
// clause a "que" (or "todo lo que") introduces after a noun group, the
// extension of a type-1 or type-2 clause by "que" and a clause, and the
// head comparisons those choices lean on. Used by the clause recognizer,
// the relative heads, the complements after a phrase and the type-4 rule.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// How readily a head reads as a person: 100 person, 45 thing, 10 other.
uint8_t PersonalidadDePronombre(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// By the noun's subcategory (255: none applies, or out of range).
uint8_t PersonalidadDeSustantivo(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// True when Q's head is less person-like than P's and P's has a score; out
// `iguales` 1 when both scores are equal. (Also called
// CompararAnimacionDeNucleos.)
bool CompararPersonalidadDeNucleos(TRegGlobalEsp* estado, TNodoEsp* p, TNodoEsp* q,
                                   int32_t& iguales);

// For an implicit head without a semantic type, the subject restriction
// class of the verb node's reading; 0 otherwise.
uint8_t ClaseDeRestriccionDeNucleoImplicito(TRegGlobalEsp* estado, TNodoEsp* nodo,
                                            TNodoEsp* verbo);

// The types the relative word can be the subject of: 2, 6, 11, 14, 17-21,
// 26, 28.
bool EsTipoDeClausulaDePrimeraPasada(int32_t tipo);

// What the relative "que" rule is told of the clause it is asked for. The
// nodes and verb flag A (`IndicadorO`) go to the clause builder; the other
// flags only tell one call from another in the memo.
struct TArgumentosDeRelativaConQue {
  // The noun group or phrase the clause would belong to.
  TNodoEsp* Antecedente = nullptr;
  TNodoEsp* NodoB = nullptr;
  TNodoEsp* NodoDeContexto = nullptr;
  uint8_t IndicadorT = 0;
  uint8_t IndicadorO = 0;
  TNodoEsp* ContextoInicial = nullptr;
  TNodoEsp* FuenteDeConcordancia = nullptr;
  bool IndicadorM = false;
  bool IndicadorL = false;
  TNodoEsp* ContextoDeComplemento = nullptr;
  uint8_t IndicadorH = 0;
  uint8_t IndicadorG = 0;
  uint8_t IndicadorF = 0;
  uint8_t IndicadorE = 0;
  uint8_t IndicadorD = 0;
  // The clause begins with its introducing word at the position.
  bool Introducida = true;
  int32_t Nivel = 0;
};

// The relative clause introduced by "que" at the position (memo kind 7): a
// relative-clause node (kind 4: [hidden article of "todo lo que"], the
// "que" leaf when introduced, the clause) or nil. (Also called
// ReconocerConstruccionRelativa.)
bool ReconocerClausulaRelativaConQue(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                                     const TArgumentosDeRelativaConQue& argumentos, TNodoEsp*& relativa);

// A type-1 (for 23) or type-2 (for 21) candidate whose concept pronoun
// phrase is followed by "que" and a clause, as a candidate of the type;
// true when the type was dealt with (the out node holds the new candidate
// or nil), false for other types and when no "que" follows.
bool ConstruirClausulaConQue(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, uint8_t tipo,
                             TNodoEsp* tipo1, TNodoEsp* tipo2, uint8_t indicador, int32_t nivel,
                             TNodoEsp*& clausula);

}  // namespace parlino
