// The idiomatic phrases of a single word: the multi-word entries filed on the
// two chains that start in the word's record (Enlace1, Enlace2), each link
// naming the next entry of the chain in the same language.
#pragma once

#include <cstdint>
#include <memory>

#include "common/ArchivosDiccionario.h"
#include "common/ControlDeBusqueda.h"
#include "common/DLLList.h"
#include "common/SearchOptions.h"

namespace parlino {

// The phrases of the word at `posicion`, sorted by position, each once: its
// first chain, then its second, each walked until it ends, the control's
// Cancelar is set or `maximo` phrases are held (a negative `maximo`: no
// limit). With `filtrada`, a phrase the restrictions reject (FiltrarWild) is
// left out. The control's AtenderMensajes runs after every phrase. Null for
// a position below 1, a headword with a blank or "-", or a word that cannot
// be read.
std::unique_ptr<TDLLList> ObtenerFrasesIdiomaticas(const TArchivosDiccionario& contexto,
                                                   bool ingles, std::int32_t posicion,
                                                   bool filtrada, TControlDeBusqueda& control,
                                                   const TSearchOptions& restricciones,
                                                   std::int32_t maximo);

}  // namespace parlino
