#include "qtxpro/engine/english_spanish/parse/ClauseContinuation.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveAdverbGroup.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivesAsNouns.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseVerbResolution.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/ConditionConsequent.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedClauseVerbs.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/english_spanish/clauses/EllipticalAuxiliary.h"
#include "qtxpro/engine/english_spanish/clauses/InversionTests.h"
#include "qtxpro/engine/english_spanish/clauses/ParticipleRelatives.h"
#include "qtxpro/engine/english_spanish/clauses/PurposeClauses.h"
#include "qtxpro/engine/english_spanish/clauses/QuestionTagsAndTimes.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/ThatClauses.h"
#include "qtxpro/engine/english_spanish/clauses/ThatWhichStep.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestInRange.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/parse/ParseRuleSteps.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/AdverbRuns.h"
#include "qtxpro/engine/english_spanish/phrases/AuxiliaryModalVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ConstructionDispatcher.h"
#include "qtxpro/engine/english_spanish/phrases/ConjunctionPreposition.h"
#include "qtxpro/engine/english_spanish/phrases/PendingAuxiliary.h"
#include "qtxpro/engine/english_spanish/phrases/PendingObjectVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/PredicateChains.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseComplementDispatcher.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseOpeners.h"
#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"
#include "qtxpro/engine/english_spanish/word_order/ObjectInfinitiveVerbs.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/ThatAndClauseClosing.h"
#include "qtxpro/engine/english_spanish/word_order/WhoseSelfStep.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

using Resultado = std::optional<int32_t>;

// The answers of the conditional-closing rule, the clause-level rules and
// the clause-complement rules, as this step gives them on.
int32_t SegunCierreCondicional(int32_t r, int32_t otro) {
  switch (r) {
    case 2: return 5;
    case 3: return 6;
    case 4: return 3;
    case 5: return 7;
    case 6: return 10;
    default: return otro;
  }
}

Resultado SegunReglasDeClausula(int32_t r) {
  static constexpr int32_t kTabla[] = {0, 4, 20, 3, 17, 2, 19, 18, 10, 7, 6, 5, 13, 14, 12, 15};
  if (r >= 1 && r <= 15) return kTabla[r];
  return std::nullopt;
}

Resultado SegunComplemento(int32_t r) {
  static constexpr int32_t kTabla[] = {0, 18, 4, 2, 10, 3, 7, 6, 5, 17, 13, 14, 12, 15, 16, 8, 20};
  if (r >= 1 && r <= 16) return kTabla[r];
  return std::nullopt;
}

struct Continuacion : PasosDeRegla {
  int32_t& coma;
  int32_t& finDeClausula;
  int32_t& resultadoDeReglas;
  char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
  uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};
  bool relativaContinuada = false;

  void Reiniciar() const { ReiniciarAnalisis(c, e, 1); }
  int32_t Serie(int32_t p, int32_t numero, int32_t maximo) {
    return SerieDesde(p, numero, maximo, patron, sentidos);
  }
  int32_t CierreCondicional(uint8_t indicador) {
    return CerrarClausulaCondicional(c, e, patron, indicador, kMaxLetrasDePatronDeSondeo, sentidos);
  }
  int32_t Complemento() {
    return ClasificarComplementoDeClausula(
        c, e, std::span<char>(patron, kMaxLetrasDePatronDeSondeo + 1),
        std::span<uint8_t>(sentidos, kMaxLetrasDePatronDeSondeo + 1), 0, 0,
        kMaxLetrasDePatronDeSondeo);
  }
  // The also/self/please rule group from a word (by default the one before the cursor); its
  // pattern starts after that word.
  bool AlsoSelfPlease(uint8_t modo, uint8_t& primerByte) {
    return AlsoSelfPleaseDesde(Cursor() - 1, modo, primerByte);
  }
  bool AlsoSelfPleaseDesde(int32_t desde, uint8_t modo, uint8_t& primerByte) {
    TPatronCoordinado coordinado;
    const bool hecho = AplicarReglasAlsoSelfPlease(c, e, primerByte, modo, coordinado,
                                                   resultadoDeReglas, 1, 0, desde,
                                                   e->VerboDeClausula);
    coordinado.CopiarEn(patron, sentidos);
    return hecho;
  }
  void LimpiarSujetoActual() const {
    const int32_t n = e->NivelDeSujetoActual;
    auto& r = e->RanurasDeSujeto;
    r.PersonaDeSujeto[n] = 0;
    r.PersonaDeSujetoAlterna[n] = 0;
    r.RasgoVerbalDeSujeto[n] = 0;
    r.RasgoVerbalDeSujetoAlterno[n] = 0;
    r.GeneroDeSujeto[n] = 0;
    r.GeneroDeSujetoAlterno[n] = 0;
  }
  // The new clause the also/self/please group accepted: its verb pattern
  // committed after a new clause level.
  Resultado NuevaClausula(bool conTipo1) {
    AbrirNivelDeClausula(c, e);
    if (!ConfirmarPatron(c, e, patron, sentidos)) return 3;
    if (e->IndicadorRelativoOInterrogativo2 != 0) LimpiarMarcaSegunTiempo(e, e->VerboDeClausula);
    ResolverVerboDeClausula(c, e, 0);
    e->IndicadorReglasAlsoSelfPlease = 0;
    e->IndicadorClausulaConAdjetivo4 = 0;
    e->IndicadorClausulaConAdjetivo = 0;
    e->IndicadorAdjetivoSustantivado3 = 0;
    e->IndicadorComplementoVerbal3 = 0;
    e->IndicadorClausula4 = 0;
    e->ValorThenMaybeNeither5 = 0;
    e->ValorComplementoVerbal2 = 0;
    if (resultadoDeReglas == 1) return 12;
    if (conTipo1) return 4;
    e->TipoDeClausula = 0;
    return 5;
  }
  // The verb group of a complement clause ("to read", "reading"), from the
  // cursor.
  bool GrupoEnComplemento() {
    const int32_t p = Cursor();
    const int32_t n = Serie(p, 2, 6);
    bool acepta = false;
    if (n > 0) {
      const int32_t t = ObtenerTiempoVerbalAcepcion(e, p + n - 1, sentidos[n - 1]);
      acepta = ((t == 0 || t == 1) && e->ValorComplementoVerbal > 2) ||
               (t == 4 && e->ValorComplementoVerbal == 3);
    }
    if (!acepta) acepta = ReconocerAdverbiosYVerboEnPresente(c, e, p, patron, sentidos);
    if (!acepta) return false;
    if (!ConfirmarPatron(c, e, patron, sentidos)) return true;
    const int32_t w = BuscarPalabraAnterior(e, Cursor(), 1);
    if (w >= 0 && (LetraDe(w) == 'L' || LetraDe(w) == 'M')) {
      PonerTiempoVerbalAcepcion(e, w, e->AcepcionElegida[w],
                                LetraDe(w) == 'L' ? tiempo::kParticipio : tiempo::kGerundio);
      e->LetrasAsignadas[w] = 'K';
    }
    return true;
  }

  Resultado PasosAntesDeLaComa();
  Resultado TrasElVerbo();
  Resultado Coma();
  Resultado TrasLaComa();
  Resultado ContinuacionesDeLaPrincipal();
  Resultado PredicadoTrasLaComa(bool& sigueLaClausula);
  bool InfinitivoTrasNombre();
  int32_t PleaseTrasLaPalabra();
  int32_t PatronVerbal();
  bool ObjetoDelVerbo(int32_t p);
  bool TrasElVerboDeLaClausula(int32_t p);
  bool InfinitivoTrasHelp(int32_t p);
  int32_t TrasElPatronVerbal();
};

