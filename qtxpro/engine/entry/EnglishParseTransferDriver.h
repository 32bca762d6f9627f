// English parse-and-transfer driver: walks the words of an analysed English
// sentence, settles each word's category and sense and lets the rules write
// the Spanish translation. Only what the engine entry calls is declared so
// far; it answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// `primeraPasada` is 1 from the engine entry and 0 on the windows' re-runs;
// the four choices go to OpcionDeReanalisis1..4. `palabraSeleccionada` is
// kept in the state during the run and written back at the end. May raise
// ExcepcionDeCiclado.
void AnalizarYTransferirOracion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                uint8_t modoTraduccion, uint8_t opcionDeConstruccion,
                                uint8_t primeraPasada, uint8_t eleccion1, uint8_t eleccion2,
                                uint8_t eleccion3, uint8_t eleccion4, int32_t opcionesDeAutor,
                                int32_t& palabraSeleccionada);

}  // namespace parlino
