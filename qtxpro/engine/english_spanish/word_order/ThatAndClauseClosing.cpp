/*
 * Decides how "that" is read and finishes a clause once its verb group is known. ClasificarThat
 * runs TThat, which tries one pattern of following words after another, usually commits the word
 * as conjunction or pronoun, and returns a code for the caller. CerrarClausulaCondicional runs
 * TCierre, which restarts the analysis at a clause boundary or else closes subject levels, commits
 * the verb pattern and settles the clause state. Both work on the shared TRegGlobalIng, where a
 * category test leaves its sense in AcepcionEncontrada; that value has to be taken before the next
 * test replaces it.
 */
#include "qtxpro/engine/english_spanish/word_order/ThatAndClauseClosing.h"

#include <algorithm>
#include <cstring>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseVerbResolution.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseWithSubject.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedClauseVerbs.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/PersonAccumulation.h"
#include "qtxpro/engine/english_spanish/clauses/PurposeClauses.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseJoins.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/GetBecomeKeep.h"
#include "qtxpro/engine/english_spanish/phrases/PendingAuxiliary.h"
#include "qtxpro/engine/english_spanish/phrases/SubjectNumberReflexive.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

namespace parlino {
namespace {

// Longest run asked of the adverb-series probes; the local letter and sense buffers are sized from
// it.
constexpr int32_t kMaxRecorrido = 6;
// Number of adjectives that may stand between "that" and its noun in the demonstrative test.
constexpr int32_t kAdjetivosAnteNombreSolo = 3;

// The current word as the pending word with the letter and the sense the
// category test found.
bool LeerComoPendiente(TArchivosDiccionario* contexto, TRegGlobalIng* estado, char letra) {
  if (estado == nullptr) return false;
  const int32_t w = estado->PalabraActual;
  // The full test comes second because the sense copied below is the one it finds. When either
  // test fails, the pending letter and sense keep their old values.
  if (!PuedeSerCategoriaSimple(estado, w, letra, 0) ||
      !PuedeSerCategoria(contexto, estado, w, letra, 0)) {
    return false;
  }
  estado->LetraPendiente = letra;
  estado->AcepcionPendiente = estado->AcepcionEncontrada;
  return true;
}

void Insertar(TRegGlobalIng* e, int32_t palabra, const char* texto) {
  // Callers may pass a position that was never set, such as -1; it is ignored. Otherwise the text
  // replaces what the slot held.
  if (palabra < 0 || palabra > kUltimaPalabra) return;
  e->Salidas[palabra].ClaseDeInsercion = 1;
  e->Salidas[palabra].TextoInsertado.AssignPChar(texto);
}

// Works on the word that was current at construction. w_ does not follow PalabraActual, so after a
// commit that is followed by more tests Clasificar reads it again; otherwise w_ + 1 would name the
// wrong neighbour.
class TThat {
 public:
  TThat(TArchivosDiccionario* contexto, TRegGlobalIng* estado)
      : c_(contexto), e_(estado), w_(estado->PalabraActual),
        pronombreLexico_(estado->LetraLexica[estado->PalabraActual] == 'F') {}

  // Returns 0 when the word cannot take the reading a branch needs and 3 when a commit fails.
  // Several successful branches also end in 3, so that code alone does not tell a failure.
  int32_t Clasificar();