// What comes before the comma rules.
Resultado Continuacion::PasosAntesDeLaComa() {
  int32_t p = Cursor();
  if (EsAdverbioDeAposicion(c, e, p) && UnirExpresionDePalabraAbierta(c, e, p)) {
    RestaurarInicioDeAnalisis(c, e);
    return 3;
  }
  const int32_t v = e->VerboDeClausula;
  if (e->VerboCopulativo == v && v > 0 &&
      ObtenerNivelDeSujetoPrimeraAcepcion(e, v) == e->NivelDeSujetoActual) {
    e->ValorThenMaybeNeither = ObtenerNumeroAcepcion(e, v, e->AcepcionElegida[v]);
  }
  // The end of an embedded clause.
  if (p == e->FinDeClausulaIncrustada && Serie(p, e->PuntosDeControl[6].ModoDeClausula, 6) > 0 &&
      ReconocerGrupoVerbal(c, e, 0, p + static_cast<int32_t>(std::strlen(patron)) - 1, 0, 0)) {
    Reiniciar();
    RestaurarPuntoDeControl(c, e, 6);
    return SegunCierreCondicional(CierreCondicional(0), 4);
  }
  // "not" after a verb.
  if ((e->ValorVerboDeClausula3 == 1 || e->ValorVerboDeClausula3 == 3) && Puede(p, 'C', 9) &&
      !TextoHallado(p, "no") && v >= 0) {
    const uint8_t j = e->AcepcionEncontrada;
    PonerModoDePersonaAcepcion(e, v, e->AcepcionElegida[v], 1);
    if (Texto(p, j, "not")) {
      if (!ConfirmarPalabraSinCategoria(c, e)) return 3;
      PonerMarcaDeOrdenPrimeraAcepcion(e, Cursor(), 10);
    } else if (!Confirmar('C', j)) {
      return 3;
    }
  }
  // A verb group inside a complement.
  if (e->ValorComplementoVerbal > 0 && GrupoEnComplemento()) {
    if (ContinuarClausulaRelativa(c, e) == 1) return 3;
  }
  return TrasElVerbo();
}

