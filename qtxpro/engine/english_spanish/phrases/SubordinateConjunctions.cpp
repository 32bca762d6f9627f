/*
 * Decides whether the current word opens a subordinate clause and, when it does, prepares the
 * sentence state for that clause. One object per call tries its steps in a fixed order: a clause
 * without "that", a conjunction, an adverb, and last the closing of an open expression. A step
 * that does not apply gives way to the next, while one that answers leaves its code in resultado_.
 * What must outlive the call is written to the sentence state, which also links the tests: a
 * category test leaves the sense it matched in AcepcionEncontrada, and the lines after it read
 * that field.
 */
#include "qtxpro/engine/english_spanish/phrases/SubordinateConjunctions.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivesAsNouns.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseComplementStep.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/ConditionConsequent.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ParticipleRelatives.h"
#include "qtxpro/engine/english_spanish/clauses/PersonAccumulation.h"
#include "qtxpro/engine/english_spanish/clauses/PurposeClauses.h"
#include "qtxpro/engine/english_spanish/clauses/SmallClauseTests.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/SubjunctiveAfterConjunctions.h"
#include "qtxpro/engine/english_spanish/clauses/VerbCompletionTests.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ConjunctionPunctuationStep.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/ThatAndClauseClosing.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {
namespace {

// Serves a single call: resultado_ and finSujeto_ start at -1 and are not reset between runs, so a
// second Ejecutar on one instance would see old answers.
class Subordinada {
 public:
  Subordinada(TArchivosDiccionario* c, TRegGlobalIng* e) : c_(c), e_(e) {}

  // The adverbial "that" rule is asked first, but only for a word that cannot be a subordinating
  // conjunction. Its answers 1 to 3 end the call; with any other code the steps below still run.
  int32_t Ejecutar() {
    const int32_t c = C();
    if (!Puede(c, 'B', 2)) {
      const int32_t codigo = AnalizarThatAdverbial(c_, e_);
      if (codigo >= 1 && codigo <= 3) return codigo;
    }
    if (QueSinThat()) return Resultado();
    if (resultado_ >= 0) return resultado_;
    return CerrarExpresionAbierta();
  }

 private:
  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  int32_t resultado_ = -1;   // set when a step answers before the closing step
  // Filled by a subject probe before Conjuncion runs, which hands it to the subjunctive and "if"
  // rules.
  int32_t finSujeto_ = -1;   // the end of the subordinate clause's subject
  int32_t C() const { return e_->PalabraActual; }
  int32_t M() const { return e_->VerboDeClausula; }
  int32_t Resultado() const { return resultado_ < 0 ? 0 : resultado_; }
  // A match leaves its sense number in AcepcionEncontrada. Callers must read or copy it before the
  // next category test, which can replace it.
  bool Puede(int32_t p, char letra, uint8_t sub = 0) const { return PuedeSerCategoria(c_, e_, p, letra, sub); }
  bool Primera(int32_t p, const char* t) const { return EsTextoInglesAcepcion(e_, p, 0, t); }
  // fin is reset before the probe, so a position left by an earlier one cannot pass for this one's
  // result.
  bool Sujeto(int32_t p, int32_t modo, int32_t& fin) const {
    uint8_t marca = 0;
    fin = -1;
    return ReconocerSujeto(c_, e_, modo, 0, 0, fin, marca, p, 0, 0, 0);
  }
  bool Sujeto(int32_t p, int32_t modo) const {
    int32_t fin = -1;
    return Sujeto(p, modo, fin);
  }
  bool Complemento(int32_t p) const {
    uint8_t partido = 0;
    return BuscarComplemento(c_, e_, partido, e_->CabezaDeListaDeComplemento, e_->CabezaDeComplemento,
                             false, false, false, p, false);
  }
  // The letters and their senses land in letras_ and acep_, which each call overwrites. Clearing
  // letras_ removes old letters and lets strlen find the end; acep_ is not cleared, so only its
  // entries below that length mean anything. Success requires a first letter, hence a length of at
  // least 1.
  bool SerieDesde(int32_t p, int32_t numero) {
    letras_.fill(0);
    int32_t forma = 0;
    return ReconocerSerieDeAdverbios(c_, e_, p, numero, 7, letras_.data(), acep_.data(), forma) &&
           letras_[0] != '\0';
  }
  // A clause without a verb has position -1. The range test comes first so that AcepcionElegida is
  // not indexed with it.
  bool ConOracionQue(int32_t v) const { return v >= 0 && EsVerboConOracionQue(e_, v, e_->AcepcionElegida[v]); }
  bool Causativo(int32_t v) const { return v >= 0 && EsVerboCausativo(c_, e_, v, e_->AcepcionElegida[v]); }
  void ElegirVerbo() {
    if (M() >= 0) ElegirAcepcionDeVerbo(c_, e_, M(), ObtenerClaseDeConjugacion(e_, M()));
  }

