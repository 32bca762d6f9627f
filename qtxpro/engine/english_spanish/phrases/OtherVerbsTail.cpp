/*
 * Decides, in five late stages, what becomes of the words after the clause's verb. Each stage
 * reads the verb at VerboDeClausula and the word at PalabraActual, and either returns an empty
 * TSalidaDeEtapa, so that the rules go on, or ends through TerminarConstruccion with a code for
 * the frame. The stages share no data of their own beyond the call record llamada. Whatever one of
 * them confirms, retags or retranslates is written into the sentence state, where later stages
 * find it. Some checks therefore reread the state after a helper has run instead of relying on an
 * earlier copy.
 */
#include "qtxpro/engine/english_spanish/phrases/OtherVerbsTail.h"

#include <algorithm>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveAdverbGroup.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedClauseVerbs.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/SecondVerbAgreement.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/AdverbRuns.h"
#include "qtxpro/engine/english_spanish/phrases/AdverbsAfterVerb.h"
#include "qtxpro/engine/english_spanish/phrases/CandidateVerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ExpressionByComplement.h"
#include "qtxpro/engine/english_spanish/phrases/ExpressionEnd.h"
#include "qtxpro/engine/english_spanish/phrases/GetBecomeKeep.h"
#include "qtxpro/engine/english_spanish/phrases/InfinitivesAgesSerEstar.h"
#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/ThatAndClauseClosing.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {
namespace {

// A probe that succeeds leaves the sense it matched in e->AcepcionEncontrada. Callers copy that
// value before the next probe, which may replace it.
bool Puede(TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t p, char letra,
           uint8_t subcategoria = 0) {
  return PuedeSerCategoria(ctx, e, p, letra, subcategoria);
}

// "he turned 30" → alcanzó los 30 años de edad. True when the rule took the
// number.
bool TurnEdad(TArchivosDiccionario* ctx, TRegGlobalIng* e, int32_t& codigo) {
  // The rule tests everything first and changes the verb's translation last. A false answer means
  // the other verb rules still get their turn; true means codigo holds the result, including the
  // failure code 1.
  const int32_t v = e->VerboDeClausula;
  const int32_t c = e->PalabraActual;
  const int32_t j = e->AcepcionElegida[v];
  const int32_t tiempo = ObtenerTiempoVerbalAcepcion(e, v, j);
  // A subject of type 3 passes with any tense. For the other subject types only tenses 0 and 21 go
  // on.
  if (TipoDeSujetoDeNivel(e, 0) != 3 && tiempo != 0 && tiempo != 21) return false;
  if (!EsVerboConTexto(e, "turn")) return false;
  // A noun phrase right after the number means that the number counts something, as in "turned 30
  // pages", so this is no age. The exception is a phrase whose last word can be an 'H' of subclass
  // 3.
  int32_t fin = -1;
  if (FraseNominalDesde(ctx, e, c + 1, fin, 1) && !PuedeSerCategoriaConSubclase(ctx, e, fin, 'H', 3)) {
    return false;
  }
  if (!Puede(ctx, e, c, 'A', 8)) return false;
  const int32_t sentido = e->AcepcionEncontrada;
  // "one" and "1" take the singular and no article. With 30 the verb is followed by "los" and the
  // number by "años de edad"; with 1 there is no "los" and the number is followed by "año de
  // edad".
  const bool uno = EsTextoInglesAcepcion(e, c, sentido, "one") || EsTextoInglesAcepcion(e, c, sentido, "1");
  if (!uno) e->Salidas[v].TextoDeSalida.AssignPChar("los");
  if (!ConfirmarComo(ctx, e, 'A')) {
    codigo = 1;
    return true;
  }
  // The new translation goes on the sense j that the verb already has, so its tense and person
  // still apply when it is inflected.
  PonerTraduccionAcepcion(e, v, j, "alcanzar");
  PonerNumeroTraduccionAcepcion(e, v, j, 0);
  e->Salidas[c].TextoDeSalida.AssignPChar(uno ? "a\xf1o de edad" : "a\xf1os de edad");
  codigo = 0;  // the words are taken; nothing further for the caller
  return true;
}

// A conditional clause closed after the adverbs just taken ("if he comes
// quickly, ..."): the closer's code in the frame's codes; kSiguiente when it
// decided nothing.
TSalidaDeEtapa CierreTrasAdverbios(TArchivosDiccionario* ctx, TRegGlobalIng* e) {
  // One element more than the limit, all zero, so the letters stay a terminated string even when
  // the series fills every place.
  char letras[kMaxLetrasDePatronDeSondeo + 1] = {};
  uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};
  int32_t formaPosterior = 0;
  // The series is read from the word before PalabraActual because the adverbs have already been
  // taken and the position has moved past them.
  if (!ReconocerSerieDeAdverbios(ctx, e, e->PalabraActual - 1, e->NumeroDeSujeto, 5, letras, sentidos,
                                 formaPosterior)) {
    return {};
  }
  const int32_t r = CodigoDeReglaDeConstruccion(
      TReglaDeConstruccion::kCierreCondicional,
      CerrarClausulaCondicional(ctx, e, letras, 0, kMaxLetrasDePatronDeSondeo, sentidos));
  // A negative r stands for "undecided". Zero is a real code and must end the construction, hence
  // the test with >= and not >.
  return r >= 0 ? TerminarConstruccion(r) : TSalidaDeEtapa{};
}

