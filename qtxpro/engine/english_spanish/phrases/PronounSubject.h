// A personal pronoun as the subject of a clause: the pronoun is committed
// with its person, number and gender (it and they take theirs from an
// antecedent or from the previous sentence), the verb group after it is
// committed with it, and the driver learns how to go on.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The rule at the current word: 0 when no personal pronoun is there (or
// nothing applied), 1 done, 4 a commit was refused or a rule asked to stop,
// 18 the clause closed after words were committed, else the driver code of
// a recogniser's answer.
int32_t AnalizarTheySelfTanto(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// The pronoun sense for word a, into `acepcion`: with `ajustar` set, the
// found sense replaces a sense without a dictionary entry; clear, it, they,
// "I" and we outside a list take their sense without a dictionary entry.
// Always true.
bool AjustarAcepcionDePronombre(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t a, bool ajustar, int32_t& acepcion);

// The subject phrase from `inicio` to `fin` - 1 has a noun (or relative
// pronoun) head, recorded in NucleoDeSujeto (-1 when false).
bool RegistrarNucleoDeSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t inicio, int32_t fin);

}  // namespace parlino
