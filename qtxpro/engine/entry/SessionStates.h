// The sentence state behind a handle, by direction; shared by the entry's
// translation and result units.
#pragma once

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/entry/EngineEntry.h"

namespace parlino {

inline TRegGlobalIng* EstadoIngles(const TSesionOracion* s) {
  return s != nullptr && s->Direccion == 1 ? static_cast<TRegGlobalIng*>(s->Estado) : nullptr;
}

inline TRegGlobalEsp* EstadoEspanol(const TSesionOracion* s) {
  return s != nullptr && s->Direccion != 1 ? static_cast<TRegGlobalEsp*>(s->Estado) : nullptr;
}

// The source token list of the handle's sentence.
inline TColeccion* FichasDeSesion(const TSesionOracion* s) {
  if (TRegGlobalIng* e = EstadoIngles(s)) return e->ListaDeTokens;
  if (TRegGlobalEsp* e = EstadoEspanol(s)) return e->Fichas;
  return nullptr;
}

}  // namespace parlino
