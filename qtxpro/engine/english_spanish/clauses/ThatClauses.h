// That-clauses, relative that/which/who, and the noun run before a verb: part of the English clause
// and complement rules.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// A that-clause at the current word, with or without "that" (a fresh "that" is committed). With
// `carry` the main clause's gender goes on into the clause when the numbers agree (from the clause
// verb with `fromVerbFlag`, else from the main subject), else the carried gender becomes -1.
// Without "that" the "que" position is set to the clause's first word. `valor` 1 when a commit was
// refused.
bool AnalizarClausulaConThat(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t carry,
                             uint8_t fromVerbFlag, int32_t& valor);

// "that", "which" or "who" (at the current word, or committed just before it) followed by its
// verb: a relative clause; the main subject slots take the clause verb's person and gender when
// the numbers agree. `valor` 1 when a commit was refused.
bool AnalizarRelativoThatWhich(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t& valor);

// A comma or "and" followed by "that", "which" or "who": 0 nothing done, 1 handled (or a commit
// refused), 2 the words after the comma are left to the other clause rules, 3 a noun phrase after
// the relative opened a clause level. The text and list arguments are not read (kept for the
// callers' shape).
int32_t AnalizarRelativoTrasComa(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 const char* texto, uint8_t relativeAllowed, TColeccion* lista);

// Inside AnalizarRelativoTrasComa: commits the comma and adverbs at the current word and decides
// what the relative after them is: 2 a that-clause or a clause left to the other rules, 1 a
// relative to read here, 0 nothing (every commit undone: current word, its letter and the commit
// counter as they were). `fallo` 1 when a commit was refused.
int32_t DecidirRelativoTrasComa(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                uint8_t relativoPermitido, int32_t& fallo);

// A run of nouns from the current word with a verb after it ("the price increase rates rose"):
// finds the run's head (the noun its verb agrees with), commits the nouns before it and marks
// them as its modifiers, and leaves the head pending as a noun. 1 when a commit was refused or a
// coordinated subject was read again, else 0. The text and list arguments are not read. (Also
// called AjustarFinDeFraseNominal.)
int32_t DelimitarSustantivosAntesDeVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         const char* texto, TColeccion* lista);

}  // namespace parlino
