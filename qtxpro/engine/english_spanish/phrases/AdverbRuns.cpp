/*
 * Commits adverbs from the current word onwards, either as a joined run or as the adverbs, links
 * and negation after a verb. Word tests leave the sense they found in AcepcionEncontrada; that
 * sense and a category letter become the pending pair, and a commit then moves PalabraActual
 * forward. A found sense therefore has to be used or copied before the next test. The two
 * consuming functions report refusals through failed and may leave earlier words committed, while
 * the tests for appositive adverbs and for "to" lists only answer a question about the words
 * ahead.
 */
#include "qtxpro/engine/english_spanish/phrases/AdverbRuns.h"

#include <algorithm>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

namespace parlino {

namespace {

constexpr uint8_t kMarcaTrasNegacion = 10;
constexpr uint8_t kModoNegado = 1;

// An adverb of plural type 1 (the test also takes 2 for adverbs) or of
// subcategory 8, the adverbs a run is made of.
bool AdverbioDeSerie(const TLector& l, int32_t p) { return l.Subclase(p, 'C', 1) || l.Es(p, 'C', 8); }

bool ConfirmarComo(TArchivosDiccionario* c, TRegGlobalIng* e, char letra, int32_t acepcion) {
  // The commit takes no letter or sense as arguments: it reads this pending pair, so both must be
  // set before it.
  e->LetraPendiente = letra;
  e->AcepcionPendiente = acepcion;
  return ConfirmarPalabraYAvanzar(c, e);
}

// The letter and sense a joiner (copulative conjunction or comma) is committed with; '\0' when
// the word is none.
char Nexo(const TLector& l, int32_t p, int32_t& acepcion) {
  // acepcion is written only when a joiner is found, so a caller's initial value such as -1
  // survives a '\0' answer.
  if (l.Es(p, 'B', 1)) {
    acepcion = l.e->AcepcionEncontrada;
    return 'B';
  }
  if (l.Es(p, ',')) {
    acepcion = l.e->AcepcionEncontrada;
    return ',';
  }
  return '\0';
}

// The loop of the adverbs after a verb. `Consumir` answers whether the
// current word moved.
class TAdverbiosTrasVerbo {
 public:
  TAdverbiosTrasVerbo(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t& failed)
      : c_(c), e_(e), l_{c, e}, failed_(failed), inicio_(e->PalabraActual) {}

  bool Consumir() {
    failed_ = 0;
    const int32_t p = e_->PalabraActual;
    // An adverb of subcategory 6, or "that", "which" or "who" read as an adverb, is refused before
    // anything is committed: the answer is false with failed still 0.
    if (l_.Es(p, 'C', 6) || (l_.Es(p, 'C') && (l_.Texto(p, "that") || l_.Texto(p, "which") ||
                                                 l_.Texto(p, "who")))) {
      return false;
    }
    // Each turn commits at least one word, so the sentence bounds the loop.
    for (int32_t vuelta = 0; vuelta <= kMaxPalabrasPorOracion; ++vuelta) {
      switch (Paso()) {
        case TFin::kSeguir: continue;
        // kTerminar skips Final, so a sign after the run stays uncommitted; kSalir goes through
        // Final and may commit it.
        case TFin::kTerminar: return Movio();
        case TFin::kSalir: return Final();
      }
    }
    return Final();
  }

 private:
  enum class TFin { kSeguir, kTerminar, kSalir };

  bool Movio() const { return e_->PalabraActual != inicio_; }

  TFin Fallo() {
    // Words committed earlier in the call are kept, so Consumir can answer true while failed is 1.
    failed_ = 1;
    return TFin::kTerminar;
  }

  // After the loop: the sign that ends the run is committed, unless the
  // loop stopped on an adverb it had just committed itself.
  bool Final() {
    const int32_t p = e_->PalabraActual;
    if ((patron_ || !recienConfirmado_) && p < ContarPalabrasDeOracion(e_) && l_.Es(p, 'N')) {
      e_->LetraPendiente = 'N';
      e_->AcepcionPendiente = e_->AcepcionEncontrada;
      if (!ConfirmarPalabraYAvanzar(c_, e_)) failed_ = 1;
    }
    return Movio();
  }

