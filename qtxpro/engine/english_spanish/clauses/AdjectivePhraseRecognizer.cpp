/*
 * Decides whether an adjective phrase starts at a given English word and where it ends, and
 * derives the grammatical number of a quantifier. The recognizer is a state machine: each step
 * tests the words around a cursor, may advance it or change the verdict, and returns the next step
 * until the final one ends the loop. A nested phrase gets a fresh recognizer, which shares the
 * sentence state and writes its end into the same output variable. Word tests leave the sense they
 * matched in AcepcionEncontrada, so that sense has to be read before another test replaces it. On
 * success the cursor is walked back to an adjective that can close the phrase.
 */
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"

#include <span>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/SmallClauseTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/phrases/VerbAsAdjective.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseOpeners.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/ObjectInfinitiveVerbs.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

namespace parlino {

// Returns 1 for singular, 2 for plural and 0 when the sense gives no number. In subcategory 8,
// "one" gives 1 and "ten" gives 2, but "ten percent" gives 1 because the next word is looked at
// too.
uint8_t ObtenerNumeroDeCuantificador(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                     int32_t palabra, int32_t acepcion) {
  switch (ObtenerSubcategoriaAcepcion(estado, palabra, acepcion)) {
    case 8:
      if (EsTextoInglesAcepcion(estado, palabra, acepcion, "one") ||
          EsTextoInglesAcepcion(estado, palabra, acepcion, "1"))
        return 1;
      // "ten percent of the water is": the percentage agrees as one amount.
      if (PuedeSerCategoria(contexto, estado, palabra + 1, 'H', 0) &&
          (EsTextoInglesAcepcion(estado, palabra + 1, estado->AcepcionEncontrada, "percent") ||
           EsTextoInglesAcepcion(estado, palabra + 1, estado->AcepcionEncontrada, "%")))
        return 1;
      return 2;
    case 2:
    case 5: {
      // 255 stands for a number that is not set and becomes 0, the same answer as for the
      // subcategories not listed here.
      const uint8_t n = ObtenerNumeroAcepcion(estado, palabra, acepcion);
      return n == 255 ? 0 : n;
    }
    default:
      return 0;
  }
}

namespace {

// The machine's steps. kPreposicion is the shared exit, which may still take a preposition, while
// kFin stops at once. kCola accepts whatever the cursor has passed, and kCola2 first tries to step
// over the current word.
enum class TEtapa { kReinicio, kTopes, kBucle, kAdjetivo, kNoAdjetivo, kCoordinacion, kCola2, kCola,
                    kPreposicion, kFin };

// One recognition attempt. The steps only move p_ to the right; the final trimming in Reconocer
// works on a copy.
class TFraseAdjetival {
 public:
  TFraseAdjetival(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t numero, int32_t p0,
                  int32_t& fin, bool allowThat)
      : l_{c, e}, e_(e), numero_(numero), p0_(p0), p_(p0), fin_(fin), allowThat_(allowThat) {}

  bool Reconocer();

