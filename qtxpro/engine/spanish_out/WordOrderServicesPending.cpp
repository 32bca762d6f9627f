#include "qtxpro/engine/spanish_out/WordOrderServicesPending.h"

namespace parlino {

// TODO(ComprobarFormaVerbal): not built yet; answers "nothing decided".
void ComprobarFormaVerbal(TArchivosDiccionario*, TRegGlobalIng*, int32_t) {}

// TODO(LecturaArticuloDe): not built yet; answers "nothing decided".
int32_t LecturaArticuloDe(TRegGlobalIng*, int32_t) { return -1; }

// No rule says when a join ends the clause's agreement mode, so the mode is
// kept: clearing it would drop an agreement that the first part set up.
bool MantieneModoDeClausula(TArchivosDiccionario*, TRegGlobalIng*, int32_t) { return true; }


// TODO(MarcarWhatInicial): not built yet; answers "nothing decided".
void MarcarWhatInicial(TArchivosDiccionario*, TRegGlobalIng*, int32_t) {}

// TODO(ObtenerRangoDeSubcategoria): not built yet; answers "nothing decided".
uint8_t ObtenerRangoDeSubcategoria(TRegGlobalIng*, int32_t, int32_t) { return 255; }


// TODO(TraducirComparativo): not built yet; answers "nothing decided".
int32_t TraducirComparativo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) { return {}; }

}  // namespace parlino
