#include "qtxpro/engine/english_spanish/word_order/WordOrderServicesPending.h"

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"

namespace parlino {

// TODO(ComprobarFormaVerbal): not built yet; answers "nothing decided".
void ComprobarFormaVerbal(TArchivosDiccionario*, TRegGlobalIng*, int32_t) {}


// No rule says when a join ends the clause's agreement mode, so the mode is
// kept: clearing it would drop an agreement that the first part set up.
bool MantieneModoDeClausula(TArchivosDiccionario*, TRegGlobalIng*, int32_t) { return true; }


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

// TODO(ObtenerRangoDeSubcategoria): not built yet; answers "nothing decided".
uint8_t ObtenerRangoDeSubcategoria(TRegGlobalIng*, int32_t, int32_t) { return 255; }



}  // namespace parlino