  TFin Paso() {
    const int32_t p = e_->PalabraActual;
    // Cleared on each step, while patron_ stays set for the rest of the call; Final therefore
    // skips the sign only when the last step set this flag and no pattern was committed before.
    recienConfirmado_ = false;
    char letras[kMaxLetrasDePatronDeSondeo + 1] = {};
    uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
    if (l_.Es(p, 'F') ||
        (l_.Es(p, 'G') && ReconocerAdverbiosAntesDeVerbo(c_, e_, p, 0, letras, acepciones))) {
      return TFin::kTerminar;
    }
    if (l_.Es(p, 'C', 9)) return Negacion();
    const bool hayVerbo = e_->VerboDeClausula >= 0;
    const char antes = p > 0 ? e_->LetrasAsignadas[p - 1] : '\0';
    // The last committed word is a noun or pronoun and the clause already has a verb, so an adverb
    // here follows the object. In that position line of tests below accepts a C of whatever class,
    // not just class 1.
    const bool trasNombre = (antes == 'H' || antes == 'F') && hayVerbo;
    if (!EsAdverbioDeAposicion(c_, e_, p)) {
      int32_t s = -1;
      if (l_.Subclase(p, 'C', 1) || (l_.Es(p, 'C') && trasNombre)) {
        s = e_->AcepcionEncontrada;
      } else if (l_.Es(p, 'C', 8)) {
        s = e_->AcepcionEncontrada;
        int32_t fin = -1;
        // A subcategory 8 adverb with an adjectival group right behind it is no link: s goes back
        // to -1 and Suelto decides.
        if (l_.Adjetival(p + 1, fin)) s = -1;
      }
      if (s >= 0) return Enlace(p, s, trasNombre);
    }
    return Suelto(p);
  }

  TFin Negacion() {
    e_->LetraPendiente = 'C';
    e_->AcepcionPendiente = e_->AcepcionEncontrada;
    const int32_t verbo = e_->VerboDeClausula;
    // With no clause verb there is nothing to negate, and -1 must not index AcepcionElegida; the
    // word is committed as an ordinary adverb with the pair set above.
    if (verbo < 0) return ConfirmarPalabraYAvanzar(c_, e_) ? TFin::kSeguir : Fallo();
    PonerModoDePersonaAcepcion(e_, verbo, e_->AcepcionElegida[verbo], kModoNegado);
    // "never" and "nothing" negate the verb and still say their own word: a blank commit
    // turned "He is never here" into "Él no está aquí".
    const int32_t p = e_->PalabraActual;
    if (l_.Texto(p, "never") || l_.Texto(p, "nothing")) {
      return ConfirmarPalabraYAvanzar(c_, e_) ? TFin::kSeguir : Fallo();
    }
    if (!ConfirmarPalabraSinCategoria(c_, e_)) return Fallo();
    // PalabraActual has moved by now, so the mark goes on the word after the negation, not on the
    // negation itself.
    PonerMarcaDeOrdenPrimeraAcepcion(e_, e_->PalabraActual, kMarcaTrasNegacion);
    return TFin::kSeguir;
  }

  bool Patron(const char* letras, const char* digitos, char* patron, uint8_t* acepciones) {
    return ProbarPatronDeCategorias(c_, e_, letras, digitos, kMaxLetrasDePatronDeSondeo, patron,
                                    acepciones);
  }

  // An adverbial link: the adverb pending as C at p.
  TFin Enlace(int32_t p, int32_t s, bool trasNombre) {
    e_->LetraPendiente = 'C';
    e_->AcepcionPendiente = s;
    char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
    uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
    // Letters and digits pair up by position: a comma with no subcategory asked and then an
    // adverb, or a B of subcategory 1 and then an adverb.
    if (Patron(",C", "00", patron, acepciones) || Patron("BC", "10", patron, acepciones)) {
      if (!ConfirmarPalabraYPatron(c_, e_, patron, acepciones)) return Fallo();
      if (!EsAdverbioDeAposicion(c_, e_, e_->PalabraActual)) {
        patron_ = true;
        return TFin::kSeguir;
      }
      Retroceder(2);
      e_->LetraPendiente = 'C';
      e_->AcepcionPendiente = s;
    }
    const int32_t q = e_->PalabraActual;
    if (l_.Es(q, 'G')) {
      uint8_t division = 0;
      int32_t cabezaDeLista = -1;
      int32_t cabeza = -1;
      // A preposition with a complement behind it ends the call before the pending adverb is
      // committed.
      if (BuscarComplemento(c_, e_, division, cabezaDeLista, cabeza, false, false, false, q + 1,
                            false)) {
        return TFin::kTerminar;
      }
    }
    if (l_.Es(q, 'C', 8) && Complemento(q + 1)) {
      if (!ConfirmarPalabraYAvanzar(c_, e_)) return Fallo();
      recienConfirmado_ = true;
      return TFin::kSalir;
    }
    if (trasNombre && q == p) {
      // An adverb right after the object: it is taken, and the caller must stop there.
      ConfirmarPalabraYAvanzar(c_, e_);
      return Fallo();
    }
    // Para has a second job: when it answers false, patron and acepciones hold the adverb it found
    // after q, and the commit of that pattern further down depends on them.
    if (Para(q, patron, acepciones)) return TFin::kSalir;
    if (!ConfirmarPalabraYAvanzar(c_, e_)) return Fallo();
    const int32_t r = e_->PalabraActual;
    if (EsAdverbioDeAposicion(c_, e_, r)) {
      // An appositive adverb at r also gives up the word just committed: the position steps back
      // one and the run ends there.
      Retroceder(1);
      return TFin::kSalir;
    }
    if (l_.Es(r, 'C', 5)) return TFin::kSalir;
    // The "C" that Para found after q now stands at the current word: commit
    // that probe, not a new one from here (it would read the word after).
    if (!ConfirmarPatron(c_, e_, patron, acepciones)) return Fallo();
    patron_ = true;
    return TFin::kSeguir;
  }

