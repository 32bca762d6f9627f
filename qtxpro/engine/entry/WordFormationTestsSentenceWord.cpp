#include "qtxpro/engine/entry/WordFormationTestsSentenceWord.h"

namespace parlino {

// TODO(AdelantarComillaDeCierre): not built yet; answers "nothing decided".
void AdelantarComillaDeCierre(const char*&, int32_t, int32_t) {}

// TODO(ContieneGuion): not built yet; answers "nothing decided".
bool ContieneGuion(const char*) { return {}; }

// TODO(FemenizarTira): not built yet; answers "nothing decided".
void FemenizarTira(TTira&, int32_t) {}

// TODO(QuitarCorchetes): not built yet; answers "nothing decided".
void QuitarCorchetes(const char*&) {}

}  // namespace parlino
