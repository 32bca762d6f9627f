// The routines through which the Spanish parser driver and the transfer walk
// reach the recognizers and transfer routines that call one another in a
// cycle. A sentence state may carry its own table (a test swaps one
// recognizer for a fake); without one the defaults below hold, which are the
// built routines or answer "nothing decided".
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

struct TArgumentosDeClausula;
struct TCandidatosDeClausula;
struct TEstadoDeGrupoNominal;

// A recognizer tried at a word position with a nesting level; true with the
// constituent it built (detached, owned by the caller).
using TReconocedor = bool (*)(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                              int32_t posicion, int32_t nivel, TNodoEsp*& resultado);
// The same with the tree being built (the parent of what a recognizer copies).
using TReconocedorConArbol = bool (*)(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                      int32_t posicion, int32_t nivel, TNodoEsp* arbol,
                                      TNodoEsp*& resultado);
// A transfer routine of one node kind (owner: the list holder of a node with no parent).
using TTransferenciaDeNodo = void (*)(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                      TNodoEsp* dueno, TNodoEsp* nodo);

struct TServiciosDelAnalizador {
  // Openers of a statement and of a question.
  TReconocedorConArbol ReconocerApertura;
  TReconocedorConArbol ReconocerAperturaInterrogativa;
  // The clause recognizer with every pattern and both passes allowed.
  TReconocedorConArbol ReconocerClausula;
  // One candidate clause of a pattern type in a pass (1: the verb read as a
  // multi-word expression); the slot holds it or stays nil.
  bool (*ConstruirClausulaDeTipo)(const TArgumentosDeClausula& argumentos, uint8_t pasada,
                                  uint8_t tipo, TNodoEsp*& clausula);
  // A type-1 or type-2 candidate followed by "que" and a clause, as a
  // candidate of the type; true when the type was dealt with (the slot holds
  // what it made, or nil).
  bool (*ConstruirClausulaConQue)(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                  uint8_t tipo, TNodoEsp* tipo1, TNodoEsp* tipo2,
                                  uint8_t indicador, int32_t nivel, TNodoEsp*& clausula);
  // Frees the candidates that a better-founded one makes implausible.
  void (*PodarCandidatosDeClausula)(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                    uint8_t modoRelativo, TCandidatosDeClausula& candidatos,
                                    int32_t palabraRelativa);
  // Whether the candidate is preferred to the best clause so far.
  bool (*PreferirCandidatoDeClausula)(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                      TNodoEsp* candidato, uint8_t modo, TNodoEsp* mejor);
  // A one-word clause that is a lone verb whose word reads as a noun as readily.
  bool (*EsClausulaDeVerboSoloNominal)(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                       TNodoEsp* clausula);
  // The noun group with its default arguments.
  TReconocedor ReconocerGrupoNominal;
  // The head noun of a noun group and what follows it, from the position
  // (moved past what it takes). 1: the group stands as it is (and fails when
  // no head was taken); 0: the finished group is also kept as an alternative.
  uint8_t (*ReconocerNucleoYModificadores)(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                           int32_t& posicion, TEstadoDeGrupoNominal& grupo);
  // Relative heads of a noun group, appended to it: a preposition with
  // "el cual" or an article and "que"/"cual"; an article, adjective or bare
  // relative with "que" and its clause (`tipoRelativo` 1-6).
  bool (*ReconocerRelativoConPreposicion)(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                          int32_t& posicion, TEstadoDeGrupoNominal& grupo);
  bool (*ReconocerRelativoSustantivado)(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                        int32_t& posicion, uint8_t& tipoRelativo,
                                        TEstadoDeGrupoNominal& grupo);
  // The prepositional phrase, given the verb of the last clause and whether a clause was tried.
  bool (*ReconocerFrasePreposicional)(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                      int32_t posicion, TNodoEsp* verbo, bool clausulaProbada,
                                      int32_t nivel, TNodoEsp*& resultado);
  TReconocedor ReconocerConstruccionConNexo;
  TReconocedor ReconocerInciso;
  // A gerund or participle clause after the node it modifies (the
  // antecedent, nil when none).
  bool (*ReconocerClausulaNoPersonal)(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                      int32_t posicion, TNodoEsp* antecedente, int32_t nivel,
                                      TNodoEsp*& resultado);
  // What follows a comma or copulative conjunction after the last clause.
  bool (*ReconocerContinuacionCoordinada)(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                          int32_t posicion, int32_t nivel, TNodoEsp* ultima,
                                          TNodoEsp* arbol, TNodoEsp*& resultado);
  // The noun phrase; `llamada` 1 after a preposition "como", 2 at the start
  // of a pass (the driver's two calls), 0 any other; `contextoA` the
  // phrase's context node A (the driver's analysis root).
  bool (*ReconocerFraseNominal)(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                int32_t posicion, int32_t nivel, uint8_t llamada,
                                TNodoEsp* contextoA, TNodoEsp*& resultado);
  TReconocedor ReconocerFraseAdverbial;
  TReconocedor ReconocerFraseAdjetival;
  // A bracketed or quoted stretch parsed by a nested call of the driver.
  TReconocedor ReconocerSegmentoEntreSignos;
  // A noun at the position compatible with the required number and gender.
  bool (*HaySustantivoConcordante)(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                   int32_t posicion, uint8_t numero, uint8_t genero);
  // The term of a preposition (a pronoun or noun phrase) at the position;
  // `valor` is the caller's context value.
  bool (*ReconocerTerminoDePreposicion)(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                        int32_t posicion, int32_t valor, TNodoEsp*& resultado);
  // Splits a word's multi-word reading back into its words.
  bool (*DeshacerExpresionDePalabra)(TRegGlobalEsp* estado, int32_t palabra);

  // Transfer routines by node kind.
  void (*TransferirFraseNominal)(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                 TNodoEsp* dueno, TNodoEsp* nodo, uint8_t modo);
  TTransferenciaDeNodo TransferirGrupoNominal;
  TTransferenciaDeNodo TransferirClausula;
  TTransferenciaDeNodo TransferirClausulaRelativa;
  TTransferenciaDeNodo TransferirFrasePreposicional;
  // The person (1-6) of a personal pronoun reading or one derived from it; 0 unknown.
  uint8_t (*PersonaDePronombre)(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
  // The clause a noun phrase probes after a coordinator, with its context
  // nodes A and B and, when given, its members so far as the running subject.
  bool (*ReconocerClausulaTrasCoordinador)(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                           int32_t posicion, int32_t nivel, TNodoEsp* contextoA,
                                           TNodoEsp* contextoB, TNodoEsp* sujeto, TNodoEsp*& resultado);
};

// The table every state uses unless it carries its own.
const TServiciosDelAnalizador& ServiciosPorDefecto();

// The state's table, else the defaults.
const TServiciosDelAnalizador& ServiciosDe(const TRegGlobalEsp* estado);

}  // namespace parlino
