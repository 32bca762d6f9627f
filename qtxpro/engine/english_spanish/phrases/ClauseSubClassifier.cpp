/*
 * Works out what the words at the cursor do in the current clause and answers with a step code for
 * the caller. A loop runs stages, each naming the next one: a pass splits on whether the clause
 * has a subject, then come the verb group, its commit, the complement and the closing. Recognisers
 * answer with codes of their own, which one table per recogniser turns into a step code, a jump to
 * another stage or a restart. The stages share the sentence state, where the cursor, letters and
 * senses live, and a small pattern buffer that must be filled before the stages that commit it. A
 * restart asked for by a table is taken up when something changed since the last mark. Three
 * helpers at the end settle links left pending earlier, such as a Spanish "que".
 */
#include "qtxpro/engine/english_spanish/phrases/ClauseSubClassifier.h"

#include <array>
#include <cstring>
#include <span>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveAdverbGroup.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseComplementStep.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseVerbResolution.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseWithSubject.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedClauseVerbs.h"
#include "qtxpro/engine/english_spanish/clauses/InversionTests.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/PersonAccumulation.h"
#include "qtxpro/engine/english_spanish/clauses/PredicateAgreement.h"
#include "qtxpro/engine/english_spanish/clauses/PurposeClauses.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/SmallClauseTests.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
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
#include "qtxpro/engine/english_spanish/parse/VerbRules.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseJoins.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ComplementClassification.h"
#include "qtxpro/engine/english_spanish/phrases/NounWithGerund.h"
#include "qtxpro/engine/english_spanish/phrases/PendingAuxiliary.h"
#include "qtxpro/engine/english_spanish/phrases/PredicateChains.h"
#include "qtxpro/engine/english_spanish/phrases/VerbAsAdjective.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseComplementDispatcher.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/HaveLeft.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/ThatAndClauseClosing.h"
#include "qtxpro/engine/english_spanish/word_order/WhoseSelfStep.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

// True straight away when the word fails the F test with bound 2. Otherwise the next word decides:
// if it can be G, a noun phrase must follow it and end in a word of semantic type 3; if not, the
// word's own sense must have subcategory 9. A null state gives false, and the last parameter is
// not used.
bool PronombreDesignaPersona(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra,
                             int32_t) {
  if (estado == nullptr) return false;
  if (!PuedeSerCategoriaConSubcategoriaMayor(contexto, estado, palabra, 'F', 2)) return true;
  // Kept now because a category test leaves its sense in AcepcionEncontrada, so the G test on the
  // next word could replace it before the subcategory is read.
  const int32_t acepcion = estado->AcepcionEncontrada;
  if (PuedeSerCategoria(contexto, estado, palabra + 1, 'G', 0)) {
    int32_t fin = -1;
    return ReconocerFraseNominal(contexto, estado, palabra + 2, palabra + 2, fin, 0, 0) &&
           ObtenerTipoSemanticoDePalabra(contexto, estado, fin) == 3;
  }
  return ObtenerSubcategoriaAcepcion(estado, palabra, acepcion) == 9;
}