 private:
  // The sense left by the latest test. Read it directly after the test it belongs to, since the
  // next one may overwrite it.
  int32_t Hallada() const { return e_->AcepcionEncontrada; }
  // The recursive call: the caller's end variable receives what it finds.
  bool AP(int32_t x) { return ReconocerFraseAdjetival(l_.c, e_, -1, x, fin_, false); }
  // End of the last nested phrase that succeeded. Copy it before calling AP again, which writes
  // the same variable.
  int32_t E() const { return fin_; }
  bool NP(int32_t x, uint8_t d, uint8_t n) const { return l_.Frase(x, d, n); }
  // S1 and S0 both look for a subject at x and drop its end; they differ only in the options they
  // pass to the reader.
  bool S1(int32_t x) const {
    int32_t fin = -1;
    return l_.Sujeto(1, x, fin, 1, 1, 1, 0);
  }
  bool S0(int32_t x) const {
    int32_t fin = -1;
    return l_.Sujeto(1, x, fin, 0, 1, 0, 0);
  }
  // An adjective that may end the phrase; Reconocer walks back to the nearest word that passes
  // this test.
  bool Cierra(int32_t x) const { return l_.Es(x, 'A', 1) || l_.Mayor(x, 'A', 9); }
  bool AdjetivoDeGrado(int32_t x) const {
    return l_.Es(x, 'A', 1) || l_.Es(x, 'A', 11) || l_.Es(x, 'A', 10);
  }
  bool BeAtributivo(int32_t x) const {
    return EsBeConAdjetivoDePersona(l_.c, e_, e_->VerboDeClausula, x);
  }
  bool ItOThat() const { return HayItOThatAntes(e_, e_->VerboDeClausula, e_->VerboCopulativo); }
  bool Serie(int32_t x, int32_t m) const {
    int32_t n = 0;
    return l_.Serie(x, m, n);
  }
  // With enElEstado the complement's heads stay in the sentence state; otherwise they go to locals
  // and are dropped. ResultadoDeComplemento is passed from the state in both cases.
  bool Complemento(int32_t x, bool enElEstado) {
    if (enElEstado)
      return BuscarComplemento(l_.c, e_, e_->ResultadoDeComplemento, e_->CabezaDeListaDeComplemento,
                               e_->CabezaDeComplemento, false, false, false, x, false);
    int32_t cabezaLista = -1;
    int32_t cabeza = -1;
    return BuscarComplemento(l_.c, e_, e_->ResultadoDeComplemento, cabezaLista, cabeza, false, false,
                             false, x, false);
  }
  // The word at x reads better as a coordinated verb than as the next
  // adjective of the phrase.
  bool VerboCoordinado(int32_t x) {
    int32_t f = 0;
    // A favourable rank comparison settles it alone. Otherwise two things must hold: no noun
    // phrase opened by x as an adjective reaches past x, and either the adjective is not preferred
    // or x is read as a verb with a complement after it.
    return CompararRangoAdjetivoVerbo(l_.c, e_, x) ||
           ((!l_.Es(x, 'A') || !l_.Frase(x, f, 1, 0) || f <= x) &&
            (!PrefiereAdjetivoAVerbo(l_.c, e_, x, 2) ||
             (l_.Comun(x, 'K') && Complemento(x + 1, true))));
  }
  bool Infinitivo(int32_t x) {
    // Lends two of the state's work patterns as buffers, so their contents must not be relied on
    // across this call.
    auto& patrones = e_->PatronesDeTrabajo;
    int32_t largo = 0;
    return ReconocerInfinitivoConTo(
        l_.c, e_, x, std::span(reinterpret_cast<uint8_t*>(patrones[1].data()), patrones[1].size()),
        patrones[0], largo);
  }

  TEtapa Reinicio();
  TEtapa Topes();
  TEtapa Bucle();
  // When sigue comes back true no participle rule applied, and the returned step must be ignored.
  TEtapa Participio(bool& sigue);
  TEtapa AdverbioAntesDeAdjetivo();
  TEtapa Adjetivo();
  TEtapa Copulativa();
  TEtapa OtraClausula();
  TEtapa Coordinacion();
  TEtapa Preposicion();

