/*
 * Decides what happens after a linking verb whose chosen sense has subcategory 6. Two whole
 * patterns, "be" + participle + "to" and "be to" + infinitive, are tried first and rewrite the
 * clause's verb themselves. Otherwise, if an expression stands in the right place after the verb,
 * participles are tried, and then the words after the expression pick one of its candidate
 * renderings. Words, senses, candidates and the clause verb live in the shared sentence state, so
 * the steps depend on their order. The answer is an end code for the construction or a jump to
 * another stage.
 */
#include "qtxpro/engine/english_spanish/phrases/LinkingVerbExpressions.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveAdverbGroup.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseComplementStep.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/english_spanish/clauses/SecondVerbAgreement.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/SmallClauseTests.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/parse/VerbRules.h"
#include "qtxpro/engine/english_spanish/phrases/ApplyVerbExpression.h"
#include "qtxpro/engine/english_spanish/phrases/CandidateVerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ExpressionEnd.h"
#include "qtxpro/engine/english_spanish/phrases/InfinitivesAgesSerEstar.h"
#include "qtxpro/engine/english_spanish/phrases/VerbAsAdjective.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseOpeners.h"
#include "qtxpro/engine/english_spanish/word_order/DegreeWords.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {
namespace {

// A positive answer leaves the matching sense in AcepcionEncontrada, which callers read right
// afterwards. A further test in between can replace that sense, so keep the read next to the test
// that it belongs to.
bool Puede(TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t p, char letra,
           uint8_t subcategoria = 0) {
  return PuedeSerCategoria(ctx, e, p, letra, subcategoria);
}

// Shared exit for the choice by what follows, whether or not a candidate was applied. The other
// jumps into the same stage enter it at kPasoSegundaMirada instead.
TSalidaDeEtapa AlInfinitivo() {
  return SaltarAEtapa(kEtapaInfinitivoYSerOEstar, kPasoInfinitivoTrasExpresion);
}

// "it is expected to rain": the participle takes the place of "be" (its
// tense, person 3) and "to" is left untranslated.
bool PasivaConInfinitivo(TArchivosDiccionario* ctx, TRegGlobalIng* e) {
  const int32_t v = e->VerboDeClausula;
  const int32_t c = e->PalabraActual;
  // The participle must touch "be": with "is" at 1 it has to be at 2, so an adverb between them
  // rules the pattern out.
  if (c != v + 1 || e->NivelDeSujetoActual != 0 || !EsVerboConTexto(e, "be")) return false;
  if (!Puede(ctx, e, c, 'L') && !TieneAcepcionConTiempoComparado(ctx, e, c, 0, 20, 0)) return false;
  // Holds the sense found by whichever of the two tests succeeded. It is the fallback when the
  // participle has no usable preselected sense.
  const int32_t sentidoL = e->AcepcionEncontrada;
  if (!EsVerboConOracionQue(e, c, sentidoL)) return false;
  std::array<uint8_t, 8> acepciones{};
  std::array<char, 8> letras{};
  int32_t n = 0;
  if (!ReconocerInfinitivoConTo(ctx, e, c, acepciones, letras, n)) return false;
  TNivelDeClausula& nivel = e->NivelesDeClausula[e->ProfundidadDeClausula];
  // A frame type that is already set is kept; 13 goes only into an empty one.
  if (nivel.MarcoDeClausula.Tipo == 0) nivel.MarcoDeClausula.Tipo = 13;
  const int32_t jv = e->AcepcionElegida[v];
  e->LetraPendiente = 'K';
  // An undetermined word takes the sense found above, any other word its preselected sense. If
  // that preselection is still the pending marker, the next line falls back to the found sense
  // too.
  e->AcepcionPendiente = EsPalabraIndeterminada(e, c, 'L') ? sentidoL : e->AcepcionPreseleccionada[c];
  if (e->AcepcionPendiente == kAcepcionPendiente) e->AcepcionPendiente = sentidoL;
  ConfirmarPalabraYAvanzar(ctx, e);
  ElegirAcepcionDeVerbo(ctx, e, c, 2);
  // Read after the verb sense choice, which works on the word just committed, so that tense and
  // person land on the sense that stays.
  const int32_t jc = e->AcepcionElegida[c];
  PonerTiempoVerbalAcepcion(e, c, jc, static_cast<uint8_t>(ObtenerTiempoVerbalAcepcion(e, v, jv)));
  PonerPersonaAcepcion(e, c, jc, 3);
  // "to" keeps no category; the infinitive reads as a present.
  const char corte[2] = {' ', '\0'};
  const uint8_t sentidoCero[1] = {0};
  // The pattern starts at the word after the participle. With "expected" at 2 and n = 2 for "to
  // rain", the infinitive is word 4 and its sense is entry n - 1 = 1.
  const int32_t infinitivo = c + n;
  ConfirmarPatron(ctx, e, corte, sentidoCero);
  if (n >= 2) PonerTiempoVerbalAcepcion(e, infinitivo, acepciones[static_cast<std::size_t>(n - 1)], 1);
  const int32_t nivelDeSujeto = e->NivelDeSujetoActual;
  TRanurasDeSujeto& r = e->RanurasDeSujeto;
  // Person, gender and verb feature of "be" are copied into both the main and the alternate
  // subject slots. They are read here because "be" loses its category a few lines below.
  const auto persona = static_cast<uint8_t>(ObtenerPersonaAcepcion(e, v, jv));
  const uint8_t genero = ObtenerGeneroAcepcion(e, v, jv);
  const auto rasgo = static_cast<uint8_t>(ObtenerRasgoVerbalAcepcion(e, v, jv));
  r.PersonaDeSujeto[nivelDeSujeto] = r.PersonaDeSujetoAlterna[nivelDeSujeto] = persona;
  r.GeneroDeSujeto[nivelDeSujeto] = r.GeneroDeSujetoAlterno[nivelDeSujeto] = genero;
  r.RasgoVerbalDeSujeto[nivelDeSujeto] = r.RasgoVerbalDeSujetoAlterno[nivelDeSujeto] = rasgo;
  AnularCategoriaDePalabra(e, v);
  if (e->PosicionVerboPrincipal == v) e->PosicionVerboPrincipal = -1;
  // From here on the clause has no verb position. The stage returns straight after this function
  // succeeds, so nothing in it uses -1 as a word index.
  e->VerboDeClausula = -1;
  e->SujetoTrasVerbo = 0;
  e->DentroDeSubordinada = 0;
  e->NumeroDeSujeto = 2;
  return true;
}

// "is to be done": the infinitive after "to" (in the sense the pattern recorded) is "be", and
// after it adverbs and a participle with a verb sense that takes the clause's subject as its
// object.
bool PasivaDeBeTo(TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t to) {
  // Relies on the work pattern left by InfinitivoTrasPalabra, so that call has to come first. Row
  // 0 holds letters up to a null and row 1 the matching senses.
  const auto& patron = e->PatronesDeTrabajo;
  const auto largo =
      static_cast<int32_t>(std::find(patron[0].begin(), patron[0].end(), '\0') - patron[0].begin());
  if (largo <= 0) return false;
  // The last letter of the pattern belongs to the infinitive. With "to" at word 2 and a one-letter
  // pattern, the infinitive is word 3 and its sense is entry 0 of row 1.
  const int32_t infinitivo = to + largo;
  const auto sentido = static_cast<uint8_t>(patron[1][static_cast<std::size_t>(largo - 1)]);
  if (!EsTextoInglesAcepcion(e, infinitivo, sentido, "be") ||
      !ReconocerAdverbiosYParticipio(ctx, e, infinitivo, nullptr, nullptr, kMaxLetrasDePatronDeSondeo)) {
    return false;
  }
  // The recognizer's value is the distance from the infinitive to the participle: for "to be done"
  // with "be" at 3 and a distance of 1, the participle is word 4.
  const int32_t participio = infinitivo + e->ValorAdverbiosYParticipio;
  return BuscarAcepcionVerbalParaComplemento(ctx, e, participio, 1, TipoDeSujetoDeNivel(e, 0), 0);
}

// "you are to leave now": "be to" + infinitive; the infinitive becomes the
// clause's verb.
bool BeTo(TArchivosDiccionario* ctx, TRegGlobalIng* e) {
  const int32_t c = e->PalabraActual;
  const int32_t largo = e->ValorExpresionesCandidatas;
  // The subject has to be of type 2 unless the clause is marked as having an abstract subject.
  if (TipoDeSujetoDeNivel(e, 0) != 2 && e->SujetoAbstracto == 0) return false;
  if (largo != 2 && largo != 3) return false;
  if (InfinitivoTrasPalabra(ctx, e, c) == 0) return false;
  if (!EsVerboConTexto(e, "be") || !EsPreposicionTo(ctx, e, c, -1)) return false;
  // "Is to be done" is refused here and left to the later checks. The test also needs the work
  // pattern that InfinitivoTrasPalabra has just filled.
  if (PasivaDeBeTo(ctx, e, c)) return false;
  // This is a copy, not a reference. The steps below work on the shared state, so the pattern is
  // put back just before it is confirmed.
  const auto patron = e->PatronesDeTrabajo;
  ElegirSerOEstar(ctx, e, e->VerboCopulativo, 2);
  e->ValorExpresionesCandidatas = 0;
  e->ValorComplementoVerbal = 0;
  e->ValorComplementoVerbal2 = 0;
  // "to" is committed without a category, which moves the current word on to where the saved
  // pattern begins.
  ConfirmarPalabraSinCategoria(ctx, e);
  e->PatronesDeTrabajo = patron;
  ConfirmarPatron(ctx, e, e->PatronesDeTrabajo[0].data(),
                  reinterpret_cast<const uint8_t*>(e->PatronesDeTrabajo[1].data()));
  // Remembers "be" before the clause verb moves to the word just before the current one, that is,
  // the last word of the confirmed pattern. The person step below needs both positions.
  const int32_t previo = e->VerboDeClausula;
  FijarVerboActual(ctx, e, BuscarPalabraAnterior(e, e->PalabraActual, 1));
  e->ProgresoDeClausula = 3;
  TomarPersonaDePosesivo(ctx, e, previo, e->VerboDeClausula, 0);
  // Drops the leading joined words that lie before the current word and shifts the rest down. With
  // {2, 5, 7} and current word 4, quitar is 1 and {5, 7} remains. The scan stops at the first word
  // not before the current one, so it counts on ascending order.
  int32_t quitar = 0;
  while (quitar < e->NumeroDePalabrasUnidas && e->PalabrasUnidas[quitar] < e->PalabraActual) ++quitar;
  for (int32_t k = quitar; k < e->NumeroDePalabrasUnidas; ++k) {
    e->PalabrasUnidas[k - quitar] = e->PalabrasUnidas[k];
  }
  e->NumeroDePalabrasUnidas -= quitar;
  return true;
}

// The source words the expression covers: its words, each with the further words its widest
// sense spans.
int32_t ContarPalabrasDeExpresion(TRegGlobalIng* e) {
  const int32_t v = e->VerboDeClausula;
  const int32_t palabras = ContarPalabrasDeOracion(e);
  // The verb counts as one word, without looking at its senses. For a length of 2 whose second
  // word has senses spanning 0 and 1 extra words, the result is 1 + 1 + 1 = 3. A length of 1 or
  // less gives 1.
  int32_t n = 1;
  for (int32_t i = 1; i < e->ValorExpresionesCandidatas && v + i < palabras; ++i) {
    int32_t extra = 0;
    const int32_t sentidos = ContarAcepciones(e, v + i);
    for (int32_t j = 0; j < sentidos; ++j) {
      const int32_t x = ObtenerPalabrasExtraAcepcion(e, v + i, j);
      if (x > extra) extra = x;
    }
    n += 1 + extra;
  }
  return n;
}

// The participle after "be" + expression as a committed verb form.
void ConfirmarParticipio(TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t sentido) {
  e->LetraPendiente = 'K';
  e->AcepcionPendiente = sentido;
  // Committing advances the current word, so the position is kept to set the tense on the
  // participle and not on its neighbour.
  const int32_t c = e->PalabraActual;
  ConfirmarPalabraYAvanzar(ctx, e);
  PonerTiempoVerbalAcepcion(e, c, e->AcepcionElegida[c], 20);
}

// "it is known that ...", "he is said to be ...": a participle after "be" that takes a
// that-clause opens the clause after it. Nothing decided answers a jump to the next check.
std::optional<TSalidaDeEtapa> ParticipioQueAbreClausula(TArchivosDiccionario* ctx,
                                                        TRegGlobalIng* e) {
  const int32_t v = e->VerboDeClausula;
  const int32_t c = e->PalabraActual;
  if (!EsVerboConTexto(e, "be") || !PuedeSerCategoriaConTiempoComparado(ctx, e, c, 'A', 20, 0) ||
      !Puede(ctx, e, c, 'K')) {
    return std::nullopt;
  }
  // The 'K' test is the last one in the condition above, so this is the participle's verb sense
  // and not its adjective sense.
  const int32_t sentido = e->AcepcionEncontrada;
  if (!EsVerboConOracionQue(e, c, sentido)) return std::nullopt;
  int32_t finAdj = -1;
  bool ultimo = false;
  if (ReconocerFraseAdjetival(ctx, e, 0, c + 1, finAdj, false)) {
    int32_t salida = 0;
    // Reached when an adjective phrase follows the participle. If the rules apply, results 1 to 4
    // end the construction at once and any other result goes on to the "so/such that" step. If
    // they do not apply, the participle is committed here.
    if (AplicarReglasBothEnoughOwn(ctx, e, v, salida) != 0) {
      switch (salida) {
        case 1: return TerminarConstruccion(9);
        case 2: return TerminarConstruccion(1);
        case 3: return TerminarConstruccion(2);
        case 4: return TerminarConstruccion(4);
        default: break;
      }
    } else {
      ConfirmarParticipio(ctx, e, sentido);
    }
    ultimo = true;
  } else if (v == e->VerboCopulativo && HayItOThatAntes(e, v, v) &&
             [&] {
               // The lambda keeps the subject search, with its two output variables, from running
               // until the cheaper tests on "be" and on the words before it have passed.
               int32_t fin = -1;
               uint8_t marca = 0;
               return ReconocerSujeto(ctx, e, 1, 0, 0, fin, marca, c + 1, 0, 0, 0);
             }()) {
    ConfirmarParticipio(ctx, e, sentido);
    // With "it is known" + subject, the participle is committed first, then the analysis is
    // restarted and the participle's position is recorded as the verb's exit.
    ReiniciarAnalisis(ctx, e, 1);
    e->SalidaDelVerbo = c;
    return TerminarConstruccion(1);
  }
  if (!ultimo) return std::nullopt;
  // From this point the construction always ends, so the expression's length is cleared before the
  // last step chooses the end code.
  e->ValorExpresionesCandidatas = 0;
  switch (TraducirSoSuchThat(ctx, e, e->PalabraActual, 1)) {
    case 4: return TerminarConstruccion(4);
    case 16: return TerminarConstruccion(14);
    default: return TerminarConstruccion(0);
  }
}

// "the door is locked up": a participle that completes "be" reads as the verb of a subject
// expression, or as its adjective.
std::optional<TSalidaDeEtapa> ParticipioQueCompletaBe(TArchivosDiccionario* ctx, TRegGlobalIng* e,
                                                      TLlamadaDeConstruccion& ll) {
  const int32_t v = e->VerboDeClausula;
  const int32_t c = e->PalabraActual;
  // The count includes "be", so 2 means the verb plus one word whose senses span no further words.
  if (ContarPalabrasDeExpresion(e) != 2 || !EsVerboConTexto(e, "be") || !Puede(ctx, e, c, 'L')) {
    return std::nullopt;
  }
  // The measurement needs the current word just after the participle and overwrites the
  // candidates. Both are therefore saved first; the position is restored right away, the
  // candidates only when no subject expression is found.
  e->PalabraActual = c + 1;
  GuardarExpresionesCandidatas(e);
  uint8_t indicador = 0;
  MedirExpresionDeSujeto(ctx, e, c, indicador);
  e->PalabraActual = c;
  e->LetrasAsignadas[c] = '\0';
  const int32_t largo = e->ValorExpresionDeSujeto;
  if (largo > 0) {
    const int32_t q = c + largo;
    // The participle becomes the verb only if the chosen candidate's Spanish text ends in a
    // preposition, the subject level is 0, the clause has no subject recorded and no complement
    // starts at q + 1. An index outside the candidate table leaves it an adjective.
    bool comoVerbo = false;
    const int32_t k = e->ExpresionCandidataElegida;
    if (k >= 1 && k <= e->NumeroDeExpresiones && k < 31) {
      const TExpresionCandidata& x = e->ExpresionesCandidatas[k];
      TTira texto(100, 1);
      if (x.TextoEspanol.Data != nullptr) texto.AssignPChar(x.TextoEspanol.Data);
      comoVerbo = TerminaEnPreposicion(texto) && e->NivelDeSujetoActual == 0 &&
                  e->SujetoDeClausula == 0 && !HayComplementoDesde(ctx, e, q + 1);
    }
    // The answer is not needed; the call sets AcepcionEncontrada to the 'L' sense again, because
    // the tests since the first check may have changed it.
    Puede(ctx, e, c, 'L');
    e->LetraPendiente = comoVerbo ? 'K' : 'A';
    e->AcepcionPendiente = e->AcepcionEncontrada;
    ConfirmarPalabraYAvanzar(ctx, e);
    if (comoVerbo) {
      PonerTiempoVerbalAcepcion(e, c, e->AcepcionElegida[c], 3);
      PonerPersonaAcepcion(e, c, e->AcepcionElegida[c], 3);
    }
    int32_t aplicada = 0;
    ConvertirVerboEnAdjetivo(ctx, e, c, 0, aplicada, 0);
    if (aplicada != 0) {
      e->ComplementoCerrado = 1;
      e->NivelesDeClausula[e->ProfundidadDeClausula].PosicionesDeNivel = {v, v + 1};
      // Read as a verb, the participle's expression replaces "be", which loses its category. Read
      // as an adjective, it leaves "be" as the clause's verb.
      if (comoVerbo) {
        AnularCategoriaDePalabra(e, v);
        e->VerboDeClausula = q;
      }
    }
    AbrirNivelDeClausula(ctx, e);
    return SaltarAEtapa(kEtapaCola);
  }
  RestaurarExpresionesCandidatas(e);
  // The expression was measured above as two words, so a restored length of 0 or more is set to 2
  // and a negative one is left alone.
  if (e->ValorExpresionesCandidatas >= 0) e->ValorExpresionesCandidatas = 2;
  if (ll.ComplementoComoSujeto && !ll.ComplementoHallado) {
    DescartarExpresionesDeConstruccion2(e, e->ValorExpresionesCandidatas);
    if (e->ValorExpresionesCandidatas == 0) return TerminarConstruccion(0);
  }
  return std::nullopt;
}

// The type that chooses a candidate for a complement read as a subject.
int32_t TipoDeSujetoQueElige(const TRegGlobalIng* e) {
  // A pending subject, or a mark from the that/which/everything rules, makes the subject one level
  // up decide.
  const int32_t nivel = e->SujetoPendiente != 0 || e->IndicadorReglasThatWhichEverything != 0 ? 1 : 0;
  return TipoDeSujetoDeNivel(e, nivel);
}

// The type by which a complement read as a subject chooses: the preferred
// subject types of the verb rules when they have one, else the clause's
// subject.
int32_t TipoQueEligeElSujeto(const TRegGlobalIng* e) {
  // The first preferred type counts only while the verb rules are marked as active; the second
  // needs no mark. With the mark at 0 and preferred types 5 and 3, the answer is 3.
  if (e->MarcaDeReglasDeVerbo != 0 && e->TipoDeSujetoPreferido1 > 0) return e->TipoDeSujetoPreferido1;
  if (e->TipoDeSujetoPreferido2 > 0) return e->TipoDeSujetoPreferido2;
  return TipoDeSujetoDeNivel(e, 0);
}

// "the shop is out of bread": "out of" + noun phrase takes the candidate the
// expression search recorded second (length 2) or fourth ("out" + "of",
// length 3) when that candidate is there with that length.
void CandidatoOutOf(TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t& n) {
  if (!EsVerboConTexto(e, "be")) return;
  // The length includes "be". With the expression at word 3, "out of" as one word has length 2 and
  // the noun phrase starts at 3 + 2 - 1 = 4; "out" + "of" has length 3 and it starts at 5.
  const int32_t largo = e->ValorExpresionesCandidatas;
  const int32_t inicio = e->PosicionExpresionesCandidatas;
  int32_t fin = -1;
  int32_t elegido = 0;
  if (largo == 2 && Puede(ctx, e, inicio, 'G') && EsHalladaConTexto(e, inicio, "out of") &&
      FraseNominalDesde(ctx, e, inicio + largo - 1, fin)) {
    elegido = 2;
  } else if (largo == 3 && EsPrimeraConTexto(e, inicio, "out") && EsPrimeraConTexto(e, inicio + 1, "of") &&
             FraseNominalDesde(ctx, e, inicio + largo - 1, fin)) {
    elegido = 4;
  }
  // The caller's choice in n stands unless the fixed candidate exists and has exactly the
  // expression's length.
  if (elegido == 0 || elegido > e->NumeroDeExpresiones) return;
  const TExpresionCandidata& x = e->ExpresionesCandidatas[elegido];
  if (x.Longitud == largo) n = elegido;
}

// An expression ending on a conjunction whose entry has a "que" candidate
// carries the tense of its verb into the clause after it.
void AcuerdoDeTiemposTrasConjuncion(TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t fin,
                                    int32_t entrada) {
  // Whether a "que" candidate exists is all that matters, so its index is not used. An entry of 0,
  // meaning none was found, does nothing.
  int32_t k = 0;
  if (entrada >= 1 && entrada <= e->NumeroDeExpresiones && Puede(ctx, e, fin, 'B', 2) &&
      BuscarExpresionCandidataPorPosicion(e, e->ExpresionesCandidatas[entrada].PosicionDeEntrada, k)) {
    e->ParticipioPendiente = 1;
  }
}

// The complement after the expression chooses among the candidates; `entrada`
// is the expression's entry (the candidate that gave its restriction).
TSalidaDeEtapa EleccionPorLoQueSigue(TArchivosDiccionario* ctx, TRegGlobalIng* e,
                                     TLlamadaDeConstruccion& ll, int32_t entrada) {
  const int32_t v = e->VerboDeClausula;
  const int32_t fin = FinDeExpresion(e);
  const int32_t largo = e->ValorExpresionesCandidatas;
  // True when the expression starts right after the verb and its frame adverbs: verb at 1, one
  // adverb, expression at 3 gives 3 - 1 - 1 = 1. It can be false here for a coordinated verb.
  const bool trasAdverbios = e->PosicionExpresionesCandidatas - v - AdverbiosDelMarco(e) == 1;
  int32_t n = 0;
  if (Puede(ctx, e, fin, 'G')) AnularPosicionesTrasPreposicion(e);
  // The last word can be a preposition or an adverb, so the presence of a complement has to settle
  // which candidate fits.
  if (Puede(ctx, e, fin, 'G') && Puede(ctx, e, fin, 'C')) {
    if (fin == e->PalabraActual && Puede(ctx, e, fin + 1, 'A', 8)) {
      Puede(ctx, e, fin, 'C');
      ConfirmarComo(ctx, e, 'C');
      return AlInfinitivo();
    }
    // With no complement of either kind, and the current word right after the verb and its
    // adverbs, the subject's type chooses.
    if (!ll.ComplementoHallado && !ll.ComplementoComoSujeto &&
        e->PalabraActual - v == ll.Adverbios + 1) {
      if (ElegirExpresionCandidata(e, largo, TipoDeSujetoQueElige(e), 0, 0, n)) {
        AcuerdoDeTiemposTrasConjuncion(ctx, e, fin, entrada);
        AplicarCandidatoDeConstruccion(ctx, e, ll, n);
      }
      return AlInfinitivo();
    }
    // Past this line exactly one of the two flags is set, so the type comes either from the
    // subject or from the complement's head word.
    if (ll.ComplementoHallado == ll.ComplementoComoSujeto) return AlInfinitivo();
    const int32_t tipo = ll.ComplementoComoSujeto ? TipoQueEligeElSujeto(e)
                                                   : ObtenerTipoSemanticoDePalabra(ctx, e, ll.NucleoDeComplemento);
    if (ElegirExpresionCandidata(e, largo, tipo, 1, 0, n) &&
        (trasAdverbios || ll.Coordinacion != 0 || !ll.ComplementoHallado)) {
      AplicarCandidatoDeConstruccion(ctx, e, ll, n);
    }
    if (e->ParticipioPendiente == 0 && ComparativoTrasExpresion(ctx, e, fin)) {
      // The attributes are tried in this order and the first with a candidate wins: if 8 and 3
      // both have one, 8 is taken. This runs after the choice above and may apply a candidate over
      // it.
      for (const int32_t atributo : {11, 10, 9, 8, 5, 3}) {
        if (BuscarExpresionCandidata(e, largo, atributo, n)) {
          AplicarCandidatoDeConstruccion(ctx, e, ll, n);
          break;
        }
      }
    }
    return AlInfinitivo();
  }
  int32_t finAdj = 0;
  // An adjective phrase that starts on the expression's last word and runs well past it is a unit
  // of its own, so no candidate is applied. With fin = 3 and length 2, it must end at word 5 or
  // later.
  if (Puede(ctx, e, fin, 'A') && ReconocerFraseAdjetival(ctx, e, 0, fin, finAdj, false) &&
      finAdj > fin + largo - 1) {
    return AlInfinitivo();
  }
  const bool adjetival = !Puede(ctx, e, fin, 'G') && !Puede(ctx, e, fin + 1, 'C') &&
                         ReconocerFraseAdjetival(ctx, e, 0, fin + 1, finAdj, false);
  // A "that" opening a clause of its own is no complement of the expression.
  int32_t finDeSujeto = -1;
  uint8_t marca = 0;
  const bool hallado = ll.ComplementoHallado &&
                       !(Puede(ctx, e, fin, 'B', 2) && EsHalladaConTexto(e, fin, "that") &&
                         ReconocerSujeto(ctx, e, 1, 0, 0, finDeSujeto, marca, fin + 1, 0, 0, 0));
  // Exactly one side must hold: something follows the expression, or the complement is read as a
  // subject. A bare adjective phrase has no head noun and chooses with type 0.
  if ((hallado || adjetival) != ll.ComplementoComoSujeto) {
    const int32_t tipo = ll.ComplementoComoSujeto ? TipoQueEligeElSujeto(e)
                         : hallado ? ObtenerTipoSemanticoDePalabra(ctx, e, ll.NucleoDeComplemento)
                                   : 0;
    if (ElegirExpresionCandidata(e, largo, tipo, 1, 0, n)) {
      CandidatoOutOf(ctx, e, n);
      if (AplicarCandidatoDeConstruccion(ctx, e, ll, n) &&
          ObtenerSubcategoriaAcepcion(e, v, e->AcepcionElegida[v]) == 6) {
        int32_t salida = 0;
        AplicarReglasBothEnoughOwn(ctx, e, v, salida);
      }
      return AlInfinitivo();
    }
    // No candidate matched. Only an adjective phrase without a complement goes on to the choice by
    // subject type below; the other cases keep the expression undecided.
    if (!(adjetival && !hallado)) return AlInfinitivo();
  } else if (!ll.ComplementoComoSujeto && Puede(ctx, e, fin + 1, 'G') &&
             HayComplementoDesde(ctx, e, fin + 2) && BuscarExpresionPorSubcategoria(e, largo, 6, n)) {
    // Nothing completes the expression directly, but a preposition with its own complement
    // follows, so the candidate found by subcategory 6 is used.
    AplicarCandidatoDeConstruccion(ctx, e, ll, n);
    return AlInfinitivo();
  }
  if (!ll.ComplementoComoSujeto) {
    if (ElegirExpresionCandidata(e, largo, TipoDeSujetoQueElige(e), 0, 0, n)) {
      AcuerdoDeTiemposTrasConjuncion(ctx, e, fin, entrada);
      AplicarCandidatoDeConstruccion(ctx, e, ll, n);
    } else if (Puede(ctx, e, e->PosicionExpresionesCandidatas + largo - 1, 'M')) {
      return SaltarAEtapa(kEtapaEleccionPorComplemento);
    }
  }
  return AlInfinitivo();
}

// What follows the expression may not be its complement ("is that man's",
// "is those red ones"): then the adverbs this call took are given back and
// the expression is looked at again after them. True when that happened.
bool ComplementoQueNoEsDeLaExpresion(TArchivosDiccionario* ctx, TRegGlobalIng* e,
                                     TLlamadaDeConstruccion& ll) {
  const int32_t fin = FinDeExpresion(e);
  if (!Puede(ctx, e, fin, 'A')) return false;
  // 1 stands for a singular determiner and 2 for a plural one; the noun phrase search receives it
  // along with the starting word.
  uint8_t demostrativo = 0;
  if (EsHalladaConTexto(e, fin, "that") || EsHalladaConTexto(e, fin, "this")) {
    demostrativo = 1;
  } else if (EsHalladaConTexto(e, fin, "these") || EsHalladaConTexto(e, fin, "some") ||
             EsHalladaConTexto(e, fin, "those")) {
    demostrativo = 2;
  }
  if (EsHalladaConTexto(e, fin, "off")) return false;
  if (Puede(ctx, e, fin, 'G') && !EsPrimeraConTexto(e, fin, "out")) return false;
  int32_t finDeFrase = -1;
  bool siguePaso = false;  // on to the clause checks (c); else (b)
  // The phrase must reach beyond the determiner itself, and its last word must not be an 'M' word
  // or have plural type 3. Even then, it counts only if "that" is followed by a subject.
  if (FraseNominalDesde(ctx, e, fin, finDeFrase, demostrativo) && finDeFrase > fin &&
      !Puede(ctx, e, finDeFrase, 'M') &&
      ObtenerTipoPluralAcepcion(e, finDeFrase, e->AcepcionPreseleccionada[finDeFrase]) != 3) {
    int32_t finDeSujeto = -1;
    uint8_t marca = 0;
    siguePaso = Puede(ctx, e, fin, 'B', 2) && EsHalladaConTexto(e, fin, "that") &&
                ReconocerSujeto(ctx, e, 1, 0, 0, finDeSujeto, marca, fin + 1, 0, 0, 0);
  }
  if (!siguePaso &&
      !(EsPrimeraConTexto(e, fin + 1, "that") && Puede(ctx, e, fin + 2, 'A'))) {
    return false;
  }
  int32_t finDeClausula = -1;
  // A comma followed by a clause without "que" separates the two parts, so the expression keeps
  // its reading.
  if (Puede(ctx, e, fin + 1, ',') && ReconocerClausulaSinQue(ctx, e, fin + 2, 1, 0, finDeClausula)) {
    return false;
  }
  // Looks for a second participle coordinated with this one. With fin = 3 and a coordinated
  // pattern of length 1, the word tested is 3 + 2 + 1 = 6; if it fits, the rules' mark is cleared
  // and the expression stays.
  if ((Puede(ctx, e, fin + 1, ',') || Puede(ctx, e, fin + 1, 'B', 1)) &&
      !PuedeSerCategoriaConTiempoComparado(ctx, e, fin, 'A', 20, 0)) {
    uint8_t movido = 0;
    TPatronCoordinado patron;
    int32_t accion = 0;
    if (AplicarReglasAlsoSelfPlease(ctx, e, movido, 0, patron, accion, 0, 0, fin + 1,
                                    e->VerboDeClausula) &&
        PuedeSerCategoriaConTiempoComparado(ctx, e, fin + 2 + patron.Largo(), 'A', 20, 0)) {
      e->IndicadorReglasAlsoSelfPlease = 0;
      return false;
    }
  }
  int32_t finAdjetivo = -1;
  if (FraseNominalDesde(ctx, e, fin, finDeFrase, demostrativo) &&
      ReconocerFraseAdjetival(ctx, e, 0, fin, finAdjetivo, false)) {
    return false;
  }
  // Without frame adverbs, or with a negation, nothing is rewound, yet the answer is still true
  // and the caller takes its second look.
  if (AdverbiosDelMarco(e) > 0 && !ll.Negacion) {
    ll.Adverbios = 0;
    e->IndicadorConstruccionEnPalabra = 0;
    e->PasesSinConfirmar = ll.ReintentosGuardados;
    if (ll.PalabraDeEntrada >= 0) e->LetrasAsignadas[ll.PalabraDeEntrada] = '\0';
    e->PalabraActual = ll.PalabraDeEntrada;
  }
  return true;
}

}  // namespace

