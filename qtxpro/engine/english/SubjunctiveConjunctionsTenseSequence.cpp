#include "qtxpro/engine/english/SubjunctiveConjunctionsTenseSequence.h"

namespace parlino {

// TODO(DecidirSubjuntivoTrasConjuncion): not built yet; answers "nothing decided".
void DecidirSubjuntivoTrasConjuncion(TArchivosDiccionario*, TRegGlobalIng*, int32_t, uint8_t&) {}

// TODO(EsFuturoConPresente): not built yet; answers "nothing decided".
bool EsFuturoConPresente(TArchivosDiccionario*, TRegGlobalIng*, int32_t) { return {}; }

}  // namespace parlino
