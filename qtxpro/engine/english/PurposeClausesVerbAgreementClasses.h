// Purpose clauses with for ... to, and verb agreement classes: part of the English clause and
// complement rules. Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// True when the verb sense can take the complement kind (always for kind 0; kinds 1, 2 and 10
// check person, tense and finiteness; "need"/"dare" with kind 1 look at what follows). (Also
// called AdmiteClaseDeComplemento, VerboAdmiteComplemento.)
int32_t ConcuerdaVerboConSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t palabra, int32_t acepcion, int32_t clase);

// Walking left over adverbs, commas, "and" and "to", true when a noun or a non-personal pronoun
// precedes.
bool HayNombreAntesDelVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra);

// Gives byte 0, 1 or 2 for the verb at the position (2 unless third person; 1 unless present; 0
// for a third-person present in a clause frame of kind 13).
int32_t ObtenerClaseDeConjugacion(TRegGlobalIng* estado, int32_t palabra);

}  // namespace parlino
