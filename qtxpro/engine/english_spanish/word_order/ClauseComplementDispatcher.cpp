/*
 * Decides how an English clause goes on after its verb and answers with a construction code for
 * the caller. A small step machine tests the words from the current one on: a step either names
 * the next step or ends the run with a code, and the reports of the grammar rules become codes
 * through small tables. Steps and rules share the sentence state, where the rules move the current
 * word, open clause levels and leave the last sense found, so the order of the tests matters. In a
 * mode other than 1 the caller's word pattern is committed before the steps start. Some steps look
 * ahead by committing a word and return to a saved position afterwards.
 */
#include "qtxpro/engine/english_spanish/word_order/ClauseComplementDispatcher.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveAdverbGroup.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseComplementStep.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseVerbResolution.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/ConditionConsequent.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/english_spanish/clauses/InversionTests.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/PersonAccumulation.h"
#include "qtxpro/engine/english_spanish/clauses/PostponedSubject.h"
#include "qtxpro/engine/english_spanish/clauses/PurposeClauses.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/SecondVerbAgreement.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/SubjunctiveAfterConjunctions.h"
#include "qtxpro/engine/english_spanish/clauses/ThatClauses.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/parse/RelativePronouns.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/phrases/AuxiliaryModalVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/CausativeVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ConstructionDispatcher.h"
#include "qtxpro/engine/english_spanish/phrases/GetBecomeKeep.h"
#include "qtxpro/engine/english_spanish/phrases/LookAheadTests.h"
#include "qtxpro/engine/english_spanish/phrases/PendingAuxiliary.h"
#include "qtxpro/engine/english_spanish/phrases/PredicateChains.h"
#include "qtxpro/engine/english_spanish/phrases/SubjectNumberReflexive.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"
#include "qtxpro/engine/english_spanish/word_order/HaveLeft.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/ObjectInfinitiveVerbs.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/ThatAndClauseClosing.h"
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"
#include "qtxpro/engine/english_spanish/word_order/VerbGroupInflection.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

// Goes to ConjugarVerboEnTira together with the literal "tener"; the verb and its class have to
// change together.
constexpr uint8_t kClaseTener = 41;
constexpr uint8_t kClaseDeClausulaAdjetiva = 10;

// The steps of the dispatcher that the rules jump to.
enum class TPaso { B, F, O, Q, R, X, Z, Y, I, Z2, Fin };

// Maps a rule's report to a construction code: `tabla[r - 1]` for r in
// 1..size; kPasoI stands for "go to the final step"; -1 for anything else.
constexpr int32_t kPasoI = -2;

template <std::size_t N>
int32_t Traducir(int32_t r, const int32_t (&tabla)[N]) {
  // Reports count from 1, so with the table {3, 4, 1, 10, 5, kPasoI, 9, 11} report 1 gives 3,
  // report 6 gives kPasoI, and 0 or 9 gives -1.
  return r >= 1 && r <= static_cast<int32_t>(N) ? tabla[r - 1] : -1;
}

// One object serves one call. The lasting results are in the sentence state behind `e_` and in the
// caller's two spans; the members hold what one step must hand to a later one.
class TDespachador {
 public:
  // The saved position and link counter start from the state as it stands on entry; PasoR takes
  // both again before the first step that goes back to them.
  TDespachador(TArchivosDiccionario* contexto, TRegGlobalIng* estado, std::span<char> letras,
               std::span<uint8_t> acepciones, int32_t modo, uint8_t subordinada, int32_t maximo)
      : ctx_(contexto),
        e_(estado),
        letras_(letras),
        acepciones_(acepciones),
        modo_(modo),
        subordinada_(subordinada),
        maximo_(maximo),
        guardada_(estado->PalabraActual),
        enlacesGuardados_(estado->ContadorDeEnlaces) {}

  int32_t Ejecutar() {
    // Answers of ModoCero from 0 up are final codes and skip the steps; -1 lets them run. A
    // construction code must therefore not be negative.
    if (modo_ != 1) {
      const int32_t r = ModoCero();
      if (r >= 0) return r;
    }
    PasoA();
    // Control can also go backwards: PasoF may be entered again after a committed conjunction, and
    // PasoZ may return to PasoB. Both happen after a commit that advanced the current word, which
    // is what keeps the loop from standing still.
    TPaso paso = TPaso::B;
    while (paso != TPaso::Fin) {
      switch (paso) {
        case TPaso::B:
          paso = PasoB();
          break;
        case TPaso::F:
          paso = PasoF();
          break;
        case TPaso::O:
          paso = PasoO();
          break;
        case TPaso::Q:
          paso = PasoQ();
          break;
        case TPaso::R:
          paso = PasoR();
          break;
        case TPaso::X:
          paso = PasoX();
          break;
        case TPaso::Z:
          paso = PasoZ();
          break;
        case TPaso::Y:
          paso = PasoY();
          break;
        case TPaso::Z2:
          paso = PasoZ2();
          break;
        case TPaso::I:
          paso = PasoI();
          break;
        case TPaso::Fin:
          break;
      }
    }
    return codigo_;
  }

 private:
  // --- Words and tests ---
  int32_t W() const { return e_->PalabraActual; }
  int32_t V() const { return e_->VerboDeClausula; }
  int32_t V2() const { return e_->PosicionVerboAnterior; }
  int32_t Hallada() const { return e_->AcepcionEncontrada; }
  int32_t Elegida(int32_t p) const { return e_->AcepcionElegida[p]; }
  char Asignada(int32_t p) const { return e_->LetrasAsignadas[p]; }
  // A successful test leaves the sense it found in AcepcionEncontrada, which Hallada() reads. The
  // next test overwrites it, so read Hallada() at once or save it; some callers below repeat a
  // test just to get the right sense back.
  bool Es(int32_t p, char letra, uint8_t sub = 0) {
    return PuedeSerCategoria(ctx_, e_, p, letra, sub);
  }
  bool EsTexto(int32_t p, int32_t j, const char* texto) {
    return EsTextoInglesAcepcion(e_, p, j, texto);
  }
  bool ElegidaEs(int32_t p, const char* texto) { return EsTexto(p, Elegida(p), texto); }
  // A yes-or-no question about a complement from `desde` on: the two heads the search finds are
  // dropped.
  bool Complemento(int32_t desde) {
    uint8_t partida = 0;
    int32_t nucleo1 = -1;
    int32_t nucleo2 = -1;
    return BuscarComplemento(ctx_, e_, partida, nucleo1, nucleo2, false, false, false, desde,
                             false);
  }
  // `fin` is cleared to -1 first, so an old position from an earlier probe cannot be taken for the
  // end of this subject.
  bool Sujeto(int32_t p, uint8_t modo, int32_t numero, uint8_t opcion, int32_t& fin) {
    uint8_t indicador = 0;
    fin = -1;
    return ReconocerSujeto(ctx_, e_, modo, 0, 0, fin, indicador, p, numero, opcion, 0);
  }
  // A run of adverbs from p ending in a verb (keep k, number m), into the
  // dispatcher's buffers or the state's pattern buffers.
  bool Serie(int32_t p, int32_t k, int32_t m, bool delEstado = false) {
    // The state's buffers are chosen where the pattern found is to be committed or copied
    // afterwards (PasoY, Z3); the private ones serve mere probes and leave the state's working
    // patterns to their current owner.
    char* letras = delEstado ? e_->PatronesDeTrabajo[0].data() : serie_;
    uint8_t* sentidos =
        delEstado ? reinterpret_cast<uint8_t*>(e_->PatronesDeTrabajo[1].data()) : sentidos_;
    letras[0] = '\0';
    int32_t forma = 0;
    if (!ReconocerSerieDeAdverbios(ctx_, e_, p, m, k, letras, sentidos, forma)) return false;
    // The length counts the verb too, so 1 means a verb with no adverb before it. A zero length
    // counts as failure.
    largoSerie_ = std::min<int32_t>(e_->ValorAdverbiosYParticipio, 10);
    return largoSerie_ > 0;
  }
  // Valid only after Serie has answered true, as a failed run can leave the older length. Callers
  // mostly pass the word before the run: from p = 4 a length of 1 puts the verb at 5, a length of
  // 2 puts an adverb at 5 and the verb at 6.
  int32_t VerboDeSerie(int32_t p) const { return p + largoSerie_; }
  bool GrupoVerbal(int32_t p, uint8_t tipo) {
    return ReconocerGrupoVerbal(ctx_, e_, 0, p, tipo, 0);
  }
  // `fin` is both input and output: the search starts at the position it holds and leaves the end
  // there.
  bool FinDeComplemento(int32_t desde, bool opcion, int32_t& fin) {
    fin = desde;
    return BuscarFinDeComplemento(ctx_, e_, opcion, fin, static_cast<uint8_t>(e_->NumeroDeSujeto),
                                  0);
  }
  // The letter and the sense must be set before the commit, which takes them from the state. On
  // false the callers here give up with kComplementoReiniciar.
  bool ConfirmarPendiente(char letra, int32_t acepcion) {
    e_->LetraPendiente = letra;
    e_->AcepcionPendiente = acepcion;
    return ConfirmarPalabraYAvanzar(ctx_, e_);
  }
  bool AbrirNivel() { return AbrirNivelDeClausula(ctx_, e_); }
  // The word before the current one re-read as an adjective heading a
  // clause of its own.
  bool ReconfirmarComoAdjetivo() {
    // Meant to follow a commit, when the current word minus one is the last word committed. The
    // clause type is written after the level is opened because ProfundidadDeClausula then points
    // at the new level.
    const int32_t p = W() - 1;
    e_->LetrasAsignadas[p] = 'A';
    if (!AbrirNivel()) return false;
    e_->NivelesDeClausula[e_->ProfundidadDeClausula].MarcoDeClausula.Tipo =
        kClaseDeClausulaAdjetiva;
    return true;
  }
  // Undoes a look-ahead: the current word, the link counter saved by PasoR and the category given
  // to word p go back together, so that p can be read afresh.
  void Volver(int32_t p) {
    e_->PalabraActual = p;
    e_->ContadorDeEnlaces = enlacesGuardados_;
    AnularCategoriaDePalabra(e_, p);
  }
  TPaso Terminar(int32_t codigo) {
    codigo_ = codigo;
    return TPaso::Fin;
  }
  // A rule's report through its table: a code ends the step, kPasoI goes on
  // at the final step, anything else goes on at `sino`.
  template <std::size_t N>
  TPaso Segun(int32_t r, const int32_t (&tabla)[N], TPaso sino) {
    // Both -1 and kPasoI are negative, so kPasoI is picked out first and the test for 0 or more
    // then separates real codes from "no entry".
    const int32_t c = Traducir(r, tabla);
    if (c == kPasoI) return TPaso::I;
    if (c >= 0) return Terminar(c);
    return sino;
  }

