// The relative clause that follows an antecedent whose role in it is still
// open: many clause patterns are tried, the antecedent becomes the subject or
// object of the verb that fits, and exactly one candidate is kept. The
// noun-phrase attachment rules call it after a relative clause and a
// coordinator ("el libro que compré y que leí").
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

struct TRelativaConAntecedente {
  int32_t Nivel = 0;
  // The caller's companion word (a preposition that introduced the relative
  // clause): its text, reading and position; -1 none.
  const char* Texto = nullptr;
  uint8_t Lectura = 255;
  int32_t Palabra = -1;
  bool H = false;
  TNodoEsp* Antecedente = nullptr;         // A
  TNodoEsp* SegundoAntecedente = nullptr;  // A2
  TNodoEsp* VerboRector = nullptr;         // V0
  TNodoEsp* Principal = nullptr;           // M, the clause the antecedent stands in
  TNodoEsp* Contexto = nullptr;            // handed on to the pattern builder
};

// The kind-4 node at the position, ending at the first word after the relative
// clause; false and nil when no candidate survives.
bool ReconocerRelativaConAntecedente(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                                     const TRelativaConAntecedente& argumentos, TNodoEsp*& nodo);

// A further relative clause after a coordinator ("que compré y que leí"):
// the relative clause with antecedent with the head as antecedent and the
// first relative clause's preposition (position, reading; -1 none) as the
// companion word. `relativa`, the first clause, is not read.
bool ReconocerContinuacionDeRelativa(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                                     int32_t nivel, TNodoEsp*& nodo, int32_t posicionDePreposicion,
                                     uint8_t lecturaDePreposicion, TNodoEsp* nucleo, TNodoEsp* relativa);

// The clause's verb exists, is pronominal and has a second classification byte.
bool VerboEsPronominalClasificado(const TRegGlobalEsp* estado, TNodoEsp* clausula);

// Whether the second candidate is to be preferred to the first: a subject of at
// most one word before a complement group that opens with a plain adverb, or
// no subject at all outside patterns 16 to 19.
bool PrefiereSegundaClausula(TRegGlobalEsp* estado, TNodoEsp* primera, TNodoEsp* segunda);

// A clause of pattern 25 to 37 whose infinitive subclause has the pattern.
bool TieneSubclausulaDePatron(TRegGlobalEsp* estado, TNodoEsp* clausula, uint8_t patron);

// Whether the new verb shares its subject with the previous verb: the previous
// verb has an antecedent subject, or the new verb's word can be a verb of the
// previous one's person and both carry the same verb mark.
bool VerboCompartePersona(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, const TNodoEsp* anterior,
                          const TNodoEsp* nuevo);

}  // namespace parlino