  std::array<char, 8> letras_{};
  std::array<uint8_t, 8> acep_{};

  // I think he left: the clause opens at its subject.
  bool QueSinThat() {
    const int32_t c = C();
    const int32_t m = M();
    // A word that fails the gate goes to the conjunction and adverb steps, as
    // a subordinating conjunction does ("that", "when").
    if (e_->ClausulaHow != 0 || e_->GetHavePendiente != 0 || Puede(c, 'B', 2)) return SubordinadaConConjuncion();
    // Causative verbs and "make" take an object with a bare verb ("make him go"), so what follows
    // them is not tried as a clause that dropped its "that".
    if (m >= 0 && (Causativo(m) || EsTextoInglesAcepcion(e_, m, e_->AcepcionElegida[m], "make"))) {
      return SubordinadaConConjuncion();
    }
    if (e_->ModoDeVerboAuxiliar != 0) return SubordinadaConConjuncion();
    if (m >= 0 && ObtenerComplementoAcepcion(e_, m, e_->AcepcionElegida[m]) == 15) return SubordinadaConConjuncion();
    // Either the verb itself takes a that-clause, or a verb of saying has its pronoun object just
    // before the current word: in "told him he left", c is "he" and c - 1 is "him".
    const bool toma = ConOracionQue(m) ||
                      (Puede(c - 1, 'F', 2) && m >= 0 && EsVerboDeComunicacion(e_, m, e_->AcepcionElegida[m]));
    if (!toma) return SubordinadaConConjuncion();
    // "I know it's true": the "'s" after "he", "she" or "it" reads "is" only
    // once the pronoun rule has met it, after this test; without that
    // reading no subject is seen here and the clause loses its "que".
    if ((Primera(c, "he") || Primera(c, "she") || Primera(c, "it")) &&
        EsTextoDeTokenPalabra(e_, c + 1, "'s") && EsPalabraIndeterminada(e_, c + 1, 'K') &&
        !Puede(c + 1, 'K') &&
        !ReconocerAdverbiosYParticipio(c_, e_, c + 1, nullptr, nullptr, kMaxLetrasDePatronDeSondeo)) {
      AgregarAcepcionesDeIsOHas(c_, e_, c + 1, 1);
    }
    int32_t s = -1;
    // s receives the position where the subject probe ended, and the tests below are measured from
    // it.
    if (e_->ConstruccionDeGrado != 0 || e_->ClaseDeContinuacion == 2 || !Sujeto(c, 1, s) ||
        EsTextoInglesAcepcion(e_, s, 0, "like")) {
      return SubordinadaConConjuncion();
    }
    // The mark put on the main verb's sense is read back after the restart below, where it turns
    // on SubjuntivoPendiente.
    if (m >= 0 && (Primera(c, "nothing") || Primera(c, "nobody") || Primera(c, "none")) && !Sujeto(c, 5)) {
      PonerModoDePersonaAcepcion(e_, m, e_->AcepcionElegida[m], 1);
    }
    if (Puede(c, 'B', 3) && PuedeSerCategoriaEnSubcategoriasComunes(c_, e_, s, 'K') && !Complemento(s + 1)) {
      e_->SujetoTrasVerbo = 1;
      resultado_ = CerrarExpresionAbierta();
      return true;
    }
    // The clause after the verb is read without that verb.
    e_->VerboDeClausula = -1;
    std::array<char, 8> l{};
    std::array<uint8_t, 8> a{};
    int32_t forma = 0;
    const bool otraLectura =
        (!Puede(s, 'H') && Puede(s - 2, 'H') &&
         ReconocerSustantivoYVerbo(c_, e_, s - 2, 0, 7, l.data(), a.data(), forma) &&
         (!ConOracionQue(m) || Causativo(m)) && VerboConObjetoPendiente(c_, e_, s, 0, 0) == 1) ||
        Sujeto(s, 6);
    // Restored before either way out. ElegirVerbo does nothing while the field is negative, so
    // leaving it at -1 would skip the choice of the main verb's sense.
    e_->VerboDeClausula = m;
    // The words fit another reading, so the answer is 1 although no clause is opened and the
    // analysis is not restarted.
    if (otraLectura) {
      e_->SujetoTrasVerbo = 1;
      resultado_ = 1;
      return true;
    }
    // The main verb's sense is settled before the restart, and the fields that describe the new
    // clause are written after it, so that the restart cannot undo them.
    ElegirVerbo();
    ReiniciarAnalisis(c_, e_, 1);
    if (m >= 0 && ObtenerModoDePersonaAcepcion(e_, m, e_->AcepcionElegida[m]) == 1) e_->SubjuntivoPendiente = 1;
    e_->PosicionRelativoPendiente = c;
    e_->SalidaDelVerbo = c;
    e_->PistaDeGenero = 0;
    if (Puede(c - 1, 'F', 2)) e_->PreguntaDeGerundio = 0;
    // The analysis starts again at the subject: the word is handled even when no open
    // expression closes here.
    resultado_ = std::max(1, CerrarExpresionAbierta());
    return true;
  }