// After the verb: "rather than", agreement, the clause mode, conjunctions.
Resultado Continuacion::TrasElVerbo() {
  switch (TraducirRatherThan(c, e)) {
    case 1: return 3;
    case 2: return 12;
    case 3: return 4;
    case 4: return 5;
    default: break;
  }
  switch (AnalizarEitherNeither(c, e, 0, sentidos, kMaxLetrasDePatronDeSondeo)) {
    case 1: return 3;
    case 2: return 10;
    case 3: return 17;
    default: break;
  }
  int32_t p = Cursor();
  int32_t w = BuscarPalabraAnterior(e, p, 1);
  while (w > 0 && LetraDe(w) == 'C') --w;
  if (w >= 0 && LetraDe(w) == 'K' && !Puede(w, 'M')) {
    e->ValorThenMaybeNeither2 = 0;
    e->PosicionVerboDeClausula4 = -1;
    e->IndicadorVerboDeClausula2 = 0;
    if (AnalizarModalConWhomWhat(c, e) == 1) return 3;
    if (p > 0 && e->LetraLexica[p - 1] == 'K' && !Puede(p, ',') && !Puede(p, 'G')) {
      e->ValorComplementoVerbal = 0;
    }
  }
  ResolverUnionesDeClausulas(c, e, 0);
  e->PosicionThenMaybeNeither = -1;
  const int32_t v = e->VerboDeClausula;
  if (e->TipoDeClausula > 1) {
    // Agreement of "be" in a finished clause.
    GuardarPuntoDeControl(e, 0);
    e->IndicadorDeContexto2 = 1;
    e->IndicadorThenMaybeNeither2 = 0;
    if (e->PosicionVerboPrincipal == -1) e->PosicionVerboPrincipal = v;
    // Only the plural forms make the clause plural, and only with a third
    // person subject: "is" and "was" stay singular, "you are" keeps its
    // "tú", and the subjunctive "were" of "were I rich" is no plural.
    if (v >= 0 && TextoElegido(v, "be") &&
        (EsTextoDeTokenPalabra(e, v, "are") || EsTextoDeTokenPalabra(e, v, "were"))) {
      const int32_t nivel = e->NivelDeSujetoActual;
      const uint8_t personaDelSujeto = e->RanurasDeSujeto.PersonaDeSujeto[nivel];
      const int32_t t = ObtenerTiempoVerbalAcepcion(e, v, e->AcepcionElegida[v]) % 9;
      const bool subjuntivo = t >= 6 && t <= 8;
      if (!subjuntivo && (personaDelSujeto == 0 || personaDelSujeto == 3 || personaDelSujeto == 6)) {
        PonerPersonaAcepcion(e, v, e->AcepcionElegida[v], 6);
        const int32_t s = e->RanurasDeSujeto.PosicionDeSujeto[nivel];
        if (s >= 0 && s < v && !TextoElegido(s, "you")) {
          PonerNumeroAcepcion(e, s, e->AcepcionElegida[s], 2);
        }
      }
    }
    e->PosicionComplementoDeClausula3 = -1;
  } else if (e->TipoDeClausula == 1 && v >= 0) {
    // A clause of type 1 with its verb.
    switch (AnalizarConjuncionOPreposicion(c, e, p)) {
      case 1: return 3;
      case 2: return 0;
      default: break;
    }
    int32_t primera = v + 1;
    while (primera < p && LetraDe(primera) == 'C') ++primera;
    if (e->PosicionRelativoOInterrogativo3 == primera) {
      e->PosicionRelativoOInterrogativo3 = -1;
      e->PosicionClausulaConAdjetivo2 = -1;
    }
    if (e->IndicadorComplementoInfinitivo2 == 0 &&
        (Puede(p, 'F', 4) || Puede(p, 'I') || Puede(p, 'A'))) {
      int32_t fin = 0;
      if (FraseNominalEn(p + 1, fin) && Puede(fin, 'H')) {
        const uint8_t t = ObtenerTipoPluralAcepcion(e, fin, e->AcepcionEncontrada);
        if (t == 3 || ObtenerSubcategoriaAcepcion(e, v, e->AcepcionElegida[v]) == 1) return 3;
      }
    }
    if (e->ValorThenMaybeNeither5 >= 2 && e->ValorThenMaybeNeither5 <= 9 &&
        e->IndicadorDeContexto2 != 0) {
      e->IndicadorDeContexto2 = 0;
      const bool sigue = (Puede(p, 'N') || Puede(p, 'G') || Puede(p, 'C') || Puede(p, ',') ||
                          Puede(p, 'F', 2) || (Puede(p, 'A') && !Puede(p, 'H'))) &&
                         ObtenerSubcategoriaAcepcion(e, v, e->AcepcionElegida[v]) < 6;
      if (sigue) {
        e->ValorThenMaybeNeither5 += 10;
      } else {
        // A relative clause without its pronoun: "the book you gave".
        for (int32_t k = p; k >= 0; --k) {
          if (e->MarcaDeConstruccion[k] != 0) {
            e->PosicionRelativoOInterrogativo4 = k;
            break;
          }
        }
        if (e->VerboCopulativo >= 0 && e->VerboCopulativo == v) {
          ElegirSerOEstar(c, e, e->VerboCopulativo, 2);
        }
        const int32_t r = e->PosicionRelativoOInterrogativo4;
        if (r >= 0) {
          if (r > e->PosicionComplementoVerbal3) Insertar(r, "que");
          if (Texto(r + 1, 0, "you")) {
            const uint8_t j = e->AcepcionElegida[r + 1];
            PonerTraduccionAcepcion(e, r + 1, j, "ustedes");
            PonerNumeroAcepcion(e, r + 1, j, 2);
            if (v > r + 1) PonerPersonaAcepcion(e, v, e->AcepcionElegida[v], 6);
          }
          e->PosicionRelativoOInterrogativo4 = -1;
        }
      }
    }
    int32_t fin = 0;
    if (e->IndicadorComplementoInfinitivo2 == 0 && e->IndicadorClausulaConAdjetivo6 == 0 &&
        FraseNominalEn(p, fin) && Puede(fin, 'H') &&
        ObtenerTipoPluralAcepcion(e, fin, e->AcepcionEncontrada) == 3) {
      e->IndicadorAdjetivoSustantivado = 1;
      return 3;
    }
  }
  // Back to the saved clause mode.
  p = Cursor();
  if (e->ModoDeClausulaGuardado > 0 && Serie(p, e->ModoDeClausulaGuardado, 6) > 0 &&
      (e->VerboCopulativo != p - 1 || e->LetraLexica[p] == 'K')) {
    e->PosicionRelativoOInterrogativo3 = -1;
    e->PosicionRelativoOInterrogativo4 = -1;
    e->PosicionClausulaConAdjetivo2 = -1;
    e->ModoDeClausulaGuardado = 0;
    const int32_t r = CierreCondicional(1);
    if (r >= 1 && r <= 6) return SegunCierreCondicional(r, 4);
    e->TipoDeClausula = 2;
  }
  if (e->TipoDeClausula > 1) e->UltimaPalabraPendiente = -1;
  // A conjunction.
  coma = -1;
  if (Puede(p, 'B', 1)) {
    switch (AnalizarRelativoTrasComa(c, e, patron, 0, nullptr)) {
      case 1: return 3;
      case 2: return 8;
      case 3: return 2;
      default: break;
    }
    if (EsInversionConNegacion(c, e, p)) {
      e->OrdenInvertido = 1;
      Reiniciar();
      return 3;
    }
    if (EsInversionConNegacion(c, e, p + 1)) e->OrdenInvertido = 1;
  }
  // A pronominal verb before an adjective phrase.
  const int32_t vv = e->VerboDeClausula;
  int32_t finAdjetivo = 0;
  if (vv >= 0 && p == vv + 1 && (Puede(p, 'B', 1) || Puede(p, ',')) &&
      EsPronominalPrimeraAcepcion(e, vv) != 0 &&
      ObtenerAtributo2TraduccionAcepcion(e, vv, e->AcepcionElegida[vv]) == 5 &&
      ReconocerFraseAdjetival(c, e, -1, p + 1, finAdjetivo, false) && e->TipoDeClausula > 1) {
    const char letra = Puede(p, 'B') ? 'B' : ',';
    Puede(p, letra);
    if (!ConfirmarHallada(letra)) return 3;
    int32_t salida = 0;
    AplicarReglasBothEnoughOwn(c, e, vv, salida);
    if (salida == 2) return 3;
    if (salida == 4) return 10;
    return 6;
  }
  return Coma();
}

// The comma and the words after it.
Resultado Continuacion::Coma() {
  e->LetraPendiente = '\0';
  const int32_t p = Cursor();
  if (!Puede(p, ',')) {
    e->IndicadorComplementoVerbal4 = 0;
    return 0;
  }
  const uint8_t signo = e->AcepcionEncontrada;
  e->LetraPendiente = ',';
  const int32_t n = e->PosicionClausulaConAdjetivo;
  if (e->IndicadorAdjetivoSustantivado3 == 0 && n >= 0 && LetraDe(n) == 'H' && p == n + 1 &&
      e->PosicionDeThen < p && e->PosicionClausula < p &&
      (ObtenerSubcategoriaAcepcion(e, n, e->AcepcionElegida[n]) < 4 || e->IndicadorHaveLeft != 0 ||
       e->ValorThenMaybeNeither > 0 || e->IndicadorDeContexto1 != 0)) {
    e->IndicadorClausula7 = 1;
  }
  if (EsInversionConNegacion(c, e, p + 1)) e->OrdenInvertido = 1;
  e->AcepcionPendiente = signo;
  // The end of an embedded clause.
  if (p == e->FinDeClausulaIncrustada) {
    if (!Confirmar(',', signo)) return 3;
    Reiniciar();
    RestaurarPuntoDeControl(c, e, 6);
    e->IndicadorAdjetivoSustantivado = 0;
    if (Serie(Cursor(), e->ModoDeClausula, 6) > 0)
      return SegunCierreCondicional(CierreCondicional(0), 4);
    return Puede(Cursor(), 'G') ? 9 : 3;
  }
  if (e->IndicadorComplementoInfinitivo2 != 0 && e->TipoDeClausula == 1) {
    if (!Confirmar(',', signo)) return 3;
    Reiniciar();
    return 3;
  }
  // A tag after a plain clause ("he isn't here, is he?") has no inverted
  // order before it: its own shape (auxiliary, personal pronoun, end of the
  // sentence) lets the tag rule look at it.
  if (e->OrdenInvertido != 0 || EmpiezaEtiquetaInterrogativa(c, e, p + 1)) {
    switch (TraducirPreguntaConfirmativa(c, e, p + 1)) {
      case 1: return 3;
      case 2: return 21;
      default: break;
    }
  } else if (e->IndicadorDeContexto2 != 0) {
    int32_t salida = 0;
    if (TraducirAuxiliarEliptico(c, e, patron, salida, sentidos) ||
        salida == 1) {
      return 3;
    }
  }
  e->IndicadorClausulaCondicional = 1;
  coma = p;
  if (!Confirmar(',', signo)) return 3;
  const int32_t q = Cursor();
  if (Puede(q + 1, ',') && Puede(q, 'D')) {
    ConfirmarHallada('D');
    if (Puede(Cursor(), ',')) ConfirmarHallada(',');
    Reiniciar();
    return 3;
  }
  if (TraducirHoweverQueSea(c, e)) {
    Reiniciar();
    return 3;
  }
  uint8_t frecuencia = 0;
  if (ColocarAdverbioDeFrecuencia(c, e, frecuencia)) {
    Reiniciar();
    if (frecuencia != 0) return 3;
    e->OrdenInvertido = 1;
    return 21;
  }
  if (e->IndicadorThen2 != 0) {
    int32_t r = 0;
    if (AnalizarThen(c, e, 1, r) || r == 1) return 3;
  }
  if (EsNexoCoordinante(e, q - 1, e->AcepcionElegida[q - 1])) {
    Reiniciar();
    return 3;
  }
  return TrasLaComa();
}

