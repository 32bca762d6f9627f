/*
 * Looks for the complement that follows a verb, answering whether there is one and where its head
 * stands, and joins dictionary expressions whose parts an object may separate. The search is a
 * loop of steps: each reads the word at a shared cursor, may move it, and names the next step,
 * until the end step, after which a retry may restart it further on. The steps rely on
 * AcepcionEncontrada, the sense the last test found, so it must be saved before another test runs.
 * Joining an expression rewrites the senses of the word at PalabraActual, so its callers first
 * move that position there.
 */
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"

#include <cstring>
#include <string>

#include "common/DLLList.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionarySenses.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/english_spanish/clauses/InversionTests.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/SenseSpanSwitch.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/phrases/AdverbRuns.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseOpeners.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordOrder.h"
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

// An adverb run after p ending in a verb of the number, into the state's
// pattern buffers; `ultimo` is the sense of the run's verb.
bool SerieEnElEstado(const TLector& l, int32_t p, int32_t numero, int32_t maximo, int32_t& largo,
                     int32_t& ultimo) {
  TRegGlobalIng* e = l.e;
  auto& patrones = e->PatronesDeTrabajo;
  int32_t forma = 0;
  largo = 0;
  ultimo = -1;
  // The letters go to the first work buffer, the senses to the second and the length to
  // ValorAdverbiosYParticipio. These buffers belong to the state, so another call overwrites them:
  // take `largo` and `ultimo` before probing again. The run starts at p + 1, so with p = 4 and a
  // length of 2 its verb is word 6, and its sense is entry 1 of the second buffer.
  if (!ReconocerSerieDeAdverbios(l.c, e, p, numero, maximo, patrones[0].data(),
                                 reinterpret_cast<uint8_t*>(patrones[1].data()), forma))
    return false;
  largo = e->ValorAdverbiosYParticipio;
  if (largo > 0) ultimo = static_cast<uint8_t>(patrones[1][static_cast<std::size_t>(largo - 1)]);
  return true;
}

// From x on, a copulative conjunction comes before the first special sign or
// the end of the sentence.
bool HayConjuncionCopulativaPosterior(const TLector& l, int32_t x) {
  while (!l.Es(x, 'B', 1) && !l.Es(x, 'N')) ++x;
  // The loop stops on either test, so the conjunction is tested once more to tell which one
  // stopped it.
  return l.Es(x, 'B', 1);
}

// The rank of the word read with the sense the last test found; 10 when the
// test failed.
int32_t RangoSi(bool leida, TRegGlobalIng* e, int32_t p) {
  // The lower rank wins where callers compare two of these, so 10 makes a failed reading lose to a
  // rank below it, while two failed readings tie.
  return leida ? ObtenerRangoAcepcion(e, p, e->AcepcionEncontrada) : 10;
}

// Runs a whole new search with local outputs, so the caller's heads and split flag stay as they
// were. It is still not a pure test: the nested search can join a split expression or settle a
// demonstrative in the state.
bool ComplementoComunDesde(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t x) {
  uint8_t partida = 0;
  int32_t cabezaLista = -1;
  int32_t cabeza = -1;
  return BuscarComplemento(c, e, partida, cabezaLista, cabeza, false, false, false, x, false);
}

// The split expression linked to a word's senses (posicion -1: none).
struct TEnlace {
  int32_t posicion = -1;
  uint8_t largo = 0, clase = 0, plural = 0, tipo = 0;
};

// Without a link the four bytes keep their zeros and `posicion` is -1, so callers test `posicion`
// before reading the rest.
TEnlace LeerEnlace(TRegGlobalIng* e, int32_t p) {
  TEnlace x;
  x.posicion = ObtenerEnlaceDeExpresion(e, p, x.largo, x.clase, x.plural, x.tipo);
  return x;
}

bool TieneGuion(const char* texto) {
  for (const char* c = texto; *c != '\0'; ++c) {
    // '-' and the en and em dashes of the dictionary's code page.
    if (*c == '-' || *c == '\x96' || *c == '\x97') return true;
  }
  return false;
}

// `split_`, `listHead_` and `head_` are the caller's own variables and are written while the scan
// runs, so they can hold half-finished values until Buscar returns.
class TEscaner {
 public:
  // The cursor `d_` and the fixed start `p0_` begin at the same word; later steps compare them to
  // know whether anything has been passed. `v_` is read once here and is negative when the clause
  // has no verb, hence the `v_ >= 0` guards.
  TEscaner(TArchivosDiccionario* c, TRegGlobalIng* e, uint8_t& split, int32_t& listHead,
           int32_t& head, bool retry, bool plural3, bool keepYouIt, int32_t inicio, bool lista)
      : l_{c, e},
        e_(e),
        split_(split),
        listHead_(listHead),
        head_(head),
        retry_(retry),
        plural3_(plural3),
        keepYouIt_(keepYouIt),
        lista_(lista),
        d_(inicio),
        p0_(inicio),
        v_(e->VerboDeClausula) {}

  bool Buscar();

 private:
  // Usual path: kInicio passes over adverbs and prepositional phrases, kInterior handles
  // determiners, kFrase accepts a phrase, kPronombre tries pronouns and plain phrases, kParticula
  // weighs a particle, and kLista either ends or returns to kInicio for the next item of a list.
  enum class TPaso { kInicio, kInterior, kFrase, kPronombre, kParticula, kLista, kFin };

  int32_t Hallada() const { return e_->AcepcionEncontrada; }
  // The head follows the item only while `cabezaActiva_` is on. With "apples, pears and plums"
  // read as one list, the comma turns it off and "and" turns it on again, so `head_` goes from
  // "apples" to "plums" and skips "pears", while `listHead_` stays on "apples".
  void Acepta(int32_t x) {
    found_ = true;
    if (cabezaActiva_) head_ = x;
  }
  // Moves the head whatever `cabezaActiva_` says; used for words and phrases that settle the
  // complement by themselves, such as a pronoun.
  void Toma(int32_t x) {
    found_ = true;
    head_ = x;
  }
  bool NP(int32_t x, int32_t& fin, uint8_t determinante = 0, uint8_t numero = 0) const {
    return l_.Frase(x, fin, determinante, numero);
  }
  void Extender(int32_t& fin) { ExtenderNombresSinVerbo(l_.c, e_, fin); }
  bool Comun(int32_t x) const { return l_.Comun(x, 'K'); }
  bool ComplementoComun(int32_t x) { return ComplementoComunDesde(l_.c, e_, x); }
  // The head of plural type 3 stands only as a pending subject.
  bool PluralTipo3(int32_t s, int32_t fin) const {
    // `s` is the head before the phrase was extended and `fin` the head after it. The sense must
    // be read straight after the test on `fin`, which is why the two calls stand in this order.
    // With `plural3_` set the check is switched off.
    if (plural3_) return false;
    if (fin > s) return l_.Es(fin, 'H') && ObtenerTipoPluralAcepcion(e_, fin, Hallada()) == 3;
    return fin == s && l_.Subclase(fin, 'H', 3);
  }

