/*
 * Decides how a conjunction or question word at the current word opens a clause, mainly "that",
 * "which", "who" and "whom", and returns a code for the caller to act on. Probes look ahead from
 * that word for a verb series or a subject, and their outcome picks a path: commit the word and
 * open a clause level, or hand the relative's verb to the complement dispatcher. Words that are no
 * relative go on to the conjunction and question-word rules. The shared state is the analysis
 * record, whose subject levels, pending sense and clause marks are changed along the way. Order
 * matters, because many probes overwrite the last sense found and opening a level moves the
 * subject slots.
 */
#include "qtxpro/engine/english_spanish/clauses/ThatWhichStep.h"

#include <span>
#include <string>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseComplementStep.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseStepReader.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseVerbResolution.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseWithSubject.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/ParticipleRelatives.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/SubjunctiveAfterConjunctions.h"
#include "qtxpro/engine/english_spanish/clauses/ThatClauses.h"
#include "qtxpro/engine/english_spanish/clauses/VerbCompletionTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ConjunctionPreposition.h"
#include "qtxpro/engine/english_spanish/phrases/ConjunctionPunctuationStep.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseComplementDispatcher.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseOpeners.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

// These codes name some of the results; the others are plain numbers returned where they arise.
// kOtraVez does not mean success: it is returned after a commit that went through and after one
// that was refused.
constexpr int32_t kNada = 0;
constexpr int32_t kPronombre = 1;
constexpr int32_t kCierreSinAdverbio = 2;
constexpr int32_t kOtraVez = 3;
// A negative mark stored where a word position is normally kept, so it cannot be taken for one.
// Relativo tests for it before VerboDeRelativa overwrites the field with -1.
constexpr int32_t kInicioDeClausulaPendiente = -3;
constexpr int32_t kLargoDePatron = 7;

// "lo", "el", "la" / "los", "los", "las" by number and gender.
const char* ArticuloDefinido(int32_t numero, int32_t genero) {
  static constexpr const char* kArticulos[2][3] = {{"lo", "el", "la"}, {"los", "los", "las"}};
  // An undecided number (0) reads as the singular, as any above 2 does; a
  // gender outside the table takes the masculine column.
  const int32_t fila = numero == 2 ? 1 : 0;
  const int32_t columna = genero >= 0 && genero <= 2 ? genero : 1;
  // For example, number 2 with gender 2 gives "las", number 0 with gender 0 gives "lo", and number
  // 1 with gender 7 gives "el". The plural row repeats "los" because there is no separate neuter
  // plural.
  return kArticulos[fila][columna];
}

// One object serves one call of the step. The methods that return a TCamino choose what happens
// next, and Seguir turns that choice into the call that produces the result code.
class TPasoThatWhich : TLectorDeClausula {
 public:
  explicit TPasoThatWhich(const TLectorDeClausula& l) : TLectorDeClausula(l) {}

  // Another round starts from whatever word is current by then, so the per-attempt fields are
  // cleared first. numero_ and registro_ need no clearing, because VerboDeRelativa writes both
  // before it can choose the Verbo path.
  int32_t Ejecutar() {
    for (;;) {
      verboHallado_ = 0;
      pluralWhom_ = false;
      predicado_ = 0;
      p_ = Actual();
      const int32_t r = Relativo();
      if (r != kReiniciar) return r;
    }
  }

 private:
  // Internal to the loop in Ejecutar and never handed to the caller. It must stay different from
  // every result code.
  static constexpr int32_t kReiniciar = -1;

  // The next stage for Seguir to run. Fin means that the work is over and the result is already in
  // codigo_.
  enum class TCamino { Cierre, SujetoDeLaClausula, Verbo, Interrogativo, Fin };

  int32_t p_ = 0;
  int32_t codigo_ = kOtraVez;
  // Set to 1 once a verb of saying with a clause after it has been found, and passed on to the
  // complement classifier.
  uint8_t verboHallado_ = 0;
  bool pluralWhom_ = false;
  // Output of the subject probe, filled through SujetoCon. Later tests read what the latest probe
  // left here, so a new probe placed between a call and its test changes the decision.
  uint8_t predicado_ = 0;
  // The number with which the relative's verb is looked for: either the current clause's mode or
  // the number of the saved antecedent.
  int32_t numero_ = 0;
  bool registro_ = false;  // the saved subject record gives the number
  TSerieVerbal serie_;

