/*
 * Reduces a chain of memo entries to one clause tree: a single pass keeps the preferred candidate,
 * whose tree is detached from its entry before the chain is released and then handed to the
 * caller.
 */
#include "qtxpro/engine/spanish_in/ClauseCandidateChoice.h"

#include "qtxpro/engine/spanish_in/MemoTables.h"
#include "qtxpro/engine/spanish_in/ParserServices.h"

namespace parlino {

// TODO(ClausulaEsPreferible): not built yet; answers "nothing decided".
bool ClausulaEsPreferible(TArchivosDiccionario*, TRegGlobalEsp*, TNodoEsp*, uint8_t, TNodoEsp*) {
  return false;
}

TNodoEsp* ElegirMejorClausula(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                              TEntradaMemo*& candidatos) {
  const TServiciosDelAnalizador& s = ServiciosDe(estado);
  TEntradaMemo* mejor = candidatos;
  for (TEntradaMemo* c = candidatos == nullptr ? nullptr : candidatos->Siguiente; c != nullptr;
       c = c->Siguiente) {
    // Entries without a tree cannot replace the best, but a head without one stays best until
    // beaten, so the preference service may receive a null best tree.
    if (c->Resultado != nullptr &&
        s.PreferirCandidatoDeClausula(contexto, estado, c->Resultado, 0, mejor->Resultado)) {
      mejor = c;
    }
  }
  TNodoEsp* arbol = nullptr;
  if (mejor != nullptr) {
    arbol = mejor->Resultado;
    // Detached first, so releasing the chain no longer reaches the returned tree through its
    // entry.
    mejor->Resultado = nullptr;
  }
  LiberarCadenaDeMemo(estado, candidatos);
  return arbol;
}

}  // namespace parlino
