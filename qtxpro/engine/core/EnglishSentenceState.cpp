#include "qtxpro/engine/core/EnglishSentenceState.h"

#include <new>

#include "common/BloqueReutilizable.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/WordUtilities.h"

namespace parlino {

TRegGlobalIng* CrearRegGlobalIng(uint8_t modo, const TContextoOracion& contexto,
                                 uint8_t palabrasDeUsuarioPrimero, int32_t& error) {
  auto* estado = BloqueReutilizable<TRegGlobalIng>::Crear();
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
  for (auto& salida : estado->Salidas.v) {
    salida.TextoDeSalida.Done();
    salida.TextoInsertado.Done();
    salida.TextoAdicional.Done();
  }
  for (auto& nivel : estado->NivelesDeClausula.v) nivel.TextoDeNivel.Done();
  for (auto* tabla : {&estado->ExpresionesCandidatas, &estado->ExpresionesCandidatasGuardadas}) {
    for (auto& expresion : tabla->v) {
      expresion.TextoIngles.Done();
      expresion.TextoEspanol.Done();
    }
  }
  estado->SimboloInicial.Done();
  estado->TraduccionDePreposicion.Done();
}

void DestruirRegGlobalIng(TRegGlobalIng*& estado, uint8_t liberarTextos) {
  if (estado == nullptr) return;
  if (liberarTextos != 0) {
    LiberarTextosRegGlobalIng(estado);
  } else {
    // A sentence without words never filled its texts, but its word lists
    // may exist (empty); they go with the state so nothing leaks.
    LiberarListasDePalabras(estado->AcepcionesPorPalabra, estado->LecturasPorPalabra);
  }
  BloqueReutilizable<TRegGlobalIng>::Destruir(estado);
  estado = nullptr;
}

}  // namespace parlino