// Verbs that can be linking verbs ("she seems happy"): a gerund after them,
// adverbs after an intransitive reading. kSiguiente goes on with the choice
// by the complement.
TSalidaDeEtapa VerboCopulativoPosible(TArchivosDiccionario* ctx, TRegGlobalIng* e,
                                      TLlamadaDeConstruccion& ll) {
  const int32_t v = e->VerboDeClausula;
  if (!Puede(ctx, e, v, 'K', 6)) return {};
  // AcepcionEncontrada here is the 'K' sense of subcategory 6 just matched by the probe above,
  // which need not be the sense chosen for the verb. The next probe would overwrite it.
  const int32_t complemento = ObtenerComplementoAcepcion(e, v, e->AcepcionEncontrada);
  if (Puede(ctx, e, v + 1, 'C') && EsHalladaConTexto(e, v + 1, "that")) return {};
  // These verbs are kept out of the general linking rule. Get, become and keep have their own
  // translation step in EtapaCola.
  for (const char* excluido : {"get", "make", "keep", "go", "have", "become"}) {
    if (EsPrimeraConTexto(e, v, excluido)) return {};
  }
  if (complemento == 1 || e->ValorExpresionesCandidatas >= 2) return {};
  const int32_t c = e->PalabraActual;
  if (Puede(ctx, e, c, 'M')) return TerminarConstruccion(6);
  ll.CodigoDeReglasDeAdverbio = 0;
  // Remembers where the words after the verb began, since PalabraActual moves when adverbs are
  // taken. The comparison with v + 1 further down needs the old position.
  const int32_t recordado = c;
  const int32_t sub = ObtenerSubcategoriaAcepcion(e, v, e->AcepcionElegida[v]);
  // The intransitive reading holds if an undecided verb could have subcategory 5 or one above 7,
  // or if the chosen sense has one. 255 has to be excluded by hand because it would pass the
  // "above 7" test: 10 qualifies, 6 does not, and 255 does not either.
  const bool intransitivo =
      (EsPalabraIndeterminada(e, v, 'K') &&
       (PuedeSerCategoriaConSubcategoriaMayor(ctx, e, v, 'K', 7) || Puede(ctx, e, v, 'K', 5))) ||
      (sub != 255 && (sub > 7 || sub == 5));
  int32_t fallo = 0;
  if (intransitivo) {
    if (ConsumirAdverbiosTrasVerbo(ctx, e, fallo)) {
      return fallo == 1 ? TerminarConstruccion(1) : CierreTrasAdverbios(ctx, e);
    }
    // Reached when the adverb step took nothing, so c is still the word after the verb group. A
    // word that can be both 'C' and 'G' is left alone if a complement follows it, because it then
    // governs that complement, as "about" does in "about the house".
    if (Puede(ctx, e, c, 'C')) {
      const int32_t sentido = e->AcepcionEncontrada;
      if (!(Puede(ctx, e, c, 'G') && HayComplementoDesde(ctx, e, c + 1))) {
        // The pending letter and sense have to be set before the confirmation, which works on the
        // pending word. The sense was saved before the 'G' probe for the same reason.
        e->LetraPendiente = 'C';
        e->AcepcionPendiente = sentido;
        if (!ConfirmarPalabraYAvanzar(ctx, e)) return TerminarConstruccion(1);
        return CierreTrasAdverbios(ctx, e);
      }
    }
  }
  ll.CodigoDeAdverbiosConsumidos = 0;
  bool actuo = ConsumirAdverbiosTrasVerbo(ctx, e, fallo);
  // The both/enough/own rules are a second try, made only if no adverb was taken and none was
  // refused. Their code is kept in llamada and translated below.
  if (!actuo && fallo == 0) {
    int32_t codigo = 0;
    actuo = AplicarReglasBothEnoughOwn(ctx, e, v, codigo) != 0;
    ll.CodigoDeReglasDeAdverbio = codigo;
  }
  if (fallo == 1) return TerminarConstruccion(1);
  // When the words taken stood directly after the verb and the last of them became an 'A', the
  // verb is linking a subject to it, so the verb moves to subcategory 6.
  if (actuo && recordado == v + 1 && e->PalabraActual > 0 &&
      e->LetrasAsignadas[e->PalabraActual - 1] == 'A') {
    AjustarSubcategoriaDePalabra(ctx, e, v, 6);
  }
  // The rule's own code has priority. Only when it is negative, and something was taken, is the
  // conditional clause examined.
  const int32_t r = CodigoDeReglasDeAdverbio(ll.CodigoDeReglasDeAdverbio, actuo);
  if (r >= 0) return TerminarConstruccion(r);
  return actuo ? CierreTrasAdverbios(ctx, e) : TSalidaDeEtapa{};
}

