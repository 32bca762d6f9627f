/*
 * Decides how an -ing word at the current position is read and returns a numeric code that tells
 * the driver how to go on. TPaso runs a chain of stages: it first rules out adjective and noun
 * readings, then commits the word as a verb, and then examines what follows it. A stage either
 * answers with a code, passes to the next stage, or asks for another round on the changed state.
 * Position, pending word, chosen senses and clause levels live in the shared sentence state, and
 * each commit moves the current position. Trial readings therefore save a checkpoint first and
 * restore it when they fail.
 */
#include "qtxpro/engine/english_spanish/clauses/GerundStep.h"

#include <cstring>
#include <span>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveAdverbGroup.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseVerbResolution.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseWithSubject.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementStep.h"
#include "qtxpro/engine/english_spanish/clauses/ConditionConsequent.h"
#include "qtxpro/engine/english_spanish/clauses/InterrogativeAdverbs.h"
#include "qtxpro/engine/english_spanish/clauses/PurposeClauses.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/SmallClauseTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestSteps.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/NounCommitRules.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/parse/VerbRules.h"
#include "qtxpro/engine/english_spanish/phrases/CausativeVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ConstructionDispatcher.h"
#include "qtxpro/engine/english_spanish/phrases/FreeAdverbs.h"
#include "qtxpro/engine/english_spanish/phrases/ObjectPronounRuns.h"
#include "qtxpro/engine/english_spanish/phrases/PendingAuxiliary.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseComplementDispatcher.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseOpeners.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/DegreeWords.h"
#include "qtxpro/engine/english_spanish/word_order/HaveLeft.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/ThatAndClauseClosing.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

// Tells whether the noun phrase ending at a goes on as a list. In "books, pens and paper" with a
// on "books", the conjunction is found further on and the word after a is a comma, so the answer
// is true. Without a later conjunction a comma is not enough. Words that can be nouns right after
// a are skipped before the test.
bool ContinuaSerieCoordinada(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t a) {
  if (estado == nullptr) return false;
  const TLector l{contexto, estado};
  const int32_t ultima = ContarPalabrasDeOracion(estado) - 2;
  bool conjuncion = false;
  for (int32_t k = a + 1; k <= ultima && !conjuncion; ++k) conjuncion = l.Es(k, 'B', 1);
  if (!conjuncion) return false;
  int32_t k = a + 1;
  while (k <= kUltimaPalabra && l.Es(k, 'H')) ++k;
  return l.Es(k, ',') || l.Es(k, 'B', 1);
}

namespace gerundio {
namespace {

// Answers of the step's stages besides a driver code.
constexpr int32_t kOtraVez = -2;  // start the step again on the state as it now is
constexpr int32_t kSigue = -1;    // go on with the next stage

// Codes of the complement classifiers.
int32_t PorClasificacion(int32_t codigo) {
  // The index is the classifier's code and the entry is the driver's: 3 gives 8, 6 starts the step
  // again. Index 0 and codes above 16 mean that the classifier decided nothing.
  static constexpr int32_t kTabla[] = {kSigue, 1, 2, 8, 4, 3, kOtraVez, 9, 10, 13,
                                       11,     12, 14, 16, 5, 17, 6};
  return codigo >= 1 && codigo <= 16 ? kTabla[codigo] : kSigue;
}

int32_t PorSoSuch(int32_t codigo) {
  // Same idea as PorClasificacion but in another order, so the two tables are not interchangeable:
  // here 5 starts the step again and 15 gives 1.
  static constexpr int32_t kTabla[] = {kSigue, 2, 3, 8, 4, kOtraVez, 9, 10, 13, 11,
                                       12,     14, 16, 5, 17, 1, 6};
  return codigo >= 1 && codigo <= 16 ? kTabla[codigo] : kSigue;
}

int32_t PorCausativo(int32_t codigo) {
  // No entry asks for a new round, so a causative result either ends the step or lets the next
  // stage run. For example, 1 gives 8 and 5 gives 3.
  static constexpr int32_t kTabla[] = {kSigue, 8, 4, 1, 11, 3, 2, 13, 12, 14};
  return codigo >= 1 && codigo <= 9 ? kTabla[codigo] : kSigue;
}

int32_t PorConstruccion(int32_t codigo) {
  // Code 6 starts the step again; codes outside 1 to 14 go on with the next stage.
  static constexpr int32_t kTabla[] = {kSigue, 3, 2, 8, 4, 1, kOtraVez, 9, 12,
                                       10,     11, 13, 5, 14, 6};
  return codigo >= 1 && codigo <= 14 ? kTabla[codigo] : kSigue;
}

// The caller chooses what an unlisted code means. ThatWhichWho passes kSigue so that its own tests
// follow, while EtapaU passes 2 and so gets a final answer.
int32_t PorCondicional(int32_t codigo, int32_t resto) {
  switch (codigo) {
    case 2: return 10;
    case 3: return 9;
    case 4: return 3;
    case 5: return kOtraVez;
    case 6: return 4;
    default: return resto;
  }
}

// One object serves one call of the step. Its fields carry findings from one stage to a later one
// and are not reset when a new round begins, so a stage that reads a field depends on the path
// that set it.
class TPaso {
 public:
  TPaso(TArchivosDiccionario* c, TRegGlobalIng* e) : c_(c), e_(e), l_{c, e}, inicio_(e->PalabraActual) {}

  int32_t Ejecutar() {
    // Every "again" follows a commit or a change of reading; the bound only keeps a state the
    // cycle guards cannot see from turning for ever.
    for (int32_t vuelta = 0; vuelta <= 4 * kMaxPalabrasPorOracion; ++vuelta) {
      const int32_t r = Palabra();
      if (r != kOtraVez) return Final(r);
    }
    // Rounds used up: the step ends with 3, the code the stages also return after a refused
    // commit.
    return Final(3);
  }

 private:
  int32_t W() const { return e_->PalabraActual; }
  // The sense left by the last category test. Read it, or call Pendiente, before testing anything
  // else, because another test may replace it.
  uint8_t Hallada() const { return static_cast<uint8_t>(e_->AcepcionEncontrada); }
  bool Es(int32_t p, char letra, uint8_t sub = 0) const { return l_.Es(p, letra, sub); }
  // Gives '\0' outside the sentence array, so callers can look at p - 1 or p - 2 without checking
  // the start of the sentence first.
  char Letra(int32_t p) const { return p >= 0 && p <= kUltimaPalabra ? e_->LetrasAsignadas[p] : '\0'; }
  // A negative position stands for "no such word" and gives sense 0.
  int32_t Elegida(int32_t p) const { return p >= 0 ? e_->AcepcionElegida[p] : 0; }
  bool ElegidaDice(int32_t p, const char* texto) const {
    return p >= 0 && EsTextoInglesAcepcion(e_, p, Elegida(p), texto);
  }
  bool PrimeraDice(int32_t p, const char* texto) const { return p >= 0 && l_.PrimerTexto(p, texto); }
  // Pairs the letter with the sense found last, so it must come right after the test for that same
  // letter.
  void Pendiente(char letra) {
    e_->LetraPendiente = letra;
    e_->AcepcionPendiente = e_->AcepcionEncontrada;
  }
  bool Confirmar() { return ConfirmarPalabraYAvanzar(c_, e_); }
  // Tests p for the letter and commits it with the sense the test found.
  bool Tomar(char letra) {
    // Run for the sense it leaves behind; its answer is not checked, so a caller that needs the
    // letter to fit has to test it beforehand.
    Es(W(), letra);
    Pendiente(letra);
    return Confirmar();
  }
  // Moves the cursor back one word and clears that word's letter. The pending letter and sense
  // stay as they are, and at word 0 nothing changes.
  void PasoAtras() {
    const int32_t w = W() - 1;
    if (w < 0) return;
    e_->PalabraActual = w;
    e_->LetrasAsignadas[w] = '\0';
  }
  // Back onto the committed word before p, which becomes pending again.
  void VolverAlAnterior() {
    const int32_t q = W() - 1;
    if (q < 0) return;
    // The letter must be copied before PasoAtras clears it.
    e_->LetraPendiente = Letra(q);
    e_->AcepcionPendiente = e_->AcepcionElegida[q];
    PasoAtras();
  }
  bool Serie(int32_t x, int32_t numero, int32_t& largo, char* letras, uint8_t* sentidos) {
    int32_t forma = 0;
    // Emptied first, so that a failed search leaves no letters from an earlier one and a length of
    // 0.
    letras[0] = '\0';
    largo = 0;
    if (!ReconocerSerieDeAdverbios(c_, e_, x, numero, 6, letras, sentidos, forma)) return false;
    largo = static_cast<int32_t>(std::strlen(letras));
    return true;
  }
  // This form and the next write to letras_ and sentidos_. That matters beyond the answer, since
  // EtapaU later hands those buffers to the code that closes the clause.
  bool Serie(int32_t x, int32_t numero, int32_t& largo) { return Serie(x, numero, largo, letras_, sentidos_); }
  bool Serie(int32_t x, int32_t numero) {
    int32_t largo = 0;
    return Serie(x, numero, largo);
  }
  bool Complemento(int32_t x) {
    // Hands over the state's own result fields, so this test can also change what the state
    // records about the complement.
    return BuscarComplemento(c_, e_, e_->ResultadoDeComplemento, e_->CabezaDeListaDeComplemento,
                             e_->CabezaDeComplemento, false, false, false, x, false);
  }
  bool Sujeto(int32_t p, uint8_t modo, int32_t numero, int32_t& fin, uint8_t conjuncion = 0) const {
    return l_.Sujeto(modo, p, fin, 0, conjuncion, 0, 0, numero);
  }
  bool Clausula(int32_t p, int32_t numero, uint8_t mantener, int32_t& fin) {
    return ReconocerClausulaConSujeto(c_, e_, numero, p, fin, mantener, 1) != 0;
  }
  void Apilar(int32_t w) { AgregarGerundioPendiente(e_, w); }
  // Empties the list by its index alone; the positions stored in the array remain and count again
  // only if the index grows over them.
  void VaciarGerundios() { e_->UltimaPalabraPendiente = -1; }
  void CambiarCopiasDePersona(uint8_t persona) {
    auto& r = e_->RanurasDeSujeto;
    const int32_t n = e_->NivelDeSujetoActual;
    r.PersonaDeSujeto[n] = r.PersonaDeSujetoAlterna[n] = persona;
  }