// What follows the comma: "then", conjunctions, relatives, clauses after verbs
// of saying, noun phrases.
Resultado Continuacion::TrasLaComa() {
  int32_t p = Cursor();
  uint8_t primerByte = 0;
  // "then".
  // The clause after "then" starts after it, so the group is asked from "then" itself.
  if (Puede(p, 'C') && TextoHallado(p, "then")) {
    const uint8_t j = e->AcepcionEncontrada;
    if (AlsoSelfPleaseDesde(p, 1, primerByte)) {
      if (!Confirmar('C', j)) return 3;
      return NuevaClausula(e->TipoDeClausula == 1);
    }
  }
  // A conjunction after the comma.
  if (Puede(p, 'B', 1)) {
    switch (DecidirThatDemostrativo(c, e)) {
      case 1: return 3;
      case 2: return 20;
      default: break;
    }
    if (e->IndicadorDeContexto2 != 0) {
      Puede(p, 'B', 1);
      ConfirmarHallada('B');
      const int32_t q = Cursor();
      if (Puede(q, 'C') && TextoHallado(q, "then")) {
        const uint8_t j = e->AcepcionEncontrada;
        if (AlsoSelfPleaseDesde(q, 1, primerByte)) {
          if (!Confirmar('C', j)) return 3;
          return NuevaClausula(e->TipoDeClausula == 1);
        }
      }
      if (AlsoSelfPlease(1, primerByte)) return NuevaClausula(e->TipoDeClausula == 1);
      e->IndicadorReglasAlsoSelfPlease = 0;
      if (resultadoDeReglas != 2) Reiniciar();
      return 3;
    }
  }
  // ", which" and ", who".
  p = Cursor();
  if (e->IndicadorDeContexto2 != 0 && PuedeSerCategoriaConSubcategoriaMayor(c, e, p, 'F', 6) &&
      (TextoHallado(p, "which") || TextoHallado(p, "who"))) {
    const uint8_t j = e->AcepcionEncontrada;
    const bool which = TextoHallado(p, "which");
    int32_t fin = p + 1;
    char letras[kMaxLetrasDePatronDeSondeo + 1] = {};
    uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
    int32_t forma = 0;
    // A pattern of at most 0 letters: only whether a verb follows matters.
    if (ReconocerSerieDeAdverbios(c, e, p, 1, 0, letras, acepciones, forma) ||
        BuscarFinDeComplemento(c, e, false, fin, 0, 0)) {
      if (e->LetraLexica[p] == kLetraAbierta ||
          (e->LetraLexica[p] == 'F' && e->AcepcionPreseleccionada[p] == kAcepcionPendiente)) {
        if (which) PonerTraduccionAcepcion(e, p, j, "lo cual");
        e->LetraLexica[p] = 'F';
        e->AcepcionPreseleccionada[p] = kAcepcionPendiente;
      }
      Reiniciar();
      return 3;
    }
  }
  // A reflexive pronoun; a that-clause without "that".
  if (AnalizarPronombreReflexivo(c, e) == 1) return 3;
  if (e->TipoDeClausula == 0) {
    e->IndicadorThen = e->IndicadorAdjetivoSustantivado3;
    if (e->RanurasDeSujeto.PersonaDeSujeto[0] == 0 && e->IndicadorAdjetivoSustantivado3 == 0 &&
        e->IndicadorDeContexto2 == 0 && !ReconocerClausulaSinQue(c, e, p, 0, 1, finDeClausula)) {
      return 3;
    }
    e->ValorDeFrase = e->ModoDeClausula > 0  ? e->ModoDeClausula
                      : e->SujetoPlural != 0 ? 2
                                             : e->ModoDeClausulaPendiente;
    int32_t cantidad = 0;
    if (p > e->FinDeClausulaIncrustada && e->NivelDeSujetoActual == 0 &&
        e->IndicadorDeContexto2 == 0 &&
        BuscarCadenaDePredicados(c, e, 1, finDeClausula, cantidad, e->ValorDeFrase, 0, p)) {
      ActivarModoDeClausula(e, 0);
      GuardarPuntoDeControl(e, 6);
      Reiniciar();
      e->FinDeClausulaIncrustada = p + finDeClausula;
      return 3;
    }
    int32_t finQue = 0;
    if (ReconocerClausulaSinQue(c, e, p, 0, 0, finQue)) {
      int32_t finCadena = 0;
      int32_t n = 0;
      if (Puede(finQue + 1, ',') ||
          (BuscarCadenaDePredicados(c, e, 0, finCadena, n, e->ValorDeFrase, 0, finQue + 1) &&
           Puede(finQue + n + 1, ','))) {
        ActivarModoDeClausula(e, 0);
        GuardarPuntoDeControl(e, 6);
        Reiniciar();
        e->IndicadorRelativoOInterrogativo2 = 0;
        int32_t palabra = p;
        ReconocerClausulaSubordinada(c, e, palabra, 0);
        e->FinDeClausulaIncrustada = finQue + 1;
        return 10;
      }
    }
    int32_t finCadena = 0;
    int32_t n = 0;
    if (p > e->FinDeClausulaIncrustada &&
        BuscarCadenaDePredicados(c, e, 0, finCadena, n, e->ValorDeFrase, 0, p) &&
        Puede(p + n, ',')) {
      ActivarModoDeClausula(e, 0);
      GuardarPuntoDeControl(e, 6);
      Reiniciar();
      e->IndicadorRelativoOInterrogativo2 = 0;
      int32_t palabra = p;
      ReconocerClausulaSubordinada(c, e, palabra, 0);
      e->FinDeClausulaIncrustada = p + n;
      return 10;
    }
  }
  // A clause after a verb of saying or thinking.
  const int32_t v = e->VerboDeClausula;
  if (e->TipoDeClausula > 1 || e->IndicadorDeContexto2 != 0) {
    int32_t finQue = 0;
    if (ReconocerClausulaSinQue(c, e, p, 0, 1, finQue)) {
      Reiniciar();
      e->IndicadorRelativoOInterrogativo2 = 0;
      int32_t palabra = p;
      ReconocerClausulaSubordinada(c, e, palabra, 0);
      return 10;
    }
    const bool conQue = v >= 0 && EsVerboConOracionQue(e, v, e->AcepcionElegida[v]);
    if (conQue && Puede(p, 'B', 2)) {
      const uint8_t j = e->AcepcionEncontrada;
      if (SujetoEn(p + 1, 5)) {
        Confirmar('B', j);
        ElegirAcepcionDeVerbo(c, e, v, ObtenerClaseDeConjugacion(e, v));
        Reiniciar();
        AbrirNivelDeClausula(c, e);
        return 3;
      }
      uint8_t partido = 0;
      int32_t cabeza = 0;
      int32_t nucleo = 0;
      if (Puede(p + 1, 'G') &&
          BuscarComplemento(c, e, partido, cabeza, nucleo, false, false, false, p + 2, false) &&
          (SujetoEn(cabeza + 1, 1) ||
           (Puede(cabeza - 1, 'H') && Puede(cabeza, 'H') && SujetoEn(cabeza, 1)))) {
        Confirmar('B', j);
        Reiniciar();
        AbrirNivelDeClausula(c, e);
        return 3;
      }
    }
    if (conQue && SujetoEn(p, 5)) {
      ElegirAcepcionDeVerbo(c, e, v, ObtenerClaseDeConjugacion(e, v));
      Reiniciar();
      return 3;
    }
    // A demonstrative before the comma: "this book, he said".
    int32_t nombre = -1;
    for (int32_t k = std::max(v, 0); k <= p - 2; ++k) {
      if (LetraDe(k) == 'H') {
        nombre = k;
        break;
      }
    }
    int32_t determinante = -1;
    for (int32_t k = nombre - 1; nombre > 0 && k >= std::max(v, 0); --k) {
      const uint8_t j = e->AcepcionElegida[k];
      if ((LetraDe(k) == 'I' && !Texto(k, j, "the")) ||
          (LetraDe(k) == 'A' && ObtenerSubcategoriaAcepcion(e, k, j) >= 2 &&
           ObtenerSubcategoriaAcepcion(e, k, j) <= 9)) {
        determinante = k;
        break;
      }
    }
    if (nombre >= 0 && determinante >= 0 &&
        ((e->IndicadorThen2 == 0 && Puede(nombre, 'H', 3)) ||
         (PuedeSerCategoriaConSubcategoriaMayor(c, e, nombre, 'H', 3) &&
          e->IndicadorDeContexto2 != 0 && v >= 0 &&
          EsVerboDeComunicacion(e, v, e->AcepcionElegida[v]))) &&
        SujetoEn(p, 1)) {
      Reiniciar();
      if (Puede(p, 'B', 2) && TextoHallado(p, "that")) {
        e->LetraLexica[p] = 'B';
        e->AcepcionPreseleccionada[p] = kAcepcionPendiente;
      }
      return 3;
    }
  }
  // The kind of noun phrase before.
  if (e->ClaseDeFraseNominal == 2) {
    if (Puede(p, 'C') && TextoHallado(p, "there")) return 3;
    if (!Puede(p, 'M')) return 9;
    if (!ConfirmarHallada('K')) return 3;
    return 9;
  }
  if (e->ClaseDeFraseNominal == 6) return 9;
  if (e->IndicadorAdjetivoSustantivado3 != 0 &&
      ((Puede(p, 'B', 2) && SujetoEn(p + 1, 1)) || SujetoEn(p, 1))) {
    Reiniciar();
    return 3;
  }
  // A verb group inside a complement again.
  if (e->ValorComplementoVerbal > 0 && e->PosicionComplementoVerbal2 < p - 2 &&
      GrupoEnComplemento()) {
    if (ContinuarClausulaRelativa(c, e) == 1) return 3;
    relativaContinuada = true;
  }
  // 14.
  e->ValorThenMaybeNeither = 0;
  p = Cursor();
  if ((e->IndicadorDeContexto2 != 0 ||
       (e->IndicadorClausulaConAdjetivo5 != 0 && e->VerboDeClausula >= 0)) &&
      e->TipoDeClausula == 1 && SujetoEn(p, 5)) {
    Reiniciar();
    return 3;
  }
  if ((e->IndicadorDeContexto2 != 0 || e->IndicadorComplementoDeClausula3 != 0) &&
      e->TipoDeClausula != 1) {
    return ContinuacionesDeLaPrincipal();
  }
  if (e->IndicadorClausulaConAdjetivo5 != 0 && e->TipoDeClausula == 1 && !Puede(p, 'G') &&
      !Puede(p, 'B')) {
    return ContinuacionesDeLaPrincipal();
  }
  return std::nullopt;
}