  // Where the loop stops before committing the adverb at q.
  bool Para(int32_t q, char* patron, uint8_t* acepciones) {
    // The probe reads the word after q, so the phrase is tried one word later still: with q at 4,
    // the preposition is word 5 and the phrase starts at 6.
    if (Patron("G", "0", patron, acepciones) && l_.FraseConPersona(q + 2)) return true;
    const int32_t s = e_->AcepcionPendiente;
    if (EsTextoInglesAcepcion(e_, q, s, "how") || EsTextoInglesAcepcion(e_, q, s, "all") ||
        EsTextoInglesAcepcion(e_, q, s, "neither") || EsTextoInglesAcepcion(e_, q, s, "either")) {
      return true;
    }
    if (Patron("A", "0", patron, acepciones) && l_.Frase(q + 1, 0, 0)) return true;
    // This probe has to come last, because each one writes to the same buffers and Enlace commits
    // what this one leaves there.
    return !Patron("C", "0", patron, acepciones);
  }

  bool Complemento(int32_t p) {
    uint8_t division = 0;
    int32_t cabezaDeLista = -1;
    int32_t cabeza = -1;
    return BuscarComplemento(c_, e_, division, cabezaDeLista, cabeza, false, false, false, p,
                             false);
  }

  // Any other word: a plain adverb is committed, then the call ends.
  TFin Suelto(int32_t p) {
    int32_t largo = 0;
    // Leaves "there" alone at subject level 0 when a noun phrase follows the series: with "there"
    // at word 0 and largo 1, the phrase is tried from word 2.
    if (e_->NivelDeSujetoActual == 0 && l_.Texto(p, "there") && l_.Serie(p, 3, largo) &&
        l_.Frase(p + largo + 1, 0, 0)) {
      return TFin::kTerminar;
    }
    // The C test stands last so that AcepcionEncontrada holds the adverb sense when it is read
    // just below.
    if (l_.Es(p + 1, 'A') || l_.Es(p, 'H') || l_.Es(p, 'G') || l_.Es(p, 'A') ||
        EsAdverbioDeAposicion(c_, e_, p) || !l_.Es(p, 'C')) {
      return TFin::kTerminar;
    }
    const int32_t s = e_->AcepcionEncontrada;
    if (ObtenerSubcategoriaAcepcion(e_, p, s) == 5) return TFin::kTerminar;
    if (!ConfirmarComo(c_, e_, 'C', s)) failed_ = 1;
    return TFin::kTerminar;
  }

  // Takes back the last n words (their letters are cut off).
  void Retroceder(int32_t n) {
    // The position stops at 0, and the new end of the letter string must match it, as later steps
    // read the letter before PalabraActual.
    e_->PalabraActual = std::max(e_->PalabraActual - n, 0);
    e_->LetrasAsignadas[e_->PalabraActual] = '\0';
  }

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  TLector l_;
  int32_t& failed_;
  int32_t inicio_;
  bool patron_ = false;
  bool recienConfirmado_ = false;
};

}  // namespace

bool ConsumirAdverbios(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t& failed) {
  failed = 0;
  const TLector l{contexto, e};
  const int32_t inicio = e->PalabraActual;
  for (int32_t vuelta = 0; vuelta <= kMaxPalabrasPorOracion; ++vuelta) {
    const int32_t p = e->PalabraActual;
    // With "slowly and carefully" at words 0 to 2, both of the class, the first turn commits 0 and
    // the joiner 1, the second commits 2 and finds no joiner at 3; word 2 is an adverb, so the
    // answer is true.
    if (EsAdverbioDeAposicion(contexto, e, p) || !AdverbioDeSerie(l, p)) break;
    AdverbioDeSerie(l, p);
    if (!ConfirmarComo(contexto, e, 'C', e->AcepcionEncontrada)) {
      failed = 1;
      break;
    }
    // A subcategory 8 adverb right behind the first is taken without a joiner.
    if (l.Es(e->PalabraActual, 'C', 8) && !ConfirmarComo(contexto, e, 'C', e->AcepcionEncontrada)) {
      failed = 1;
      break;
    }
    const int32_t w = e->PalabraActual;
    int32_t s = -1;
    // The joiner's sense is kept in s because the tests on the following words replace
    // AcepcionEncontrada before the joiner is committed.
    const char nexo = Nexo(l, w, s);
    if (nexo == '\0' || !AdverbioDeSerie(l, w + 1)) break;
    if (l.Texto(w + 1, "that") && !AdverbioDeSerie(l, w + 2)) break;
    if (!ConfirmarComo(contexto, e, nexo, s)) {
      failed = 1;
      break;
    }
  }
  // Looking at the word before also covers a run that broke just after its joiner: the position
  // moved, but the answer is false.
  return e->PalabraActual != inicio && AdverbioDeSerie(l, e->PalabraActual - 1);
}

bool ConsumirAdverbiosTrasVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t& failed) {
  return TAdverbiosTrasVerbo(contexto, estado, failed).Consumir();
}