  int32_t Sub(int32_t p, int32_t j) const { return ObtenerSubcategoriaAcepcion(e, p, j); }
  // Reads the sense left by the last reading test, so an Es call for the same word must come just
  // before it, as in NombreComun, where the order of the conditions guarantees this.
  bool SubMenor(int32_t p, int32_t n) const {
    const int32_t s = Sub(p, e->AcepcionEncontrada);
    return s != 255 && s < n;
  }
  bool Relativa(int32_t p) const {
    return PrimerTexto(p, "that") || PrimerTexto(p, "which") || PrimerTexto(p, "who");
  }
  // A noun reading of a low subcategory whose complement code is not 9.
  bool NombreComun(int32_t p) const {
    return Es(p, 'H') && SubMenor(p, 6) && ObtenerComplementoAcepcion(e, p, e->AcepcionEncontrada) != 9;
  }
  // Searches from `desde` and leaves the end in `fin`. It uses numero_, so it is meaningful only
  // after VerboDeRelativa has settled the number.
  bool FinDeComplemento(int32_t desde, int32_t& fin) const {
    fin = desde;
    return BuscarFinDeComplemento(c, e, false, fin, static_cast<uint8_t>(numero_), 0);
  }
  bool SujetoCon(uint8_t modo, int32_t p, int32_t& fin, uint8_t extender, uint8_t conjuncion,
                 uint8_t relativa, int32_t numero = 0) {
    fin = -1;
    return ReconocerSujeto(c, e, modo, extender, conjuncion, fin, predicado_, p, numero, relativa, 0);
  }
  // Opens the next clause level at word p (the words before it end the
  // level now open).
  void AbrirNivelEn(int32_t p) const {
    // The level is opened at the current word, so that word is moved to p for the call and put
    // back afterwards. No word is committed by this.
    const int32_t actual = e->PalabraActual;
    e->PalabraActual = p;
    AbrirNivelDeClausula(c, e);
    e->PalabraActual = actual;
  }
  // The subject of a relative clause opens on a new level.
  void AbrirSujetoRelativo() const {
    e->IndicadorDePasada2 = 0;
    e->ComplementoIniciado = 0;
    e->SujetoPluralSubordinado = 0;
    e->InicioDeSujeto = -1;
    e->FinDeConcordancia = -1;
    e->SubjuntivoPendiente = 0;
    e->PatronRelativo = 1;
    AbrirNivelDeSujeto(c, e);
    TRanurasDeSujeto& r = e->RanurasDeSujeto;
    // Worked out after the new level is opened, so one below the top is the antecedent's level.
    // Computed earlier, it would point one level too low.
    const int32_t debajo = e->NivelDeSujetoActual - 1;
    if (e->ModoDeClausula == 0 && e->ProfundidadDeClausula == 1) {
      // A relative on the main clause's subject: its verb agrees with that
      // subject, whose person the level below holds (plural when unknown).
      const uint8_t antecedente = r.PersonaDeSujeto[debajo];
      e->ModoDeClausula = antecedente != 0 && antecedente <= 3 ? 1 : 2;
      r.PersonaDeSujetoAlterna[debajo] = r.PersonaDeSujeto[debajo];
    } else if (ActivarModoDeClausula(e, 0)) {
      e->BanderaDeSerie = 0;
    }
    e->InformeDeClausula = 0;
    e->SegundoSujeto = -1;
  }

  int32_t Relativo() {
    const int32_t p = p_;
    if (!Es(p, 'B', 2)) return Interrogativo();
    // Makes the conjunction reading pending before the cases are told apart. Later steps take
    // their sense from AcepcionPendiente, and the early exits below leave it set.
    Pendiente('B', e->AcepcionEncontrada);
    if (e->LetraLexica[p] == 'G') return kNada;

    if (PrimerTexto(p, "that") && Es(p, 'F')) {
      if (PrimerTexto(p + 1, "'s")) {
        // The contraction may stand for "is" or "has". When adverbs and a participle follow, both
        // sets of senses are added and a choice is made with the participle's position; otherwise
        // both are added in the opposite order and no choice is made here.
        if (ReconocerAdverbiosYParticipio(c, e, p + 1, nullptr, nullptr, 6)) {
          AgregarAcepcionesDeIsOHas(c, e, p + 1, 2);
          AgregarAcepcionesDeIsOHas(c, e, p + 1, 1);
          ElegirHaberTenerOSer(c, e, p + 1, p + 1 + e->ValorAdverbiosYParticipio);
        } else {
          AgregarAcepcionesDeIsOHas(c, e, p + 1, 1);
          AgregarAcepcionesDeIsOHas(c, e, p + 1, 2);
        }
      }
      int32_t fin = -1;
      // A coordinating conjunction right after "that", or a comma that leads on to a further
      // subject and its verb, means that "that" stands alone as a pronoun. The word is then fixed
      // as 'F' instead of opening a clause.
      if (Es(p + 1, 'B', 1) ||
          (Es(p + 1, ',') && SujetoCon(5, p + 2, fin, 0, 1, 0) && Comun(fin, 'K'))) {
        e->LetraLexica[p] = 'F';
        e->AcepcionPreseleccionada[p] = kAcepcionPendiente;
        return kPronombre;
      }
    }

    if (e->IndicadorReglasThatWhichEverything != 0) {
      // The relative analysis is tried too: the pending clause may be either.
      int32_t valor = 0;
      // A refused commit shows in `valor` even when the call returns false, so both are tested.
      // Success and refusal alike clear the flag, which keeps the next pass from trying the two
      // analyses again; if both decline, it stays set and the rules below go on.
      if (AnalizarClausulaConThat(c, e, 1, 0, valor) || valor != 0) {
        e->IndicadorReglasThatWhichEverything = 0;
        return kOtraVez;
      }
      valor = 0;
      if (AnalizarRelativoThatWhich(c, e, valor) || valor != 0) {
        e->IndicadorReglasThatWhichEverything = 0;
        e->VerboFinito = 0;
        e->IndicadorComplementoVerbal = 0;
        e->SubjuntivoPendiente = 0;
        return 8;
      }
    }

    const bool who = PrimerTexto(p, "who");
    const bool whom = PrimerTexto(p, "whom");
    if (!PrimerTexto(p, "that") && !PrimerTexto(p, "which") && !who && !whom) {
      return OtraConjuncion();
    }
    e->SujetoRelativo = 1;
    const int32_t anterior = BuscarPalabraAnterior(e, p, 1);
    const bool trasNombre = Asignada(anterior) == 'H';
    const int32_t s = e->AcepcionPendiente;
    // "that", "which" and "whom" become "que" here wherever they stand, but "who" does so only
    // after a noun, as in "the man who". Elsewhere "who" keeps the translation it has.
    if (!who || trasNombre) PonerTraduccionAcepcion(e, p, s, "que");
    if (whom) {
      // Read before AbrirSujetoRelativo raises the level, while the top slots still describe the
      // antecedent. Persons above 3 are plural, so person 6 gives "whom" number 2 and sends it
      // straight to Cierre, with no search for a verb.
      const TRanurasDeSujeto& r = e->RanurasDeSujeto;
      const int32_t nivel = e->NivelDeSujetoActual;
      if (r.PersonaDeSujeto[nivel] > 3) {
        PonerNumeroAcepcion(e, p, s, 2);
        pluralWhom_ = true;
      }
      if (r.RasgoVerbalDeSujeto[nivel] > 3) PonerNumeroConcordanciaAcepcion(e, p, s, 2);
    }
    if (who && !trasNombre && p >= 2 && PrimerTexto(p - 1, "one") && PrimerTexto(p - 2, "the")) {
      PonerTraduccionAcepcion(e, p, s, "");
    }
    AbrirSujetoRelativo();
    if (p > 0 && TextoElegido(p - 1, "everything") &&
        EsTraduccionAcepcion(e, p - 1, Elegida(p - 1), "todo")) {
      PonerTraduccionAcepcion(e, p - 1, Elegida(p - 1), "todo lo");
      e->PosicionDeTodo = p - 1;
    }
    if (pluralWhom_) return Seguir(TCamino::Cierre);
    // An earlier pass has marked a clause start as pending and the relative lies before the
    // recorded position. The word is committed and the level opened at once, because
    // SujetoDeLaClausula expects both to be done.
    if (e->SujetoSubordinado != 0 && p < e->PosicionClausulaReducida3 &&
        e->PosicionClausulaCondicional3 == kInicioDeClausulaPendiente) {
      if (!Confirmar()) return kOtraVez;
      AbrirNivelDeClausula(c, e);
      return Seguir(TCamino::SujetoDeLaClausula);
    }
    {
      uint8_t persona = 0;
      int32_t genero = 0;
      int32_t nucleo = -1;
      // Looks for a noun phrase right after the relative whose head is followed by a "like" that
      // can be reread as a preposition. The relative then closes without a search for its verb.
      // The person and gender found are not used.
      if (ObtenerConcordanciaDeFraseNominal(c, e, p + 1, persona, 0, 0, 0, 0, 0, genero, nucleo) > 0 &&
          nucleo >= 0 && ReleerLikeComoPreposicion(c, e, nucleo + 1)) {
        return Seguir(TCamino::Cierre);
      }
    }
    return Seguir(VerboDeRelativa());
  }

