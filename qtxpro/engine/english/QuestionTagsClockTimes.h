// Question tags and clock times: part of the English clause and complement rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// A question tag after a comma (, isn't it?, , do you?): writes "o no", "no", "o sí" or "sí" by
// the polarity of tag and main verb and restarts the analysis (1); an auxiliary followed by a
// verb phrase goes to TraducirAuxiliarEliptico (1 when it applied);
int32_t TraducirPreguntaConfirmativa(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                     int32_t posicion);

// A clock time after "at" or "by" at the current word; 1 when it was handled.
int32_t TraducirHoraTrasPreposicion(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
