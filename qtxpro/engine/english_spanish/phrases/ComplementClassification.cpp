/*
 * Decides what follows a verb: it measures the expression open at the current word, looks for a
 * complement after it and turns the outcome into an action code. The length found by
 * BuscarExpresionVerbal is kept in the shared sentence state, and MedirComplementoDeExpresion
 * reads it from there, so the search has to come first. The head and the subject-like flag then go
 * to ElegirExpresionSegunComplemento, with the causative rules as a last resort. When nothing is
 * chosen, the stored expression is cleared.
 */
#include "qtxpro/engine/english_spanish/phrases/ComplementClassification.h"

#include <array>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/CandidateVerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/CausativeVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/ExpressionByComplement.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

namespace parlino {

namespace {

bool EnOracion(int32_t p) { return p >= 0 && p <= kUltimaPalabra; }

// Adverbs committed between the verb and the expression's start: the expression still "starts
// right after the verb" when only they stand between.
int32_t AdverbiosTrasVerbo(const TRegGlobalIng* e, int32_t verbo, int32_t inicio) {
  // With the verb at 3 and the expression at 6, words 4 and 5 both committed as 'C' give 6 - 3 - 2
  // = 1, which ExpresionTrasVerbo accepts; if only one is 'C' the result is 2 and it refuses. A
  // start at or before the verb gives 0 or less, so it is refused too.
  int32_t n = 0;
  for (int32_t w = verbo + 1; w < inicio && EnOracion(w); ++w) {
    if (e->LetrasAsignadas[w] == 'C') ++n;
  }
  return n;
}

bool ExpresionTrasVerbo(const TRegGlobalIng* e) {
  const int32_t v = e->VerboDeClausula;
  if (!EnOracion(v)) return false;
  const int32_t inicio = e->PosicionExpresionesCandidatas;
  return inicio - v - AdverbiosTrasVerbo(e, v, inicio) == 1;
}

// The causative rules' kinds 1..9 as this step's action codes.
constexpr std::array<int32_t, 10> kCodigoCausativo = {0, 2, 3, 4, 8, 1, 5, 11, 9, 13};

}  // namespace

int32_t MedirComplementoDeExpresion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    uint8_t scanner, int32_t& complementFound, int32_t& subjectLike,
                                    int32_t& head) {
  TRegGlobalIng* e = estado;
  complementFound = 0;
  subjectLike = 0;
  head = -1;
  // The length counts the verb, which lies outside the span: at word 5 with length 3 the
  // expression covers 5 and 6, so fin is 6 and the complement is sought from 7.
  const int32_t l = e->LongitudDeExpresionVerbal;
  const int32_t fin = e->PalabraActual + l - 2;

  // An expression whose Spanish ends in a preposition ("soñar con") keeps "you"/"it" before a
  // verb as its object.
  int32_t numero = 0;
  const bool preposicional = BuscarExpresionConPreposicion(e, l, 1, numero);

  uint8_t partido = scanner;
  int32_t lista = -1;
  bool hallado = BuscarComplemento(contexto, e, partido, lista, head, false, false, preposicional,
                                   fin + 1, false);
  if (!hallado) {
    head = -1;
    if (EsTextoDeTokenPalabra(e, fin + 1, "'s") && PuedeSerCategoria(contexto, e, fin + 2, 'H', 0)) {
      hallado = true;
      head = fin + 2;
    }
  }

  // The four readings in the block below need both blocking flags at zero; the later test on
  // VerboDeReglasAlsoSelfPlease applies even when they are set. The v >= 0 checks keep two unset
  // positions of -1 from counting as the same verb.
  const int32_t v = e->VerboDeClausula;
  bool comoSujeto = false;
  if (e->SujetoPendiente == 0 && e->IndicadorReglasThatWhichEverything == 0) {
    comoSujeto = (e->ProgresoDeClausula == 1 && e->ReglasDeVerbo == 0) ||
                 (e->ComplementoPendiente != 0 && e->PronombreRelativoAbierto != 0) ||
                 (e->TransferenciaDeComplemento != 0 && !hallado && ExpresionTrasVerbo(e)) ||
                 (e->VerboComparativo == v && v >= 0 && !hallado);
  }
  if (!comoSujeto && v >= 0 && v == e->VerboDeReglasAlsoSelfPlease) comoSujeto = true;

  // A series of adverbs recognized from fin cancels the complement. This must precede the discard
  // below, which depends on no complement being left.
  if (comoSujeto && e->SujetoPendiente == 0 && e->ProgresoDeClausula == 1 && hallado) {
    char patron[kMaxPalabrasPorOracion + 1] = {};
    uint8_t acepciones[kMaxPalabrasPorOracion + 1] = {};
    int32_t forma = 0;
    if (ReconocerSerieDeAdverbios(contexto, e, fin, e->NumeroDeSujeto, 6, patron, acepciones,
                                  forma)) {
      hallado = false;
      head = -1;
    }
  }

  const int32_t anterior = e->PosicionVerboAnterior;
  // Overrides every subject-like reading above, so the candidates are then not discarded, even if
  // the adverb test has just cleared the complement.
  if (e->ComplementoPendiente != 0 && e->ProgresoDeClausula == 1 && EnOracion(anterior) &&
      EsVerboConOracionQue(e, anterior, e->AcepcionElegida[anterior])) {
    comoSujeto = false;
  }

  if (comoSujeto && !hallado) DescartarExpresionesDeConstruccion2(e, l);

  complementFound = hallado ? 1 : 0;
  subjectLike = comoSujeto ? 1 : 0;
  return 0;
}