  TLector l_;
  TRegGlobalIng* e_;
  // A negative value turns off the series test in Bucle; nested calls pass -1.
  int32_t numero_;
  int32_t p0_;
  int32_t p_;
  // Belongs to the caller and is also written by nested calls, so it can change even when this
  // attempt fails.
  int32_t& fin_;
  // Lets the degree adverb rule step over one "that"; nested calls switch it off.
  bool allowThat_;
  // The verdict so far. Many exits leave it alone, so the same jump rejects the phrase at its
  // start but accepts it once an earlier step has set this.
  bool r_ = false;
};

// Entry step, run again after some participles. It refuses certain openings and decides whether an
// intensifier such as "so" or "too" belongs to the phrase.
TEtapa TFraseAdjetival::Reinicio() {
  const TLector& l = l_;
  int32_t& p = p_;
  if (l.Es(p, 'M') && (p < 1 || !l.Es(p - 1, 'C', 6)) &&
      (p == e_->PosicionCadenaDePredicados || l.Es(p + 1, 'A') || l.Es(p + 1, 'I'))) {
    r_ = false;
    return TEtapa::kFin;
  }
  if (l.Es(p, 'C', 6) && (l.Texto(p, "that") || l.Texto(p, "as") || l.Texto(p, "so") ||
                          l.Texto(p, "too") || l.Texto(p, "this"))) {
    char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
    uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
    if (ProbarPatronDeCategoriasDesde(l.c, e_, p, "CAI", "002", 3, patron, acepciones) ||
        ProbarPatronDeCategoriasDesde(l.c, e_, p, "AI", "02", 2, patron, acepciones)) {
      r_ = false;
      return TEtapa::kFin;
    }
  }
  // An intensifier counts only if an adjective phrase follows it; without one the word goes
  // through the ordinary opening checks.
  if (!l.Es(p, 'C', 6) || !AP(p + 1)) return TEtapa::kTopes;
  const int32_t x = E();
  uint8_t igual = 0;
  // If the inner phrase's last word can also be a noun, the intensifier is kept only under further
  // conditions: it is "so", the clause is a linking one and the rank comparison does not answer
  // true, or the adjective has the tested attribute and "that" or "as" follows.
  if (l.Es(x, 'H') && !l.PrimerTexto(p, "so") &&
      (!l.ClausulaCopulativa() || CompararRangoAdjetivoNombre(l.c, e_, x, igual))) {
    const bool comparativo = PuedeSerCategoriaConAtributoIndexado(l.c, e_, x, 'A', 3, 1) &&
                             l.Es(x + 1, 'B', 2) && (l.Texto(x + 1, "that") || l.Texto(x + 1, "as"));
    if (!comparativo) return TEtapa::kTopes;
  }
  // A word that can also be a pronoun, such as "that", needs more evidence to count as an adverb.
  // In "that cold that", x is "cold" and the second "that" supplies it.
  const bool tomaAdverbio =
      !l.Es(p, 'F') || (l.Es(p, 'C', 6) && l.Texto(p, "that") && l.Es(x + 1, 'B', 2) && l.Texto(x + 1, "that")) ||
      (l.ClausulaCopulativa() && !CompararRangoAdjetivoNombre(l.c, e_, x, igual)) || !l.Es(x, 'C');
  if (!tomaAdverbio) return TEtapa::kTopes;
  // Only the intensifier is skipped; the loop reads the inner phrase's words again from its first
  // one.
  ++p;
  return TEtapa::kBucle;
}

// Openings that stop the reading. The verdict is not touched: on the first entry it is still
// false, so these jumps reject, while after a restart from a participle they keep what was already
// accepted.
TEtapa TFraseAdjetival::Topes() {
  const TLector& l = l_;
  const int32_t p = p_;
  if (l.Es(p, 'I') || l.Es(p, 'A', 2) || l.PrimerTexto(p, "her") ||
      (l.Es(p, 'A', 8) && NP(p + 1, 1, 0)) ||
      (PuedeSerCategoriaConTipo(l.c, e_, p, 'A', 14) && NP(p, 0, 0)))
    return TEtapa::kPreposicion;
  if (l.Es(p, 'A', 4) && !l.Es(p + 1, 'N') && !l.Es(p + 1, 'C') && !l.Es(p + 1, 'G') &&
      !l.Es(p + 1, 'B') && !l.Es(p + 1, ','))
    return TEtapa::kPreposicion;
  if (l.Es(p, 'A') && l.Es(p, 'C') && EsAdverbioStillEvenOnlyJust(e_, p, Hallada()) &&
      NP(p + 1, 0, 0))
    return TEtapa::kPreposicion;
  return TEtapa::kBucle;
}

TEtapa TFraseAdjetival::Participio(bool& sigue) {
  sigue = false;
  const TLector& l = l_;
  int32_t& p = p_;
  const int32_t actual = e_->PalabraActual;
  // The measurement runs with the current word set just after the participle, and the position is
  // put back straight afterwards. The guard stays in scope until the method returns, so the
  // measured value is read while it is held.
  e_->PalabraActual = p + 1;
  const TResguardoDeExpresiones resguardo(e_);
  uint8_t indicador = 0;
  MedirExpresionDeSujeto(l.c, e_, p, indicador);
  e_->PalabraActual = actual;

  // The verb is stepped over and recognition starts afresh on the adjective after it, without
  // accepting anything yet.
  if (l.Es(p, 'K') && EsVerboConOracionQue(e_, p, Hallada()) && AP(p + 1)) {
    ++p;
    return TEtapa::kReinicio;
  }
  if (e_->ValorExpresionDeSujeto > 0) {
    ++p;
    r_ = true;
    return TEtapa::kFin;
  }
  if (l.Es(p + 1, 'C')) {
    ++p;
    r_ = true;
    return TEtapa::kBucle;
  }
  // The passive condition ReglasDeParticipios also checks, except that "be" is looked for directly
  // before the participle. Es(p, 'L') has to come right before Hallada(), which supplies the verb
  // sense to test.
  if (p > 0 && l.PrimerTexto(p - 1, "be") && l.Es(p, 'L') &&
      EsAcepcionVerboConObjetoEInfinitivo(e_, p, Hallada()) &&
      (e_->NivelDeSujetoActual == 1 || Complemento(p + 1, true))) {
    ++p;
    r_ = true;
    return TEtapa::kFin;
  }
  sigue = true;
  return TEtapa::kBucle;
}

TEtapa TFraseAdjetival::Bucle() {
  const TLector& l = l_;
  int32_t& p = p_;
  if (l.Es(p, 'G') && Complemento(p + 1, false)) return TEtapa::kPreposicion;
  // The agreement series is tried only for an adjective and when the caller gave a number. A match
  // accepts without moving the cursor and skips the preposition step.
  if (numero_ >= 0 && l.Es(p, 'A')) {
    int32_t x = p + 1;
    if (Serie(p, numero_) ||
        BuscarFinDeComplemento(l.c, e_, false, x, static_cast<uint8_t>(e_->ModoDeClausula), 0)) {
      r_ = true;
      return TEtapa::kFin;
    }
  }
  if (l.Forma(p, 'A', tiempo::kParticipio)) {
    bool sigue = false;
    const TEtapa etapa = Participio(sigue);
    if (!sigue) return etapa;
  }
  return AdverbioAntesDeAdjetivo();
}

// An adverb before an adjective phrase.
TEtapa TFraseAdjetival::AdverbioAntesDeAdjetivo() {
  const TLector& l = l_;
  int32_t& p = p_;
  // The second Es(p, 'C') is needed: AP runs many tests of its own, and repeating this one puts
  // the adverb's sense back for v to pick up.
  if (!l.Es(p, 'C') || !AP(p + 1) || l.Es(p, 'G') || !l.Es(p, 'C') || l.Texto(p, "but"))
    return TEtapa::kAdjetivo;
  int32_t v = Hallada();
  // Takes the adverb and the participle together, then at most one conjunction and one comma. From
  // p = 3 the cursor goes to 5, and to 7 when both follow.
  if (l.Forma(p + 1, 'A', tiempo::kParticipio) && EsVerboConOracionQue(e_, p + 1, Hallada())) {
    p += 2;
    r_ = true;
    if (l.Es(p, 'B', 1)) ++p;
    if (l.Es(p, ',')) ++p;
    return TEtapa::kBucle;
  }
  if (l.Es(p, 'A') && l.Es(p + 1, 'H') && !(BeAtributivo(p) && S1(p + 1)) &&
      l.PrimerTexto(p, "good")) {
    r_ = false;
    return TEtapa::kPreposicion;
  }
  const bool grado = (l.Subclase(p, 'C', 1) || l.Es(p, 'C', 8)) && !l.Texto(p, "but");
  if (grado) {
    // Reads the sense again so that the subcategory 9 test at the end sees the degree reading.
    v = Hallada();
    // Two adverbs joined by a comma or conjunction: reading goes on from the second, unless an
    // agreement series starts there.
    if ((l.Es(p + 1, ',') && l.Es(p + 2, 'C')) || (l.Es(p + 1, 'B', 1) && l.Es(p + 2, 'C'))) {
      if (Serie(p + 2, e_->ModoDeClausula)) return TEtapa::kAdjetivo;
      p += 2;
      return TEtapa::kBucle;
    }
    const bool parAdjetivos = (l.Es(p + 1, 'A') && l.Es(p + 2, 'B', 1)) || (l.Es(p + 1, 'A') && l.Es(p + 2, ','));
    // Covers adverb + adverb + adjective, and adverb + adjective + link + adjective phrase as in
    // "very big and red". A noun phrase at p + 3 blocks both, since the adjectives would then
    // belong to it, unless it can be the subject of a clause in an it-that sentence.
    if ((l.Es(p + 1, 'C') && l.Es(p + 2, 'A')) || (parAdjetivos && AP(p + 3))) {
      if (l.Es(p + 3, 'B', 2) || !NP(p + 3, 1, 0) || (S0(p + 3) && ItOThat())) {
        if (l.Es(p + 1, 'C') && l.Es(p + 2, 'A')) {
          p += 1;
        } else if ((l.Es(p + 1, 'A') && l.Es(p + 2, 'B', 1)) || (l.Es(p + 1, 'A') && l.Es(p + 2, ','))) {
          p += 3;
        }
        if (allowThat_ && l.Es(p, 'C') && l.Texto(p, "that")) ++p;
        r_ = true;
        return TEtapa::kBucle;
      }
    }
    // An adverb of degree before an adjective and a noun phrase.
    bool f = false;
    if (!(NP(p, 0, 0) && !(S0(p) && ItOThat()))) {
      if (l.Es(p + 1, 'A')) {
        const int32_t sub = ObtenerSubcategoriaAcepcion(e_, p + 1, Hallada());
        if (sub == 1 || sub == 11 || sub == 10 || l.Texto(p + 1, "better") || AdjetivoDeGrado(p + 1)) {
          // A noun phrase after the adjective normally claims the adjective, so the reading stops.
          // If it can instead be the subject of a clause in an it-that sentence, the adjective is
          // still accepted and f ends the phrase after it.
          if (((l.Es(p + 2, 'A') && !l.Mayor(p + 2, 'B', 1)) || l.Es(p + 2, 'H')) && NP(p + 2, 1, 0)) {
            if (S0(p + 2) && ItOThat()) {
              f = true;
            } else {
              return TEtapa::kPreposicion;
            }
          }
          if ((l.PrimerTexto(p, "so") || l.PrimerTexto(p, "too") || l.PrimerTexto(p, "that") ||
               l.Es(p, 'A', 2)) &&
              l.Es(p + 2, 'I', 2))
            return TEtapa::kPreposicion;
          // Passes adverb and adjective. For "very cold" starting at 1 the cursor becomes 3, and
          // if nothing more joins, the trimming brings the end back to 2.
          p += 2;
          r_ = true;
          return f ? TEtapa::kPreposicion : TEtapa::kAdjetivo;
        }
      }
    }
  }
  if (ObtenerSubcategoriaAcepcion(e_, p, v) == 9) {
    ++p;
    return TEtapa::kBucle;
  }
  return TEtapa::kAdjetivo;
}

TEtapa TFraseAdjetival::Adjetivo() {
  const TLector& l = l_;
  const int32_t p = p_;
  if (!l.Es(p, 'A')) return TEtapa::kNoAdjetivo;
  // A word that can also be one of these nouns is not taken as a further adjective; the verdict
  // stays as it was.
  if (l.Es(p, 'H', 2) &&
      (ObtenerTipoPluralAcepcion(e_, p, Hallada()) == 3 || l.EnRango(p, 'H', 4, 5)))
    return TEtapa::kPreposicion;
  // A verb after a comma starts the main clause of a conditional.
  if (e_->IndicadorClausulaCondicional != 0 && l.Es(p - 1, ',') && l.Forma(p, 'K', 2, -1) &&
      ObtenerPersonaAcepcion(e_, p, Hallada()) != 3)
    return TEtapa::kPreposicion;
  if (e_->VerboCopulativo == e_->VerboDeClausula) return Copulativa();
  return OtraClausula();
}

// Rules for a clause whose main verb is the linking verb. Whatever they do not settle falls
// through to the rules for other clauses.
TEtapa TFraseAdjetival::Copulativa() {
  const TLector& l = l_;
  int32_t& p = p_;
  if (l.Es(p + 1, 'C') && (l.PrimerTexto(p + 1, "that") || l.PrimerTexto(p + 1, "so"))) {
    if ((l.Forma(p, 'A', tiempo::kParticipio) || e_->LetraLexica[p] == 'A') && l.Es(p + 2, 'A')) {
      // Moves to the second adjective. With that adjective at 5 and the conjunction "that" at 6,
      // the cursor ends at 7, past both.
      p += 2;
      if (l.Es(p + 1, ',') && l.PrimerTexto(p + 2, "that")) p += 2;
      if (l.Es(p + 1, 'B') && l.PrimerTexto(p + 1, "that")) {
        p += 2;
        r_ = true;
        return TEtapa::kPreposicion;
      }
      if (l.Es(p + 1, ',') || l.Es(p + 1, 'B', 1)) {
        r_ = true;
        return TEtapa::kCoordinacion;
      }
      ++p;
      return TEtapa::kCola;
    }
    p += 2;
    r_ = true;
    return TEtapa::kPreposicion;
  }
  if (!l.Es(p + 1, ',') && !l.Es(p + 1, 'B', 1) && l.Forma(p, 'A', tiempo::kParticipio)) {
    r_ = true;
    if (l.Es(p + 1, 'M')) ++p;
    // Steps over each adjective followed by a word of letter M. A following word that reads as a
    // noun but not as an adverb or adjective rejects the phrase, unless it can be the subject
    // after an attributive "be".
    for (;;) {
      if (l.Es(p + 1, 'H') && !(BeAtributivo(p) && S1(p + 1)) && !l.Es(p + 1, 'C') &&
          !l.Es(p + 1, 'A')) {
        r_ = false;
        return TEtapa::kPreposicion;
      }
      ++p;
      if (!(l.Es(p, 'A') && l.Es(p + 1, 'M'))) break;
      ++p;
    }
    if (l.Es(p, 'B') || l.Es(p, 'G')) return TEtapa::kPreposicion;
    if (!l.Es(p, 'F') &&
        (l.Es(p + 1, ',') || l.Es(p + 1, 'N') || l.Es(p + 1, 'G') || l.Es(p + 1, 'B'))) {
      while (l.Es(p, 'C')) ++p;
    }
    // Without a noun phrase here, recognition restarts at this word with the verdict already true.
    return NP(p, 0, 0) ? TEtapa::kPreposicion : TEtapa::kReinicio;
  }
  return OtraClausula();
}

TEtapa TFraseAdjetival::OtraClausula() {
  const TLector& l = l_;
  int32_t& p = p_;
  // A word that is also an adverb, standing before a determiner, is refused unless the clause's
  // "be" suits the adjective and a subject starts either after the noun phrase's head or at the
  // determiner.
  if ((l.Es(p + 1, 'I') || l.Es(p + 1, 'A', 2)) && l.Es(p, 'C') &&
      ObtenerComplementoAcepcion(e_, p, Hallada()) != 1) {
    uint8_t persona = 0;
    int32_t genero = 0;
    int32_t h = -1;
    const uint8_t k = ObtenerConcordanciaDeFraseNominal(l.c, e_, p + 1, persona, 0, 0, 0, 0, 0,
                                                        genero, h);
    if (!BeAtributivo(p) || !((k > 0 && S0(h + 1)) || S0(p + 1))) {
      r_ = false;
      return TEtapa::kPreposicion;
    }
  }
  // Called for its side effect: the tests above have replaced the found sense, and the next line
  // needs the adjective's.
  l.Es(p, 'A');
  const int32_t s = ObtenerSubcategoriaAcepcion(e_, p, Hallada());
  if (s == 8) {
    // Number, noun and degree adjective, as in "two meters high". From p = 4 the cursor goes to 7,
    // and the trimming gives 6 as the end. A noun phrase after the adjective prevents this.
    if (l.Es(p + 1, 'H') && AdjetivoDeGrado(p + 2) && !NP(p + 3, 1, 0)) {
      p += 3;
      r_ = true;
      return TEtapa::kPreposicion;
    }
    if (!l.PrimerTexto(p, "one")) return TEtapa::kPreposicion;
    if (l.Es(p + 1, ',') || l.Es(p + 1, 'B', 1)) return TEtapa::kCoordinacion;
    if (l.Es(p + 1, 'G') || l.Es(p + 1, 'N')) {
      ++p;
      r_ = true;
    }
    return TEtapa::kPreposicion;
  }
  if (l.Es(p + 1, 'M') && (!l.Es(p + 1, 'A') || !NP(p + 2, 1, 0))) {
    ++p;
    r_ = true;
    return TEtapa::kPreposicion;
  }
  // Only a noun right after the adjective, or a degree adjective before a
  // noun phrase, goes on to the attributive test.
  if (!l.Es(p + 1, 'H') || l.Es(p + 1, 'C', 2) ||
      ((l.Subclase(p, 'C', 1) || l.Es(p, 'C', 8)) && l.Es(p + 1, 'A'))) {
    if (l.Es(p + 1, 'G') || l.Es(p + 1, 'C')) return TEtapa::kCoordinacion;
    if (!NP(p + 2, 1, static_cast<uint8_t>(e_->NumeroDeDeterminante))) return TEtapa::kCoordinacion;
    if (!AdjetivoDeGrado(p + 1) || l.PrimerTexto(p + 1, "all")) return TEtapa::kCoordinacion;
  }
  if (e_->VerboCopulativo == e_->VerboDeClausula && (!l.Es(p, 'A') || Cierra(p)) &&
      BeAtributivo(p) && S1(p + 1))
    return TEtapa::kCoordinacion;
  // Here the adjective belongs to what follows it, so an earlier acceptance is withdrawn. Only
  // "enough" restores it, as in "good enough".
  r_ = false;
  if (l.PrimerTexto(p + 1, "enough")) {
    r_ = true;
    p += 2;
  }
  return TEtapa::kPreposicion;
}

TEtapa TFraseAdjetival::Coordinacion() {
  const TLector& l = l_;
  int32_t& p = p_;
  // For a comma plus conjunction, moves onto the comma so that p + 1 is the conjunction and the
  // offsets below hold for both forms.
  if (l.Es(p + 2, 'B', 1) && l.Es(p + 1, ',')) ++p;
  int32_t k = 0;
  const int32_t v = e_->VerboDeClausula;
  if (v != -1) {
    char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
    uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
    bool verbo = false;
    if (ProbarPatronDeCategoriasDesde(l.c, e_, p, ",", "0", 1, patron, acepciones) ||
        ProbarPatronDeCategoriasDesde(l.c, e_, p, "B", "1", 1, patron, acepciones)) {
      uint8_t movido = 0;
      TPatronCoordinado coordinado;
      int32_t informe = 0;
      // The link may join a verb rather than another adjective. Both the coordination rules and
      // the reading preference must agree before the phrase is closed here.
      verbo = AplicarReglasAlsoSelfPlease(l.c, e_, movido, 1, coordinado, informe, 0, 0, p + 1,
                                          v) &&
              VerboCoordinado(p + 2);
    }
    // Cleared whether or not the trial ran or succeeded, so no verb person carries over from it.
    e_->PersonaDelVerbo = 0;
    if (verbo) return TEtapa::kCola2;
  }
  const bool nexo = l.Es(p + 1, ',') || l.Es(p + 1, 'B', 1);
  // k counts the words between the current adjective and the next one. In "cold and very wet" with
  // "cold" at 2, k is 2 and the next adjective is at 5; in "cold and wet" k is 1. The closing
  // adjective is tested first, so a word that is both adjective and adverb counts as the
  // adjective.
  if (nexo && Cierra(p + 2)) {
    k = 1;
  } else if ((l.Es(p + 1, ',') && l.Es(p + 2, 'C')) || (l.Es(p + 1, 'B', 1) && l.Es(p + 2, 'C'))) {
    k = 2;
  } else if (nexo) {
    k = 1;
  }
  if (k == 0 || l.Es(p + k + 2, 'A') ||
      !(Cierra(p + k + 1) || (ObtenerSubcategoriaAcepcion(e_, p, e_->AcepcionPendiente) == 4 &&
                              l.Es(p + k + 1, 'A', 4))))
    return TEtapa::kCola2;
  const int32_t x = p + k + 1;
  if (l.PrimerTexto(x, "one") && !l.Es(x + 1, ',') && !l.Es(x + 1, 'B', 1) && !l.Es(x + 1, 'G') &&
      !l.Es(x + 1, 'N'))
    return TEtapa::kCola2;
  // After a comma, the word may open a clause or be a verb with its object. The phrase is then
  // accepted with the cursor still before the comma.
  if (l.Es(p + k, ',')) {
    int32_t fin = -1;
    const bool clausula = ReconocerClausulaSinQue(l.c, e_, x, 0, 0, fin) ||
                          (l.Forma(x, 'K', 3) && (NP(x + 1, 0, 0) || l.Es(x + 1, 'F', 1)));
    if (clausula && VerboCoordinado(x)) {
      r_ = true;
      return TEtapa::kPreposicion;
    }
  }
  int32_t f = 0;
  // A noun phrase after the second adjective normally means that the adjectives describe its noun,
  // so the phrase is refused. It is accepted only if a subject is found at f.
  if (l.Frase(x + 1, f, 1, 0)) {
    if (S0(f)) {
      p += 2;
      r_ = true;
    } else {
      r_ = false;
    }
    return TEtapa::kPreposicion;
  }
  // The next adjective becomes the current word, so longer chains are read one link per pass.
  p = x;
  return TEtapa::kBucle;
}

// A closing preposition, and what it lets the phrase take after it.
TEtapa TFraseAdjetival::Preposicion() {
  const TLector& l = l_;
  int32_t& p = p_;
  // Nothing is added to a phrase that was not accepted.
  if (!r_ || !l.Es(p, 'G') || (e_->LetraLexica[p] == kLetraAbierta && l.PrimerTexto(p, "as")))
    return TEtapa::kFin;
  // A "to" that opens an infinitive is left outside the phrase.
  if (Infinitivo(p - 1)) return TEtapa::kFin;
  if (l.Es(p + 1, 'N') || l.Es(p + 1, ',') || l.Es(p + 1, 'B')) {
    ++p;
  } else if (e_->VerboFinito == 0 && Serie(p, e_->ModoDeClausula)) {
    ++p;
  }
  return TEtapa::kFin;
}

bool TFraseAdjetival::Reconocer() {
  const TLector& l = l_;
  if (p0_ > 0 && EsTextoInglesAcepcion(e_, p0_ - 1, e_->AcepcionElegida[p0_ - 1], "be") &&
      l.Es(p0_, 'M'))
    return false;
  TEtapa etapa = TEtapa::kReinicio;
  while (etapa != TEtapa::kFin) {
    switch (etapa) {
      case TEtapa::kReinicio:
        etapa = Reinicio();
        break;
      case TEtapa::kTopes:
        etapa = Topes();
        break;
      case TEtapa::kBucle:
        etapa = Bucle();
        break;
      case TEtapa::kAdjetivo:
        etapa = Adjetivo();
        break;
      case TEtapa::kNoAdjetivo:
        // A pronoun of subcategory 3 can stand in for the adjective, but only before a comma,
        // conjunction, preposition or word of letter N.
        if ((l.Es(p_ + 1, ',') || l.Es(p_ + 1, 'B') || l.Es(p_ + 1, 'G') || l.Es(p_ + 1, 'N')) &&
            l.Es(p_, 'F', 3)) {
          ++p_;
          r_ = true;
        }
        etapa = TEtapa::kPreposicion;
        break;
      case TEtapa::kCoordinacion:
        etapa = Coordinacion();
        break;
      case TEtapa::kCola2:
        if (!l.Es(p_, 'F', 7) && !l.Es(p_, 'F', 9) && !l.Es(p_, 'F', 4) && !l.Es(p_, 'B')) ++p_;
        etapa = TEtapa::kCola;
        break;
      case TEtapa::kCola:
        // Any progress from the start counts as a match, even if no earlier step accepted.
        if (p_ > p0_) r_ = true;
        etapa = TEtapa::kPreposicion;
        break;
      case TEtapa::kPreposicion:
        etapa = Preposicion();
        break;
      case TEtapa::kFin:
        break;
    }
  }
  if (!r_) return false;
  // The phrase ends on a closing adjective.
  int32_t p = p_;
  // The cursor usually stands one past the last word. With p0_ = 4 and p_ = 6, a closing adjective
  // at 5 gives the end 5. Otherwise the walk goes left and stops at p0_ at the latest, even if
  // that word does not close a phrase.
  if (p > p0_ && Cierra(p - 1)) --p;
  while (p > p0_ && !Cierra(p)) --p;
  fin_ = p;
  return true;
}

}  // namespace

// Read fin only when the answer is true. A negative numero skips the agreement series test, and a
// null state answers false before the recognizer is built.
bool ReconocerFraseAdjetival(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t numero,
                             int32_t p0, int32_t& fin, bool allowThat) {
  if (estado == nullptr) return false;
  TFraseAdjetival frase(contexto, estado, numero, p0, fin, allowThat);
  return frase.Reconocer();
}

}  // namespace parlino