// A comparative right after the expression ("is better than", "was the
// biggest"), or a degree adverb other than "too".
bool ComparativoTrasExpresion(TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t fin) {
  const int32_t p = fin + 1;
  int32_t finDeFrase = -1;
  if (Puede(ctx, e, p, 'A') && !FraseNominalDesde(ctx, e, p + 1, finDeFrase)) {
    const int32_t j = e->AcepcionEncontrada;
    if (ObtenerTiempoVerbalAcepcion(e, p, j) != tiempo::kParticipio) {
      TTira texto(1, 1);
      ObtenerTextoInglesAcepcion(e, p, j, texto);
      // The length test keeps three-letter words such as "her" from passing as comparatives, while
      // "older" passes. Words in "-est" have no minimum length, and a special mark on the sense is
      // enough by itself.
      const std::string t = TextoDe(texto);
      if ((t.size() > 3 && t.ends_with("er")) || t.ends_with("est") ||
          ObtenerMarcaEspecialAcepcion(e, p, j) > 0) {
        return true;
      }
    }
  }
  return Puede(ctx, e, p, 'C', 6) && !EsHalladaConTexto(e, p, "too") && !Puede(ctx, e, p, 'B');
}

TSalidaDeEtapa EtapaVerbosCopulativos(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                      TLlamadaDeConstruccion& llamada) {
  TRegGlobalIng* e = estado;
  const int32_t v = e->VerboDeClausula;
  if (ObtenerSubcategoriaAcepcion(e, v, e->AcepcionElegida[v]) != 6) {
    return SaltarAEtapa(kEtapaOtrosVerbos);
  }
  // Both patterns come before the length check because the first needs no candidate expression at
  // all. Each has already changed the clause when it answers true, so the stage must end there.
  if (PasivaConInfinitivo(contexto, e)) return TerminarConstruccion(4);
  if (BeTo(contexto, e)) return TerminarConstruccion(2);
  // The length counts the verb, so 1 or less means that no expression follows it.
  if (e->ValorExpresionesCandidatas <= 1) {
    return SaltarAEtapa(kEtapaInfinitivoYSerOEstar, kPasoSegundaMirada);
  }
  // Participles after "be" + expression: only when the expression follows the verb and its
  // adverbs, or the verb is a coordinated one.
  if (e->PosicionExpresionesCandidatas - v - AdverbiosDelMarco(e) != 1 && llamada.Coordinacion == 0) {
    return SaltarAEtapa(kEtapaInfinitivoYSerOEstar, kPasoSegundaMirada);
  }
  if (auto salida = ParticipioQueAbreClausula(contexto, e)) return *salida;
  if (auto salida = ParticipioQueCompletaBe(contexto, e, llamada)) return *salida;
  // Read only now, since the participle check above may have reset the length to 2 or discarded
  // candidates.
  const int32_t largo = e->ValorExpresionesCandidatas;
  // Picks the longest candidate that is no longer than the expression, and the first one on a tie.
  // With length 3 and candidates of 2, 3, 3 and 4, k = 2 is taken; 0 means none fits.
  int32_t entrada = 0;
  for (int32_t k = 1; k <= e->NumeroDeExpresiones && k < 31; ++k) {
    const int32_t l = e->ExpresionesCandidatas[k].Longitud;
    if (l <= largo && (entrada == 0 || l > e->ExpresionesCandidatas[entrada].Longitud)) entrada = k;
  }
  if (entrada > 0) {
    e->RestriccionDeExpresion = e->ExpresionesCandidatas[entrada].RestriccionDeComplemento;
    e->ConstruccionDeExpresion = e->ExpresionesCandidatas[entrada].TipoDeConstruccion;
  }
  int32_t n = 0;
  if (BuscarExpresionCandidata(e, largo, 14, n)) {
    if (largo == 2 && TipoDeSujetoDeNivel(e, e->NivelDeSujetoActual) == 2 && EsVerboConTexto(e, "be") &&
        EsPrimeraConTexto(e, e->PosicionExpresionesCandidatas, "to")) {
      // Walks back to the nearest 'H' or 'F' word. An 'H' with subclass 1 that can also be 2 or 3
      // cancels the "be to" expression; reaching an 'F' first, or the start of the sentence,
      // leaves it in place. The next stage is the same either way.
      int32_t w = v - 1;
      while (w >= 0 && e->LetrasAsignadas[w] != 'H' && e->LetrasAsignadas[w] != 'F') --w;
      if (w >= 0 && e->LetrasAsignadas[w] == 'H' &&
          PuedeSerCategoriaConSubclase(contexto, e, w, 'H', 1) &&
          (PuedeSerCategoria(contexto, e, w, 'H', 2) || PuedeSerCategoria(contexto, e, w, 'H', 3))) {
        e->ValorExpresionesCandidatas = 0;
        e->ValorComplementoVerbal = 0;
      }
    }
    return SaltarAEtapa(kEtapaEleccionPorComplemento);
  }
  if (ComplementoQueNoEsDeLaExpresion(contexto, e, llamada)) {
    return SaltarAEtapa(kEtapaInfinitivoYSerOEstar, kPasoSegundaMirada);
  }
  return EleccionPorLoQueSigue(contexto, e, llamada, entrada);
}

}  // namespace parlino