// A verb after "to" that reads better as a noun governed by "to" ("I went
// to work").
bool ReleerVerboComoNombre(TArchivosDiccionario* ctx, TRegGlobalIng* e) {
  // Answers true when the verb at v should be given up as a verb. It only reads the chosen senses;
  // EtapaVerboTrasTo makes the change.
  const int32_t v = e->VerboDeClausula;
  const int32_t previo = e->PosicionVerboAnterior;
  const int32_t jv = e->AcepcionElegida[v];
  const int32_t extra = ObtenerPalabrasExtraAcepcion(e, v, jv);
  const int32_t subPrevio =
      previo >= 0 ? ObtenerSubcategoriaAcepcion(e, previo, e->AcepcionElegida[previo]) : 255;
  uint8_t igual = 0;
  // With no earlier verb, the word before "to" must be able to be an 'H' or an 'F'. The test v >=
  // 2 keeps v - 2 inside the sentence.
  if (previo < 0) {
    const bool antes = v >= 2 && (Puede(ctx, e, v - 2, 'H') || Puede(ctx, e, v - 2, 'F'));
    return antes &&
           (!HayComplementoDesde(ctx, e, v + 1) ||
            !PuedeSerCategoriaEnSubcategoriasComunes(ctx, e, v, 'K')) &&
           e->SujetoPendiente == 0 && !PrefiereLecturaVerbal(ctx, e, 0, igual, v) && igual == 0;
  }
  if (previo == e->VerboCopulativoPrevio) return false;
  // Here the earlier verb exists. One of subcategory 8 passes when v has no extra words, while one
  // of subcategory 3 then keeps v as a verb.
  const bool considerar = (extra == 0 && subPrevio > 5) || (extra > 0 && subPrevio < 6);
  if (!considerar) return false;
  const int32_t subV = ObtenerSubcategoriaAcepcion(e, v, jv);
  if (TipoDeSujetoDeNivel(e, e->NivelDeSujetoActual) == 4 && (subV == 3 || subV == 10)) {
    return false;
  }
  if (subV != 255 && subV >= 5 && PrefiereLecturaVerbal(ctx, e, 0, igual, v)) return false;
  if (HayComplementoDesde(ctx, e, v + 1)) return false;
  if (e->NivelDeSujetoActual == 1) return false;
  // Outside progress 1 the checks made so far are enough. At progress 1 the words from
  // PalabraActual on must also start neither a series of adverbs nor a complement, since either
  // would belong to a verb.
  if (e->ProgresoDeClausula != 1) return true;
  const int32_t c = e->PalabraActual;
  char letras[8] = {};
  uint8_t acepciones[8] = {};
  int32_t formaPosterior = 0;
  int32_t hasta = c;
  return !ReconocerSerieDeAdverbios(ctx, e, c - 1, e->NumeroDeSujeto, 5, letras, acepciones,
                                    formaPosterior) &&
         !BuscarFinDeComplemento(ctx, e, false, hasta, static_cast<uint8_t>(e->NumeroDeSujeto), 0);
}

}  // namespace

// The age rule goes first because it needs the number still unassigned, and the general step for
// linking verbs may take words after the verb.
TSalidaDeEtapa EtapaOtrosVerbos(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                TLlamadaDeConstruccion& llamada) {
  int32_t codigo = 0;
  if (TurnEdad(contexto, estado, codigo)) return TerminarConstruccion(codigo);
  return VerboCopulativoPosible(contexto, estado, llamada);
}

