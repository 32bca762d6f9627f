// The clause rules: what follows the verb of a clause candidate, by pattern
// type. Each rule builds a complement group (kind 8) from the position after
// the verb; on failure it frees what it built and hands back nil.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"
#include "qtxpro/engine/spanish_english/parser/ComplementCollector.h"

namespace parlino {

// The steps every clause rule is made of.
class TReglaDeClausula {
 public:
  TReglaDeClausula(const TContextoDeClausula& c, int32_t posicion);
  ~TReglaDeClausula();
  TReglaDeClausula(const TReglaDeClausula&) = delete;
  TReglaDeClausula& operator=(const TReglaDeClausula&) = delete;

  // The complements at the position, moved into the group; the "a"-phrase
  // left as a plain complement comes back. `inicio`/`fin` get the span.
  bool Recoger(uint8_t objetos, uint8_t paso1, uint8_t paso2, TNodoEsp*& conA,
               int32_t* inicio = nullptr, int32_t* fin = nullptr);
  bool Parada() const;
  void Agregar(TNodoEsp* n);
  // The pronoun phrase (kind 9) and the noun phrase (kind 1) at the position.
  TNodoEsp* FrasePronominal(uint8_t* directo = nullptr);
  // `comprobarVerbo` is the noun phrase's first verb-check flag: its group
  // keeps an adjective as the head when an agreeing verb follows it.
  TNodoEsp* FraseNominal(uint8_t comprobarVerbo = 0);
  bool ExpresionTerminaAqui() const;
  // In the first pass, a verb still read as one word may head an
  // expression whose words follow what the rule has taken; asked once.
  // True when the verb grew.
  bool Reexaminar();
  // Hands out the finished group.
  bool Exito(TNodoEsp*& salida);
  bool Fallo(TNodoEsp*& salida);
  // The group being built; made when first asked for, as most attempts
  // fail before they take anything.
  TNodoEsp* Grupo();

  const TContextoDeClausula& c;
  TArchivosDiccionario* ctx;
  TRegGlobalEsp* e;
  int32_t pos;
  bool reexaminado = false;

 private:
  int32_t inicio_;
  TNodoEsp* grupo_ = nullptr;
};

// Among the node's children, the first pronoun phrase with that first and
// last word becomes an object with "a" (kind 15).
void MarcarFrasePronominalComoComplementoConA(TNodoEsp* nodo, int32_t primera, int32_t ultima);

// Type 4's noun phrase after the verb against the remembered pronoun
// phrase: when that phrase holds a type-2 subordinate clause whose own
// pronoun phrase names a more person-like head, the found phrase takes that
// pronoun phrase's place and the answer is a noun phrase read at its first
// word, to be appended instead; nil when nothing changed.
TNodoEsp* FraseMasPersonalDeSubordinada(TReglaDeClausula& r, TNodoEsp* recordada, TNodoEsp* frase);

bool CompletarClausulaTipos1y2(const TContextoDeClausula& c, int32_t posicion, TNodoEsp*& grupo);
bool CompletarClausulaTipo3(const TContextoDeClausula& c, int32_t posicion, TNodoEsp*& grupo);
bool CompletarClausulaTipo4(const TContextoDeClausula& c, int32_t posicion, TNodoEsp*& grupo);

}  // namespace parlino
