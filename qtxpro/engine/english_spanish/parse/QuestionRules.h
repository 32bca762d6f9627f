// Questions: the interrogative word (what, which, who, whom, how), the
// inverted auxiliary and the subject; "cuál"/"cuáles" and "quién"/"quiénes"
// by number, "a" before "whom", "be there" questions to haber.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// A present-tense main verb that cannot be a noun or is one of want, need,
// find, remember, care, wish, get, try, like, recall, forget, prefer.
bool EsVerboDeVoluntad(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                       int32_t acepcion);

// A second-person question with such a verb: 0 nothing, 1 commit failed,
// 2 done.
int32_t ConfirmarPreguntaConVerboDeVoluntad(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// In inverted order: 0 nothing more, 1 next word, 2 relative step, 3 relative
// step at the verb pattern, 4 degree words, 5 noun phrase.
int32_t TraducirPreguntaQuienCual(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// At a clause start: 0..17 for the driver's table.
int32_t TraducirPreguntaWhat(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