  TPaso Inicio();
  TPaso Preposicion();
  TPaso Interior();
  void Demostrativo(bool& aPronombre);
  TPaso Frase();
  TPaso Pronombre();
  TPaso GradoOFrase();
  TPaso Particula();
  TPaso Lista();
  bool Reintento();

  TLector l_;
  TRegGlobalIng* e_;
  uint8_t& split_;
  int32_t& listHead_;
  int32_t& head_;
  bool retry_, plural3_, keepYouIt_, lista_;
  int32_t d_, p0_, v_;
  int32_t e9_ = -1;  // the end of the noun phrase found for the item
  // `fraseVista_` records that a prepositional phrase was passed and blocks the retry.
  // `particula_` records that the word at the start may be a particle of the verb. `primeraComa_`
  // stays on until the first list separator, so that the first comma can still be taken as the end
  // of the clause.
  bool found_ = false, cabezaActiva_ = true, primeraComa_ = true, fraseVista_ = false,
       particula_ = false;
};

// Passes over what may stand between the verb and its complement. At most one skippable adverb or
// comma is passed on each visit, after a possible "still", "even", "only" or "just".
TEscaner::TPaso TEscaner::Inicio() {
  const TLector& l = l_;
  int32_t& d = d_;
  if (l.Es(d, 'C') && EsAdverbioStillEvenOnlyJust(e_, d, Hallada())) ++d;
  // A dictionary expression split by its object ("turn the light off").
  if (v_ >= 0 && e_->PalabraActual <= d && Comun(v_) &&
      (d == e_->PalabraActual || !l.Es(d - 1, 'H') || !l.Es(d, 'M')) && !l.Es(d - 1, 'F', 2) &&
      !(l.Es(d - 1, 'G') && l.Texto(d - 1, "to")) && AdmiteExpresionSeparada(l.c, e_, d, true) &&
      ExpandirExpresionEnPosicion(l.c, e_, d))
    return TPaso::kInicio;
  // A word that also reads as a preposition or conjunction is not skipped by its subclass 8
  // reading, since it may open a phrase or clause. The value 255 means that no compound of adverb
  // and preposition was found.
  const bool saltable =
      ((l.Es(d, 'C', 8) && !l.Es(d, 'G') && !l.Es(d, 'B')) ||
       BuscarAdverbioCompuestoConPreposicion(e_, d) != 255) &&
      !(l.Es(d, 'C', 6) && TieneAtributoIndexadoInglesAcepcion(e_, d, Hallada(), 1));
  if (saltable) {
    ++d;
  } else if (l.Es(d, ',') && !l.PrimerTexto(d + 1, "that") && !l.PrimerTexto(d + 1, "all") &&
             !l.Es(d + 1, 'C', 5) &&
             (l.Es(d + 1, 'G') || l.Es(d + 1, 'B') || l.Es(d + 1, 'C') || l.Es(d + 1, 'M'))) {
    ++d;
  }
  // "less" and "but" also read as prepositions, but here they go on to the determiner and pronoun
  // tests instead of being skipped with a phrase.
  if (l.Es(d, 'G') && !l.Texto(d, "less") && !l.Texto(d, "but")) return Preposicion();
  return TPaso::kInterior;
}

// Skips a prepositional phrase and goes on behind it, or ends the scan when what follows belongs
// to another clause. The ends that leave `found_` alone keep an item accepted earlier in a list;
// the others withdraw it.
TEscaner::TPaso TEscaner::Preposicion() {
  const TLector& l = l_;
  int32_t& d = d_;
  if (l.PrimerTexto(d, "to")) {
    int32_t n = 0;
    int32_t ultimo = -1;
    // "to" plus a run ending in a present verb is an infinitive and not a complement, so the
    // result is withdrawn. Otherwise "to John and Mary" is skipped as one list: with "to" at 3 and
    // the list ending at 6, the cursor goes to 7.
    if (SerieEnElEstado(l, d, 2, 6, n, ultimo) && EsVerboEnPresente(l.c, e_, d + n)) {
      found_ = false;
      return TPaso::kFin;
    }
    int32_t fin = -1;
    if (!ReconocerListaConTo(l.c, e_, d, fin)) return TPaso::kFin;
    d = fin + 1;
    return TPaso::kInterior;
  }
  if (l.Es(d, 'B', 2) && l.Sujeto(1, d + 1)) return TPaso::kFin;
  const uint8_t sujeto = e_->SujetoDeClausula != 0 || e_->ProgresoDeClausula == 1 ||
                                 e_->NivelDeSujetoActual == 1 || e_->SujetoPendiente != 0
                             ? 1
                             : 0;
  uint8_t persona = 0;
  int32_t genero = 0;
  int32_t h = -1;
  if (ObtenerConcordanciaDeFraseNominal(l.c, e_, d + 1, persona, sujeto, 0, 0, 0, 0, genero, h) ==
          0 ||
      h < 0)
    return TPaso::kFin;
  // In "turn on the light" with the scan starting at "on", that word reads as a preposition but
  // also as an adverb after a verb. The phrase is skipped, yet the flag lets Particula reconsider
  // "on" as part of the verb.
  if (lista_ && d == p0_ && l.Es(p0_ - 1, 'K') && l.Es(d, 'C')) particula_ = true;
  if (l.Es(h, 'H')) ExtenderSustantivosCompuestos(l.c, e_, h);
  d = h + 1;
  fraseVista_ = true;
  // A comma after the phrase may begin a new clause. A subject, a coordinated pattern or, inside a
  // subordinate clause, a verb run after it means that the words beyond are not this verb's
  // complement.
  if (l.Es(d, ',')) {
    ++d;
    if (l.Sujeto(5, d) || l.Sujeto(1, d)) {
      found_ = false;
      return TPaso::kFin;
    }
    if (v_ >= 0 && e_->ProgresoDeClausula != 1) {
      uint8_t movido = 0;
      TPatronCoordinado patron;
      int32_t informe = 0;
      if (AplicarReglasAlsoSelfPlease(l.c, e_, movido, 7, patron, informe, 0, 0, d - 1,
                                      v_)) {
        // The probe's flag is cleared here and again on the path where the rule does not apply, so
        // it does not outlast this test.
        e_->IndicadorReglasAlsoSelfPlease = 0;
        found_ = false;
        return TPaso::kFin;
      }
    }
    e_->IndicadorReglasAlsoSelfPlease = 0;
    if (e_->DentroDeSubordinada != 0) {
      char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
      uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
      // The run ends on its verb: that verb must head a verb group.
      if (ReconocerSerieDeVerbos(l.c, e_, d - 1, 6, patron, acepciones) &&
          l.GrupoVerbal(d - 1 + e_->ValorAdverbiosYParticipio)) {
        found_ = false;
        return TPaso::kFin;
      }
    }
  }
  // With a subject set or pending, a verb right behind the phrase is taken as that subject's verb,
  // so the scan must not run on into it.
  if ((e_->SujetoDeClausula != 0 || e_->NivelDeSujetoActual > 0 || e_->SujetoPendiente != 0) &&
      l.Es(d, 'K'))
    return TPaso::kFin;
  return TPaso::kInterior;
}

