/*
 * Runs clause-level steps that test the words around the current one, commit or apply what fits,
 * and answer with a code or a flag. The category tests leave the sense they matched in
 * AcepcionEncontrada, and a commit takes its letter and sense from LetraPendiente and
 * AcepcionPendiente, so a sense must be taken before another probe replaces it. The steps share
 * the clause verb, VerboDeClausula: one sets it from the coordinated verb, and the bare-verb and
 * pending-expression steps start from it. A refused commit is reported apart from finding nothing,
 * because the analysis has then moved.
 */
#include "qtxpro/engine/english_spanish/clauses/CoordinatedClauseVerbs.h"

#include <cstring>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveAdverbGroup.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/ApplyVerbExpression.h"
#include "qtxpro/engine/english_spanish/phrases/CausativeVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ConstructionDispatcher.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WhoseSelfStep.h"

namespace parlino {

namespace {

// Only the yes or no matters to the callers here; the end and the predicate flag are dropped.
bool Sujeto(TArchivosDiccionario* c, TRegGlobalIng* e, uint8_t modo, int32_t p) {
  int32_t fin = -1;
  uint8_t predicado = 0;
  return ReconocerSujeto(c, e, modo, 0, 0, fin, predicado, p, 0, 0, 0);
}

// Must follow the category test of the current word directly, since it commits whatever sense that
// test left in AcepcionEncontrada.
bool Confirmar(TArchivosDiccionario* c, TRegGlobalIng* e, char letra) {
  e->LetraPendiente = letra;
  e->AcepcionPendiente = e->AcepcionEncontrada;
  return ConfirmarPalabraYAvanzar(c, e);
}

// The whose/self rules' codes as this step answers them; -1 for the codes it does not map.
int32_t CodigoDeWhoseSelf(int32_t codigo) {
  // Codes 6 to 8 fold into 6 and the later ones close the gap: 9 becomes 7 and 17 becomes 15. For
  // 0, 5 and the rest, -1 lets the pronoun series go on.
  if (codigo >= 1 && codigo <= 4) return codigo;
  if (codigo >= 6 && codigo <= 8) return 6;
  if (codigo >= 9 && codigo <= 17) return codigo - 2;
  return -1;
}

}  // namespace

int32_t AnalizarPronombreReflexivo(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  if (e->PosicionDePreposicion < 0) return 0;
  if (!PuedeSerCategoria(contexto, e, e->PalabraActual, 'F', 2)) return 0;
  if (Sujeto(contexto, e, 1, e->PalabraActual)) return 0;
  // Each turn commits at least the pronoun, so the series ends with the sentence.
  for (;;) {
    // Tested again although the checks above passed, because the subject probe comes between and
    // the commit needs the pronoun's own sense.
    if (!PuedeSerCategoria(contexto, e, e->PalabraActual, 'F', 2)) return 0;
    const int32_t pronombre = e->PalabraActual;
    if (!Confirmar(contexto, e, 'F')) return 1;
    char texto[kBytesDePatronWhoseSelf] = {};
    uint8_t sentidos[kBytesDePatronWhoseSelf] = {};
    const int32_t codigo = CodigoDeWhoseSelf(AnalizarWhoseSelf(contexto, e, 0, texto, sentidos));
    if (codigo >= 0) return codigo;
    const int32_t p = e->PalabraActual;
    // The clause-word step commits a comma it meets, so the separator may already stand
    // committed just before the next pronoun.
    if (p == pronombre + 2 && e->LetrasAsignadas[p - 1] == ',' &&
        PuedeSerCategoria(contexto, e, p, 'F', 2)) {
      if (Sujeto(contexto, e, 5, p)) {
        ReiniciarAnalisis(contexto, e, 1);
        return 1;
      }
      continue;
    }
    const bool coma = PuedeSerCategoria(contexto, e, p, ',', 0);
    if (!coma && !PuedeSerCategoria(contexto, e, p, 'B', 1)) return 0;
    // Kept now because the test of the next word replaces AcepcionEncontrada. The separator is
    // committed only once a further pronoun is known to follow it.
    const int32_t separador = e->AcepcionEncontrada;
    if (!PuedeSerCategoria(contexto, e, p + 1, 'F', 2)) return 0;
    e->LetraPendiente = coma ? ',' : 'B';
    e->AcepcionPendiente = separador;
    if (!ConfirmarPalabraYAvanzar(contexto, e)) return 1;
    // Only a comma gets this subject test; after a conjunction the next pronoun is taken as one
    // more object.
    if (coma && Sujeto(contexto, e, 5, e->PalabraActual)) {
      ReiniciarAnalisis(contexto, e, 1);
      return 1;
    }
  }
}

int32_t AnalizarVerboDeClausulaCoordinada(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  const int32_t x = e->PosicionVerboCoordinado;
  // Reads the letter and sense already committed before the verb, so "nor" counts only once it
  // stands as a conjunction.
  const bool nor = x > 0 && e->LetrasAsignadas[x - 1] == 'B' &&
                   EsTextoInglesAcepcion(e, x - 1, e->AcepcionElegida[x - 1], "nor");
  if (e->BanderaDeSerie == 1 && !nor) return 0;
  // The verb is made clause verb before the search, and taken out again if no expression is found;
  // it comes back below only if an adjective phrase follows.
  e->VerboDeClausula = x;
  e->LongitudDeExpresionVerbal = BuscarExpresionVerbal(contexto, e, x, e->PalabraActual);
  if (e->LongitudDeExpresionVerbal <= 0) {
    e->VerboDeClausula = -1;
  } else {
    if (x > 0 && e->LetrasAsignadas[x - 1] == 'C' &&
        ObtenerSubcategoriaAcepcion(e, x - 1, e->AcepcionElegida[x - 1]) == 5) {
      // This class also makes AplicarExpresionVerbalPendiente answer 0 for the clause.
      e->ClaseDeClausula = 1;
    }
    ClasificarConstruccionEnPalabra(contexto, e, 0, 1, 0);
    if (e->ExpresionConSujetoPrincipal != 0 && x >= 0) {
      const int32_t s = e->AcepcionElegida[x];
      // Slot 0 is read whatever the current subject level is, so the verb agrees with the main
      // subject and not with that of an inner clause.
      const auto& r = e->RanurasDeSujeto;
      PonerPersonaAcepcion(e, x, s, r.PersonaDeSujeto[0]);
      PonerRasgoVerbalAcepcion(e, x, s, r.RasgoVerbalDeSujeto[0]);
      PonerGeneroAcepcion(e, x, s, r.GeneroDeSujeto[0]);
    }
    return 1;
  }
  int32_t fin = -1;
  if (!ReconocerFraseAdjetival(contexto, e, -1, e->PalabraActual, fin, false)) return 0;
  e->VerboDeClausula = x;
  e->VerboCopulativo = x;
  int32_t salida = 0;
  // A result of 0 ends the step here, and only codes 1 and 2 are passed on. Otherwise the step
  // goes on, and any salida but 1, 2 or 4 becomes 3.
  if (AplicarReglasBothEnoughOwn(contexto, e, x, salida) == 0) {
    return salida == 1 || salida == 2 ? salida : 0;
  }
  if (x >= 0 && EsTextoInglesAcepcion(e, x, 0, "be")) {
    // The string of committed letters ends at the last committed word, which bounds the search.
    // The first adjective after "be" decides between "ser" and "estar" through its subcategory.
    const auto asignadas = static_cast<int32_t>(std::strlen(e->LetrasAsignadas.Texto()));
    for (int32_t q = x + 1; q < asignadas; ++q) {
      if (e->LetrasAsignadas[q] == 'A') {
        ElegirSerOEstar(contexto, e, x, ObtenerSubcategoriaAcepcion(e, q, e->AcepcionElegida[q]));
        break;
      }
    }
  }
  return salida == 1 || salida == 2 || salida == 4 ? salida : 3;
}

bool ConfirmarVerboSinTo(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t& rechazo) {
  rechazo = 0;
  const int32_t v = e->VerboDeClausula;
  if (v < 0) return false;
  const int32_t atributo = ObtenerAtributo2InglesAcepcion(e, v, e->AcepcionElegida[v]);
  if (atributo != 6 && atributo != 7) return false;
  if (e->IndicadorComplementoInfinitivo != 0 || e->IndicadorVerboCausativo == 0) return false;
  char* letras = e->PatronesDeTrabajo[0].data();
  auto* sentidos = reinterpret_cast<uint8_t*>(e->PatronesDeTrabajo[1].data());
  int32_t posterior = 0;
  // The run is read from the word after desde, so desde + n is its last word: with the current
  // word at 5 and two letters, desde is 4 and the verb is 6.
  const int32_t desde = e->PalabraActual - 1;
  if (!ReconocerSerieDeAdverbios(contexto, e, desde, 2, 6, letras, sentidos, posterior)) return false;
  const auto n = static_cast<int32_t>(strnlen(letras, e->PatronesDeTrabajo[0].size()));
  if (n <= 0 || !EsVerboEnPresente(contexto, e, desde + n)) return false;
  if (!ConfirmarPatron(contexto, e, letras, sentidos)) {
    // Tells the caller that the false comes from a refused commit and not from a run that did not
    // fit.
    rechazo = 1;
    return false;
  }
  // The commit has moved the current word past the run, so the verb is looked up backwards from
  // there.
  FijarVerboActual(contexto, e, BuscarPalabraAnterior(e, e->PalabraActual, 1));
  return true;
}

int32_t AplicarExpresionVerbalPendiente(TArchivosDiccionario* contexto, TRegGlobalIng* e,
                                        uint8_t /*indicador*/) {
  // The pending expression must be the registered one; two equal values of -1 mean there is none.
  if (e->ExpresionPendiente != e->ExpresionPendienteRegistrada || e->ExpresionPendiente < 0 ||
      e->ClaseDeClausula == 1 || e->LongitudDeExpresionVerbal <= 0 || e->NumeroDeExpresiones <= 0) {
    return 0;
  }
  const int32_t v = e->VerboDeClausula;
  // The sense is saved before the checkpoint is restored and the expression applied.
  if (v >= 0) e->AcepcionVerboDeClausula = e->AcepcionElegida[v];
  // A start of 3 and a length of 2 make 4 the last word. If it can be a derived personal pronoun,
  // checkpoint 3 is restored before the expression is applied.
  const int32_t ultima = e->InicioDeExpresionVerbal + e->LongitudDeExpresionVerbal - 1;
  if (PuedeSerCategoria(contexto, e, ultima, 'F', 2)) RestaurarPuntoDeControl(contexto, e, 3);
  int32_t aplicada = 0;
  int32_t acepcion = 0;
  AplicarExpresionVerbal(contexto, e, -1, 0, aplicada, acepcion, 0);
  e->ValorExpresionVerbal = e->VerboDeClausula;
  // Clearing the registration keeps the same expression from being applied twice: the next call
  // fails the first test until one is registered again.
  e->ExpresionPendienteRegistrada = -1;
  const int32_t codigo = AnalizarVerboCausativo(contexto, e, 1);
  // A 0 here can also follow an applied expression, when the causative rules gave no code from 1
  // to 9.
  return codigo >= 1 && codigo <= 9 ? codigo : 0;
}

}  // namespace parlino
