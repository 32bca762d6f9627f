// What a settled noun tells the rest of its clause: its gender and number to
// the words waiting for them, its semantic type to the subject slot (through
// "of" after a partitive noun such as "percent" or "group"), its free
// word-order mark, and the person an object after a transitive verb leaves
// for a later relative pronoun.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Entries of the verb-object stack; a push onto a full stack is refused.
inline constexpr int32_t kEntradasDePilaDeObjetos = 11;

// The noun at the position with its sense; head 1 runs every rule, head 0 only the agreement of
// the waiting words. Nothing when the word or the sense does not exist.
void AjustarSustantivoPartitivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t posicion, int32_t acepcion, int32_t nucleo);

// Going back from the word before the position to the word after `limite`, the first that can be
// an article or an adjective of subcategory 2 to 9; -1 none.
int32_t BuscarDeterminanteAnterior(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t posicion, int32_t limite);

// Pushes the verb onto the verb-object stack with an unset person; false when the stack is full.
bool ApilarVerboDeObjeto(TRegGlobalIng* estado, int32_t verbo);

}  // namespace parlino