// A demonstrative after the verb, read as a pronoun or an adverb; it may
// settle its letter or take the adjective reading (`aPronombre`: go on with
// the pronoun test at the new position).
void TEscaner::Demostrativo(bool& aPronombre) {
  const TLector& l = l_;
  int32_t& d = d_;
  aPronombre = false;
  if (v_ < 0 || !l.Es(d, 'C', 6)) return;
  if (!(l.Texto(d, "this") || (l.Texto(d, "that") && !l.Sujeto(1, d + 1)))) return;
  // Scores the verb and the two words after it as a three-letter pattern. Only the verb's sense is
  // given; the other two places hold 255. Callers treat a negative score as no score and the lower
  // of two scores as the better one.
  auto puntuar = [&](const char* letras, int32_t sentido) {
    uint8_t acepciones[4] = {static_cast<uint8_t>(sentido), 255, 255, 0};
    char patron[4] = {};
    std::memcpy(patron, letras, 3);
    return PuntuarPatronDeCategorias(l.c, e_, v_, 0, acepciones, patron);
  };
  auto intransitivo = [&]() { return l.Es(v_, 'K', 5) || l.Mayor(v_, 'K', 7); };
  int32_t e = 0;
  int32_t a = 0;
  // Reached when "this" or "that" stands right after the verb, the next word reads as an adverb,
  // and neither a longer noun phrase nor an adjective phrase can be built. The word is then a
  // pronoun or an adverb, and the verb decides which.
  if (v_ + 1 == d && l.Es(d + 1, 'C') && l.Mayor(d, 'F', 1) && (!NP(d, e) || e <= d + 1) &&
      !l.Adjetival(d + 1, a)) {
    char letra = 'F';
    if (intransitivo()) {
      // The sense of the intransitive reading must be saved now: the next test on the verb
      // replaces AcepcionEncontrada with the transitive one, and each pattern is scored with its
      // own sense.
      const int32_t s1 = Hallada();
      letra = 'C';
      if (Comun(v_)) {
        const int32_t s2 = Hallada();
        const int32_t pronombre = puntuar("KFC", s2);
        const int32_t adverbio = puntuar("KCC", s1);
        letra = pronombre < 0 || adverbio < 0 ? '\0' : (pronombre <= adverbio ? 'F' : 'C');
      }
    }
    if (letra != '\0') {
      // This settles the word's letter in the state and is not undone if the scan later fails.
      // With either score missing the word is left open.
      e_->LetraLexica[d] = letra;
      e_->AcepcionPreseleccionada[d] = kAcepcionPendiente;
    }
    return;
  }
  // From here on the word at `a` must end both an adjective phrase and a noun phrase starting
  // after the demonstrative; otherwise there is nothing to decide.
  if (!l.Adjetival(d + 1, a) || !NP(d + 1, e, 1, 1) || e != a) return;
  bool adjetivo = false;
  bool porRango = true;
  if (v_ + 1 == d && d + 1 == a) {
    if (!intransitivo()) return;
    const int32_t s1 = Hallada();
    if (Comun(v_)) {
      const int32_t s2 = Hallada();
      const int32_t kah = puntuar("KAH", s2);
      const int32_t kcc = puntuar("KCC", s1);
      if (kah >= 0 && kcc >= 0) {
        // Lower is better, so a KAH score above the KCC score means that the demonstrative plus
        // noun reading lost. With KAH 5 and KCC 3 the result is true and the cursor moves to `a`;
        // with 3 and 5 the demonstrative keeps its noun.
        adjetivo = kah > kcc;
        porRango = false;
      }
    }
  }
  // Without two usable scores the ranks decide, in the same sense: a lower adjective rank beats
  // the noun rank.
  if (porRango) {
    const int32_t rangoA = RangoSi(l.Es(a, 'A'), e_, a);
    const int32_t rangoH = RangoSi(l.Es(a, 'H'), e_, a);
    adjetivo = rangoA < rangoH;
  }
  if (adjetivo) {
    d = a;
    aPronombre = true;
  }
}

TEscaner::TPaso TEscaner::Interior() {
  const TLector& l = l_;
  int32_t& d = d_;
  // Updates PalabraAnterior, which the "all" test below compares with the verb; Buscar puts the
  // old value back at the end.
  BuscarPalabraAnterior(e_, d, 1);
  int32_t fin = 0;
  // Right after the verb, "all" is itself the complement when a subject opens behind it or no noun
  // phrase follows. In "all the books" the noun phrase is used instead.
  if ((l.Es(d, 'F') || l.Es(d, 'B')) && l.PrimerTexto(d, "all") && e_->PalabraAnterior == v_) {
    if (l.Sujeto(5, d + 1) || !NP(d + 1, fin)) {
      Toma(d);
      listHead_ = d;
      return TPaso::kFin;
    }
    e9_ = fin;
    return TPaso::kFrase;
  }
  // For a determiner the phrase is sought from the next word: with "the" at 5 and "red book"
  // behind it, `fin` becomes 7. When no phrase is found, the word itself goes on to the pronoun
  // test.
  if (l.Es(d, 'I') || l.Es(d, 'A', 2) || l.Es(d, 'A', 5) || l.Es(d, 'A', 8) || l.Es(d, 'A', 9) ||
      l.Es(d, 'A', 6)) {
    const bool todo = l.Texto(d, "all");
    bool aPronombre = false;
    Demostrativo(aPronombre);
    if (aPronombre) return TPaso::kPronombre;
    if (!NP(d + 1, fin, todo ? 0 : 1, 0)) return TPaso::kPronombre;
    int32_t s = -1;
    if (todo && l.Sujeto(6, fin, s)) return TPaso::kPronombre;
    e9_ = fin;
    return TPaso::kFrase;
  }
  return TPaso::kPronombre;
}

