// The user-word indexes: for every word the user added, the positions of its
// neighbours in the alphabetical order of the main entries, so that the
// browser and the previous/next-word commands show it in its place. Built at
// start-up once the database files are open, freed at shutdown.
#pragma once

#include "common/ArchivosDiccionario.h"

namespace parlino {

// Builds the in-memory indexes of both languages from uindexe.dic and
// uindexi.dic of the user databases folder (building a missing file first).
void BuildUserIndexes(TArchivosDiccionario& context);
// Frees them; safe when they were never built.
void FreeUserIndexes();

}  // namespace parlino
