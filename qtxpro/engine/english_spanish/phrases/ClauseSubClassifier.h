// Clause sub-classifier: part of the English noun-phrase, pronoun and modal rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// True when word a is no pronoun of subcategory above 2; for such a pronoun before a
// preposition, true when a noun phrase of persons follows the preposition; otherwise true for
// subcategory 9. (Also called AdmiteRelativoTrasPronombre.)
bool PronombreDesignaPersona(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra,
                             int32_t acepcion);

// Sub-classifier of clause constructions at the current word (self/selves, some, left, have,
// that/whom/which, like, help); with flag 1 it first tries AnalizarComplementoDeClausula;
// returns a code 0 to 20 that ClasificarClausula translates. (Also called
// ClasificarConstruccionDeClausula.)
int32_t SubclasificarClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              uint8_t indicador);

// What closing a clause settles once its verb is committed: the verb's
// output link ("que" before it when it lies after the complement start),
// the pending conjunction (committed as one, or problem code 3), the pending
// relative position (its conjunction, else "que", and the verb rules).
void AsentarSalidaDelVerbo(TRegGlobalIng* estado);
void AsentarConjuncionPendiente(TArchivosDiccionario* contexto, TRegGlobalIng* estado);
void AsentarRelativoPendiente(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
