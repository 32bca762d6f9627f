#include "qtxpro/engine/core/EnglishSentenceState.h"

#include <new>
#include <utility>

#include "common/Saneador.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/WordUtilities.h"

namespace parlino {

namespace {

// The state this thread destroyed last, its texts' blocks still held. The
// address sanitizer gets none kept, so it still sees a state used after it
// was destroyed.
struct EstadoGuardado {
  TRegGlobalIng* estado = nullptr;
  ~EstadoGuardado() { delete std::exchange(estado, nullptr); }
};

EstadoGuardado& Guardado() {
  thread_local EstadoGuardado guardado;
  return guardado;
}

// What a reset copies: a state as built. Assigning it gives every field its
// initial value, and a text of the initial size keeps its block.
const TRegGlobalIng& EstadoInicial() {
  static const TRegGlobalIng inicial{};
  return inicial;
}

TRegGlobalIng* TomarEstado() {
#ifndef PARLINO_CON_ASAN
  if (TRegGlobalIng* estado = std::exchange(Guardado().estado, nullptr)) {
    try {
      *estado = EstadoInicial();
    } catch (...) {
      delete estado;
      throw;
    }
    return estado;
  }
#endif
  return new (std::nothrow) TRegGlobalIng();
}

}  // namespace

TRegGlobalIng* CrearRegGlobalIng(uint8_t modo, const TContextoOracion& contexto,
                                 uint8_t palabrasDeUsuarioPrimero, int32_t& error) {
  auto* estado = TomarEstado();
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
#ifndef PARLINO_CON_ASAN
  TRegGlobalIng*& guardado = Guardado().estado;
  if (guardado == nullptr) {
    guardado = std::exchange(estado, nullptr);
    return;
  }
#endif
  delete std::exchange(estado, nullptr);
}

}  // namespace parlino
