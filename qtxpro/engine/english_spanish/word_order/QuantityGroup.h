// A noun group introduced by a quantity or measure (clause kind 1): the group
// after the quantity goes first and is linked to it with "de".
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The clause the clause-rule dispatcher is working on, with its state and
// dictionary, for the rules that run on the dispatcher's clause.
struct TClausulaEnCurso {
  TArchivosDiccionario* Contexto = nullptr;
  TRegGlobalIng* Estado = nullptr;
  int32_t Clausula = 0;
};

// Mode 0 for a clause of kind 1; mode 1 (the possessive rule) ends the group
// before a blank "'s".
void OrdenarGrupoDeCantidad(const TClausulaEnCurso& clausula, int32_t modo);

// A cardinal (assigned 'A', subcategory 8) whose translation ends in " de"
// loses it ("millones de" in "two and a half millones").
void QuitarDeDeCardinal(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

}  // namespace parlino
