// The transfer of a Spanish relative clause (kind 4) into an English one:
// its relative word after a preposition, the English subject of its verb,
// "se" verbs as impersonals or passives, clitics turned into objects or
// moved to the infinitive the verb governs, possessive clitics and "nadie"
// under negation. The clause transfer shares the two clitic-moving routines.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The relative-clause transfer; nothing for a node already transferred (it
// marks the node).
void TransferirClausulaRelativa(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp* dueno,
                                TNodoEsp* relativa);

// V's clitics moved to the verb R of the infinitive clause I it governs
// (O: a pronoun phrase, used when I has none; A: an "a"-phrase, or I's).
void TransferirObjetoDeInfinitiva(TRegGlobalEsp* estado, TNodoEsp* clausula, TNodoEsp* verbo, TNodoEsp* frase,
                                  TNodoEsp* conA, TNodoEsp* infinitiva);
// The same for a clitic pair that the infinitive carries itself.
void TransferirDosCliticosDeInfinitiva(TRegGlobalEsp* estado, TNodoEsp* clausula, TNodoEsp* verbo, bool indicador,
                                       TNodoEsp* frase, TNodoEsp* conA, TNodoEsp* infinitiva);

// A "que" relative clause after a comma adds to what its head names:
// English opens it with "which", or "who" for a person, where "that" would
// tell which one is meant. Run over the transferred tree.
void DecirRelativasTrasComa(TRegGlobalEsp* estado, TNodoEsp* nodo);

// When the reading's first clitic has the verb's own person, the second
// clitic's person (a first-person verb with the clitics 2 and 1 gives 2);
// false otherwise.
bool ObtenerSegundoCliticoSiReflexivo(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                      int32_t& valor);

}  // namespace parlino
