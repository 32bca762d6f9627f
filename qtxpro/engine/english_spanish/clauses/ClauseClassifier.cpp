/*
 * Runs a small state machine that turns rule answers into the driver's action codes. Each step
 * returns a jump: either a final answer or the next step to run, so control can pass from the
 * pronoun analysis to the construction rules, on to the that/which rules and back. The steps share
 * the parse state and one set of marks, and they read the cursor afresh because a rule may have
 * moved it. The outside rules are called through a replaceable table, whose answers are translated
 * here before they count as jumps.
 */
#include "qtxpro/engine/english_spanish/clauses/ClauseClassifier.h"

#include <array>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseWithSubject.h"
#include "qtxpro/engine/english_spanish/clauses/InversionTests.h"
#include "qtxpro/engine/english_spanish/clauses/PronounLedClause.h"
#include "qtxpro/engine/english_spanish/clauses/ThatWhichStep.h"
#include "qtxpro/engine/english_spanish/clauses/WhoseAndApostropheS.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestInRange.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/parse/ParseRuleSteps.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseSubClassifier.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"

namespace parlino {

namespace {

// Null while no replacement is active; it then points into a living
// SustitucionDeLlamadasDelClasificador and owns nothing.
const TLlamadasDelClasificador* gLlamadasEnVigor = nullptr;

using S = SaltoDeClasificador;

// The construction rules' codes 1..20; everything else falls to the
// noun-phrase fallback.
TSaltoDeClasificador TraducirCodigoDeConstruccion(int32_t codigo) {
  // The index is the rule's own code: 8 answers 12, while 17 and 20 don't end the search but
  // re-enter the pronoun and that/which steps. Slot 0 also serves every code outside 1 to 20.
  static const std::array<TSaltoDeClasificador, 21> tabla = {{
      IrA(S::FraseNominal), Responder(4),  Responder(15),     Responder(14), Responder(13),
      Responder(6),         Responder(9),  Responder(3),      Responder(12), Responder(8),
      Responder(1),         Responder(7),  Responder(10),     Responder(16), Responder(17),
      Responder(5),         Responder(18), IrA(S::Pronombre), Responder(11), Responder(20),
      IrA(S::ThatWhich),
  }};
  if (codigo < 1 || codigo >= static_cast<int32_t>(tabla.size())) return tabla[0];
  return tabla[static_cast<std::size_t>(codigo)];
}

class Clasificador {
 public:
  Clasificador(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t& acepcionInicial)
      : r_{c, e}, inicio_(e->PalabraActual) {
    // The caller's variable is kept by address, so it must outlive the run.
    m_.AcepcionInicial = &acepcionInicial;
  }

  // The loop ends on Respuesta or Final. The jump's value means different things by step: for
  // Respuesta it is the action code, for Construccion it is the flag handed to the rules.
  int32_t Correr(TSaltoDeClasificador salto) {
    for (;;) {
      switch (salto.a) {
        case S::Respuesta: return salto.valor;
        case S::Construccion: salto = Construccion(static_cast<uint8_t>(salto.valor)); break;
        case S::Pronombre: salto = Pronombre(); break;
        case S::ThatWhich: salto = ThatWhich(); break;
        case S::FraseNominal: salto = PasoW(); break;
        case S::Avance: salto = PasoX(); break;
        case S::Final: return PasoG();
        case S::Determinante: salto = AnalizarDeterminanteONucleo(r_.c, r_.e, m_); break;
      }
    }
  }

 private:
  TSaltoDeClasificador Construccion(uint8_t indicador) {
    return TraducirCodigoDeConstruccion(
        LlamadasDelClasificador().ClasificarConstruccion(r_.c, r_.e, indicador));
  }

  // The apostrophe rules go first; the pronoun analysis runs when their answer is not 1 to 5.
  TSaltoDeClasificador Pronombre() {
    switch (LlamadasDelClasificador().AnalizarPronombreConApostrofoS(r_.c, r_.e)) {
      case 1: return Responder(10);
      case 2: return Responder(12);
      case 3: return Responder(5);
      case 4: return Responder(3);
      case 5: return Responder(4);
      default: return AnalizarPronombreInicial(r_.c, r_.e, m_);
    }
  }

  TSaltoDeClasificador ThatWhich() {
    const int32_t codigo = LlamadasDelClasificador().AplicarReglasThatWhichEverything(r_.c, r_.e);
    // The rules decided nothing: the word opens a clause of its own.
    if (codigo < 1 || codigo > 16) return AperturaDeClausula();
    return TraducirCodigoThatWhich(codigo);
  }

  // No adverb run at p: none from p-1 reaches a verb beyond p.
  bool SinSerieDeAdverbios(int32_t p) const {
    char patron[16] = {};
    uint8_t acepciones[16] = {};
    return r_.SerieDesde(p, 3, 6, patron, acepciones) < 2;
  }