  // Where the verb of the relative clause stands, and with which number.
  TCamino VerboDeRelativa() {
    const int32_t p = p_;
    // Clears the position left by an earlier pass, so that a value of 0 or more found later was
    // written by the tests that follow.
    e->PosicionClausulaCondicional3 = -1;
    TSerieVerbal a;
    TSerieVerbal b;
    const int32_t guardado = e->NumeroDeAntecedentePendiente;
    bool hayA = Serie(p, e->ModoDeClausula, a);
    bool hayB = guardado >= 1 && Serie(p, guardado, b);
    // "that there is a problem" would pass for a relative with a verb of its own. A two-word
    // series "there" plus "be" with a phrase after it cancels both series, and the word goes to
    // Cierre. The length is tested first because two senses are read.
    auto thereBe = [&](const TSerieVerbal& s) {
      return s.Largo == 2 && EsTextoInglesAcepcion(e, p + 1, s.Acepciones[0], "there") &&
             EsTextoInglesAcepcion(e, p + 2, s.Acepciones[1], "be") && Frase(p + 3, 0, 0);
    };
    if ((hayA && thereBe(a)) || (hayB && thereBe(b))) hayA = hayB = false;
    if (!hayA && !hayB) return TCamino::Cierre;
    registro_ = false;
    if (hayA && !hayB) {
      numero_ = e->ModoDeClausula;
    } else {
      const int32_t tipo0 = e->RanurasDeSujeto.TipoDeSujeto[0];
      const int32_t tipoGuardado = e->TipoDeAntecedentePendiente;
      // Both antecedents may fit, so the type decides: type 3 goes with "who" and the other types
      // with "which". With main type 1 and saved type 3, "which" takes the main subject and "who"
      // the saved one. When the types do not separate them, the saved antecedent wins.
      const bool usarA =
          hayA && ((tipo0 == 3 && tipoGuardado != 3 && !Es(p - 1, 'F', 4) && PrimerTexto(p, "who")) ||
                   (tipo0 < 3 && tipoGuardado == 3 && PrimerTexto(p, "which")));
      numero_ = usarA ? e->ModoDeClausula : guardado;
      registro_ = !usarA;
    }
    int32_t fin = -1;
    if (e->PosicionDeNucleo >= 0 && Es(e->PosicionDeNucleo, 'H', 3) &&
        ReconocerClausulaConSujeto(c, e, numero_, p + 1, fin, 1, 1) != 0) {
      return TCamino::Cierre;
    }
    // Coordinated verbs: the last one is the relative clause's.
    TSerieVerbal s = registro_ ? b : a;
    // A series is counted from the word after its start, so this is its last word. In "who came
    // and saw" with "who" at 3, the verb is first at 4; the series after "and" at 5 has length 1,
    // which moves it to 4 + 1 + 1 = 6.
    int32_t verbo = p + s.Largo;
    uint8_t sentido = s.Largo > 0 ? s.Acepciones[s.Largo - 1] : 0;
    for (int32_t guarda = 0; guarda < kMaxPalabrasPorOracion; ++guarda) {
      TSerieVerbal mas;
      if (!(Es(verbo + 1, 'B', 1) || Es(verbo + 1, ',')) || !Serie(verbo + 1, numero_, mas)) break;
      verbo = verbo + 1 + mas.Largo;
      sentido = mas.Largo > 0 ? mas.Acepciones[mas.Largo - 1] : sentido;
    }

    if (EsVerboConOracionQue(e, verbo, sentido) &&
        ReconocerClausulaConSujeto(c, e, numero_, verbo + 1, fin, 1, 1) != 0) {
      return ClausulaTrasVerboDeDecir(verbo, fin);
    }
    return ComaOConjuncion();
  }