  bool AdjetivoEnIngTrasBe();
  int32_t Palabra();
  int32_t Inicio();
  int32_t GerundioSujeto(uint8_t g);
  int32_t TrasVerbo();
  int32_t ConfirmarGerundio();
  int32_t Having();
  int32_t TrasLaPalabra();
  int32_t ThatWhichWho();
  int32_t Conjuncion();
  int32_t Continuacion();
  bool EsSoloNombrePropio(int32_t p) const;
  int32_t EtapaW();
  int32_t EtapaU();
  int32_t EtapaV();
  int32_t EtapaX();
  int32_t EtapaY();
  int32_t EtapaA();
  int32_t EtapaM();
  int32_t Final(int32_t r);

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  TLector l_;
  // Where the step began. It does not move with new rounds, so EtapaA and Final can tell whether
  // any word was committed.
  int32_t inicio_;
  int32_t pt_ = 0;          // preposition kind of the previous verb's translation
  int32_t sv_ = 0;          // subcategory of the previous verb
  int32_t a2_ = 0;          // its second English attribute
  bool hecho_ = false;      // the -ing word went to the pending gerunds
  bool that_ = false;       // "que" is to be written on a "that"
  // Set in Having when the verb expression has two words or more, because the length in the state
  // may be back at 0 when TrasLaPalabra needs to know.
  bool expresionLarga_ = false;
  char letras_[kMaxLetrasDePatronDeSondeo + 1] = {};
  uint8_t sentidos_[kMaxLetrasDePatronDeSondeo + 1] = {};
  // Second pair of buffers, for probes that must not overwrite the series held in letras_.
  char letras2_[kMaxLetrasDePatronDeSondeo + 1] = {};
  uint8_t sentidos2_[kMaxLetrasDePatronDeSondeo + 1] = {};
  TTira anterior_{100, 1};  // the previous word's Spanish text
};

// "The book is interesting", "the film was boring": right after "be", an -ing word that is also
// an adjective, of a verb that wants an object (subcategory 1 or 3), with nothing after it that
// could be that object, is the adjective; read as a progressive it gave "El libro se interesa".
// "She is reading", "she is boring him" keep the progressive.
bool TPaso::AdjetivoEnIngTrasBe() {
  const int32_t p = W();
  if (p < 1 || Letra(p - 1) != 'K' || !ElegidaDice(p - 1, "be") || !Es(p, 'M')) return false;
  // The verb's subcategory is taken before the adjective test below, which may replace the found
  // sense.
  const int32_t sub = ObtenerSubcategoriaAcepcion(e_, p, Hallada());
  if ((sub != 1 && sub != 3) || !Es(p, 'A')) return false;
  // In "she is boring him" the word after can be 'F', so the answer is false and the progressive
  // reading stays.
  return !Es(p + 1, 'H') && !Es(p + 1, 'F') && !Es(p + 1, 'I');
}

int32_t TPaso::Palabra() {
  const int32_t p = W();
  if (AdjetivoEnIngTrasBe()) return 13;
  if (!Es(p, 'M')) {
    // Adverbs before the -ing word are committed first; the word is read on the next round.
    if (ReconocerAdverbiosAntesDeVerbo(c_, e_, p - 1, 6, letras_, sentidos_)) {
      // The last letter of the pattern stands for the verb. It is cut off so that only the adverbs
      // are committed: three letters leave two. A pattern of one letter holds no adverb.
      const std::size_t n = std::strlen(letras_);
      if (n > 1) {
        letras_[n - 1] = '\0';
        if (!ConfirmarPatron(c_, e_, letras_, sentidos_)) return 3;
        return kOtraVez;
      }
    }
    return EtapaA();
  }
  return Inicio();
}

int32_t TPaso::Inicio() {
  TRegGlobalIng* e = e_;
  const int32_t p = W();
  // Kept because the probes below may replace the found sense. The pending letter and sense are
  // set again from g after each group of them.
  const uint8_t g = Hallada();
  e->LetraPendiente = 'K';
  e->AcepcionPendiente = g;

  // "of"/"with" + -ing noun phrase.
  if (p > 0 && Letra(p - 1) == 'G' && (ElegidaDice(p - 1, "of") || ElegidaDice(p - 1, "with"))) {
    int32_t fin = -1;
    // Either the phrase is this word alone, or it is longer and the word is not commonly an -ing
    // verb. In both cases the noun reading wins.
    if (l_.Frase(p, fin, 1, 0) && (fin == p || !l_.Comun(p, 'M'))) return 13;
  }
  // A noun phrase coordinated with the noun before it.
  if (p > 2 && (Letra(p - 1) == 'B' || Letra(p - 1) == ',') && Letra(p - 2) == 'H' &&
      (Es(p, 'A') || Es(p, 'H'))) {
    int32_t fin = -1;
    // After a conjunction the phrase is enough; after a comma the list must also go on, as
    // ContinuaSerieCoordinada checks.
    if (l_.Frase(p, p + 1, fin, 1, 0) &&
        (Letra(p - 1) == 'B' || ContinuaSerieCoordinada(c_, e, fin))) {
      const int32_t cv = e->VerboDeClausula;
      // With no clause verb yet, the phrase joins the noun before it at once. Otherwise the clause
      // verb must be neither a gerund nor marked, or the word goes on to the verb reading.
      if (cv == -1) return 7;
      if (ObtenerTiempoVerbalAcepcion(e, cv, Elegida(cv)) != tiempo::kGerundio &&
          ObtenerMarcaDeVerboAcepcion(e, cv, Elegida(cv)) == 0)
        return 7;
    }
  }
  e->AcepcionPendiente = g;
  e->LetraPendiente = 'K';
  // A progressive "be" already read in an inverted clause.
  if (e->TipoDeGrupoVerbal == 2 && e->OrdenInvertido != 0) {
    Confirmar();
    ContinuarClausulaRelativa(c_, e);
    const int32_t r = PorClasificacion(
        IniciarClasificacionDeComplemento(c_, e, static_cast<uint8_t>(e->NivelDeSujetoActual)));
    if (r != kSigue) return r;
  }
  if (AdmiteExpresionSeparada(c_, e, p, false) &&
      (ExpandirExpresionDividida(c_, e, 1) || ExpandirExpresionDividida(c_, e, 2)))
    return 3;

  // Checkpoint 8 holds the state before the word is treated as a verb. Later tests, some of them
  // after the commit, return to it when a noun or adjective reading wins.
  GuardarPuntoDeControl(e, 8);
  FijarVerboActual(c_, e, p);
  e->PersonaCausativa = 0;
  const int32_t pv = e->PosicionVerboAnterior;
  if (e->VerboFinito != 0 && e->NivelDeSujetoActual == 0 && p > 0 && Letra(p - 1) == 'A' &&
      pv == e->VerboCopulativoPrevio && ElegidaDice(p - 1, "worth"))
    e->ObjetoEInfinitivo = 1;
  letras_[0] = '\0';
  BuscarPalabraAnterior(e, p - 1, 1);
  e->LetraPendiente = 'K';
  e->AcepcionPendiente = g;

  {
    const int32_t r = GerundioSujeto(g);
    if (r != kSigue) return r;
  }

  // -ing + noun phrase: the -ing word may rather be an adjective.
  {
    int32_t fin = -1;
    // The phrase may follow directly, or after a comma or conjunction. In the second case, when
    // the clause is already a verbal complement, a phrase that could be a subject does not count.
    const bool frase = Es(p, 'A') &&
                       (((Es(p + 1, ',') || Es(p + 1, 'B', 1)) && l_.Frase(p + 2, fin, 1, 0) &&
                         (e->IndicadorComplementoVerbal == 0 || !l_.Sujeto(5, p + 2))) ||
                        l_.Frase(p + 1, fin, 1, 0));
    if (frase) {
      BuscarPalabraAnterior(e, p, 1);
      int32_t finSujeto = -1;
      if (e->IndicadorComplementoVerbal == 0 &&
          Sujeto(p + 1, 5, e->BanderaDeSerie != 0 ? 2 : 0, finSujeto) &&
          (!Es(p, 'M') || !EsVerboCausativo(c_, e, p, Hallada()) ||
           !EsVerboEnPresente(c_, e, finSujeto))) {
        int32_t finClausula = -1;
        // A subject follows but no clause can be built from it, so the verb reading is given up.
        if (!Clausula(p + 1, 1, 0, finClausula)) {
          RestaurarPuntoDeControl(c_, e, 8);
          return 8;
        }
      }
      if (pv >= 0 && e->PalabraAnterior == pv && ObtenerSubcategoriaAcepcion(e, pv, Elegida(pv)) < 8 &&
          CompararRangoAdjetivoParticipio(c_, e, pv, 0, 0)) {
        // A lower rank is the likelier reading, and a tie goes to the adjective. With no common
        // verb reading the verb keeps 10, so an adjective of rank 3 wins; a verb of rank 2 against
        // that adjective keeps the verb.
        int32_t r1 = 10;
        int32_t r2 = 8;
        if (l_.Comun(p, 'M')) r1 = ObtenerRangoAcepcion(e, p, Hallada());
        if (Es(p, 'A')) r2 = ObtenerRangoAcepcion(e, p, Hallada());
        if (r1 >= r2) {
          RestaurarPuntoDeControl(c_, e, 8);
          return 8;
        }
      }
    }
  }
  e->LetraPendiente = 'K';
  e->AcepcionPendiente = g;
  e->SujetoGerundio = 0;
  // Avoids measuring the same expression twice. When the clause verb is word 6 the recorded
  // position becomes 7, and a second pass over word 6 finds 7 - 1 not below 6 and skips the
  // search.
  if (e->UltimaPosicionConExpresion - 1 < p) {
    const int32_t cv = e->VerboDeClausula;
    e->LongitudDeExpresionVerbal = BuscarExpresionVerbal(c_, e, cv, cv + 1);
    e->UltimaPosicionConExpresion = cv + 1;
  }

  // A subjunctive asked for by the clause before. A gerund right after a preposition heads no
  // finite clause, so the request is dropped there: the word that opened the clause before a
  // preposition ("in danger" + "of") asked it, and "in danger of failing" became "de falle".
  if (e->SubjuntivoPendiente != 0 && p > 0) {
    const int32_t previa = BuscarPalabraAnterior(e, p, 1);
    if (previa >= 0 && Letra(previa) == 'G') e->SubjuntivoPendiente = 0;
  }
  if (e->SubjuntivoPendiente != 0) {
    e->PosicionComplementoInfinitivo = -1;
    if (!Confirmar() || ResolverVerboDeClausula(c_, e, 1) == 1) return 3;
    // The commit has moved the cursor, so the -ing word is now the one before it. The request is
    // cleared after use, or the next verb would take the subjunctive too.
    const int32_t q = W() - 1;
    PonerTiempoVerbalAcepcion(e, q, Elegida(q), tiempo::kPresenteSubjuntivo);
    e->SubjuntivoPendiente = 0;
    return Having();
  }

  BuscarPalabraAnterior(e, p, 1);
  while (e->PalabraAnterior >= 1 && Letra(e->PalabraAnterior) == 'C') --e->PalabraAnterior;
  anterior_.AssignPChar("");
  if (p > 0 && e->PalabraAnterior >= 0)
    ObtenerTextoTraduccionAcepcion(e, e->PalabraAnterior, Elegida(e->PalabraAnterior), anterior_);
  sv_ = pv >= 0 ? ObtenerSubcategoriaAcepcion(e, pv, Elegida(pv)) : 0;
  a2_ = pv >= 0 ? ObtenerAtributo2InglesAcepcion(e, pv, Elegida(pv)) : 0;
  // The value 255 counts as no subcategory. Left as it is, it would pass the "above 7" test in
  // TrasVerbo and be taken for an intransitive verb.
  if (sv_ == 255) sv_ = 0;

  {
    int32_t fin = -1;
    // The word can be an adjective in a phrase that reaches beyond it, after a verb with a
    // subcategory below 8: it goes back as part of that object.
    if (pv >= 0 && e->LongitudDeExpresionVerbal == 0 && Es(p, 'A') && l_.Frase(p, fin, 1, 0) &&
        fin > p && sv_ < 8) {
      RestaurarPuntoDeControl(c_, e, 8);
      return 8;
    }
  }
  e->LetraPendiente = 'K';
  e->AcepcionPendiente = g;

  // After a preposition: the -ing word is read as an infinitive.
  if (p > 0 && ((e->PalabraAnterior >= 0 && Letra(e->PalabraAnterior) == 'G') ||
                TerminaEnPreposicion(anterior_))) {
    // "By" gets no word of its own in Spanish: "by working" is "trabajando". Its category is
    // annulled, and GerundioRequerido makes ConfirmarGerundio write the gerund instead of the
    // infinitive.
    if (ElegidaDice(p - 1, "by")) {
      AnularCategoriaDePalabra(e, p - 1);
      e->GerundioRequerido = 1;
    }
    e->ClausulaSubjuntiva = 0;
    return ConfirmarGerundio();
  }
  return TrasVerbo();
}

// "Flying planes is dangerous": the -ing word heads a clause as its verb.
int32_t TPaso::GerundioSujeto(uint8_t g) {
  // Answers 5 when the clause was opened, 3 when the commit was refused, and kSigue when the word
  // is something else. The rejections come before any change to the clause, so Inicio can go on as
  // if it had not been asked.
  TRegGlobalIng* e = e_;
  const int32_t p = W();
  const int32_t pv = e->PosicionVerboAnterior;
  const bool adjetivo = Es(p, 'A', 11);
  if ((adjetivo && l_.Frase(p + 1, 1, 2)) || e->GerundioRequerido != 0 ||
      e->TiempoForzado[p] == tiempo::kGerundio ||
      (e->SujetoGerundio != 0 && e->LetraLexica[p] != 'K') ||
      (p > 0 && Letra(p - 1) == 'G' && ElegidaDice(p - 1, "when")))
    return kSigue;
  int32_t largo = 0;
  const auto plural = [&](int32_t x) {
    return Es(x, 'H') && ObtenerNumeroAcepcion(e, x, Hallada()) == 2;
  };
  // A plural noun right after the word, as in "flying planes". Unless the state already has a
  // finite verb, a verb must follow the noun.
  const bool primero =
      plural(p + 1) &&
      (e->LetraLexica[p] != 'K' || ObtenerOpcionAdjetivalPrimeraAcepcion(e, p) == 3) &&
      (e->VerboFinito != 0 || l_.SustantivoYVerbo(p, 2, largo, 0));
  // The same with one noun in between, as in "flying model planes".
  const bool segundo = !primero && Es(p + 1, 'H') && plural(p + 2) &&
                       (e->VerboFinito != 0 || l_.SustantivoYVerbo(p + 1, 2, largo, 0));
  if (!primero && !segundo) return kSigue;
  const int32_t opcion = ObtenerOpcionAdjetivalPrimeraAcepcion(e, p);
  const int32_t anterior = e->PalabraAnterior;
  if (EsVerboConOracionQue(e, p, g) || !(opcion == 255 || opcion == 1 || opcion == 3) ||
      !(anterior == -1 || anterior != pv ||
        ObtenerTiempoVerbalGuardadoAcepcion(e, pv, Elegida(pv)) != tiempo::kGerundio) ||
      (Es(p, 'H') && ObtenerRangoAcepcion(e, p, Hallada()) != 2))
    return kSigue;
  if (pv == -1) e->ClausulaSinVerbo = 1;
  e->SujetoGerundio = 1;
  GuardarPuntoDeControl(e, 2);
  // A finite verb already read belongs to the outer clause, so this one needs its own level.
  // Checkpoint 2 is saved before that level is opened.
  if (e->VerboFinito != 0) AbrirNivelDeClausula(c_, e);
  e->PosicionComplementoInfinitivo = -1;
  e->LetraPendiente = 'K';
  e->AcepcionPendiente = g;
  // An empty pattern makes the next call commit the pending word alone.
  letras_[0] = '\0';
  if (!ConfirmarPalabraYPatron(c_, e, letras_, sentidos_)) return 3;
  const int32_t q = BuscarPalabraAnterior(e, W(), 1);
  if (q >= 0) {
    const int32_t s = Elegida(q);
    // Third person singular is written on the -ing word itself, because the whole clause counts as
    // one singular subject: "flying planes is dangerous".
    PonerTiempoVerbalAcepcion(e, q, s, tiempo::kPresente);
    PonerPersonaAcepcion(e, q, s, 3);
    PonerNumeroAcepcion(e, q, s, 1);
    PonerOpcionAdjetivalPrimeraAcepcion(e, q, 1);
  }
  e->NivelesDeClausula[e->ProfundidadDeClausula].MarcoDeClausula.Tipo = 3;
  return 5;
}

// The -ing word after a verb: what the verb before it asks of it.
int32_t TPaso::TrasVerbo() {
  TRegGlobalIng* e = e_;
  const int32_t p = W();
  const int32_t pv = e->PosicionVerboAnterior;
  // Values 1 and 3 are left in pt_ on the early return, so that ConfirmarGerundio can insert "a"
  // or "de" before the infinitive. The reset to 0 below keeps the other paths from inserting
  // either.
  pt_ = pv >= 0 ? ObtenerTipoPluralAcepcion(e, pv, Elegida(pv)) : 0;
  if (e->ClausulaSubjuntiva == 0 && (pt_ == 1 || pt_ == 3) && sv_ <= 5) return ConfirmarGerundio();
  pt_ = 0;
  if (pv >= 0 && a2_ == 14) return ConfirmarGerundio();

  // After an intransitive verb the -ing word waits to become a gerund.
  if ((sv_ > 7 || sv_ == 5) && pv >= 0 &&
      (ObtenerTiempoVerbalGuardadoAcepcion(e, pv, Elegida(pv)) != tiempo::kGerundio ||
       ObtenerTiempoVerbalAcepcion(e, pv, Elegida(pv)) == tiempo::kGerundio ||
       (e->UltimaPalabraPendiente >= 0 && e->PalabrasPendientes[e->UltimaPalabraPendiente] == pv)) &&
      !EsVerboConOracionQue(e, pv, Elegida(pv))) {
    Apilar(p);
    // Also keeps TrasLaPalabra from reading the word as a noun later on.
    hecho_ = true;
    return ConfirmarGerundio();
  }

  // "get" + -ing: "ponerse a" right before it, "poner a" with an object between. A noun phrase
  // object stays between the verb and the -ing word in Spanish, so the noun-with-gerund rule has
  // already written the "a" before the -ing word: a second one after the verb would give
  // "puso al motor a correr".
  if (pv >= 0 && ElegidaDice(pv, "get")) {
    if (EsPalabraIndeterminada(e, pv, 'K')) {
      // In "got working" the verb is the word just before; in "got him working" one word stands
      // between, and the translation is "poner a".
      const bool junto = pv == p - 1;
      FijarAcepcionPorTraduccion(c_, e, pv, junto ? "ponerse" : "poner");
      const uint8_t s = BuscarAcepcionPorTraduccion(e, pv, junto ? "ponerse" : "poner", 'K');
      const TSalidaDePalabra& salida = e->Salidas[p];
      const bool conA = salida.ClaseDeInsercion == 1 &&
                        IgualesSinMayusculas(TextoDe(salida.TextoInsertado), "a");
      if (s != kSinAcepcion && !conA) PonerTraduccionAcepcion(e, pv, s, junto ? "ponerse a" : "poner a");
    }
    return ConfirmarGerundio();
  }

  BuscarPalabraAnterior(e, p, 1);
  while (e->PalabraAnterior >= 0 && Letra(e->PalabraAnterior) == 'C') --e->PalabraAnterior;
  const int32_t anterior = e->PalabraAnterior;
  if (e->ClausulaSubjuntiva != 0 && pv >= p - 1) return ConfirmarGerundio();
  // Commits without adding the word to the pending gerunds. It does not apply when only adverbs
  // separate the verb from the word, when there is no verb, or when an 'F' word stands before it
  // and the verb has attribute 7 or a subcategory of 2 or more.
  if ((a2_ != 7 || Letra(p - 1) != 'F') && (pv != anterior || anterior >= p - 1) && pv != -1 &&
      (e->VerboFinito == 0 || pv >= anterior) && (Letra(p - 1) != 'F' || sv_ < 2))
    return ConfirmarGerundio();
  // A causative construction recorded on the state asks the same of the adjective group as "make".
  if (e->ValorVerboCausativo2 == 5 || e->ValorVerboCausativo3 == 5 ||
      (pv >= 0 && ElegidaDice(pv, "make"))) {
    int32_t o = 0;
    if (AplicarReglasBothEnoughOwn(c_, e, e->VerboDeClausula, o) != 0) {
      // A rule that applied ends the step whatever its code, with 2 for the unlisted ones. The
      // test after this block catches a refusal reported without any rule having applied.
      switch (o) {
        case 1: return 10;
        case 2: return 3;
        case 4: return 4;
        default: return 2;
      }
    }
    if (o == 2) return 3;
  }
  if (sv_ < 5 && Es(p, 'H') && e->LongitudDeExpresionVerbal == 0 && pv >= 0 && p - pv == 1 &&
      !Complemento(p + 1))
    return 5;
  // No earlier case claimed the word, so it waits in the list of gerunds.
  Apilar(p);
  return ConfirmarGerundio();
}

// Commits the -ing word and sees whether a "be" before it makes a progressive.
int32_t TPaso::ConfirmarGerundio() {
  TRegGlobalIng* e = e_;
  const int32_t p = W();
  const int32_t pv = e->PosicionVerboAnterior;
  if (p == pv + 1) e->ClausulaSubjuntiva = 0;
  e->ConcordanciaEsperada = 1;
  e->NumeroDeSustantivoPrincipal = 1;
  if (e->GerundioRequerido != 0) {
    // Written on the pending sense, since the word is not committed yet.
    PonerTiempoVerbalAcepcion(e, p, e->AcepcionPendiente, tiempo::kGerundio);
  } else if (e->IndicadorComplementoVerbal == 0) {
    e->ClausulaSinVerbo = 1;
  }
  e->PosicionComplementoInfinitivo = -1;
  if (e->NivelDeSujetoActual == 0 && (p == 0 || (Letra(p - 1) != 'H' && Letra(p - 1) != 'F')))
    e->InfinitivoEnNivelCero = 1;
  if (!Confirmar()) return 3;
  // After the commit the cursor is on the next word, so q is the -ing word and q - 1 the possible
  // "be".
  const int32_t q = W() - 1;
  const bool be = q >= 1 && ElegidaDice(q - 1, "be");
  // A hyphenated word, or one followed by "'s", does not form a progressive even after "be", and
  // takes the ordinary path.
  if (!be || EsPalabraConGuion(e, q) || PrimeraDice(W(), "'s")) {
    AplicarReglasDeVerbo(c_, e, q, 255);
    RegistrarVerboCopulativo(e);
    const int32_t cv = e->VerboDeClausula;
    if (cv >= 0 && ObtenerSubcategoriaAcepcion(e, cv, Elegida(cv)) < 6) AbrirNivelDeClausula(c_, e);
    // Uses what TrasVerbo left in pt_: 1 inserts "a" and 3 inserts "de". It applies to an
    // infinitive, since a gerund takes no preposition here.
    if (e->IndicadorCopulativo == 0 && ObtenerTiempoVerbalAcepcion(e, q, Elegida(q)) == tiempo::kInfinitivo &&
        (pt_ == 1 || pt_ == 3)) {
      TSalidaDePalabra& salida = e->Salidas[q];
      salida.ClaseDeInsercion = 1;
      salida.TextoInsertado.AssignPChar(pt_ == 1 ? "a" : "de");
    }
    return Having();
  }

  // "was singing": the -ing word takes the tense of its "be", which it absorbs.
  const int32_t aux = q - 1;
  e->TipoDeGrupoVerbal = 2;
  e->PosicionAuxiliarDeRelativo = aux;
  e->PalabraFijada = -1;
  VaciarGerundios();
  int32_t tiempoBe = ObtenerTiempoVerbalAcepcion(e, aux, Elegida(aux));
  // A preterite "be" gives an imperfect verb, so "was singing" becomes "cantaba" and not "cantó".
  // Other tenses are copied as they are.
  if (tiempoBe == tiempo::kPreterito) tiempoBe = tiempo::kImperfecto;
  PonerTiempoVerbalAcepcion(e, q, Elegida(q), static_cast<uint8_t>(tiempoBe));
  const int32_t personaBe = ObtenerPersonaAcepcion(e, aux, Elegida(aux));
  // A person already recorded for the subject is kept; the one of "be" fills the gap when the
  // alternate copy is 0.
  if (e->RanurasDeSujeto.PersonaDeSujetoAlterna[e->NivelDeSujetoActual] == 0)
    CambiarCopiasDePersona(static_cast<uint8_t>(personaBe));
  if (ReabrirVerboPendiente(c_, e) == 1) return 3;
  PonerPersonaAcepcion(e, q, Elegida(q), static_cast<uint8_t>(personaBe));
  PonerMarcaDeVerboAcepcion(e, q, Elegida(q), 1);
  PonerPronominalPrimeraAcepcion(e, q, 1);
  if (ObtenerOpcionDeBePrimeraAcepcion(e, q) == kSinAcepcion) PonerOpcionProgresivoPrimeraAcepcion(e, q, 0);
  if (e->NuevoNivelDeSujeto != 0) {
    // The -ing word is made pending again, because the classifier for a new subject level is to
    // start from it.
    VolverAlAnterior();
    const int32_t r = PorClasificacion(ClasificarComplementoDeClausula(
        c_, e, std::span<char>(letras_), std::span<uint8_t>(sentidos_), 0, 0,
        kMaxLetrasDePatronDeSondeo));
    if (r != kSigue) return r;
  }
  AplicarReglasDeVerbo(c_, e, W() - 1, 255);
  RegistrarVerboCopulativo(e);
  e->ClaseDeClausula = 3;
  return 2;
}

// "having" + past participle, then what follows the -ing word.
int32_t TPaso::Having() {
  TRegGlobalIng* e = e_;
  const int32_t p = W();
  if (Es(p, 'L') && p > 0 && PrimeraDice(p - 1, "have")) {
    // Before a participle "have" is an auxiliary, so it takes the sense "haber", and the current
    // verb is set again on that word.
    FijarAcepcionPorTraduccion(c_, e, p - 1, "haber");
    FijarVerboActual(c_, e, p - 1);
    if (PuedeSerCategoriaSimple(e, p, 'A', 0)) {
      if (Es(p, 'A')) {
        if (!Tomar('A')) return 3;
      } else {
        e->CodigoDeDiagnostico = 8;
      }
    }
  }
  expresionLarga_ = e->LongitudDeExpresionVerbal >= 2;
  return TrasLaPalabra();
}

int32_t TPaso::TrasLaPalabra() {
  TRegGlobalIng* e = e_;
  // A second pass happens only through the continue below, which first clears expresionLarga_;
  // nothing in the loop sets it again.
  for (int32_t vuelta = 0; vuelta <= kMaxPalabrasPorOracion; ++vuelta) {
    // Causative verbs (entry J).
    if (e->LongitudDeExpresionVerbal < 2) {
      const int32_t r = PorCausativo(AnalizarVerboCausativo(c_, e, 1));
      if (r != kSigue) return r;
    }
    const int32_t cv = e->VerboDeClausula;
    const int32_t pv = e->PosicionVerboAnterior;
    // "keep"/"continue" + -ing: a gerund ("siguió trabajando").
    if (pv >= 0 && cv >= 0 && (ElegidaDice(pv, "keep") || ElegidaDice(pv, "continue")))
      PonerTiempoVerbalAcepcion(e, cv, Elegida(cv), tiempo::kGerundio);
    BuscarPalabraAnterior(e, cv, 1);
    if (pv >= 0 && cv >= 0 && pv == e->PalabraAnterior && pv != e->PersonaPendienteEn &&
        (!Es(cv, 'H') || l_.GrupoVerbal(cv, 3))) {
      const int32_t elegidaPv = Elegida(pv);
      if (Es(pv, 'K')) {
        // The sense just found may differ from the chosen one in elegidaPv. The tests use both,
        // and the found one can replace the chosen one below.
        const uint8_t s = Hallada();
        if (ObtenerSubcategoriaAcepcion(e, pv, s) < 8 && ObtenerComplementoAcepcion(e, pv, s) != 3 &&
            !TieneAtributoIndexadoInglesAcepcion(e, pv, elegidaPv, 2)) {
          const int32_t complemento = ObtenerComplementoAcepcion(e, pv, s);
          const int32_t atributo = ObtenerAtributo2InglesAcepcion(e, pv, s);
          if ((complemento == 0 || atributo == 6 || atributo == 7) &&
              ObtenerAtributo2TraduccionAcepcion(e, pv, s) != 7 && l_.Mayor(pv, 'K', 6) &&
              !TerminaTraduccionEnPreposicion(e, pv, Hallada())) {
            Apilar(cv);
            // The marking must come before the list is emptied, since it works on the pending
            // entries.
            MarcarGerundiosPendientes(e);
          }
          VaciarGerundios();
          if (!ElegidaDice(pv, "keep") && ObtenerPalabrasExtraAcepcion(e, pv, elegidaPv) == 0)
            CambiarAcepcionElegida(c_, e, pv, Hallada(), 0);
        }
      }
      // Set even when the inner tests changed nothing: a word governed by the verb before it is no
      // longer tried as a noun.
      hecho_ = true;
    }
    {
      const int32_t r = PorConstruccion(ClasificarConstruccionEnPalabra(c_, e, 0, 0, 0));
      if (r != kSigue) return r;
    }
    // A verb expression with a reflexive pronoun after the verb: measured once more.
    const int32_t p = W();
    // The search starts again one word further on, past the pronoun, because the pronoun splits
    // the expression.
    if (p == e->UltimaPosicionConExpresion && e->LongitudDeExpresionVerbal == 0 && expresionLarga_ &&
        Es(p, 'F', 2)) {
      e->LongitudDeExpresionVerbal = BuscarExpresionVerbal(c_, e, e->VerboDeClausula, p + 1);
      if (e->LongitudDeExpresionVerbal > 0) {
        e->UltimaPosicionConExpresion = p;
        expresionLarga_ = false;
        continue;
      }
    }
    break;
  }
  // The cursor has gone beyond the last measured position, so the causative test is repeated
  // without the limit on expression length.
  if (e->UltimaPosicionConExpresion < W()) {
    const int32_t r = PorCausativo(AnalizarVerboCausativo(c_, e, 1));
    if (r != kSigue) return r;
  }

  const int32_t cv = e->VerboDeClausula;
  // Read again, because the calls in the loop above may have moved the cursor.
  int32_t p = W();
  // A that-clause after the verb (entry L).
  if (cv >= 0 && (EsVerboConOracionQue(e, cv, Elegida(cv)) || ElegidaDice(cv, "be") ||
                  e->IndicadorComplementoVerbal != 0) &&
      Es(p, 'B') && l_.Texto(p, "that")) {
    int32_t fin = -1;
    // "That" is a conjunction here when a subject follows it. If no whole clause can be recognized
    // after that subject, the clause verb becomes a gerund, but "que" is still written by EtapaM.
    if (Sujeto(p + 1, 5, 0, fin, 1)) {
      int32_t finClausula = -1;
      if (!Clausula(p + 1, 1, 1, finClausula))
        PonerTiempoVerbalAcepcion(e, cv, Elegida(cv), tiempo::kGerundio);
      that_ = true;
      return EtapaM();
    }
    // No subject follows, so "that" may belong to a noun phrase of its own. Otherwise its 'F'
    // reading, if it has one, is fixed for the later stages.
    if (l_.Frase(p, 0, 1) && Es(p, 'A')) return 8;
    if (Es(p, 'F')) {
      e->LetraLexica[p] = 'F';
      e->AcepcionPreseleccionada[p] = Hallada();
    }
  }
  // The verb read as a noun after all.
  int32_t finSujeto = -1;
  if (!hecho_ && cv >= 0 && cv + 1 == p && (!l_.Comun(cv, 'M') || !Sujeto(cv + 1, 5, 1, finSujeto)) &&
      (cv == 0 || Letra(cv - 1) != 'G') && Es(cv, 'H') && !ElegidaDice(cv, "be")) {
    int32_t largo = 0;
    const bool grupo = Serie(cv, 1, largo) && l_.GrupoVerbal(cv + largo, 3);
    if ((grupo || !Complemento(cv + 1)) && e->GerundioRequerido == 0 &&
        ((!Es(p, 'B', 1) && !Es(p, ',')) || !Es(p + 1, 'M')) && PuedeSerVerboTransitivo(e, cv, 1)) {
      // Undoes the commit of the verb. The mark then goes on W(), because the cursor after the
      // restore is no longer at p.
      RestaurarPuntoDeControl(c_, e, 8);
      PonerMarcaDeOrdenLibrePrimeraAcepcion(e, W(), 1);
      return 5;
    }
  }
  if (e->IndicadorClausulaCondicional != 0) {
    int32_t o = 0;
    if (AnalizarThen(c_, e, 0, o) || o == 1) return 3;
  }
  p = W();
  // A proper noun after a transitive -ing verb takes the personal "a".
  if (e->GerundioRequerido == 0 && EsSoloNombrePropio(p) && (Es(p, 'H', 4) || Es(p, 'H', 5))) {
    const uint8_t s = Hallada();
    Apilar(p - 1);
    e->LetraPendiente = 'H';
    e->AcepcionPendiente = s;
    const int32_t sub = p > 0 ? ObtenerSubcategoriaAcepcion(e, p - 1, s) : 255;
    if (sub == 1 || sub == 2) {
      TSalidaDePalabra& salida = e->Salidas[p];
      salida.ClaseDeInsercion = 1;
      salida.TextoInsertado.AssignPChar("a");
    }
    AjustarSustantivoPartitivo(c_, e, p, s, 1);
    return Confirmar() ? 6 : 3;
  }
  // A preposition and the object pronouns after it.
  if (Es(p, 'G')) {
    // The preposition is committed on trial. If no object pronoun follows, the cursor steps back
    // and this count is restored, so that the trial does not add to the passes without a commit.
    const int32_t reintentos = e->PasesSinConfirmar;
    Pendiente('G');
    if (!Confirmar()) return 3;
    int32_t o = 0;
    if (ConsumirPronombresObjeto(c_, e, o) || o == 1) {
      if (o == 1) return 3;
      if (Serie(W() - 1, e->ModoDeClausula)) return 4;
    } else {
      PasoAtras();
      e->PasesSinConfirmar = reintentos;
    }
  }
  p = W();
  // "working harder": a comparative or superlative after the verb reads as an adverb.
  if (!Es(p, 'C') && Es(p, 'A')) AgregarLecturaDeComparativo(e, p, Hallada());
  const bool copulativa = e->VerboCopulativo == e->VerboDeClausula;
  if (!copulativa) {
    const int32_t r = PorSoSuch(TraducirSoSuchThat(c_, e, p, 1));
    if (r != kSigue) return r;
  }
  p = W();
  // An adverb before an adverb.
  if (!copulativa && Es(p + 1, 'C') && !l_.Mayor(p + 1, 'B', 1) && !(Es(p, 'A') && l_.Frase(p, 0, 0)) &&
      (l_.Subclase(p, 'C', 1) || Es(p, 'C', 8))) {
    if (!Tomar('C')) return 3;
    AjustarSubclaseDePalabra(c_, e, W() - 1, 1);
  }
  p = W();
  // An adverb before a sign, conjunction, preposition, comma or verb.
  if ((Es(p + 1, 'N') || Es(p + 1, 'B') || Es(p + 1, 'G') || Es(p + 1, ',') || Es(p + 1, 'K')) &&
      (Es(p, 'A') || Es(p, 'H')) && !Es(p, 'F') && Es(p, 'C')) {
    if (!Tomar('C')) return 3;
  }
  return ThatWhichWho();
}

// "that", "which" or "who" after the -ing word.
int32_t TPaso::ThatWhichWho() {
  TRegGlobalIng* e = e_;
  int32_t p = W();
  if (!(Es(p, 'B') && (PrimeraDice(p, "that") || PrimeraDice(p, "which") || PrimeraDice(p, "who"))))
    return EtapaM();
  // With this flag down, EtapaM writes no "que" and passes straight to Conjuncion.
  that_ = false;
  if (Es(p + 1, 'F') || Es(p + 1, 'I') || l_.Frase(p + 1, 0, 0)) return EtapaM();
  Es(p, 'C');
  Pendiente('C');
  // Checkpoint 4 is taken before the word is committed on trial as an adverb. If neither rule set
  // below gives an answer, the stage returns to it.
  GuardarPuntoDeControl(e, 4);
  if (!Confirmar()) return 3;
  const int32_t cv = e->VerboDeClausula;
  if (e->VerboCopulativo != cv) {
    uint8_t h = 0;
    // Code 1 ends with 2 and the other codes go through PorCondicional. When they decide nothing,
    // a nonzero h still means that the construction was handled.
    const int32_t codigo = TraducirHaveLeft(c_, e, h, false);
    if (codigo == 1) return 2;
    const int32_t r = PorCondicional(codigo, kSigue);
    if (r != kSigue) return r;
    if (h != 0) return Continuacion();
  } else {
    int32_t o = 0;
    const bool aplicada = AplicarReglasBothEnoughOwn(c_, e, cv, o) != 0;
    if (o == 1) return 10;
    if (o == 2) return 3;
    if (aplicada) {
      if (o == 3) return 2;
      if (o == 4) return 4;
      return Continuacion();
    }
  }

  // Not a relative after all: the word is read again from the checkpoint.
  RestaurarPuntoDeControl(c_, e, 4);
  p = W();
  const auto preposicionLibre = [&] {
    e->ClausulaSinVerbo = 0;
    if (e->IndicadorClausulaIfWhen != 0) e->PreposicionAnteGerundio = -1;
  };
  // True when a series starts after p but none after p + 1. The second search is then the last to
  // fill letras_, which EtapaU passes on.
  if (!(Serie(p + 1, 2) || !Serie(p, 1))) {
    if (!Tomar('F')) return 3;
    e->ClausulaSinVerbo = 0;
    return EtapaU();
  }
  // A comma or preposition right after means that the word stands alone as a pronoun. Both are
  // committed and the verb before becomes a gerund; the answer is 3 whether or not the commits
  // succeed.
  if (Es(p + 1, ',') || Es(p + 1, 'G')) {
    PonerTiempoVerbalAcepcion(e, p - 1, Elegida(p - 1), tiempo::kGerundio);
    if (Tomar('F')) {
      const char letra = Es(W(), ',') ? ',' : (Es(W(), 'G') ? 'G' : ' ');
      Es(W(), letra);
      Pendiente(letra);
      if (Confirmar()) preposicionLibre();
    }
    return 3;
  }
  char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
  uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};
  // The same ending for an adverb that closes the phrase, followed by a comma or by an 'N' word.
  if (ProbarPatronDeCategorias(c_, e, "C,", "00", 2, patron, sentidos) ||
      (ProbarPatronDeCategorias(c_, e, "C", "0", 1, patron, sentidos) && Es(p + 2, 'N'))) {
    PonerTiempoVerbalAcepcion(e, p - 1, Elegida(p - 1), tiempo::kGerundio);
    Es(p, 'C');
    Pendiente('C');
    if (ConfirmarPalabraYPatron(c_, e, patron, sentidos)) preposicionLibre();
    return 3;
  }
  // Nothing after the word looks like the start of a phrase, so it is left to the conjunction
  // stage.
  if (!ProbarPatronDeCategorias(c_, e, "AH", "00", 2, patron, sentidos) && !Es(p + 1, 'I') &&
      !Es(p + 1, 'F') && !Es(p + 1, 'H'))
    return Conjuncion();
  if (e->IndicadorClausulaIfWhen != 0) e->PreposicionAnteGerundio = -1;
  if (Es(p + 1, 'I')) {
    int32_t largo = 0;
    const int32_t n = ContarPalabrasDeOracion(e);
    // Looks for whichever comes first. A noun with its verb ends the search and leaves the word to
    // EtapaM; a comma before any such pair makes the word a pronoun, committed as 'F'.
    for (int32_t q = p + 1; q < n; ++q) {
      if (l_.SustantivoYVerbo(q, 0, largo, 0)) break;
      if (Es(q, ',')) {
        PonerTiempoVerbalAcepcion(e, p - 1, Elegida(p - 1), tiempo::kGerundio);
        if (Tomar('F')) {
          const int32_t w = W() - 1;
          if (w > 0 && !PrimeraDice(w - 1, "all")) e->FuenteDeGenero = w;
        }
        return 3;
      }
    }
  }
  return EtapaM();
}

// "that" before a clause with its own subject: "que", and a new clause and subject level.
int32_t TPaso::EtapaM() {
  TRegGlobalIng* e = e_;
  if (!that_) return Conjuncion();
  const int32_t p = W();
  Es(p, 'B');
  Pendiente('B');
  // The translation goes on the pending sense before the commit. The clause level and the subject
  // level are opened only if that commit succeeds, and in that order.
  PonerTraduccionAcepcion(e, p, e->AcepcionPendiente, "que");
  if (Confirmar()) {
    e->PatronRelativo = 1;
    AbrirNivelDeClausula(c_, e);
    if (e->ModoDeClausula == 0) e->ModoDeClausula = 1;
    e->NuevoNivelDeSujeto = 1;
    e->SujetoRelativo = 1;
    AbrirNivelDeSujeto(c_, e);
  }
  return 3;
}

// Conjunctions, if/when and a preposition before another -ing word.
int32_t TPaso::Conjuncion() {
  TRegGlobalIng* e = e_;
  const int32_t p = W();
  // In "singing and dancing" the conjunction is committed here and the second -ing word is read by
  // a new round of the whole step.
  if (Es(p, 'B', 1) && ReconocerAdverbiosAntesDeVerbo(c_, e, p, 6, letras2_, sentidos2_)) {
    if (!Tomar('B')) return 3;
    e->ModoDeClausula = 3;
    BuscarPalabraAnterior(e, W() - 1, 1);
    return kOtraVez;
  }
  if (Es(p, 'B')) {
    switch (IniciarClausulaIfWhen(c_, e)) {
      case 1: return kOtraVez;
      case 2: return 3;
      default: break;
    }
  }
  if (Es(W(), 'G') && Es(W() + 1, 'M')) {
    // Gerunds waiting in the list are dropped, since the next -ing word depends on the
    // preposition. That word is then committed here as a verb, with no new round.
    VaciarGerundios();
    if (!Tomar('G')) return 3;
    if (Es(W(), 'M')) {
      Pendiente('K');
      FijarVerboActual(c_, e, W());
      if (!Confirmar()) return 3;
    }
  }
  return Continuacion();
}

// What the clause leaves open after the -ing word (entry Q).
int32_t TPaso::Continuacion() {
  TRegGlobalIng* e = e_;
  int32_t p = W();
  // Where a fronted if/when clause ends the main clause begins: nothing here continues it.
  if (p == e->FinDeSubordinadaInicial) return EtapaV();
  const int32_t cv = e->VerboDeClausula;
  const int32_t pv = e->PosicionVerboAnterior;
  if (e->NuevoNivelDeSujeto != 0) {
    if (Serie(p - 1, e->NumeroDeSujeto)) {
      // The word before becomes pending again, because the classifier works from it and not from
      // the cursor.
      VolverAlAnterior();
      if (e->ContadorDeSerie > 0 && e->SujetoRelativo != 0) e->UmbralDeSerie = 10;
      const int32_t r = PorClasificacion(ClasificarComplementoDeClausula(
          c_, e, std::span<char>(letras_), std::span<uint8_t>(sentidos_), 0, 0,
          kMaxLetrasDePatronDeSondeo));
      if (r != kSigue) return r;
    }
    return EtapaV();
  }
  if (e->ClausulaEsperada != 0 && e->ClausulaSinVerbo == 0) return EtapaV();
  if (e->ClaseDeClausula == 1 && Serie(p, 1) && Es(p, ',')) {
    if (!Tomar(',')) return 3;
    p = W();
  }
  int32_t fin = p + 1;
  int32_t k = 1;
  if (e->ModoDeClausula >= 1) {
    int32_t finSujeto = -1;
    if (cv >= 0 && l_.Comun(cv, 'M') && Sujeto(p, 1, e->ModoDeClausula, finSujeto)) return EtapaV();
    k = e->ModoDeClausula;
  }
  int32_t largo = 0;
  // The series starts at p - 1, so its first letter belongs to word p. No series means that
  // nothing continues the clause.
  if (!Serie(p - 1, k, largo)) return EtapaV();
  // Only a single word that can be a noun is ambiguous enough for the tests below; anything else
  // is taken as the complement.
  if (!Es(p, 'H') || largo > 1) return EtapaW();
  if ((pv == -1 || e->ClaseDeClausula == 1 || e->NivelDeSujetoActual == 1 || l_.Mayor(pv, 'K', 7)) &&
      (e->ClaseDeClausula == 1 || l_.GrupoVerbal(p, 3))) {
    if (e->ClaseDeClausula != 1 && e->NivelDeSujetoActual != 1 &&
        !(cv >= 0 && (Es(cv, 'M') || l_.Mayor(cv, 'K', 5))) && !Complemento(p + 1))
      return EtapaV();
    int32_t largo2 = 0;
    // Uses the second buffers so that the series already in letras_ is still there when EtapaW
    // leads on to EtapaU.
    if (!Serie(p, 1, largo2, letras2_, sentidos2_) &&
        !BuscarFinDeComplemento(c_, e, true, fin, 1, 0))
      return EtapaW();
  }
  return EtapaV();
}

// Reached when a complement was recognized: the waiting gerunds are dropped and the verb's sense
// is chosen again to suit that complement.
int32_t TPaso::EtapaW() {
  TRegGlobalIng* e = e_;
  e->OracionImperativa = 0;
  VaciarGerundios();
  const int32_t cv = e->VerboDeClausula;
  if (cv >= 0) ElegirAcepcionDeVerboParaComplemento(c_, e, cv, ObtenerClaseDeConjugacion(e, cv), 1, 0);
  return EtapaU();
}

int32_t TPaso::EtapaU() {
  // Passing 2 as the fallback means that kSigue cannot come out of here, so the chain ends at this
  // point or starts a new round.
  return PorCondicional(
      CerrarClausulaCondicional(c_, e_, letras_, 0, kMaxLetrasDePatronDeSondeo, sentidos_), 2);
}

int32_t TPaso::EtapaV() {
  TRegGlobalIng* e = e_;
  const int32_t p = W();
  // A required gerund followed by an 'F' word of subclass 1 opens a subject level but no clause
  // level, and skips the rest of this stage.
  if (e->GerundioRequerido != 0 && Es(p, 'F', 1)) {
    e->InicioDeSujeto = p;
    e->NuevoNivelDeSujeto = 1;
    AbrirNivelDeSujeto(c_, e);
    return EtapaY();
  }
  if (e->ModoDeClausula == 0) {
    e->ModoDeClausula = 1;
    const int32_t n = e->NivelDeSujetoActual;
    auto& r = e->RanurasDeSujeto;
    // Defaults for a clause whose mode was still 0: third person in both copies, and gender 0.
    r.RasgoVerbalDeSujeto[n] = r.RasgoVerbalDeSujetoAlterno[n] = 3;
    r.PersonaDeSujeto[n] = r.PersonaDeSujetoAlterna[n] = 3;
    r.GeneroDeSujeto[n] = r.GeneroDeSujetoAlterno[n] = 0;
  }
  const int32_t cv = e->VerboDeClausula;
  const int32_t jv = Elegida(cv);
  TTira traduccion(100, 1);
  if (cv >= 0) ObtenerTextoTraduccionAcepcion(e, cv, jv, traduccion);
  if (e->IndicadorComplementoVerbal != 0 && e->ClausulaSinVerbo == 0) e->ClausulaEsperada = 1;
  int32_t fin = -1;
  // True when the verb has a subcategory up to 7 and takes no usable clause after it. The call to
  // Clausula also sets fin; if an earlier test decides, fin stays at -1 and the block under p <
  // fin is skipped.
  const auto sinClausula = [&] {
    if (cv < 0 || ObtenerSubcategoriaAcepcion(e, cv, jv) > 7) return false;
    return !EsVerboConOracionQue(e, cv, jv) || !Clausula(p, e->ModoDeClausula, 1, fin) ||
           (e->VerboResuelto != 0 && l_.Forma(fin, 'K', tiempo::kPreterito));
  };
  if (sinClausula() || TerminaEnPreposicion(traduccion)) return EtapaX();
  bool nominal = false;
  if (p < fin) {
    // A participle at the end of the clause is not a finite verb. Unless it opens a verb group or
    // follows an 'F' word of subclass 1, there is no clause here and the stage gives way to
    // EtapaX.
    if (l_.Forma(fin, 'A', tiempo::kParticipio)) {
      if (!l_.GrupoVerbal(fin, 3) && !Es(fin - 1, 'F', 1)) return EtapaX();
      nominal = true;
    } else if (EsLecturaNominalDescartada(c_, e, fin)) {
      nominal = true;
    } else if (EsPalabraIndeterminada(e, fin, 'H') && Es(fin, 'H')) {
      // A last word that could also be a noun is fixed as one, so that later stages do not read it
      // as the clause's verb.
      e->LetraLexica[fin] = 'H';
      e->AcepcionPreseleccionada[fin] = Hallada();
      VaciarGerundios();
    }
  }
  if (!nominal && (p < 2 || Letra(p - 2) == 'B' || Letra(p - 2) == 'G' || Letra(p - 2) == 'H' ||
                   Letra(p - 2) == 'F' || Es(p, 'C') || Es(p, 'B') || Es(p, 'G') || Es(p, ','))) {
    e->ComplementoIniciado = 1;
  } else {
    int32_t finSujeto = -1;
    // The verb has extra words or takes a that-clause, and a subject starts at p: the verb's sense
    // is chosen again and a subordinate subject level is opened. Otherwise just a complement
    // begins.
    if (cv >= 0 && (ObtenerPalabrasExtraAcepcion(e, cv, jv) > 0 || EsVerboConOracionQue(e, cv, jv)) &&
        Sujeto(p, 1, 0, finSujeto)) {
      ElegirAcepcionDeVerbo(c_, e, cv, ObtenerClaseDeConjugacion(e, cv));
      e->FinDeSujeto = e->InicioDeSujeto = p;
      e->NuevoNivelDeSujeto = 1;
      e->SujetoSubordinado = 1;
      VaciarGerundios();
      AbrirNivelDeSujeto(c_, e);
    } else {
      e->ComplementoIniciado = 1;
    }
  }
  // Comes after the subject level when one was opened. Both branches need it, because each starts
  // a clause of its own.
  AbrirNivelDeClausula(c_, e);
  return EtapaY();
}

int32_t TPaso::EtapaX() {
  TRegGlobalIng* e = e_;
  // With subject type 0 at this level the verb counts as finite. The checkpoint saved next
  // replaces the one GerundioSujeto stores under the same number.
  if (e->RanurasDeSujeto.TipoDeSujeto[e->NivelDeSujetoActual] == 0) e->VerboFinito = 1;
  GuardarPuntoDeControl(e, 2);
  return EtapaY();
}

// A preposition + "to" + present verb: the infinitive with its preposition.
int32_t TPaso::EtapaY() {
  TRegGlobalIng* e = e_;
  if (Es(W(), 'G') && !Es(W() + 1, 'N')) {
    const uint8_t s = Hallada();
    Pendiente('G');
    if (!Confirmar()) return 3;
    // Borrows the state's working patterns as buffers, because letras_ and sentidos_ are still
    // needed by the call after this block.
    auto& patrones = e->PatronesDeTrabajo;
    char* letras = patrones[0].data();
    auto* sentidos = reinterpret_cast<uint8_t*>(patrones[1].data());
    int32_t largo = 0;
    // The series starts at the word after the preposition, so its last word is W() - 1 + largo:
    // with "to" at 5 and two letters, the verb tested is word 6.
    if (EsPreposicionTo(c_, e, W(), s) && Serie(W() - 1, 2, largo, letras, sentidos) && largo > 0 &&
        EsVerboEnPresente(c_, e, W() - 1 + largo))
      return 14;
    // No infinitive follows, so the preposition committed on trial is given back.
    PasoAtras();
  }
  if (AnalizarThenNextMuch(c_, e, letras_, sentidos_, kMaxLetrasDePatronDeSondeo) == 1) return 3;
  return EtapaA();
}

// "us" after the -ing word; otherwise the driver goes on.
int32_t TPaso::EtapaA() {
  const int32_t p = W();
  if (Es(p, 'F', 2) && PrimeraDice(p, "us")) return Tomar('F') ? 7 : 3;
  const int32_t cv = e_->VerboDeClausula;
  // Answers 0 if no word was committed, if the clause verb lies before the start, or if the next
  // word is no adverb. An adverb after a verb read in this step gives 3.
  return inicio_ >= p || cv < inicio_ || !Es(p, 'C') ? 0 : 3;
}

// Qualified with the namespace because the member hides the function of the same name.
bool TPaso::EsSoloNombrePropio(int32_t p) const { return parlino::EsSoloNombrePropio(e_, p); }

int32_t TPaso::Final(int32_t r) {
  TRegGlobalIng* e = e_;
  AnalizarEitherNeither(c_, e, 0, sentidos_, kMaxLetrasDePatronDeSondeo);
  // Code 0 after words were committed, with no complement at the cursor, becomes 3, and the
  // either/neither analysis is repeated for that case.
  if (r == 0 && W() > inicio_ && !Complemento(W())) {
    r = 3;
    AnalizarEitherNeither(c_, e, 0, sentidos_, kMaxLetrasDePatronDeSondeo);
  }
  // This analysis has the last word: its codes 1 to 5 replace whatever the stages decided. Code 18
  // comes from here and from no stage.
  switch (AnalizarWhatWhichRelativo(c_, e)) {
    case 1: return 3;
    case 2: return 18;
    case 3: return 6;
    case 4: return 2;
    case 5: return 5;
    default: return r;
  }
}

}  // namespace
}  // namespace gerundio

// A null state gives 0. Each call builds a new TPaso, so what has to outlast the call must be in
// the sentence state.
int32_t TraducirComplementoVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  if (estado == nullptr) return 0;
  return gerundio::TPaso(contexto, estado).Ejecutar();
}

}  // namespace parlino
