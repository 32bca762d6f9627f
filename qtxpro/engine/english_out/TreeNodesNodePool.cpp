#include "qtxpro/engine/english_out/TreeNodesNodePool.h"

namespace parlino {

// TODO(AgregarCoordinadorPendiente): not built yet; answers "nothing decided".
void AgregarCoordinadorPendiente(TRegGlobalEsp*, TNodoEsp*, char, int32_t, int32_t) {}

// TODO(AgregarHijo): not built yet; answers "nothing decided".
void AgregarHijo(TNodoEsp*, TNodoEsp*) {}

// TODO(AgregarHijoPartido): not built yet; answers "nothing decided".
void AgregarHijoPartido(TNodoEsp*, TNodoEsp*, int32_t) {}

// TODO(AsignarNodo): not built yet; answers "nothing decided".
bool AsignarNodo(int32_t&, TNodoEsp*) { return {}; }

// TODO(ContarPalabrasDeNodo): not built yet; answers "nothing decided".
int32_t ContarPalabrasDeNodo(TNodoEsp*) { return {}; }

// TODO(CopiarArbol): not built yet; answers "nothing decided".
void CopiarArbol(TRegGlobalEsp*, TNodoEsp*, int32_t&, int32_t, TNodoEsp*) {}

// TODO(CopiarHijosANodo): not built yet; answers "nothing decided".
void CopiarHijosANodo(TRegGlobalEsp*, int32_t, int32_t) {}

// TODO(CrearNodo): not built yet; answers "nothing decided".
TNodoEsp* CrearNodo(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(CrearNodoDeExpresion): not built yet; answers "nothing decided".
void CrearNodoDeExpresion(TRegGlobalEsp*, int32_t, int32_t, int32_t, int32_t) {}

// TODO(CrearNodoSujetoImplicito): not built yet; answers "nothing decided".
int32_t CrearNodoSujetoImplicito(TRegGlobalEsp*, int32_t, int32_t, int32_t) { return {}; }

// TODO(CrearNodoVerbo): not built yet; answers "nothing decided".
void CrearNodoVerbo(TRegGlobalEsp*, int32_t, int32_t, int32_t) {}

// TODO(InsertarHijoEnPosicion): not built yet; answers "nothing decided".
void InsertarHijoEnPosicion(TNodoEsp*, TNodoEsp*, int32_t) {}

// TODO(LiberarListaDeNodos): not built yet; answers "nothing decided".
void LiberarListaDeNodos(TRegGlobalEsp*, TNodoEsp*&) {}

// TODO(QuitarUltimoHijo): not built yet; answers "nothing decided".
void QuitarUltimoHijo(TRegGlobalEsp*, TNodoEsp*) {}

// TODO(ReemplazarNodo): not built yet; answers "nothing decided".
void ReemplazarNodo(TRegGlobalEsp*, TNodoEsp*, int32_t, int32_t) {}

}  // namespace parlino