// Accepts the phrase found by an earlier step. The cursor is left on the head, not behind it, so
// the next step reads the head word again with `found_` already set.
TEscaner::TPaso TEscaner::Frase() {
  const TLector& l = l_;
  int32_t& d = d_;
  int32_t fin = e9_;
  const int32_t s = fin;
  // In a list, a phrase after a verb that takes a complement and before an adverb is accepted as
  // it stands; it is not extended over further nouns.
  if (lista_ && v_ < fin && Comun(v_) && l.Es(fin + 1, 'C') && !l.Es(fin + 1, 'B', 2)) {
    d = fin;
    Acepta(d);
    ++d;
    return TPaso::kLista;
  }
  Extender(fin);
  // `s` keeps the head from before the extension. A head of plural type 3 lying beyond the known
  // noun phrase is accepted only while a subject is pending, and otherwise ends the scan.
  if (PluralTipo3(s, fin) && e_->FinDeFraseNominal < fin) {
    found_ = e_->SujetoPendiente != 0;
    if (!found_) return TPaso::kFin;
  }
  d = fin;
  Acepta(d);
  return TPaso::kPronombre;
}

TEscaner::TPaso TEscaner::Pronombre() {
  const TLector& l = l_;
  int32_t& d = d_;
  const bool w = v_ >= 0 && (ObtenerAtributo2InglesAcepcion(e_, v_, e_->AcepcionElegida[v_]) == 6 ||
                             ObtenerAtributo2InglesAcepcion(e_, v_, e_->AcepcionElegida[v_]) == 7 ||
                             l.PrimerTexto(v_, "get") || l.PrimerTexto(v_, "have") ||
                             l.PrimerTexto(v_, "keep") || l.PrimerTexto(v_, "make"));
  if (!l.Mayor(d, 'F', 1)) return GradoOFrase();
  // A word before the current one already has a chosen sense, so "you" and "it", which look the
  // same as subject and object, are told apart by that sense: subclass 1 rules out a complement,
  // another makes the word the head.
  if (d < e_->PalabraActual && (l.PrimerTexto(d, "you") || l.PrimerTexto(d, "it"))) {
    if (ObtenerSubcategoriaAcepcion(e_, d, e_->AcepcionElegida[d]) == 1) {
      found_ = false;
      return TPaso::kFin;
    }
    Toma(d);
    return TPaso::kLista;
  }
  int32_t fin = 0;
  // In "many of the books" the head is the noun after "of": with "many" at 3, the phrase is read
  // from 5 and its end, 6, is used.
  if (l.Es(d + 1, 'G') && l.Texto(d + 1, "of") && l.Mayor(d, 'F', 2) &&
      (l.Es(d + 2, 'I') || l.EnRango(d + 2, 'A', 2, 9)) && NP(d + 2, fin)) {
    d += 2;
    e9_ = fin;
    return TPaso::kFrase;
  }
  const bool nueva = e_->ProgresoDeClausula != 1 &&
                     !(e_->PosicionDeLet >= 0 && e_->PosicionDeLet <= d);
  // "you" or "it" followed by an agreeing verb starts a new clause instead of being the object.
  // The run may hold at most two words, so the verb is at d + 1 or d + 2. `keepYouIt_` turns this
  // off, and so does a "let" position at or before the word.
  if (nueva) {
    int32_t n = 0;
    int32_t ultimo = -1;
    const bool tu = e_->NumeroDeSujeto == 0 && l.PrimerTexto(d, "you") &&
                    EsPalabraIndeterminada(e_, d, 'F') && !keepYouIt_ &&
                    SerieEnElEstado(l, d, 2, 6, n, ultimo) && n < 3 &&
                    (!l.Es(d + n, 'C') ||
                     ObtenerAtributo2TraduccionAcepcion(e_, d + n, ultimo) == 7);
    const bool ello = !tu && l.PrimerTexto(d, "it") && EsPalabraIndeterminada(e_, d, 'F') &&
                      !keepYouIt_ && SerieEnElEstado(l, d, 1, 6, n, ultimo) && n < 3;
    if (tu || ello) {
      // After "and" the new clause of a causative verb needs its own object.
      const bool sinObjeto = w && (l.Es(d - 1, 'B', 1) || l.Es(d - 1, ',')) && Comun(d + n) &&
                             !ComplementoComun(d + n + 1);
      if (!sinObjeto) {
        // The new clause ends the list, but the items before it stay valid: the head goes back to
        // the first one. With no earlier item there is no complement.
        if (lista_ && found_ && listHead_ >= 0) {
          head_ = listHead_;
        } else {
          found_ = false;
        }
        return TPaso::kFin;
      }
    }
  }
  int32_t n = 0;
  int32_t ultimo = -1;
  // A pronoun that can also open a clause is refused when a verb run follows it. "what" is taken
  // even then, and "who" is too when SujetoTrasVerbo is 0.
  if (!l.Es(d, 'B', 2) || l.PrimerTexto(d, "what") ||
      (l.PrimerTexto(d, "who") && e_->SujetoTrasVerbo == 0) || !SerieEnElEstado(l, d, 3, 0, n, ultimo)) {
    Toma(d);
    return GradoOFrase();
  }
  found_ = false;
  return TPaso::kFin;
}

