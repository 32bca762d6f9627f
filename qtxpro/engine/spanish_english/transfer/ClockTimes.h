// Clock times after a preposition, said the English way: "a las diez" is
// "at ten", not "to the ten"; "a las diez y media de la mañana" "at half
// past ten in the morning".
#pragma once

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Over the transfer tree, once it is built: each run preposition + "la"/
// "las" + an hour (one to twelve, "una" after "la"; or the figure up to 24),
// with "y"/"menos" + minutes ("media", "cuarto", a number), "en punto" and
// "de la" + a part of the day after it, not followed by a noun ("a las dos
// chicas" is no time), is said as one English time: the article, the hour's
// hidden noun and the words after the hour leave their text to the
// article's unit, and "a" reads "at" ("to" closing a range "de las diez a
// las doce", whose "de" reads "from").
void DecirHorasDelReloj(TRegGlobalEsp* estado);

// "desde hace mucho (tiempo)" is how long something has gone on: "for a
// long time", not "for much (time)".
void DecirMuchoTiempoDesdeHace(TRegGlobalEsp* estado);

}  // namespace parlino