// The main clause goes on after the comma.
Resultado Continuacion::ContinuacionesDeLaPrincipal() {
  int32_t p = Cursor();
  const int32_t v = e->VerboDeClausula;
  // A reduced clause.
  const int32_t pendiente = e->PalabraAdjetivaPendiente;
  if (pendiente >= 0) {
    // The clause mode is the run's agreement; the new level opens at the cursor.
    ReconocerClausulaReducida(c, e, p, e->ModoDeClausula, -1);
    if (e->PosicionClausulaReducida2 > p) {
      if (e->PosicionVerboPrincipal == pendiente) e->PosicionVerboPrincipal = -1;
      ActivarModoDeClausula(e, 0);
      return 11;
    }
  }
  // "maybe" and a new subject.
  auto excepcionCausativa = [&](int32_t fin) {
    return v >= 0 && EsVerboCausativo(c, e, v, e->AcepcionElegida[v]) &&
           EsVerboEnPresente(c, e, fin) && ClausulaContinuaTrasVerbo(c, e, v, fin);
  };
  if (v >= 0 && ObtenerSubcategoriaAcepcion(e, v, e->AcepcionElegida[v]) < 8) {
    const int32_t k = Puede(p, 'C', 8) || (Puede(p, 'C') && TextoHallado(p, "maybe")) ? 1 : 0;
    const uint8_t j = e->AcepcionEncontrada;
    int32_t fin = 0;
    if (SujetoEn(p + k, 2, fin) && e->IndicadorThenMaybeNeither2 == 0 && !excepcionCausativa(fin)) {
      if (k == 1) Confirmar('C', j);
      if (coma >= 0) PonerMarcaDeEnlaceAcepcion(e, coma, e->AcepcionElegida[coma], 1);
      Reiniciar();
      return 3;
    }
    e->IndicadorDeContexto1 = 1;
    e->IndicadorClausula6 = 1;
  }
  // A predicate adjective after the comma.
  bool sigueLaClausula = false;
  if (const Resultado r = PredicadoTrasLaComa(sigueLaClausula)) return r;
  if (sigueLaClausula) return TrasElPatronVerbal();
  // A new main clause.
  e->IndicadorClausulaCondicional = 1;
  e->ValorThenMaybeNeither3 = 0;
  e->SujetoPlural = 0;
  e->ModoDeClausula = 0;
  LimpiarSujetoActual();
  e->IndicadorAdjetivoSustantivado = 0;
  e->PosicionRelativoOInterrogativo3 = -1;
  e->PosicionRelativoOInterrogativo4 = -1;
  e->IndicadorClausulaConAdjetivo6 = 0;
  e->PosicionVerboDeClausula12 = -1;
  resultadoDeReglas = 0;
  if (!relativaContinuada) {
    // An imperative after a verb of saying.
    if (v >= 0 && (EsVerboDeComunicacion(e, v, e->AcepcionElegida[v]) ||
                   ObtenerNumeroInglesAcepcion(e, v, e->AcepcionElegida[v]) == 1)) {
      const int32_t n = Serie(p, 2, 6);
      if (n > 0 && PuedeSerImperativo(c, e, p + n - 1)) {
        e->IndicadorThen = 1;
        return 3;
      }
    }
    // A clause the also/self/please group accepts.
    uint8_t primerByte = 0;
    if (AlsoSelfPlease(1, primerByte)) {
      if (resultadoDeReglas == 2 && e->IndicadorThen != 0 &&
          e->IndicadorComplementoDeClausula3 != 0) {
        return 3;
      }
      e->SujetoDeSubordinada = 0;
      return NuevaClausula(e->TipoDeClausula <= 1 && e->IndicadorDeContexto2 == 0);
    }
    e->IndicadorReglasAlsoSelfPlease = 0;
    if (resultadoDeReglas == 2) return 3;
    // A subordinate clause without "that".
    int32_t fin = 0;
    if ((e->TipoDeClausula > 1 || e->IndicadorDeContexto2 != 0) &&
        ReconocerClausulaSinQue(c, e, p, 0, 0, fin)) {
      Reiniciar();
      e->IndicadorRelativoOInterrogativo2 = 0;
      int32_t palabra = p;
      ReconocerClausulaSubordinada(c, e, palabra, 0);
      return 10;
    }
    // The "both", "enough", "own" rules.
    int32_t salida = 0;
    if (!Puede(p, 'C') && !Puede(p, 'M')) {
      if (AplicarReglasBothEnoughOwn(c, e, e->VerboCopulativo, salida) != 0) {
        switch (salida) {
          case 1: return 5;
          case 2: return 3;
          case 3: return 4;
          case 4: return 10;
          default:
            e->ValorThen = v >= 0 ? ObtenerGeneroAcepcion(e, v, e->AcepcionElegida[v]) : 0;
            Reiniciar();
            break;
        }
      } else if (salida == 2) {
        return 3;
      } else if (salida == 4) {
        return 10;
      }
    }
  }
  // An infinitive after a noun; else adverbs or a subject, or "please" in an
  // adjective clause.
  if (!relativaContinuada && InfinitivoTrasNombre()) return PleaseTrasLaPalabra();
  // Adverbs or a subject after the comma: a new clause.
  p = Cursor();
  int32_t fin = 0;
  const bool adverbios =
      coma >= 0 && ReconocerAdverbiosAntesDeVerbo(c, e, coma, 6, patron, sentidos);
  if (adverbios || (coma >= 0 && SujetoEn(coma + 1, 2, fin) && e->IndicadorThenMaybeNeither2 == 0 &&
                    (v < 0 || !excepcionCausativa(fin)))) {
    PonerMarcaDeEnlaceAcepcion(e, coma, e->AcepcionElegida[coma], 1);
    Reiniciar();
    AbrirNivelDeClausula(c, e);
  }
  e->PosicionNeitherEitherThen2 = -1;
  if (!Puede(Cursor(), 'G')) e->IndicadorThenMaybeNeither2 = 1;
  return PleaseTrasLaPalabra();
}