// Degree words and demonstratives, or a plain noun phrase, or an adverb
// passed over.
TEscaner::TPaso TEscaner::GradoOFrase() {
  const TLector& l = l_;
  int32_t& d = d_;
  int32_t fin = 0;
  if (l.Es(d, 'C', 6) && !l.Texto(d, "too") && !l.Texto(d, "that")) {
    // Saved because the phrase tests below replace AcepcionEncontrada, while the word comparisons
    // still need the sense of the word at `d`.
    const int32_t r = Hallada();
    int32_t a = 0;
    if (NP(d + 1, fin)) {
      Extender(fin);
      d = fin;
      Acepta(d);
    } else if ((EsTextoInglesAcepcion(e_, d, r, "this") || EsTextoInglesAcepcion(e_, d, r, "so")) &&
               l.Adjetival(d + 1, a) && l.Es(a + 1, 'I', 2) && NP(a + 2, fin, 1, 1)) {
      // Covers "so good a book": with "so" at 3 and the adjective at 4, the article is at 5 and
      // the phrase is read from 6, so the head is "book". The next branch does the same for "such
      // a book", without an adjective.
      Extender(fin);
      d = fin;
      Toma(d);
    } else if (EsTextoInglesAcepcion(e_, d, r, "such") && l.Es(d + 1, 'I', 2) &&
               NP(d + 2, fin, 1, 1)) {
      Extender(fin);
      d = fin;
      Toma(d);
    } else if (l.Es(d, 'H') && l.Texto(d, "a lot")) {
      Toma(d);
    } else if (TieneAtributoIndexadoInglesAcepcion(e_, d, r, 1)) {
      Toma(d);
    }
    return TPaso::kParticula;
  }
  if (l.Es(d, 'A', 2)) {
    if (l.PrimerTexto(d, "that")) {
      if (NP(d + 1, fin, 1, 1)) {
        Extender(fin);
        // Called for its effect, not its answer: it leaves the sense of the word at `fin` in
        // AcepcionEncontrada, which the next line reads. Without it, that line would use the sense
        // left by the extension.
        l.Es(fin, 'H');
        const int32_t t = Hallada();
        if (ObtenerTipoPluralAcepcion(e_, fin, t) == 3) {
          found_ = false;
          return TPaso::kFin;
        }
        // "that" does not go with a plural noun, so before "books" it is no determiner and the
        // phrase is not accepted as its complement.
        if (l.Es(fin, 'H', 4) || l.Es(fin, 'H', 5) || ObtenerNumeroAcepcion(e_, fin, t) == 2) {
          found_ = false;
        } else {
          d = fin;
          Toma(d);
        }
      } else if (l.Es(d + 1, 'I') || l.Es(d + 1, 'F')) {
        found_ = false;
      }
      if (found_ && l.Sujeto(5, d + 1)) found_ = false;
    }
    return TPaso::kParticula;
  }
  if (NP(d, fin)) {
    const int32_t s = fin;
    Extender(fin);
    d = fin;
    if (PluralTipo3(s, fin) && e_->FinDeFraseNominal < fin) {
      found_ = e_->SujetoPendiente != 0;
      if (!found_) return TPaso::kFin;
    }
    Acepta(d);
  } else if (l.Es(d, 'F', 1) && l.PrimerTexto(d + 1, "who")) {
    Toma(d);
  }
  // With nothing found yet, an adverb and one comma behind it are passed. The scan resumes at
  // kInterior, not kInicio, so the tests for split expressions and prepositions are not repeated
  // here.
  if (!found_ && l.Es(d, 'C')) {
    const int32_t r2 = Hallada();
    if (ObtenerComplementoAcepcion(e_, d, r2) != 1 && !EsTextoInglesAcepcion(e_, d, r2, "then") &&
        !EsTextoInglesAcepcion(e_, d, r2, "not") &&
        (!l.Es(d, 'G') || (d > p0_ && l.Es(d - 1, 'C')) || l.Es(d + 1, 'C')) && !l.Es(d, 'B', 2) &&
        !l.Es(d, 'F') && !l.Es(d + 1, 'G')) {
      ++d;
      if (l.Es(d, ',')) ++d;
      return TPaso::kInterior;
    }
  }
  return TPaso::kParticula;
}

// A particle of a verb expression read as an adverb after the verb.
TEscaner::TPaso TEscaner::Particula() {
  // `particula_` is set only when the word before the start reads as a verb, so `p0_ - 1` is a
  // usable position. The particle is pursued only if the verb's complement-taking reading ranks at
  // least as well as its intransitive one.
  if (found_ || !particula_) return TPaso::kLista;
  const int32_t verbo = p0_ - 1;
  const int32_t transitivo = RangoSi(Comun(verbo), e_, verbo);
  const int32_t intransitivo = RangoSi(l_.Mayor(verbo, 'K', 7), e_, verbo);
  if (transitivo <= intransitivo)
    found_ = HayClausulaTrasExpresionVerbal(l_.c, e_, listHead_, head_, verbo, p0_, lista_ ? 1 : 0,
                                            keepYouIt_ ? 1 : 0);
  return TPaso::kLista;
}

TEscaner::TPaso TEscaner::Lista() {
  const TLector& l = l_;
  int32_t& d = d_;
  if (!lista_ || !found_) return TPaso::kFin;
  // The first item's head is recorded once; later items change only `head_`.
  if (listHead_ == -1) listHead_ = head_;
  if (l.Es(d + 1, ',')) {
    // Only the first comma can be taken as the end of the clause; once a list has begun, a subject
    // after a comma counts as another item.
    if (primeraComa_ && (l.Es(d + 2, 'B', 2) || l.Sujeto(1, d + 2))) return TPaso::kFin;
    primeraComa_ = false;
    cabezaActiva_ = false;
    d += 2;
    return TPaso::kInicio;
  }
  if (l.Es(d + 1, 'B', 1) && !l.Texto(d + 1, "but")) {
    d += 2;
    primeraComa_ = false;
    cabezaActiva_ = true;
    return TPaso::kInicio;
  }
  // A quantity such as a number before a noun of subclass 2 passes the head on to the noun it
  // counts, directly or over one adjective. With that noun at 4 and another noun at 5, both heads
  // become 5.
  if (d > 0 && l.Es(d, 'H', 2) && (l.Es(d - 1, 'A', 5) || l.Es(d - 1, 'A', 8))) {
    if (l.Es(d + 1, 'A') && l.Es(d + 2, 'H')) {
      head_ = listHead_ = d + 2;
    } else if (l.Es(d + 1, 'H')) {
      head_ = listHead_ = d + 1;
    }
  }
  // A head that can start a verb group agreeing with the subject is that
  // verb, unless a verb group follows it as well.
  const int32_t n0 = e_->NumeroDeSujeto;
  int32_t n = 0;
  // The run is tested from `head_ - 1`, so it includes the head itself. `sigue` then looks for
  // another verb behind the head, directly or after a complement; if there is one, the head can
  // remain a noun.
  if (n0 > 0 && e_->SujetoTrasVerbo == 0 && e_->NivelDeSujetoActual == 1 &&
      l.Serie(head_ - 1, n0, n) && l.GrupoVerbal(head_ - 1 + n)) {
    int32_t m = 0;
    int32_t x = head_ + 1;
    const bool sigue = (l.Serie(head_, n0, m) && l.GrupoVerbal(head_ + m)) ||
                       (BuscarFinDeComplemento(l.c, e_, false, x, static_cast<uint8_t>(n0), 0) &&
                        l.GrupoVerbal(x - 1));
    if (!sigue) {
      listHead_ = -1;
      found_ = false;
    }
  }
  return TPaso::kFin;
}