 private:
  // A position outside the sentence arrays is simply no match, which lets callers ask about w_ + 1
  // at the end. A match leaves its sense in AcepcionEncontrada even though the method is const.
  bool Es(int32_t p, char letra, uint8_t sub = 0) const {
    return p >= 0 && p <= kUltimaPalabra && PuedeSerCategoria(c_, e_, p, letra, sub);
  }
  bool Primera(int32_t p, const char* texto) const { return EsTextoInglesAcepcion(e_, p, 0, texto); }
  bool Conjuncion() { return LeerComoConjuncionPendiente(c_, e_); }
  bool Pronombre() { return LeerComoPronombrePendiente(c_, e_); }
  bool Confirmar() { return ConfirmarPalabraYAvanzar(c_, e_); }
  // The link is stored under the current clause depth, so it is set before AbrirClausula opens a
  // further level.
  void MarcarNivel() { e_->NexoDeNivel[e_->ProfundidadDeClausula] = w_; }
  bool Anidado() const {
    // True for "that" directly after the clause verb, for example a verb at 4 and "that" at 5; no
    // new subject level is opened then. The test for a verb at 0 or later matters because -1 + 1
    // would match the first word.
    return e_->DentroDeSubordinada != 0 && e_->VerboDeClausula >= 0 && w_ == e_->VerboDeClausula + 1;
  }
  void AbrirSujeto() {
    AbrirNivelDeSujeto(c_, e_);
    // A number already known is kept; only an unset one becomes 1.
    if (e_->NumeroDeSujeto == 0) e_->NumeroDeSujeto = 1;
  }
  // A bare singular common noun is no subject of a clause of its own: in
  // "that woman is my mother" "that" is the noun's demonstrative.
  bool DemostrativoAnteNombreSolo() const {
    // For "that old woman is ..." with "that" at 0, n skips "old" and stops at 2, where "woman"
    // has a singular noun sense, so the result is true.
    if (!Es(w_, 'A', 2)) return false;
    // Adjectives before the noun give it no determiner ("that old woman").
    int32_t n = w_ + 1;
    while (n <= w_ + kAdjetivosAnteNombreSolo && SoloAdjetivo(n)) ++n;
    int32_t singular = -1;
    // A noun that could also be a pronoun, a determiner or of subcategory 4 or 5 may be a subject
    // without a determiner, so it does not count.
    return Es(n, 'H') && !Es(n, 'H', 4) && !Es(n, 'H', 5) && !Es(n, 'F') && !Es(n, 'I') &&
           BuscarAcepcionSustantivoPorNumero(e_, n, 1, singular);
  }
  bool SoloAdjetivo(int32_t p) const {
    // A word that could also be a noun or a verb is not skipped, since it may itself be the noun
    // or the verb looked for.
    return Es(p, 'A') && !Es(p, 'H') && !Es(p, 'K') && !Es(p, 'F') && !Es(p, 'I') && !Es(p, 'C');
  }
  void AbrirClausula() {
    // Unlike AbrirSujeto, this opens a clause level as well and leaves the subject number to the
    // caller.
    AbrirNivelDeClausula(c_, e_);
    AbrirNivelDeSujeto(c_, e_);
    e_->SujetoSubordinado = 1;
  }
  // Conjunction, level mark and commit: false (after the code in
  // `codigo`) when the word could not be read or committed so.
  bool ComoConjuncion(int32_t& codigo) {
    // The code is written only on failure: 0 when no conjunction reading exists, 3 when the commit
    // is refused.
    if (!Conjuncion()) {
      codigo = 0;
      return false;
    }
    MarcarNivel();
    if (!Confirmar()) {
      codigo = 3;
      return false;
    }
    return true;
  }
  int32_t ThatPendiente(int32_t resultado);
  int32_t TrasPronombre();
  int32_t SinSerie();

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  int32_t w_;
  bool pronombreLexico_;
  // Letters and senses of the latest probe; the next probe overwrites them.
  char patron_[kMaxLetrasDePatronDeSondeo + 2] = {};
  uint8_t sentidos_[kMaxLetrasDePatronDeSondeo + 2] = {};
};

// The first of two "that" was kept as a conjunction: a later clause with
// its own subject shows it was the pronoun.
int32_t TThat::ThatPendiente(int32_t resultado) {
  const int32_t t = e_->PosicionDeThatPendiente;
  // The earlier "that" was already committed as a conjunction, so its letter and sense are
  // rewritten in place. If the full test then refuses the pronoun, the failure reason is set and 0
  // returned, with the position still pending.
  if (t >= 0 && PuedeSerCategoriaSimple(e_, t, 'F', 0)) {
    if (!Es(t, 'F')) {
      e_->MotivoDeFallo = 2;
      return 0;
    }
    e_->LetrasAsignadas[t] = 'F';
    e_->AcepcionElegida[t] = static_cast<uint8_t>(e_->AcepcionEncontrada);
    e_->PosicionDeThatPendiente = -1;
    return resultado;
  }
  e_->PosicionDeThatPendiente = -1;
  // With no earlier "that" to settle, the governing verb decides the mood: after "know" the clause
  // stays indicative, after "wish" the subjunctive is requested.
  if (e_->DentroDeSubordinada == 0 && !RigeIndicativo(e_)) e_->SubjuntivoPendiente = 1;
  return resultado;
}

int32_t TThat::TrasPronombre() {
  // Only inverted order with auxiliary mode 2 tries a coordinated clause verb. Its results 1 to 4
  // are translated to this class's codes; any other result falls through to the checkpoint and
  // code 2.
  if (e_->OrdenInvertido != 0 && e_->ModoDeVerboAuxiliar == 2 && !Es(w_, 'M')) {
    switch (AnalizarVerboDeClausulaCoordinada(c_, e_)) {
      case 1: return 11;
      case 2: return 3;
      case 3: return 5;
      case 4: return 15;
      default: break;
    }
  }
  GuardarPuntoDeControl(e_, 0);
  return 2;
}

// "that" with no verb run after it.
int32_t TThat::SinSerie() {
  int32_t fin = -1;
  // A noun phrase right after the word is reported as 9 with nothing committed, so "that" is still
  // the current word.
  if (ReconocerFraseNominal(c_, e_, w_ + 1, w_ + 1, fin, 1, 0)) return 9;
  int32_t finSerie = -1;
  int32_t codigo = 0;
  if (BuscarFinDeSerieCoordinada(c_, e_, w_ + 1, finSerie)) {
    int32_t x = finSerie + 1;
    // The end of the series opens a clause if it cannot be a verb or if a complement follows it. A
    // possible verb without a complement drops to the pronoun reading below.
    if (!PuedeSerCategoriaEnSubcategoriasComunes(c_, e_, finSerie, 'K') ||
        BuscarFinDeComplemento(c_, e_, false, x, 0, 0)) {
      if (!ComoConjuncion(codigo)) return codigo;
      AbrirClausula();
      e_->NumeroDeSujeto = 1;
      return 3;
    }
  } else if (pronombreLexico_) {
    // A word the lexical analysis fixed as a pronoun gives up here when no series follows.
    return 0;
  }
  if (!Pronombre()) return 0;
  // The subject is taken before the commit because TomarPronombreComoSujeto reads the current word
  // and the pending sense.
  TomarPronombreComoSujeto(c_, e_);
  if (!Confirmar()) return 3;
  return TrasPronombre();
}

int32_t TThat::Clasificar() {
  int32_t codigo = 0;
  // "that that": the first stays a conjunction until the second decides.
  if (Primera(w_ + 1, "that")) {
    if (!Conjuncion()) return 0;
    // The first "that" is remembered so ThatPendiente can still turn it into a pronoun; the rest
    // of the method then classifies the second one.
    e_->PosicionDeThatPendiente = w_;
    MarcarNivel();
    if (!Confirmar()) return 3;
    e_->PosicionDeQue = -1;
    e_->PosicionDeSujetoRelativo = -1;
    e_->VerboEnSubordinada = 0;
    // The commit moved on, so all tests below are about the second "that".
    w_ = e_->PalabraActual;
  } else if (ProbarPatronDeCategorias(c_, e_, "A", "2", 1, patron_, sentidos_)) {
    // "that this ...": the clause after it goes to the subjunctive.
    if (!ComoConjuncion(codigo)) return codigo;
    e_->VerboEnSubordinada = 0;
    if (!Anidado()) {
      e_->SujetoSubordinado = 1;
      TRanurasDeSujeto& r = e_->RanurasDeSujeto;
      // The third person goes into the slot of the level that is current now, before AbrirSujeto
      // opens the next one.
      const int32_t n = e_->NivelDeSujetoActual;
      r.RasgoVerbalDeSujeto[n] = r.PersonaDeSujeto[n] = 3;
      r.RasgoVerbalDeSujetoAlterno[n] = r.PersonaDeSujetoAlterna[n] = 3;
      r.GeneroDeSujeto[n] = r.GeneroDeSujetoAlterno[n] = 0;
      AbrirSujeto();
      if (!RigeIndicativo(e_)) e_->SubjuntivoPendiente = 1;
    }
    e_->PosicionDeQue = -1;
    e_->PosicionDeSujetoRelativo = -1;
    return 4;
  }

  // After a time adverb: "now that he is here".
  const int32_t previa = BuscarPalabraAnterior(e_, w_, 1);
  if (previa >= 0 && e_->LetrasAsignadas[previa] == 'C') {
    const int32_t j = e_->AcepcionElegida[previa];
    int32_t fin = -1;
    uint8_t marca = 0;
    // The adverb must have subcategory 2 or be a sense of several words, and a subject must follow
    // "that". The test of w_ comes last so that AcepcionEncontrada holds the sense of "that" and
    // not of some later word.
    if ((ObtenerSubcategoriaAcepcion(e_, previa, j) == 2 ||
         ObtenerPalabrasExtraAcepcion(e_, previa, j) > 0) &&
        ReconocerSujeto(c_, e_, 1, 0, 0, fin, marca, w_ + 1, 0, 0, 0) && Es(w_, 'B', 2)) {
      e_->LetraPendiente = 'B';
      e_->AcepcionPendiente = e_->AcepcionEncontrada;
      if (!Confirmar()) return 3;
      // Inside a subordinate clause the analysis starts again; otherwise this clause is marked as
      // the one that opens the sentence.
      if (e_->DentroDeSubordinada != 0) {
        ReiniciarAnalisis(c_, e_, 1);
      } else {
        e_->SubordinadaInicial = 1;
      }
      return 3;
    }
  }

  // "that he ...", "that the ...".
  if (Es(w_ + 1, 'F', 1) || Es(w_ + 1, 'I')) {
    if (!ComoConjuncion(codigo)) return codigo;
    const int32_t antes = w_ - 1;
    const char letra = antes >= 0 ? e_->LetrasAsignadas[antes] : '\0';
    // After a noun, or a pronoun of subcategory above 2, the clause may belong to that word, so it
    // is not marked as a subject clause. With "that" at place 0 or 1 the word before is not
    // considered.
    if (w_ <= 1 ||
        !(letra == 'H' ||
          (letra == 'F' && ObtenerSubcategoriaAcepcion(e_, antes, e_->AcepcionElegida[antes]) > 2))) {
      e_->SujetoDeSubordinada = 1;
    }
    e_->VerboEnSubordinada = 0;
    if (!Anidado()) {
      e_->SujetoSubordinado = 1;
      AbrirSujeto();
    }
    return ThatPendiente(7);
  }

  // "that" before a conjunction.
  if (ProbarPatronDeCategorias(c_, e_, "B", "0", 1, patron_, sentidos_)) {
    if (Es(w_ + 1, 'B', 1)) {
      // The conjunction's sense is saved because the pronoun reading and the commit run further
      // tests; it is put back before AnalizarThenMaybeNeither, which works on that word.
      const int32_t conjuncion = e_->AcepcionEncontrada;
      if (!Pronombre()) return 0;
      TomarPronombreComoSujeto(c_, e_);
      if (!Confirmar()) return 3;
      e_->AcepcionEncontrada = conjuncion;
      // Indexed by the result: 0 gives 3, 1 gives 13 and 16 gives 6; a result outside 0 to 16
      // gives 1.
      static constexpr int32_t kCodigos[] = {3, 13, 5, 4, 14, 10, 12, 7, 15,
                                             16, 17, 11, 18, 19, 20, 21, 6};
      const int32_t r = AnalizarThenMaybeNeither(c_, e_);
      return r >= 0 && r <= 16 ? kCodigos[r] : 1;
    }
    if (Primera(w_ + 1, "which")) {
      if (!Pronombre()) return 0;
      TomarPronombreComoSujeto(c_, e_);
      return ConfirmarPalabraYPatron(c_, e_, patron_, sentidos_) ? 1 : 3;
    }
    // Any other conjunction leaves "that" a conjunction too, without opening a level.
    if (!ComoConjuncion(codigo)) return codigo;
    return 3;
  }

  // "that what ...": "que" after the demonstrative, "what" without category.
  if (Primera(w_ + 1, "what") && PuedeSerCategoriaSimple(e_, w_, 'A', 0)) {
    e_->VerboEnSubordinada = 0;
    e_->Salidas[w_].ClaseDeInsercion = 2;
    e_->Salidas[w_].TextoDeSalida.AssignPChar("que");
    if (Es(w_, 'A')) {
      e_->LetraPendiente = 'A';
      e_->AcepcionPendiente = e_->AcepcionEncontrada;
      if (!Confirmar()) return 3;
    } else {
      e_->MotivoDeFallo = 2;
    }
    if (!ConfirmarPalabraSinCategoria(c_, e_)) return 3;
    // "what" has been passed as well, so the tests below look at the word after it.
    w_ = e_->PalabraActual;
  }

  if (Es(w_ + 1, 'F', 7) || Es(w_ + 1, 'F', 9)) {
    if (!ComoConjuncion(codigo)) return codigo;
    e_->VerboEnSubordinada = 0;
    return ThatPendiente(4);
  }

  if (ProbarPatronDeCategorias(c_, e_, ",", "0", 1, patron_, sentidos_)) {
    if (!Pronombre()) return 0;
    // Before a comma, "that" becomes the subject only when a subordinate verb or a preposition is
    // waiting for one; otherwise the word and the comma are committed together.
    if (e_->VerboEnSubordinada != 0 || e_->PreposicionAntesDeSujeto != 0) {
      TomarPronombreComoSujeto(c_, e_);
      return Confirmar() ? 12 : 3;
    }
    ConfirmarPalabraYPatron(c_, e_, patron_, sentidos_);
    return 3;
  }

  {
    int32_t fin = -1;
    // The demonstrative test runs first so that "that woman is my mother" is not opened as a
    // that-clause. Deeper subject levels skip this attempt.
    if (e_->NivelDeSujetoActual == 0 && !DemostrativoAnteNombreSolo() &&
        ReconocerClausulaConSujeto(c_, e_, e_->NumeroDeSujeto, w_ + 1, fin, 0, 0) != 0) {
      if (!ComoConjuncion(codigo)) return codigo;
      AbrirClausula();
      e_->NumeroDeSujeto = 1;
      return 3;
    }
  }

  int32_t singular = -1;
  const bool siguienteEsNombre = Es(w_ + 1, 'H');
  const bool plural =
      siguienteEsNombre && ObtenerNumeroConcordanciaAcepcion(e_, w_ + 1, e_->AcepcionEncontrada) == 2;
  // The agreement number above must be read before this search, since it relies on the sense left
  // by the noun test.
  const bool conSingular = BuscarAcepcionSustantivoPorNumero(e_, w_ + 1, 1, singular);
  // Only a noun with no singular sense and no verb reading skips this block: "that children ..."
  // goes on to the noun-and-verb test below.
  if (Es(w_ + 1, 'K') || conSingular || !siguienteEsNombre || !plural) {
    int32_t forma = 0;
    const int32_t opcion = e_->ThatIntroduceClausula != 0 ? 2 : 1;
    const bool serie = ReconocerSerieDeAdverbios(c_, e_, w_, opcion, kMaxRecorrido, patron_,
                                                 sentidos_, forma);
    const auto largo = static_cast<int32_t>(std::strlen(patron_));
    // A single letter after "that" is weak evidence when the next word may be a singular noun;
    // then a longer run or a word known to introduce a clause is required.
    if (serie && largo > 0 &&
        (!siguienteEsNombre || (plural && !conSingular) || e_->ThatIntroduceClausula != 0 ||
         largo > 1)) {
      // The run starts at w_ + 1, so its last letter is the verb: with w_ = 3 and two letters the
      // verb is at 5.
      const int32_t verbo = w_ + largo;
      e_->PosicionDeThatPendiente = -1;
      const int32_t antes = BuscarPalabraAnterior(e_, w_, 1);
      const char letra = antes >= 0 ? e_->LetrasAsignadas[antes] : '\0';
      // Without a noun or pronoun before it, "that" is itself the subject of the verb; after one
      // it links a relative clause, as in "the house that fell".
      if (letra != 'H' && letra != 'F') {
        int32_t fin = -1;
        // If the word after "that" is followed by a noun phrase and then a verb or complement, the
        // pronoun reading is doubtful; 9 is returned before anything is committed.
        if (ReconocerFraseNominal(c_, e_, w_ + 2, w_ + 2, fin, 0, 0)) {
          char patron[kMaxRecorrido + 2] = {};
          uint8_t sentidos[kMaxRecorrido + 2] = {};
          int32_t x = fin + 1;
          if ((Es(fin, 'H', 1) && ObtenerNumeroAcepcion(e_, fin, e_->AcepcionEncontrada) != 2) ||
              ReconocerSerieDeAdverbios(c_, e_, fin, 1, kMaxRecorrido, patron, sentidos, forma) ||
              BuscarFinDeComplemento(c_, e_, false, x, 0, 0)) {
            e_->PosicionDeQue = -1;
            return 9;
          }
        }
        if (!Pronombre()) return 0;
        // The verb's letter is fixed and its sense left open, so the later steps read it as a verb
        // and still choose the sense.
        e_->LetraLexica[verbo] = 'K';
        e_->AcepcionPreseleccionada[verbo] = kAcepcionPendiente;
        TomarPronombreComoSujeto(c_, e_);
      } else {
        if (!Conjuncion()) return 0;
        MarcarNivel();
      }
      return Confirmar() ? 8 : 3;
    }
    return SinSerie();
  }

  int32_t forma = 0;
  if (ReconocerSustantivoYVerbo(c_, e_, w_, e_->NumeroDeSujeto, kMaxRecorrido, patron_, sentidos_,
                                forma)) {
    // The noun and its verb were only recognised here; nothing is committed before 10 is returned.
    return 10;
  }
  if (!ComoConjuncion(codigo)) return codigo;
  AbrirClausula();
  e_->VerboEnSubordinada = 0;
  return 6;
}

// The clause close around the caller's verb group.
class TCierre {
 public:
  // Works on private copies of the caller's letters and senses, because a closing may change the
  // last letter before the commit. At most 15 letters are taken and index cantidad is the last one
  // read; without a sense array each sense is 0.
  TCierre(TArchivosDiccionario* contexto, TRegGlobalIng* estado, char* patron, int32_t cantidad,
          uint8_t* acepciones)
      : c_(contexto), e_(estado), patron_(patron), acepciones_(acepciones),
        cantidad_(std::max<int32_t>(cantidad, 0)) {
    // The caller's letters are read up to its last index only, terminated
    // or not.
    if (patron_ != nullptr) {
      while (largo_ <= cantidad_ && largo_ < kMaxLetrasPropias && patron_[largo_] != '\0') ++largo_;
    }
    // The zero fill also terminates the copied letters.
    std::memset(letras_, 0, sizeof letras_);
    std::memset(sentidos_, 0, sizeof sentidos_);
    const int32_t n = largo_;
    for (int32_t k = 0; k < n; ++k) {
      letras_[k] = patron_[k];
      sentidos_[k] = acepciones_ != nullptr ? acepciones_[k] : 0;
    }
  }