// With a relative or interrogative clause open, a noun (or a personal pronoun) after
// the comma followed by "to" + infinitive goes straight to the "please" step; a verb pattern
// after such a word that reads as a clause verb ends the walk. True when the "please" step follows directly.
bool Continuacion::InfinitivoTrasNombre() {
  if (e->IndicadorRelativoOInterrogativo2 == 0) return false;
  if (e->IndicadorClausulaConAdjetivo4 != 0) return true;
  const int32_t ultima = ContarPalabrasDeOracion(e) - 2;
  for (int32_t w = Cursor(); w <= ultima; ++w) {
    int32_t numero = 0;
    if (Puede(w, 'H')) {
      numero = e->ValorThenMaybeNeither3 > 1 ? 3 : ObtenerNumeroAcepcion(e, w, e->AcepcionEncontrada);
    } else if (Puede(w, 'F', 1)) {
      numero = 3;
    } else {
      continue;
    }
    uint8_t sentidosTo[kMaxLetrasDePatronDeSondeo + 1] = {};
    char letrasTo[kMaxLetrasDePatronDeSondeo + 1] = {};
    int32_t largoTo = 0;
    if (ReconocerInfinitivoConTo(c, e, w, sentidosTo, letrasTo, largoTo)) return true;
    char letras[kMaxLetrasDePatronDeSondeo + 1] = {};
    uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
    const int32_t largo = SerieDesde(w + 1, numero, 6, letras, acepciones);
    if (largo == 0) continue;
    const int32_t fin = w + largo;
    if (largo > 1 || ComplementoDesde(fin + 1) ||
        PuedeSerCategoriaConSubcategoriaMayor(c, e, fin, 'K', 4) ||
        ReconocerInfinitivoConTo(c, e, fin, sentidosTo, letrasTo, largoTo)) {
      break;
    }
  }
  return false;
}