  // "the man who I think is here": the relative's verbs up to the verb of
  // saying are committed here.
  TCamino ClausulaTrasVerboDeDecir(int32_t verbo, int32_t fin) {
    while (fin > p_ && Es(fin, 'C') && !Mayor(fin, 'B', 1)) --fin;
    // When a coordinator and a second subordinating conjunction, as in "and that", stand just
    // before the end found, no verb is committed in advance. The path is Verbo in both cases.
    if (!(Es(fin - 1, 'B', 2) && Es(fin - 2, 'B', 1))) {
      if (p_ + 1 < verbo) AbrirNivelEn(p_ + 1);
      for (int32_t guarda = 0; guarda < kMaxPalabrasPorOracion; ++guarda) {
        TSerieVerbal s;
        // Stops one word short of the verb of saying, which must stay uncommitted for the
        // classifier. With the relative at 3 and that verb at 4 the loop does nothing.
        if (Actual() + 1 >= verbo || !Serie(Actual(), numero_, s)) break;
        // Each coordinated verb agrees with the antecedent, so its slots are copied up again
        // before the commit.
        CopiarSujetoDeAbajo();
        if (!ConfirmarPalabraYPatron(c, e, s.Letras, s.Acepciones)) return Fin(kOtraVez);
        if (ResolverVerboDeClausula(c, e, e->NumeroDeSujeto > 0 ? 1 : 0) == 1) return Fin(kOtraVez);
        const int32_t q = Actual();
        // The conjunction or comma is only made pending, so that it is committed together with the
        // verb series after it on the next round.
        if (Es(q, 'B', 1)) {
          Pendiente('B', e->AcepcionEncontrada);
        } else if (Es(q, ',')) {
          Pendiente(',', e->AcepcionEncontrada);
        } else {
          break;
        }
      }
    }
    verboHallado_ = 1;
    return TCamino::Verbo;
  }

  void CopiarSujetoDeAbajo() const {
    const int32_t nivel = e->NivelDeSujetoActual;
    // The lowest level has no antecedent below it. The subject type is not among the copied
    // values.
    if (nivel <= 0) return;
    TRanurasDeSujeto& r = e->RanurasDeSujeto;
    r.RasgoVerbalDeSujeto[nivel] = r.RasgoVerbalDeSujeto[nivel - 1];
    r.PersonaDeSujeto[nivel] = r.PersonaDeSujeto[nivel - 1];
    r.GeneroDeSujeto[nivel] = r.GeneroDeSujeto[nivel - 1];
    r.RasgoVerbalDeSujetoAlterno[nivel] = r.RasgoVerbalDeSujetoAlterno[nivel - 1];
    r.PersonaDeSujetoAlterna[nivel] = r.PersonaDeSujetoAlterna[nivel - 1];
    r.GeneroDeSujetoAlterno[nivel] = r.GeneroDeSujetoAlterno[nivel - 1];
  }

  // A comma or a conjunction two words after the relative.
  TCamino ComaOConjuncion() {
    const int32_t p = p_;
    if (!(Es(p + 2, ',') || Es(p + 2, 'B', 1))) return OtrasRelativas(true);
    // In "that came and that left" the second relative starts its own clause, so the first one
    // keeps its single verb.
    if (Es(p + 3, 'B', 2) && Relativa(p + 3)) return TCamino::Verbo;
    int32_t fin = -1;
    // A noun reading followed by a list, as in "that cats and dogs eat", may be a coordinated
    // subject. It is probed with number 2, the plural. If it fails, the remaining tests run
    // without repeating the search from the start.
    if (!Es(p + 1, 'H') || !SujetoCon(5, p + 2, fin, 0, 1, 0, 2)) return OtrasRelativas(false);
    if (predicado_ == 0 && (!Comun(fin - 1, 'K') || !Es(fin, 'H'))) return TCamino::Cierre;
    if (!Serie(fin - 2, numero_)) return TCamino::Cierre;
    if (Es(p + 2, ',') && !Serie(p + 2, numero_)) {
      e->PosicionClausulaCondicional3 = fin - 1;
      return TCamino::Cierre;
    }
    if (GrupoVerbal(fin, 0, -1, 0)) {
      if (e->SujetoSubordinado != 0) {
        e->PosicionClausulaCondicional3 = fin - 1;
        return TCamino::Cierre;
      }
      if (!Serie(fin - 1, numero_)) return TCamino::Cierre;
      e->PosicionClausulaReducida3 = fin - 1;
      return TCamino::Verbo;
    }
    int32_t finComplemento = 0;
    if (!FinDeComplemento(fin + 1, finComplemento)) return TCamino::Cierre;
    if (Mayor(p + 1, 'H', 3)) return TCamino::Cierre;
    e->PosicionClausulaCondicional3 = fin;
    e->PosicionClausulaReducida3 = fin - 1;
    return TCamino::Verbo;
  }

  // A verb after a noun: "a verb and its object" or "the verb of a subject".
  bool VerboDeObjetoTrasNombre(int32_t v) const {
    int32_t fin = 0;
    // Verbs other than "be" pass at once. "be" passes only with a predicate after it, a finite
    // verb already found, or another "be" next to it.
    return !PrimerTexto(v, "be") || BuscarFinDePredicado(c, e, v, fin) != 0 ||
           e->VerboFinito != 0 || PrimerTexto(v + 1, "be");
  }

