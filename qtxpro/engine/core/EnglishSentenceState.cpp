#include "qtxpro/engine/core/EnglishSentenceState.h"

#include <utility>

#include "common/BloqueReutilizable.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/WordUtilities.h"

namespace parlino {

namespace {

// A reused state keeps its texts' blocks: a reset assigns a new state's
// value, so a text of the initial size keeps its block.
using EstadosReutilizables = BloqueReutilizable<TRegGlobalIng, Reinicio::Asignando>;

}  // namespace

TRegGlobalIng* CrearRegGlobalIng(uint8_t modo, const TContextoOracion& contexto,
                                 uint8_t palabrasDeUsuarioPrimero, int32_t& error) {
  auto* estado = EstadosReutilizables::Crear();
  if (estado == nullptr) {
    error = 1;
    return nullptr;
  }
  estado->PalabrasDeUsuarioPrimero = palabrasDeUsuarioPrimero;
  estado->ContextoAnterior = contexto;
  estado->ModoDeCreacion = modo;
  estado->ContadorDeConsultas = 0;
  estado->ContadorDeConfirmaciones = 0;
  return estado;
}

void LiberarTextosRegGlobalIng(TRegGlobalIng* estado) {
  if (estado == nullptr) return;
  LiberarListasDePalabras(estado->AcepcionesPorPalabra, estado->LecturasPorPalabra);
  ParaCadaTextoDeRegGlobalIng(*estado, [](TTira& texto) { texto.Done(); });
}

void DestruirRegGlobalIng(TRegGlobalIng*& estado, uint8_t liberarTextos) {
  static_cast<void>(liberarTextos);
  if (estado == nullptr) return;
  // The word lists are the only contents not freed with the state; a
  // sentence without words may still have them (empty).
  LiberarListasDePalabras(estado->AcepcionesPorPalabra, estado->LecturasPorPalabra);
  EstadosReutilizables::Destruir(std::exchange(estado, nullptr));
}

}  // namespace parlino
