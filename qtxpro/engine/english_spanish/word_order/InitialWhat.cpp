#include "qtxpro/engine/english_spanish/word_order/InitialWhat.h"

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"

namespace parlino {

// Only the pending word is settled here: the question, pronoun and "What"
// marks it also sets have no reader yet.
void MarcarWhatInicial(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t acepcion) {
  if (estado == nullptr) return;
  TRegGlobalIng* e = estado;
  const int32_t p = e->PalabraActual;
  e->LetraPendiente = 'F';
  e->AcepcionPendiente = acepcion;
  if ((PuedeSerCategoria(contexto, e, p + 1, 'C', 0) ||
       PuedeSerCategoria(contexto, e, p + 1, 'G', 0)) &&
      PuedeSerCategoria(contexto, e, p, 'C', 0)) {
    e->LetraPendiente = 'C';
    e->AcepcionPendiente = e->AcepcionEncontrada;
  }
  e->AcepcionEncontrada = acepcion;
}

}  // namespace parlino