  TCamino OtrasRelativas(bool desdeElInicio) {
    const int32_t p = p_;
    int32_t fin = -1;
    if (desdeElInicio) {
      int32_t largo = 0;
      int32_t finComplemento = 0;
      if (SustantivoYVerbo(p, 0, largo)) {
        fin = p + largo;
      } else if (Es(p + 1, 'H') && FinDeComplemento(p + 2, finComplemento)) {
        fin = finComplemento - 1;
      }
      if (fin >= 0 && (predicado_ != 0 || (Comun(fin - 1, 'K') && Es(fin, 'H'))) &&
          GrupoVerbal(fin, 3, -1, 0) && e->SujetoSubordinado != 0) {
        e->PosicionClausulaCondicional3 = fin - 1;
        return TCamino::Cierre;
      }
    }

    // The verb that takes the relative as its object.
    int32_t objeto = -1;
    TSerieVerbal tras;
    const bool verboTras = Serie(p, numero_, tras);
    const int32_t v1 = p + tras.Largo;
    bool causativa = false;
    // A causative verb, as in "that makes people laugh", has a noun and a second verb after it
    // that look like a subject with its verb. When the tests confirm the causative, the search for
    // an object verb is skipped and the relative stays the subject.
    if (verboTras && tras.Largo > 0 && EsVerboCausativo(c, e, v1, tras.Acepciones[tras.Largo - 1])) {
      uint8_t igual = 0;
      int32_t finSujeto = -1;
      causativa = PrefiereLecturaVerbal(c, e, 0, igual, v1) &&
                  SujetoCon(1, p + 1, finSujeto, 0, 0, 0, 2) && EsVerboEnPresente(c, e, finSujeto) &&
                  ClausulaContinuaTrasVerbo(c, e, v1, finSujeto);
    }
    if (!causativa) {
      // Two probes look for a noun with a verb after it, the first starting one word later than
      // the second. `queda` keeps the first result when there is further evidence of a verb;
      // otherwise the second may replace it, or clear it to -1 when nothing supports it.
      bool queda = false;
      int32_t largo = 0;
      if (!Es(p + 2, 'C') && Es(p + 1, 'H') && SustantivoYVerbo(p + 1, numero_, largo) &&
          VerboConObjetoPendiente(c, e, p + 1 + largo, 0, 0) == 1) {
        const int32_t v = p + 1 + largo;
        if (VerboDeObjetoTrasNombre(v)) {
          objeto = v;
          int32_t finComplemento = 0;
          queda = e->VerboFinito != 0 || (Serie(v, numero_, tras) && GrupoVerbal(v + tras.Largo, 3, -1, 0)) ||
                  (FinDeComplemento(v + 1, finComplemento) && GrupoVerbal(finComplemento - 1, 3, -1, 0));
        }
      }
      if (!queda && SustantivoYVerbo(p, numero_, largo)) {
        const int32_t v = p + largo;
        if (VerboDeObjetoTrasNombre(v)) {
          objeto = v;
          int32_t finComplemento = 0;
          if (e->VerboFinito == 0 && !Serie(v, numero_) && !FinDeComplemento(v + 1, finComplemento)) {
            objeto = -1;
          }
        }
      }
    }
    if (objeto >= 0) {
      // The verb is near when it is at most two words on: with the relative at 4, at 5 or 6. If
      // the next word also reads well as a verb with a complement, the relative is taken as
      // subject and goes to Verbo. Failing that, a verb reading of the word found means that the
      // relative is its object.
      const bool cerca = objeto <= p + 2 && Comun(p + 1, 'K') && ComplementoDesde(p + 2) &&
                         (!Es(objeto - 1, 'H') || NombreComun(objeto - 1));
      if (cerca) {
        if (e->LetraLexica[objeto] != 'K') e->PosicionClausulaCondicional3 = objeto;
        return TCamino::Verbo;
      }
      if (Es(objeto, 'K')) return TCamino::Cierre;
    }

    bool abierta = !verboTras || (Comun(v1, 'K') && !Es(v1, 'K', 5));
    if (!abierta && verboTras) {
      abierta = ComplementoDesde(v1 + 2) ? !Comun(v1 + 1, 'K') : !Mayor(v1 + 1, 'K', 4);
    }
    // The path is Verbo whatever this block finds. It only settles whether the word two places on
    // is recorded as a possible clause start.
    if (abierta && e->VerboFinito == 0) {
      int32_t finComplemento = 0;
      const bool otraRelativa = (Es(p + 3, 'B', 1) || Es(p + 3, ',')) && Es(p + 4, 'B', 2) && Relativa(p + 4);
      if (!Serie(p + 2, numero_) && !FinDeComplemento(p + 3, finComplemento) && !otraRelativa) {
        return TCamino::Verbo;
      }
      if (Comun(p + 1, 'K') && Es(p + 2, 'H') && (!Es(p + 1, 'H') || NombreComun(p + 1)) &&
          EsPalabraIndeterminada(e, p + 2, 0)) {
        e->PosicionClausulaCondicional3 = p + 2;
      }
    }
    return TCamino::Verbo;
  }

  bool ComplementoDesde(int32_t p) const {
    uint8_t partido = 0;
    int32_t lista = -1;
    int32_t cabeza = -1;
    return BuscarComplemento(c, e, partido, lista, cabeza, false, false, false, p, false);
  }