// Ends the construction with whatever code the choice gives; unlike the other stages here, it has
// no empty answer of its own.
TSalidaDeEtapa EtapaEleccionPorComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                           TLlamadaDeConstruccion& llamada) {
  const int32_t codigo = ElegirExpresionSegunComplemento(
      contexto, estado, 1, llamada.PasoDeInfinitivo, 0, llamada.ComplementoComoSujeto ? 1 : 0, 0,
      llamada.NucleoDeComplemento);
  return TerminarConstruccion(codigo);
}

// Steps aside once the complement is closed or the candidate value reaches 3. The word must be
// readable both as 'C' and as 'G' as well as being "about", since the rule turns on choosing
// between those readings.
TSalidaDeEtapa EtapaAboutYNumero(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 TLlamadaDeConstruccion&) {
  TRegGlobalIng* e = estado;
  const int32_t c = e->PalabraActual;
  if (e->ComplementoCerrado != 0 || e->ValorExpresionesCandidatas >= 3) return {};
  if (!Puede(contexto, e, c, 'C') || !Puede(contexto, e, c, 'G') || !EsHalladaConTexto(e, c, "about")) {
    return {};
  }
  return ReglaAboutNumero(contexto, e);
}

TSalidaDeEtapa EtapaVerboTrasTo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                TLlamadaDeConstruccion& llamada) {
  TRegGlobalIng* e = estado;
  const int32_t v = e->VerboDeClausula;
  if (llamada.PasoDeInfinitivo == 0) return {};
  // Any of these means that the infinitive already has a role in an expression. The test v < 1
  // also protects the look at v - 1 just below.
  if (e->RestriccionDeExpresion == 30 || e->ForFinalDeExpresion != -1 ||
      e->ParticipioPendiente != 0 || v < 1) {
    return {};
  }
  if (ObtenerPalabrasExtraAcepcion(e, v, e->AcepcionElegida[v]) > 0 || !Puede(contexto, e, v, 'H') ||
      !EsPrimeraConTexto(e, v - 1, "to")) {
    return {};
  }
  if (!ReleerVerboComoNombre(contexto, e)) {
    e->ForFinalDeExpresion = -1;
    return {};
  }
  const int32_t to = v - 1;
  // 255 means that no 'G' sense of "to" translates as "a"; the word then keeps the sense it had.
  const uint8_t a = BuscarAcepcionPorTraduccion(e, to, "a", 'G');
  if (a != 255) e->AcepcionElegida[to] = a;
  e->PalabraActual = v;
  e->LetrasAsignadas[v] = '\0';
  const int32_t d = e->ProfundidadDeClausula;
  // The clause level that ends at v goes away with the verb. This has to happen before a new level
  // is opened, because both steps use ProfundidadDeClausula.
  if (d > 0 && e->NivelesDeClausula[d].FinDeClausula == v) {
    e->NivelesDeClausula[d].InicioDeClausula = -1;
    e->ProfundidadDeClausula = d - 1;
  }
  AbrirNivelDeClausula(contexto, e);
  // The saved values are moved back before their slots are cleared. VerboDeClausula can become -1
  // here when there was no earlier verb, a case that EtapaCola tests for at its start.
  e->VerboCopulativo = e->VerboCopulativoPrevio;
  e->VerboCopulativoPrevio = -1;
  e->VerboDeClausula = e->PosicionVerboAnterior;
  GuardarVerboAnterior(e);
  e->PosicionVerboAnterior = -1;
  e->ForFinalDeExpresion = -1;
  return TerminarConstruccion(12);
}

namespace {

// Coordinated objects of a verb whose translation ends in a preposition and
// takes an object pronoun ("look after him and her") go over as pronoun
// objects: class 1 on the verb, each object a pronoun with its first sense.
void ObjetosCoordinadosComoPronombres(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  const int32_t v = e->VerboDeClausula;
  const int32_t objetos = e->ContadorDePronombresObjeto;
  if (objetos <= 0) return;
  const int32_t jv = e->AcepcionElegida[v];
  if (ObtenerClaseDeComplemento(e, v, jv, 1) == 0 || ObtenerSubcategoriaAcepcion(e, v, jv) >= 8 ||
      !TerminaTraduccionEnPreposicion(e, v, jv)) {
    return;
  }
  if (objetos <= 1 && ObtenerPalabrasExtraAcepcion(e, v, jv) > 0 &&
      ObtenerPosicionSiguienteEnUnidades(e, v, jv) > e->ListaDePosicionesB[1]) {
    return;
  }
  e->ObjetosComoPronombres = 1;
  e->ObjetosPorConvertir = objetos;
  PonerClaseDeComplemento(contexto, e, v, jv, 1, 1, 0, 0);
  // Positions are kept from index 1 on, so the last usable entry is kEntradasPorPalabra - 1. The
  // minimum keeps the loop within the list when the counter is larger.
  const int32_t limite = std::min<int32_t>(objetos, kEntradasPorPalabra - 1);
  for (int32_t k = 1; k <= limite; ++k) {
    const int32_t w = e->ListaDePosicionesB[k];
    if (w < 0 || w >= kMaxPalabrasPorOracion) continue;
    e->LetrasAsignadas[w] = 'F';
    e->AcepcionElegida[w] = 0;
  }
}

}  // namespace

