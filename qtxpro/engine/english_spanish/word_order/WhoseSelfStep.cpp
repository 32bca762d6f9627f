/*
 * Reads what follows the verb at the current word of an English clause: adverbs, reflexives and
 * possessives, adjective phrases, and a comma with the verb run after it. It commits the readings
 * it accepts and answers with a code for what comes next. Two entry points run the same stages in
 * order, one for clauses and one for noun phrases, and differ by a constant table of codes and
 * switches. A stage hands on by answering -1; another value ends the step. Position, committed
 * letters and clause frames live in the shared sentence state, and the caller's two pattern
 * buffers are scratch that the recognitions overwrite, so results must be read before the next
 * recognition.
 */
#include "qtxpro/engine/english_spanish/word_order/WhoseSelfStep.h"

#include <array>
#include <cstring>
#include <string_view>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveAdverbGroup.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseVerbResolution.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseJoins.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ComplementClassification.h"
#include "qtxpro/engine/english_spanish/phrases/MeasuresQuantitiesAges.h"
#include "qtxpro/engine/english_spanish/phrases/PendingObjectVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/PredicateChains.h"
#include "qtxpro/engine/english_spanish/phrases/VerbAsAdjective.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseOpeners.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/ThatAndClauseClosing.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {
namespace {

// The three callees that are reached through a pointer instead of directly, so that
// SustituirLlamadasWhoseSelf can exchange them as a set.
constexpr TLlamadasWhoseSelf kLlamadasReales{&ObtenerAccionDeComplementoVerbal,
                                             &TraducirMedidasYEdad, &CerrarClausulaCondicional};
// One pointer for the whole program, not one per step: a table set here serves later steps until
// another call changes it.
const TLlamadasWhoseSelf* gLlamadas = &kLlamadasReales;

constexpr int32_t kLimiteDeSerie = 6;
// Frame kinds written to the Tipo of the current clause frame. A kind already there also steers
// the step: 24 keeps SinComplemento from opening an adjective level by its second route and bars
// the causative answer in Final.
constexpr uint8_t kMarcoReflexivo = 7;
constexpr uint8_t kMarcoDeAdjetivo = 10;
constexpr uint8_t kMarcoCausativo = 24;
// "is said to": the passive report, whose rule reads the clause from the participle it starts at.
constexpr uint8_t kMarcoDeSeDiceQue = 13;
constexpr uint8_t kGrupoDeReglas = 7;
constexpr uint8_t kSinElegir = 250;

// What tells the noun-phrase tree's step from the clause drivers' one: the codes it answers
// and the decisions it makes in another way.
struct TVariante {
  // Before everything: a pending auxiliary of a question takes its verb expression here.
  bool ExpresionDePreguntaPendiente;
  // Indexed by the callee's code; the entry is this step's answer, and 0 lets the step go on. In
  // the noun-phrase table code 1 answers 9. The clause table leaves it empty because its switch
  // above is off.
  std::array<int8_t, 14> ClasificacionDeComplemento;  // codes 1..13
  int32_t Rechazo;             // a refused commit or a restart
  int32_t AuxiliarConjuncion;  // auxiliary kind 1 before "and"
  int32_t AuxiliarOtra;        // auxiliary kind 1 otherwise
  bool ThenSeDetiene;          // "then" read by the rule group stops the step
  // Same scheme as the classification table: code 3 answers 2 in the clause table and 3 in the
  // noun-phrase one. A new callee code needs an entry in both tables.
  std::array<int8_t, 15> Accion;  // the complement action, codes 1..14
  bool Medidas;                   // measure adjectives go to the measure rules
  std::array<int8_t, 19> CodigosDeMedida;  // codes 1..18
  bool AdverbioRestringido;  // not "there", no continuation kind 2, may join an expression
  int32_t Whose;
  bool PosesivoDeFrase;  // the possessive test of the phrase rules
  bool AdverbioSinComplementoPreposicional;
  int32_t ComaTrasReducida;
  bool ComaTrasReducidaExigeSerieLarga;
  std::array<int8_t, 5> BothEnoughOwn;   // out codes 1..4 when the group applied
  std::array<int8_t, 3> SinBothEnoughOwn;  // out codes 1..2 when it did not
  bool VerboTrasPatronDelGrupo;  // the verb test after the rule group's pattern
  bool AdjetivoFiltrado;         // the adjective phrase's own conditions
  bool SelfOAllTrasSalto;        // the adjective phrase after the jump is the self/all rule
  bool SinQueEnSubordinada;      // the that-less clause needs a subordinate clause
  int32_t Participio;
  bool FinDeSubordinada;  // a comma at the subordinate clause's end closes it
  // Indexed directly after a range test, unlike the tables above; code 2 answers 12. Code 0, a
  // code outside 1..6 and a zero entry give 3.
  std::array<int8_t, 7> CierreCondicional;  // codes 1..6; 0 answers 3
  int32_t GrupoAplicado;
  bool GrupoRestringido;  // the rule group only inside a subordinate or a started clause
  bool CausativoPorAuxiliar;
  int32_t Causativo;
  int32_t FinalDeSerie;  // the answer when the run goes on after the verb
  bool FinalDeFrase;     // the noun-phrase tree's last answer
};

// The designated initialisers must stay in the order of the struct's fields, here and in the table
// below, or the file does not compile.
constexpr TVariante kClausula{
    .ExpresionDePreguntaPendiente = false,
    .ClasificacionDeComplemento = {},
    .Rechazo = 1,
    .AuxiliarConjuncion = 1,
    .AuxiliarOtra = 2,
    .ThenSeDetiene = false,
    .Accion = {0, 9, 10, 2, 4, 1, 11, 8, 12, 13, 3, 14, 15, 17, 16},
    .Medidas = false,
    .CodigosDeMedida = {},
    .AdverbioRestringido = false,
    .Whose = 3,
    .PosesivoDeFrase = false,
    .AdverbioSinComplementoPreposicional = false,
    .ComaTrasReducida = 6,
    .ComaTrasReducidaExigeSerieLarga = false,
    .BothEnoughOwn = {0, 4, 1, 2, 8},
    .SinBothEnoughOwn = {0, 0, 1},
    .VerboTrasPatronDelGrupo = false,
    .AdjetivoFiltrado = false,
    .SelfOAllTrasSalto = false,
    .SinQueEnSubordinada = false,
    .Participio = 5,
    .FinDeSubordinada = false,
    .CierreCondicional = {},
    .GrupoAplicado = 4,
    .GrupoRestringido = false,
    .CausativoPorAuxiliar = false,
    .Causativo = 7,
    .FinalDeSerie = 6,
    .FinalDeFrase = false,
};

constexpr TVariante kFraseNominal{
    .ExpresionDePreguntaPendiente = true,
    .ClasificacionDeComplemento = {0, 9, 7, 8, 6, 3, 10, 12, 13, 14, 11, 5, 17, 15},
    .Rechazo = 9,
    .AuxiliarConjuncion = 9,
    .AuxiliarOtra = 3,
    .ThenSeDetiene = true,
    .Accion = {0, 11, 22, 3, 12, 9, 7, 8, 6, 10, 5, 13, 14, 17, 15},
    .Medidas = true,
    .CodigosDeMedida = {0, 6, 3, 7, 8, 9, 10, 11, 12, 5, 13, 14, 15, 16, 17, 18, 19, 21, 23},
    .AdverbioRestringido = true,
    .Whose = 5,
    .PosesivoDeFrase = true,
    .AdverbioSinComplementoPreposicional = true,
    .ComaTrasReducida = 1,
    .ComaTrasReducidaExigeSerieLarga = true,
    .BothEnoughOwn = {0, 12, 9, 3, 8},
    .SinBothEnoughOwn = {0, 12, 9},
    .VerboTrasPatronDelGrupo = true,
    .AdjetivoFiltrado = true,
    .SelfOAllTrasSalto = true,
    .SinQueEnSubordinada = true,
    .Participio = 4,
    .FinDeSubordinada = true,
    .CierreCondicional = {0, 3, 12, 11, 9, 10, 8},
    .GrupoAplicado = 12,
    .GrupoRestringido = true,
    .CausativoPorAuxiliar = true,
    .Causativo = 2,
    .FinalDeSerie = 1,
    .FinalDeFrase = true,
};

// Compares from the end and ignores case by setting bit 0x20, which turns an ASCII capital into
// its small letter, so `fin` must be given in small letters. For "themSELVES" and "selves" the
// comparison starts at index 10 - 6 = 4. A text shorter than the ending fails before the
// subtraction could wrap.
bool TerminaEn(std::string_view texto, std::string_view fin) {
  if (texto.size() < fin.size()) return false;
  for (std::size_t i = 0; i < fin.size(); ++i) {
    const char a = texto[texto.size() - fin.size() + i];
    if ((a | 0x20) != fin[i]) return false;
  }
  return true;
}

// The sense's English form ends in "self" or "selves".
bool EsFormaReflexiva(TRegGlobalIng* e, int32_t p, int32_t j) {
  TTira texto(1, 1);
  ObtenerTextoInglesAcepcion(e, p, j, texto);
  // A null text is read as empty, because a string_view must not be built from a null pointer.
  const std::string_view t = texto.Data != nullptr ? texto.Data : "";
  return TerminaEn(t, "self") || TerminaEn(t, "selves");
}

// Looks the level up at each call. After AbrirNivel the same call can name another frame, so a
// reference must not be kept across a level change.
TMarcoDeClausula& MarcoActual(TRegGlobalIng* e) {
  return e->NivelesDeClausula[e->ProfundidadDeClausula].MarcoDeClausula;
}

int32_t Extension(TRegGlobalIng* e, int32_t p, int32_t j) { return ObtenerPalabrasExtraAcepcion(e, p, j); }

// The shorthands every rule here uses, with the caller's pattern buffers.
class TBase {
 public:
  // Both buffers belong to the caller and must hold kBytesDePatronWhoseSelf bytes: Grupo, the
  // measure rules and the conditional closing write into them up to that size.
  TBase(TArchivosDiccionario* c, TRegGlobalIng* e, char* letras, uint8_t* acepciones)
      : c_(c), e_(e), l_{c, e}, letras_(letras), acep_(acepciones) {}

