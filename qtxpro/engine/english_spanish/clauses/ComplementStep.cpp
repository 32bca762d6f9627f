/*
 * Advances the analysis over a preposition and what follows it, or enters at another stage chosen
 * by the caller, and returns a code that tells the driver how to go on. It works as a state
 * machine: each stage method commits or inspects words and names the next stage, until one
 * finishes with a code. Stages talk through the pending letter and sense in the sentence state,
 * which must be set before a word is committed, and through the pattern buffers of the step
 * object. On the way out the code is checked again and may be replaced.
 */
#include "qtxpro/engine/english_spanish/clauses/ComplementStep.h"

#include <cstring>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseComplementStep.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseVerbResolution.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/english_spanish/clauses/InterrogativeAdverbs.h"
#include "qtxpro/engine/english_spanish/clauses/QuestionTagsAndTimes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/PendingAuxiliary.h"
#include "qtxpro/engine/english_spanish/phrases/PredicateChains.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseComplementDispatcher.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseOpeners.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WhoseSelfStep.h"

namespace parlino {

void TraducirTo(TRegGlobalIng* estado, int32_t palabra, int32_t tipo, bool negado,
                uint8_t encontrada) {
  TRegGlobalIng* e = estado;
  // "not to" reads as one preposition whose text the kind decides.
  if (negado) {
    // Indexed by the kind, so kind 3 gives "de no". Kind 2 has no negated form and, like a kind
    // outside 0 to 7, changes nothing.
    static constexpr const char* kNegado[] = {"no", "a no", nullptr, "de no", "en no",
                                              "no", "por no", "que no"};
    if (tipo < 0 || tipo > 7 || kNegado[tipo] == nullptr) return;
    PonerTraduccionAcepcion(e, palabra, encontrada, kNegado[tipo]);
    e->AcepcionPendiente = encontrada;
    return;
  }
  const auto tomar = [&](const char* texto) {
    // 255 means that the word has no preposition sense with that translation; the pending sense is
    // then left as it was.
    const uint8_t j = BuscarAcepcionPorTraduccion(e, palabra, texto, 'G');
    if (j != 255) e->AcepcionPendiente = j;
  };
  switch (tipo) {
    // This rewrites the text of the sense found without making it the pending one, unlike the
    // kinds that call tomar.
    case 1: PonerTraduccionAcepcion(e, palabra, encontrada, "a"); break;
    case 2: tomar("para"); break;
    case 3: tomar("de"); break;
    case 4: tomar("en"); break;
    case 6: tomar("por"); break;
    case 7: {
      // The sense pending before "a" takes it over keeps "que"; the Spanish ordering decides
      // what of it is written.
      PonerTraduccionAcepcion(e, palabra, e->AcepcionPendiente, "que");
      // Must come after the text is written: tomar moves AcepcionPendiente, and "que" would
      // otherwise land in the sense chosen for "a".
      tomar("a");
      break;
    }
    default: break;
  }
}

namespace complemento {

// The starting word and the count of unconfirmed passes are kept so that the exit can tell whether
// the step advanced and put the count back if it did not.
TPaso::TPaso(TArchivosDiccionario* c, TRegGlobalIng* e)
    : c_(c), e_(e), l_{c, e}, s_(e->PalabraActual), reintentos_(e->PasesSinConfirmar) {}

bool TPaso::ElegidaDice(int32_t p, const char* texto) const {
  return p >= 0 && EsTextoInglesAcepcion(e_, p, e_->AcepcionElegida[p], texto);
}

bool TPaso::Confirmar() { return ConfirmarPalabraYAvanzar(c_, e_); }

// Clears the letter of the word it returns to but leaves the pending letter and sense alone; at
// word 0 it does nothing.
void TPaso::PasoAtras() {
  const int32_t w = W() - 1;
  if (w < 0) return;
  e_->PalabraActual = w;
  e_->LetrasAsignadas[w] = '\0';
}

bool TPaso::Serie(int32_t x, int32_t numero, int32_t maximo, int32_t& largo) {
  int32_t forma = 0;
  // The pattern stays in the object's buffers for a later ConfirmarPatron, so another search
  // before that commit would replace it. Its length leads to the verb: "CK" found after word 4
  // gives 2, and the verb is word 6.
  letras_[0] = '\0';
  largo = 0;
  if (!ReconocerSerieDeAdverbios(c_, e_, x, numero, maximo, letras_, sentidos_, forma)) return false;
  largo = static_cast<int32_t>(std::strlen(letras_));
  return true;
}

bool TPaso::SerieConPresente(int32_t x, int32_t& largo) {
  return Serie(x, 2, 6, largo) && largo > 0 && EsVerboEnPresente(c_, e_, x + largo);
}

// Although used as a test, it writes its findings into the sentence state, replacing those of an
// earlier search.
bool TPaso::Complemento(int32_t x) {
  return BuscarComplemento(c_, e_, e_->ResultadoDeComplemento, e_->CabezaDeListaDeComplemento,
                           e_->CabezaDeComplemento, false, false, false, x, false);
}

// The mode only picks the first stage; a value without a case starts at the preposition stage P.
int32_t TPaso::Ejecutar(uint8_t modo) {
  TEtapa etapa = TEtapa::kP;
  switch (modo) {
    case 1: etapa = TEtapa::kV1; break;
    case 2: etapa = TEtapa::kI; break;
    case 3: etapa = TEtapa::kV0; break;
    case 4: etapa = TEtapa::kB; break;
    default: break;
  }
  // Every stage either commits, steps back over one word, or ends; the state's cycle guards
  // stop a sentence that would turn for ever.
  while (etapa != TEtapa::kFin) {
    switch (etapa) {
      case TEtapa::kP: etapa = P(); break;
      case TEtapa::kP4: etapa = P4(); break;
      case TEtapa::kP7: etapa = P7(); break;
      case TEtapa::kQ: etapa = Q(); break;
      case TEtapa::kX: etapa = X(); break;
      case TEtapa::kB: etapa = B(); break;
      case TEtapa::kI: etapa = I(); break;
      case TEtapa::kI3: etapa = I3(); break;
      case TEtapa::kI14: etapa = I14(); break;
      case TEtapa::kIC: etapa = IC(); break;
      case TEtapa::kV0: etapa = V0(); break;
      case TEtapa::kV1: etapa = V1(); break;
      case TEtapa::kV20: etapa = V20(); break;
      case TEtapa::kFin: break;
    }
  }
  return Salida(r_);
}

TEtapa TPaso::P() {
  const int32_t w = W();
  if (w > 0 && Es(w, 'C') && Letra(w - 1) == 'G' && !ElegidaDice(w - 1, "as") &&
      !ElegidaDice(w - 1, "like"))
    return TEtapa::kX;
  if (!Es(w, 'G')) return TEtapa::kX;
  Pendiente('G');
  // Only the first "for" is remembered, because the position is written while it is still -1. The
  // pronoun rules use it later.
  if (e_->PosicionDeFor == -1 && Dice(w, "for")) e_->PosicionDeFor = w;
  if (Es(w, 'M') && !Es(w + 1, 'H') && Serie(w, 1, 5)) return Fin(5);
  return TEtapa::kP4;
}

TEtapa TPaso::P4() {
  const int32_t w = W();
  // Without a first subject the sentence is taken as an imperative for now; P7 withdraws this if
  // it finds the verb of a fronted auxiliary.
  if (e_->RanurasDeSujeto.TipoDeSujeto[0] == 0)
    e_->OracionImperativa = 1;
  else
    e_->ComplementoIniciado = 1;

  // Runs before the tests below because they read the pending sense, which this choice may change.
  ElegirDuranteAnteTramoDeTiempo(c_, e_, w);

  // "upon" + gerund: "al" + infinitive.
  if (EsTextoInglesAcepcion(e_, w, e_->AcepcionPendiente, "upon") && Es(w + 1, 'M')) {
    const uint8_t al = BuscarAcepcionPorTraduccion(e_, w, "al", 'G');
    if (al != 255) e_->AcepcionPendiente = al;
    if (!Confirmar()) return Fin(3);
    return Fin(5);
  }

  int32_t reflexivo = 0;
  if (!Es(w + 1, 'F', 2) || ObtenerClasePronombreObjeto(c_, e_, w + 1, reflexivo) <= 0) {
    return EsPreposicionTo(c_, e_, w, e_->AcepcionPendiente) ? TEtapa::kI : TEtapa::kQ;
  }
  // The preposition is committed first, so that the pronoun is the current word when Pronombre
  // looks at it.
  if (!Confirmar()) return Fin(3);
  return Pronombre(TEtapa::kP7);
}

// The object pronoun at the current word, after its preposition or separator.
TEtapa TPaso::Pronombre(TEtapa seguir) {
  const int32_t w = W();
  // "her" before a noun phrase is a possessive, so it is left uncommitted for the driver.
  if (l_.PrimerTexto(w, "her") && l_.Frase(w + 1, 1, 0)) return Fin(9);
  const int32_t f = e_->PosicionDeFor;
  // "for" counts as a conjunction candidate at word 0 or after a comma. In "For it works" the
  // position is 0 and "it" has an agreeing verb behind it, so code 1 is returned and the pronoun
  // is not committed.
  const bool forAlPrincipio = f == 0 || (f > 0 && Es(f - 1, ',')) || e_->PreposicionAnteGerundio != -1;
  if (forAlPrincipio && ((l_.PrimerTexto(w, "you") && Serie(w, 2, 0)) ||
                         (l_.PrimerTexto(w, "it") && Serie(w, 1, 0))))
    return Fin(1);  // the pronoun is the subject of the verb after it
  return ConfirmarPronombre(seguir);
}

// Commits the object pronoun at the current word ("it" as itself, the others as personal
// pronouns) and hands the words after it to the whose/self rules.
TEtapa TPaso::ConfirmarPronombre(TEtapa seguir) {
  const int32_t w = W();
  if (l_.PrimerTexto(w, "it") && Es(w, 'F', 1)) {
    Pendiente('F');
    if (!Confirmar()) return Fin(3);
  } else if (ConfirmarPronombrePersonal(c_, e_) == 1) {
    return Fin(3);
  }
  return PorWhoseSelf(AnalizarWhoseSelf(c_, e_, 0, letras_, sentidos_), seguir);
}

// Translates the codes of the whose/self rules. Codes 14 to 16 go on inside this step, the other
// listed ones end it, and a code without a case, such as 5, continues at the stage the caller
// gave.
TEtapa TPaso::PorWhoseSelf(int32_t codigo, TEtapa seguir) {
  switch (codigo) {
    case 1: return Fin(3);
    case 2: return Fin(2);
    case 3: return Fin(9);
    case 4: return Fin(8);
    case 6:
    case 7:
    case 8: return Fin(4);
    case 9: return Fin(7);
    case 10: return Fin(14);
    case 11: return Fin(6);
    case 12: return Fin(1);
    case 13: return Fin(5);
    case 14: return TEtapa::kI;
    case 15: return TEtapa::kV0;
    case 16: return TEtapa::kB;
    case 17: return Fin(10);
    default: return seguir;
  }
}

// Every code the complement classification leaves to its caller sends the word back to the
// driver.
TEtapa TPaso::PorClasificacion(int32_t codigo) {
  const TEtapa t = PorComplementoDeClausula(codigo, TEtapa::kFin);
  // A finish that left r_ at 0 is raised to 3, so this route does not end with a plain 0.
  return t == TEtapa::kFin && r_ == 0 ? Fin(3) : t;
}

TEtapa TPaso::P7() {
  int32_t w = W();
  // In ", and" the comma is committed on its own, which leaves the conjunction as the separator
  // handled below.
  if (Es(w + 1, 'B', 1) && EsComa(w)) {
    Pendiente(',');
    if (!Confirmar()) return Fin(3);
    w = W();
  }
  // A comma or "and" at the word.
  char separador = ' ';
  if (EsComa(w))
    separador = ',';
  else if (Es(w, 'B', 1))
    separador = 'B';
  if (separador != ' ') {
    Pendiente(separador);
    int32_t reflexivo = 0;
    const bool pronombreTras =
        Es(w + 1, 'F', 2) && ObtenerClasePronombreObjeto(c_, e_, w + 1, reflexivo) > 0;
    if (Es(w + 1, 'G') || Es(w + 1, 'B') || Es(w + 1, 'C') || pronombreTras) {
      // A coordinated verb of the clause verb keeps its separator open for the verb rules.
      uint8_t movido = 0;
      int32_t accion = 0;
      TPatronCoordinado patron;
      const bool coordinado =
          e_->VerboDeClausula != -1 &&
          AplicarReglasAlsoSelfPlease(c_, e_, movido, 1, patron, accion, 1, 0, w,
                                      e_->VerboDeClausula);
      // The coordination rules run on the same state, so the separator is set again before it is
      // committed or left open.
      e_->LetraPendiente = separador;
      if (!coordinado && !Confirmar()) return Fin(3);
    }
    e_->PersonaDelVerbo = 0;
    w = W();
    // W() was read again because the separator may have been committed. If it was an "and" left
    // open, this test catches it and the driver gets it.
    if (Es(w, 'C') || Es(w, 'B')) return Fin(3);
    if (Es(w, 'G')) {
      Pendiente('G');
      // Closes the loop for coordinated complements: in "to him and for her" the second
      // preposition passes through the same stages as the first.
      return TEtapa::kP4;
    }
    if (Es(w, 'F', 2) && ObtenerClasePronombreObjeto(c_, e_, w, reflexivo) > 0) {
      if (l_.PrimerTexto(w, "her") && l_.Frase(w + 1, 1, 0)) return Fin(9);
      int32_t fin = -1;
      // A pronoun that opens a subject of its own begins a new clause, so the analysis restarts
      // instead of taking it as a second object.
      if (l_.Sujeto(1, w, fin, 0, 1, 1, 0, 0)) {
        ReiniciarAnalisis(c_, e_, 1);
        return Fin(3);
      }
      return ConfirmarPronombre(TEtapa::kP7);
    }
  }

  // A subordinate clause with no subject of its own.
  if (e_->OracionImperativa != 0 && e_->ClausulaSinVerbo == 0) {
    int32_t p = W();
    const int32_t r = ReconocerClausulaSubordinada(c_, e_, p, 1);
    if (r == 1) return Fin(4);
    if (r == 2) {
      ReiniciarAnalisis(c_, e_, 1);
      if (EsComa(W())) {
        Pendiente(',');
        if (!Confirmar()) return Fin(3);
      } else {
        // These three fields are set before the subject level is opened. The comma branch opens no
        // subject level, but both branches open a clause level.
        e_->FinDeSujeto = W();
        e_->SujetoReiniciado = 1;
        e_->NuevoNivelDeSujeto = 1;
        AbrirNivelDeSujeto(c_, e_);
      }
      AbrirNivelDeClausula(c_, e_);
      return Fin(3);
    }
  }
  if (e_->ClaseAuxiliarAntepuesta <= 0) return Fin(3);

  // The verb after an auxiliary that stood before its subject.
  if (Serie(W() - 1, 2, 6)) {
    if (!ConfirmarPatron(c_, e_, letras_, sentidos_)) return Fin(3);
    // The verb can be settled only after its pattern has been committed. The participle branch
    // below skips this call and leaves the imperative flag as it is.
    ResolverVerboDeClausula(c_, e_, 0);
    if (ContinuarClausulaRelativa(c_, e_, 0) == 1) return Fin(3);
    e_->OracionImperativa = 0;
  } else if (ReconocerAdverbiosYParticipio(c_, e_, W() - 1, nullptr, nullptr, 6)) {
    // No buffers were passed to the recognizer, so the pattern is taken from the shared work rows,
    // letters in row 0 and senses in row 1. Nothing may use those rows between the two calls.
    auto& patrones = e_->PatronesDeTrabajo;
    if (!ConfirmarPatron(c_, e_, patrones[0].data(), reinterpret_cast<uint8_t*>(patrones[1].data())))
      return Fin(3);
    if (ContinuarClausulaRelativa(c_, e_, 0) == 1) return Fin(3);
  }
  return PorClasificacion(
      IniciarClasificacionDeComplemento(c_, e_, static_cast<uint8_t>(e_->NivelDeSujetoActual)));
}

// The preposition taken as it is.
TEtapa TPaso::Q() {
  const int32_t w = W();
  // Before this kind of pronoun "to" takes its sense "a", if it has one; otherwise the pending
  // sense stays.
  if (EsTextoInglesAcepcion(e_, w, e_->AcepcionPendiente, "to") && Es(w + 1, 'F', 5)) {
    const uint8_t a = BuscarAcepcionPorTraduccion(e_, w, "a", 'G');
    if (a != 255) e_->AcepcionPendiente = a;
  }
  // A word stage B stepped back to that starts no infinitive is committed again as it was
  // (the verb of "the man who came | is" is no preposition).
  if (w != atras_) e_->LetraPendiente = 'G';
  if (!Confirmar()) return Fin(3);
  if (e_->IndicadorComplementoVerbal != 0) e_->VerboFinito = 1;
  if (TraducirHoraTrasPreposicion(c_, e_) == 1) return Fin(3);
  return TEtapa::kX;
}

TEtapa TPaso::X() {
  const int32_t w = W();
  // An adverb right after a clause verb reached in this step is left to the driver. Otherwise the
  // step ends with 0, which the exit may still change.
  if (w > s_ && e_->VerboDeClausula >= s_ && Es(w, 'C')) return Fin(3);
  return Fin(0);
}

TEtapa TPaso::B() {
  const int32_t w = W() - 1;
  if (w < 0) return Fin(3);
  // Letter and sense are copied back to pending before the letter is cleared, so the word can be
  // committed again unchanged. atras_ tells stage Q that this is the case.
  e_->LetraPendiente = Letra(w);
  e_->AcepcionPendiente = e_->AcepcionElegida[w];
  e_->PalabraActual = w;
  e_->LetrasAsignadas[w] = '\0';
  atras_ = w;
  return TEtapa::kI3;
}

int32_t TPaso::Salida(int32_t r) {
  TRegGlobalIng* e = e_;
  // A step that ends on its starting word leaves the count of unconfirmed passes as it found it.
  if (W() == s_) e->PasesSinConfirmar = reintentos_;
  AnalizarEitherNeither(c_, e, 0, sentidos_, kMaxLetrasDePatronDeSondeo);
  const int32_t w = W();
  const int32_t v = e->VerboDeClausula;
  // After such a clause verb an adjective that starts no other complement, with no verb behind it,
  // turns 0 into 7. The limit of three passes keeps this from being asked for again without end.
  if (r == 0 && v >= 0 && (Es(v, 'K', 6) || Es(v, 'K', 8))) {
    int32_t fin = -1;
    char letras[kMaxLetrasDePatronDeSondeo + 1] = {};
    uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};
    if (l_.Adjetival(w, fin, 0) && !ReconocerAdverbiosAntesDeVerbo(c_, e, w - 1, 6, letras, sentidos) &&
        e->PasesSinConfirmar < 3 && !Complemento(w))
      r = 7;
  }
  if (r == 0 && w > s_) {
    // A 0 after progress needs a complement at the new word, or it becomes 3. The exception is an
    // infinitive at subject level 1 whose preceding verb is at level 1 too.
    const int32_t pv = e->PosicionVerboAnterior;
    const bool infinitivoDeSubordinada =
        e->NivelDeSujetoActual == 1 && pv >= 0 && v >= 0 &&
        ObtenerTiempoVerbalAcepcion(e, v, e->AcepcionElegida[v]) == 0 &&
        ObtenerNivelDeSujetoPrimeraAcepcion(e, pv) == 1;
    if (!infinitivoDeSubordinada && !Complemento(w)) r = 3;
  }
  // A "to" left pending after a linking verb of the clause before, with only adverbs between,
  // has no Spanish word.
  const int32_t pv = e->PosicionVerboAnterior;
  if (pv >= 0 && pv == e->VerboCopulativoPrevio && e->InfinitivoEnNivelCeroDelAnalisis != 0) {
    // An index outside 0 to 10 gives -1: no word is then annulled, but the pending count is still
    // cleared.
    const int32_t indice = e->NumeroDePreposicionesPendientes;
    const int32_t to = indice >= 0 && indice <= 10 ? e->PreposicionesPendientes[indice] : -1;
    bool adverbios = true;
    // With the linking verb at 3 and "to" at 6, words 4 and 5 must both be adverbs; one other
    // letter keeps the "to".
    for (int32_t k = pv + 1; to >= 0 && k < to; ++k)
      if (Letra(k) != 'C') adverbios = false;
    if (adverbios) {
      if (to >= 0) AnularCategoriaDePalabra(e, to);
      e->NumeroDePreposicionesPendientes = 0;
    }
    e->InfinitivoEnNivelCeroDelAnalisis = 0;
  }
  // Runs last and has the final say: five of its codes replace the result worked out above, and
  // the rest let it through.
  switch (AnalizarWhatWhichRelativo(c_, e)) {
    case 1: return 3;
    case 2: return 16;
    case 3: return 15;
    case 4: return 2;
    case 5: return 10;
    default: return r;
  }
}

}  // namespace complemento

int32_t TraducirComplementoInfinitivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                      uint8_t modo) {
  // Tested here because the step's constructor already reads the state. A new step is built for
  // each call, so only what was written to the sentence state carries over to the next one.
  if (estado == nullptr) return 0;
  return complemento::TPaso(contexto, estado).Ejecutar(modo);
}

}  // namespace parlino