// Nothing found: past a comma or "and", adverbs and a verb, the complement
// may still come.
bool TEscaner::Reintento() {
  const TLector& l = l_;
  int32_t& d = d_;
  // A skipped prepositional phrase rules the retry out, and the cursor must still be on the comma
  // or conjunction that stopped the scan.
  if (found_ || v_ < 0 || !retry_ || fraseVista_ || !(l.Es(d, ',') || l.Es(d, 'B', 1))) return false;
  int32_t n = 0;
  int32_t fin = -1;
  // The verb behind the comma must take a complement of its own and must not be "be". When the
  // cursor is already on the conjunction, the last test passes at once.
  if (!l.Serie(d, 3, n) || !Comun(d + n) || l.Texto(d + n, "be") ||
      ReconocerClausulaSinQue(l.c, e_, d + 1, 0, 0, fin) || !HayConjuncionCopulativaPosterior(l, d))
    return false;
  // With "and" at 3, an adverb at 4 and the verb at 5, n is 2 and the scan resumes at 6. The
  // cursor moves forward each time, so retries come to an end. `split_` tells the caller that the
  // complement lies beyond a second verb.
  d = d + n + 1;
  split_ = 1;
  return true;
}

// Drives the steps until kFin and applies the retry. On failure the head is -1 and the split flag
// 0, even if an item had been accepted and later withdrawn.
bool TEscaner::Buscar() {
  const TLector& l = l_;
  const int32_t anterior = e_->PalabraAnterior;
  listHead_ = -1;
  split_ = 0;
  TPaso paso = TPaso::kInicio;
  // "is here", "was there": a place or time adverb after "be".
  if (p0_ >= 0 && l.Es(p0_ - 1, 'K') && l.Texto(p0_ - 1, "be") && l.EnRango(p0_, 'C', 1, 2)) {
    // This goes straight to the end, so Lista does not run and `listHead_` stays -1 even in list
    // mode.
    Toma(p0_);
    paso = TPaso::kFin;
  }
  for (;;) {
    switch (paso) {
      case TPaso::kInicio:
        paso = Inicio();
        continue;
      case TPaso::kInterior:
        paso = Interior();
        continue;
      case TPaso::kFrase:
        paso = Frase();
        continue;
      case TPaso::kPronombre:
        paso = Pronombre();
        continue;
      case TPaso::kParticula:
        paso = Particula();
        continue;
      case TPaso::kLista:
        paso = Lista();
        continue;
      case TPaso::kFin:
        // This leaves the switch, not the loop: the retry below still gets its turn before the
        // scan ends.
        break;
    }
    if (Reintento()) {
      paso = TPaso::kInicio;
      continue;
    }
    break;
  }
  if (!found_) {
    head_ = -1;
    split_ = 0;
  }
  e_->PalabraAnterior = anterior;
  return found_;
}

}  // namespace

bool BuscarComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t& split,
                       int32_t& listhead, int32_t& head, bool retrypastverbBool,
                       bool acceptpluraltype3Bool, bool keepyouitBool, int32_t inicio,
                       bool listmodeBool) {
  if (estado == nullptr) {
    split = 0;
    listhead = head = -1;
    return false;
  }
  TEscaner escaner(contexto, estado, split, listhead, head, retrypastverbBool,
                   acceptpluraltype3Bool, keepyouitBool, inicio, listmodeBool);
  return escaner.Buscar();
}

// The join works on PalabraActual, so the position is moved for the call and put back by the
// destructor on every way out. The letter assigned at the old current word is cleared, not
// restored, and the one at `posicion` stays cleared too. Links of type 1 are tried before type 2.
bool ExpandirExpresionEnPosicion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t posicion) {
  TRegGlobalIng* e = estado;
  const int32_t actual = e->PalabraActual;
  struct Restaurar {
    TRegGlobalIng* e;
    int32_t actual;
    ~Restaurar() {
      e->PalabraActual = actual;
      e->LetrasAsignadas[actual] = '\0';
    }
  } restaurar{e, actual};
  e->PalabraActual = posicion;
  e->LetrasAsignadas[posicion] = '\0';
  return ExpandirExpresionDividida(contexto, e, 1) || ExpandirExpresionDividida(contexto, e, 2);
}

// Decides whether the expression linked to the word may be joined here; it changes no senses
// itself. `separatedBool` says that the word stands apart from the rest of its expression, which
// reverses or relaxes the final tests on what follows.
bool AdmiteExpresionSeparada(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t posicion, bool separatedBool) {
  if (estado == nullptr) return false;
  TRegGlobalIng* e = estado;
  const TLector l{contexto, e};
  const int32_t p = posicion;
  const TEnlace x = LeerEnlace(e, p);
  if (x.posicion < 0) return false;
  const int32_t enlace = x.posicion;
  const int32_t largo = x.largo;
  const uint8_t clase = x.clase;
  const uint8_t numero = x.plural != 0 ? 2 : 1;
  // With the word at 4 and a length of 2, the last word is 5 and what follows starts at 6.
  const int32_t ultima = p + largo - 1;
  int32_t n = 0;

  if (l.Es(p, 'K')) {
    const int32_t sentido = e->AcepcionEncontrada;
    const int32_t v = e->VerboDeClausula;
    bool vale = false;
    if (p > 0 && v >= 0 && l.PrimerTexto(p - 1, "to")) {
      vale = ObtenerTipoPluralAcepcion(e, v, e->AcepcionElegida[v]) < 2 ||
             ElegirAcepcionVerbalCompatible(e, p, 1, ObtenerTipoSemanticoDePalabra(contexto, e, p + 1)) !=
                 0;
    }
    if (!vale) {
      vale = (EsTextoInglesAcepcion(e, p, sentido, "know") && l.PrimerTexto(ultima, "how")) ||
             ComprobarExpresionVerbal(contexto, e, p, ultima, 0, 0);
    }
    if (vale) {
      int32_t tras = p + largo;
      // A verb expression must be followed by an agreeing verb run, or by a complement whose end
      // can be found; otherwise the link is refused.
      if (!l.Serie(ultima, numero, n) &&
          !BuscarFinDeComplemento(contexto, e, false, tras, numero, 0))
        return false;
      // A hyphenated headword ("turn-off") is no split expression of an
      // unhyphenated word.
      if (!EsPalabraConGuion(e, p)) {
        TRegistroPalabra registro;
        TRegistroPalabra* leido = &registro;
        if (contexto != nullptr && DictionaryLibrary.LeerPosicion != nullptr &&
            DictionaryLibrary.LeerPosicion(contexto, true, enlace, &leido) &&
            TieneGuion(registro.Palabra))
          return false;
      }
    }
  }
  // In "something to do" the words are an infinitive hanging on the word before, so an expression
  // starting with this "to" is refused.
  if (EsPreposicionTo(contexto, e, p, -1) && l.Es(p + 1, 'K') && l.Texto(p + 1, "do") && p > 0 &&
      (l.Es(p - 1, 'H') || l.Mayor(p - 1, 'F', 2) || l.Es(p - 1, 'K')))
    return false;
  // For class 7 a separated expression is accepted when no verb run follows, and an adjoining one
  // when a run does follow. Class 0 needs a noun phrase behind it unless separated. Other classes
  // are refused.
  if (clase == 7) return l.Serie(ultima, numero, n) != separatedBool;
  if (clase == 0) return separatedBool || l.Frase(p + largo, 0, 0);
  return false;
}

