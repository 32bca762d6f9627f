// Clause openings that end in an imperative or a wish: "May you live long",
// "Never say that", "John, come here", "You and Mary, sit down", and a
// present verb read as an imperative.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The driver's code: 0 nothing taken (cursor, retry counter and the word's
// assigned letter as before); 2 an imperative committed as the main verb;
// 3 done, or a commit failed (go on with the next word); 5 and 13 the
// "let" results 2 and 3; 14 an addressee that turned out to open a
// possessive phrase.
int32_t AnalizarNever(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// An addressee committed before an imperative. `persona` is the person the
// imperative takes (2 one addressee, 5 several); `negativo` 1 for "nobody"
// or a negative adverb after a comma; `hecho` 1 a commit failed, 2 or 3 the
// first word opens a noun phrase followed by "'s" (3 when it can be a
// pronoun).
bool ReconocerDestinatario(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                           uint8_t& persona, uint8_t& negativo, int32_t& hecho);

// The word at the cursor, past a leading interjection or adverb that is
// committed, is a verb to read as an imperative. `negativo` 1 when that
// adverb was a negative one; `hecho` 1 when a commit failed or the analysis
// went back to its start.
bool ProbarVerboImperativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                           uint8_t& negativo, int32_t& hecho);

}  // namespace parlino