  // --- Mode 0: the caller's pattern is committed first (-1: go on) ---
  int32_t ModoCero() {
    const int32_t w = W();
    // strnlen stops at the end of the span, so a pattern that fills it without a terminator is
    // still measured.
    const auto largo = static_cast<int32_t>(strnlen(letras_.data(), letras_.size()));
    // The pattern stands after the pending word w, as the commit lays it out.
    if (ReleerLikeComoPreposicion(ctx_, e_, w + 1 + largo)) return kComplementoNinguno;
    // Has to be read before the commit, while the pending letter and sense still belong to word w.
    // PasoZ2 needs the answer much later, to avoid writing a second "que".
    relativoConQue_ = e_->LetraPendiente == 'B' &&
                      EsTraduccionAcepcion(e_, w, e_->AcepcionPendiente, "que");
    if (!ConfirmarPalabraYPatron(ctx_, e_, letras_.data(), acepciones_.data())) {
      return kComplementoReiniciar;
    }
    // The commit has moved the current word past the pattern, so the word before it is the last
    // one committed.
    const int32_t ultima = W() - 1;
    DeducirNumeroDelSujeto(e_, ultima);

    // "if you have any money": the subjunctive is to be decided, "ningún".
    const int32_t v = V();
    if (e_->DentroDeSubordinada != 0 && v >= 0 &&
        ObtenerModoDePersonaAcepcion(e_, v, Elegida(v)) == 1) {
      // Looks at the word right after the verb: either a pronoun of subcategory above 6 that no
      // preposition follows, or "any" chosen as an adjective. The latter also gets its negative
      // translation here.
      const int32_t a = v + 1;
      const bool pronombre = Asignada(a) == 'F' &&
                             ObtenerSubcategoriaAcepcion(e_, a, Elegida(a)) > 6 &&
                             Asignada(a + 1) != 'G';
      const bool any = Asignada(a) == 'A' && ElegidaEs(a, "any");
      if (pronombre || any) {
        e_->DecidirSubjuntivo = 1;
        // The byte 0xFA is "ú" in Latin-1. The escape ends there because "n" is no hexadecimal
        // digit; a letter from a to f in its place would be swallowed by the escape.
        if (any) PonerTraduccionAcepcion(e_, a, Elegida(a), "ning\xfan");
      }
    }

    // The value is 1 while the complement is being worked out; PasoY sets 3 after committing a
    // further verb, and PasoI sets 0 when it finishes.
    e_->EstadoDeVerbo = 1;
    if (e_->SujetoDeSubordinada != 0 && e_->NuevoNivelDeSujeto == 0 && e_->NivelDeSujetoFijo == 0 &&
        !ElegidaEs(w, "what") && ObtenerTiempoVerbalAcepcion(e_, ultima, Elegida(ultima)) < 2) {
      // Two of the verb readings count by themselves; one of the common subcategories counts only
      // with a complement right after it. The mark further needs that no clause verb exists yet
      // (-1) or that the future-with-present test holds.
      const bool verbo = PuedeSerCategoriaConSubcategoriaMayor(ctx_, e_, ultima, 'K', 7) ||
                         Es(ultima, 'K', 5) ||
                         (PuedeSerCategoriaEnSubcategoriasComunes(ctx_, e_, ultima, 'K') &&
                          Complemento(ultima + 1));
      if (verbo && (v == -1 || EsFuturoConPresente(ctx_, e_, ultima))) {
        e_->SubjuntivoPendiente = 1;
      }
    }

    if (e_->RelativoPendiente != 0 && e_->OrdenInvertido != 0 && e_->ModoDeVerboAuxiliar > 0) {
      if (ContinuarClausulaRelativa(ctx_, e_) == 1) return kComplementoReiniciar;
      // Positions are read again because the relative rule may have moved them. With the verb at 4
      // and the current word at 5 nothing lies between them and the verb is not resolved again;
      // with the current word at 7 it is.
      if (W() != V() + 1 &&
          ResolverVerboDeClausula(ctx_, e_, e_->VerboCompuestoPendiente > 0 ? 1 : 0) == 1) {
        return kComplementoReiniciar;
      }
    } else if (ResolverVerboDeClausula(ctx_, e_, 0) == 1) {
      return kComplementoReiniciar;
    }
    // A pending target is used once: it goes to the clause verb and is set back to -1, the mark
    // for none, so a later call cannot apply it to another verb.
    if (e_->DestinoPendiente >= 0) {
      PonerDestinoPrimeraAcepcion(e_, V(), e_->DestinoPendiente);
      e_->DestinoPendiente = -1;
    }
    return -1;
  }

  // --- Mode 1 ---
  void PasoA() {
    // Runs once per call, before the loop, so a return to PasoB does not repeat it. The verb takes
    // the number and gender of the earlier noun only where a number was recorded, 0 meaning none.
    e_->AdmiteFormasNoFinitas = 0;
    const int32_t v = V();
    if (ObtenerAtributo2TraduccionAcepcion(e_, v, Elegida(v)) == 6 &&
        e_->NumeroNominalPrevio != 0) {
      PonerNumeroAcepcion(e_, v, Elegida(v), static_cast<uint8_t>(e_->NumeroNominalPrevio));
      PonerGeneroAcepcion(e_, v, Elegida(v), static_cast<uint8_t>(e_->GeneroNominalPrevio));
    }
  }