bool EsAdverbioDeAposicion(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t d) {
  const TLector l{contexto, e};
  if (!l.Es(d, 'C')) return false;
  const int32_t s = e->AcepcionEncontrada;
  const int32_t n = ObtenerPalabrasExtraAcepcion(e, d, s);
  if (n <= 0) return false;
  const int32_t actual = e->PalabraActual;
  int32_t fin = -1;
  // First case: a joiner and a noun phrase follow the adverb. The type of the phrase's last word
  // is read before the expression is joined, while fin still refers to the words it was found on.
  if ((l.Es(d + 1, ',') || l.Es(d + 1, 'B', 1)) && l.Frase(d + 2, fin, 0, 0) && !l.Sujeto(1, d + 2)) {
    const int32_t tipo = ObtenerTipoSemanticoDePalabra(contexto, e, fin);
    if (!UnirExpresionDePalabraAbierta(contexto, e, actual)) return false;
    bool mismoTipo = false;
    if (l.Frase(actual, 0, 0) || l.Es(actual, 'F') || (l.Es(actual, 'G') && l.Frase(actual + 1, 0, 0))) {
      // Searches backwards for the joiner and compares the noun or pronoun before it with tipo.
      // With actual 4 and n 2 the search starts at 7; a joiner at 6 makes word 5 the one compared.
      int32_t k = actual + n + 1;
      while (k > actual && !l.Es(k, ',') && !l.Es(k, 'B', 1)) --k;
      mismoTipo = (l.Es(k - 1, 'H') || l.Es(k - 1, 'F')) &&
                  ObtenerTipoSemanticoDePalabra(contexto, e, k - 1) == tipo;
    }
    // Undoes the join before either answer is returned, so the test leaves the words as they were.
    SepararExpresionDePalabra(contexto, e, actual, 0);
    return mismoTipo;
  }
  // Second case, only for the current word: the letter before it is then the last one committed,
  // and d above 0 keeps the index valid.
  if (d <= 0 || d != actual) return false;
  const char antes = e->LetrasAsignadas[d - 1];
  return (antes == 'H' || antes == 'F') && EmpiezaAcepcionCon(e, d, s, "that ", 5);
}

bool ReconocerListaConTo(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t posicion,
                         int32_t& fin) {
  if (!EsPreposicionTo(contexto, e, posicion, -1)) return false;
  const TLector l{contexto, e};
  int32_t p = posicion + 1;
  bool item = false;
  bool trasComa = false;
  for (int32_t vuelta = 0; vuelta <= kMaxPalabrasPorOracion; ++vuelta) {
    int32_t nucleo = -1;
    if (l.Es(p, 'F', 2)) {
      item = true;
    } else if (l.Es(p, 'F', 1)) {
      return false;
    } else if (l.FraseConPersona(p, nucleo) && nucleo >= p) {
      item = true;
      p = nucleo;
    } else {
      item = false;
      break;
    }
    const bool coma = l.Es(p + 1, ',');
    if (!coma && !l.Es(p + 1, 'B', 1)) break;
    trasComa = coma;
    p += 2;
    // A repeated "to" is stepped over. In "to him and to her" from word 3, p goes 4, 6, 7, so fin
    // is 7 and the answer is true; in "to him, her" the last joiner is a comma, so the answer is
    // false although fin is set.
    if (EsPreposicionTo(contexto, e, p, -1)) ++p;
  }
  fin = p;
  return item && !trasComa;
}

}  // namespace parlino
