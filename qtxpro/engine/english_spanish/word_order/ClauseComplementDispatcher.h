// What follows a clause's verb group: an object, a that-clause, a relative
// clause after a comma, a causative construction, have ... left, a passive
// "be", a clause joined by "and" or a comma, the postponed subject of a
// question. The clause rules call the dispatcher right after they found a
// verb-group pattern, and each maps the construction code it answers to its
// own next step.
#pragma once

#include <cstdint>
#include <span>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Construction codes the dispatcher answers (0..16); every caller maps them.
inline constexpr int32_t kComplementoNinguno = 0;    // "like" after the verb, and the like
inline constexpr int32_t kComplementoTerminado = 2;  // nothing further after the verb
inline constexpr int32_t kComplementoReiniciar = 5;  // restart the clause analysis
inline constexpr int32_t kComplementoClausula = 12;

// Modo 0 first commits the pending word and the caller's pattern (letters
// zero-terminated from the current word, one sense each) and resolves the
// clause verb; modo 1 classifies only, the verb being committed.
// `subordinada`: the complement is a clause of its own (the that, which and
// everything rules). `maximo`: the longest pattern (7; 6 from the question
// handler). The buffers may receive the state's pattern (up to their size).
// A refused commit answers 5; ExcepcionDeCiclado passes through.
int32_t ClasificarComplementoDeClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                        std::span<char> letras, std::span<uint8_t> acepciones,
                                        int32_t modo, uint8_t subordinada, int32_t maximo);

// Mode 1: EstadoDeVerbo := 1 and the dispatcher runs on an empty pattern
// in mode 1; any other mode: EstadoDeVerbo := 3 and 2.
int32_t IniciarClasificacionDeComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                          uint8_t modo);

// "like" at p read as a preposition before a noun phrase and its
// complement: p is fixed as 'G' (no sense chosen yet) and a pronoun after it
// takes the gender of the subject (or of the noun before "like").
// (Also called ResolverLikeTrasFraseNominal.)
bool ReleerLikeComoPreposicion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t posicion);

}  // namespace parlino