// "please" after the word.
int32_t Continuacion::PleaseTrasLaPalabra() {
  const int32_t p = Cursor();
  if (EsInterjeccionPlease(c, e, p + 1)) {
    if (Puede(p, 'B') && TextoHallado(p, "so")) {
      if (!ConfirmarHallada('B')) return 3;
    } else if (Puede(p, 'C')) {
      if (!ConfirmarHallada('C')) return 3;
    }
    e->IndicadorThen = 1;
  }
  return 3;
}

// "the house is old, white and big": the adjectives after the
// comma go on predicating the clause's subject, unless they open a noun
// phrase or a clause of their own. `sigueLaClausula` asks for the end of
// the verb-pattern step (the clause goes on with the words after the comma).
Resultado Continuacion::PredicadoTrasLaComa(bool& sigueLaClausula) {
  sigueLaClausula = false;
  const int32_t p = Cursor();
  const int32_t v = e->VerboDeClausula;
  const uint8_t then = e->IndicadorThen;
  if (v < 0 || ObtenerSubcategoriaAcepcion(e, v, e->AcepcionElegida[v]) >= 7) return std::nullopt;
  int32_t a = 0;
  if (!ReconocerFraseAdjetival(c, e, -1, p, a, false) || a < p) return std::nullopt;
  const bool participio = PuedeSerCategoriaConTiempoComparado(c, e, a, 'A', tiempo::kParticipio, 0) &&
                          ObtenerFormaVerbalAcepcion(e, a, e->AcepcionEncontrada) != 0;
  if (!(participio || PuedeSerCategoriaConTiempoComparado(c, e, a, 'A', 0, 0)) || Puede(p, 'M')) {
    return std::nullopt;
  }
  if (EsNombreDeSerieCoordinada(c, e, p, 0)) {
    e->IndicadorThen = then;
    sigueLaClausula = true;
    return std::nullopt;
  }
  if (FraseNominalEn(p + 1)) {
    sigueLaClausula = true;
    return std::nullopt;
  }
  if (e->LetraLexica[a] != 'A' && !PuedeSerCategoriaEnSubcategoriasComunes(c, e, a, 'K')) {
    return std::nullopt;
  }
  int32_t otra = 0;
  if (Puede(a, 'C') && !ReconocerFraseAdjetival(c, e, -1, a + 1, otra, false)) return std::nullopt;
  uint8_t primerByte = 0;
  const bool acepta = AlsoSelfPlease(0, primerByte);
  e->IndicadorReglasAlsoSelfPlease = 0;
  if (acepta) {
    // A verb group the rule accepted stays a verb group, unless its last
    // word reads better as a participle with nothing after it.
    const int32_t ultima = p - 2 + static_cast<int32_t>(strnlen(patron, sizeof patron));
    uint8_t partido = 0;
    int32_t cabeza = 0;
    int32_t nucleo = 0;
    const bool comoParticipio =
        !CompararRangoAdjetivoParticipio(c, e, ultima, 0, tiempo::kParticipio) &&
        !BuscarComplemento(c, e, partido, cabeza, nucleo, false, false, false, ultima + 1, false);
    if (!comoParticipio) return std::nullopt;
  }
  int32_t salida = 0;
  const int32_t aplicada = AplicarReglasBothEnoughOwn(c, e, v, salida);
  if (salida == 2) return 3;
  if (salida == 4) return 10;
  if (aplicada != 0) {
    e->NivelesDeClausula[e->ProfundidadDeClausula].MarcoDeClausula.Tipo = 10;
    AbrirNivelDeClausula(c, e);
    sigueLaClausula = true;
  }
  return std::nullopt;
}

// "The cat drinks milk": right after the main clause's own verb, when that
// verb takes an object, a lone word that can be a noun is the object, not a
// second finite verb with no subject of its own ("bebe ordeña"). A verb whose
// object becomes the Spanish subject ("like": "gustar") takes one too.
bool Continuacion::ObjetoDelVerbo(int32_t p) {
  const int32_t v = e->VerboDeClausula;
  if (v < 0 || v != p - 1 || LetraDe(v) != 'K' || e->NivelDeSujetoActual != 0 ||
      e->TipoDeClausula != 0) {
    return false;
  }
  const int32_t j = e->AcepcionElegida[v];
  const bool transitivo = ObtenerSubcategoriaAcepcion(e, v, j) <= 7 ||
                          ObtenerAtributo2TraduccionAcepcion(e, v, j) == 7;
  return transitivo && Puede(p, 'H');
}

// A pronoun or an article right after the main clause's own verb (not "be",
// whose predicate the steps below read) when no verb starts there: it begins
// the verb's complement, which the construction rules of the verb read (an
// object pronoun, a pronoun object with a to-infinitive, "what to do", the
// verb's expressions: "kicked the bucket"), as after a pronoun subject. The
// steps below sent it straight to the next word's rules, which left "dio me",
// "quiere me para dar" and word-by-word idioms after a noun subject; other
// words there go on with the steps below, except a noun through which one of
// the verb's expressions goes on ("The meeting takes place"), which read as
// the verb's own object gave "toma sitio".
bool Continuacion::TrasElVerboDeLaClausula(int32_t p) {
  const int32_t v = e->VerboDeClausula;
  return v >= 0 && v == p - 1 && LetraDe(v) == 'K' && e->NivelDeSujetoActual == 0 &&
         e->TipoDeClausula == 0 && !TextoElegido(v, "be") &&
         (Puede(p, 'F') || Puede(p, 'I') || SustantivoDeExpresionVerbal(c, e, p));
}

// A bare infinitive right after a clause verb "help" ("The tool can help improve it") is
// the verb's complement, which its construction rules read ("ayudar a mejorar"), as after
// a pronoun subject; the steps below made it a second finite verb ("ayudar mejora").
bool Continuacion::InfinitivoTrasHelp(int32_t p) {
  const int32_t v = e->VerboDeClausula;
  if (v < 0 || v >= p || LetraDe(v) != 'K' || e->NivelDeSujetoActual != 0 ||
      e->TipoDeClausula != 0 || !TextoElegido(v, "help")) {
    return false;
  }
  // Adverbs the verb group left after "help" ("can also help improve") stand between.
  for (int32_t k = v + 1; k < p; ++k) {
    if (LetraDe(k) != 'C' || TextoElegido(k, "not")) return false;
  }
  return InfinitivoTrasPalabra(c, e, p - 1) == 1;
}