  TPaso PasoB() {
    // The recogniser gets null buffers, and its pattern is then committed from the state's working
    // patterns; no other recogniser may run between the two.
    if (e_->ParticipioPendiente != 0 &&
        ReconocerAdverbiosYParticipio(ctx_, e_, W() - 1, nullptr, nullptr, maximo_)) {
      if (!ConfirmarPatron(ctx_, e_, e_->PatronesDeTrabajo[0].data(),
                           reinterpret_cast<const uint8_t*>(e_->PatronesDeTrabajo[1].data()))) {
        return Terminar(kComplementoReiniciar);
      }
      // Mode and auxiliary position must be in place before the relative clause is continued.
      // PasoO and PasoQ later compare that position with the clause verb.
      e_->ModoDeVerboAuxiliar = 1;
      e_->PosicionAuxiliarDeRelativo = V();
      if (ContinuarClausulaRelativa(ctx_, e_) == 1) return Terminar(kComplementoReiniciar);
    }

    // A second verb's translation carried over to the clause verb.
    const int32_t v = V();
    const int32_t v2 = V2();
    if (v2 >= 0 && e_->VerboSecundarioPendiente != 0 && e_->VerboSecundarioCopiado == 0 &&
        EsPalabraIndeterminada(e_, v, 'K') && !ElegidaEs(v2, "be") && !Complemento(v + 1) &&
        ObtenerClaseAuxiliar(e_, v, static_cast<uint8_t>(Elegida(v))) > 2) {
      TTira traduccion(1, 1);
      ObtenerTextoTraduccionAcepcion(e_, v2, Elegida(v2), traduccion);
      // A translation that ends in a preposition is not carried over, nor one with a preposition
      // or "what" among the words from v2 to v, both ends included: for 2 and 6 the words 2, 3, 4,
      // 5 and 6 are checked.
      bool libre = !TerminaEnPreposicion(traduccion);
      for (int32_t p = v2; libre && p <= v; ++p) {
        if (Asignada(p) == 'G' || ElegidaEs(p, "what")) libre = false;
      }
      if (libre) {
        // Text, number and attribute are copied as a set, since the number and the attribute
        // describe the translation they come with.
        PonerTraduccionAcepcion(e_, v, Elegida(v), TextoDe(traduccion));
        PonerNumeroTraduccionAcepcion(
            e_, v, Elegida(v),
            static_cast<uint8_t>(ObtenerNumeroTraduccionAcepcion(e_, v2, Elegida(v2))));
        PonerAtributoTrasladableAcepcion(e_, v, Elegida(v),
                                         ObtenerAtributoTrasladableAcepcion(e_, v2, Elegida(v2)));
      }
    }

    // An adverb spanning words before the verb read as an adjective.
    if (Asignada(v - 1) == 'C' && ObtenerPalabrasExtraAcepcion(e_, v - 1, Elegida(v - 1)) > 0 &&
        (Es(v - 1, 'A', 1) || Es(v - 1, 'A', 11))) {
      // The letter is changed before the level is opened, and stays changed even if no level can
      // be opened; the clause type is set only on a level that really exists.
      e_->LetrasAsignadas[v - 1] = 'A';
      if (AbrirNivel()) {
        e_->NivelesDeClausula[e_->ProfundidadDeClausula].MarcoDeClausula.Tipo =
            kClaseDeClausulaAdjetiva;
      }
    }

    e_->SujetoSubordinado = 0;
    if (subordinada_ != 0) {
      e_->SujetoSubordinado = 1;
      e_->SujetoDeSubordinada = 1;
      // Must stay ahead of the line that clears VerboSecundarioPendiente below, or the end of the
      // adverbial clause would be recorded even with a second verb pending.
      if (e_->VerboSecundarioPendiente == 0) e_->FinDeClausulaAdverbial = W();
      e_->PosicionDeQue = W();
      AbrirNivel();
      e_->VerboSecundarioPendiente = 0;
      e_->VerboSecundarioCopiado = 0;
    }
    // Counts on only once something else has started it; at 0 it stays 0. PasoY tests for more
    // than 10.
    if (e_->ContadorDeSujetos > 0) ++e_->ContadorDeSujetos;
    const bool abierto = e_->VerboSecundarioCopiado == 0 && e_->LetraLexica[v] == kLetraAbierta;
    const uint8_t preseleccionada = e_->AcepcionPreseleccionada[v];
    // Two values of the preselected sense are markers and not indexes, so both are ruled out
    // before it is used to look up a sense.
    const bool simple = preseleccionada != kAcepcionPendiente && preseleccionada != kSinAcepcion &&
                        ObtenerPalabrasExtraAcepcion(e_, v, preseleccionada) == 0;
    if ((abierto || simple) && (W() == e_->PosicionFinDePredicado || !Complemento(v + 1))) {
      uint8_t clase1 = 0;
      uint8_t clase2 = 0;
      int32_t inicio = -1;
      // Asks for the level below the current one, the subject outside the present clause: at level
      // 2 the data come from level 1.
      ObtenerDatosDeSujeto(e_, clase1, clase2, e_->NivelDeSujetoActual - 1, inicio);
      int32_t nivel = 0;
      TraducirPronombreRelativo(ctx_, e_, v, Elegida(v), clase1, clase2, -1, -1, nivel, 0);
    }
    return TPaso::F;
  }

  // The "also", "self" and "please" rules at a conjunction or a comma.
  // Answers true when the rule applied; `informe` holds its report.
  bool AlsoSelfPlease(uint8_t modo, int32_t desde, int32_t hasta, int32_t& informe) {
    uint8_t movido = 0;
    TPatronCoordinado patron;
    // Cleared before the rule runs, so callers can trust 0 as "nothing reported". They take 1 as
    // the end of the clause and 2 as a demand for a restart.
    informe = 0;
    return AplicarReglasAlsoSelfPlease(ctx_, e_, movido, modo, patron, informe, 1, 0,
                                       desde, hasta);
  }
  // After the also-rule applied at w: commit, open a clause, commit its
  // pattern and resolve the clause.
  TPaso TrasAlsoSelfPlease(int32_t informe) {
    if (!ConfirmarPalabraYAvanzar(ctx_, e_)) return Terminar(kComplementoReiniciar);
    // The level is opened between the two commits: the conjunction or comma is already placed, and
    // the pattern found by the rule goes into the new clause.
    AbrirNivel();
    if (!ConfirmarPatron(ctx_, e_, e_->PatronesDeTrabajo[0].data(),
                         reinterpret_cast<const uint8_t*>(e_->PatronesDeTrabajo[1].data()))) {
      return Terminar(kComplementoReiniciar);
    }
    if (e_->SubjuntivoPendiente != 0) LimpiarMarcaSegunTiempo(e_, V());
    if (ResolverVerboDeClausula(ctx_, e_, 0) == 1) return Terminar(kComplementoReiniciar);
    e_->RelativoPorResolver = 0;
    e_->AdmiteFormasNoFinitas = 0;
    // Report 1 ends the classification here. Otherwise PasoF runs again from the new current word
    // and may meet a further conjunction.
    if (informe == 1) return Terminar(kComplementoClausula);
    return TPaso::F;
  }

