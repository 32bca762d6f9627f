// Subject number, reflexive verb and phrase-end guards: part of the English noun-phrase, pronoun
// and modal rules. Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// False when the previous word ends an adjective pair or a clause with subject starts at the
// current word.
bool AdmiteExpresionEnPalabraAnterior(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// At a third-person verb at the cursor after a subject of subcategory 2 or 3, unless a -self
// word other than yourself or oneself follows: a verb of class 3 gets construction code 200,
// person 3 and gender 1.
void AjustarVerboConReflexivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// Infers the number of the subject noun before the verb from the verb ("be", person, tense) and
// sets it when unset.
void DeducirNumeroDelSujeto(TRegGlobalIng* estado, int32_t posicionVerbo);

}  // namespace parlino
