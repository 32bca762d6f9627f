// Degree adverbs and comparatives: part of the Spanish word order, agreement and further English
// rules. Only what other parts of the engine call is declared so far; each routine answers "nothing
// decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Action code 0..19; (context, state); degree adverbs and comparatives: upon, quite, little,
// such, most, much, more, less, very, still, also, only, like, about, since, unless, than (que
// lo, que la, que el).
int32_t AnalizarAdverbiosDeGrado(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