namespace {

// Where a recogniser's code leads besides a plain step code.
enum Destino : int32_t {
  // The jump values are negative so that they cannot be mistaken for step codes, which are 0 or
  // more in every table.
  kOtraPasada = -100,  // a new pass of the verb stages
  kSigue = -101,       // the next stage
  kEntrada = -102,     // the clause-complement entry again
  kPruebaFinal = -103,
  kEtapaGrupoVerbalFin = -104,
  kEtapaParticipioObjeto = -105,
};

// One table per recogniser: entries 0..17, then the row for any other code.
using Tabla = std::array<int32_t, 19>;
// One-letter names keep the tables readable as rows: F final test, S next stage, A another pass, E
// the entry.
constexpr int32_t F = kPruebaFinal, S = kSigue, A = kOtraPasada, E = kEntrada;
// The index is the recogniser's code and the cell is where it leads. Here code 1 ends the run with
// step 4, code 7 asks for another pass, and code 0 or anything from 15 up goes to the final test.
constexpr Tabla kComplementoDeClausula = {F, 4, 10, 1, 3, 7, 6, A, 5, 8, 12, 13, 14, 15, 16, F, F, F, F};
// Codes 0 and 17 and the last row mean "go on", so callers must look for kSigue before handing the
// code to Llevar.
constexpr Tabla kClasificacionDeComplemento = {S, 5,  1,  6,  A,  7,  8, 4, 3, 12,
                                               13, 14, 16, 19, 15, 20, 17, S, S};
constexpr Tabla kComplementoVerbal = {S, 7, 6, A, 5, 1, 8, 3, 13, 14, 4, 12, 15, 16, S, S, S, S, S};
// There is no "go on" here: code 6 asks for another pass and every other code ends the run, code 0
// with step 1.
constexpr Tabla kCierreCondicional = {1, 1, 3, 4, 7, 8, A, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
// The last row is itself a restart, which is why Llevar checks a second time for a change. Codes 6
// and 7 jump into the middle of the stages instead of ending the run.
constexpr Tabla kWhoseSelf = {E, 7, 1, 12, 3, E, kEtapaGrupoVerbalFin, kEtapaParticipioObjeto, A, 4,
                              10, 6, 5, 8, 13, 14, 16, 15, E};
// The last row is step 0, so a new pass (code 8) that is refused ends the run with 0.
constexpr Tabla kThenMaybeNeither = {7, 11, 1, 17, 12, 6, 18, 5, A, 8, 4, 3, 13, 14, 16, 19, 15, 10, 0};

// Negative codes and codes above 17 both take the last row, so the index stays within the 19
// cells. For instance -1 and 40 both read t[18].
int32_t Traducir(const Tabla& t, int32_t codigo) {
  return codigo >= 0 && codigo <= 17 ? t[static_cast<size_t>(codigo)] : t[18];
}

// Without a detour the order is Pasada, GrupoVerbal, AuxiliarHave, TrasGrupo, Cierre. WhoseSelf
// can be entered from several stages and can lead back into AuxiliarHave or ParticipioObjeto.
enum class Etapa {
  Entrada,
  Pasada,
  GrupoVerbal,    // the verb group (J)
  AuxiliarHave,   // the have auxiliary (K)
  TrasGrupo,      // after the verb group (L)
  ParticipioObjeto,
  WhoseSelf,
  Cierre,
  CierreMarcas,   // the closing from its second step
  PruebaFinal,
};

// State machine for one call. A stage method returns the next stage and signals the end through
// `terminado_`, having put the answer in `resultado`; the stage it returns at that moment is not
// run. Whatever one stage must hand to a later one travels in the fields or in the sentence state.
class Subclasificador {
 public:
  Subclasificador(TArchivosDiccionario* c, TRegGlobalIng* e) : c_(c), e_(e) {}

  // Mode 1 starts at the clause-complement recogniser, other values at the pass. The first Marcar
  // gives restarts something to compare with, so a recogniser that asks to start over without
  // having touched anything is refused the first time too.
  int32_t Ejecutar(uint8_t modo) {
    Etapa etapa = modo == 1 ? Etapa::Entrada : Etapa::Pasada;
    Marcar();
    int32_t resultado = 0;
    for (;;) {
      switch (etapa) {
        case Etapa::Entrada: {
          const int32_t codigo = AnalizarComplementoDeClausula(c_, e_);
          if (!Llevar(kComplementoDeClausula, codigo, etapa, resultado)) return resultado;
          break;
        }
        case Etapa::Pasada: etapa = Pasada(resultado); break;
        case Etapa::GrupoVerbal: etapa = GrupoVerbal(resultado); break;
        case Etapa::AuxiliarHave: etapa = AuxiliarHave(resultado); break;
        case Etapa::TrasGrupo: etapa = TrasGrupo(resultado); break;
        case Etapa::ParticipioObjeto: etapa = ParticipioObjeto(resultado); break;
        case Etapa::WhoseSelf: {
          // The pattern buffers go along because this recogniser can send control to AuxiliarHave,
          // which reads them without filling them again.
          const int32_t codigo =
              AnalizarWhoseSelf(c_, e_, codigoWhoseSelf_, letras_.data(), acep_.data());
          if (!Llevar(kWhoseSelf, codigo, etapa, resultado)) return resultado;
          break;
        }
        case Etapa::Cierre: etapa = Cierre(resultado, true); break;
        case Etapa::CierreMarcas: etapa = Cierre(resultado, false); break;
        case Etapa::PruebaFinal: etapa = PruebaFinal(resultado); break;
      }
      if (terminado_) return resultado;
    }
  }

 private:
  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  // Letters of the current pattern, one per word. Serie asks for at most 7, so the eighth cell
  // stays zero and strlen in Largo finds its end.
  std::array<char, 8> letras_{};
  // The sense for the letter at the same index in `letras_`; the two are filled and committed
  // together.
  std::array<uint8_t, 8> acep_{};
  bool terminado_ = false;
  // Limit on the restarts requested through a table. Beyond it the table's last row replaces the
  // restart.
  static constexpr int32_t kMaxReinicios = kMaxPalabrasPorOracion;
  int32_t reinicios_ = 0;
  int32_t inicioPatron_ = 0;   // first word of the pattern in the work arrays
  // Set once the pattern has been committed, so that TrasGrupo does not commit the same words a
  // second time. Serie clears it for each new pattern.
  bool patronConfirmado_ = false;
  // Raised in SinSujeto when the main verb can take an object with a verb of its own, and read in
  // ParticipioObjeto, where it leaves a subject pending.
  bool causativo_ = false;
  // The main verb's second attribute as SinSujeto found it. ParticipioObjeto compares it with 15
  // later, when the verb may have been given a different sense.
  int32_t atributo2_ = 0;
  // The subject level as it was before TrasGrupoVerbalConfirmado closes levels; a later test there
  // needs the earlier value.
  int32_t nivelGuardado_ = 0;
  // Argument for the WhoseSelf stage, kept in a field because the stage is run by the loop and not
  // called directly.
  uint8_t codigoWhoseSelf_ = 0;
  int32_t marcaDeConfirmaciones_ = 0;
  int32_t marcaDePalabra_ = 0;
  uint64_t marcaDeLecturas_ = 0;

  // Read afresh on each call, since a commit moves the cursor. Code that needs the old position
  // copies it into a local first.
  int32_t C() const { return e_->PalabraActual; }
  // Negative while the clause has no main verb, so uses as an index are guarded with `>= 0`.
  int32_t M() const { return e_->VerboDeClausula; }
  // When this succeeds the matching sense is in AcepcionEncontrada. In a chain joined by `||` that
  // is the sense of the test that held, so take it before making another test.
  bool Puede(int32_t p, char letra, uint8_t sub = 0) const {
    return PuedeSerCategoria(c_, e_, p, letra, sub);
  }
  bool Texto(int32_t p, int32_t j, const char* t) const { return EsTextoInglesAcepcion(e_, p, j, t); }
  // Valid right after a successful Puede on the same word, because it compares the sense that test
  // left behind.
  bool TextoHallado(int32_t p, const char* t) const { return Texto(p, e_->AcepcionEncontrada, t); }
  int32_t Largo() const { return static_cast<int32_t>(std::strlen(letras_.data())); }

  // A run of adverbs and a verb from q, into the work arrays (at most 7).
  bool Serie(int32_t q, int32_t numero, int32_t maximo = 7) {
    // Cleared first so that a failed search cannot leave letters of an earlier pattern. The
    // pattern starts at the word after q, which is why callers pass the cursor minus one to begin
    // at the cursor.
    letras_.fill(0);
    inicioPatron_ = q + 1;
    patronConfirmado_ = false;
    int32_t forma = 0;
    return ReconocerSerieDeAdverbios(c_, e_, q, numero, maximo, letras_.data(), acep_.data(), forma) &&
           letras_[0] != '\0';
  }
  // Looks ahead with buffers of its own. The pattern held in the fields, its start and its
  // committed mark stay as they were, so this can be called between finding a pattern and
  // committing it.
  bool SerieAparte(int32_t q, int32_t numero) const {
    std::array<char, 8> l{};
    std::array<uint8_t, 8> a{};
    int32_t forma = 0;
    return ReconocerSerieDeAdverbios(c_, e_, q, numero, 7, l.data(), a.data(), forma) && l[0] != '\0';
  }
  bool Complemento(int32_t p) const {
    uint8_t partido = 0;
    return BuscarComplemento(c_, e_, partido, e_->CabezaDeListaDeComplemento, e_->CabezaDeComplemento,
                             false, false, false, p, false);
  }
  // The commit takes its letter and sense from the two pending fields, so both are set first. On
  // false the callers here end the run with step 7.
  bool Confirmar(char letra, int32_t acepcion) {
    e_->LetraPendiente = letra;
    e_->AcepcionPendiente = acepcion;
    return ConfirmarPalabraYAvanzar(c_, e_);
  }
  bool ConfirmarElPatron() {
    patronConfirmado_ = true;
    return ConfirmarPatron(c_, e_, letras_.data(), acep_.data());
  }
  // Last word of the pattern: start 5 with two letters gives 6. For an empty pattern it is the
  // word before the start, so check the length first.
  int32_t FinPatron() const { return inicioPatron_ + Largo() - 1; }
  // Sense of the pattern's last word, normally its verb; 0 when the pattern is empty.
  int32_t SentidoFinal() const { return Largo() > 0 ? acep_[static_cast<size_t>(Largo() - 1)] : 0; }
  // The level being left is marked as type 10 before the new one opens, while the depth still
  // points at it. Cierre looks for that type to decide whether the clause may be closed.
  void AbrirNivel() {
    e_->NivelesDeClausula[e_->ProfundidadDeClausula].MarcoDeClausula.Tipo = 10;
    AbrirNivelDeClausula(c_, e_);
  }
  int32_t Anterior() { return BuscarPalabraAnterior(e_, C(), 1); }
  // The returned stage is a filler: Ejecutar checks `terminado_` before going round again.
  Etapa Terminar(int32_t& resultado, int32_t valor) {
    resultado = valor;
    terminado_ = true;
    return Etapa::PruebaFinal;
  }

  // What a new pass compares against: the commits, the cursor and every word's reading.
  uint64_t Lecturas() const {
    // Folds the readings into one number. Each value is mixed by xor and then a multiplication, so
    // the order counts and swapping the readings of two words gives a different result; the
    // unsigned product simply wraps.
    uint64_t h = 1469598103934665603ULL;
    auto mezclar = [&](uint64_t v) { h = (h ^ v) * 1099511628211ULL; };
    // Goes through every slot up to kUltimaPalabra and not just the words of this sentence, so the
    // arrays need that index to exist.
    for (int32_t i = 0; i <= kUltimaPalabra; ++i) {
      // Converted to unsigned first, so the value mixed does not depend on whether plain char is
      // signed.
      mezclar(static_cast<uint8_t>(e_->LetrasAsignadas[i]));
      mezclar(e_->AcepcionElegida[i]);
      mezclar(static_cast<uint8_t>(e_->LetraLexica[i]));
      mezclar(e_->AcepcionPreseleccionada[i]);
    }
    return h;
  }
  // Call this whenever a restart is accepted. Otherwise the next one would be measured against an
  // older state and could pass without new progress.
  void Marcar() {
    marcaDeConfirmaciones_ = e_->ContadorDeConfirmaciones;
    marcaDePalabra_ = C();
    marcaDeLecturas_ = Lecturas();
  }
  // The two plain comparisons come first, so the hash over all the words is computed just when the
  // commit count and the cursor have not moved.
  bool HuboCambio() const {
    return e_->ContadorDeConfirmaciones != marcaDeConfirmaciones_ || C() != marcaDePalabra_ ||
           Lecturas() != marcaDeLecturas_;
  }

  // Maps a recogniser's code; false when the step ends with `resultado`.
  bool Llevar(const Tabla& t, int32_t codigo, Etapa& etapa, int32_t& resultado) {
    // A refused restart falls back to the table's last row. With kWhoseSelf and nothing changed,
    // code 8 asks for a pass, the last row gives the entry, which is a restart as well, and the
    // final test is taken. With kThenMaybeNeither the same code 8 falls back to 0 and ends the
    // run.
    int32_t destino = Traducir(t, codigo);
    if (destino == kOtraPasada || destino == kEntrada) {
      // A pass (or entry) that changed nothing would only repeat itself.
      if (!HuboCambio() || ++reinicios_ > kMaxReinicios) destino = t[18];
      // A last row that starts again too settles for the final test.
      if ((destino == kOtraPasada || destino == kEntrada) && !HuboCambio()) destino = kPruebaFinal;
      // Tested again because the lines above may have replaced the restart. The new mark makes the
      // next restart show progress made after this one.
      if (destino == kOtraPasada || destino == kEntrada) {
        Marcar();
        etapa = destino == kOtraPasada ? Etapa::Pasada : Etapa::Entrada;
        return true;
      }
    }
    switch (destino) {
      case kSigue: return false;  // callers that go on handle kSigue themselves
      case kPruebaFinal: etapa = Etapa::PruebaFinal; return true;
      case kEtapaGrupoVerbalFin: etapa = Etapa::AuxiliarHave; return true;
      case kEtapaParticipioObjeto: etapa = Etapa::ParticipioObjeto; return true;
      case kEntrada: etapa = Etapa::Entrada; return true;
      case kOtraPasada: etapa = Etapa::Pasada; return true;
      // Whatever is not a jump is a step code and becomes the answer of the whole run.
      default: resultado = destino; terminado_ = true; return false;
    }
  }
  // The same for a recogniser whose "on" goes to `siguiente`.
  Etapa Mapear(const Tabla& t, int32_t codigo, Etapa siguiente, int32_t& resultado) {
    // "Go on" is settled here, before Llevar, because just the caller knows which stage comes
    // next.
    if (Traducir(t, codigo) == kSigue) return siguiente;
    Etapa etapa = siguiente;
    if (!Llevar(t, codigo, etapa, resultado)) terminado_ = true;
    return etapa;
  }
  // First lets a relative clause continue, where 1 ends the run with step 7, and then classifies
  // the complement at the current subject level. `siguiente` is where control goes when the
  // classification has nothing to add.
  Etapa ContinuarYClasificar(Etapa siguiente, int32_t& resultado) {
    if (ContinuarClausulaRelativa(c_, e_) == 1) return Terminar(resultado, 7);
    const int32_t codigo = IniciarClasificacionDeComplemento(c_, e_, static_cast<uint8_t>(e_->NivelDeSujetoActual));
    return Mapear(kClasificacionDeComplemento, codigo, siguiente, resultado);
  }
  Etapa IrAWhoseSelf(uint8_t codigo) {
    codigoWhoseSelf_ = codigo;
    return Etapa::WhoseSelf;
  }

  // Clears what belongs to a single pass, tries two special cases and then picks the branch. A
  // clause with progress 1 takes the branch without subject even when a subject is recorded.
  Etapa Pasada(int32_t& resultado) {
    resultado = 0;
    e_->IndicadorWhoseSelf = 0;
    codigoWhoseSelf_ = 0;
    causativo_ = false;
    // An expression of the verb that goes on at an adverb.
    if (e_->ReglasDeVerbo != 0 && e_->NivelDeSujetoActual == 1 && e_->ProgresoDeClausula == 1 &&
        Puede(C(), 'C')) {
      // The position is recorded whether or not an expression is found. A positive value sends the
      // word to the WhoseSelf stage, with code 0.
      e_->ValorExpresionesCandidatas = BuscarExpresionVerbal(c_, e_, M(), C());
      e_->UltimaPosicionConExpresion = C();
      if (e_->ValorExpresionesCandidatas > 0) return IrAWhoseSelf(0);
    }
    // "all" just before the cursor stops counting as the subject when adverbs and a verb follow
    // it. The cursor test comes first because the word before it is read.
    if (C() > 0 && e_->SujetoDeClausula != 0 && Texto(C() - 1, e_->AcepcionElegida[C() - 1], "all") &&
        SerieAparte(C() - 1, e_->ModoDeClausula)) {
      e_->SujetoDeClausula = 0;
    }
    if (e_->SujetoDeClausula != 0 && e_->ProgresoDeClausula != 1) return ConSujeto(resultado);
    return SinSujeto(resultado);
  }

  // Steps back so that the word before the pattern becomes the pending one. With the cursor at 5,
  // word 4's letter and sense become pending, the cursor moves to 4 and that word's letter is
  // blanked. The pending pair must be copied before the blanking, and the cursor must be at least
  // 1.
  Etapa PatronHallado(int32_t& resultado) {
    e_->LetraPendiente = e_->LetrasAsignadas[C() - 1];
    e_->AcepcionPendiente = e_->AcepcionElegida[C() - 1];
    e_->PalabraActual = C() - 1;
    e_->LetrasAsignadas[C()] = ' ';
    if (e_->ConcordanciasDeSujeto > 0 && e_->ComprobarConcordancia != 0) e_->ConcordanciasDeSujeto = 10;
    const int32_t codigo = ClasificarComplementoDeClausula(c_, e_, std::span<char>(letras_.data(), 8),
                                                           std::span<uint8_t>(acep_.data(), 8), 0, 0, 7);
    // When the classification has nothing to say, the subject stage resumes at its adjective
    // tests.
    if (Traducir(kClasificacionDeComplemento, codigo) == kSigue) return ConSujetoDesdeAdjetivo(resultado);
    Etapa etapa = Etapa::PruebaFinal;
    if (!Llevar(kClasificacionDeComplemento, codigo, etapa, resultado)) terminado_ = true;
    return etapa;
  }

  // Tries in turn a word that can be M (step 8), a verb group in inverted order, and a plain run
  // of adverbs and a verb from the cursor; what is left goes to the adjective tests.
  Etapa ConSujeto(int32_t& resultado) {
    if (Puede(C(), 'M')) return Terminar(resultado, 8);
    e_->BanderaDeSerie = 0;
    if (e_->OrdenInvertido != 0 &&
        ((e_->ModoDeVerboAuxiliar > 2 && Serie(C() - 1, 2)) ||
         (e_->ModoDeVerboAuxiliar == 1 && ReconocerAdverbiosYParticipio(c_, e_, C() - 1, nullptr, nullptr, 7)))) {
      if (letras_[0] != '\0' && !ConfirmarElPatron()) return Terminar(resultado, 7);
      // The flag skips the checks TrasGrupo makes for a verb group met in the usual way: the early
      // answer in clause mode 1 and the conditional mark.
      return TrasGrupo(resultado, true);
    }
    if (Serie(C() - 1, e_->ModoDeClausula)) return PatronHallado(resultado);
    return ConSujetoDesdeAdjetivo(resultado);
  }

  // From the adjective test of the subject stage on.
  Etapa ConSujetoDesdeAdjetivo(int32_t& resultado) {
    const int32_t c = C();
    // The sense read on the next line is that of subcategory 1 if it matched, else of 11.
    // Adjectives without extra words in their entry do not qualify.
    if ((Puede(c, 'A', 1) || Puede(c, 'A', 11)) &&
        ObtenerPalabrasExtraAcepcion(e_, c, e_->AcepcionEncontrada) > 0) {
      const int32_t reintentos = e_->PasesSinConfirmar;
      if (!Confirmar('A', e_->AcepcionEncontrada)) return Terminar(resultado, 7);
      AbrirNivel();
      if (Serie(C() - 1, 0)) {
        e_->PalabraActual = C() - 1;
        e_->PasesSinConfirmar = reintentos;
        e_->LetrasAsignadas[C()] = ' ';
        return PatronHallado(resultado);
      }
      return Etapa::PruebaFinal;
    }
    // Reflexives such as "himself" or "themselves"; the last argument is the length of the ending,
    // 4 for "self" and 6 for "selves".
    if (Puede(c, 'C', 12) &&
        (TerminaAcepcionEn(e_, c, e_->AcepcionEncontrada, "self", 4) ||
         TerminaAcepcionEn(e_, c, e_->AcepcionEncontrada, "selves", 6))) {
      e_->NivelesDeClausula[e_->ProfundidadDeClausula].MarcoDeClausula.Tipo = 7;
      e_->LetraPendiente = 'C';
      // Stored before the search below, which may overwrite AcepcionEncontrada; the commit after
      // it reads the pending pair.
      e_->AcepcionPendiente = e_->AcepcionEncontrada;
      if (Serie(c, 0)) return PatronHallado(resultado);
      if (!ConfirmarPalabraYAvanzar(c_, e_)) return Terminar(resultado, 7);
      return Etapa::PruebaFinal;
    }
    // A word that can also be an adjective is left out, so F is taken just when no adjective
    // reading competes.
    if (!Puede(c, 'A') && Puede(c, 'F', 3)) {
      e_->LetraPendiente = 'F';
      e_->AcepcionPendiente = e_->AcepcionEncontrada;
      e_->NivelesDeClausula[e_->ProfundidadDeClausula].MarcoDeClausula.Tipo = 7;
      if (Serie(c, 0)) return PatronHallado(resultado);
      if (!ConfirmarPalabraYAvanzar(c_, e_)) return Terminar(resultado, 7);
      return Etapa::PruebaFinal;
    }
    if (!Puede(c, 'G') && !Puede(c, 'C')) {
      int32_t codigo = 0;
      // When a rule applied, codes 1, 2 and 3 end with steps 3, 7 and 1, and 4 asks for a new
      // pass, granted if something changed. Other outcomes open a level and look for a verb. When
      // none applied, codes 1 and 2 still end the run.
      const bool aplicada = AplicarReglasBothEnoughOwn(c_, e_, M(), codigo) != 0;
      if (aplicada) {
        if (codigo == 1) return Terminar(resultado, 3);
        if (codigo == 2) return Terminar(resultado, 7);
        if (codigo == 3) return Terminar(resultado, 1);
        if (codigo == 4 && HuboCambio()) {
          Marcar();
          return Etapa::Pasada;
        }
        AbrirNivel();
        const int32_t p = Anterior();
        // There may be no earlier word; the pending letter is then a null character and the sense
        // 0.
        e_->LetraPendiente = p >= 0 ? e_->LetrasAsignadas[p] : '\0';
        e_->AcepcionPendiente = p >= 0 ? e_->AcepcionElegida[p] : 0;
        if (Serie(C() - 1, 0)) {
          e_->PalabraActual = C() - 1;
          e_->LetrasAsignadas[C()] = ' ';
          return PatronHallado(resultado);
        }
        return Etapa::PruebaFinal;
      }
      if (codigo == 1) return Terminar(resultado, 3);
      if (codigo == 2) return Terminar(resultado, 7);
    }
    return Etapa::PruebaFinal;
  }

  // Branch for a clause with no subject yet, or one whose progress is 1. It updates the stack of
  // verbs with a person as object, then tries "left", a gerund, a coordinated verb and a
  // causative, and falls through to the verb group when none of them decides.
  Etapa SinSujeto(int32_t& resultado) {
    const int32_t m = M();
    // The verb-with-person-object stack starts again at every clause.
    const int32_t topeAnterior = e_->PosicionThenMaybeNeither;
    // The verb on top is read before the next line empties the stack, for which -1 is the mark.
    const int32_t verboAnterior = topeAnterior >= 0 ? e_->VerbosDeObjeto[topeAnterior] : -1;
    e_->PosicionThenMaybeNeither = -1;
    const int32_t p = Anterior();
    // The stack is left alone while a clause mode is active, unless there is a main verb and the
    // earlier verb on the stack has tense 0 or 21.
    const bool guardado = e_->ModoDeClausulaActivo != 0 &&
                          !(m >= 0 && verboAnterior >= 0 &&
                            (ObtenerTiempoVerbalAcepcion(e_, verboAnterior, e_->AcepcionElegida[verboAnterior]) == 0 ||
                             ObtenerTiempoVerbalAcepcion(e_, verboAnterior, e_->AcepcionElegida[verboAnterior]) == 21));
    if (!guardado) {
      const int32_t sub = p >= 0 ? ObtenerSubcategoriaAcepcion(e_, p, e_->AcepcionElegida[p]) : 0;
      // The word before must have subcategory 9, or be "some" with subcategory 7, to count as a
      // possible person.
      if (sub == 9 || (sub == 7 && Texto(p, e_->AcepcionElegida[p], "some"))) {
        if (e_->UltimoVerboFijado != m && PronombreDesignaPersona(c_, e_, p, 0)) {
          e_->PosicionThenMaybeNeither = 0;
          e_->VerbosDeObjeto[0] = m;
        }
        if (e_->PosicionThenMaybeNeither >= 0) {
          // Number 2 is stored as person 6 and any other number as person 3, that is, third person
          // plural or singular.
          e_->PersonasDeObjeto[e_->PosicionThenMaybeNeither] =
              ObtenerNumeroAcepcion(e_, p, e_->AcepcionElegida[p]) == 2 ? 6 : 3;
        }
      }
      if (e_->PosicionThenMaybeNeither >= 0) {
        const int32_t v = e_->VerbosDeObjeto[e_->PosicionThenMaybeNeither];
        const char sig = e_->LetrasAsignadas[v + 1];
        // A conjunction or preposition letter straight after the verb cancels the word that was to
        // be put out with it.
        if (v >= 0 && (sig == 'B' || sig == 'G')) {
          e_->Salidas[v].ClaseDeInsercion = -1;
          e_->Salidas[v].TextoDeSalida.AssignPChar("");
        }
      }
    }
    const int32_t c = C();
    // "left" after a verb whose subject follows it.
    if (e_->SujetoTrasVerbo != 0 && Puede(c, 'A') && TextoHallado(c, "left")) {
      // The sense is copied because it is used twice, to set the translation and then to commit.
      // "sobrante" is what remains, not the past of "leave".
      const int32_t j = e_->AcepcionEncontrada;
      PonerTraduccionAcepcion(e_, c, j, "sobrante");
      if (!Confirmar('A', j)) return Terminar(resultado, 7);
      AbrirNivel();
      // Drops the pending output position, so AsentarSalidaDelVerbo will not insert "que" for it.
      e_->SalidaDelVerbo = -1;
      Marcar();
      return Etapa::Entrada;
    }
    // Adverbs and then a gerund.
    letras_.fill(0);
    // Fills the same buffers as Serie but leaves the pattern's start and committed mark untouched,
    // so FinPatron does not describe this pattern.
    if (ReconocerAdverbiosAntesDeVerbo(c_, e_, c - 1, 7, letras_.data(), acep_.data()) && letras_[0] != '\0') {
      // The pending agreement number becomes the clause mode just when neither the level nor the
      // clause has one.
      if (e_->ModoDeClausulaDeNivel == 0 && e_->ModoDeClausula == 0) {
        e_->ModoDeClausula = e_->NumeroConcordantePendiente;
      }
      if (e_->ModoDeClausulaActivo == 0) ActivarModoDeClausula(e_, 0);
      if (e_->SujetoDeClausula != 0) {
        e_->ModoDeClausulaDeNivel = 1;
      } else {
        e_->ModoDeClausulaActivo = 1;
      }
      e_->IndicadorGerundio = 1;
      e_->PreguntaDeGerundio = 0;
      CopiarNumeroAlVerbo(c_, e_);
      // A lone gerund that can also be a preposition ends here with step 1, uncommitted.
      if (Largo() == 1 && Puede(c, 'G')) return Terminar(resultado, 1);
      // In inverted order with auxiliary mode 2 the pattern is committed and its complement
      // classified at once. In the other cases it stays uncommitted and step 8 is the answer.
      if (e_->OrdenInvertido != 0 && e_->ModoDeVerboAuxiliar == 2) {
        if (!ConfirmarElPatron()) return Terminar(resultado, 7);
        if (ContinuarClausulaRelativa(c_, e_) == 1) return Terminar(resultado, 7);
        const int32_t codigo = IniciarClasificacionDeComplemento(c_, e_, static_cast<uint8_t>(e_->NivelDeSujetoActual));
        if (Traducir(kClasificacionDeComplemento, codigo) != kSigue) {
          Etapa etapa = Etapa::PruebaFinal;
          if (!Llevar(kClasificacionDeComplemento, codigo, etapa, resultado)) {
            terminado_ = true;
            return etapa;
          }
          return etapa;
        }
      }
      if (M() >= 0 && EsPronominalPrimeraAcepcion(e_, M()) != 0) PonerOpcionProgresivoPrimeraAcepcion(e_, M(), 1);
      return Terminar(resultado, 8);
    }
    if (e_->OrdenInvertido != 0 && e_->ModoDeVerboAuxiliar == 2 && !Puede(c, 'M')) {
      const int32_t codigo = AnalizarVerboDeClausulaCoordinada(c_, e_);
      if (codigo == 1) return Terminar(resultado, 3);
      if (codigo == 2) return Terminar(resultado, 7);
      if (codigo == 3) return Terminar(resultado, 1);
      // A new pass is granted just after a change; without one the coordinated reading is dropped
      // and the tests below go on.
      if (codigo == 4 && HuboCambio()) {
        Marcar();
        return Etapa::Pasada;
      }
    }
    // Taken before later stages can change the sense chosen for the main verb.
    atributo2_ = m >= 0 ? ObtenerAtributo2InglesAcepcion(e_, m, e_->AcepcionElegida[m]) : 0;
    if (e_->SujetoTrasVerbo != 0 &&
        (Puede(c, 'A', 1) || PuedeSerCategoriaConSubcategoriaMayor(c_, e_, c, 'A', 9)) &&
        e_->ProgresoDeClausula == 0) {
      e_->SalidaDelVerbo = -1;
      if (e_->GetHavePendiente != 0) {
        if (m >= 0 && Texto(m, e_->AcepcionElegida[m], "have")) return IrAWhoseSelf(0);
        if (HuboCambio()) {
          Marcar();
          return Etapa::Entrada;
        }
      }
    }
    // A causative clause.
    if (e_->ModoDeClausula == 0 && e_->PreguntaDeClausula == 0 &&
        e_->NivelesDeClausula[e_->ProfundidadDeClausula].MarcoDeClausula.Tipo != 24 && m >= 0 &&
        (EsVerboCausativo(c_, e_, m, e_->AcepcionElegida[m]) || e_->ModoDeVerboAuxiliar > 2)) {
      causativo_ = true;
      // The work rows of the sentence state are used because up to 10 letters are asked for, more
      // than the eight-cell buffers hold. ParticipioObjeto reads the same two rows, so nothing may
      // overwrite them on the way there.
      char* patron = e_->PatronesDeTrabajo[0].data();
      auto* sentidos = reinterpret_cast<uint8_t*>(e_->PatronesDeTrabajo[1].data());
      std::memset(patron, 0, e_->PatronesDeTrabajo[0].size());
      int32_t forma = 0;
      if (ReconocerSerieDeAdverbios(c_, e_, c - 1, 2, 10, patron, sentidos, forma) && patron[0] != '\0') {
        // Last word of the pattern: cursor 4 and two letters give 4 - 1 + 2 = 5.
        const int32_t fin = c - 1 + static_cast<int32_t>(std::strlen(patron));
        const int32_t aux = e_->ModoDeVerboAuxiliar;
        if (EsVerboEnPresente(c_, e_, fin) &&
            (aux == 0 || aux > 2 ||
             (aux == 3 && ObtenerTiempoVerbalAcepcion(e_, fin, e_->AcepcionEncontrada) == 4))) {
          // If the clause goes on after that verb, its own stage takes over with the causative
          // mark still up. If not, the mark is lowered and the words are read as an ordinary verb
          // group.
          if (ClausulaContinuaTrasVerbo(c_, e_, m, fin)) return Etapa::ParticipioObjeto;
          causativo_ = false;
        }
      }
    }
    return Etapa::GrupoVerbal;
  }

  Etapa GrupoVerbal(int32_t& resultado) {
    // The number the verb must agree with comes from the first source that has one: the pending
    // agreement, then the subject's number, then 2 for a series, since joined subjects count as
    // plural. 0 means none is known.
    int32_t numero = e_->NumeroConcordantePendiente;
    if (numero == 0 && e_->NumeroDeSujeto > 0) numero = e_->NumeroDeSujeto;
    if (numero == 0 && e_->BanderaDeSerie != 0) numero = 2;
    // TrasGrupo needs the same number later, when it looks ahead from the end of the pattern.
    numeroDeFrase_ = numero;
    int32_t fin = -1;
    if (ReconocerClausulaConSujeto(c_, e_, numero, C(), fin, 0, 0) != 0) return Terminar(resultado, 0);
    const bool serie = Serie(C() - 1, numero);
    // The pattern is accepted outside a subordinate clause and, when an object with infinitive is
    // open, if its last word already has letter K. Otherwise the words go to the WhoseSelf stage.
    if (e_->DentroDeSubordinada != 0 || !serie ||
        (e_->ObjetoEInfinitivo != 0 && e_->LetraLexica[FinPatron()] != 'K')) {
      if (e_->ModoDeVerboAuxiliar == 1 && ReconocerAdverbiosYParticipio(c_, e_, C() - 1, nullptr, nullptr, 7)) {
        if (letras_[0] != '\0' && !ConfirmarElPatron()) return Terminar(resultado, 7);
        if (ContinuarClausulaRelativa(c_, e_) == 1) return Terminar(resultado, 7);
      }
      return IrAWhoseSelf(0);
    }
    return Etapa::AuxiliarHave;
  }

  // Decides whether an auxiliary in mode 1 at subject level 1 forms a verb group with the pattern.
  // Its last word needs tense 3 or 8 and verb form 0, and something must follow it: another run
  // with a verb, a complement or the complement of a verb expression.
  Etapa AuxiliarHave(int32_t& resultado) {
    if (e_->ModoDeVerboAuxiliar == 1 && e_->NivelDeSujetoActual == 1 && letras_[0] != '\0') {
      const int32_t fin = FinPatron();
      const int32_t t = ObtenerTiempoVerbalAcepcion(e_, fin, SentidoFinal());
      int32_t tras = fin + 1;
      int32_t finExpresion = -1;
      const bool sigue = SerieAparte(fin, e_->NumeroDeSujeto) ||
                         BuscarFinDeComplemento(c_, e_, false, tras, 0, 0) ||
                         BuscarFinDeExpresionVerbalConComplemento(c_, e_, e_->NumeroDeSujeto, fin, fin + 1, finExpresion);
      if ((t == 3 || t == 8) && ObtenerFormaVerbalAcepcion(e_, fin, SentidoFinal()) == 0 &&
          sigue) {
        // Committed here, which raises the committed mark, so TrasGrupo goes on from these words
        // without committing them again.
        if (!ConfirmarElPatron()) return Terminar(resultado, 7);
        e_->ModoDeVerboAuxiliar = 0;
        return ContinuarYClasificar(Etapa::TrasGrupo, resultado);
      }
      // The auxiliary mode is dropped on this path too, so later stages do not pair it with
      // another verb.
      e_->ModoDeVerboAuxiliar = 0;
    }
    return Etapa::TrasGrupo;
  }

  Etapa TrasGrupoVerbalConfirmado(int32_t& resultado);

  // Last checks on the pattern before it is committed. An empty one goes straight to the closing,
  // and some readings of its last word send control elsewhere with the pattern still uncommitted.
  Etapa TrasGrupo(int32_t& resultado, bool desdeAdverbio = false) {
    if (letras_[0] == '\0') return Etapa::Cierre;
    const int32_t e = FinPatron();
    const int32_t je = SentidoFinal();
    if (!desdeAdverbio) {
      if (e_->ModoDeClausula == 1 && Puede(e, 'A')) return Terminar(resultado, 1);
      PonerSiCondicional(c_, e_, e, je);
    }
    // When the clause has made progress and the last word can be an adverb, the WhoseSelf stage
    // decides, this time with code 1. "like" has its own test below.
    if (e_->ProgresoDeClausula > 0 && Puede(e, 'C') && !Texto(e, je, "like")) return IrAWhoseSelf(1);
    if (Texto(e, je, "like")) {
      int32_t fin = -1;
      if (e_->SujetoTrasVerbo != 0 ||
          (BuscarFinDeFraseNominalYComplemento(c_, e_, e + 1, 0, 0, 0, 0, fin) &&
           ReconocerGrupoVerbal(c_, e_, 0, fin, 0, 0))) {
        if (Puede(e, 'G')) {
          // Presets the letter but leaves the sense open, so the choice of sense is made when the
          // word is committed.
          e_->LetraLexica[e] = 'G';
          e_->AcepcionPreseleccionada[e] = kAcepcionPendiente;
          if (Puede(e + 1, 'F', 4)) {
            // The pronoun after "like" takes the gender of the first recorded subject.
            PonerGeneroAcepcion(e_, e + 1, e_->AcepcionEncontrada, e_->RanurasDeSujeto.GeneroDeSujeto[0]);
          }
        }
        return Terminar(resultado, 1);
      }
    }
    if (Puede(e, 'C') && e_->SujetoTrasVerbo == 0) {
      int32_t tras = e + 1;
      if ((SerieAparte(e, numeroDeFrase_) || BuscarFinDeComplemento(c_, e_, false, tras, 0, 0)) && HuboCambio()) {
        Marcar();
        return Etapa::Entrada;
      }
    }
    TraducirEitherNeither(e_, inicioPatron_, letras_.data(), acep_.data());
    // AuxiliarHave or the inverted-order branch may have committed the pattern already; a second
    // commit would apply it to the words that follow.
    if (!patronConfirmado_ && !ConfirmarElPatron()) return Terminar(resultado, 7);
    return TrasGrupoVerbalConfirmado(resultado);
  }

  Etapa ParticipioObjeto(int32_t& resultado);
  Etapa ComplementoTrasVerbo(int32_t& resultado);

  // Settles what the clause left pending and ends with step 1. `completo` false skips just the
  // reset of the auxiliary mode, the way a copulative verb gets here.
  Etapa Cierre(int32_t& resultado, bool completo) {
    if (completo && e_->PosicionVerboAnterior == e_->PosicionAuxiliarDeRelativo) e_->ModoDeVerboAuxiliar = 0;
    const int32_t p = Anterior();
    const int32_t nivel = e_->ProfundidadDeClausula;
    // At level 1 the level's own frame is looked at, deeper down that of the level before. Type 10
    // there holds the closing back, unless the previous word is not an adjective or the WhoseSelf
    // mark is set. At level 3, for example, the frame of level 2 counts.
    const bool cerrar = (nivel == 1 && e_->NivelesDeClausula[nivel].MarcoDeClausula.Tipo != 10) ||
                        (nivel > 1 && e_->NivelesDeClausula[nivel - 1].MarcoDeClausula.Tipo != 10) ||
                        (p >= 0 && e_->LetrasAsignadas[p] != 'A') || e_->IndicadorWhoseSelf != 0;
    if (cerrar) {
      e_->PreguntaDeVerbo = 0;
      e_->PosicionDePatronPendiente = -1;
      // Must come while PosicionInicioDeComplemento still has this clause's value, since the
      // helper compares the two positions.
      AsentarSalidaDelVerbo(e_);
      AsentarConjuncionPendiente(c_, e_);
      e_->ProgresoDeClausula = 3;
      e_->ContinuacionDePregunta = 0;
      if (e_->ConcordanciasDeSujeto > 0) e_->ConcordanciasDeSujeto += 10;
      AsentarRelativoPendiente(c_, e_);
      e_->ClausulaDeParticipio = 0;
      e_->SegundaPregunta = 0;
    }
    if (e_->VerboCopulativo == M() && M() >= 0) {
      PuedeSerCategoriaConTiempoComparado(c_, e_, C(), 'A', 20, 0);
    }
    return Terminar(resultado, 1);
  }

  // Last resort of the run. A conjunction at the cursor, or a comma followed by one other than
  // "but", goes to its own recogniser, which can still start a new pass. Anything else ends with
  // 0. A word that can be an adverb is not tried.
  Etapa PruebaFinal(int32_t& resultado) {
    const int32_t c = C();
    if (!Puede(c, 'C') &&
        (Puede(c, 'B', 1) || (Puede(c, ',', 1) && Puede(c + 1, 'B', 1) && !TextoHallado(c + 1, "but")))) {
      const int32_t codigo = AnalizarThenMaybeNeither(c_, e_);
      Etapa etapa = Etapa::PruebaFinal;
      if (Llevar(kThenMaybeNeither, codigo, etapa, resultado)) return etapa;
      terminado_ = true;
      return etapa;
    }
    return Terminar(resultado, 0);
  }

  // Set by GrupoVerbal and read by TrasGrupo.
  int32_t numeroDeFrase_ = 0;
};

// Runs once the verb group is committed, with the cursor on the word after it. It closes subject
// levels, resolves the verb, and then chooses between the closing and the search for a complement.
Etapa Subclasificador::TrasGrupoVerbalConfirmado(int32_t& resultado) {
  const int32_t c = C();
  ComprobarPredicadoPendiente(c_, e_, c - 1);
  if (e_->VerboDeRelativo >= 0) e_->PreguntaDeGerundio = 0;
  // Saved first because the calls below may lower the level, and the test near the end asks what
  // it was here.
  nivelGuardado_ = e_->NivelDeSujetoActual;
  if (e_->ProgresoDeClausula == 1) {
    e_->PreguntaDeClausula = 0;
    if (e_->CierreDeFrase != 0) e_->PosicionInicioDeComplemento = -1;
    if (e_->NivelDeSujetoActual > 0) {
      // A "that" which opened a level of its own adds one more to close, so with level 2
      // CerrarNivelDeSujeto runs twice.
      if (e_->ThatEnNivelNuevo != 0 && e_->NivelDeSujetoActual == 2) {
        e_->ThatEnNivelNuevo = 0;
        CerrarNivelDeSujeto(e_);
      }
      CerrarNivelDeSujeto(e_);
    }
  }
  if (e_->OrdenInvertido != 0 &&
      (e_->ModoDeVerboAuxiliar > 2 ||
       (e_->ModoDeVerboAuxiliar == 1 && ReconocerAdverbiosYParticipio(c_, e_, c - 2, nullptr, nullptr, 7)))) {
    const Etapa etapa = ContinuarYClasificar(Etapa::Cierre, resultado);
    if (terminado_ || etapa != Etapa::Cierre) return etapa;
  } else {
    const uint8_t indicador = (e_->AlInicioDeOracion != 0 || e_->SujetoTrasVerbo != 0 ||
                               e_->ModoDeClausulaActivo != 0 || e_->ProgresoDeClausula == 1)
                                  ? 1
                                  : 0;
    if (ResolverVerboDeClausula(c_, e_, indicador) == 1) return Terminar(resultado, 7);
  }
  // With the verb resolved, the relative clause's verb can have its sense chosen to suit its
  // complement.
  if (e_->VerboDeRelativo >= 0) {
    ElegirAcepcionDeVerboParaComplemento(c_, e_, e_->VerboDeRelativo,
                                         ObtenerClaseDeConjugacion(e_, e_->VerboDeRelativo), 0, 0);
  }
  AnularPreposicionesPendientes(e_);
  LeerComoAdjetivoPalabraPendiente(c_, e_, 0);
  if (e_->VerboCopulativo == M() && M() >= 0) {
    letras_.fill(0);
    // After a copulative, a run whose last word can be an adjective of tense 20 is part of the
    // predicate. The progress goes to 3 and the clause closes with those words not yet committed.
    if (Serie(C() - 1, 3) && PuedeSerCategoriaConTiempoComparado(c_, e_, FinPatron(), 'A', 20, 0)) {
      e_->ProgresoDeClausula = 3;
      return Etapa::Cierre;
    }
  }
  if (M() >= 0 && M() == e_->VerboCopulativo) return Etapa::CierreMarcas;
  const int32_t p = Anterior();
  // -1 stands for "no word before" and matches neither tense below, so that case goes to the
  // closing.
  const int32_t tp = p >= 0 ? ObtenerTiempoVerbalAcepcion(e_, p, e_->AcepcionElegida[p]) : -1;
  if (tp != 3 && tp != 8) return Etapa::Cierre;
  if (e_->ModoDeVerboAuxiliar == 1 && nivelGuardado_ != 1) {
    const Etapa etapa = ContinuarYClasificar(Etapa::Cierre, resultado);
    if (terminado_ || etapa != Etapa::Cierre) return etapa;
  }
  return ComplementoTrasVerbo(resultado);
}

// Looks for what completes a verb of tense 3 or 8: it consumes noun phrases and adverbs until a
// verb, a new clause or an unsuitable word decides. If nothing comes of it, the cursor returns to
// where the search began.
Etapa Subclasificador::ComplementoTrasVerbo(int32_t& resultado) {
  const int32_t p = Anterior();
  // The search is made just when no expression or complement is open yet. Progress 1 is allowed if
  // a subject is pending, which ParticipioObjeto arranges for causatives. "get" as the previous
  // word rules it out.
  const bool abierto = e_->PosicionDeExpresionAbierta == -1 && e_->PosicionInicioDeComplemento == -1 &&
                       (e_->ProgresoDeClausula == 0 || (e_->ProgresoDeClausula == 1 && e_->SujetoPendiente != 0)) &&
                       !(p >= 0 && Texto(p, 0, "get"));
  if (!abierto) return Etapa::Cierre;
  // Pass count and cursor are kept so that a failed search can be undone.
  const int32_t reintentos = e_->PasesSinConfirmar;
  const int32_t reinicio = C();
  int32_t r = 0;
  e_->ValorExpresionDeSujeto = 0;
  if (M() >= 0 && PuedeSerCategoriaConTiempoComparado(c_, e_, M(), 'K', 20, 0)) {
    uint8_t indicador = 0;
    MedirExpresionDeSujeto(c_, e_, M(), indicador);
    r = indicador;
  }
  int32_t ultimaFrase = -1;
  // Settles the verb whose expression was left open, turning it into an adjective if an expression
  // was measured, and then gives the pending word its adjective reading.
  auto cerrarExpresion = [&](bool medir) {
    if (e_->VerboDeExpresionPendiente >= 0) {
      int32_t aplicado = 0;
      if (medir && e_->ValorExpresionDeSujeto > 0) {
        ConvertirVerboEnAdjetivo(c_, e_, e_->VerboDeExpresionPendiente, 0, aplicado, 0);
        if (aplicado != 0) e_->ComplementoCerrado = 1;
      }
      LeerComoAdjetivoPalabraPendiente(c_, e_, 1);
    }
  };
  bool saltarAC = false;
  if (e_->SujetoTrasVerbo != 0 || e_->ClausulaDeParticipio != 0) {
    const int32_t c = C();
    if (e_->ValorExpresionDeSujeto < 1) {
      if (c > 0 && Puede(c - 1, 'A')) {
        e_->LetrasAsignadas[c - 1] = 'A';
        // The first adjective sense found serves as a fallback; a sense of subcategory 1 or tense
        // 20, if there is one, replaces it just below.
        const int32_t hallada = e_->AcepcionEncontrada;
        e_->AcepcionElegida[c - 1] = static_cast<uint8_t>(hallada);
        if (Puede(c - 1, 'A', 1) || PuedeSerCategoriaConTiempoComparado(c_, e_, c - 1, 'A', 20, 0)) {
          e_->AcepcionElegida[c - 1] = static_cast<uint8_t>(e_->AcepcionEncontrada);
        }
      }
      AbrirNivel();
      // The word just read as an adjective is no longer the verb, so the clause goes back to the
      // verb before it.
      e_->VerboDeClausula = e_->PosicionVerboAnterior;
    } else {
      int32_t aplicado = 0;
      ConvertirVerboEnAdjetivo(c_, e_, c - 1, r, aplicado, 0);
      if (aplicado != 0) {
        e_->ComplementoCerrado = 1;
        AbrirNivel();
        return IrAWhoseSelf(codigoWhoseSelf_);
      }
    }
    e_->VerboDeExpresionPendiente = -1;
    // The first round skips the tests for a conjunction or preposition; the flag is lowered again
    // inside that round.
    saltarAC = true;
  } else if (!Complemento(C()) && p >= 0 && PuedeSerCategoriaConTiempoComparado(c_, e_, p, 'A', 20, 0)) {
    e_->VerboDeExpresionPendiente = p;
  }
  // A further round follows a consumed phrase or a committed adverb. The bound is the number of
  // word slots.
  for (int vuelta = 0; vuelta <= kUltimaPalabra; ++vuelta) {
    // The word under test lies past the measured expression: cursor 6 with value 2 looks at word
    // 8. It is computed again each round because both can change.
    const int32_t w = C() + e_->ValorExpresionDeSujeto;
    if (!saltarAC) {
      if (Puede(w, 'B', 2)) {
        int32_t fin = -1;
        const int32_t numeroM = M() >= 0 ? ObtenerNumeroConcordanciaAcepcion(e_, M(), e_->AcepcionElegida[M()]) : 0;
        if (ReconocerClausulaConSujeto(c_, e_, numeroM, w + 1, fin, 0, 0) != 0) {
          LeerComoAdjetivoPalabraPendiente(c_, e_, 1);
          e_->VerboDeExpresionPendiente = -1;
          AbrirNivel();
          ActivarModoDeClausula(e_, 0);
          // The checkpoint is saved with the new level already open, and before the restart.
          GuardarPuntoDeControl(e_, 6);
          ReiniciarAnalisis(c_, e_, 1);
          // Written after the restart, so that nothing the restart resets can erase it.
          e_->FinDeClausulaIncrustada = fin;
          return Terminar(resultado, 7);
        }
      }
      if (Puede(w, 'G')) {
        int32_t fin = -1;
        uint8_t marca = 0;
        if (ReconocerSujeto(c_, e_, 5, 0, 0, fin, marca, w + 1, 0, 0, 0) &&
            SerieAparte(fin, e_->BanderaDeSerie != 0 ? 2 : e_->NumeroConcordantePendiente)) {
          LeerComoAdjetivoPalabraPendiente(c_, e_, 1);
          e_->VerboDeExpresionPendiente = -1;
          AbrirNivel();
          // A preposition followed by a subject and a verb is fixed as G with its sense open.
          // There is no return here: the tests below see the word with that letter.
          e_->LetraLexica[w] = 'G';
          e_->AcepcionPreseleccionada[w] = kAcepcionPendiente;
        }
      }
      // The past participle after a comma or "and" is letter L: a K reading
      // never carries the participle's tense.
      const bool separador = Puede(w, 'G') || ((Puede(w, ',') || Puede(w, 'B', 1)) && Puede(w + 1, 'L'));
      if (separador && M() >= 0 && PuedeSerCategoriaConTiempoComparado(c_, e_, M(), 'A', 20, 0)) {
        const int32_t q = Anterior();
        const int32_t numero = e_->BanderaDeSerie != 0 ? 2 : (q >= 0 ? ObtenerNumeroAcepcion(e_, q, e_->AcepcionElegida[q]) : 0);
        // The number is the clause's agreement; the level opens at the last noun phrase taken
        // (at the current word before any).
        const bool reducida = ReconocerClausulaReducida(c_, e_, w, numero, ultimaFrase);
        // If the cursor is still before the subject limit and an expression was measured, turning
        // the main verb into an adjective is tried before the reduced clause is accepted.
        if (C() < e_->LimiteDeSujeto && e_->ValorExpresionDeSujeto > 0) {
          int32_t aplicado = 0;
          ConvertirVerboEnAdjetivo(c_, e_, M(), 0, aplicado, 0);
          if (aplicado != 0) {
            e_->ComplementoCerrado = 1;
            AbrirNivel();
            return IrAWhoseSelf(codigoWhoseSelf_);
          }
        }
        if (reducida) return IrAWhoseSelf(codigoWhoseSelf_);
      }
    }
    saltarAC = false;
    // Both tests may run, and later ones can replace the sense found, so the adverb is looked up
    // again before its commit.
    const bool adverbioDeLugarOTiempo = Puede(w, 'C', 2) || Puede(w, 'C', 1);
    if ((Puede(w, 'G') && Complemento(w + 1)) || !adverbioDeLugarOTiempo) {
      {
        uint8_t consumido = 0;
        const int32_t antes = C();
        // Remembers where this phrase starts; the next round passes it to the reduced-clause test.
        ultimaFrase = C();
        const int32_t codigo = ConsumirFraseNominal(c_, e_, consumido);
        if (codigo == 1) return Terminar(resultado, 7);
        if (codigo == 2) return Terminar(resultado, 15);
        // The cursor must really have moved. Going on from the flag alone would test the same word
        // again.
        if (consumido != 0 && C() != antes) {
          e_->VerboDeExpresionPendiente = M();
          e_->ValorExpresionDeSujeto = 0;
          continue;
        }
      }
      if (Serie(w - 1, e_->NumeroDeSujeto)) {
        const int32_t c = C();
        // A longer run counts as a verb at once. A single word that can also be a noun needs a
        // complement after it and a verb reading in the shared subcategories.
        if (Largo() > 1 || !Puede(c, 'H') ||
            (Complemento(c + 1) && PuedeSerCategoriaEnSubcategoriasComunes(c_, e_, c, 'K'))) {
          cerrarExpresion(true);
          AbrirNivel();
          return Terminar(resultado, 9);
        }
        e_->VerboDeExpresionPendiente = -1;
      }
      // Undoes the search: begun at word 6 and now at 9, the cursor returns to 6, that word's
      // letter is blanked and the pass count is put back, so the closing sees the position right
      // after the verb.
      e_->PalabraActual = reinicio;
      e_->PasesSinConfirmar = reintentos;
      e_->LetrasAsignadas[C()] = ' ';
      return Etapa::Cierre;
    }
    // An adverb of place or time goes with the verb.
    if (!Puede(w, 'C', 2)) Puede(w, 'C', 1);
    if (!Confirmar('C', e_->AcepcionEncontrada)) return Terminar(resultado, 7);
  }
  return Etapa::Cierre;
}

// Handles a verb that belongs to the main verb's object, as in "make him go". It reads the pattern
// from the work rows of the sentence state, and either passes it to the verb group stage or
// commits it as the clause's new verb.
Etapa Subclasificador::ParticipioObjeto(int32_t& resultado) {
  const char* patron = e_->PatronesDeTrabajo[0].data();
  const auto* sentidos = reinterpret_cast<const uint8_t*>(e_->PatronesDeTrabajo[1].data());
  // Bounded by the row's size, so a row filled to its end without a terminator is not read past.
  const int32_t largo = static_cast<int32_t>(strnlen(patron, e_->PatronesDeTrabajo[0].size()));
  const int32_t c = C();
  int32_t fin = -1;
  if (largo > 1 && ReconocerFraseNominal(c_, e_, c, c, fin, 0, 0) &&
      PuedeSerCategoriaConSubclase(c_, e_, fin, 'H', 3)) {
    PonerMarcaDeOrdenLibrePrimeraAcepcion(e_, fin, 1);
    // A letter that is already fixed is respected; K is preset just while the word is still open.
    if (e_->LetraLexica[fin] == kLetraAbierta) {
      e_->LetraLexica[fin] = 'K';
      e_->AcepcionPreseleccionada[fin] = static_cast<uint8_t>(e_->AcepcionEncontrada);
    }
    return Etapa::GrupoVerbal;
  }
  const int32_t e = c - 1 + largo;
  const int32_t je = largo > 0 ? sentidos[largo - 1] : 0;
  // True for forms such as "is" or "was", whose sense has the base text "be" while the word as
  // written differs.
  const bool esBe = Texto(e, je, "be") && !EsTextoDeTokenPalabra(e_, e, "be");
  if (!((e_->OrdenInvertido != 0 && e_->ModoDeVerboAuxiliar > 0) || (!esBe && !Texto(e, je, "like")))) {
    return Etapa::GrupoVerbal;
  }
  std::array<char, 8> l{};
  std::array<uint8_t, 8> a{};
  int32_t forma = 0;
  // Uses arrays of its own, since the pattern in the work rows is still to be committed below.
  if (ReconocerSustantivoYVerbo(c_, e_, c - 1, 0, 7, l.data(), a.data(), forma) &&
      PuedeSerCategoriaEnSubcategoriasComunes(c_, e_, c - 1 + static_cast<int32_t>(std::strlen(l.data())), 'K')) {
    if (Puede(c, 'A') && Complemento(c + largo)) return Terminar(resultado, 0);
    if (ObtenerSubcategoriaAcepcion(e_, c, sentidos[0]) > 3) return Terminar(resultado, 1);
  }
  if (e_->NivelDeSujetoActual == 0) e_->FinDeClausulaRegistrado = c + largo;
  if (e_->VerboCopulativo != M() && e_->ComplementoCerrado == 0) {
    const int32_t codigo = ClasificarComplementoVerbal(c_, e_, 0);
    if (Traducir(kComplementoVerbal, codigo) != kSigue) {
      Etapa etapa = Etapa::PruebaFinal;
      if (!Llevar(kComplementoVerbal, codigo, etapa, resultado)) terminado_ = true;
      return etapa;
    }
    if (e_->ComplementoCerrado != 0) {
      e_->GetHavePendiente = 0;
      return Terminar(resultado, 1);
    }
  }
  // Without an auxiliary the pattern becomes the object's verb and step 14 is the answer. With
  // one, it is committed at the end and the verb group stage carries on.
  if (e_->ModoDeVerboAuxiliar < 1) {
    e_->PreguntaDeVerbo = 0;
    e_->PosicionDePatronPendiente = -1;
    const int32_t m = M();
    if (m >= 0 && atributo2_ == 15 && e_->LetraLexica[m] == kLetraAbierta) {
      // The main verb is given "hacer" as translation while its letter is still open.
      PonerTraduccionAcepcion(e_, m, e_->AcepcionElegida[m], "hacer");
      PonerNumeroTraduccionAcepcion(e_, m, e_->AcepcionElegida[m], 29);
    }
    if (!ConfirmarPatron(c_, e_, patron, sentidos)) return Terminar(resultado, 7);
    const int32_t q = Anterior();
    // After the commit the previous word is the pattern's last one, and it becomes the current
    // verb.
    FijarVerboActual(c_, e_, q);
    if (M() >= 0 && ObtenerSubcategoriaAcepcion(e_, M(), e_->AcepcionElegida[M()]) < 6) {
      AbrirNivelDeClausula(c_, e_);
    }
    const int32_t causa = e_->PosicionVerboAnterior;
    if (causa >= 0) {
      // Spanish links "ayudar" to an infinitive with "a" ("ayudar a abrir") but "hacer" without a
      // link ("hacer abrir"), so the word is inserted for "help" and cleared for other verbs.
      e_->MarcaHelp = Texto(causa, e_->AcepcionElegida[causa], "help") ? 1 : 0;
      if (M() >= 0) {
        if (e_->MarcaHelp == 0) {
          e_->Salidas[M()].ClaseDeInsercion = -1;
          e_->Salidas[M()].TextoDeSalida.AssignPChar("");
        } else {
          e_->Salidas[M()].ClaseDeInsercion = 1;
          e_->Salidas[M()].TextoInsertado.AssignPChar("a");
        }
      }
    }
    if (e_->FinDeClausulaRegistrado != C() && e_->ComplementoPendiente != 0 && Serie(C() - 1, e_->NumeroDeSujeto)) {
      const int32_t codigo = CerrarClausulaCondicional(c_, e_, letras_.data(), 0, Largo() - 1, acep_.data());
      Etapa etapa = Etapa::PruebaFinal;
      if (!Llevar(kCierreCondicional, codigo, etapa, resultado)) terminado_ = true;
      return etapa;
    }
    if (e_->NivelDeSujetoActual == 0) e_->FinDeClausulaRegistrado = C();
    if (e_->NivelDeSujetoActual == 1) {
      e_->ProgresoDeClausula = 1;
      // Lets ComplementoTrasVerbo search even though the progress is 1.
      if (causativo_) e_->SujetoPendiente = 1;
    } else {
      e_->ProgresoDeClausula = 3;
    }
    uint8_t persona = 0;
    uint8_t genero = 0;
    uint8_t concordancia = 0;
    int32_t primero = 0;
    int32_t ultimo = 0;
    // Collects person, gender and agreement from the words between the causing verb and the new
    // one, that is, the object acting as its subject. With verbs at 2 and 5 it covers words 3 to
    // 4.
    AcumularPersonaDeSujetos(c_, e_, causa + 1, M() - 1, persona, genero, concordancia, primero, ultimo, 0, 0,
                             nullptr, AceptarTodo);
    const int32_t fin2 = C() - 1;
    if (fin2 >= 0) {
      // Persons 1 to 3 give number 1 and from 4 on number 2, so person 6 is plural.
      PonerNumeroAcepcion(e_, fin2, e_->AcepcionElegida[fin2], persona < 4 ? 1 : 2);
      PonerNumeroConcordanciaAcepcion(e_, fin2, e_->AcepcionElegida[fin2], concordancia);
      PonerGeneroAcepcion(e_, fin2, e_->AcepcionElegida[fin2], genero);
    }
    return Terminar(resultado, 14);
  }
  if (!ConfirmarPatron(c_, e_, patron, sentidos)) return Terminar(resultado, 7);
  if (ContinuarClausulaRelativa(c_, e_) == 1) return Terminar(resultado, 7);
  return Etapa::GrupoVerbal;
}

}  // namespace

// Puts "que" at the recorded position if it lies after the start of the complement. With no
// complement, marked by -1, any valid position qualifies. The position is cleared either way, so
// the word is placed at most once.
void AsentarSalidaDelVerbo(TRegGlobalIng* e) {
  if (e->SalidaDelVerbo < 0) return;
  if (e->SalidaDelVerbo > e->PosicionInicioDeComplemento) {
    e->Salidas[e->SalidaDelVerbo].ClaseDeInsercion = 1;
    e->Salidas[e->SalidaDelVerbo].TextoInsertado.AssignPChar("que");
  }
  e->SalidaDelVerbo = -1;
}

void AsentarConjuncionPendiente(TArchivosDiccionario* c, TRegGlobalIng* e) {
  const int32_t conj = e->ConjuncionPendiente;
  // A quick test on the state alone comes first; the full one, which supplies the sense, follows.
  if (conj < 0 || !PuedeSerCategoriaSimple(e, conj, 'B', 0)) return;
  if (PuedeSerCategoria(c, e, conj, 'B', 0)) {
    e->LetrasAsignadas[conj] = 'B';
    e->AcepcionElegida[conj] = static_cast<uint8_t>(e->AcepcionEncontrada);
    e->ConjuncionPendiente = -1;
  } else {
    // The conjunction stays pending here, since the position is cleared just on success.
    e->CodigoDeDiagnostico = 3;
  }
}

// Looks at the word before the pending relative: if it can be a conjunction it is assigned as one,
// otherwise "que" is inserted at the relative itself. Position 0 is left out along with negative
// ones, as it has no word before it.
void AsentarRelativoPendiente(TArchivosDiccionario* c, TRegGlobalIng* e) {
  const int32_t r = e->PosicionRelativoPendiente;
  if (r <= 0) return;
  if (PuedeSerCategoria(c, e, r - 1, 'B', 0)) {
    e->LetrasAsignadas[r - 1] = 'B';
    e->AcepcionElegida[r - 1] = static_cast<uint8_t>(e->AcepcionEncontrada);
  } else {
    e->Salidas[r].ClaseDeInsercion = 1;
    e->Salidas[r].TextoInsertado.AssignPChar("que");
  }
  // The verb's rules are applied after the link is settled, so they see the new letter.
  AplicarReglasDeVerbo(c, e, e->VerboDeClausula, 255);
  e->PosicionRelativoPendiente = -1;
}

// Each call builds a fresh object, so between calls nothing survives except what is in the
// sentence state. A null state gives 0, the same answer as when no stage had anything to do.
int32_t SubclasificarClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t indicador) {
  if (estado == nullptr) return 0;
  Subclasificador s(contexto, estado);
  return s.Ejecutar(indicador);
}

}  // namespace parlino
