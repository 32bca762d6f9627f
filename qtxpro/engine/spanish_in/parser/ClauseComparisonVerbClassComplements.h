// Clause comparison by verb class and complements: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Whether Q, whose verb is pronominal, is preferred to P. (Also called
// CompararClausulasSubordinadas.)
bool CompararClausulasConVerboPronominal(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                         TNodoEsp* q, TNodoEsp* p, uint8_t a, uint8_t b);
// Whether Q, whose verb has a simple third-person clitic, is preferred to P.
bool CompararClausulasPorComplemento(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                     TNodoEsp* q, TNodoEsp* p);
// Scores 0 to 2 of a subject against the other clause's objects.
uint8_t PuntuarSujetoYObjeto(TRegGlobalEsp* estado, TNodoEsp* a, TNodoEsp* b, TNodoEsp* c,
                             TNodoEsp* d, TNodoEsp* e, TNodoEsp* f);
uint8_t PuntuarSujetoYComplemento(TRegGlobalEsp* estado, TNodoEsp* a, TNodoEsp* b, TNodoEsp* c,
                                  TNodoEsp* d);
uint8_t PuntuarSujetoYComplemento2(TRegGlobalEsp* estado, TNodoEsp* a, TNodoEsp* b, TNodoEsp* c,
                                   TNodoEsp* d);

}  // namespace parlino
