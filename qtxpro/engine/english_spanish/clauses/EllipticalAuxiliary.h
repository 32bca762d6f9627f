// An auxiliary that stands for a verb said before it, in a coordination or a
// reply ("and so did he", "so is she"): it takes "lo" before it and the verb
// it replaces, "hacer" for a full verb, or the "ser"/"estar" of an earlier
// "be".
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"

namespace parlino {

// The current word is the one before the auxiliary (as a rule the
// conjunction), pending with its letter and sense. True when the auxiliary was
// translated. `patron` receives the letters from the current word to the
// auxiliary; `salida` is 1 when a commit was refused or the clause was handed
// back (the result is then false). `acepciones` is the caller's sense buffer;
// the routine works on a copy.
bool TraducirAuxiliarEliptico(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              char (&patron)[kMaxLetrasDePatronDeSondeo + 1], int32_t& salida,
                              const uint8_t (&acepciones)[kMaxLetrasDePatronDeSondeo + 1]);

}  // namespace parlino