  // The verb of the relative clause, classified by the complement dispatcher.
  int32_t PasoDeVerbo() {
    const int32_t p = p_;
    if (!Serie(p, numero_, serie_)) return Interrogativo();
    TRanurasDeSujeto& r = e->RanurasDeSujeto;
    const int32_t nivel = e->NivelDeSujetoActual;
    if (nivel > 0) {
      const int32_t d = nivel - 1;
      // An alternate person of 0 means that the antecedent's slot was never filled, so it is taken
      // from the main noun: number 2 gives person 6, anything else gives 3. The level below must
      // be complete before it is copied up.
      if (r.PersonaDeSujetoAlterna[d] == 0) {
        r.PersonaDeSujeto[d] = e->NumeroDeSustantivoPrincipal == 2 ? 6 : 3;
        r.GeneroDeSujeto[d] = static_cast<uint8_t>(e->GeneroDeSustantivoPrincipal);
        r.PersonaDeSujetoAlterna[d] = r.PersonaDeSujeto[d];
        r.GeneroDeSujetoAlterno[d] = r.GeneroDeSujeto[d];
      }
      if (r.RasgoVerbalDeSujetoAlterno[d] == 0) {
        r.RasgoVerbalDeSujeto[d] = e->ConcordanciaEsperada == 2 ? 6 : 3;
        r.RasgoVerbalDeSujetoAlterno[d] = r.RasgoVerbalDeSujeto[d];
      }
      // The saved antecedent fills the new level directly, and a number above 1 becomes 6. The
      // verbal trait is written first because the person and the alternate slots are copied from
      // it.
      if (registro_) {
        r.RasgoVerbalDeSujeto[nivel] = e->NumeroDeAntecedentePendiente > 1 ? 6 : 3;
        r.TipoDeSujeto[nivel] = static_cast<uint8_t>(e->TipoDeAntecedentePendiente);
        r.GeneroDeSujeto[nivel] = static_cast<uint8_t>(e->GeneroDeAntecedentePendiente);
        r.PersonaDeSujeto[nivel] = r.RasgoVerbalDeSujeto[nivel];
        r.RasgoVerbalDeSujetoAlterno[nivel] = r.RasgoVerbalDeSujeto[nivel];
        r.PersonaDeSujetoAlterna[nivel] = r.PersonaDeSujeto[nivel];
        r.GeneroDeSujetoAlterno[nivel] = r.GeneroDeSujeto[nivel];
      } else {
        r.TipoDeSujeto[nivel] = r.TipoDeSujeto[d];
        r.RasgoVerbalDeSujeto[nivel] = r.RasgoVerbalDeSujeto[d];
        r.PersonaDeSujeto[nivel] = r.PersonaDeSujeto[d];
        r.GeneroDeSujeto[nivel] = r.GeneroDeSujeto[d];
        // When the relative has a verb of its own inside a complement clause, the alternates come
        // from the values just written to this level instead of the antecedent's alternates. The
        // main slots must therefore be set first.
        const bool propias = e->IndicadorComplementoDeClausula != 0 && Serie(p, numero_);
        const int32_t fuente = propias ? nivel : d;
        r.RasgoVerbalDeSujetoAlterno[nivel] =
            propias ? r.RasgoVerbalDeSujeto[fuente] : r.RasgoVerbalDeSujetoAlterno[fuente];
        r.PersonaDeSujetoAlterna[nivel] =
            propias ? r.PersonaDeSujeto[fuente] : r.PersonaDeSujetoAlterna[fuente];
        r.GeneroDeSujetoAlterno[nivel] =
            propias ? r.GeneroDeSujeto[fuente] : r.GeneroDeSujetoAlterno[fuente];
      }
    }
    // "who" and "which" open the relative clause at its verb as "that" does: with no level
    // of its own the clause was found at the antecedent's, so "who" before a verb whose
    // subject Spanish says as a dative ("a girl who likes cats") kept its bare "que".
    if (EsTextoInglesAcepcion(e, p, e->AcepcionPendiente, "that") ||
        EsTextoInglesAcepcion(e, p, e->AcepcionPendiente, "who") ||
        EsTextoInglesAcepcion(e, p, e->AcepcionPendiente, "which")) {
      AbrirNivelEn(p + 1);
    }
    const int32_t r9 =
        ClasificarComplementoDeClausula(c, e, std::span<char>(serie_.Letras),
                                        std::span<uint8_t>(serie_.Acepciones), 0, verboHallado_,
                                        kLargoDePatron);
    // Translates the classifier's result into the step's code: 1 becomes 7, 5 becomes 3 and 14
    // becomes 16. Entry 0 is never read, since the test starts at 1. Result 15 starts the analysis
    // again, and values outside 1 to 16 go to the question-word rules.
    static constexpr int32_t kCodigos[] = {-2, 7, 1, 5, 8, 3, 9, 10, 11, 4, 12, 13, 14, 15, 16};
    if (r9 >= 1 && r9 <= 14) return kCodigos[r9];
    if (r9 == 15) return kReiniciar;
    if (r9 == 16) return CodigoDeCierre();
    return Interrogativo();
  }