  // Handles a word that the that/which rules left undecided. It first describes the preceding word
  // as a possible subject, then tries the current word as the start of a new subject, then as a
  // determiner or head, and finally hands over to the construction rules.
  TSaltoDeClasificador AperturaDeClausula() {
    TRegGlobalIng* e = r_.e;
    TArchivosDiccionario* c = r_.c;
    const int32_t p = e->PalabraActual;
    // A clause level is opened on the first pass, except before a word that can be 'L' or one
    // already lettered 'A' that starts an adjective phrase.
    if (e->IndicadorDePasada2 == 0 && !r_.Puede(p, 'L')) {
      int32_t fin = 0;
      if (!(e->LetraLexica[p] == 'A' && ReconocerFraseAdjetival(c, e, 0, p, fin, false))) {
        AbrirNivelDeClausula(c, e);
      }
    }
    int32_t q = BuscarPalabraAnterior(e, p, 1);
    const int32_t sq = q >= 0 ? e->AcepcionElegida[q] : 0;
    e->NumeroDeSustantivoPrincipal = ObtenerNumeroAcepcion(e, q, sq);
    e->ConcordanciaEsperada = ObtenerNumeroConcordanciaAcepcion(e, q, sq);
    e->GeneroDeSustantivoPrincipal = ObtenerGeneroAcepcion(e, q, sq);
    if (r_.Texto(q, 0, "none")) e->NumeroDeSustantivoPrincipal = 3;
    // The preceding word fills the subject slot unless it was read as "all", "whom" or "what", or
    // an earlier step has already fixed the subject.
    if (!r_.TextoElegido(q, "all") && !r_.TextoElegido(q, "whom") && !r_.TextoElegido(q, "what") &&
        AdmiteLecturaAnteTimes(c, e, q, 'F') && !m_.SujetoFijado) {
      DeterminarPersonaYNumeroDelSujeto(
          c, e, e->NivelDeSujetoActual, e->ConcordanciaEsperada,
          static_cast<uint8_t>(e->GeneroDeSustantivoPrincipal), e->NumeroDeSustantivoPrincipal, q,
          sq, -1, 0);
    }
    const bool sinSerie = SinSerieDeAdverbios(p);
    if (r_.Puede(p, 'F', 1) || r_.Puede(p, 'I') ||
        (PuedeSerCategoriaEnRango(c, e, p, 'A', 2, 7) && sinSerie)) {
      e->NuevoNivelDeSujeto = 1;
      AbrirNivelDeSujeto(c, e);
      ActivarModoDeClausula(e, 1);
      // Looked up again from the state's cursor, not from p, since the calls above work on the
      // same state.
      q = BuscarPalabraAnterior(e, e->PalabraActual, 1);
      int32_t fin = 0;
      // After "this" or "that", a position where no clause with its own subject is recognized is
      // noted as a pending target; otherwise it is recorded as the start of the subject.
      if ((r_.TextoElegido(q, "this") || r_.TextoElegido(q, "that")) &&
          ReconocerClausulaConSujeto(c, e, e->NumeroDeSustantivoPrincipal, e->PalabraActual, fin,
                                     0, 1) == 0) {
        e->DestinoPendiente = e->PalabraActual;
      } else {
        e->InicioDeSujeto = e->PalabraActual;
      }
      return Responder(3);
    }
    q = BuscarPalabraAnterior(e, p, 1);
    // The test on p + 1 stands before the 'F' 5 test on p so that the last successful test, whose
    // sense is read just below, is one on p.
    if (sinSerie && (r_.Puede(p, 'F', 7) || (!r_.Puede(p + 1, 'A') && r_.Puede(p, 'F', 5)) ||
                     r_.Puede(p, 'F', 4) || r_.Puede(p, 'F', 3) || r_.Puede(p, 'F', 9))) {
      // Saved at once because later category tests overwrite AcepcionEncontrada; it is put back
      // before the jump to Determinante.
      const int32_t s = e->AcepcionEncontrada;
      if (r_.Texto(p, s, "neither") && EsInversionConNegacion(c, e, p)) {
        e->LetraLexica[p] = 'B';
        e->AcepcionPreseleccionada[p] = kAcepcionPendiente;
        e->OrdenInvertido = 1;
        return Responder(4);
      }
      if (e->ClaseDeClausula == 1 || e->ClaseDeClausula == 3) return Responder(4);
      if (m_.SubcategoriaAlta) {
        // The second pass does not open the subject level again, but the agreement mode is set on
        // both passes.
        if (e->IndicadorDePasada2 == 0) {
          e->NuevoNivelDeSujeto = 1;
          AbrirNivelDeSujeto(c, e);
          e->InicioDeSujeto = e->PalabraActual;
          e->VerboFinito = 0;
        }
        ActivarModoDeClausula(e, 1);
      }
      if (r_.TextoElegido(q, "all") && r_.Puede(p, 'A', 8)) e->NuevoNivelDeSujeto = 0;
      e->NumeroDeSustantivoPrincipal = ObtenerNumeroAcepcion(e, p, s);
      e->ConcordanciaEsperada = ObtenerNumeroConcordanciaAcepcion(e, p, s);
      e->AcepcionEncontrada = s;
      m_.Acepcion = s;
      m_.Subcategoria = ObtenerSubcategoriaAcepcion(e, p, s);
      return IrA(S::Determinante);
    }
    GuardarPuntoDeControl(e, 0);
    return IrA(S::Construccion, 0);
  }

