// What stands between a verb and the rest of its clause: object pronouns, causative verbs with
// an object and a bare infinitive ("make him go"), "hope"/"wish" before a clause without
// "that", and adverbs before "to" + infinitive.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// At the word after the clause's main verb. Answers 0 nothing special, 1 "her" left to the
// noun-phrase rules, 2 the object became a que-clause subject, 4 a clause level was opened,
// 5 stop, 6 the deferred subject was settled, 7 a noun phrase after a causative object opened a
// level, 8 causative verb + object + bare infinitive committed, 9 a reflexive expression is
// followed by "to" + infinitive. With `keepFlag` the subject test's last outcome is 0, not 6.
int32_t AnalizarVerboCausativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               uint8_t keepFlag);

// A run of adverbs of subclass 1 from `posicion` followed by "to" and a bare infinitive; the
// letters ('C') and senses of the run are written out (at most `kMaxLetrasDePatronDeSondeo`).
bool ReconocerAdverbiosAntesDeInfinitivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         int32_t posicion, uint8_t* acepciones, char* letras);

}  // namespace parlino
