#include "qtxpro/base/UserIndexes.h"

namespace parlino {

// TODO(user-word indexes): build the index files and the search trees; until
// then no user word has neighbours and the lookups find nothing.
void BuildUserIndexes(TArchivosDiccionario& /*context*/) {}

// TODO(user-word indexes): free the trees once they are built.
void FreeUserIndexes() {}

}  // namespace parlino
