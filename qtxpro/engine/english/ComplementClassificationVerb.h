// Complement classification of a verb: part of the English noun-phrase, pronoun and modal rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Action code 0..13 (0 none); (context, state, position); measures the verb expression and
// classifies its complement, through the causative rules where they apply.
int32_t ClasificarComplementoVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    uint8_t scanner);

// At a verb expression longer than one word, looks for the complement after its end
// (BuscarComplemento; "'s" + noun also counts) and returns whether one was found, an expression
// flag and the complement head (-1 none); (Also called ExaminarComplementoDeExpresionVerbal.)
int32_t MedirComplementoDeExpresion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    uint8_t scanner, int32_t& complementFound, int32_t& subjectLike,
                                    int32_t& head);

}  // namespace parlino
