// The coordinated noun phrase at the end of a subject ("the cat and the dog", "old men and
// women", "red and blue cars"): whether its members are nouns of one kind, which makes a plural
// subject and a clause level of kind 20 (coordinated nouns) or 21 (coordinated modifiers), and
// whether a noun phrase after a conjunction parallels the one before it.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Records the class of the member that ends at FinDeFraseNominal and, once the members are
// known, decides whether they are equal (MiembrosIguales), marks the clause level and gives the
// active subject slot third person singular or plural (6). 1 when it joined a multiword
// expression and restored the analysis instead; 0 otherwise.
int32_t ConcordarSujetoCoordinado(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// A two-word phrase after a pair of coordinated nouns inside a subordinate clause: the level that
// holds the first member becomes kind 20 ending at the phrase end and the deeper levels are
// closed. (Also called MarcarCoordinacionDeDosNombres.)
void ReabrirClausulaCoordinada(TRegGlobalIng* estado);

// The noun phrase after the conjunction at c parallels the one that ended at FinDeFraseNominal
// (false when none did).
bool FrasesNominalesParalelas(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t c);

// How determined the phrase is: mode 1 looks back from the position (0 a person, 2 after an
// article or a determining adjective, 1 otherwise); mode 2 looks over the range (2 when such a
// word reads in it, else 1).
int32_t ClaseDeDeterminacion(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t inicio,
                             int32_t fin, int32_t modo);

}  // namespace parlino
