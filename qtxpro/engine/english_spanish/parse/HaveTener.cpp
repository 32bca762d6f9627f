/*
 * Reworks the verb of a clause, then picks the code that tells the caller how the parse goes on.
 * "Be" plus a participle may become one verb group and "have" plus a participle may become "tener"
 * plus a participle; after that the words at the cursor are tried as a complement of "be", as a
 * coordination or as another clause. The steps run in that order on one Tener object: -1 hands
 * control to the next step, 0 or more ends the call. They share the parse state and two pattern
 * buffers, which a probe fills and a commit reads. A clause whose type is not 1 just has its flags
 * and subject data adjusted and answers 0.
 */
#include "qtxpro/engine/english_spanish/parse/HaveTener.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <string>

#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveAdverbGroup.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseVerbResolution.h"
#include "qtxpro/engine/english_spanish/clauses/ConditionConsequent.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/english_spanish/clauses/ThatWhichStep.h"
#include "qtxpro/engine/english_spanish/clauses/VerbCompletionTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/ParseRuleSteps.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/parse/VerbRules.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseComplementDispatcher.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/ThatAndClauseClosing.h"
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"
#include "qtxpro/engine/english_spanish/word_order/VerbGroupInflection.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

constexpr uint8_t kClaseTener = 41;

// Lets the English forms be compared without regard to case. The lambda takes unsigned char
// because std::toupper is undefined for negative values, which accented bytes can give when char
// is signed.
std::string Mayusculas(std::string t) {
  std::transform(t.begin(), t.end(), t.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  return t;
}

struct Tener : PasosDeRegla {
  // One place per letter plus the terminating zero. The next probe overwrites both buffers, so a
  // pattern has to be committed or passed on before another one is tried.
  char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
  uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};

  void Reiniciar() const { ReiniciarAnalisis(c, e, 1); }

  // Leaves the pattern it finds in the shared buffers and answers a class code, which Coordinacion
  // translates through kTabla.
  int32_t Complemento() {
    return ClasificarComplementoDeClausula(
        c, e, std::span<char>(patron, kMaxLetrasDePatronDeSondeo + 1),
        std::span<uint8_t>(sentidos, kMaxLetrasDePatronDeSondeo + 1), 0, 0,
        kMaxLetrasDePatronDeSondeo);
  }

  // "be" + participle that the reader wants read as the verb.
  void SerConParticipio() const {
    // The test for a negative verb position comes first because the later ones index by v. The
    // participle must already be committed as 'A' and also have a 'K' reading.
    const int32_t v = e->VerboDeClausula;
    if (v < 0 || !TextoElegido(v, "be") || e->VerboCopulativo != v || LetraDe(v + 1) != 'A' ||
        !PuedeSerCategoriaConTiempoComparado(c, e, v + 1, 'K', 3, 0) ||
        !EsPalabraIndeterminada(e, v + 1, 'K')) {
      return;
    }
    // Saved at once, since a later category probe may replace AcepcionEncontrada.
    const uint8_t f = e->AcepcionEncontrada;
    const uint8_t eleccion = ObtenerOpcionParticipioPrimeraAcepcion(e, v);
    // The participle is relabelled in place, without moving the cursor: with "be" at word 3, word
    // 4 turns from 'A' to 'K' and becomes the clause verb, and 3 becomes the previous verb. Person
    // and gender are taken from the subject so that the new verb agrees with it.
    if (eleccion == 1) {
      e->LetrasAsignadas[v + 1] = 'K';
      e->AcepcionElegida[v + 1] = f;
      e->PosicionVerboAnterior = v;
      e->VerboDeClausula = v + 1;
      GuardarVerboAnterior(e);
      uint8_t persona = 0;
      uint8_t genero = 0;
      int32_t inicio = 0;
      ObtenerDatosDeSujeto(e, persona, genero, 0, inicio);
      PonerPersonaAcepcion(e, v + 1, f, persona);
      PonerGeneroAcepcion(e, v + 1, f, genero);
      PonerOpcionParticipioPrimeraAcepcion(e, v, 1);
    } else if (eleccion == kSinAcepcion && e->IndicadorClausula6 == 0) {
      // An answer of kSinAcepcion is stored as an explicit 0, except while IndicadorClausula6 is
      // set.
      PonerOpcionParticipioPrimeraAcepcion(e, v, 0);
    }
  }

  // "have" + participle read as possession: "tener" + participle. -1
  // when the rule does not apply, else the code to answer.
  int32_t TenerConParticipio() {
    // Also answers -1 after the rule has been applied in full, so the steps for "be" and for
    // coordination still run on the changed clause. A code comes back just when a commit fails.
    const int32_t v = e->VerboDeClausula;
    if (e->IndicadorComplementoInfinitivo2 != 0 || e->PasesSinConfirmar >= 2 || v < 0 ||
        e->IndicadorClausula6 != 0) {
      return -1;
    }
    const uint8_t j = e->AcepcionElegida[v];
    const int32_t t = ObtenerTiempoVerbalAcepcion(e, v, j);
    // Tenses 10 to 19 go on; the subtraction below relies on this range.
    if ((e->OrdenInvertido != 0 && ObtenerMarcaDeClausulaAcepcion(e, v, j) != 0) || t <= 9 ||
        t >= 20) {
      return -1;
    }
    const int32_t forma = ObtenerFormaVerbalAcepcion(e, v, j);
    std::string participio;
    std::string pasado;
    if (forma > 0) DemeParticipioYPasado(c, static_cast<uint16_t>(forma), participio, pasado);
    TTira ingles(1, 1);
    ObtenerTextoInglesAcepcion(e, v, j, ingles);
    const std::string textoIngles = Mayusculas(ingles.Data == nullptr ? "" : ingles.Data);
    int32_t companero1 = 0;
    int32_t companero2 = 0;
    const int32_t eleccion = ObtenerOpcionTenerPrimeraAcepcion(e, v, companero1, companero2);
    // Used twice: to reject the rule here and to choose the participle's tense further down.
    const bool pasadoDistinto = Mayusculas(pasado) != textoIngles;
    // When participle and past differ, the rule survives just if the word matches the past and
    // ModoDeClausula is at least 2. "Eaten" against "ate" is rejected, while "closed", the same in
    // both, passes this test.
    if (forma > 0 && Mayusculas(participio) != Mayusculas(pasado) &&
        (pasadoDistinto || e->ModoDeClausula < 2)) {
      return -1;
    }
    if (e->IndicadorVerboDeClausula3 != 0 || (eleccion != 0 && eleccion != kSinAcepcion)) {
      return -1;
    }
    // The flag blocks the rule once: it is cleared here, so it has to be set again to block a
    // later call.
    if (e->IndicadorComplementoDeClausula2 != 0) {
      e->IndicadorComplementoDeClausula2 = 0;
      return -1;
    }
    uint8_t persona = static_cast<uint8_t>(ObtenerPersonaAcepcion(e, v, j));
    const auto atributo = [&](int32_t k) -> uint8_t {
      switch (k) {
        case 1: return static_cast<uint8_t>(ObtenerAtributo1TraduccionAcepcion(e, v, j));
        case 2: return static_cast<uint8_t>(ObtenerAtributo2TraduccionAcepcion(e, v, j));
        case 3: return static_cast<uint8_t>(ObtenerAtributo3TraduccionAcepcion(e, v, j));
        default: return static_cast<uint8_t>(ObtenerAtributo4TraduccionAcepcion(e, v, j));
      }
    };
    // Maps tenses 10 to 19 onto 1 to 10, for example 12 onto 3, for the conjugation of "tener".
    const uint8_t simple = static_cast<uint8_t>(t - 9);
    PonerOpcionTenerPrimeraAcepcion(e, v, 0, persona, simple);
    // Formal address moves the second persons to the third: 2 becomes 3 and 5 becomes 6. The
    // option above is stored with the person as it was before this shift.
    if (e->TratamientoFormal != 0 && (persona == 2 || persona == 5)) ++persona;
    TTira forma1(1, 1);
    ConjugarVerboEnTira(c, "tener", kClaseTener, simple, persona, atributo(1), atributo(2),
                        atributo(3), atributo(4), forma1);
    // If the conjugator leaves no text, the inserted text is the comma alone.
    std::string insertado = forma1.Data == nullptr ? "" : forma1.Data;
    insertado += ",";
    e->Salidas[v].TextoInsertado.AssignString(insertado);

    uint8_t personaSujeto = 0;
    uint8_t generoSujeto = 0;
    int32_t inicio = 0;
    ObtenerDatosDeSujeto(e, personaSujeto, generoSujeto, 0, inicio);
    // The verb's own tense and person are replaced after "tener" has been conjugated, because that
    // form is built from the old ones.
    PonerTiempoVerbalAcepcion(
        e, v, j, pasadoDistinto || e->ModoDeClausula < 2 ? tiempo::kPreterito : tiempo::kPresente);
    PonerPersonaAcepcion(e, v, j, personaSujeto);
    e->TipoDeClausula = 2;
    CerrarNivelDeSujeto(e);
    AplicarReglasDeVerbo(c, e, v, 255);
    e->IndicadorDeContexto2 = 1;
    e->IndicadorComplementoInfinitivo2 = 0;
    // Only a positive value is shifted, for example 2 to 12; zero and negative values stay as they
    // are.
    if (e->ValorThenMaybeNeither5 > 0) e->ValorThenMaybeNeither5 += 10;
    const int32_t conjuncion = e->PosicionClausulaCondicional4;
    // The second probe must succeed too, since it supplies the sense stored below. If either
    // fails, the position is kept and the word stays as it was.
    if (conjuncion >= 0 && PuedeSerCategoriaSimple(e, conjuncion, 'B', 0) &&
        Puede(conjuncion, 'B')) {
      e->LetrasAsignadas[conjuncion] = 'B';
      e->AcepcionElegida[conjuncion] = e->AcepcionEncontrada;
      e->PosicionClausulaCondicional4 = -1;
    }
    e->IndicadorAdjetivoSustantivado3 = 0;
    e->PosicionRelativoOInterrogativo3 = -1;
    e->IndicadorVerboDeClausula4 = 0;
    e->PosicionClausulaConAdjetivo2 = -1;
    // Coordinated verb groups: "has eaten, drunk and slept".
    for (;;) {
      const int32_t p = Cursor();
      // In ", and" the comma is committed on its own, so that the conjunction becomes the link.
      // The comma is probed last because ConfirmarHallada commits the sense found last.
      if (Puede(p + 1, 'B', 1) && Puede(p, ',')) {
        if (!ConfirmarHallada(',')) return 3;
      }
      const int32_t q = Cursor();
      // A comma between the verb groups joins them as the conjunction does.
      if (!Puede(q, 'B', 1) && !Puede(q, ',')) break;
      // Kept aside because SerieDesde may change AcepcionEncontrada. The link is committed
      // together with the verb group after it; if no group follows, it stays uncommitted at the
      // cursor.
      const uint8_t nexo = e->AcepcionEncontrada;
      if (SerieDesde(q + 1, 0, 6, patron, sentidos) == 0) break;
      e->LetraPendiente = 'B';
      e->AcepcionPendiente = nexo;
      if (!ConfirmarPalabraYPatron(c, e, patron, sentidos)) return 3;
    }
    return -1;
  }

  // The rules of a clause with "be".
  int32_t ConSer() {
    const int32_t vc = e->VerboCopulativo;
    const int32_t p = Cursor();
    if (vc < 0) {
      // With no copular verb, a word that cannot be a noun but has a multiword adjective reading
      // is joined into that expression. The analysis then goes back to its start so that the words
      // are parsed again with the new reading.
      if (!Puede(p, 'H') && Puede(p, 'A') &&
          ObtenerPalabrasExtraAcepcion(e, p, e->AcepcionEncontrada) > 0 &&
          UnirExpresionDePalabraAbierta(c, e, p)) {
        RestaurarInicioDeAnalisis(c, e);
        return 3;
      }
      return -1;
    }
    int32_t salida = 0;
    const bool aplicada = AplicarReglasBothEnoughOwn(c, e, vc, salida) != 0;
    if (aplicada && TextoElegido(vc, "be")) {
      // The first adjective between "be" and the cursor decides between "ser" and "estar" by its
      // subcategory. The cursor was read before the rules ran, so words they may have committed
      // after it are not looked at.
      for (int32_t w = vc + 1; w < p; ++w) {
        if (LetraDe(w) != 'A') continue;
        ElegirSerOEstar(c, e, vc, ObtenerSubcategoriaAcepcion(e, w, e->AcepcionElegida[w]));
        break;
      }
    }
    // Each helper numbers its outcomes its own way, so they are translated to this routine's
    // codes; a value without a case falls through to the next test.
    switch (salida) {
      case 1: return 11;
      case 2: return 3;
      case 3: return 1;
      case 4: return 8;
      default: break;
    }
    if (SerieDesde(p, e->ModoDeClausula, 6, patron, sentidos) > 0) {
      switch (CerrarClausulaCondicional(c, e, patron, 0, kMaxLetrasDePatronDeSondeo, sentidos)) {
        case 1: return 1;
        case 2: return 11;
        case 3: return 10;
        case 4: return 3;
        case 5: return 9;
        case 6: return 8;
        default: break;
      }
    }
    return -1;
  }

  // The clause-level rules.
  int32_t ReglasDeClausula() const {
    e->ValorThenMaybeNeither4 = 0;
    e->TipoDeClausula = 0;
    e->IndicadorClausula = 1;
    const int32_t r = AplicarReglasThatWhichEverything(c, e);
    // Codes 1 to 14 pass unchanged, 15 becomes 16, and anything else, 0 included, becomes 3.
    if (r >= 1 && r <= 14 && r != 3) return r;
    return r == 15 ? 16 : 3;
  }

  // A clause joined by "and".
  int32_t Coordinacion() {
    // Commits the sense left by the probe in TraducirHaveTener, so no other probe may come between
    // the two. The cursor then stands on the word after the conjunction.
    if (!ConfirmarHallada('B')) return 3;
    if (e->NivelDeSujetoActual != 1) {
      e->ModoDeClausula = 2;
      e->SujetoPlural = 1;
      return ReglasDeClausula();
    }
    const int32_t p = Cursor();
    int32_t fin = 0;
    // A new subject whose verb has no object pending contradicts the reading so far, and the
    // analysis is restarted.
    if (e->IndicadorDeContexto2 != 0 && SujetoEn(p, 1, fin) &&
        VerboConObjetoPendiente(c, e, fin, 1, 0) == 0) {
      Reiniciar();
      return 3;
    }
    if (e->IndicadorDeContexto2 == 0 && e->IndicadorClausulaConAdjetivo6 == 0 && SujetoEn(p, 5)) {
      e->ModoDeClausula = 2;
      e->SujetoPlural = 1;
      CerrarNivelDeSujeto(e);
    }
    uint8_t primerByte = 0;
    int32_t resultado = 0;
    TPatronCoordinado coordinado;
    const bool aceptada = AplicarReglasAlsoSelfPlease(c, e, primerByte, 1, coordinado, resultado, 1,
                                                      0, p - 1, e->VerboDeClausula);
    // ConfirmarPatron reads the shared buffers, so the accepted pattern is copied there first.
    coordinado.CopiarEn(patron, sentidos);
    // The level is read again here because CerrarNivelDeSujeto may have run above.
    if (aceptada && (e->NivelDeSujetoActual <= 0 || primerByte != 0)) {
      AbrirNivelDeClausula(c, e);
      if (!ConfirmarPatron(c, e, patron, sentidos)) return 3;
      if (e->IndicadorRelativoOInterrogativo2 != 0) LimpiarMarcaSegunTiempo(e, e->VerboDeClausula);
      ResolverVerboDeClausula(c, e, 0);
      e->IndicadorReglasAlsoSelfPlease = 0;
      return 1;
    }
    if (aceptada) {
      // Taken back: the complement rules commit it with what follows.
      e->PalabraActual -= 1;
      // Letter and sense go back to pending before the committed letter is erased. The '\0' makes
      // the word read as not committed, so the next commit writes it anew.
      e->LetraPendiente = e->LetrasAsignadas[e->PalabraActual];
      e->AcepcionPendiente = e->AcepcionElegida[e->PalabraActual];
      e->LetrasAsignadas[e->PalabraActual] = '\0';
      // Indexed by the complement code, 1 to 16; for example 5 gives 3 and 16 gives 2. Entry 0 is
      // a filler, and a code outside the range goes on to the clause rules.
      static constexpr int32_t kTabla[] = {0, 7,  1,  5,  8,  3,  9,  10, 11,
                                           4, 12, 13, 14, 16, 17, 18, 2};
      const int32_t r = Complemento();
      if (r >= 1 && r <= 16) return kTabla[r];
    } else if (resultado == 2) {
      return 3;
    }
    return ReglasDeClausula();
  }

  // No "and" at the cursor.
  int32_t SinCoordinacion() {
    const int32_t p = Cursor();
    if (e->IndicadorComplementoInfinitivo2 != 0 && e->TipoDeClausula == 1 && Puede(p, 'B', 2)) {
      Reiniciar();
    } else if (Puede(p, 'B', 2) && !Puede(p, 'F')) {
      // Probed again because the test for 'F' may have replaced the sense that ConfirmarHallada is
      // about to commit.
      Puede(p, 'B', 2);
      if (ConfirmarHallada('B')) {
        e->IndicadorClausulaConAdjetivo6 = 1;
        AbrirNivelDeSujeto(c, e);
        e->IndicadorClausulaConAdjetivo5 = 1;
      }
    } else {
      const int32_t w = BuscarPalabraAnterior(e, p, 1);
      int32_t r = 0;
      // No restart after a word committed as 'K' or 'C', nor when AnalizarThen succeeds or sets r
      // to 1. With IndicadorThen2 at 0 it is not called and r stays 0.
      if (LetraDe(w) != 'K' && LetraDe(w) != 'C' &&
          (e->IndicadorThen2 == 0 || !AnalizarThen(c, e, 1, r)) && r != 1) {
        Reiniciar();
      }
    }
    return 3;
  }

  // Outside a clause of type 1: the subject of a pronominal verb.
  int32_t FueraDeClausula() const {
    e->IndicadorClausulaConAdjetivo4 = 0;
    e->IndicadorClausulaConAdjetivo = 0;
    e->IndicadorAdjetivoSustantivado3 = 0;
    e->UltimaPalabraPendiente = -1;
    const int32_t w = BuscarPalabraAnterior(e, Cursor(), 1);
    if (e->IndicadorComplementoVerbal3 == 0 || w < 0 || EsPronominalPrimeraAcepcion(e, w) == 0) {
      return 0;
    }
    const int32_t v = e->VerboDeClausula;
    const int32_t anterior = e->PosicionVerboAnterior;
    // When the previous verb is at subject level 1 and the current one at level 0, the subject
    // data of the former is copied to slot 0, main and alternate values alike, and the current
    // verb is made to agree with it.
    if (anterior >= 0 && v >= 0 && ObtenerNivelDeSujetoPrimeraAcepcion(e, anterior) == 1 &&
        ObtenerNivelDeSujetoPrimeraAcepcion(e, v) == 0) {
      auto& r = e->RanurasDeSujeto;
      const uint8_t j = e->AcepcionElegida[anterior];
      const uint8_t persona = static_cast<uint8_t>(ObtenerPersonaAcepcion(e, anterior, j));
      const uint8_t rasgo = static_cast<uint8_t>(ObtenerRasgoVerbalAcepcion(e, anterior, j));
      const uint8_t genero = ObtenerGeneroAcepcion(e, anterior, j);
      r.TipoDeSujeto[0] = r.TipoDeSujeto[1];
      r.PersonaDeSujeto[0] = persona;
      r.PersonaDeSujetoAlterna[0] = persona;
      r.RasgoVerbalDeSujeto[0] = rasgo;
      r.RasgoVerbalDeSujetoAlterno[0] = rasgo;
      r.GeneroDeSujeto[0] = genero;
      r.GeneroDeSujetoAlterno[0] = genero;
      const uint8_t jv = e->AcepcionElegida[v];
      // Persons 1 to 3 give number 1 and higher ones number 2, so person 5 gives 2; the verbal
      // trait is split the same way.
      PonerNumeroAcepcion(e, v, jv, persona < 4 ? 1 : 2);
      PonerNumeroConcordanciaAcepcion(e, v, jv, rasgo < 4 ? 1 : 2);
      PonerGeneroAcepcion(e, v, jv, genero);
    }
    // The code goes on each sense of category 10, not just on the chosen one.
    const int32_t n = ContarAcepciones(e, w);
    for (int32_t k = 0; k < n; ++k) {
      if (ObtenerCategoriaAcepcion(e, w, k) == 10) PonerCodigoDeConstruccionAcepcion(e, w, k, 200);
    }
    return 0;
  }
};

}  // namespace

int32_t TraducirHaveTener(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  if (estado == nullptr) return 0;
  Tener r{{contexto, estado}};
  TRegGlobalIng* e = estado;
  if (e->TipoDeClausula != 1) return r.FueraDeClausula();

  if (e->IndicadorComplementoInfinitivo2 != 0 && r.SujetoEn(r.Cursor(), 1)) {
    // Carried over the restart by hand, so that the new analysis has the same position whatever
    // the restart does to it.
    const int32_t relativo = e->PosicionRelativoOInterrogativo4;
    r.Reiniciar();
    e->PosicionRelativoOInterrogativo4 = relativo;
    return 3;
  }
  // Must precede the "tener" step, which reads VerboDeClausula: this call may move it to the
  // participle.
  r.SerConParticipio();
  if (const int32_t resultado = r.TenerConParticipio(); resultado >= 0) return resultado;
  if (const int32_t resultado = r.ConSer(); resultado >= 0) return resultado;
  if (r.Puede(r.Cursor(), 'B', 1)) return r.Coordinacion();
  return r.SinCoordinacion();
}

}  // namespace parlino
