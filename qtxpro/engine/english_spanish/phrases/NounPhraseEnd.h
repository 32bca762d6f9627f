// The end refinement of the noun-phrase rule tree: it checks the phrase end
// the extent scanner proposed against what follows (a following adjective as
// in "room number one", a pending span) and chooses the head word.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

struct TFraseNominal;
enum class TEntradaDeRefinado;

// Answers kFraseCerrada with the phrase end, its length and the head
// settled, kPasoDePredicado to go on with the predicate step, or a step code
// of the tree (6 and 7 after a restart, 15 after a possessive).
int32_t RefinarFinDeFraseNominal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 TFraseNominal& frase, TEntradaDeRefinado entrada);

// The pending span an earlier phrase left (start, first and last word, extra
// end and its two flags) against the phrase at the current word: 1 when it
// settles the phrase end (the closing steps follow), 0 when the refinement
// goes on.
int32_t AplicarTramoPendiente(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              TFraseNominal& frase);

// Some word from a to b can be a copulative conjunction.
bool HayConjuncionCopulativaEntre(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t a,
                                  int32_t b);

}  // namespace parlino
