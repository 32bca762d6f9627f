// Routines of the Spanish word order, agreement and further English rules that other parts of the
// engine call and that no unit of this folder describes yet; they stay here until one takes them.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Verb-form check of the verb word before the que-clause rule.
void ComprobarFormaVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t verb);

// Whether the clause mode still holds at pos; it always does.
bool MantieneModoDeClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                            int32_t posicion);


// Marks a clause-opening What (question and pronoun marks, the What mark) and makes it the
// pending word as pronoun 'F' with that sense, or as adverb 'C' before an adverb or a
// preposition.
void MarcarWhatInicial(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t acepcion);

// Rank value from the sense's subcategory; 255 out of range.
uint8_t ObtenerRangoDeSubcategoria(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);


}  // namespace parlino