  TPaso PasoF() {
    const int32_t w = W();
    // The comma is tested last so that Hallada() is the comma's sense. Once it is committed the
    // conjunction becomes the current word, which is why the code below calls W() again.
    if (Es(w + 1, 'B', 1) && Es(w, ',')) {
      if (!ConfirmarPendiente(',', Hallada())) return Terminar(kComplementoReiniciar);
    }
    const int32_t reinicio = e_->PosicionDeReinicio;
    const int32_t que = e_->PosicionDeQue;
    // Both positions must be set, and the restart must not come right after the antecedent: with
    // the antecedent at 3, a restart at 4 writes nothing. A pronoun that can be a conjunction gets
    // the letter 'B' instead of an inserted "que".
    if (reinicio >= 0 && reinicio != e_->PosicionDeAntecedente + 1 && que >= 0) {
      if (Asignada(reinicio - 1) == 'F' && Es(reinicio - 1, 'B')) {
        e_->LetrasAsignadas[que - 1] = 'B';
        e_->RanurasDeSujeto.GeneroDeSujeto[0] = 1;
        e_->RanurasDeSujeto.GeneroDeSujetoAlterno[0] = 1;
      } else {
        // "everything that" is written "todo lo que".
        const int32_t todo = que - 1;
        if (todo != e_->PosicionDeTodo && ElegidaEs(todo, "everything") &&
            EsTraduccionAcepcion(e_, todo, Elegida(todo), "todo")) {
          PonerTraduccionAcepcion(e_, todo, Elegida(todo), "todo lo");
        }
        TSalidaDePalabra& salida = e_->Salidas[que];
        salida.ClaseDeInsercion = 1;
        salida.TextoInsertado.AssignPChar("que");
      }
    }
    // Set back to -1 after use, so the same "que" is not inserted again when this step is
    // repeated.
    e_->PosicionDeQue = -1;

    // Passive "be": "the house was sold" reads "se vendió la casa".
    const int32_t v = V();
    if (ElegidaEs(v, "be") && W() == v + 1 && e_->LetraLexica[W()] == 'K' &&
        (PuedeSerCategoriaConTiempoComparado(ctx_, e_, W(), 'K', tiempo::kPreterito, 0) ||
         PuedeSerCategoriaConTiempoComparado(ctx_, e_, W(), 'K', tiempo::kParticipio, 0))) {
      const int32_t participio = W();
      // Position and sense of the participle are saved now: later tests overwrite the sense found,
      // and the commit moves the current word.
      const int32_t sentido = Hallada();
      PonerOpcionParticipioPrimeraAcepcion(e_, v, 0);
      // The person must be read from "be" before its category is cancelled, as the participle
      // takes over as finite verb. In the example person 3 passes to "sold", which with the
      // preterite gives "vendió".
      const uint8_t persona = static_cast<uint8_t>(ObtenerPersonaAcepcion(e_, v, Elegida(v)));
      AnularCategoriaDePalabra(e_, v);
      if (!ConfirmarPendiente('K', sentido)) return Terminar(kComplementoReiniciar);
      PonerPersonaAcepcion(e_, participio, sentido, persona);
      PonerTiempoVerbalAcepcion(e_, participio, sentido, tiempo::kPreterito);
      PonerGeneroAcepcion(e_, participio, sentido, e_->RanurasDeSujeto.GeneroDeSujeto[0]);
      TSalidaDePalabra& salida = e_->Salidas[participio];
      salida.ClaseDeInsercion = 1;
      salida.TextoInsertado.AssignPChar("se");
      e_->VerboDeClausula = participio;
      GuardarVerboAnterior(e_);
      e_->PosicionAuxiliarDeRelativo = -1;
      return TPaso::I;
    }

    // 0 and 255 both count as no participle option in PasoO and PasoQ. It is read after the
    // passive case above, which clears the option and leaves this step.
    opcionParticipio_ = ObtenerOpcionParticipioPrimeraAcepcion(e_, v);
    if (e_->UltimaPosicionConExpresion < W()) {
      e_->LongitudDeExpresionVerbal = BuscarExpresionVerbal(ctx_, e_, v, W());
    }

    // A that-clause verb followed by a clause: "I think (that) he is tired".
    if (e_->ConservarFinDeClausula == 0 && EsVerboConOracionQue(e_, v, Elegida(v)) &&
        subordinada_ == 0 && e_->LongitudDeExpresionVerbal == 0 && e_->SujetoDeSubordinada == 0 &&
        e_->SubordinadaInicial == 0 && HaySujetoYVerboTrasComplemento(ctx_, e_, W()) &&
        !(Es(W(), 'F') && EsTexto(W(), Hallada(), "what"))) {
      e_->SujetoSubordinado = 1;
      e_->PosicionDeQue = W();
      return Terminar(kComplementoReiniciar);
    }

    static constexpr int32_t kCausativo[] = {3, 4, 1, 10, 5, kPasoI, 9, 11};
    if (e_->LongitudDeExpresionVerbal < 2) {
      const TPaso p = Segun(AnalizarVerboCausativo(ctx_, e_, 1), kCausativo, TPaso::Fin);
      // Segun gives Fin both for a finished step and for "no entry in the table". They are told
      // apart by `codigo_`, which is still -1 in the second case; the same test follows the other
      // tables that pass Fin.
      if (p != TPaso::Fin || codigo_ >= 0) return p;
    }
    static constexpr int32_t kConstruccion[] = {5, kPasoI, 3, 4, 1, 6, 7, 13, 8, 10, 9, 14, 12, 16};
    // Looked up a second time because the causative rule may have changed the current word since
    // the first search.
    if (e_->UltimaPosicionConExpresion < W()) {
      e_->LongitudDeExpresionVerbal = BuscarExpresionVerbal(ctx_, e_, v, W());
    }
    {
      const TPaso p =
          Segun(ClasificarConstruccionEnPalabra(ctx_, e_, 0, 0, 0), kConstruccion, TPaso::Fin);
      if (p != TPaso::Fin || codigo_ >= 0) return p;
    }

    // have ... left.
    const int32_t w0 = W();
    uint8_t consumido = 0;
    const int32_t haveLeft = TraducirHaveLeft(ctx_, e_, consumido, true);
    // Here the have-left rule is mostly a probe. A move it made is kept only if it reports 0 and
    // stops at a conjunction; otherwise the word at w0 loses its category and becomes current
    // again.
    if ((haveLeft != 0 && W() > w0) || (haveLeft == 0 && w0 < W() && !Es(W(), 'B', 1))) {
      AnularCategoriaDePalabra(e_, w0);
      e_->PalabraActual = w0;
    }

    e_->LetraPendiente = 0;
    return Conjuncion();
  }

  // Step F10: a conjunction, a comma or nothing at the current word.
  TPaso Conjuncion() {
    const int32_t w = W();
    const int32_t v = V();
    int32_t informe = 0;
    if (Es(w, 'B', 1)) {
      // The pending word is set before the rule is tried, because TrasAlsoSelfPlease commits
      // exactly this letter and sense.
      e_->LetraPendiente = 'B';
      e_->AcepcionPendiente = Hallada();
      // With a negative inversion the rule is not called at all, so `informe` keeps its 0 and the
      // code goes on to the subject levels.
      const bool aplica = !EsInversionConNegacion(ctx_, e_, w) && AlsoSelfPlease(1, w, v, informe);
      if (aplica) return TrasAlsoSelfPlease(informe);
      if (informe == 2) {
        e_->AdmiteFormasNoFinitas = 0;
        return Terminar(kComplementoReiniciar);
      }
      e_->AdmiteFormasNoFinitas = 0;
      if (e_->NivelDeSujetoActual > 0) {
        int32_t fin = -1;
        // A full subject after the conjunction keeps the subject level open and starts a second
        // subordinate clause, which gets its own "que" before its first word.
        if (Sujeto(w + 1, 6, 0, 0, fin)) {
          e_->SujetoSubordinado = 1;
          TSalidaDePalabra& salida = e_->Salidas[w + 1];
          salida.ClaseDeInsercion = 1;
          salida.TextoInsertado.AssignPChar("que");
        } else if (Es(w + 1, 'G') && Es(w + 2, 'B', 2) &&
                   (EsTexto(w + 2, Hallada(), "which") || EsTexto(w + 2, Hallada(), "who"))) {
          // For a conjunction followed by a preposition and "which" or "who": the conjunction is
          // committed, and the rest is left to what follows the final step.
          if (!ConfirmarPalabraYAvanzar(ctx_, e_)) return Terminar(kComplementoReiniciar);
          return TPaso::I;
        } else if (EsVerboConObjetoEInfinitivo(ctx_, e_, v) && v + 1 < w &&
                   HayNombreEntre(ctx_, e_, v + 1, w - v - 1) && Sujeto(w + 1, 1, 0, 2, fin)) {
          // The noun search before this covers the words between verb and conjunction: with v = 2
          // and w = 6 it starts at 3 and takes 6 - 2 - 1 = 3 words. `fin` is saved because further
          // probes follow.
          const int32_t s = fin;
          // If a verb of tense 0 or 1, not in person 3 and without a construction code, comes
          // after the new subject, the level is closed at once; otherwise the two noun groups are
          // compared.
          if (e_->NumeroDeSujeto != 2 && Es(s, 'K') &&
              ObtenerPersonaAcepcion(e_, s, Hallada()) != 3 &&
              ObtenerTiempoVerbalAcepcion(e_, s, Hallada()) <= 1 &&
              !TieneCodigoDeConstruccionAcepcion(e_, s, Hallada())) {
            CerrarNivelDeSujeto(e_);
          } else {
            uint8_t persona = 0;
            uint8_t genero = 0;
            uint8_t concordancia = 0;
            int32_t primero = 0;
            int32_t ultimo = 0;
            AcumularPersonaDeSujetos(ctx_, e_, v + 1, w - 1, persona, genero, concordancia, primero,
                                     ultimo, 0, 0, nullptr, AceptarTodo);
            int32_t nucleo = -1;
            uint8_t personaDeFrase = 0;
            int32_t generoDeFrase = 0;
            const uint8_t hallado = ObtenerConcordanciaDeFraseNominal(
                ctx_, e_, w + 1, personaDeFrase, 0, 1, 0, 0, 0, generoDeFrase, nucleo);
            // The level stays open only if a noun phrase follows the conjunction and the semantic
            // type of its head equals the value that the count over words v + 1 to w - 1 left in
            // `ultimo`.
            if (hallado == 0 || ObtenerTipoSemanticoDePalabra(ctx_, e_, nucleo) != ultimo) {
              CerrarNivelDeSujeto(e_);
            }
          }
        } else {
          CerrarNivelDeSujeto(e_);
        }
      }
      return TPaso::O;
    }
    if (!Es(w, ',')) {
      if (e_->VerboSecundarioCopiado != 0 && Es(w, 'G') && (Es(w + 1, 'B', 1) || Es(w + 1, ',')) &&
          AlsoSelfPlease(0, w + 1, v, informe)) {
        e_->AdmiteFormasNoFinitas = 0;
        // Repeated for its side effect: the also-rule has run since the first test, and Hallada()
        // must again be the sense of the preposition at w.
        Es(w, 'G');
        if (!ConfirmarPendiente('G', Hallada())) return Terminar(kComplementoReiniciar);
        const int32_t nivel = e_->NivelDeSujetoActual;
        // After the preposition is committed the open subject slot takes person and gender from
        // the clause verb, and PasoF starts again at the conjunction or comma.
        e_->RanurasDeSujeto.PersonaDeSujeto[nivel] =
            static_cast<uint8_t>(ObtenerPersonaAcepcion(e_, v, Elegida(v)));
        e_->RanurasDeSujeto.GeneroDeSujeto[nivel] = ObtenerGeneroAcepcion(e_, v, Elegida(v));
        return TPaso::F;
      }
      return TPaso::O;
    }
    e_->LetraPendiente = ',';
    e_->AcepcionPendiente = Hallada();
    if (!AlsoSelfPlease(1, w, v, informe)) {
      if (informe == 2) {
        e_->AdmiteFormasNoFinitas = 0;
        return Terminar(kComplementoReiniciar);
      }
      e_->AdmiteFormasNoFinitas = 0;
      int32_t fin = -1;
      // After a comma the open level survives only if a subject follows it.
      if (e_->NivelDeSujetoActual > 0 && !Sujeto(w + 1, 6, 0, 0, fin)) CerrarNivelDeSujeto(e_);
      return TPaso::O;
    }
    return TrasAlsoSelfPlease(informe);
  }