// Joins the words of an expression linked to the current word: reads its dictionary entry, adds
// its senses, fills in the tokens each multi-word sense covers, and switches the word from its
// one-word sense to the longest multi-word one. A `tipo` of 255 accepts links of type 1 or 2.
bool ExpandirExpresionDividida(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t tipo) {
  if (estado == nullptr) return false;
  TRegGlobalIng* e = estado;
  const int32_t w = e->PalabraActual;
  const TEnlace x = LeerEnlace(e, w);
  if (x.posicion < 0) return false;
  if (tipo == 255 ? (x.tipo != 1 && x.tipo != 2) : x.tipo != tipo) return false;
  const int32_t enlace = x.posicion;
  const uint8_t plural = x.plural;
  if (EsLecturaLiteral(e, w)) return false;

  // The token index is found by the identity of the collection, not by its contents. It is needed
  // because the covered tokens are stored as token numbers, not as word positions.
  TColeccion* acepciones = AcepcionesDePalabra(e, w);
  int32_t ficha = -1;
  TColeccion* porFicha = e->LecturasPorPalabra;
  for (int32_t k = 0; acepciones != nullptr && porFicha != nullptr && k < porFicha->Count; ++k) {
    if (porFicha->ObtenerEn(static_cast<uint16_t>(k)) == acepciones) {
      ficha = k;
      break;
    }
  }
  // Senses are added only while the word's letter is still open. For a settled word the senses
  // already present are used.
  if (e->PermitirExpresiones != 0 && acepciones != nullptr && e->LetraLexica[w] == kLetraAbierta) {
    if (ficha < 0) return false;
    // A link whose entry cannot be read is no expression.
    TRegistroPalabra registro;
    TRegistroPalabra* leido = &registro;
    if (contexto == nullptr || DictionaryLibrary.LeerPosicion == nullptr ||
        !DictionaryLibrary.LeerPosicion(contexto, true, enlace, &leido))
      return false;
    TDLLList entradas(0, true, false, false);
    entradas.Insert(registro);
    TOpcionesDeAcepciones opciones;
    opciones.Texto = registro.Palabra;
    opciones.ModoExpresion = 1;
    opciones.SoloPlural = plural;
    uint8_t propio = 0;
    AgregarAcepcionesEspeciales(contexto, e, &entradas, acepciones, opciones, propio);
  }

  const int32_t cuantas = ContarAcepciones(e, w);
  int32_t unica = -1;
  int32_t mejor = -1;
  int32_t mejorLargo = 0;
  uint8_t marca = 0;
  // A multi-word sense listed before every one-word sense still covers the
  // tokens from the word's own.
  int32_t base = ficha;
  // The order of the senses matters: the first one-word sense supplies the proper-name mark and
  // the first token for the multi-word senses after it. Those listed earlier use mark 0 and
  // `ficha`.
  for (int32_t i = 0; i < cuantas; ++i) {
    TRegAcepcion* r = RegistroDeAcepcionParaCambiar(e, w, i);
    if (r == nullptr) continue;
    const int32_t n = r->PalabrasExtra;
    if (n > 0) {
      // The proper-name mark is kept only if every further word of the expression carries the same
      // one; a single mismatch or missing word sets it to 0.
      bool igual = true;
      for (int32_t k = 1; k <= n; ++k) {
        const TRegAcepcion* primera = RegistroDeAcepcion(e, w + k, 0);
        if (primera == nullptr || primera->NombrePropio != marca) igual = false;
      }
      r->NombrePropio = igual ? marca : 0;
      if (base >= 0) {
        // With base 4 and two extra words the tokens are 4, 5 and 6, and the remaining places are
        // filled with kSinToken so that no old token number is left.
        for (int32_t k = 0; k < kMaxTokensCubiertos; ++k)
          r->TokensCubiertos[static_cast<std::size_t>(k)] = k <= n ? base + k : kSinToken;
      }
      TomarInstantaneaAcepcion(*r);
      // Verb senses are not candidates. Between senses of equal length the first one stays,
      // because a later one must be strictly longer.
      if (r->Letra() != 'K' && n > mejorLargo) {
        mejor = i;
        mejorLargo = n;
      }
    } else if (unica < 0) {
      unica = i;
      marca = r->NombrePropio;
      base = r->TokensCubiertos[0];
    }
  }
  // The switch needs both a one-word sense to leave and a multi-word one to enter. A false answer
  // from here on can still leave senses added or updated in the word.
  if (unica < 0 || mejor < 0) return false;
  PonerLecturaLiteralPrimeraAcepcion(e, w, 0);
  uint8_t partido = 0;
  if (!CambiarAlcanceDeAcepcion(contexto, e, w, mejor, unica, partido, 0)) return false;
  // Any negative position counts as no link, so -2 on every sense keeps the same expression from
  // being joined again.
  for (int32_t i = 0; i < ContarAcepciones(e, w); ++i) {
    TRegAcepcion* r = RegistroDeAcepcionParaCambiar(e, w, i);
    if (r == nullptr) continue;
    r->PosicionExpresion = -2;
    r->TipoDeEnlaceExpresion = 0;
  }
  const TLector l{contexto, e};
  // The joined word may now be an adjective right after the copula, so the choice between "ser"
  // and "estar" is made again with the new adjective's subcategory.
  if (l.Es(w, 'A') && e->VerboCopulativo == w - 1) {
    e->PalabraFijada = -1;
    ElegirSerOEstar(contexto, e, w - 1, ObtenerSubcategoriaAcepcion(e, w, e->AcepcionEncontrada));
  }
  return true;
}

// Moves `fin` forward over the nouns that follow it. The answer is true even when nothing was
// added or the state is null, so callers must look at `fin` to see a change.
bool ExtenderSustantivosCompuestos(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t& fin) {
  if (estado == nullptr) return true;
  TRegGlobalIng* e = estado;
  const TLector l{contexto, e};
  const int32_t o = fin;
  int32_t x = fin;
  int32_t parado = 0;
  if (ExtenderOrdinalesEnCifras(contexto, e, x, true, false, parado)) fin = x;
  for (;;) {
    const int32_t s = fin + 1;
    if (l.Es(s, 'M') && (ComplementoComunDesde(contexto, e, s + 1) || !PuedeSerVerboTransitivo(e, s, 1)))
      break;
    // A pending span that starts between the original head and the current end stops the growth,
    // so the compound does not run further into it.
    const int32_t tramo = e->InicioDeTramoPendiente;
    if (tramo >= 0 && o <= tramo && tramo <= fin) break;
    if (!l.Es(s, 'H')) break;
    // In "the meeting Monday" the day is a time expression and not part of the compound.
    if (ObtenerTipoPluralAcepcion(e, s, e->AcepcionEncontrada) == 3 && EsNombreDeDia(e, s))
      break;
    fin = s;
  }
  // The last noun is the subject of a verb that follows.
  int32_t n = 0;
  // The last noun is given back when it and the words behind it form a subject and verb: with the
  // original head at 2 and the end at 4, `fin` returns to 3. The original head itself is not given
  // up.
  if (fin > o && l.SustantivoYVerbo(fin - 1, 0, n) && l.GrupoVerbal(fin - 1 + n)) --fin;
  return true;
}

