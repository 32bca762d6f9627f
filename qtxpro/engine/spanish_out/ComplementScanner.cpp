/*
 * Looks up the expression link among a word's senses, and takes back the last assigned word to
 * retry it as part of a split expression. The retry learns which word to try only from the cursor
 * in the shared state, so the cursor moves before the call and returns if it fails.
 */
#include "qtxpro/engine/spanish_out/ComplementScanner.h"

#include "qtxpro/engine/entry/AttributeCategoryTests.h"
#include "qtxpro/engine/entry/EnglishSentenceState.h"
#include "qtxpro/engine/entry/SenseAccess.h"

namespace parlino {

// TODO(AdmiteExpresionSeparada): not built yet; answers "nothing decided".
bool AdmiteExpresionSeparada(TArchivosDiccionario*, TRegGlobalIng*, int32_t, bool) { return {}; }

// TODO(BuscarComplemento): not built yet; answers "nothing decided".
bool BuscarComplemento(TArchivosDiccionario*, TRegGlobalIng*, uint8_t&, int32_t&, int32_t&, bool,
                       bool, bool, int32_t, bool) {
  return {};
}

// TODO(ExpandirExpresionDividida): not built yet; answers "nothing decided".
bool ExpandirExpresionDividida(TArchivosDiccionario*, TRegGlobalIng*, uint8_t) { return {}; }

// TODO(ExtenderOrdinalesEnCifras): not built yet; answers "nothing decided".
bool ExtenderOrdinalesEnCifras(TArchivosDiccionario*, TRegGlobalIng*, int32_t&, bool, bool,
                               int32_t&) {
  return {};
}

// TODO(ExtenderSustantivosCompuestos): not built yet; answers "nothing decided".
bool ExtenderSustantivosCompuestos(TArchivosDiccionario*, TRegGlobalIng*, int32_t&) { return true; }

// Takes the first sense with a link, which need not be sense 0. On -1 the output arguments keep
// their old values, so test the result before reading them.
int32_t ObtenerEnlaceDeExpresion(TRegGlobalIng* estado, int32_t posicion, uint8_t& length,
                                 uint8_t& clase, uint8_t& plural, uint8_t& tipo) {
  if (estado == nullptr) return -1;
  const int32_t cuantas = ContarAcepciones(estado, posicion);
  for (int32_t j = 0; j < cuantas; ++j) {
    const TRegAcepcion* r = RegistroDeAcepcion(estado, posicion, j);
    // Position 0 is a valid link; only negative values mean none.
    if (r == nullptr || r->PosicionExpresion < 0) continue;
    length = r->DatoExpresion3;
    clase = r->DatoExpresion1;
    plural = r->TipoDeEnlaceExpresion;
    tipo = r->DatoExpresion2;
    return r->PosicionExpresion;
  }
  return -1;
}

bool RetrocederPalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t tipo) {
  if (estado == nullptr) return false;
  TRegGlobalIng& e = *estado;
  const int32_t actual = e.PalabraActual;
  // The cursor never backs past the restart position.
  if (actual <= 0 || actual == e.PosicionDeReinicio) return false;
  const int32_t previa = actual - 1;
  const char letra = e.LetrasAsignadas[previa];
  const uint8_t acepcion = e.AcepcionElegida[previa];
  if (letra != 'A' && letra != 'H') return false;

  e.PalabraActual = previa;
  e.LetrasAsignadas[previa] = '\0';
  if (ExpandirExpresionDividida(contexto, estado, tipo)) {
    // A reduced clause opened on the word now belongs to the joined expression.
    if (e.ProfundidadDeClausula > 1) {
      TNivelDeClausula& nivel = e.NivelesDeClausula[e.ProfundidadDeClausula];
      const uint8_t clase = nivel.MarcoDeClausula.Tipo;
      // An end of -255 counts as still open. With previa = 5, a level starting at 4 is dropped if
      // its end is -255 or 5, but kept if it is 4.
      if ((clase == 20 || clase == 21) && nivel.InicioDeClausula <= previa &&
          (nivel.FinDeClausula == -255 || nivel.FinDeClausula >= previa)) {
        // The level is reset before the depth drops, so no stale end or type remains in its slot.
        nivel.FinDeClausula = -255;
        nivel.MarcoDeClausula.Tipo = 0;
        --e.ProfundidadDeClausula;
      }
    }
    return true;
  }
  // Failure restores the cursor, letter and sense saved above; the letter at the cursor is
  // cleared, leaving that word unassigned.
  e.PalabraActual = actual;
  e.LetrasAsignadas[previa] = letra;
  e.AcepcionElegida[previa] = acepcion;
  e.LetrasAsignadas[actual] = '\0';
  return false;
}

}  // namespace parlino
