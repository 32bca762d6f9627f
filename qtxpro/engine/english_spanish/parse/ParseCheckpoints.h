// The nine parse checkpoints of the English sentence state: a rule saves
// the parse at a slot, tries a reading, and restores the slot to go back.
// Slot 6 is restored in a reduced form and stays valid after a restore;
// every other slot is emptied by its restore.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

struct TPuntoDeControl;

// The slot the parse saves at the start of the current clause.
inline constexpr int32_t kPuntoDeInicioDeAnalisis = 7;

// Copies the parse into slot 0..8 (another slot number does nothing).
void GuardarPuntoDeControl(TRegGlobalIng* estado, int32_t ranura);
// Counts against the cycle guard (ExcepcionDeCiclado on the 5001st commit,
// restart or restore), then puts back what slot 0..8 holds; an empty slot
// restores nothing.
void RestaurarPuntoDeControl(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t ranura);
// Marks a slot empty and clears what it holds.
void VaciarPuntoDeControl(TPuntoDeControl& punto);

}  // namespace parlino
