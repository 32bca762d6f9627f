// What follows a noun or pronoun phrase and belongs to it: prepositional
// phrases (a phrase after a determined one nests inside it: "la casa de la
// madre de Juan"), participle, gerund and adjective phrases, parenthetical
// phrases and, once their rules exist, relative clauses.
#pragma once

#include <cstdint>
#include <string>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// A comma or copulative conjunction a recognizer consumed and has not
// attached yet.
struct TCoordinadorPendiente {
  char Letra = 0;  // 'B', ',' or 0
  int32_t Posicion = -1;
  uint8_t Lectura = 255;
};

// The coordinator's node (18 for a conjunction, 26 for a comma); nil when none is pending.
TNodoEsp* CrearNodoDeCoordinador(TRegGlobalEsp* estado, const TCoordinadorPendiente& coordinador);

struct TArgumentosDeComplementos {
  bool IndicadorF = false;
  // Set when the phrase is not a clause subject: "por" after a passive and a
  // comma do not end the rule.
  bool IndicadorW = false;
  TNodoEsp* ContextoA = nullptr;
  // The phrase being extended is itself the base of a relative clause.
  bool IndicadorU = false;
  // A personal "a" the caller met (-1: none).
  int32_t PosicionDePreposicion = -1;
  uint8_t LecturaDePreposicion = 255;
  std::string FormaDePreposicion;
  bool IndicadorO = false;
  TNodoEsp* ContextoDeMiembros = nullptr;
  bool IndicadorL = false;
  bool IndicadorH = false;
  TNodoEsp* ContextoB = nullptr;
  // The governing verb.
  TNodoEsp* ContextoC = nullptr;
  TNodoEsp* ContextoD = nullptr;
  uint8_t TipoDeClausula = 0;
  uint8_t IndicadorG = 0;
  uint8_t IndicadorE = 0;
  uint8_t IndicadorD = 0;
  int32_t Nivel = 0;
  bool IndicadorA = false;
};

// Extends the phrase with what follows the position and moves the position
// past it. A coordinator still pending at the end is given back (the
// position moves back onto it).
void ReconocerComplementosDePreposicion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                        int32_t& posicion, TCoordinadorPendiente& coordinador,
                                        TNodoEsp* frase, const TArgumentosDeComplementos& argumentos);

// Whether the word opens a relative clause after a comma: "que" or a
// preposition with a relative ("la ciudad, que es antigua", "la casa, en la
// que vivo").
bool AbreRelativaTrasComa(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion);

// At a comma after the phrase: the relative clause it opens, taken into the
// phrase with the comma that closes it (the position moves past both);
// false, and nothing changed, when none is found.
bool ReconocerRelativaTrasComa(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t& posicion,
                               TNodoEsp* frase, const TArgumentosDeComplementos& argumentos);

// Whether a relative-word clause (kind 4) wins over a "que"-rule clause
// read over the same words, each with the head it was offered.
bool PrefiereRelativaAQue(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp* relativa,
                          TNodoEsp* cabezaRelativa, TNodoEsp* conQue, TNodoEsp* cabezaQue);

}  // namespace parlino
