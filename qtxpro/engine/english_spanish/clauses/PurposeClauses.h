// Purpose clauses with for ... to, and verb agreement classes: part of the English clause and
// complement rules.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// True when the verb sense can take the complement kind (always for kind 0; kinds 1, 2 and 10
// check person, tense and finiteness; "need"/"dare" with kind 1 look at what follows). (Also
// called AdmiteClaseDeComplemento, VerboAdmiteComplemento.)
int32_t ConcuerdaVerboConSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t palabra, int32_t acepcion, int32_t clase);

// For a present verb at the position: walking left over adverbs (and commas or "and" between
// them) and "to", true when a noun or a non-personal pronoun precedes the "to", or when "which
// ones" / "the one" stands before an uncommitted preposition.
bool HayNombreAntesDelVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra);

// The agreement class of the verb at the position from the person of its chosen sense; 0 for a
// position below 0.
int32_t ObtenerClaseDeConjugacion(TRegGlobalIng* estado, int32_t palabra);

// The class for that person: 2 unless third person; 1 unless the chosen sense is a present or
// its saved person is 3 (an -ing form with no saved person counts as 3); 0 for a present with no
// saved person inside a clause level of frame kind 13; else 2.
int32_t ObtenerClaseDeConjugacionConPersona(TRegGlobalIng* estado, int32_t persona,
                                            int32_t palabra);

// "for" + subject + "to" + verb, the "to" at the position: "for" becomes "para que", "que" or
// "para", the "to" is cleared and the verb takes the person and gender of the words between, in
// the present subjunctive (or, after a noun whose verb still lacks its object, the present with
// construction code 2). Always true.
bool TraducirPropositoConFor(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t posicionTo);

}  // namespace parlino