 protected:
  // Read live from the state, so it moves with a commit. Code that needs the place where it
  // started copies it first.
  int32_t C() const { return e_->PalabraActual; }
  bool Es(int32_t p, char letra, uint8_t sub = 0) const { return l_.Es(p, letra, sub); }
  // The sense found by the latest successful word test. Another test replaces it, which is why the
  // rules copy it into a local before they look at other words.
  int32_t Hallada() const { return e_->AcepcionEncontrada; }
  bool Texto(int32_t p, const char* t) const { return l_.Texto(p, t); }
  bool Confirmar(char letra, int32_t acepcion) { return l_.Confirmar(letra, acepcion); }
  // An adverb run and its agreeing verb after p, written into the caller's buffers; `largo_`
  // keeps the run's length (the verb at p + largo_).
  bool Serie(int32_t p, int32_t numero) {
    int32_t forma = 0;
    // Reset before the recognition, so that a failed run leaves a length of 0 and not that of an
    // earlier one.
    largo_ = 0;
    if (!ReconocerSerieDeAdverbios(c_, e_, p, numero, kLimiteDeSerie, letras_, acep_, forma)) {
      return false;
    }
    // A negative value counts as 0, so p + largo_ cannot fall before p. With p = 4 and a value of
    // 2 the verb stands at word 6.
    largo_ = std::max<int32_t>(e_->ValorAdverbiosYParticipio, 0);
    return true;
  }
  // Works like Serie and writes the same buffers and the same `largo_`: calling one after the
  // other loses the first result.
  bool SustantivoYVerbo(int32_t p, int32_t numero) {
    int32_t forma = 0;
    largo_ = 0;
    if (!ReconocerSustantivoYVerbo(c_, e_, p, numero, kLimiteDeSerie, letras_, acep_, forma)) {
      return false;
    }
    largo_ = std::max<int32_t>(e_->ValorAdverbiosYParticipio, 0);
    return true;
  }
  bool Complemento(int32_t p) { return l_.Complemento(p); }
  // Rule group 7 from p with the main verb; `informe_` keeps its out code.
  bool Grupo(int32_t p) {
    uint8_t movido = 0;
    // Cleared first, because ComaYSerie reads the out code even when the group was not found.
    informe_ = 0;
    TPatronCoordinado patron;
    const bool hallado = AplicarReglasAlsoSelfPlease(c_, e_, movido, kGrupoDeReglas, patron,
                                                     informe_, 0, 0, p, e_->VerboDeClausula);
    static_assert(kMaxItemsCoordinados + 1 <= kBytesDePatronWhoseSelf);
    // The pattern is copied out whether or not a rule matched, so after this call the buffers no
    // longer hold the run of an earlier Serie. The assertion above guarantees that the largest
    // pattern and its terminator fit.
    patron.CopiarEn(letras_, acep_);
    return hallado;
  }
  // An adjective phrase from p; its end, -1 none.
  int32_t Adjetival(int32_t p) {
    int32_t fin = -1;
    return l_.Adjetival(p, fin) ? fin : -1;
  }
  bool Frase(int32_t p) { return l_.Frase(p, 0, 0); }
  void AbrirNivel() { AbrirNivelDeClausula(c_, e_); }

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  TLector l_;
  char* letras_;
  uint8_t* acep_;
  int32_t largo_ = 0;
  int32_t informe_ = 0;
};

// Puts back the current word, the retry counter and the end of the assigned letters when the
// step leaves with nothing committed and no restart.
class TResguardo {
 public:
  // TPaso builds this as a member, so the snapshot is taken before the first stage runs, and the
  // destructor acts when the temporary TPaso dies at the end of the entry point's return
  // statement.
  explicit TResguardo(TRegGlobalIng* e)
      : e_(e), palabra_(e->PalabraActual), pases_(e->PasesSinConfirmar) {}
  ~TResguardo() {
    if (activo_) Restaurar();
  }
  TResguardo(const TResguardo&) = delete;
  TResguardo& operator=(const TResguardo&) = delete;
  void Restaurar() {
    e_->PalabraActual = palabra_;
    e_->PasesSinConfirmar = pases_;
    // The assigned letters are a zero-terminated string; ending it at the saved word drops what
    // was assigned from there on.
    e_->LetrasAsignadas[palabra_] = '\0';
  }
  // Turns off the restoring at exit only. An explicit Restaurar still works afterwards, and
  // TrasSalto relies on that.
  void Soltar() { activo_ = false; }

 private:
  TRegGlobalIng* e_;
  int32_t palabra_;
  int32_t pases_;
  bool activo_ = true;
};

// One object serves one call. It holds a reference to its variant, which is safe to keep because
// both variants are constants with static lifetime.
class TPaso : public TBase {
 public:
  TPaso(TArchivosDiccionario* c, TRegGlobalIng* e, const TVariante& v, char* letras,
        uint8_t* acepciones, int32_t* claseVerbal, int32_t q)
      : TBase(c, e, letras, acepciones), v_(v), claseVerbal_(claseVerbal), q_(q) {}

  int32_t Ejecutar(uint8_t modo);

 private:
  // The stages of Ejecutar that can be jumped to. TSalto::kSigue means that no jump has been
  // chosen and is not the kSigue answer of -1 that the stages return.
  enum class TSalto { kSigue, kComplemento, kTrasSalto, kComa };

  // Commits, and any callee that may commit or restart, leave the state as they made it.
  bool Confirmar(char letra, int32_t acepcion) {
    // Released before the attempt, so even a refused commit leaves the state as the callee made
    // it.
    resguardo_.Soltar();
    return TBase::Confirmar(letra, acepcion);
  }
  // Records that the step achieved something. The mark keeps TrasSalto from rewinding, makes
  // ComaYSerie stand aside and lets Final look further; without it Final answers 0.
  void Marcar() {
    e_->IndicadorWhoseSelf = 1;
    nadaHecho_ = false;
  }
  bool Marcado() const { return e_->IndicadorWhoseSelf != 0; }

