// Verbs whose direct object was still to come when the clause rules met
// them: once the clause is closed, a person object gets the Spanish personal
// "a" (*I saw John* -> "vi a John") and a verb without a complement class
// gets the class recorded for it.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Walks the pending-object verb list (VerbosDeObjeto with the complement kinds in
// PersonasDeObjeto, last index PosicionThenMaybeNeither; -1 empty). With `all` every entry is
// looked at; with 0 only those at or after the clause verb, a causative one while the clause verb
// is a present form, or any while the clause verb stands right before the current word.
void ResolverUnionesDeClausulas(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t all);

// The English form of sense j of word i is "be " (any case), blanks, then a word of at least
// three letters ending in "ed": *be interested in*, *be red*.
bool EsExpresionBeConParticipio(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

}  // namespace parlino
