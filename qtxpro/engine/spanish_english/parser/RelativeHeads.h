// Relative words heading a noun group of their own ("en la cual vivo", "el
// que venga", "lo que dijo", "quien lo sepa"): the noun-group recognizer
// tries them first. Each builds the relative word leaves, a hidden inserted
// head noun that carries the relative's agreement, and the clause after it.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

struct TEstadoDeGrupoNominal;

// Preposition + "el cual" (and its forms), or preposition + article +
// "cual"/"que", with its relative clause, appended to the group; the
// position moves past them.
bool ReconocerRelativoConPreposicion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                     int32_t& posicion, TEstadoDeGrupoNominal& grupo);

// Article + "que", adjective + article + "que", or a bare "que"/"quien"/
// "a quien"/"cual", with its clause, appended to the group; `tipoRelativo`
// gets the relative kind 1-6. The group's relative mode 1 admits the bare
// relatives ("a quien" always).
bool ReconocerRelativoSustantivado(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                   int32_t& posicion, uint8_t& tipoRelativo, TEstadoDeGrupoNominal& grupo);

// The relative clause two words after a preposition that a relative head
// opens, read once with the preposition as the clause's companion word and
// once without, and the better of the two (nil when neither fits).
bool ElegirClausulaRelativa(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp* nodoDeContexto,
                            bool indicador, bool conArticulo, uint8_t tipoDeClausula, int32_t nivel,
                            uint8_t lecturaDePreposicion, const char* preposicion, int32_t posicionDePreposicion,
                            TNodoEsp*& clausula, TNodoEsp* nucleo);

}  // namespace parlino