  TPaso PasoO() {
    e_->AdmiteFormasNoFinitas = 0;
    const int32_t v = V();
    const int32_t w = W();
    const bool sinParticipio = opcionParticipio_ == 0 || opcionParticipio_ == 255;
    // The auxiliary of the relative is the clause verb itself, no participle option is set, and
    // the current word can be a participle used as an adjective: there is no complement to
    // classify.
    if (e_->PosicionAuxiliarDeRelativo == v && e_->SujetoDeSubordinada == 0 && sinParticipio &&
        PuedeSerCategoriaConTiempoComparado(ctx_, e_, w, 'A', tiempo::kParticipio, 0)) {
      return Terminar(kComplementoNinguno);
    }
    if (e_->RanurasDeSujeto.TipoDeSujeto[0] == 3 && EsVerboConOracionQue(e_, v, Elegida(v))) {
      int32_t r = 0;
      const bool aplica = AplicarReglasBothEnoughOwn(ctx_, e_, w, r) != 0;
      if (aplica) {
        // The meaning of a report depends on whether the rule applied. Report 3 is code 0 here,
        // while in the shorter table below it has no entry and the step goes on.
        static constexpr int32_t kAplica[] = {8, 5, 0, 4};
        const int32_t c = Traducir(r, kAplica);
        if (c >= 0) return Terminar(c);
        PonerGeneroYNumeroDeReferente(e_, w, v);
      } else {
        static constexpr int32_t kNoAplica[] = {8, 5};
        const int32_t c = Traducir(r, kNoAplica);
        if (c >= 0) return Terminar(c);
      }
    }
    return TPaso::Q;
  }

  TPaso PasoQ() {
    e_->IndicadorVerboDeClausula4 = 0;
    static constexpr int32_t kHaveLeft[] = {kPasoI, 8, 7, 5, 6, 4};
    uint8_t consumido = 0;
    TPaso p = Segun(TraducirHaveLeft(ctx_, e_, consumido, true), kHaveLeft, TPaso::Fin);
    if (p != TPaso::Fin || codigo_ >= 0) return p;
    if (e_->SubordinadaInicial != 0) {
      int32_t accion = 0;
      // Either sign is enough for a restart: the answer true, or an action of 1 left by a call
      // that answered false.
      if (AnalizarThen(ctx_, e_, 0, accion) || accion == 1) {
        return Terminar(kComplementoReiniciar);
      }
    }
    const bool sinParticipio = opcionParticipio_ == 0 || opcionParticipio_ == 255;
    if (e_->PosicionAuxiliarDeRelativo != V() || !sinParticipio) {
      static constexpr int32_t kCausativo[] = {3, 4, 1, 10, 5, kPasoI, 9, 11};
      p = Segun(AnalizarVerboCausativo(ctx_, e_, 1), kCausativo, TPaso::Fin);
      if (p != TPaso::Fin || codigo_ >= 0) return p;
      // Tried again after the causative rule, this time without the sixth entry: report 6, which
      // gave code 4 above, now lets the scan go on.
      static constexpr int32_t kHaveLeft2[] = {kPasoI, 8, 7, 5, 6};
      p = Segun(TraducirHaveLeft(ctx_, e_, consumido, true), kHaveLeft2, TPaso::Fin);
      if (p != TPaso::Fin || codigo_ >= 0) return p;
    }
    return TPaso::R;
  }

  // The complement scan.
  TPaso PasoR() {
    // The point to which Volver returns. From here on words may be committed just to look past
    // them, so position and link counter are saved first.
    guardada_ = W();
    enlacesGuardados_ = e_->ContadorDeEnlaces;
    {
      const int32_t w = W();
      const int32_t v = V();
      const bool abiertoAQue =
          e_->ComplementoCerrado == 0 && e_->VerboSecundarioPendiente != 0 && e_->BloqueoDeQue == 0;
      if (abiertoAQue && EsVerboConOracionQue(e_, v, Elegida(v))) {
        const int32_t i = w;
        // "that" is committed to see what stands behind it; `i` keeps the old position so that the
        // branches below can tell whether this happened and undo it.
        if (Es(w, 'B', 2) && EsTexto(w, Hallada(), "that")) {
          if (!ConfirmarPendiente('B', Hallada())) return Terminar(kComplementoReiniciar);
        }
        int32_t fin = -1;
        auto reabrir = [&]() {
          ReiniciarAnalisis(ctx_, e_, 0);
          AbrirNivel();
          // The end of the adverbial clause is recorded only if the restart left the current word
          // at the position where the scan began.
          if (W() == i) e_->FinDeClausulaAdverbial = W();
          return Terminar(kComplementoReiniciar);
        };
        if (e_->VerboSecundarioCopiado != 0) {
          if (Sujeto(W(), 1, 0, 2, fin) ||
              (BuscarFinDeSerieCoordinada(ctx_, e_, W(), fin) && GrupoVerbal(fin - 1, 1))) {
            return reabrir();
          }
        } else if (ObtenerSubcategoriaAcepcion(e_, v, Elegida(v)) < 8) {
          // Below subcategory 8 a following "to" opens an infinitive and not a that-clause, so no
          // subject is looked for.
          if (!(Es(W(), 'G') && EsTexto(W(), Hallada(), "to"))) {
            if (Sujeto(W(), 5, 0, 1, fin) ||
                (BuscarFinDeSerieCoordinada(ctx_, e_, W(), fin) && GrupoVerbal(fin - 1, 1))) {
              return reabrir();
            }
          }
        }
        // R2
        if (Asignada(W() - 1) == 'B' && ElegidaEs(W() - 1, "that") &&
            Serie(W(), 6, e_->NumeroDeSujeto)) {
          Volver(i);
          return Terminar(15);
        }
        // "that" was committed but neither a clause nor a verb was recognised after it: the word
        // is given back and code 3 reported.
        if (i < W()) {
          Volver(i);
          return Terminar(3);
        }
      }

      // Steps over a comma after the current word: with the current word at 5, a comma at 6 gives
      // 7, and no comma gives 6.
      const int32_t i = Es(W() + 1, ',') ? W() + 2 : W() + 1;
      bool r3 = false;
      if (e_->LetraLexica[W()] != 'K' && W() != e_->FinDeVerbo) {
        // First way into this branch: a word that can be both noun and verb but starts no verb
        // group. The second way is a verb group found after an adverb run or after the end of a
        // complement.
        if (Es(W(), 'H') && Es(W(), 'K') && !GrupoVerbal(W(), 3)) r3 = true;
        if (!r3 && PuedeSerCategoriaEnSubcategoriasComunes(ctx_, e_, v, 'K')) {
          int32_t fin = -1;
          if ((Serie(i - 1, 6, e_->NumeroDeSujeto) && GrupoVerbal(VerboDeSerie(i - 1), 3)) ||
              (FinDeComplemento(i, true, fin) && GrupoVerbal(fin - 1, 3))) {
            r3 = true;
          }
        }
      }
      if (r3) {
        if (!Es(W(), 'G') && !Es(W(), 'C')) {
          static constexpr int32_t kRelativo[] = {5, 15, 3};
          const int32_t c =
              Traducir(AnalizarRelativoTrasComa(ctx_, e_, nullptr, 1, nullptr), kRelativo);
          // A report without an entry goes to PasoX, so the remaining constructions are still
          // tried.
          if (c >= 0) return Terminar(c);
          return TPaso::X;
        }
        return TPaso::I;
      }
      // R4
      if (e_->LetraLexica[W()] != 'K' &&
          (e_->ComplementoCerrado != 0 || e_->VerboSecundarioPendiente == 0 ||
           e_->BloqueoDeQue != 0)) {
        const bool g = Es(W(), 'G');
        if (!g && (!Es(W(), 'C') || EsTexto(W(), Hallada(), "that"))) {
          static constexpr int32_t kRelativo[] = {5, 15, 3};
          const int32_t c =
              Traducir(AnalizarRelativoTrasComa(ctx_, e_, nullptr, 0, nullptr), kRelativo);
          if (c >= 0) return Terminar(c);
          return TPaso::X;
        }
        Es(W(), g ? 'G' : 'C');
        if (!EsTexto(W(), Hallada(), "like")) return TPaso::I;
        int32_t fin = -1;
        if (e_->VerboEnSubordinada != 0 || e_->NumeroDeSujeto == 1 ||
            (BuscarFinDeFraseNominalYComplemento(ctx_, e_, W() + 1, 0, 0, 0, 0, fin) &&
             GrupoVerbal(fin, 3))) {
          if (Es(W(), 'G')) {
            // Fixes "like" as a preposition and leaves its sense to be chosen anew, since a sense
            // preselected for another category would not fit. A pronoun after it agrees in gender
            // with the current subject.
            e_->LetraLexica[W()] = 'G';
            e_->AcepcionPreseleccionada[W()] = kAcepcionPendiente;
            if (Es(W() + 1, 'F', 4)) {
              PonerGeneroAcepcion(e_, W() + 1, Hallada(),
                                  e_->RanurasDeSujeto.GeneroDeSujeto[e_->NivelDeSujetoActual]);
            }
          }
        }
        return TPaso::I;
      }
      return TPaso::X;
    }
  }

