// What follows a clause's verb, by the clause pattern type being built: the
// clause rule of the type's family, an implicit object for a transitive
// pattern that has none, remembered per position (memo kind 4). Also the
// "como" phrase of a subject that may be a coordinator instead.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"
#include "qtxpro/engine/spanish_in/parser/ComplementCollector.h"

namespace parlino {

// For a noun phrase (kind 1), its first prepositional-phrase child (kind 5) whose first child is
// a preposition word node (kind 22) reading "como"; nil otherwise.
TNodoEsp* BuscarFraseConComo(TRegGlobalEsp* estado, TNodoEsp* fraseNominal);

// Only for a noun phrase whose child list holds the "como" phrase after another child
// (BuscarHermanoAnterior) and when the "como" word can be a conjunction (letter B; (Also called
// ConvertirComoEnConjuncion.)
bool DeshacerComoEnCoordinacion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                TNodoEsp* fraseNominal, TNodoEsp* fraseConComo);

// The complement group after the verb at the position; true with it. A
// memo hit gives the verb node back the reading and reference word it had
// when the entry was stored. (Also called CompletarClausulaSegunTipo.)
bool ReconocerGrupoDeComplementos(const TContextoDeClausula& clausula, int32_t posicion,
                                  TNodoEsp*& complemento);

}  // namespace parlino
