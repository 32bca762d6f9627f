/*
 * Helps the English parser decide whether a comma opens an enumeration, and rewinds a sentence to
 * a clause start so that it can be analysed again. Both jobs work on the shared TRegGlobalIng
 * state: the enumeration test runs phrase recognizers over it, and the rewind replaces it from a
 * checkpoint and then repairs the cursor and clause level.
 */
#include "qtxpro/engine/english/parse/AnalysisRestart.h"

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english/lexical/CategoryTest.h"
#include "qtxpro/engine/english/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english/phrases/VerbGroupRecognizer.h"

namespace parlino {

bool EsEnumeracionTrasComa(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t c) {
  // Word c is the one after the comma, so the comma itself is looked for at c - 1.
  if (estado == nullptr || !PuedeSerCategoria(contexto, estado, c - 1, ',', 0)) return false;
  // A verb reading followed by an 'I' or 'A' reading is refused before any phrase is tried.
  if (PuedeSerCategoriaEnSubcategoriasComunes(contexto, estado, c, 'K') &&
      (PuedeSerCategoria(contexto, estado, c + 1, 'I', 0) ||
       PuedeSerCategoria(contexto, estado, c + 1, 'A', 0))) {
    return false;
  }
  // Each phrase moves d on, so the walk ends within the sentence.
  const int32_t palabras = ContarPalabrasDeOracion(estado);
  // Example: with c = 4 and a phrase ending at 5, a comma at 6 answers true; otherwise the next
  // phrase is tried from 6.
  for (int32_t d = c; d < palabras;) {
    int32_t fin = -1;
    const bool frase = ReconocerFraseNominal(contexto, estado, d, d, fin, 1, 0) ||
                       (PuedeSerCategoria(contexto, estado, d, 'G', 0) &&
                        ReconocerFraseNominal(contexto, estado, d + 1, d + 1, fin, 1, 0));
    // An end before d would stop the walk from advancing, so it counts as no phrase.
    if (!frase || fin < d) break;
    if (PuedeSerCategoria(contexto, estado, fin + 1, ',', 0) ||
        PuedeSerCategoria(contexto, estado, fin + 1, 'B', 1)) {
      return true;
    }
    d = fin + 1;
  }
  // Asked for what the verb-group test leaves recorded in the state.
  if (ReconocerGrupoVerbal(contexto, estado, -1, c, 3, 0)) {
    uint8_t igual = 0;
    PrefiereLecturaVerbal(contexto, estado, 3, igual, c);
  }
  return false;
}

int32_t ObtenerPosicionInglesaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  const TRegAcepcion* r = RegistroDeAcepcion(estado, palabra, acepcion);
  return r == nullptr ? 0 : r->PosicionInglesa;
}

int32_t RestaurarInicioDeAnalisis(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  if (estado == nullptr) return 0;
  TRegGlobalIng& e = *estado;
  // Kept before the restore, which may overwrite it, then put back at the end and returned.
  const uint8_t marca = e.AlInicioDeOracion;
  RestaurarPuntoDeControl(contexto, estado, kPuntoDeInicioDeAnalisis);
  int32_t inicio = e.InicioDeClausulaActual;
  const int32_t palabras = ContarPalabrasDeOracion(estado);
  // The start comes from the restored state; one outside the sentence or past the restored cursor
  // falls back to word 0.
  if (inicio < 0 || inicio > palabras || inicio > e.PalabraActual) inicio = 0;
  e.PalabraActual = inicio;
  e.LetrasAsignadas[inicio] = '\0';
  ReiniciarAnalisis(contexto, estado, 1);
  // A restart at word 0 with no clause level open gets level 1, with its end left open.
  if (e.ProfundidadDeClausula == 0 && e.PalabraActual == 0) {
    e.ProfundidadDeClausula = 1;
    e.NivelesDeClausula[1].InicioDeClausula = 0;
    e.NivelesDeClausula[1].FinDeClausula = kFinDeClausulaAbierta;
  }
  e.AlInicioDeOracion = marca;
  return marca;
}

}  // namespace parlino