  TPaso PasoX() {
    const int32_t w = W();
    const int32_t v = V();
    // Class 2 or 6 from the subordinate clause leads on to PasoY; every other outcome ends in a
    // restart.
    if (e_->ConservarFinDeClausula != 0) {
      if (Serie(w - 1, 6, 3)) {
        int32_t p = w;
        ReconocerClausulaSubordinada(ctx_, e_, p, 0);
        if (e_->ClaseDeSujeto == 2 || e_->ClaseDeSujeto == 6) {
          if (e_->NivelDeSujetoActual > 0) {
            // The six slots are copied together so that level 0 describes one and the same
            // subject; PasoY and PasoI read level 0.
            TRanurasDeSujeto& r = e_->RanurasDeSujeto;
            r.TipoDeSujeto[0] = r.TipoDeSujeto[1];
            r.RasgoVerbalDeSujeto[0] = r.RasgoVerbalDeSujeto[1];
            r.PersonaDeSujeto[0] = r.PersonaDeSujeto[1];
            r.GeneroDeSujeto[0] = r.GeneroDeSujeto[1];
            r.PersonaDeSujetoAlterna[0] = r.PersonaDeSujetoAlterna[1];
            r.GeneroDeSujetoAlterno[0] = r.GeneroDeSujetoAlterno[1];
          }
          return TPaso::Y;
        }
      }
      // Cleared before the restart, or the next pass would come straight back into this branch.
      e_->ConservarFinDeClausula = 0;
      return Terminar(kComplementoReiniciar);
    }
    return TenerConObjetoYParticipio(w, v);
  }

  // "has the letter written": "tener" + object + participle.
  TPaso TenerConObjetoYParticipio(int32_t w, int32_t v) {
    const int32_t jv = Elegida(v);
    const int32_t forma = ObtenerFormaVerbalAcepcion(e_, v, jv);
    // 0 and -1 both mean the verb has no listed form. Both strings then stay empty, compare as
    // equal, and the test below lets the verb through.
    const bool conForma = forma != 0 && forma != -1;
    std::string participio;
    std::string pasado;
    if (conForma) DemeParticipioYPasado(ctx_, static_cast<uint16_t>(forma), participio, pasado);
    TTira ingles(1, 1);
    ObtenerTextoInglesAcepcion(e_, v, jv, ingles);
    int32_t c1 = 0;
    int32_t c2 = 0;
    const int32_t tener = ObtenerOpcionTenerPrimeraAcepcion(e_, v, c1, c2);
    const bool formasDistintas = !IgualesSinMayusculas(participio.c_str(), pasado.c_str());
    const bool pasadoEsTexto = IgualesSinMayusculas(pasado.c_str(), TextoDe(ingles));
    // A verb with distinct forms goes on only when it stands in its past form: for "write",
    // "wrote" goes on and "written" leaves here.
    if (conForma && formasDistintas && !pasadoEsTexto) return TPaso::Z;

    const int32_t t = ObtenerTiempoVerbalAcepcion(e_, v, jv);
    // The tense must be above 9 because t - 9 is handed on as the tense of "tener": 10 becomes 1
    // and 11 becomes 2. The option has to be unset, which is 0 or 255.
    if (t <= 9 || e_->TenerBloqueado != 0 || (tener != 0 && tener != 255)) return TPaso::Z;
    int32_t nucleo = -1;
    uint8_t hallada = 0;
    int32_t genero = 0;
    const int32_t persona =
        ObtenerConcordanciaDeFraseNominal(ctx_, e_, w, hallada, 0, 0, 0, 1, 0, genero, nucleo);
    if (persona == 0) return TPaso::Z;
    if (conForma && pasadoEsTexto && persona == 3) return TPaso::Z;
    const int32_t clase = ObtenerClaseDeConjugacion(e_, v);
    // The verb's sense is confirmed or switched for the construction first.
    bool construccion = false;
    // The sense must agree with what follows the object's head: the first kind of verb needs no
    // complement there, the common subcategories need one. If neither holds, the construction is
    // dropped.
    if (PuedeSerCategoriaConSubcategoriaMayor(ctx_, e_, v, 'K', 7) && !Complemento(nucleo + 1)) {
      ElegirAcepcionDeVerboParaComplemento(ctx_, e_, v, clase, 1, 0);
      construccion = true;
    } else if (PuedeSerCategoriaEnSubcategoriasComunes(ctx_, e_, v, 'K') &&
               Complemento(nucleo + 1)) {
      ElegirAcepcionDeVerboParaComplemento(ctx_, e_, v, clase, 1, 1);
      construccion = true;
    }
    int32_t fin = -1;
    // A subject right after the verb means those words are not its object. Nothing but the verb's
    // sense has been touched so far; the state flags are set only past this test.
    if (!construccion || Sujeto(v + 1, 5, 0, 0, fin)) return TPaso::Z;

    if (e_->PosicionDeReinicio >= 0)
      e_->Salidas[e_->PosicionDeReinicio].TextoDeSalida.AppendPChar("que");
    e_->TenerConParticipio = 1;
    e_->VerboEnSubordinada = 1;
    e_->DentroDeSubordinada = 1;
    e_->IndicadorVerboDeClausula4 = 1;
    e_->PreposicionAntesDeSujeto = 1;
    e_->SujetoDeSubordinada = 0;
    e_->VerboDeReferencia = v;
    e_->ClaseDeSujeto = 2;
    uint8_t personaV = static_cast<uint8_t>(ObtenerPersonaAcepcion(e_, v, jv));
    PonerOpcionTenerPrimeraAcepcion(e_, v, 0, static_cast<uint8_t>(t - 9), personaV);
    // Under formal address the second persons take third-person forms: 2 becomes 3 and 5 becomes
    // 6. The option above was stored with the original person, and only the conjugation uses the
    // changed one.
    if (e_->TratamientoFormal != 0) {
      if (personaV == 2) personaV = 3;
      if (personaV == 5) personaV = 6;
    }
    TTira conjugado(1, 1);
    ConjugarVerboEnTira(ctx_, "tener", kClaseTener, static_cast<uint8_t>(t - 9), personaV,
                        static_cast<uint8_t>(ObtenerAtributo1TraduccionAcepcion(e_, v, jv)),
                        static_cast<uint8_t>(ObtenerAtributo2TraduccionAcepcion(e_, v, jv)),
                        static_cast<uint8_t>(ObtenerAtributo3TraduccionAcepcion(e_, v, jv)),
                        static_cast<uint8_t>(ObtenerAtributo4TraduccionAcepcion(e_, v, jv)),
                        conjugado);
    // A form the library does not give leaves the sense as it was.
    if (TextoDe(conjugado)[0] != '\0') {
      // The conjugated "tener" and its comma go into the output text of the verb's word.
      conjugado.AppendPChar(",");
      e_->Salidas[v].TextoDeSalida.Assign(conjugado);
      PonerTiempoVerbalAcepcion(
          e_, v, jv, (!pasadoEsTexto || persona == 1) ? tiempo::kPreterito : tiempo::kPresente);
      // The subject's person now stands in the form of "tener", so the verb's own sense takes the
      // value found for the object phrase.
      PonerPersonaAcepcion(e_, v, jv, static_cast<uint8_t>(persona));
    }
    return TPaso::Z;
  }