  bool SubordinadaConConjuncion() {
    const int32_t c = C();
    const int32_t m = M();
    // The order of the tests matters: the subcategory is read only when the word has just matched
    // 'C', so AcepcionEncontrada is then its adverb sense. A word that is also an adverb thus
    // needs one of the other conditions to count as a conjunction here.
    const bool abre = (Puede(c, 'F') || (Puede(c, 'G') && (Complemento(c + 1) || Puede(c + 1, 'M'))) ||
                       !Puede(c, 'C') || ObtenerSubcategoriaAcepcion(e_, c, e_->AcepcionEncontrada) == 5) &&
                      Puede(c, 'B', 2);
    if (!abre) return Adverbio();
    if (e_->ConstruccionDeGrado != 0 && ConOracionQue(m)) {
      int32_t accion = 0;
      // Both outcomes count as handled, but the main verb's sense is chosen only when AnalizarThen
      // answers true.
      const bool then = AnalizarThen(c_, e_, 0, accion);
      if (then) {
        ElegirVerbo();
        resultado_ = 1;
        return true;
      }
      if (accion == 1) {
        resultado_ = 1;
        return true;
      }
    }
    // The subject probe gets mode 3 for "for", 2 for another word that can be 'G', and 1 for the
    // rest.
    const int32_t modo = Puede(c, 'G') ? (EsTextoInglesAcepcion(e_, c, e_->AcepcionEncontrada, "for") ? 3 : 2) : 1;
    int32_t fin = -1;
    // A coordinated series can stand in for the subject. Its end is used only when the subject
    // probe gave no position.
    if (Sujeto(c + 1, modo, finSujeto_) || BuscarFinDeSerieCoordinada(c_, e_, c + 1, fin)) {
      if (finSujeto_ < 0) finSujeto_ = fin;
      return Conjuncion();
    }
    if (m >= 0 && Primera(c, "that") && ConOracionQue(m) && Sujeto(c, 1)) {
      ElegirVerbo();
      ReiniciarAnalisis(c_, e_, 1);
      e_->SalidaDelVerbo = c;
      AbrirNivelDeClausula(c_, e_);
      resultado_ = 1;
      return true;
    }
    if (Primera(c, "that")) {
      int32_t tras = c;
      if (Sujeto(c + 1, 5) || BuscarFinDeComplemento(c_, e_, false, tras, 0, 0)) {
        if (Puede(c, 'B', 2)) {
          e_->LetraPendiente = 'B';
          e_->AcepcionPendiente = e_->AcepcionEncontrada;
          if (ConfirmarPalabraYAvanzar(c_, e_)) {
            // The commit has moved the current word on: with "that" at 3 the new word is 4, and 4
            // - 2 = 2 is the word before "that". The bound keeps that index from going negative.
            if (C() >= 2 && e_->LetrasAsignadas[C() - 2] == 'A') {
              e_->PreguntaDeGerundio = 1;
            } else {
              MarcarVerboPronominalTrasItOThat(c_, e_);
            }
            // Copied before the restart and written back after it, so the decision just taken
            // holds for the new clause. Both fields get the same value.
            const uint8_t guardado = e_->PreguntaDeGerundio;
            ReiniciarAnalisis(c_, e_, 1);
            AbrirNivelDeClausula(c_, e_);
            e_->PreguntaDeGerundio = guardado;
            e_->ComprobarConcordancia = guardado;
            e_->UltimaPosicionConExpresion = c;
          }
        }
        resultado_ = 1;
        return true;
      }
      int32_t finFrase = -1;
      if (ReconocerFraseNominal(c_, e_, c + 1, c + 1, finFrase, 0, 0) && Puede(finFrase, 'H')) {
        // Copied at once because the number and subcategory queries must speak of the same noun
        // sense.
        const int32_t j = e_->AcepcionEncontrada;
        const int32_t sub = ObtenerSubcategoriaAcepcion(e_, finFrase, j);
        if (ObtenerNumeroConcordanciaAcepcion(e_, finFrase, j) != 2 && sub != 4 && sub != 5) {
          resultado_ = 2;
          return true;
        }
      }
    }
    return false;
  }

