#include "qtxpro/engine/spanish_out/CoordinatedNounPhrasesSubjectAgreement.h"

namespace parlino {

// TODO(ConcordarSujetoCoordinado): not built yet; answers "nothing decided".
void ConcordarSujetoCoordinado(TArchivosDiccionario*, TRegGlobalIng*) {}

// TODO(ReabrirClausulaCoordinada): not built yet; answers "nothing decided".
void ReabrirClausulaCoordinada(TRegGlobalIng*) {}

}  // namespace parlino
