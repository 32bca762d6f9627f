// Relative-word clauses and the constructions that hang after a phrase or a
// clause: a linking word with its clause, an incidental construction between
// commas, a bracketed segment. The phrase and clause recognizers of the
// Spanish parser call them; the attachment step of the driver too.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The flags of ReconocerClausulaNoPersonal, or-ed.
inline constexpr int32_t kNoPersonalSoloPrueba = 1;
inline constexpr int32_t kNoPersonalSinGerundio = 2;
inline constexpr int32_t kNoPersonalSinPatron14 = 4;

// A gerund or past-participle clause (node kind 14) at the position, the
// first that fits of the patterns 16, 20, 2 (8 with the antecedent for a
// participle) and 14, those found in the first pass before the others
// (`enPrimeraPasada` tells which). With kNoPersonalSoloPrueba only the answer
// counts and the out node stays nil. (Also called
// ReconocerClausulaDeGerundioOParticipio.)
bool ReconocerClausulaNoPersonal(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                 int32_t posicion, TNodoEsp* antecedente, int32_t nivel,
                                 uint8_t& enPrimeraPasada, int32_t indicadores, TNodoEsp*& clausula,
                                 TNodoEsp* nodoDeContexto);

// A participle clause agrees with its subject (its pronoun phrase, else its
// verb's antecedent object) in gender and number as an adjective would.
bool ConcuerdaParticipioConSujeto(TRegGlobalEsp* estado, TNodoEsp* clausula);

// A relative clause (node kind 4, memo kind 9) opened at the position by "que", "quien",
// "a quien", "cual", by "todo(s)"/"toda(s)" + article + "que", by a preposition + article +
// "que"/"cual", a preposition + "el cual" and its forms, or a preposition + "quien"/"que"/"cual".
// `requerida` (not 0): nothing without such an opening. The caller's companion word (its text,
// reading and position; -1 none) goes to the clause; with none, `nodoDeContexto` is the clause's
// subject context. The two low bytes of `indicadores` and both nodes are part of the memo key.
// Hidden leaves stand for an introducing preposition and article; the out node ends at the
// first word after the clause.
bool ReconocerClausulaRelativa(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                               int32_t posicion, uint8_t requerida, int32_t nivel, int32_t indicadores,
                               TNodoEsp*& nodo, const char* preposicion, uint8_t lecturaDePreposicion,
                               int32_t posicionDePreposicion, TNodoEsp* nodoDeContexto,
                               TNodoEsp* antecedente);

// A linking word (conjunction of subcategory 2 to 10, not "pero") and the clause after it: a
// kind-7 node. A relative word is refused when, read inside the clause, it opens a phrase marked
// as a relative one.
bool ReconocerConstruccionConNexo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                                  int32_t nivel, TNodoEsp*& nodo, TNodoEsp* nodoDeContexto);

// An incidental construction (kind 6) at the position: a linking-word construction, a "quien"
// clause, a prepositional phrase or a clause between commas (or from a comma to the end); a
// "que" clause after a time phrase or a multi-word "... que"; a preposition + "que" clause; a
// gerund or participle clause; a linking-word construction or prepositional phrase with the
// comma after it. `saltarComa` leaves out the comma forms that a caller tries itself. On
// success the position moves past it; `clausulaConQue` tells a "que" clause.
bool ReconocerInciso(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t& posicion, bool saltarComa,
                     int32_t nivel, TNodoEsp* nodoDeContexto, bool& clausulaConQue, TNodoEsp*& nodo);

// A stretch between an opening mark at the position and its closing mark, parsed by a nested
// call of the parser driver: a segment node (kind 16) whose first child is the opening mark.
// False, and no node, without an opening mark or when the closing mark never comes.
bool ReconocerSegmentoEntreSignos(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                  int32_t posicion, int32_t nivel, TNodoEsp*& nodo);

// "cualquiera que" and "cualquier cosa que" read as one word: a third
// person; "cualquier cosa que" a feminine thing, "cualquiera que" anyone.
bool EsCualquieraQue(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// 3 for either form, 0 otherwise.
uint8_t ObtenerPersonaDeCualquieraQue(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// 2 for "cualquier cosa que", 0 otherwise.
uint8_t ObtenerGeneroDeCualquieraQue(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// 5 for "cualquiera que", 1 for "cualquier cosa que", 0 otherwise.
uint8_t ObtenerTipoSemanticoDeCualquieraQue(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// A noun group (kind 2) at the word holding one word leaf with the reading,
// agreeing as the three queries say.
TNodoEsp* CrearGrupoCualquieraQue(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

}  // namespace parlino
