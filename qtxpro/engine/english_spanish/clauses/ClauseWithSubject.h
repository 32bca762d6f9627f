// Clause-with-subject recognizer: part of the English clause and complement rules.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Whether a clause with its own subject starts at `inicio`: an optional "that", a subject, its
// verb and, after a linking verb or a complement, the verb group that follows that predicate
// (agreeing with `numero`). 1 with the end in `fin`; with `keepFlag` clear the end of the verb
// after the predicate replaces the subject's. `modeFlag` asks for the subject in mode 1 (else
// mode 1 only while a subordinate subject is expected, mode 6 otherwise). Words whose letters
// are changed for the moment get them back on every return.
int32_t ReconocerClausulaConSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t numero, int32_t inicio, int32_t& fin, uint8_t keepFlag,
                                   uint8_t modeFlag);

}  // namespace parlino
