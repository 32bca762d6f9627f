// Adverbs joined by a conjunction, one in -mente at least ("quickly and
// quietly"): when the last ends in -mente every earlier one drops it
// ("r\xE1pida y silenciosamente"), and a run that stands right before its
// verb goes after it, where Spanish puts it ("He quickly and quietly left":
// "sali\xF3 r\xE1pida y silenciosamente").
#pragma once

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// On the finished target order, before the segments are placed.
void OrdenarSeriesDeAdverbiosEnMente(TRegGlobalIng* estado);

}  // namespace parlino