  int32_t PreguntaPendiente();
  int32_t Auxiliar();
  int32_t Medida();
  int32_t ComasYAdverbios();
  int32_t Posesivo();
  int32_t PosesivoDeFrase();
  int32_t SinComplemento();
  int32_t TrasSalto();
  int32_t ComaYSerie(bool& alFinal);
  int32_t Final();

  const TVariante& v_;
  int32_t* claseVerbal_;
  int32_t q_;
  // Kept apart from the guard: the guard is also released before callees that may turn out to do
  // nothing, while this falls only with a mark.
  bool nadaHecho_ = true;
  // Set only while ProgresoDeClausula is 1; it then blocks the jump to TrasSalto and the early
  // answer for a comma after a reduced clause.
  bool reducida_ = false;
  TResguardo resguardo_{e_};
};

// Lies outside the answers because 0 is one of them: a stage that returns 0 would end the step,
// not pass it on.
constexpr int32_t kSigue = -1;

// Applies to a question whose auxiliary, of kind 1 or 2, is still waiting while the complement is
// open. It looks for a verb expression between that auxiliary and the current word; when there is
// none the step goes on with its guard still set.
int32_t TPaso::PreguntaPendiente() {
  const int32_t aux = e_->ModoDeVerboAuxiliar;
  const int32_t pendiente = e_->PosicionAuxiliarDeRelativo;
  if ((aux != 1 && aux != 2) || e_->ComplementoCerrado != 0 || pendiente < 0 ||
      e_->EsPregunta == 0) {
    return kSigue;
  }
  e_->ValorExpresionesCandidatas = BuscarExpresionVerbal(c_, e_, pendiente, C());
  if (e_->ValorExpresionesCandidatas <= 0) return kSigue;
  resguardo_.Soltar();
  // The waiting auxiliary becomes the clause verb. This and the progress fields below are set
  // before the classification, which takes no verb argument and has to find them in the state. A
  // mapped 0 goes on with these changes kept.
  e_->VerboDeClausula = pendiente;
  e_->UltimaPosicionConExpresion = C();
  e_->DentroDeSubordinada = 1;
  e_->SujetoTrasVerbo = 1;
  e_->ProgresoDeClausula = 3;
  const int32_t r = MapearCodigo(v_.ClasificacionDeComplemento, ClasificarComplementoVerbal(c_, e_, 0));
  return r != 0 ? r : kSigue;
}

// Auxiliary kind 1 ends the step here in either case. A conjunction, alone or after a comma, goes
// to AnalizarThenMaybeNeither, and its 0 selects the conjunction answer: 1 for clauses, 9 for noun
// phrases. "but" after a comma, a nonzero result or no conjunction gives 2 or 3.
int32_t TPaso::Auxiliar() {
  const int32_t c = C();
  const bool conjuncion =
      Es(c, 'B', 1) || (Es(c, ',', 1) && Es(c + 1, 'B', 1) && !Texto(c + 1, "but"));
  if (conjuncion) {
    resguardo_.Soltar();
    if (AnalizarThenMaybeNeither(c_, e_) == 0) return v_.AuxiliarConjuncion;
  }
  return v_.AuxiliarOtra;
}

// Tries class 5 before class 8, so a word with both readings is measured as class 5. A mapped code
// ends the step (code 2 answers 3, code 18 answers 23); 0 means that no measure was found.
int32_t TPaso::Medida() {
  const int32_t c = C();
  int32_t clase = 0;
  if (Es(c, 'A', 5)) {
    clase = 5;
  } else if (Es(c, 'A', 8)) {
    clase = 8;
  } else {
    return kSigue;
  }
  // The reading travels to the measure rules through the pending fields, so their former contents
  // are saved for the case where nothing comes of it.
  const char letra = e_->LetraPendiente;
  const int32_t acepcion = e_->AcepcionPendiente;
  e_->LetraPendiente = 'A';
  e_->AcepcionPendiente = Hallada();
  int32_t concordante = -1;
  resguardo_.Soltar();
  const int32_t r = MapearCodigo(v_.CodigosDeMedida,
                           gLlamadas->MedidasYEdad(
                                     c_, e_, std::span<char>(letras_, kBytesDePatronWhoseSelf), 1,
                                     concordante, clase, kBytesDePatronWhoseSelf - 1,
                                     std::span<uint8_t>(acep_, kBytesDePatronWhoseSelf)));
  if (r != 0) return r;
  // No measure after all: the adjective reading made pending for the measure rules is not
  // the word's, and a later commit must not take it.
  if (e_->LetraPendiente == 'A' && e_->PalabraActual == c) {
    e_->LetraPendiente = letra;
    e_->AcepcionPendiente = acepcion;
  }
  return kSigue;
}

// Takes adverbs of subcategory 1 or 2, with an optional comma before each, until something else
// comes or the subject is found to follow the verb. An adverb marks the step; a comma without an
// adverb after it does not.
int32_t TPaso::ComasYAdverbios() {
  for (;;) {
    if (e_->SujetoTrasVerbo != 0) return kSigue;
    if (Es(C(), ',')) {
      if (!Confirmar(',', Hallada())) return v_.Rechazo;
      if (e_->OrdenInvertido != 0) {
        // The commit has moved on by one, so this asks whether the comma stood at the embedded
        // clause's end: with the end at 5, the comma was word 5 and the current word is 6. The
        // analysis is restarted first and checkpoint 6 put back after it.
        if (C() == e_->FinDeClausulaIncrustada + 1) {
          ReiniciarAnalisis(c_, e_, 1);
          RestaurarPuntoDeControl(c_, e_, 6);
        }
        if (e_->ModoDeVerboAuxiliar == 2 && e_->PosicionAuxiliarDeRelativo >= 0 &&
            e_->VerboDeClausula < 0) {
          // With the embedded clause behind it, the main clause has no verb yet; the waiting
          // auxiliary serves as both its verb and its copula.
          e_->VerboDeClausula = e_->PosicionAuxiliarDeRelativo;
          e_->VerboCopulativo = e_->PosicionAuxiliarDeRelativo;
        }
      }
      // Tested after the possible return to a checkpoint, which can leave the current word before
      // the subject's limit.
      if (C() < e_->LimiteDeSujeto) return v_.Rechazo;
    }
    const int32_t c = C();
    if (!Es(c, 'C', 1) && !Es(c, 'C', 2)) return kSigue;
    // Copied at once, since the text and letter tests below can replace the found sense that the
    // commit needs.
    const int32_t j = Hallada();
    if (v_.AdverbioRestringido && (Texto(c, "there") || e_->ClaseDeContinuacion == 2)) {
      return kSigue;
    }
    if (Es(c, 'G') || e_->ProgresoDeClausula == 1) return kSigue;
    // An adverb with extra words in its sense may be the start of an expression when a noun phrase
    // stands two words on. If the join succeeds, the analysis returns to its start and the step
    // gives the code it uses for restarts.
    if (v_.AdverbioRestringido && !Es(c + 2, 'B') && !Es(c + 2, 'G') && Frase(c + 2) &&
        Extension(e_, c, j) > 0 && UnirExpresionDePalabraAbierta(c_, e_, c)) {
      resguardo_.Soltar();
      RestaurarInicioDeAnalisis(c_, e_);
      return v_.Rechazo;
    }
    if (!Confirmar('C', j)) return v_.Rechazo;
    Marcar();
  }
}

// Decides whether a word with reading 'F', subcategory 3, stands alone or starts a longer
// expression. Signs of an expression lead to a join and a restart; when the join fails, the word
// is committed as 'F' all the same and the frame becomes reflexive.
int32_t TPaso::Posesivo() {
  const int32_t c = C();
  if (!Es(c, 'F', 3)) return kSigue;
  const int32_t pronombre = Hallada();
  e_->LetraPendiente = 'F';
  e_->AcepcionPendiente = pronombre;
  const bool adjetivoLargo = Es(c, 'A') && Extension(e_, c, Hallada()) > 0 && Es(c + 1, 'A') &&
                             !Es(c + 1, 'H');
  const int32_t pendiente = e_->NumeroConcordantePendiente;
  // Without an 'H' reading on the next word it counts as standing alone. With one, an adverb run
  // leading to a verb group must confirm it, and a recognised noun and verb then overrules that.
  bool solo = !Es(c + 1, 'H');
  if (!solo && Serie(c, pendiente)) {
    solo = l_.GrupoVerbal(c + largo_, static_cast<uint8_t>(e_->NivelDeSujetoActual));
  }
  solo = solo && !SustantivoYVerbo(c, pendiente);
  // Reads the buffer as left by whichever recognition ran last. SustantivoYVerbo is skipped when
  // `solo` is already false, so the pattern is then the one from Serie; changing the order of
  // these tests changes the result.
  const bool patronLargo = std::strlen(letras_) > 1;
  if (adjetivoLargo || !(solo || patronLargo)) {
    if (UnirExpresionDePalabraAbierta(c_, e_, c)) {
      resguardo_.Soltar();
      RestaurarInicioDeAnalisis(c_, e_);
      return v_.Rechazo;
    }
  }
  if (!Confirmar('F', pronombre)) return v_.Rechazo;
  MarcoActual(e_).Tipo = kMarcoReflexivo;
  Marcar();
  return kSigue;
}

// The noun-phrase counterpart of Posesivo. It suspects an expression only if the word can also be
// an adjective, and when the join then fails it leaves the word uncommitted and goes on.
int32_t TPaso::PosesivoDeFrase() {
  const int32_t c = C();
  if (!Es(c, 'F', 3)) return kSigue;
  const int32_t pronombre = Hallada();
  bool unir = false;
  if (Es(c, 'A')) {
    if (Frase(c)) {
      // Order matters because of `largo_`: the verb group test uses the length from Serie, while
      // the comparison with 2 uses the one SustantivoYVerbo has just written.
      unir = !Serie(c, 0) ||
             !l_.GrupoVerbal(c + largo_, static_cast<uint8_t>(e_->NivelDeSujetoActual)) ||
             (SustantivoYVerbo(c, e_->NumeroConcordantePendiente) && largo_ < 2) ||
             l_.Sujeto(5, c);
    }
    unir = unir || (Es(c + 1, 'A') && !Es(c + 1, 'H'));
  }
  if (unir) {
    if (UnirExpresionDePalabraAbierta(c_, e_, c)) {
      resguardo_.Soltar();
      RestaurarInicioDeAnalisis(c_, e_);
      return v_.Rechazo;
    }
    return kSigue;
  }
  if (!Confirmar('F', pronombre)) return v_.Rechazo;
  MarcoActual(e_).Tipo = kMarcoReflexivo;
  Marcar();
  return kSigue;
}

// No complement after the current word: the rule groups, a reduced clause or the verb read as
// an adjective, ser/estar after a copula, and the adjective phrase that follows.
int32_t TPaso::SinComplemento() {
  const int32_t c = C();
  const int32_t v = e_->VerboDeClausula;
  // The stage needs a missing complement after the current word. Inside a subordinate clause with
  // a verb, a rule group that matches from the previous word can still veto it through the verb
  // test on the next lines.
  bool entra = !Complemento(c + 1);
  if (entra && v >= 0 && e_->DentroDeSubordinada != 0 && Grupo(c - 1)) {
    // The noun-phrase variant tests the word at the end of the pattern Grupo has just written:
    // with c = 5 and two letters that is 4 + 2 = 6. The clause variant tests the current word.
    const int32_t verbo = v_.VerboTrasPatronDelGrupo
                              ? c - 1 + static_cast<int32_t>(std::strlen(letras_))
                              : c;
    entra = !l_.Mayor(verbo, 'K', 7);
  }
  if (!entra) return kSigue;

  // The kind is set to adjective while the rules run and put back near the end, on the level noted
  // here if it has to return there. Code added between the two sees the temporary kind.
  const uint8_t marco = MarcoActual(e_).Tipo;
  const int32_t nivelDelMarco = e_->ProfundidadDeClausula;
  MarcoActual(e_).Tipo = kMarcoDeAdjetivo;
  bool aplicada = false;
  int32_t salida = 0;
  // The rules are tried only after a word that can be a comma. An out code of 1..4 ends the step
  // in both variants; 0 goes on with `aplicada` set, which skips the level opening and the choice
  // of ser or estar.
  if (Es(c - 1, ',') && !Es(c, 'H')) {
    aplicada = AplicarReglasBothEnoughOwn(c_, e_, v, salida) != 0;
    if (aplicada) {
      resguardo_.Soltar();
      const int32_t r = MapearCodigo(v_.BothEnoughOwn, salida);
      if (r != 0) return r;
    }
  }
  if (!aplicada) {
    if (Es(c - 1, 'L') || e_->LetraLexica[c - 1] == 'A') {
      // The series flag forces number 2; without it the agreeing number that is still pending is
      // used.
      const int32_t numero = e_->BanderaDeSerie != 0 ? 2 : e_->NumeroConcordantePendiente;
      resguardo_.Soltar();
      ReconocerClausulaReducida(c_, e_, c, numero, c);
      uint8_t indicador = 0;
      MedirExpresionDeSujeto(c_, e_, c - 1, indicador);
    }
    // A positive measure means that the previous word can be read as an adjective. If the block
    // above was skipped, the value tested is the one already in the state.
    if (e_->ValorExpresionDeSujeto > 0) {
      int32_t aplicado = 0;
      resguardo_.Soltar();
      ConvertirVerboEnAdjetivo(c_, e_, c - 1, 0, aplicado, 0);
      MarcoActual(e_).Tipo = kMarcoDeAdjetivo;
      AbrirNivel();
    } else if (e_->LimiteDeSujeto < c && marco != kMarcoCausativo) {
      // A clause whose verb comes first (the question clause of "where", "when")
      // keeps its frame: retyped as an adjective level it left its verb behind its
      // subject ("dónde la estación está" in "Do you know where the station is?").
      MarcoActual(e_).Tipo = kMarcoDeAdjetivo;
      AbrirNivel();
    }
    if (v >= 0 && v == e_->VerboCopulativo) {
      // Cleared before the walk, because the inverted-clause test further down compares it with
      // the verb to see whether the choice still has to be made.
      e_->PalabraFijada = -1;
      // The walk stops at the current word: it never runs past the words analysed so far.
      // An article or a noun before any adjective makes the complement a noun
      // phrase ("is a good man"), whose adjectives say nothing of ser or estar.
      // A preposition other than "of" right after the copula makes it a place or a
      // state, as after a pronoun subject ("is in his room" -> "está en su habitación").
      for (int32_t w = e_->VerboCopulativo + 1; w < C(); ++w) {
        const char l = e_->LetrasAsignadas[w];
        if (l == 'I' || l == 'H') break;
        // A possessive opens a noun phrase as an article does: in "is your sister tired" it is
        // the inverted subject's, never the predicate.
        if (l == 'A' && ObtenerSubcategoriaAcepcion(e_, w, e_->AcepcionElegida[w]) == 4) break;
        if (l == 'G') {
          if (w == e_->VerboCopulativo + 1 && !EsTextoInglesAcepcion(e_, w, e_->AcepcionElegida[w], "of")) {
            ElegirSerOEstar(c_, e_, e_->VerboCopulativo, 1);
          }
          break;
        }
        if (e_->LetrasAsignadas[w] == 'A') {
          e_->PalabraAnterior = w;
          ElegirSerOEstar(c_, e_, e_->VerboCopulativo,
                          ClaseDePredicadoParaSerOEstar(
                              c_, e_, w, ObtenerSubcategoriaAcepcion(e_, w, e_->AcepcionElegida[w])));
          break;
        }
      }
    }
    Marcar();
    if (v >= 0) AjustarSubcategoriaDePalabra(c_, e_, v, 6);
  }
  if (!aplicada) {
    // `salida` is 0 unless the rules ran without applying. For clauses 1 goes on and 2 answers 1;
    // for noun phrases they answer 12 and 9.
    const int32_t r = MapearCodigo(v_.SinBothEnoughOwn, salida);
    if (r != 0) return r;
  }
  // A passive report's kind belongs to the clause that starts at its participle: when a level
  // opened meanwhile, it goes back there, not to the new one ("is said to be rich" kept its kind
  // on "said", where the "se dice que" reordering reads it, instead of handing it to "be rich").
  if (e_->ProfundidadDeClausula != nivelDelMarco && marco == kMarcoDeSeDiceQue) {
    e_->NivelesDeClausula[nivelDelMarco].MarcoDeClausula.Tipo = marco;
  } else {
    MarcoActual(e_).Tipo = marco;
  }

  // Read again, because the conversions above may have moved the current word.
  const int32_t w = C();
  const bool copulativa = v >= 0 && v == e_->VerboCopulativo;
  const bool adverbio = Es(w, 'C');
  const int32_t fin = Adjetival(w);
  // An adverb that opens the phrase is taken when a copula precedes or when its sense has no extra
  // words. While the causative flag is set, a phrase ending in a participle is left for other
  // rules.
  bool consumir = fin >= 0 && (copulativa || !adverbio || Extension(e_, w, Hallada()) == 0) &&
                  (e_->IndicadorVerboCausativo == 0 || !l_.Forma(fin, 'A', 20));
  // Replaces the decision above entirely. It leaves out phrases ending in the two measure
  // subcategories, 5 and 8, and phrases after "make" as the verb of a subordinate clause.
  if (v_.AdjetivoFiltrado && fin >= 0) {
    const char antes = w > 0 ? e_->LetrasAsignadas[w - 1] : '\0';
    const bool descartada = (antes == 'H' || antes == 'F') && Es(w - 1, ',') && Es(w, 'H');
    consumir = !descartada && (copulativa || !adverbio || w < fin) && !Es(fin, 'A', 5) &&
               !Es(fin, 'A', 8) &&
               (e_->IndicadorVerboCausativo == 0 || !l_.Forma(fin, 'A', 20)) &&
               (e_->DentroDeSubordinada == 0 || v < 0 ||
                !EsTextoInglesAcepcion(e_, v, e_->AcepcionElegida[v], "make"));
  }
  if (consumir) {
    // On a refusal the guard is not released here, so unless an earlier stage released it the
    // current word returns to where the step began.
    if (ConsumirModificadoresHasta(c_, e_, fin, 1) == 1) return v_.Rechazo;
    resguardo_.Soltar();
    // The walk can stop early at a word it does not accept. What follows applies only when the
    // phrase was taken whole: with its end at 5, the current word must be 6.
    if (C() == fin + 1) {
      const int32_t x = C();
      // In an inverted clause the walk above meets only the subject; the predicate adjective
      // just committed is the one that chooses ser or estar ("is your sister tired").
      if (copulativa && e_->OrdenInvertido != 0 && e_->PalabraFijada != v) {
        for (int32_t a = w; a <= fin; ++a) {
          if (e_->LetrasAsignadas[a] != 'A') continue;
          ElegirSerOEstar(c_, e_, v, ObtenerSubcategoriaAcepcion(e_, a, e_->AcepcionElegida[a]));
          break;
        }
      }
      if (fin > 0 && e_->SujetoTrasVerbo != 0 &&
          (e_->LetrasAsignadas[fin - 1] == 'H' || e_->LetrasAsignadas[fin - 1] == 'A') &&
          l_.Forma(fin, 'A', 20) && Es(x, 'H') && Extension(e_, x, Hallada()) > 0 &&
          !Es(x, 'C')) {
        UnirExpresionDePalabraAbierta(c_, e_, x);
      }
      Marcar();
      uint8_t indicador = 0;
      MedirExpresionDeSujeto(c_, e_, x - 1, indicador);
      // The last word of the phrase is turned from verb to adjective if it measured as one, except
      // where the next word is a 'G' with a complement, which the verb reading may still need.
      if ((!Es(x, 'G') || !Complemento(x)) && e_->ValorExpresionDeSujeto > 0) {
        int32_t aplicado = 0;
        ConvertirVerboEnAdjetivo(c_, e_, x - 1, 0, aplicado, 0);
      }
    }
  }
  // The rule group's flag is cleared on leaving, here and in the later stages, so that it does not
  // colour the next use.
  e_->IndicadorReglasAlsoSelfPlease = 0;
  return kSigue;
}

// Where the adjective-phrase test after the verb jumps to.
int32_t TPaso::TrasSalto() {
  if (v_.SelfOAllTrasSalto) {
    uint8_t abierto = 1;
    const int32_t antes = C();
    if (AnalizarSelfOAll(c_, e_, abierto) == 1) return v_.Rechazo;
    // A return of 0 does not tell whether anything was taken; a moved current word does, and only
    // then is the step marked.
    if (C() != antes) {
      resguardo_.Soltar();
      Marcar();
    }
  } else {
    const int32_t c = C();
    const int32_t v = e_->VerboDeClausula;
    // A word that can also be a 'G' or a 'C' is not tried as an adjective, unless its lexical
    // letter is already 'A' and its subcategory supports it.
    const bool lectura = (!Es(c, 'G') && !Es(c, 'C')) ||
                         (e_->LetraLexica[c] == 'A' && (Es(c, 'A', 1) || l_.Mayor(c, 'A', 8)));
    const int32_t fin = lectura && e_->IndicadorVerboCausativo == 0 ? Adjetival(c) : -1;
    // With a clause verb present, a rule group that matches from the previous word takes
    // precedence over the adjective phrase.
    if (fin >= 0 && !(v >= 0 && Grupo(c - 1))) {
      e_->IndicadorReglasAlsoSelfPlease = 0;
      int32_t salida = 0;
      if (AplicarReglasBothEnoughOwn(c_, e_, v, salida) != 0) {
        resguardo_.Soltar();
        const int32_t r = MapearCodigo(v_.BothEnoughOwn, salida);
        if (r != 0) return r;
        MarcoActual(e_).Tipo = kMarcoDeAdjetivo;
        AbrirNivel();
        Marcar();
      } else {
        if (ConsumirModificadoresHasta(c_, e_, fin, 1) == 1) return v_.Rechazo;
        resguardo_.Soltar();
        // The rules did not apply but left a code. It is answered only after the phrase has been
        // committed: 1 gives the first applied answer, 4 for clauses, and 2 counts as a refusal.
        if (salida == 1) return v_.BothEnoughOwn[1];
        if (salida == 2) return v_.Rechazo;
      }
    }
    e_->IndicadorReglasAlsoSelfPlease = 0;
  }
  // Rewinds explicitly even if the guard was released, since the comma stage must start from the
  // step's first word. This also takes back a comma that ComasYAdverbios committed with no adverb
  // after it.
  if (nadaHecho_) resguardo_.Restaurar();
  return kSigue;
}

// A comma followed by a verb run: a that-less clause, a participle, or the run's own verb.
int32_t TPaso::ComaYSerie(bool& alFinal) {
  alFinal = true;
  const int32_t c = C();
  // Stands aside when the step is marked. The comma test comes last so that the found sense is the
  // comma's and can be copied two lines below.
  if (Marcado() || !Serie(c, e_->NumeroDeSujeto) || !Es(c, ',')) return kSigue;
  // Copied because later recognitions overwrite `largo_`; n still gives the place of the verb
  // after the comma.
  const int32_t n = largo_;
  const int32_t coma = Hallada();
  int32_t fin = -1;
  // Clauses try the reading without "that" everywhere, noun phrases only inside a subordinate
  // clause and after settling the clause joins, which may change the state and therefore releases
  // the guard.
  bool sinQue = !v_.SinQueEnSubordinada || e_->DentroDeSubordinada != 0;
  if (sinQue && v_.SinQueEnSubordinada) {
    resguardo_.Soltar();
    ResolverUnionesDeClausulas(c_, e_, 0);
  }
  sinQue = sinQue && ReconocerClausulaSinQue(c_, e_, c + 1, 1, 0, fin);
  if (sinQue) {
    if (!Confirmar(',', coma)) return v_.Rechazo;
    // The comma is committed before the restart, and the subordinate clause is recognised from the
    // current word that the restart leaves. The answer 8 is the same in both variants.
    ReiniciarAnalisis(c_, e_, 1);
    e_->ParticipioPendiente = 0;
    int32_t p = C();
    ReconocerClausulaSubordinada(c_, e_, p, 0);
    return 8;
  }
  bool confirmar = false;
  const int32_t e = e_->SujetoTrasVerbo != 0 ? Adjetival(c + 1) : -1;
  // The phrase after the comma qualifies if its last word is a participle with no verb form of its
  // own, or has form 0.
  if (e >= 0 && ((l_.Forma(e, 'A', 20) && ObtenerFormaVerbalAcepcion(e_, e, Hallada()) == 0) ||
                 l_.Forma(e, 'A', 0))) {
    int32_t finDeFrase = -1;
    const bool frase = l_.Frase(e + 1, finDeFrase, 0, 0);
    // With no noun phrase after it, or one ending in an 'H' of subcategory 4 or 5, the word is
    // weighed as adjective against participle; otherwise as adjective against verb, with the
    // result reversed.
    const bool participio =
        !frase || Es(finDeFrase, 'H', 4) || Es(finDeFrase, 'H', 5)
            ? CompararRangoAdjetivoParticipio(c_, e_, e, 0, 20)
            : !CompararRangoAdjetivoVerbo(c_, e_, e);
    if (participio) return v_.Participio;
    // The participle reading lost, so the word is fixed as a verb for the passes to come, and the
    // comma is accepted without the tests below.
    e_->LetraLexica[e] = 'K';
    e_->AcepcionPreseleccionada[e] = kSinElegir;
    confirmar = true;
  }
  if (!confirmar) {
    // The comma is left alone only if both conditions hold. The first says that what follows does
    // not clearly carry a clause on; the second that a subject, an enumeration or a noun phrase
    // explains the comma. If the first fails, the second is not evaluated.
    const bool a = (e_->DentroDeSubordinada == 0 && e_->ProgresoDeClausula < 2) ||
                   Es(c + 1, 'H') || !Complemento(c + 2) ||
                   (Es(c + 2, 'H') && !l_.EnRango(c + 2, 'H', 4, 5));
    // The last test writes into the pattern buffers, so from here on they may no longer hold the
    // run found at the start.
    const bool b = a && (e_->NumeroDeSujeto < 1 || e_->SujetoDeClausula != 0 ||
                         (n <= 1 && EsEnumeracionTrasComa(c_, e_, c + n)) ||
                         l_.Sujeto(1, c + 1, fin, 0, 0, 0, 0, e_->NumeroDeSujeto) ||
                         HayFraseNominalConComplemento(c_, e_, c + 1, letras_, acep_));
    if (a && b) return kSigue;
  }
  // The comma is the clause's own: the verb after the run carries the clause on.
  e_->VerboCopulativo = c + n;
  if (!Confirmar(',', coma)) return v_.Rechazo;
  Marcar();
  e_->SalidaDelVerbo = -1;
  e_->VerboDeExpresionPendiente = -1;
  if (v_.FinDeSubordinada && c == e_->FinDeClausulaIncrustada) {
    ReiniciarAnalisis(c_, e_, 1);
    RestaurarPuntoDeControl(c_, e_, 6);
    // The checkpoint has changed the current word, so the run is recognised again from the word
    // before it; the closing rules receive the pattern this leaves in the buffers. Without a run
    // the answer is 3.
    if (!Serie(C() - 1, e_->NumeroDeSujeto)) return 3;
    const int32_t r = gLlamadas->CierreCondicional(c_, e_, letras_, 0, kBytesDePatronWhoseSelf - 1, acep_);
    return r >= 1 && r <= 6 && v_.CierreCondicional[r] != 0 ? v_.CierreCondicional[r] : 3;
  }
  const bool probar = !v_.GrupoRestringido || e_->DentroDeSubordinada != 0 ||
                      e_->ProgresoDeClausula > 0;
  // Starts at the comma, c, and not at the current word, which the commit has already moved past
  // it.
  if (probar && Grupo(c)) {
    AbrirNivel();
    if (ConfirmarPatron(c_, e_, letras_, acep_)) {
      if (e_->ParticipioPendiente != 0) LimpiarMarcaSegunTiempo(e_, e_->VerboDeClausula);
      // The pattern is committed before the clause verb is resolved, since its letters may supply
      // that verb. A result of 1 is a refusal; others give the variant's group answer, 4 or 12.
      if (ResolverVerboDeClausula(c_, e_, 0) != 1) {
        e_->IndicadorReglasAlsoSelfPlease = 0;
        return v_.GrupoAplicado;
      }
    }
    e_->IndicadorReglasAlsoSelfPlease = 0;
    return v_.Rechazo;
  }
  e_->IndicadorReglasAlsoSelfPlease = 0;
  // `probar` is tested again because `informe_` belongs to this comma only if Grupo ran just
  // above; otherwise it is left from an earlier stage.
  if (probar && informe_ == 2) return v_.Rechazo;
  return kSigue;
}

// Chooses the answer once the stages are through. An unmarked step gives 0, as does one with no
// verb run ahead; otherwise the run decides between causative, participle and the ordinary end of
// a series.
int32_t TPaso::Final() {
  const int32_t v = e_->VerboDeClausula;
  // Filled before the first return, so the noun-phrase caller gets the verb's class even when the
  // answer is 0; a clause without a verb gives 0.
  if (claseVerbal_ != nullptr) {
    *claseVerbal_ = v >= 0 ? ObtenerAtributo2InglesAcepcion(e_, v, e_->AcepcionElegida[v]) : 0;
  }
  if (!Marcado()) return 0;
  const int32_t c = C();
  const bool causativo = v >= 0 && EsVerboCausativo(c_, e_, v, e_->AcepcionElegida[v]);
  const bool abierta = v_.CausativoPorAuxiliar
                           ? e_->PreguntaDeClausula == 0 &&
                                 (e_->ModoDeVerboAuxiliar > 2 || causativo)
                           : e_->SujetoTrasVerbo != 0 && causativo;
  // The run is looked for from the word before the current one, with number 2. With the current
  // word at 7 and a run of 2, the verb is word 6 + 2 = 8.
  if (e_->ModoDeClausula == 0 && abierta && MarcoActual(e_).Tipo != kMarcoCausativo &&
      Serie(c - 1, 2)) {
    const int32_t verbo = c - 1 + largo_;
    const bool presente =
        EsVerboEnPresente(c_, e_, verbo) ||
        (v_.CausativoPorAuxiliar && e_->ModoDeVerboAuxiliar == 3 &&
         l_.Forma(verbo, 'K', tiempo::kFuturo));
    if (presente) return v_.Causativo;
  }
  // The subject's own number wins when known; then the series flag forces 2; the pending agreeing
  // number is the last resort.
  const int32_t numero = e_->NumeroDeSujeto > 0   ? e_->NumeroDeSujeto
                         : e_->BanderaDeSerie != 0 ? 2
                                                   : e_->NumeroConcordantePendiente;
  int32_t largo = 0;
  if (Serie(c, numero) && Es(c, ',')) {
    const int32_t coma = Hallada();
    if (e_->SujetoTrasVerbo != 0 &&
        ((l_.Forma(c + 1, 'A', 20) && ObtenerFormaVerbalAcepcion(e_, c + 1, Hallada()) == 0) ||
         l_.Forma(c + 1, 'A', 0)) &&
        Frase(c + 2)) {
      return v_.Participio;
    }
    if (!Confirmar(',', coma)) return v_.Rechazo;
    // After the commit the comma is the word before the current one, so the run is measured again
    // from there. If it is no longer found, the length 0 makes the test below fall on the comma
    // itself.
    largo = Serie(C() - 1, e_->NumeroDeSujeto) ? largo_ : 0;
  } else if (!Serie(c - 1, e_->NumeroDeSujeto)) {
    return 0;
  } else {
    largo = largo_;
  }
  // With the comma at 5, the current word is 6, and a run of 2 puts the verb at 6 - 1 + 2 = 7.
  const int32_t fin = C() - 1 + largo;
  const bool participio = l_.Forma(fin, 'A', 20);
  if (v_.FinalDeFrase) {
    // Started progress, a nonzero q or a word that is no participle gives the ordinary answer, 1.
    // Past this line the causative flag alone decides between 4 and 1.
    if (e_->ProgresoDeClausula != 0 || q_ != 0 || !participio) return v_.FinalDeSerie;
    e_->SalidaDelVerbo = -1;
    return e_->IndicadorVerboCausativo != 0 ? v_.Participio : v_.FinalDeSerie;
  }
  if (e_->ProgresoDeClausula == 0 && participio) {
    e_->SalidaDelVerbo = -1;
    if (e_->IndicadorVerboCausativo != 0) return v_.Participio;
  }
  return v_.FinalDeSerie;
}

// Runs the stages in a fixed order, since each relies on the readings before it having been
// refused. The mark in the state is cleared first, so a mark seen later comes from this step.
int32_t TPaso::Ejecutar(uint8_t modo) {
  e_->IndicadorWhoseSelf = 0;
  int32_t r = kSigue;
  if (v_.ExpresionDePreguntaPendiente) {
    r = PreguntaPendiente();
    if (r != kSigue) return r;
  }
  // Mode 1 goes straight to the comma stage, in the clause variant only; the noun-phrase entry
  // passes 0.
  TSalto salto = modo == 1 && !v_.ExpresionDePreguntaPendiente ? TSalto::kComa : TSalto::kSigue;
  if (salto == TSalto::kSigue) {
    const int32_t c = C();
    if (e_->ModoDeVerboAuxiliar == 1) return Auxiliar();
    if (Es(c, 'M')) return 0;
    if (v_.ThenSeDetiene && e_->VerboDeClausula >= 0 && Es(c, 'C') && Texto(c, "then") &&
        Grupo(c)) {
      return 0;
    }
    if (e_->ComplementoCerrado == 0) {
      r = MapearCodigo(v_.Accion, gLlamadas->AccionDeComplemento(c_, e_));
      if (r != 0) return r;
    }
    if (v_.Medidas) {
      r = Medida();
      if (r != kSigue) return r;
    }
    // The current word is read again because the measure rules may have moved it.
    if (Es(C(), 'A', 2) || Es(C(), 'B', 2)) return 0;
    r = ComasYAdverbios();
    if (r != kSigue) return r;
    // "whose" + noun phrase opens a clause on the adjective.
    const int32_t w = C();
    if (Es(w, 'A') && Texto(w, "whose") && Frase(w + 1)) {
      e_->AcepcionPendiente = Hallada();
      resguardo_.Soltar();
      return IniciarClausulaConAdjetivo(c_, e_) == 1 ? v_.Rechazo : v_.Whose;
    }
    // A reflexive sets the frame kind before the commit, so the kind is already in place while the
    // commit runs.
    if (Es(w, 'C', 12) && EsFormaReflexiva(e_, w, Hallada())) {
      const int32_t j = Hallada();
      MarcoActual(e_).Tipo = kMarcoReflexivo;
      if (!Confirmar('C', j)) return v_.Rechazo;
      Marcar();
    }
    r = v_.PosesivoDeFrase ? PosesivoDeFrase() : Posesivo();
    if (r != kSigue) return r;
    salto = TSalto::kComplemento;
  }
  if (salto == TSalto::kComplemento) {
    // An adjective phrase right after the verb.
    const int32_t c = C();
    const int32_t e = Adjetival(c);
    bool tras = e >= 0 && Es(e + 1, 'G');
    if (e_->ProgresoDeClausula == 1) {
      tras = false;
      // With progress 1 a reduced clause is tried at the current word. The guard is released
      // because that recognition may change the state whatever it returns.
      resguardo_.Soltar();
      reducida_ = ReconocerClausulaReducida(c_, e_, c, e_->NumeroDeSujeto, c);
    }
    const bool adjetivo = Es(e, 'A');
    const bool a = !adjetivo || Extension(e_, c, Hallada()) == 0;
    bool b = !l_.Forma(e, 'A', 20) ||
             (e_->ModoDeVerboAuxiliar != 0 && e_->ModoDeVerboAuxiliar != 2);
    if (!b && e_->ConstruccionDeGrado != 0 && l_.Forma(e, 'K', 2, -1)) {
      b = ObtenerPersonaAcepcion(e_, e, Hallada()) != 3;
    }
    const bool d = c == 0 || !Es(c - 1, ',') || (!Es(e, 'A', 1) && !l_.Mayor(e, 'A', 9));
    const bool f = e < 0 || e_->LetraLexica[e] != 'A' || (!Es(e, 'A', 1) && !l_.Mayor(e, 'A', 7));
    // Jumps over SinComplemento when the phrase is a plain one: no extra words, no unexplained
    // participle, no suspicious comma before it, no 'G' after it and no reduced clause. A missing
    // phrase, -1, is excluded by the e >= 0 test.
    const bool salta = a && b && d && f && !tras && !reducida_ && e >= 0 &&
                       (Frase(e) || Es(e, 'C'));
    salto = salta ? TSalto::kTrasSalto : TSalto::kSigue;
    if (!salta) {
      // An adverb before a verb run.
      const int32_t w = C();
      if (e_->ComplementoPendiente != 0 && Es(w, 'C')) {
        const int32_t j = Hallada();
        const bool preposicional =
            v_.AdverbioSinComplementoPreposicional && Es(w, 'G') && Complemento(w + 1);
        // The adverb is taken if a verb run follows it or no complement starts there. It opens a
        // level and goes directly to the comma stage, skipping the adjective phrase.
        if (!preposicional && (Serie(w, e_->NumeroDeSujeto) || !Complemento(w))) {
          if (!Confirmar('C', j)) return v_.Rechazo;
          AbrirNivel();
          Marcar();
          salto = TSalto::kComa;
        }
      }
    }
    if (salto == TSalto::kSigue) {
      const int32_t w = C();
      if (e_->ProgresoDeClausula == 1 && !reducida_ && Serie(w - 1, e_->NumeroDeSujeto) &&
          Es(w - 1, ',')) {
        // For noun phrases a pattern of a single letter is not enough if the current word can also
        // be an adverb; the stage below then handles it.
        const bool largo = !v_.ComaTrasReducidaExigeSerieLarga ||
                           std::strlen(letras_) != 1 || !Es(w, 'C');
        if (largo) {
          e_->IndicadorWhoseSelf = 1;
          return v_.ComaTrasReducida;
        }
      }
      r = SinComplemento();
      if (r != kSigue) return r;
      salto = TSalto::kTrasSalto;
    }
    if (salto == TSalto::kTrasSalto) {
      r = TrasSalto();
      if (r != kSigue) return r;
    }
  }
  bool alFinal = true;
  r = ComaYSerie(alFinal);
  if (r != kSigue) return r;
  return Final();
}

}  // namespace