  // When a noun phrase starts here and the word before can be 'A' 5, that word is settled as 'A'
  // and the pronoun analysis is run again; otherwise the search moves towards its end.
  TSaltoDeClasificador PasoW() {
    TRegGlobalIng* e = r_.e;
    const int32_t p = e->PalabraActual;
    BuscarPalabraAnterior(e, p, 1);
    int32_t fin = 0;
    // The test on p - 1 comes last, so the sense stored for that word is its own and not one found
    // while probing the noun phrase.
    if (!r_.Puede(p, 'G') && ReconocerFraseNominal(r_.c, e, p, p, fin, 1, 0) &&
        r_.Puede(p - 1, 'A', 5)) {
      e->LetrasAsignadas[p - 1] = 'A';
      e->AcepcionElegida[p - 1] = static_cast<uint8_t>(e->AcepcionEncontrada);
      return IrA(S::Pronombre);
    }
    return IrA(S::Avance);
  }

  // Answers 21 when the cursor has moved past the word where this run began, no series is being
  // counted and this is the first pass.
  TSaltoDeClasificador PasoX() const {
    const TRegGlobalIng* e = r_.e;
    if (e->PalabraActual > inicio_ && e->ContadorDeSerie < 1 && e->IndicadorDePasada2 == 0) {
      return Responder(21);
    }
    return IrA(S::Final);
  }

  // With nothing recognized, clause classes 1 and 3 still answer 4; the others answer 0.
  int32_t PasoG() const {
    return r_.e->ClaseDeClausula == 1 || r_.e->ClaseDeClausula == 3 ? 4 : 0;
  }

  PasosDeRegla r_;
  // Marks carried from one step to the next within a single run.
  TMarcasDeClasificador m_;
  const int32_t inicio_;
};

}  // namespace

// The numbering differs from that of the construction rules: code 9 gives 12 here but 8 there. The
// classifier passes in 1 to 16 alone, so from it the default case meets just code 1.
TSaltoDeClasificador TraducirCodigoThatWhich(int32_t codigo) {
  switch (codigo) {
    case 2: return IrA(S::Pronombre);
    case 3: return Responder(3);
    case 4: return Responder(10);
    case 5: return Responder(9);
    case 6: return Responder(11);
    case 7: return Responder(6);
    case 8: return IrA(S::Construccion, 0);
    case 9: return Responder(12);
    case 10: return Responder(13);
    case 11: return Responder(14);
    case 12: return Responder(16);
    case 13: return Responder(17);
    case 14: return Responder(18);
    case 15: return Responder(20);
    case 16: return Responder(5);
    default: return Responder(4);
  }
}

TLlamadasDelClasificador LlamadasRealesDelClasificador() {
  TLlamadasDelClasificador l;
  l.ClasificarConstruccion = SubclasificarClausula;
  l.AnalizarPronombreConApostrofoS = AnalizarPronombreConApostrofoS;
  l.AplicarReglasThatWhichEverything = AplicarReglasThatWhichEverything;
  l.AdmiteRelativoTrasPronombre = PronombreDesignaPersona;
  return l;
}

// The engine's table is built once, on first use, and comes back into force when no replacement is
// active.
const TLlamadasDelClasificador& LlamadasDelClasificador() {
  static const TLlamadasDelClasificador reales = LlamadasRealesDelClasificador();
  return gLlamadasEnVigor != nullptr ? *gLlamadasEnVigor : reales;
}

// The previous pointer is saved before the new one is set, which allows nesting. Nested
// replacements must end in reverse order, or the pointer would return to a table that is already
// gone.
SustitucionDeLlamadasDelClasificador::SustitucionDeLlamadasDelClasificador(
    TLlamadasDelClasificador llamadas)
    : llamadas_(std::move(llamadas)), anterior_(gLlamadasEnVigor) {
  gLlamadasEnVigor = &llamadas_;
}

SustitucionDeLlamadasDelClasificador::~SustitucionDeLlamadasDelClasificador() {
  gLlamadasEnVigor = anterior_;
}

int32_t ClasificarClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t entrada,
                           int32_t&, int32_t&, int32_t& acepcionInicial) {
  // Checked before the classifier is built, because its constructor reads the cursor from the
  // state.
  if (estado == nullptr) return 0;
  Clasificador clasificador(contexto, estado, acepcionInicial);
  return clasificador.Correr(entrada == 1 ? IrA(S::Construccion, 0) : IrA(S::Pronombre));
}

}  // namespace parlino
