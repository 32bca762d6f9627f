// A verb that opens its clause by itself ("Open the door", "Then go home"):
// the word at a clause start is taken as the clause's main verb in the
// present tense when nothing reads it better as a noun, an adjective or a
// subject.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The driver's code: 0 not taken (cursor, retry counter and the word's
// assigned letter as before); 2 committed as the main verb; 3 committed or
// handled otherwise, go on with the next word.
int32_t ClasificarVerboEnPalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// The word at the cursor (after a leading adverb, which is committed) is to
// be read as a verb. `marcaThen` becomes 1 when that adverb was a negative
// one (subcategory 2); `hecho` 1 when the routine finished the word itself
// (a commit failed or the analysis went back to its start).
bool ProbarVerboInicial(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t& marcaThen,
                        int32_t& hecho);

// What the clause-start rules share once they know the word at the cursor
// is the clause's verb: commit it with that sense, tense and (when not 255)
// person as the main verb, and run the verb's follow-up. False when the
// commit failed.
bool ConfirmarVerboDeInicio(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                            uint8_t acepcion, uint8_t tiempo, uint8_t persona);

// After an imperative main verb: a comma before an interjection is
// committed, and (when `interjeccion`) the word at the cursor is committed
// as an interjection when it can be one. False when a commit failed.
bool CerrarImperativoDeInicio(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              bool interjeccion);

}  // namespace parlino
