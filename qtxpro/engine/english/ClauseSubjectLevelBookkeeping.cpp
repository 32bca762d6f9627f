#include "qtxpro/engine/english/ClauseSubjectLevelBookkeeping.h"

namespace parlino {

// TODO(AbrirNivelDeSujeto): not built yet; answers "nothing decided".
void AbrirNivelDeSujeto(TArchivosDiccionario*, TRegGlobalIng*) {}

// TODO(ActivarModoDeClausula): not built yet; answers "nothing decided".
bool ActivarModoDeClausula(TRegGlobalIng*, uint8_t) { return {}; }

// TODO(CerrarNivelDeSujeto): not built yet; answers "nothing decided".
void CerrarNivelDeSujeto(TRegGlobalIng*) {}

// TODO(GuardarSujetoEnNivel): not built yet; answers "nothing decided".
void GuardarSujetoEnNivel(TRegGlobalIng*, int32_t, int32_t) {}

// TODO(IniciarClausulaConAdjetivo): not built yet; answers "nothing decided".
int32_t IniciarClausulaConAdjetivo(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

// TODO(LimpiarMarcaSegunTiempo): not built yet; answers "nothing decided".
void LimpiarMarcaSegunTiempo(TRegGlobalIng*, int32_t) {}

// TODO(MarcarFuncionDePalabra): not built yet; answers "nothing decided".
void MarcarFuncionDePalabra(TArchivosDiccionario*, TRegGlobalIng*, int32_t, char, int32_t) {}

// TODO(MarcarFuncionDeSustantivo): not built yet; answers "nothing decided".
void MarcarFuncionDeSustantivo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) {}

// TODO(MarcarFuncionDeVerbo): not built yet; answers "nothing decided".
void MarcarFuncionDeVerbo(TRegGlobalIng*, int32_t, uint8_t) {}

// TODO(TerminarClausula): not built yet; answers "nothing decided".
void TerminarClausula(TArchivosDiccionario*, TRegGlobalIng*, TTira&) {}

}  // namespace parlino