TSalidaDeEtapa EtapaCola(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                         TLlamadaDeConstruccion& llamada) {
  TRegGlobalIng* e = estado;
  const int32_t v = e->VerboDeClausula;
  if (v < 0) return TerminarConstruccion(0);
  // A shortened expression of "be" has to be closed anew, so control jumps to the stage that ends
  // expressions instead of finishing here.
  if (e->ValorExpresionesCandidatas > 2 && e->ComplementoCerrado == 0 && EsVerboConTexto(e, "be") &&
      ReducirExpresionCandidata(contexto, e)) {
    return SaltarAEtapa(kEtapaFinDeExpresion, kPasoFinDeExpresion);
  }
  const int32_t c = e->PalabraActual;
  // True when words beyond the verb and its adverbs have been taken. With v = 2 and one adverb,
  // PalabraActual = 4 gives 2 > 2 and goes to the agreement branch, while 5 gives 3 > 2 and looks
  // for a coordinated verb.
  if (c - v > llamada.Adverbios + 1 && e->ComplementoCerrado == 0) {
    int32_t rehusado = 0;
    const int32_t antes = e->VerboDeClausula;
    const bool confirmado = ConfirmarVerboSinTo(contexto, e, rehusado);
    if (rehusado == 1) return TerminarConstruccion(1);
    // Confirming alone is not enough: only a changed VerboDeClausula shows that a second verb took
    // over. It then agrees with the verb before it, and a result of 1 stops everything.
    if (confirmado && e->VerboDeClausula != antes) {
      if (PropagarConcordanciaVerbal(contexto, e, e->PosicionVerboAnterior, e->VerboDeClausula,
                                     e->AcepcionElegida[e->VerboDeClausula]) == 1) {
        return TerminarConstruccion(1);
      }
      return TerminarConstruccion(8);
    }
  } else {
    const int32_t tiempo = ObtenerTiempoVerbalAcepcion(e, v, e->AcepcionElegida[v]);
    // Tense 0 after an earlier verb, or tense 1 while a participle is pending, marks a verb that
    // takes its agreement from the earlier one.
    if ((v > e->PosicionVerboAnterior && e->PosicionVerboAnterior >= 0 && tiempo == 0) ||
        (e->ParticipioPendiente != 0 && tiempo == 1)) {
      if (PropagarConcordanciaVerbal(contexto, e, e->PosicionVerboAnterior, v,
                                     e->AcepcionElegida[v]) == 1) {
        return TerminarConstruccion(1);
      }
    }
    ObjetosCoordinadosComoPronombres(contexto, e);
  }
  uint8_t resuelto = 0;
  if (e->GetHavePendiente == 0) {
    const int32_t r = CodigoDeReglaDeConstruccion(
        TReglaDeConstruccion::kGetBecomeKeep,
        TraducirGetBecomeKeep(contexto, e, e->VerboDeClausula, resuelto, false));
    if (r >= 0) return TerminarConstruccion(r);
    // The phrase is read from the verb on: an earlier stage may already have
    // taken it ("she became very sad").
    int32_t fin = -1;
    // GetHavePendiente is tested again because the call above may have set it. Only the yes or no
    // of the recognizer matters; fin is not used afterwards.
    if (e->GetHavePendiente == 0 && Puede(contexto, e, v, 'K', 6) &&
        ReconocerFraseAdjetival(contexto, e, 0, v + 1, fin, false)) {
      AjustarSubcategoriaDePalabra(contexto, e, v, 7);
    }
  }
  // 7 is answered when the get/become/keep step reported a result and the clause progress is not
  // 1; otherwise the stage ends with 0.
  return TerminarConstruccion(resuelto != 0 && e->ProgresoDeClausula != 1 ? 7 : 0);
}

}  // namespace parlino