  bool Adverbio() {
    const int32_t c = C();
    if (!Puede(c, 'C')) return false;
    // These pending fields are set before the step knows whether it will commit, so they stay set
    // on the false returns below.
    e_->LetraPendiente = 'C';
    e_->AcepcionPendiente = e_->AcepcionEncontrada;
    if (Puede(c + 1, 'B', 1) || Puede(c + 1, ',')) {
      e_->SalidaDelVerbo = -1;
      return false;
    }
    int32_t finFrase = -1;
    const bool antesDeFrase = (Puede(c, 'C', 8) || PuedeSerCategoriaConClase(c_, e_, c, 'C', 1)) &&
                              Puede(c + 1, 'A') && ReconocerFraseNominal(c_, e_, c + 1, c + 1, finFrase, 0, 0);
    if (antesDeFrase) return false;
    const bool grado = e_->ConstruccionDeGrado != 0;
    // Three cases open a clause: a degree construction with no adverb series here, a conjunction
    // after the adverb with a subject behind it, or, outside a degree construction, a series met
    // while a complement or an expression is still pending.
    const bool abre = (grado && !SerieDesde(c, 3)) ||
                      (Puede(c + 1, 'B', 2) && !Puede(c + 1, 'C', 5) && Sujeto(c + 2, 5)) ||
                      (SerieDesde(c, 3) && !grado && (e_->ComplementoPendiente != 0 || e_->PosicionDeExpresionAbierta >= 0));
    if (!abre) return false;
    // The pending sense is used because the tests above may have moved AcepcionEncontrada. "then"
    // only records where the consequent starts and is not committed here.
    if (grado && EsTextoInglesAcepcion(e_, c, e_->AcepcionPendiente, "then")) {
      e_->InicioDeConsecuente = c;
      resultado_ = 1;
      return true;
    }
    if (!ConfirmarPalabraYAvanzar(c_, e_)) {
      resultado_ = 1;
      return true;
    }
    e_->SalidaDelVerbo = -1;
    e_->UltimaPosicionConExpresion = c;
    const int32_t modo = Puede(c, 'G') ? 3 : 1;
    if (Puede(c, 'B', 2) && Sujeto(c + 1, modo, finSujeto_)) return Conjuncion();
    if (modo == 3 && Puede(c, 'G') && EsTextoInglesAcepcion(e_, c, e_->AcepcionEncontrada, "for")) {
      e_->LetraLexica[c] = 'G';
      e_->AcepcionPreseleccionada[c] = kAcepcionPendiente;
    }
    return false;
  }

  // The conjunction opens its clause; a refused commit leaves the word to the
  // closing step.
  bool Conjuncion() {
    const int32_t c = C();
    const int32_t m = M();
    if (!Puede(c, 'B', 2)) return false;
    e_->LetraPendiente = 'B';
    e_->AcepcionPendiente = e_->AcepcionEncontrada;
    // Kept because the commit moves on to another word, while the rules below still ask about the
    // conjunction's own sense.
    const int32_t sentido = e_->AcepcionEncontrada;
    if (!ConfirmarPalabraYAvanzar(c_, e_)) return false;
    // "I doubt that he comes", "I don't think that he is": after "that" the mood is the one the
    // that-clause rules give it, which only a verb of saying, knowing or thinking leaves in the
    // indicative.
    const bool subjuntivoDeThat = EsTextoInglesAcepcion(e_, c, sentido, "that") &&
                                  e_->DentroDeSubordinada == 0 && !RigeIndicativo(e_);
    // The word two before the new current word: a pronoun object before the
    // conjunction ("tell him when ...").
    if (Puede(c - 1, 'F', 2)) e_->PreguntaDeGerundio = 0;
    uint8_t x = e_->PreguntaDeGerundio;
    if (ObtenerGeneroTraduccionAcepcion(e_, c, sentido) == 1) DecidirSubjuntivoTrasConjuncion(c_, e_, finSujeto_, x);
    // The main verb has the last say only when the conjunction left x at 0: a verb that takes a
    // that-clause and carries mood 1 sets it.
    if (x == 0 && m >= 0 && ObtenerModoDePersonaAcepcion(e_, m, e_->AcepcionElegida[m]) == 1 && ConOracionQue(m)) {
      x = 1;
    }
    char marca = static_cast<char>(x);
    MarcarCondicionalConIf(c_, e_, finSujeto_, marca);
    x = static_cast<uint8_t>(marca);
    // x and subjuntivoDeThat were worked out from the state before the restart and are stored only
    // now, once the new clause level is open.
    ReiniciarAnalisis(c_, e_, 1);
    AbrirNivelDeClausula(c_, e_);
    e_->PreguntaDeCoordinacion = 1;
    e_->PreguntaDeGerundio = x;
    e_->ComprobarConcordancia = x;
    e_->UltimaPosicionConExpresion = c;
    if (subjuntivoDeThat) e_->SubjuntivoPendiente = 1;
    resultado_ = 1;
    return true;
  }

