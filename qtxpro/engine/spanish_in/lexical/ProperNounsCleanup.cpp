#include "qtxpro/engine/spanish_in/lexical/ProperNounsCleanup.h"

namespace parlino {

// TODO(TratarNombrePropio): not built yet; answers "nothing decided".
void TratarNombrePropio(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, bool, const char*,
                        TColeccion*) {}

// TODO(QuitarInterjeccionesNoAisladas): not built yet; answers "nothing decided".
void QuitarInterjeccionesNoAisladas(TArchivosDiccionario*, TRegGlobalEsp*) {}

// TODO(MoverVerbosTrasPalabra): not built yet; answers "nothing decided".
void MoverVerbosTrasPalabra(TArchivosDiccionario*, TRegGlobalEsp*) {}

// TODO(AjustarLecturasDeNombrePropio): not built yet; answers "nothing decided".
void AjustarLecturasDeNombrePropio(TArchivosDiccionario*, TRegGlobalEsp*) {}

// TODO(UnirNombresPropiosEspanoles): not built yet; answers "nothing decided".
void UnirNombresPropiosEspanoles(TArchivosDiccionario*, TRegGlobalEsp*) {}

// TODO(TratarNumeroConMultiplicador): not built yet; answers "nothing decided".
void TratarNumeroConMultiplicador(TArchivosDiccionario*, TRegGlobalEsp*) {}

// TODO(TratarPorcentajesYMillones): not built yet; answers "nothing decided".
void TratarPorcentajesYMillones(TArchivosDiccionario*, TRegGlobalEsp*) {}

}  // namespace parlino