  TPaso PasoZ() {
    const int32_t w = W();
    // Holds for the comma recorded as closing one, followed by a verb group that fits the number
    // saved with it.
    if (Es(w, ',') && w == e_->ComaDeCierre && Serie(w, 6, e_->NumeroDeCierre) &&
        GrupoVerbal(VerboDeSerie(w), 3)) {
      // The two probes above replaced the sense found, so the comma is tested again before its
      // sense is committed.
      Es(w, ',');
      if (!ConfirmarPendiente(',', Hallada())) return Terminar(kComplementoReiniciar);
      // Order matters: the restart comes first and checkpoint 6 is restored over it, since a later
      // restart would wipe what was restored.
      ReiniciarAnalisis(ctx_, e_, 0);
      RestaurarPuntoDeControl(ctx_, e_, 6);
      return TPaso::Y;
    }
    // The comma is tested after the adverb run so that Hallada() belongs to it. After the commit,
    // an open that-clause or the recorded verb end sends control back to PasoB with the next word.
    if (Serie(w, 5, e_->NumeroDeSujeto) && Es(w, ',')) {
      if (!ConfirmarPendiente(',', Hallada())) return Terminar(kComplementoReiniciar);
      if ((e_->VerboSecundarioPendiente != 0 && e_->BloqueoDeQue == 0) || w == e_->FinDeVerbo) {
        return TPaso::B;
      }
      return TPaso::Y;
    }

    // Predicate end.
    if (!Serie(w - 1, 5, e_->NumeroDeSujeto)) return TPaso::Z2;
    if (e_->SujetoDeSubordinada != 0 &&
        PuedeSerCategoriaEnSubcategoriasComunes(ctx_, e_, V(), 'K')) {
      int32_t fin = -1;
      if (FinDeComplemento(w, true, fin)) {
        int32_t finSujeto = -1;
        if (Sujeto(w, 1, e_->NumeroDeSujeto, 0, finSujeto) ||
            (e_->ModoDeVerboAuxiliar == 1 && e_->OrdenInvertido != 0 &&
             ReconocerAdverbiosYParticipio(ctx_, e_, fin, nullptr, nullptr, maximo_))) {
          return TPaso::Z2;
        }
      }
    }
    const auto largo = static_cast<int32_t>(strnlen(letras_.data(), letras_.size()));
    // First word after the caller's pattern when that is laid from w: w = 5 and two letters give
    // 7, so t - 1 = 6 is the pattern's last word. With an empty pattern t is w.
    const int32_t t = w + largo;
    auto confirmarAuxiliar = [&]() {
      // Mode and position are set before the commit and the relative step that follow; on success
      // PasoB starts over with the words after the pattern.
      e_->ModoDeVerboAuxiliar = 3;
      e_->PosicionAuxiliarDeRelativo = V();
      if (!ConfirmarPatron(ctx_, e_, letras_.data(), acepciones_.data())) {
        return Terminar(kComplementoReiniciar);
      }
      if (ContinuarClausulaRelativa(ctx_, e_) != 1) return TPaso::B;
      return Terminar(kComplementoReiniciar);
    };
    // "do" before a present-tense verb may be a mere auxiliary. That is accepted in a subordinate
    // clause, or when a further verb group follows the pattern's last word or the end of its
    // complement.
    if (ElegidaEs(V(), "do") && PuedeSerCategoriaEnSubcategoriasComunes(ctx_, e_, t - 1, 'K') &&
        EsVerboEnPresente(ctx_, e_, t - 1)) {
      uint8_t igual = 0;
      if (e_->VerboEnSubordinada != 0 ||
          (Serie(t - 1, 6, e_->NumeroDeSujeto, true) &&
           (largoSerie_ >= 2 || PrefiereLecturaVerbal(ctx_, e_, 0, igual, VerboDeSerie(t - 1))) &&
           GrupoVerbal(VerboDeSerie(t - 1), 3))) {
        return confirmarAuxiliar();
      }
      int32_t fin = -1;
      if (!FinDeComplemento(t, true, fin)) return Terminar(kComplementoReiniciar);
      if (GrupoVerbal(fin - 1, 3)) return confirmarAuxiliar();
      return Z3(t);
    }
    return Z3(t);
  }

  TPaso Z3(int32_t t) {
    // The caller's own pattern is committed first; the run found after it is then handed back
    // through the caller's spans.
    if (Serie(t - 1, 6, e_->NumeroDeSujeto, true) &&
        PuedeSerCategoriaConTiempoComparado(ctx_, e_, VerboDeSerie(t - 1), 'A',
                                            tiempo::kParticipio, 0)) {
      if (!ConfirmarPatron(ctx_, e_, letras_.data(), acepciones_.data())) {
        return Terminar(kComplementoReiniciar);
      }
      ReconfirmarComoAdjetivo();
      // Copies at most 7 letters and keeps one place for the terminator: a span of 11 gives
      // min(10, 7) = 7, a span of 1 gives 0. An empty span would wrap round in the subtraction,
      // and the entry function refuses it.
      const std::size_t n = std::min<std::size_t>(letras_.size() - 1, 7);
      std::memcpy(letras_.data(), e_->PatronesDeTrabajo[0].data(), n);
      letras_[n] = '\0';
      std::memcpy(acepciones_.data(), e_->PatronesDeTrabajo[1].data(),
                  std::min<std::size_t>(acepciones_.size(), 7));
      return TPaso::Y;
    }
    int32_t fin = -1;
    // The pattern's last word must be able to be a participle used as an adjective, with a
    // complement after it; only then is it committed and opened as an adjectival clause.
    if (!FinDeComplemento(t, false, fin) ||
        !PuedeSerCategoriaConTiempoComparado(ctx_, e_, t - 1, 'A', tiempo::kParticipio, 0)) {
      return TPaso::Y;
    }
    if (!ConfirmarPatron(ctx_, e_, letras_.data(), acepciones_.data())) {
      return Terminar(kComplementoReiniciar);
    }
    ReconfirmarComoAdjetivo();
    return TPaso::I;
  }

  TPaso PasoZ2() {
    // Drops whatever the scan committed since PasoR, so the word tests below see the same word the
    // scan started from.
    Volver(guardada_);
    e_->IndicadorVerboDeClausula4 = 0;
    const int32_t w = W();
    if (!Es(w, 'G') && !Es(w, 'B') && !Es(w, 'F', 4)) {
      e_->PosicionDeSujetoRelativo = e_->PosicionDeReinicio;
      // A relative pronoun committed with the verb group already writes the
      // clause's "que" ("que es alto", not "que es que alto").
      if (e_->BloqueoDeQue == 0 && !relativoConQue_) e_->PosicionDeQue = w;
    }
    return TPaso::I;
  }