  // Goes back to the word where an expression was left open and reads it again as the start of its
  // clause, now that the series after c - 1 shows where that expression ends. Answers 0, changing
  // neither position nor letters, when nothing is open or no series is found.
  int32_t CerrarExpresionAbierta() {
    const int32_t c = C();
    const int32_t m = M();
    const int32_t abierta = e_->PosicionDeExpresionAbierta;
    if (abierta < 0 || !SerieDesde(c - 1, 3)) return 0;
    if (EsTextoInglesAcepcion(e_, c - 1, e_->AcepcionElegida[c - 1], "be") && e_->LetraLexica[c] != 'K') return 0;
    const int32_t largo = static_cast<int32_t>(std::strlen(letras_.data()));
    const int32_t fin = c - 1 + largo;
    // Fixes the last letter of the series as 'K' for the second reading. With c = 5 and two
    // letters, fin is 5 - 1 + 2 = 6 and its sense is acep_[1].
    e_->LetraLexica[fin] = 'K';
    e_->AcepcionPreseleccionada[fin] = acep_[static_cast<size_t>(largo - 1)];
    RestaurarPuntoDeControl(c_, e_, 3);
    e_->PalabraActual = abierta;
    // Cleared so that the next call does not close the same expression again and jump back once
    // more.
    e_->PosicionDeExpresionAbierta = -1;
    const int32_t w = C();
    e_->LetrasAsignadas[w] = ' ';
    e_->SujetoDeClausula = 1;
    AbrirNivelDeSujeto(c_, e_);
    // "when" escapes the marks below only if there was a main verb and its tense is neither 4 nor
    // 5. With no verb, the marks are set as for other words. m was read before the checkpoint was
    // restored.
    const bool whenSinFuturo = EsTextoInglesAcepcion(e_, w, 0, "when") && m >= 0 &&
                               ObtenerTiempoVerbalAcepcion(e_, m, e_->AcepcionElegida[m]) != 4 &&
                               ObtenerTiempoVerbalAcepcion(e_, m, e_->AcepcionElegida[m]) != 5;
    if (!whenSinFuturo) {
      e_->PreguntaDeGerundio = 1;
      if (Puede(w, 'B') && ObtenerGeneroTraduccionAcepcion(e_, w, e_->AcepcionEncontrada) == 1) {
        e_->SubjuntivoPendiente = 1;
      }
    }
    AbrirNivelDeClausula(c_, e_);
    e_->Salidas[w].ClaseDeInsercion = -1;
    e_->Salidas[w].TextoDeSalida.AssignPChar("");
    bool aceptado = true;
    if (Puede(w, 'B')) {
      e_->LetraLexica[w] = 'B';
      e_->AcepcionPreseleccionada[w] = static_cast<uint8_t>(e_->AcepcionEncontrada);
      e_->LetraPendiente = 'B';
      e_->AcepcionPendiente = e_->AcepcionEncontrada;
      e_->MarcaDeCierreDeClausula = 1;
      aceptado = ConfirmarPalabraYAvanzar(c_, e_);
    }
    // A word that cannot be 'B' counts as accepted, so its subject slots are cleared too. A
    // refused commit leaves them alone, yet the answer is still 1.
    if (aceptado) {
      const int32_t nivel = e_->NivelDeSujetoActual;
      auto& r = e_->RanurasDeSujeto;
      r.RasgoVerbalDeSujeto[nivel] = 0;
      r.PersonaDeSujeto[nivel] = 0;
      r.GeneroDeSujeto[nivel] = 0;
      r.RasgoVerbalDeSujetoAlterno[nivel] = 0;
      r.PersonaDeSujetoAlterna[nivel] = 0;
      r.GeneroDeSujetoAlterno[nivel] = 0;
      e_->ModoDeClausulaActivo = 0;
    }
    return 1;
  }
};

}  // namespace

int32_t AnalizarSubordinada(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  if (estado == nullptr) return 0;
  Subordinada s(contexto, estado);
  return s.Ejecutar();
}

}  // namespace parlino