int32_t ClasificarComplementoVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    uint8_t scanner) {
  TRegGlobalIng* e = estado;
  const int32_t p = e->PalabraActual;
  if (e->ComplementoCerrado != 0 || p < e->UltimaPosicionConExpresion) return 0;
  if (e->ParticipioPendiente != 0 &&
      (EsPreposicionTo(contexto, e, p, -1) || PuedeSerCategoria(contexto, e, p, 'F', 2))) {
    return 0;
  }
  // The search runs once per position. A repeated call at the same word reuses the stored length,
  // including a 0 left by sinExpresion, so a dropped expression does not come back.
  if (p > e->UltimaPosicionConExpresion) {
    e->UltimaPosicionConExpresion = p;
    e->LongitudDeExpresionVerbal = BuscarExpresionVerbal(contexto, e, e->VerboDeClausula, p);
  }

  // The choice by the complement reads the candidates' own length: an expression dropped here
  // must be gone for it too.
  auto sinExpresion = [e] {
    e->ValorExpresionesCandidatas = 0;
    e->LongitudDeExpresionVerbal = 0;
  };

  // Start values for a one-word expression, which is not measured.
  int32_t hallado = 0;
  int32_t comoSujeto = 0;
  int32_t cabeza = -1;
  if (e->LongitudDeExpresionVerbal > 1) {
    // "said that he left": the expression ending before a conjunction and its clause goes.
    const int32_t fin = p + e->LongitudDeExpresionVerbal - 2;
    int32_t finDeSujeto = -1;
    uint8_t marca = 0;
    if (PuedeSerCategoria(contexto, e, fin, 'B', 2) &&
        ReconocerSujeto(contexto, e, 1, 0, 0, finDeSujeto, marca, fin + 1, 0, 0, 0)) {
      sinExpresion();
    }
  }
  // Tested again because the conjunction check may have just set the length to 0.
  if (e->LongitudDeExpresionVerbal > 1) {
    MedirComplementoDeExpresion(contexto, e, scanner, hallado, comoSujeto, cabeza);
  }
  // A subject-like complement keeps the expression only if a candidate of construction 1 has the
  // measured length; otherwise the choice below is never reached.
  if (comoSujeto != 0) {
    int32_t numero = 0;
    if (!BuscarExpresionPorConstruccion(e, e->LongitudDeExpresionVerbal, 1, numero)) {
      sinExpresion();
      return 0;
    }
  }

  // Also runs for lengths 0 and 1, then with the start values: not subject-like and head -1.
  const int32_t elegido = ElegirExpresionSegunComplemento(
      contexto, e, 0, 0, scanner == 0 ? 1 : 0, comoSujeto, scanner, cabeza);
  if (elegido == 10) return 9;
  if (elegido != 0) return elegido;

  const int32_t v = e->VerboDeClausula;
  // ComplementoCerrado was zero on entry, so this branch is taken only if one of the calls above
  // has set it.
  if (e->ComplementoCerrado != 0 && EnOracion(v) &&
      ObtenerNumeroInglesAcepcion(e, v, e->AcepcionElegida[v]) == 1) {
    // Kind 6 becomes action 5 and kind 7 becomes 11; kind 8 gives 9, the same action as choice 10
    // above. A result outside 1 to 9 falls through and drops the expression.
    const int32_t clase = AnalizarVerboCausativo(contexto, e, 0);
    if (clase >= 1 && clase <= 9) return kCodigoCausativo[static_cast<size_t>(clase)];
  }
  sinExpresion();
  return 0;
}

}  // namespace parlino
