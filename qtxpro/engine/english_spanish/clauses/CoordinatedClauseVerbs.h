// Clause-level steps the classifier and the rule dispatchers run at particular words, each
// answering a code the caller passes on to the parse driver: the verb that opens a clause
// coordinated to the current one (after "nor" or a comma), derived personal pronouns standing as
// objects (*myself, yourself and himself*), a bare verb after a causative verb, and a verb
// expression found for the clause verb that is still to be applied.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// A derived personal pronoun (subcategory 2) at the current word after a preposition, that does
// not start a subject: commits it, and each further one after "and" or a comma. Codes 0 to 15:
// 0 nothing, 1 a commit was refused or the analysis restarted, 2 to 15 from the whose/self rules.
int32_t AnalizarPronombreReflexivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// The verb at PosicionVerboCoordinado that opens a coordinated clause: 0 nothing (also after a
// coordination without "nor"), 1 expression applied or adjective rules code 1, 2 and 4 their
// codes, 3 an adjective phrase after the verb.
int32_t AnalizarVerboDeClausulaCoordinada(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// After a causative clause verb (English attribute 2 of 6 or 7), commits the adverbs and the bare
// present verb that follow the word before the current one and makes that verb current. `rechazo`
// is 1 when the commit was refused. (Also called ConfirmarVerboCoordinado.)
bool ConfirmarVerboSinTo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t& rechazo);

// A verb expression found for the clause verb and still to be applied: applies it and answers the
// causative rules' code 1 to 9, else 0.
int32_t AplicarExpresionVerbalPendiente(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                        uint8_t indicador);

}  // namespace parlino