// Recognises one or more ordinals in figures, then an adjective, then a noun phrase, and moves
// `posicion` to the end of that phrase. On failure `posicion` is unchanged. With `commitBool` the
// words before the final one are also committed.
bool ExtenderOrdinalesEnCifras(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t& posicion, bool skipclausetestBool, bool commitBool,
                               int32_t& stopped) {
  stopped = 0;
  if (estado == nullptr) return false;
  TRegGlobalIng* e = estado;
  const TLector l{contexto, e};
  auto ordinal = [&](int32_t x) {
    return l.Es(x, 'A') && EsOrdinalEnCifrasAcepcion(e, x, e->AcepcionEncontrada);
  };
  int32_t i = posicion;
  while (ordinal(i) && ordinal(i + 1)) ++i;
  if (!ordinal(i)) return false;
  // A participle whose verb can govern a clause or further words may be a verb here, so it is not
  // accepted as the adjective after the ordinal.
  if (l.Forma(i + 1, 'A', tiempo::kParticipio)) {
    const int32_t s = e->AcepcionEncontrada;
    if (ObtenerFormaVerbalAcepcion(e, i + 1, s) > 0 || EsVerboConOracionQue(e, i + 1, s) ||
        EsVerboDeComunicacion(e, i + 1, s))
      return false;
  }
  if (!l.Es(i + 1, 'A', 1) && !l.EnRango(i + 1, 'A', 10, 11)) return false;
  int32_t fin = 0;
  if (!l.Frase(i + 2, fin, 0, 1)) return false;
  if (!skipclausetestBool && e->LetraLexica[i] != 'A' && (l.Es(i + 1, 'K') || l.Es(i + 1, 'M')) &&
      e->DentroDeSubordinada == 0 && e->IndicadorSujeto == 0 && e->ModoDeClausula == 0 &&
      !l.Sujeto(5, fin))
    return false;
  if (commitBool && posicion == e->PalabraActual) {
    // From position 3 to an end at 6 there are three passes, for words 3, 4 and 5; the last word
    // is left to the caller. The current word is read afresh on each pass because a successful
    // commit advances it.
    for (int32_t k = 0; k < fin - posicion; ++k) {
      const int32_t c = e->PalabraActual;
      char letra = '\0';
      if (l.Es(c, 'A')) {
        letra = 'A';
      } else if (l.Es(c, ',')) {
        letra = ',';
      } else if (l.Es(c, 'B', 1)) {
        letra = 'B';
      }
      if (letra == '\0') break;
      e->LetraPendiente = letra;
      e->AcepcionPendiente = e->AcepcionEncontrada;
      if (!ConfirmarPalabraYAvanzar(contexto, e)) {
        // Tells the caller that a commit failed midway, as opposed to the pattern not being there,
        // which leaves `stopped` at 0. Words committed before the failure are not undone here.
        stopped = 1;
        return false;
      }
    }
  }
  posicion = fin;
  return true;
}

// Takes the first sense that carries a link. When there is none the answer is -1 and the four
// outputs are not written, so callers must set them beforehand or test the answer first.
int32_t ObtenerEnlaceDeExpresion(TRegGlobalIng* estado, int32_t posicion, uint8_t& length,
                                 uint8_t& clase, uint8_t& plural, uint8_t& tipo) {
  if (estado == nullptr) return -1;
  const int32_t cuantas = ContarAcepciones(estado, posicion);
  for (int32_t j = 0; j < cuantas; ++j) {
    const TRegAcepcion* r = RegistroDeAcepcion(estado, posicion, j);
    if (r == nullptr || r->PosicionExpresion < 0) continue;
    // As the lexical analysis links it: the kind (1 or 2) first, then the
    // part of speech of the expression's entry as its class.
    length = r->DatoExpresion3;
    clase = r->DatoExpresion2;
    plural = r->TipoDeEnlaceExpresion;
    tipo = r->DatoExpresion1;
    return r->PosicionExpresion;
  }
  return -1;
}

// Steps back one word, if it was committed as an adjective or noun, and tries to join an
// expression there. On success PalabraActual stays on the previous word, so parsing resumes from
// it; on failure the position, letter and chosen sense are put back. It does not step back past
// PosicionDeReinicio.
bool RetrocederPalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t tipo) {
  if (estado == nullptr) return false;
  TRegGlobalIng& e = *estado;
  const int32_t actual = e.PalabraActual;
  if (actual <= 0 || actual == e.PosicionDeReinicio) return false;
  const int32_t previa = actual - 1;
  const char letra = e.LetrasAsignadas[previa];
  const uint8_t acepcion = e.AcepcionElegida[previa];
  if (letra != 'A' && letra != 'H') return false;

  e.PalabraActual = previa;
  e.LetrasAsignadas[previa] = '\0';
  if (ExpandirExpresionDividida(contexto, estado, tipo)) {
    // A reduced clause opened on the word now belongs to the joined expression.
    if (e.ProfundidadDeClausula > 1) {
      TNivelDeClausula& nivel = e.NivelesDeClausula[e.ProfundidadDeClausula];
      const uint8_t clase = nivel.MarcoDeClausula.Tipo;
      // The level is dropped only if it contains the previous word; -255 marks an end still open.
      // The fields are reset before the depth is lowered, so the slot holds no old clause when a
      // level is opened there again.
      if ((clase == 20 || clase == 21) && nivel.InicioDeClausula <= previa &&
          (nivel.FinDeClausula == -255 || nivel.FinDeClausula >= previa)) {
        nivel.FinDeClausula = -255;
        nivel.MarcoDeClausula.Tipo = 0;
        --e.ProfundidadDeClausula;
      }
    }
    return true;
  }
  e.PalabraActual = actual;
  e.LetrasAsignadas[previa] = letra;
  e.AcepcionElegida[previa] = acepcion;
  e.LetrasAsignadas[actual] = '\0';
  return false;
}

}  // namespace parlino