// Null brings the real callees back. The pointer is stored and the table is not copied, so the
// table must live as long as steps may use it.
void SustituirLlamadasWhoseSelf(const TLlamadasWhoseSelf* llamadas) {
  gLlamadas = llamadas != nullptr ? llamadas : &kLlamadasReales;
}

int32_t AnalizarWhoseSelf(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t modo,
                          char* letras, uint8_t* acepciones) {
  return TPaso(contexto, estado, kClausula, letras, acepciones, nullptr, 0).Ejecutar(modo);
}

int32_t AnalizarThenThereWhose(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               char* letras, uint8_t* acepciones, int32_t& claseVerbal,
                               int32_t q) {
  // Set before the step, because its early answers return without reaching the place where the
  // class is filled.
  claseVerbal = 0;
  return TPaso(contexto, estado, kFraseNominal, letras, acepciones, &claseVerbal, q).Ejecutar(0);
}

// Commits adverbs, adjectives, commas and conjunctions from the current word up to `last`. It
// returns 1 if a commit is refused and 0 otherwise, even when it stops early, so a caller that
// needs the whole phrase must check that the current word is last + 1.
int32_t ConsumirModificadoresHasta(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t last, int32_t openclause) {
  const TLector l{contexto, estado};
  const int32_t inicio = estado->PalabraActual;
  // Each word is committed at the current word; a word that is none of these ends the run, so
  // that the commits never drift away from the word tested.
  for (int32_t i = inicio; i <= last && i == estado->PalabraActual; ++i) {
    char letra = '\0';
    int32_t j = -1;
    if ((i == inicio || l.Es(i - 1, ',')) && l.Es(i, 'C') && l.Texto(i, "that")) {
      letra = 'C';
      j = estado->AcepcionEncontrada;
    } else if (i == inicio && l.Es(i, 'C') &&
               (l.Texto(i, "this") || l.Texto(i, "so") || l.Texto(i, "as"))) {
      letra = 'C';
      j = estado->AcepcionEncontrada;
      if (l.Texto(i, "so")) {
        // "so" before a modifier prefers the sense translated "tan"; 255 means that there is none,
        // and the sense found first is kept.
        const uint8_t tan = BuscarAcepcionPorTraduccion(estado, i, "tan", 'C');
        if (tan != 255) j = tan;
      }
    } else if (i < last && l.Es(i, 'C')) {
      // The sense is saved before the next words are tested. An adverb counts only if an adjective
      // or adverb follows, directly or after a comma or conjunction; otherwise the word gets a
      // second chance as an adjective below, with its sense read anew.
      j = estado->AcepcionEncontrada;
      if (l.Es(i + 1, 'A') || l.Es(i + 1, 'C') ||
          ((l.Es(i + 1, ',') || l.Es(i + 1, 'B', 1)) && l.Es(i + 2, 'C'))) {
        letra = 'C';
      }
    }
    if (letra == '\0') {
      if (l.Es(i, 'A')) {
        letra = 'A';
      } else if (l.Es(i, ',')) {
        letra = ',';
      } else if (l.Es(i, 'B', 1)) {
        letra = 'B';
      } else {
        break;
      }
      j = estado->AcepcionEncontrada;
    }
    if (!l.Confirmar(letra, j)) return 1;
  }
  // A level is opened only on a frame with no kind yet, so a kind set by a caller such as
  // SinComplemento is kept and no second level is added.
  if (openclause != 0 && last >= inicio && MarcoActual(estado).Tipo == 0) {
    MarcoActual(estado).Tipo = kMarcoDeAdjetivo;
    AbrirNivelDeClausula(contexto, estado);
  }
  return 0;
}