  TPaso PasoY() {
    static constexpr int32_t kCondicional[] = {kPasoI, 8, 7, 5, 6, 4};
    TPaso p = Segun(CerrarClausulaCondicional(ctx_, e_, 0, 0, 0, acepciones_.data()), kCondicional,
                    TPaso::Fin);
    if (p != TPaso::Fin || codigo_ >= 0) return p;

    // An earlier inversion is carried over only if none is pending, so a newer value is not lost.
    if (e_->OrdenInvertidoPendiente == 0) e_->OrdenInvertidoPendiente = e_->OrdenInvertidoPrevio;
    const int32_t v = V();
    const int32_t v2 = V2();
    const int32_t w = W();
    if ((e_->OrdenInvertidoPendiente != 0 || e_->RanurasDeSujeto.TipoDeSujeto[0] == 2) &&
        ElegidaEs(v, "be") && Serie(w - 1, 6, 2, true) &&
        EsVerboEnPresente(ctx_, e_, VerboDeSerie(w - 1))) {
      // Saved before the next calls, which may change the run length it is computed from.
      const int32_t verbo = VerboDeSerie(w - 1);
      // After "be" a word that can also be a noun or an adjective is taken as its complement and
      // not as a second verb, unless the previous verb is "do".
      if (!ElegidaEs(v2, "do") && (Es(verbo, 'H') || Es(verbo, 'A'))) return TPaso::I;
      int32_t fin = -1;
      if (largoSerie_ < 2 && !GrupoVerbal(verbo, 3) &&
          (ReconocerFraseNominal(ctx_, e_, w, w, fin, 0, 0) ||
           ReconocerFraseAdjetival(ctx_, e_, 0, w, fin, false))) {
        e_->MarcaDeClausulaA = 2;
        e_->MarcaDeClausulaB = 2;
        return TPaso::I;
      }
    }
    // Without a previous verb, or with subject levels that do not fit, the classification ends
    // here. Past this point a second verb is committed.
    if (v2 < 0 || ObtenerNivelDeSujetoPrimeraAcepcion(e_, v) != 0 ||
        (e_->ContadorDeSujetos <= 10 && ObtenerNivelDeSujetoPrimeraAcepcion(e_, v2) != 1)) {
      return Terminar(kComplementoClausula);
    }
    if (!ConfirmarPatron(ctx_, e_, e_->PatronesDeTrabajo[0].data(),
                         reinterpret_cast<const uint8_t*>(e_->PatronesDeTrabajo[1].data()))) {
      return Terminar(kComplementoReiniciar);
    }
    // Changes the clause verb to the last word committed, which is why the call further down reads
    // V() again while `v` still holds the former verb.
    FijarVerboActual(ctx_, e_, W() - 1);
    e_->EstadoDeVerbo = 3;
    // Person 0 means none was set; with the counter above 10 the previous verb falls back to third
    // person singular.
    if (e_->ContadorDeSujetos > 10 && ObtenerPersonaAcepcion(e_, v2, Elegida(v2)) == 0) {
      PonerPersonaAcepcion(e_, v2, Elegida(v2), 3);
    }
    TomarPersonaDePosesivo(ctx_, e_, v2, V(), Elegida(V()));
    return TPaso::I;
  }

  // The final step: a subject right after the verb and nothing else is a
  // postponed subject, which gives the verb its complement class.
  TPaso PasoI() {
    const int32_t w = W();
    int32_t s = -1;
    // The flags come first: in a subordinate clause, with a copied second verb, an undecided
    // subjunctive or a preposition before the subject, the postponed reading is not tried at all.
    if (e_->SujetoDeSubordinada == 0 && e_->SubordinadaInicial == 0 &&
        e_->VerboSecundarioCopiado == 0 && e_->DecidirSubjuntivo == 0 &&
        e_->PreposicionAntesDeSujeto == 0 && Sujeto(w, 1, 0, 1, s) &&
        ProbarSujetoTrasVerbo(ctx_, e_, V(), s, 0) == 1) {
      int32_t fin = -1;
      if (!Serie(s, 6, e_->NumeroDeSujeto) && !FinDeComplemento(s + 1, false, fin)) {
        const bool plural = e_->RanurasDeSujeto.PersonaDeSujeto[0] == 6;
        const bool femenino = e_->RanurasDeSujeto.GeneroDeSujeto[0] == 2;
        // Person 6 is third plural and gender 2 feminine: feminine plural gives 9, other plurals
        // 6, feminine singular 7, the rest 8. Worked out before the restart, which may clear the
        // subject slots.
        const int32_t clase = plural ? (femenino ? 9 : 6) : (femenino ? 7 : 8);
        ReiniciarAnalisis(ctx_, e_, 0);
        // The word at the end of the subject is tested as a verb again after the restart, because
        // the class must be stored on the sense found now.
        Es(s, 'K');
        PonerClaseDeComplemento(ctx_, e_, s, Hallada(), 1, clase, 0, 0);
        return Terminar(kComplementoReiniciar);
      }
    }
    e_->EstadoDeVerbo = 0;
    return Terminar(kComplementoTerminado);
  }

  TArchivosDiccionario* ctx_;
  TRegGlobalIng* e_;
  // Owned by the caller; read as the pattern to commit, and overwritten in Z3 with a new one.
  std::span<char> letras_;
  std::span<uint8_t> acepciones_;
  int32_t modo_;
  uint8_t subordinada_;
  int32_t maximo_;
  int32_t guardada_;
  int32_t enlacesGuardados_;
  bool relativoConQue_ = false;  // the pending word committed first is a relative "que"
  // -1 until Terminar sets it; the steps use this to tell "no rule answered" from a finished run.
  int32_t codigo_ = -1;
  uint8_t opcionParticipio_ = 255;
  char serie_[12] = {};
  uint8_t sentidos_[12] = {};
  // Set by Serie and read through VerboDeSerie, so it describes the latest successful run only
  // until Serie is called again.
  int32_t largoSerie_ = 0;
};

}  // namespace

int32_t ClasificarComplementoDeClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                        std::span<char> letras, std::span<uint8_t> acepciones,
                                        int32_t modo, uint8_t subordinada, int32_t maximo) {
  // The steps measure, commit and rewrite the pattern in place and need room for at least a
  // terminator.
  if (letras.empty()) return kComplementoReiniciar;
  return TDespachador(contexto, estado, letras, acepciones, modo, subordinada, maximo).Ejecutar();
}

int32_t IniciarClasificacionDeComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                          uint8_t modo) {
  // Without mode 1 nothing is classified: the verb state is set to 3 and the answer is already the
  // finished code.
  if (modo != 1) {
    estado->EstadoDeVerbo = 3;
    return kComplementoTerminado;
  }
  estado->EstadoDeVerbo = 1;
  char letras[11] = {};
  uint8_t acepciones[11] = {};
  // The pattern is empty, so PasoZ reckons from the current word itself, and its 11 places hold
  // the 7 letters and terminator that Z3 may write.
  return ClasificarComplementoDeClausula(contexto, estado, letras, acepciones, 1, 0, 7);
}

// Takes "like" as a preposition where a noun phrase with its complement follows. State is changed
// only after the tests have passed; on false the letter and the sense of the word stay as they
// were.
bool ReleerLikeComoPreposicion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t posicion) {
  const int32_t p = posicion;
  if (!PuedeSerCategoria(contexto, estado, p, 'G', 0) ||
      !EsTextoInglesAcepcion(estado, p, estado->AcepcionEncontrada, "like")) {
    return false;
  }
  int32_t fin = -1;
  if (!BuscarFinDeFraseNominalYComplemento(contexto, estado, p + 1, 3, 0, 1, 0, fin) || fin < 0) {
    return false;
  }
  // The phrase search has run its own tests since, so the preposition reading is asked for again
  // before it is fixed.
  if (!PuedeSerCategoria(contexto, estado, p, 'G', 0)) return false;
  estado->LetraLexica[p] = 'G';
  estado->AcepcionPreseleccionada[p] = kAcepcionPendiente;
  if (PuedeSerCategoria(contexto, estado, p + 1, 'F', 4)) {
    // Saved before the noun test below, which replaces the sense found.
    const int32_t pronombre = estado->AcepcionEncontrada;
    uint8_t genero = estado->RanurasDeSujeto.GeneroDeSujeto[estado->NivelDeSujetoActual];
    // With no gender known for the subject (0), the noun before "like" supplies it: in "a man like
    // him" the pronoun takes the gender of "man".
    if (genero == 0 && PuedeSerCategoria(contexto, estado, p - 1, 'H', 0)) {
      genero = ObtenerGeneroAcepcion(estado, p - 1, estado->AcepcionEncontrada);
    }
    PonerGeneroAcepcion(estado, p + 1, pronombre, genero);
  }
  return true;
}

}  // namespace parlino
