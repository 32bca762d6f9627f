// The context that some Spanish recognizers are called in (two nodes of the
// enclosing construction and two bytes), as a pair holding private copies of
// the nodes, and the summaries of nodes and pairs that the memo tables keep
// to compare calls cheaply.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// What a memo keeps of a node compared by its reading. Fields other than
// `Presente` are unset when no node was given.
struct ResumenDeNodo {
  uint8_t Presente = 0;
  int32_t PalabraReferencia = 0;
  int32_t PrimeraPalabra = 0;
  uint8_t Lectura = 0;
  uint8_t Subcategoria = 0;  // of that reading of the node's first word
  uint8_t PrimerRasgo = 0;
  uint8_t GeneroDeEntrada = 0;
  bool operator==(const ResumenDeNodo&) const = default;
};

// What a memo keeps of a node compared by its agreement.
struct ResumenPersonal {
  uint8_t Presente = 0;
  uint8_t Persona = 0;
  uint8_t Genero = 0;
  uint8_t TipoSemantico = 0;
  bool operator==(const ResumenPersonal&) const = default;
};

// Made by the caller of a recognizer and freed after the call.
struct TParDeContexto {
  TNodoEsp* Contexto1 = nullptr;  // private copies without siblings; nil for none
  TNodoEsp* Contexto2 = nullptr;
  uint8_t Valor1 = 0;
  uint8_t Valor2 = 0;
};

// Owned by the memo signature that holds it.
struct TResumenDeContexto {
  ResumenDeNodo Resumen1;
  ResumenPersonal Resumen2;
  uint8_t Valor1 = 0;
  uint8_t Valor2 = 0;
  bool operator==(const TResumenDeContexto&) const = default;
};

void ResumirNodoDeLectura(TRegGlobalEsp* estado, const TNodoEsp* nodo, ResumenDeNodo& resumen);
void ResumirPersonaGeneroYTipo(const TNodoEsp* nodo, ResumenPersonal& resumen);

// The pair's second byte for the clause an attribute of "ser" governs with
// "que" ("es posible que venga"); the verbs that govern one give their own
// pattern type, 20 to 24.
inline constexpr uint8_t kParDeAtributoConQue = 19;

// A new pair with copies of both nodes (with their subtrees, without their
// siblings) and the two bytes.
TParDeContexto* CrearParDeContexto(TRegGlobalEsp* estado, const TNodoEsp* nodo1,
                                   const TNodoEsp* nodo2, uint8_t valor1, uint8_t valor2);
// A new summary of node 1 by its reading and node 2 by its agreement.
TResumenDeContexto* CrearResumenDeContexto(TRegGlobalEsp* estado, const TNodoEsp* nodo1,
                                           const TNodoEsp* nodo2, uint8_t valor1, uint8_t valor2);
// Frees the pair with its node copies and sets the reference to nil.
void LiberarParDeContexto(TRegGlobalEsp* estado, TParDeContexto*& par);

// Owns a pair until the scope ends, on every way out.
class TParDeContextoPropio {
 public:
  TParDeContextoPropio(TRegGlobalEsp* estado, TParDeContexto* par) : e_(estado), par_(par) {}
  ~TParDeContextoPropio() { LiberarParDeContexto(e_, par_); }
  TParDeContextoPropio(const TParDeContextoPropio&) = delete;
  TParDeContextoPropio& operator=(const TParDeContextoPropio&) = delete;
  const TParDeContexto* get() const { return par_; }

 private:
  TRegGlobalEsp* e_;
  TParDeContexto* par_;
};

}  // namespace parlino