// Tells whether the noun phrase that starts with an adjective at `posicion` has a continuation: a
// comma with a verb run, or else a complement whose end can be found. With the phrase ending at 6,
// word 7 is examined. The buffers are overwritten when the run is tried.
bool HayFraseNominalConComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t posicion, char* letras, uint8_t* acepciones) {
  const TLector l{contexto, estado};
  int32_t fin = -1;
  if (!l.Es(posicion, 'A') || !l.Frase(posicion, fin, 0, 0)) return false;
  const int32_t f = fin + 1;
  int32_t forma = 0;
  if (!l.Es(f, ',') || !ReconocerSerieDeAdverbios(contexto, estado, f, estado->NumeroDeSujeto,
                                                  kLimiteDeSerie, letras, acepciones, forma)) {
    int32_t p = f;
    return BuscarFinDeComplemento(contexto, estado, false, p,
                                  static_cast<uint8_t>(estado->NumeroDeSujeto), 0);
  }
  return true;
}

// Handles a reflexive or "all", with the adverbs that may come before "all". It returns 1 for a
// refused commit and 0 otherwise, so the caller learns from the current word whether something was
// taken; `abierto` is cleared only when it was.
int32_t AnalizarSelfOAll(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t& abierto) {
  const TLector l{contexto, estado};
  const int32_t inicio = estado->PalabraActual;
  char letras[kBytesDePatronWhoseSelf] = {};
  uint8_t acepciones[kBytesDePatronWhoseSelf] = {};
  int32_t n = 0;
  bool cabe = true;
  auto agregar = [&](char letra) {
    // Keeps the last byte free; the buffers start zeroed, so the pattern remains terminated.
    // Overflow is only noted here, because it matters solely if "all" ends the run.
    if (n + 1 >= kBytesDePatronWhoseSelf) {
      cabe = false;
      return;
    }
    letras[n] = letra;
    // Takes the sense of the latest test, so the lambda must be called directly after the test
    // that accepted the word.
    acepciones[n] = static_cast<uint8_t>(estado->AcepcionEncontrada);
    ++n;
  };
  int32_t p = inicio;
  for (;;) {
    bool adverbio = l.Es(p, 'C') && ObtenerTipoPluralAcepcion(estado, p, estado->AcepcionEncontrada) != 1;
    if (!adverbio) adverbio = l.Es(p, 'C', 8);
    if (!adverbio || l.Texto(p, "all")) break;
    agregar('C');
    // A conjunction or comma after the adverb joins the run: two adverbs with a comma between them
    // give the pattern "C,C".
    if (l.Es(p + 1, 'B', 1)) {
      agregar('B');
      ++p;
    } else if (l.Es(p + 1, ',', 1)) {
      agregar(',');
      ++p;
    }
    ++p;
  }
  const bool todos = l.Es(p, 'C') && l.Texto(p, "all");
  // A run longer than the buffer is left alone.
  if (todos && !cabe) return 0;
  // The adverbs are committed only when "all" follows them; without it the run has merely been
  // looked at and the current word stays put.
  if (todos && n > 0 && !ConfirmarPatron(contexto, estado, letras, acepciones)) return 1;
  const int32_t c = estado->PalabraActual;
  int32_t reflexiva = -1;
  if (l.Es(c, 'C', 12) && EsFormaReflexiva(estado, c, estado->AcepcionEncontrada)) {
    reflexiva = estado->AcepcionEncontrada;
  }
  int32_t largo = 0;
  const bool conAll = reflexiva < 0 && l.Es(c, 'C') && l.Texto(c, "all") && l.Serie(c, 0, largo);
  if (conAll) reflexiva = estado->AcepcionEncontrada;
  if (reflexiva >= 0) {
    const int32_t v = estado->VerboDeClausula;
    // 255 stands for no verb and therefore no person to compare. A verb with tense 0 and person 0
    // borrows the person of the previous verb, when there is one.
    int32_t persona = 255;
    if (v >= 0) {
      const int32_t j = estado->AcepcionElegida[v];
      persona = ObtenerPersonaAcepcion(estado, v, j);
      const int32_t previo = estado->PosicionVerboAnterior;
      if (ObtenerTiempoVerbalAcepcion(estado, v, j) == 0 && persona == 0 && previo >= 0) {
        persona = ObtenerPersonaAcepcion(estado, previo, estado->AcepcionElegida[previo]);
      }
    }
    int32_t reflexivo = 0;
    if (estado->SujetoTrasVerbo != 0 && l.Es(c, 'F', 2)) {
      const int32_t pronombre = estado->AcepcionEncontrada;
      const int32_t clase = ObtenerClasePronombreObjeto(contexto, estado, c, reflexivo);
      // The pronoun must refer back to the verb's person; class 7 also matches person 3. It is
      // then committed as a pronoun with "por" inserted at its word, not as a reflexive adverb.
      if ((clase == persona || (persona == 3 && clase == 7)) && reflexivo != 0) {
        TSalidaDePalabra& salida = estado->Salidas[c];
        salida.ClaseDeInsercion = 1;
        salida.TextoInsertado.AssignPChar("por");
        if (!l.Confirmar('F', pronombre)) return 1;
        abierto = 0;
        return 0;
      }
    }
    MarcoActual(estado).Tipo = kMarcoReflexivo;
    if (!l.Confirmar('C', reflexiva)) return 1;
    estado->IndicadorWhoseSelf = 1;
    abierto = 0;
    return 0;
  }
  // The adverbs before "all" were committed, but "all" led to nothing, so the current word and the
  // end of the assigned letters go back to the start.
  if (todos) {
    estado->PalabraActual = inicio;
    estado->LetrasAsignadas[inicio] = '\0';
  }
  return 0;
}

}  // namespace parlino