  // Conjunctions other than the relative words.
  int32_t OtraConjuncion() {
    const int32_t p = p_;
    int32_t fin = -1;
    if (SujetoCon(1, p + 1, fin, 0, 1, 1)) {
      const int32_t s = e->AcepcionPendiente;
      const bool where = EsTextoInglesAcepcion(e, p, s, "where");
      const bool when = EsTextoInglesAcepcion(e, p, s, "when");
      const bool why = EsTextoInglesAcepcion(e, p, s, "why");
      if (where || when || why) {
        // With no main subject yet, a "where" or "when" clause stands at the front of the
        // sentence, as in "When he came, ...". The complement and imperative marks are cleared and
        // the conjunction is left pending.
        if (e->RanurasDeSujeto.TipoDeSujeto[0] == 0 && (where || when)) {
          e->ComplementoIniciado = 0;
          e->ComplementoTrasSujeto = 0;
          e->OracionImperativa = 0;
          return kOtraVez;
        }
        e->ClausulaAdverbial = 1;
        if (why) {
          // "the reason why he left": "por la que se fue".
          AbrirSujetoRelativo();
          std::string prefijo = "por ";
          // Built after AbrirSujetoRelativo, which can set the mode used here as the number. Mode
          // 1 with gender 2 gives "por la".
          prefijo += ArticuloDefinido(e->ModoDeClausula, e->RanurasDeSujeto.GeneroDeSujeto[0]);
          Anteponer(p, prefijo.c_str());
        }
      }
      switch (AnalizarConjuncionOPreposicion(c, e, p)) {
        case 1: return kOtraVez;
        case 2: return kNada;
        default: return Interrogativo();
      }
    }

    const int32_t v = Verbo();
    const bool but = Texto(p, "but") || PrimerTexto(p, "but");
    if (v >= 0 && Es(p, 'B', 2) && (but || !Es(p, 'G'))) {
      bool conjuncion = false;
      // Skips adverbs and at most one further conjunction, as in "but when he came", and tests for
      // a subject after each skipped word. A second conjunction or a word of another kind ends the
      // search.
      for (int32_t q = p + 1; q <= kUltimaPalabra; ++q) {
        if (Es(q, 'B', 2) && !conjuncion) {
          conjuncion = true;
        } else if (!Es(q, 'C')) {
          break;
        }
        if (SujetoCon(5, q + 1, fin, 0, 1, 1)) {
          // Repeated for its effect: the probes since the first test have replaced the last sense
          // found, and the next line needs the conjunction's.
          Es(p, 'B');
          Pendiente('B', e->AcepcionEncontrada);
          if (but) {
            const uint8_t pero = BuscarAcepcionPorTraduccion(e, p, "pero", 'B');
            if (pero != kSinAcepcion) e->AcepcionPendiente = pero;
          }
          if (Confirmar()) {
            char marca = 0;
            MarcarCondicionalConIf(c, e, fin, marca);
            ReiniciarAnalisis(c, e, 1);
            // Stored after the restart so that the mark belongs to the clause that now begins.
            if (marca != 0) e->SubjuntivoPendiente = static_cast<uint8_t>(marca);
            e->ClausulaConBut = 1;
          }
          return kOtraVez;
        }
      }
    }
    if (v >= 0 && Es(p, 'B') && Texto(p, "but")) {
      // Kept now because the test on the next word overwrites it. The conjunction is committed
      // first, and "no" or "not" follows as an adverb only if that commit is accepted.
      const int32_t hallada = e->AcepcionEncontrada;
      if (Es(p + 1, 'C') && (Texto(p + 1, "no") || Texto(p + 1, "not"))) {
        if (Confirmar('B', hallada)) ConfirmarComo('C');
        return kOtraVez;
      }
      if (ObtenerModoDePersonaAcepcion(e, v, Elegida(v)) == 1) {
        // "not John but Mary": the negated verb asks for "sino".
        const uint8_t sino = BuscarAcepcionPorTraduccion(e, p, "sino", 'B');
        Confirmar('B', sino != kSinAcepcion ? sino : hallada);
        return kOtraVez;
      }
    }
    return Interrogativo();
  }