  int32_t Cerrar(int32_t tomarNumero);

 private:
  bool Es(int32_t p, char letra, uint8_t sub = 0) const {
    return p >= 0 && p <= kUltimaPalabra && PuedeSerCategoria(c_, e_, p, letra, sub);
  }
  int32_t Paso3(int32_t tomarNumero);
  bool ParticipioTrasBe(int32_t c, int32_t ultima, int32_t& participio) const;
  bool EsFormaFinitaDeBe(int32_t v) const;
  int32_t TrasConfirmar(int32_t tomarNumero, int32_t n);
  void PredicadoTrasVerbo(int32_t ultima, int32_t n);
  void ConcordarVerbo();
  // Writes a probe's letters and senses back to the caller, never past its
  // last index.
  void DevolverPatron(const char* letras, const uint8_t* sentidos) {
    // With cantidad 2 and a probe "CCK" the caller gets "CC" and the zero at index 2, so its
    // buffer must have room for cantidad + 1 letters.
    if (patron_ == nullptr) return;
    const auto largo = static_cast<int32_t>(std::strlen(letras));
    const int32_t n = std::min(largo, cantidad_);
    for (int32_t k = 0; k < n; ++k) {
      patron_[k] = letras[k];
      if (acepciones_ != nullptr) acepciones_[k] = sentidos[k];
    }
    patron_[n] = '\0';
  }

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  char* patron_;
  uint8_t* acepciones_;
  int32_t cantidad_;
  int32_t largo_ = 0;
  static constexpr int32_t kMaxLetrasPropias = 15;
  char letras_[kMaxLetrasPropias + 1];
  uint8_t sentidos_[kMaxLetrasPropias + 1];
};

int32_t TCierre::Cerrar(int32_t tomarNumero) {
  const int32_t c = e_->PalabraActual;
  // At the start of an inverted clause the analysis begins again with the inversion recorded.
  // Clearing the position keeps the same word from causing another restart.
  if (c == e_->InicioDeClausulaInvertida) {
    ReiniciarAnalisis(c_, e_, 1);
    e_->InicioDeClausulaInvertida = -1;
    e_->OrdenInvertido = 1;
    return 4;
  }
  // The main clause begins at this word. Pending gerunds and the "que" of an adverbial clause are
  // settled before the restart.
  if (e_->SubordinadaInicial != 0 && c == e_->FinDeSubordinadaInicial) {
    if (e_->FinDeClausulaAdverbial >= 0) Insertar(e_, e_->FinDeClausulaAdverbial, "que");
    MarcarGerundiosPendientes(e_);
    ReiniciarAnalisis(c_, e_, 1);
    // "entonces" is added only after "if" and only when the English has no "then" of its own. With
    // a comma just before, the word alone is inserted; without one, the comma comes with it.
    if (EsTextoInglesAcepcion(e_, c - 1, 0, "then") || e_->ConjuncionEsIf == 0) return 4;
    // "If it rains, we stay" -> "Si llueve, entonces nos quedamos".
    Insertar(e_, c, EsTextoInglesAcepcion(e_, c - 1, 0, ",") ? "entonces" : ", entonces");
    return 4;
  }
  const int32_t codigo = Paso3(tomarNumero);
  // Paso3 reads this flag, so it is cleared only afterwards, whatever code came back; the two
  // restarts above leave it as it is.
  e_->ConservarFinDeClausula = 0;
  return codigo;
}

bool TCierre::EsFormaFinitaDeBe(int32_t v) const {
  // The token as written is compared, because the English text of the sense is "be" for all these
  // forms.
  for (const char* forma : {"is", "are", "was", "were", "am", "'s", "'re", "'m"}) {
    if (EsTextoDeTokenPalabra(e_, v, forma)) return true;
  }
  return false;
}

bool TCierre::ParticipioTrasBe(int32_t c, int32_t ultima, int32_t& participio) const {
  // Places from c on are not committed yet and are read from the pattern copy; earlier ones come
  // from the assigned letters. With c = 5 and pattern "CK" the search passes the adverb at 5 and
  // finds the verb at 4.
  int32_t v = ultima - 1;
  // The adverbs between, in the pattern or committed before it.
  while (v >= 0 && (v >= c ? letras_[v - c] == 'C' : e_->LetrasAsignadas[v] == 'C')) --v;
  if (v < 0) return false;
  const char letra = v >= c ? letras_[v - c] : e_->LetrasAsignadas[v];
  const uint8_t sentido = v >= c ? sentidos_[v - c] : e_->AcepcionElegida[v];
  // Only the forms without a subject of their own ("to be", "can be",
  // "have been", "being"): after a finite "is" the predicate rules read the
  // participle, and a clause the closing is still to end may follow it.
  if (letra != 'K' || !EsTextoInglesAcepcion(e_, v, sentido, "be") ||
      EsFormaFinitaDeBe(v) ||
      Es(ultima + 1, ',')) {
    return false;
  }
  // The participle test must be the last one to run, since its sense is taken just below. A word
  // that can be a gerund is refused before that.
  if (PuedeSerCategoriaConTiempoComparado(c_, e_, ultima, 'K', tiempo::kGerundio, 0) ||
      !PuedeSerCategoriaConTiempoComparado(c_, e_, ultima, 'A', tiempo::kParticipio, 0)) {
    return false;
  }
  participio = e_->AcepcionEncontrada;
  // "be born": an expression of the two stays the verb's.
  return BuscarExpresionVerbal(c_, e_, v, ultima) <= 1;
}

int32_t TCierre::Paso3(int32_t tomarNumero) {
  const int32_t c = e_->PalabraActual;
  // A subject level opened for this clause at depth 2 is closed first, so this call may close two
  // levels.
  if (e_->NuevoNivelDeSujeto != 0 && e_->NivelDeSujetoActual == 2) {
    e_->NuevoNivelDeSujeto = 0;
    CerrarNivelDeSujeto(e_);
  }
  if (e_->NivelDeSujetoActual > 0) CerrarNivelDeSujeto(e_);
  // A pattern of three letters starting at 4 ends at 6; an empty pattern counts as one word, the
  // current one.
  const int32_t ultima = c + std::max<int32_t>(largo_, 1) - 1;
  int32_t n = e_->NumeroDeSujeto;
  // The fallback number stays local: third person singular gives 1, every other person 2.
  // NumeroDeSujeto is not changed.
  if (n <= 0) n = e_->RanurasDeSujeto.PersonaDeSujeto[0] == 3 ? 1 : 2;
  const bool like = largo_ > 0 && EsTextoInglesAcepcion(e_, ultima, sentidos_[largo_ - 1], "like");

  // "... looks like he is tired": "like" as a preposition before a clause.
  if (like) {
    // Unless a subordinate verb is already known, a noun phrase with a verb group after "like" has
    // to be found before "like" is taken as a preposition.
    bool clausula = e_->VerboEnSubordinada != 0;
    if (!clausula) {
      int32_t fin = -1;
      clausula = BuscarFinDeFraseNominalYComplemento(c_, e_, ultima + 1, 0, 0, 0,
                                                     static_cast<uint8_t>(n), fin) &&
                 ReconocerGrupoVerbal(c_, e_, 0, fin, 3, 0);
    }
    if (clausula && Es(ultima, 'G')) {
      // Only the lexical choice is fixed and 1 returned; nothing is committed.
      e_->LetraLexica[ultima] = 'G';
      e_->AcepcionPreseleccionada[ultima] = static_cast<uint8_t>(e_->AcepcionEncontrada);
      if (Es(ultima + 1, 'F', 4)) {
        PonerGeneroAcepcion(e_, ultima + 1, e_->AcepcionEncontrada,
                            e_->RanurasDeSujeto.GeneroDeSujeto[0]);
      }
      return 1;
    }
  }
  // An adverb after a verb that is already under way leaves the clause open.
  if (Es(ultima, 'C') && e_->EstadoDeVerbo > 0 && !like) return 0;

  if (e_->DentroDeSubordinada != 0 && e_->ConservarFinDeClausula == 0 &&
      PuedeSerCategoriaConTiempoComparado(c_, e_, c, 'A', 20, 0)) {
    // Saved at once, because the tests below would replace the sense found for the participle.
    const int32_t participio = e_->AcepcionEncontrada;
    if (e_->ParticipioComoAdjetivo != 0) {
      uint8_t indicador = 0;
      // Results 1 to 5 become codes 1, 2, 4, 5 and 6. Otherwise a raised indicador means the
      // participle stays an adjective and must agree with its referent; without it the normal
      // closing continues.
      switch (TraducirGetBecomeKeep(c_, e_, e_->PosicionVerboAnterior, indicador, false)) {
        case 1: return 1;
        case 2: return 2;
        case 3: return 4;
        case 4: return 5;
        case 5: return 6;
        default:
          if (indicador != 0) {
            e_->ParticipioComoAdjetivo = 0;
            PonerGeneroYNumeroDeReferente(e_, c, e_->VerboDeClausula);
            return 3;
          }
          break;
      }
    } else {
      const int32_t tras = c + largo_;
      // A following determiner or pronoun could be the object of a real verb. Without one, the
      // last letter of the pattern is turned into an adjective and the pattern committed.
      if (largo_ > 0 && !Es(tras, 'I') &&
          !PuedeSerCategoriaConSubcategoriaMayor(c_, e_, tras, 'F', 1)) {
        letras_[largo_ - 1] = 'A';
        sentidos_[largo_ - 1] = static_cast<uint8_t>(participio);
        return ConfirmarPatron(c_, e_, letras_, sentidos_) ? 1 : 4;
      }
      const int32_t v = e_->PosicionVerboAnterior;
      // When there is no earlier verb the attribute counts as 0, and no subjunctive is requested.
      const int32_t atributo = v >= 0 ? ObtenerAtributo2InglesAcepcion(e_, v, e_->AcepcionElegida[v]) : 0;
      if (atributo >= 1 && atributo <= 4) e_->SubjuntivoPendiente = 1;
    }
  }

  // A verb right after "be" (adverbs between) is its participle, never a
  // finite verb of its own: "quiere ser amó", "necesita ser limpió"
  // for "wants to be loved", "needs to be cleaned".
  int32_t participioTrasBe = -1;
  if (largo_ > 0 && letras_[largo_ - 1] == 'K' && ParticipioTrasBe(c, ultima, participioTrasBe)) {
    letras_[largo_ - 1] = 'A';
    sentidos_[largo_ - 1] = static_cast<uint8_t>(participioTrasBe);
    return ConfirmarPatron(c_, e_, letras_, sentidos_) ? 1 : 4;
  }

  // A subordinate verb still waiting, with no closing comma seen, has its sense chosen again now,
  // and the subjunctive meant for it is dropped.
  if (e_->VerboDeSubordinadaPendiente >= 0 && e_->ComaDeCierre == -1) {
    const int32_t v = e_->VerboDeSubordinadaPendiente;
    ElegirAcepcionDeVerboParaComplemento(c_, e_, v, 0, 0, ObtenerClaseDeConjugacion(e_, v));
    e_->SubjuntivoPendiente = 0;
  }
  if (e_->VerboDeClausula < e_->LimiteDeVerbo) e_->LimiteDeVerbo = -1;
  // The marks and pending prepositions of the finished clause are dropped before the commit.
  e_->MarcaDeClausulaA = 0;
  e_->MarcaDeClausulaB = 0;
  AnularPreposicionesPendientes(e_);
  e_->PosicionDeEitherAdjetivo = -1;
  if (!ConfirmarPatron(c_, e_, letras_, sentidos_)) return 4;
  return TrasConfirmar(tomarNumero, n);
}

// Only when the lexical analysis' counter says the clause is still open: a
// predicate after the verb's complement. Every other committed verb group
// leaves the verb settled (state 2).
void TCierre::PredicadoTrasVerbo(int32_t ultima, int32_t n) {
  int32_t finDePredicado = -1;
  // "be" without a predicate after it does not count as open, even when the counters say so.
  const bool abierto =
      e_->ComplementoCerrado == 0 && e_->ContadorDeLexico == 10 && e_->ContadorDeSujetos > 0 &&
      !(EsTextoInglesAcepcion(e_, ultima, e_->AcepcionElegida[ultima], "be") &&
        BuscarFinDePredicado(c_, e_, ultima, finDePredicado) == 0);
  int32_t fin = -1;
  if (abierto && PuedeSerCategoriaEnSubcategoriasComunes(c_, e_, ultima, 'K')) {
    const int32_t w = e_->PalabraActual;
    const bool coma = Es(w, ',');
    // The probes start one word after this place. With the next word at 6 they begin at 6, or at 7
    // when 6 is a comma.
    const int32_t desde = coma ? w : w - 1;
    char patron[kMaxRecorrido + 2] = {};
    uint8_t sentidos[kMaxRecorrido + 2] = {};
    int32_t forma = 0;
    if (ReconocerSerieDeAdverbios(c_, e_, desde, 1, kMaxRecorrido, patron, sentidos, forma) &&
        patron[0] != '\0') {
      fin = desde + static_cast<int32_t>(std::strlen(patron));
    } else {
      int32_t x = desde + 1;
      // The search leaves x one past the complement, so the complement ends at x - 1.
      if (BuscarFinDeComplemento(c_, e_, false, x, static_cast<uint8_t>(n), 0) && x > 0) fin = x - 1;
    }
    // A second verb group after the complement makes the first verb part of the predicate: the
    // state is 1 and the complement counts as closed, which stops this test from opening again. A
    // comma before it has to be committed first.
    if (fin >= 0 && ReconocerGrupoVerbal(c_, e_, 0, fin, 3, 0)) {
      if (coma) {
        e_->LetraPendiente = ',';
        e_->AcepcionPendiente = 0;
        ConfirmarPalabraYAvanzar(c_, e_);
      }
      e_->EstadoDeVerbo = 1;
      e_->ModoDeSujetoPrevio = 1;
      e_->ComplementoCerrado = 1;
      if (e_->InicioDePredicado < 0) e_->InicioDePredicado = ultima;
      e_->PosicionFinDePredicado = fin;
      return;
    }
    // Without a verb group only the end of the complement is kept, and the verb is settled below.
    if (fin >= 0) e_->FinDeVerbo = fin;
  }
  e_->EstadoDeVerbo = 2;
  if (e_->ContadorDeLexico == 10) e_->InicioDePredicado = ultima;
}

void TCierre::ConcordarVerbo() {
  TRanurasDeSujeto& r = e_->RanurasDeSujeto;
  // A subject with no person yet is given the third person singular when there are several
  // subjects or its number is 1, so the verb has something to agree with.
  if (r.PersonaDeSujeto[0] == 0 && (e_->ContadorDeSujetos > 1 || e_->NumeroDeSujeto == 1)) {
    r.RasgoVerbalDeSujeto[0] = r.PersonaDeSujeto[0] = 3;
    r.RasgoVerbalDeSujetoAlterno[0] = r.PersonaDeSujetoAlterna[0] = 3;
    r.GeneroDeSujeto[0] = r.GeneroDeSujetoAlterno[0] = 1;
  }
  const int32_t v = e_->VerboDeClausula;
  if (v < 0) return;
  const int32_t j = e_->AcepcionElegida[v];
  if (ObtenerAtributo2TraduccionAcepcion(e_, v, j) != 7) return;
  // Person 3 makes the verb singular and 6 plural; other persons leave its number alone.
  const int32_t persona = r.PersonaDeSujeto[e_->NivelDeSujetoActual];
  if (persona == 3) PonerNumeroAcepcion(e_, v, j, 1);
  if (persona == 6) PonerNumeroAcepcion(e_, v, j, 2);
}

int32_t TCierre::TrasConfirmar(int32_t tomarNumero, int32_t n) {
  const int32_t ultima = BuscarPalabraAnterior(e_, e_->PalabraActual, 1);
  DeducirNumeroDelSujeto(e_, ultima);
  // The number is saved because ModoDeSujetoPrevio may stand in for it while the verb is resolved.
  // Each exit below has to put it back.
  const int32_t numero = e_->NumeroDeSujeto;
  if (tomarNumero != 0) e_->NumeroDeSujeto = e_->ModoDeSujetoPrevio;
  if (ultima >= 0) PredicadoTrasVerbo(ultima, n);

  // In plain order the verb agrees with its subject before it is resolved. In an inverted clause
  // the relative clause is continued first, and the verb is resolved only if it is not the last
  // committed word.
  if (e_->OrdenInvertido == 0 || e_->ModoDeVerboAuxiliar <= 0) {
    ConcordarVerbo();
    if (ResolverVerboDeClausula(c_, e_, 1) == 1) {
      e_->NumeroDeSujeto = numero;
      return 4;
    }
  } else if (ContinuarClausulaRelativa(c_, e_) == 1 ||
             (ultima != e_->VerboDeClausula && ResolverVerboDeClausula(c_, e_, 1) == 1)) {
    e_->NumeroDeSujeto = numero;
    return 4;
  }
  e_->NumeroDeSujeto = numero;
  // A counter of 0 stays 0, so having no subject is still recognisable.
  if (e_->ContadorDeSujetos > 0) e_->ContadorDeSujetos += 10;

  // Looked up again because resolving the verb may have moved the current word.
  const int32_t tras = BuscarPalabraAnterior(e_, e_->PalabraActual, 1);
  char patron[kMaxRecorrido + 2] = {};
  uint8_t sentidos[kMaxRecorrido + 2] = {};
  int32_t forma = 0;
  if (tras >= 0 &&
      ReconocerSerieDeAdverbios(c_, e_, tras, 3, kMaxRecorrido, patron, sentidos, forma) &&
      patron[0] != '\0') {
    DevolverPatron(patron, sentidos);
    const int32_t verbo = tras + static_cast<int32_t>(std::strlen(patron));
    // A further participle of the same predicate verb goes back to the caller as 1. This exit
    // skips the resets below, so the position for "que" and the other marks survive for the next
    // closing.
    if (PuedeSerCategoriaConTiempoComparado(c_, e_, verbo, 'A', 20, 0) &&
        e_->VerboDeClausula == e_->VerboPredicado) {
      e_->ModoDeSujetoPrevio = 0;
      return 1;
    }
  }
  // Class 2 chooses the earlier verb's sense with 1 and class 11 with 0. The class is cleared even
  // when there is no earlier verb, so it is used once.
  if (e_->ClaseDeVerboPendiente == 2 || e_->ClaseDeVerboPendiente == 11) {
    const int32_t v = e_->PosicionVerboAnterior;
    if (v >= 0) {
      ElegirAcepcionDeVerboParaComplemento(c_, e_, v, e_->ClaseDeVerboPendiente == 2 ? 1 : 0, 0,
                                           ObtenerClaseDeConjugacion(e_, v));
    }
    e_->ClaseDeVerboPendiente = 0;
  }
  // "que" is written only when the adverbial clause ends after the last conjunction; clearing the
  // position prevents a second one.
  if (e_->FinDeClausulaAdverbial >= 0 && e_->FinDeClausulaAdverbial > e_->PosicionDeConjuncion) {
    Insertar(e_, e_->FinDeClausulaAdverbial, "que");
    e_->FinDeClausulaAdverbial = -1;
  }
  const int32_t pendiente = e_->ConjuncionPendiente;
  // The clause now has its verb, so the undecided word is fixed as a conjunction. If the full test
  // refuses, the reason is recorded and the word stays pending.
  if (pendiente >= 0 && PuedeSerCategoriaSimple(e_, pendiente, 'B', 0)) {
    if (Es(pendiente, 'B')) {
      e_->LetrasAsignadas[pendiente] = 'B';
      e_->AcepcionElegida[pendiente] = static_cast<uint8_t>(e_->AcepcionEncontrada);
      e_->ConjuncionPendiente = -1;
    } else {
      e_->MotivoDeFallo = 3;
    }
  }
  e_->HayPronombreAislado = 0;
  const int32_t que = e_->PosicionDeQue;
  if (que >= 0) {
    // With que at 2, word 1 is tried as a conjunction first; only if it cannot be one is "que"
    // written before word 2.
    if (que > 0 && Es(que - 1, 'B')) {
      e_->LetrasAsignadas[que - 1] = 'B';
      e_->AcepcionElegida[que - 1] = static_cast<uint8_t>(e_->AcepcionEncontrada);
    } else {
      Insertar(e_, que, "que");
    }
  }
  // Cleared so that the next clause does not inherit these positions.
  e_->PreposicionAntesDeSujeto = 0;
  e_->PosicionDeQue = -1;
  e_->IndicadorVerboDeClausula4 = 0;
  e_->PosicionDeSujetoRelativo = -1;
  return 0;
}

}  // namespace

// The clause verb says, knows or thinks what the that-clause states: "Sé que
// está aquí", "Dijo que salió". Such a verb leaves the clause in the
// indicative unless it is negated ("No creo que esté"). The that-clause verbs
// of wish, fear, doubt, request or regret (class 1, or a translation with the
// wish attribute 7, or one of the list), and a that-clause with no clause
// verb before it, keep the subjunctive the "that" asks for.
bool RigeIndicativo(TRegGlobalIng* e) {
  const int32_t v = e->VerboDeClausula;
  // The verb must stand before the current word; a missing or later one does not govern the
  // clause.
  if (v < 0 || v >= e->PalabraActual) return false;
  const int32_t s = e->AcepcionElegida[v];
  // Remembering and forgetting take the clause as a fact, though their entries
  // stand outside the that-clause class (which would read a bare "Remember" as
  // a present): "Recuerda que está aquí"; forgetting keeps it a fact when
  // negated too, "No olvides que hay una prueba".
  if (EsTextoInglesAcepcion(e, v, s, "forget")) return true;
  if (EsTextoInglesAcepcion(e, v, s, "remember") || EsTextoInglesAcepcion(e, v, s, "recall")) {
    return ObtenerModoDePersonaAcepcion(e, v, s) != 1;
  }
  // Person mode 1 is tested before the list of verbs, so a verb that normally keeps the indicative
  // loses it in that mode.
  if (!EsVerboConOracionQue(e, v, s) || ObtenerModoDePersonaAcepcion(e, v, s) == 1) return false;
  if (ObtenerNumeroInglesAcepcion(e, v, s) == 1 || ObtenerAtributo2TraduccionAcepcion(e, v, s) == 7) {
    return false;
  }
  for (const char* t : {"hope", "wish", "fear", "doubt", "deny", "advise", "dictate", "suggest",
                        "demand", "request", "recommend", "order", "require"}) {
    if (EsTextoInglesAcepcion(e, v, s, t)) return false;
  }
  return true;
}

bool LeerComoConjuncionPendiente(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  return LeerComoPendiente(contexto, estado, 'B');
}

bool LeerComoPronombrePendiente(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  return LeerComoPendiente(contexto, estado, 'F');
}

void TomarPronombreComoSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  if (estado == nullptr) return;
  const int32_t w = estado->PalabraActual;
  // The pending sense must come from LeerComoPronombrePendiente for this same word, which is why
  // callers read the pronoun first and commit last.
  const int32_t j = estado->AcepcionPendiente;
  // When this test refuses, no subject is recorded and the caller is not told.
  if (!AdmiteLecturaAnteTimes(contexto, estado, w, 'F')) return;
  DeterminarPersonaYNumeroDelSujeto(contexto, estado, estado->NivelDeSujetoActual,
                                    ObtenerNumeroConcordanciaAcepcion(estado, w, j),
                                    ObtenerGeneroAcepcion(estado, w, j),
                                    ObtenerNumeroAcepcion(estado, w, j), w, j, -1, 0);
}

int32_t CerrarClausulaCondicional(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  char* patron, int32_t tomarNumeroDeSujeto, int32_t cantidad,
                                  uint8_t* acepciones) {
  if (estado == nullptr) return 0;
  TCierre cierre(contexto, estado, patron, cantidad, acepciones);
  return cierre.Cerrar(tomarNumeroDeSujeto);
}

int32_t ClasificarThat(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  // The constructor reads the state at once, so the null test has to come first.
  if (estado == nullptr) return 0;
  TThat that(contexto, estado);
  return that.Clasificar();
}

}  // namespace parlino