// A verb pattern at the cursor.
int32_t Continuacion::PatronVerbal() {
  const int32_t p = Cursor();
  int32_t n = 0;
  if (Texto(e->PosicionClausulaConAdjetivo, 0, "people")) n = Serie(p, 3, 5);
  if (n == 0) n = Serie(p, e->ModoDeClausula, 5);
  if (n == 1 && ObjetoDelVerbo(p)) n = 0;
  if (n == 0 && TrasElVerboDeLaClausula(p)) return 0;
  if (n > 0 && InfinitivoTrasHelp(p)) return 0;
  if (n > 0) {
    uint8_t partido = 0;
    int32_t cabeza = 0;
    int32_t nucleo = 0;
    if (e->IndicadorDeContexto2 != 0 && !Puede(p, 'H') &&
        BuscarComplemento(c, e, partido, cabeza, nucleo, false, false, false, p + 1, false) &&
        !Puede(p + 1, 'H')) {
      return SegunCierreCondicional(CierreCondicional(0), 4);
    }
    const bool cierra = e->ModoDeClausula > 0 && e->IndicadorClausulaConAdjetivo6 == 0 &&
                        (n > 1 || !EsEnumeracionTrasComa(c, e, p - 1 + n)) && !SujetoEn(p, 1) &&
                        !HayFraseNominalConComplemento(c, e, p, patron, sentidos);
    if (cierra || LetraDe(p - 1) != ',') {
      return SegunCierreCondicional(CierreCondicional(0), 4);
    }
  }
  if (e->IndicadorAdjetivoSustantivado3 == 0 && e->ValorAdjetivoSustantivado <= 0) {
    ActivarModoDeClausula(e, 0);
  }
  return TrasElPatronVerbal();
}

// After the verb pattern: a pending clause complement, the pattern's verb.
int32_t Continuacion::TrasElPatronVerbal() {
  const int32_t p = Cursor();
  if (e->IndicadorComplementoDeClausula3 != 0) {
    e->IndicadorComplementoDeClausula3 = 0;
    e->ModoDeClausula = 0;
    LimpiarSujetoActual();
  }
  auto activarSiLibre = [&] {
    if (e->IndicadorAdjetivoSustantivado3 == 0 && e->IndicadorAdjetivoSustantivado == 0 &&
        e->TipoDeClausula == 0 && e->IndicadorComplementoDeClausula3 == 0) {
      ActivarModoDeClausula(e, 0);
    }
  };
  if (PuedeSerCategoriaEnRango(c, e, p, 'A', 2, 9)) {
    bool sustantivado = e->ValorClausula2 == 2;
    int32_t fin = 0;
    if (!sustantivado && FraseNominalEn(p + 1, fin) && Puede(fin, 'H')) {
      sustantivado = ObtenerTipoPluralAcepcion(e, fin, e->AcepcionEncontrada) == 3;
    }
    if (sustantivado) {
      activarSiLibre();
      e->IndicadorAdjetivoSustantivado = 1;
      e->ValorClausula2 = 0;
      return 3;
    }
  }
  // An adverb right after the clause verb that goes on one of its verb expressions ("is
  // yet to") goes to the link step as a preposition there does ("is about to"), whose verb
  // step joins the expression; the next-word loop would read it on its own. An adjective
  // there ("is hot") is the complement's, whatever expression it may start.
  if (!Puede(p, 'G') && !AdverbioDeExpresionVerbal(c, e, p)) return 3;
  activarSiLibre();
  if (e->IndicadorAdjetivoSustantivado3 == 0) return 9;
  Reiniciar();
  return 3;
}

}  // namespace

int32_t AnalizarRelativos(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                          int32_t& posicionDeComa, int32_t& finDeClausula,
                          int32_t& resultadoDeReglas, uint8_t modo) {
  if (estado == nullptr) return 0;
  TRegGlobalIng* e = estado;
  Continuacion r{{contexto, estado}, posicionDeComa, finDeClausula, resultadoDeReglas};
  e->PosicionComplementoDeClausula = -1;
  if (modo == 1) return r.PatronVerbal();
  Resultado resultado = modo == 2 ? r.Coma() : r.PasosAntesDeLaComa();
  if (resultado) return *resultado;

  // The clause-level rules.
  const int32_t v = e->VerboDeClausula;
  if ((e->NivelDeSujetoActual == 1 || e->TipoDeClausula == 1) && v >= 0) {
    if (const Resultado t = SegunReglasDeClausula(AplicarReglasThatWhichEverything(contexto, e))) {
      return *t;
    }
  }
  if (e->TipoDeClausula == 1) {
    uint8_t primerByte = 0;
    if (r.AlsoSelfPlease(1, primerByte)) {
      if (e->NivelDeSujetoActual > 0 && primerByte == 0) {
        e->PalabraActual -= 1;
        e->LetraPendiente = e->LetrasAsignadas[e->PalabraActual];
        e->AcepcionPendiente = e->AcepcionElegida[e->PalabraActual];
        e->LetrasAsignadas[e->PalabraActual] = '\0';
        if (const Resultado t = SegunComplemento(r.Complemento())) return *t;
      } else {
        AbrirNivelDeClausula(contexto, e);
        if (!ConfirmarPatron(contexto, e, r.patron, r.sentidos)) return 3;
        if (e->IndicadorRelativoOInterrogativo2 != 0) LimpiarMarcaSegunTiempo(e, v);
        ResolverVerboDeClausula(contexto, e, 0);
        e->IndicadorReglasAlsoSelfPlease = 0;
        return resultadoDeReglas == 1 ? 12 : 4;
      }
    } else if (resultadoDeReglas == 2) {
      e->IndicadorReglasAlsoSelfPlease = 0;
      return 3;
    }
    e->IndicadorReglasAlsoSelfPlease = 0;
    if (CerrarClausulaDeRelativo(contexto, e) == 1) return 3;
  }
  return r.PatronVerbal();
}

int32_t CerrarClausulaDeRelativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  if (estado == nullptr) return 0;
  PasosDeRegla r{contexto, estado};
  TRegGlobalIng* e = estado;
  const int32_t v = e->VerboDeClausula;
  int32_t fin = 0;
  if (e->ModoDeClausula == 1 && v >= 0 && EsVerboConObjetoEInfinitivo(contexto, e, v) &&
      r.ComplementoDesde(v + 1) && r.SujetoEn(r.Cursor(), 5, fin) &&
      (EsTextoDeTokenPalabra(e, fin, "is") || EsTextoDeTokenPalabra(e, fin, "was") ||
       PuedeSerCategoriaConTiempoComparado(contexto, e, fin, 'K', 1, 0))) {
    return 0;
  }
  if (e->NivelDeSujetoActual > 0) {
    if (e->IndicadorClausulaConAdjetivo3 != 0 && e->NivelDeSujetoActual == 2) {
      e->IndicadorClausulaConAdjetivo3 = 0;
      CerrarNivelDeSujeto(e);
    }
    CerrarNivelDeSujeto(e);
  }
  e->IndicadorClausula = 1;
  e->TipoDeClausula = 0;
  e->ValorComplementoVerbal = 0;
  e->PosicionRelativoOInterrogativo3 = -1;
  e->IndicadorComplementoDeClausula3 = 0;
  if (!r.Puede(r.Cursor(), 'G')) MarcarGerundiosPendientes(e);
  return 1;
}

}  // namespace parlino