  // A question word that opens a clause.
  int32_t Interrogativo() {
    const int32_t p = p_;
    if (!Es(p, 'C', 5)) return kNada;
    int32_t fin = -1;
    // A question word without a subject after it is left to the if/when rule. When there is one,
    // `fin` also serves the subjunctive decisions further down.
    if (!SujetoCon(5, p + 1, fin, 1, 0, 1)) {
      switch (IniciarClausulaIfWhen(c, e)) {
        case 1: return 9;
        case 2: return kOtraVez;
        default: return kNada;
      }
    }
    if (PrimerTexto(p, "why") && Asignada(p - 1) == 'H' && !Es(p, 'B', 2)) {
      // "why" right after a noun with a clause of its own is the relative
      // adverb of "the reason why he left": "la razón por la que se fue", the
      // article agreeing with that noun, not the question word "por qué".
      // A conjunction reading has had its own "por" + article already.
      int32_t persona = 3;
      int32_t genero = 0;
      ObtenerPersonaYGeneroDeAntecedente(e, p - 1, persona, genero);
      if (genero != 2) genero = 1;  // an undecided noun takes "el", never "lo"
      const bool adverbio = Es(p, 'C', 5);
      const int32_t s = e->AcepcionEncontrada;
      if (adverbio && s >= 0) {
        PonerTraduccionAcepcion(e, p, s, "que");
        std::string prefijo = "por ";
        // Person 6 with gender 2 gives "por las" before "que". Other persons take the singular
        // article.
        prefijo += ArticuloDefinido(persona == 6 ? 2 : 1, genero);
        Anteponer(p, prefijo.c_str());
        if (Confirmar('C', s)) {
          e->ClausulaAdverbial = 1;
          AbrirSujetoRelativo();
          ReiniciarAnalisis(c, e, 1);
          e->SubjuntivoPendiente = 0;
        }
        return kOtraVez;
      }
    }
    const int32_t nucleo = e->PosicionDeNucleo;
    const int32_t v = Verbo();
    // Right after its head noun, the question word may introduce the content of that noun or of a
    // verb of communication. It is then committed as an adverb and the analysis restarts, with no
    // new clause level opened here.
    const bool trasNucleo =
        nucleo > 0 && p == nucleo + 1 && e->IndicadorComplementoVerbal != 0 &&
        (Sub(nucleo, Elegida(nucleo)) == 3 ||
         (Mayor(nucleo, 'H', 4) && v >= 0 && EsVerboDeComunicacion(e, v, Elegida(v))));
    if (trasNucleo) {
      if (ConfirmarComo('C', 5)) {
        ReiniciarAnalisis(c, e, 1);
        e->SubjuntivoPendiente = 0;
      }
      return kOtraVez;
    }
    if (!Es(p, 'B', 2)) return kNada;
    Pendiente('B', e->AcepcionEncontrada);
    switch (IniciarClausulaIfWhen(c, e)) {
      case 1: return 9;
      case 2: return kOtraVez;
      default: break;
    }
    if (!Confirmar()) return kOtraVez;
    if (e->IndicadorComplementoVerbal != 0) {
      // Starts from the mark already pending, to which the conjunction or a negated verb that
      // takes a "que" clause may add. It is held in a local variable and written back after the
      // restart.
      uint8_t marca = e->SubjuntivoPendiente;
      if (ObtenerGeneroTraduccionAcepcion(e, p, Elegida(p)) == 1) {
        DecidirSubjuntivoTrasConjuncion(c, e, fin, marca);
      }
      if (marca == 0 && v >= 0 && ObtenerModoDePersonaAcepcion(e, v, Elegida(v)) == 1 &&
          EsVerboConOracionQue(e, v, Elegida(v))) {
        marca = 1;
      }
      AbrirNivelDeClausula(c, e);
      ReiniciarAnalisis(c, e, 1);
      if (marca != 0) e->SubjuntivoPendiente = marca;
    } else {
      // The mood of a time clause belongs to its conjunction, not to the
      // verb's complement: "Seré feliz cuando llegues" as "Te llamaré
      // cuando llegue".
      if (ObtenerGeneroTraduccionAcepcion(e, p, Elegida(p)) == 1) {
        uint8_t marca = 0;
        // Read before the decision so that a mark already pending is kept: 1 before and 0 now
        // still gives 1.
        const uint8_t antes = e->SubjuntivoPendiente;
        DecidirSubjuntivoTrasConjuncion(c, e, fin, marca);
        e->SubjuntivoPendiente = static_cast<uint8_t>(antes != 0 || marca != 0);
      }
      e->SujetoSubordinado = 1;
      AbrirNivelDeSujeto(c, e);
      if (e->VerboFinito == 0) ActivarModoDeClausula(e, 0);
      e->NuevoNivelDeSujeto = 1;
    }
    return kOtraVez;
  }

  int32_t Cierre() {
    if (!Confirmar()) return kOtraVez;
    AbrirNivelDeClausula(c, e);
    e->NuevoNivelDeSujeto = 1;
    int32_t fin = -1;
    const int32_t nucleo = e->PosicionDeNucleo;
    // Tells "the fact that he came" from a true relative. With the head at 3 and "that" at 4, the
    // current word after the commit must be 5. The clause counts as the noun's or verb's content
    // only when its own verb has no object left open, which a relative could fill.
    if (SujetoCon(1, Actual(), fin, 1, 0, 1) && nucleo > 0 && Actual() == nucleo + 2) {
      const int32_t v = Verbo();
      const int32_t prep = e->PosicionDePreposicion;
      const bool sub3 = Sub(nucleo, Elegida(nucleo)) == 3 &&
                        (e->ArticuloEnFrase != 0 ||
                         (e->ComplementoIniciado != 0 && prep > 0 && TextoElegido(prep, "of")));
      const bool comunicacion = Mayor(nucleo, 'H', 3) && e->IndicadorComplementoVerbal != 0 &&
                                v >= 0 && EsVerboDeComunicacion(e, v, Elegida(v));
      if ((sub3 || comunicacion) && VerboConObjetoPendiente(c, e, fin, 0, 1) == 0) return SujetoDeLaClausula();
    }
    return CodigoDeCierre();
  }

  int32_t SujetoDeLaClausula() {
    // The relative must already be committed and its level open. As a verb's complement the clause
    // restarts the analysis, and the subject's end is set after that restart; otherwise it is
    // marked as a subordinate subject.
    if (e->IndicadorComplementoVerbal != 0) {
      ReiniciarAnalisis(c, e, 1);
      e->FinDeSujeto = Actual();
      e->SubjuntivoPendiente = 0;
      return kOtraVez;
    }
    e->SujetoSubordinado = 1;
    return CodigoDeCierre();
  }

  // An adverb next asks the caller for another pass, so that it is handled before the clause's
  // subject.
  int32_t CodigoDeCierre() const { return Es(Actual(), 'C') ? kOtraVez : kCierreSinAdverbio; }

  // Lets a method that returns a path end the step with a result code, as after a refused commit.
  TCamino Fin(int32_t codigo) {
    codigo_ = codigo;
    return TCamino::Fin;
  }
  int32_t Seguir(TCamino camino) {
    switch (camino) {
      case TCamino::Cierre: return Cierre();
      case TCamino::SujetoDeLaClausula: return SujetoDeLaClausula();
      case TCamino::Verbo: return PasoDeVerbo();
      case TCamino::Interrogativo: return Interrogativo();
      case TCamino::Fin: break;
    }
    return codigo_;
  }
};

}  // namespace

int32_t AplicarReglasThatWhichEverything(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  // A new object for each call, so nothing passes from one call to the next except through the
  // analysis record and the dictionary context.
  TPasoThatWhich paso(TLectorDeClausula{{contexto, estado}});
  return paso.Ejecutar();
}

}  // namespace parlino
