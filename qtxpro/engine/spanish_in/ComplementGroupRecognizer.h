// Complement group recognizer: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// For a noun phrase (kind 1), its first prepositional-phrase child (kind 5) whose first child is
// a preposition word node (kind 22) reading "como"; nil otherwise.
TNodoEsp* BuscarFraseConComo(TRegGlobalEsp* estado, int32_t nounPhrase);

// Only for a noun phrase whose child list holds the "como" phrase after another child
// (BuscarHermanoAnterior) and when the "como" word can be a conjunction (letter B; (Also called
// ConvertirComoEnConjuncion.)
bool DeshacerComoEnCoordinacion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                int32_t nounPhrase, int32_t comoPhrase);

// The clause-pattern dispatcher (memo kind 4). Called by the constituent builder and the
// subordinate-clause recognizers at the position after the verb with: the verb node, the subject
// (running copy), the pattern type, relative mode, the recognizer flag, context ... (Also called
// CompletarClausulaSegunTipo.)
bool ReconocerGrupoDeComplementos();

}  // namespace parlino
