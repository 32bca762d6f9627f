/*
 * Finds where a complement ends by walking forward word by word until a verb pattern or a clause
 * with its own subject closes it. Each pass of the main loop tries a clause opener, an adjective
 * idiom, a prepositional stretch and an opening adverb, in that order, and repeats only if the
 * position moved or an adverb was skipped. Some of these call the public scan again from a later
 * word. The expected number and agreement in the sentence state are overwritten on the way and
 * restored on return, while readings fixed along the way stay.
 */
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseWithSubject.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

// How the prepositional stretch ended: kTermina has set fin_, kSale leaves the word reached to the
// remaining tests of the main loop, and kFalla makes the whole search answer false.
enum class TSalida { kSale, kTermina, kFalla };

// One scan. The agreement m_ is not constant: a coordination inside a prepositional stretch sets
// it to 2 and VerboTras turns 0 into 3, and the later tests of the same scan use the new value.
class TExtension {
 public:
  TExtension(TArchivosDiccionario* c, TRegGlobalIng* e, bool fijar, uint8_t modo, uint8_t reservado)
      : l_{c, e}, e_(e), fijar_(fijar), m_(modo), reservado_(reservado) {}

  bool Buscar(int32_t& posicion);

 private:
  // Answers true whatever the position, so a test can be chained to it with && and record its end
  // in the same expression.
  bool TerminaEn(int32_t x) {
    fin_ = x;
    return true;
  }
  // Read it straight after the category test it belongs to, since it comes from shared state that
  // another test may change.
  int32_t Hallada() const { return e_->AcepcionEncontrada; }
  bool Extra(int32_t p) const { return ObtenerPalabrasExtraAcepcion(e_, p, Hallada()) > 0; }
  // abreThat becomes the recognizer's keepFlag: when true, the end stays on the clause's own verb
  // instead of moving to a verb after its predicate.
  bool Clausula(int32_t desde, int32_t& fin, bool abreThat) const {
    fin = -1;
    return ReconocerClausulaConSujeto(l_.c, e_, m_, desde, fin, abreThat ? 1 : 0, 0) != 0;
  }
  bool SerieOSustantivo(int32_t p, int32_t& n) const {
    return l_.Serie(p, m_, n) || l_.SustantivoYVerbo(p, m_, n);
  }
  void Esperar(int32_t p) {
    const int32_t s = Hallada();
    e_->NumeroDeSustantivoPrincipal = ObtenerNumeroAcepcion(e_, p, s);
    e_->ConcordanciaEsperada = ObtenerNumeroConcordanciaAcepcion(e_, p, s);
  }
  bool AbreClausula(int32_t w);
  bool Modismo(int32_t w);
  TSalida Preposiciones(int32_t& w, int32_t s);
  bool Apertura(int32_t w, int32_t& q);
  bool VerboTras(int32_t q);
  void FijarVerbo();

  TLector l_;
  TRegGlobalIng* e_;
  bool fijar_;
  uint8_t m_;
  uint8_t reservado_;
  int32_t fin_ = 0;
};

// A conjunction that opens a clause with its own subject.
bool TExtension::AbreClausula(int32_t w) {
  if (!l_.Es(w, 'B', 2) || l_.Texto(w, "for")) return false;
  bool abreThat = true;
  if (w > 0 && l_.Texto(w, "that")) {
    const int32_t a = w - 1;
    bool trasNombre = false;
    // Words before the current one already have a letter, so that letter decides; later words are
    // judged by what they could be. After a noun or such a pronoun, "that" lets the clause end
    // move on to the verb behind its predicate.
    if (a < e_->PalabraActual) {
      const char letra = e_->LetrasAsignadas[a];
      trasNombre = letra == 'H' ||
                   (letra == 'F' && ObtenerSubcategoriaAcepcion(e_, a, e_->AcepcionElegida[a]) > 2);
    } else {
      trasNombre = l_.Es(a, 'H') || l_.Mayor(a, 'F', 2);
    }
    abreThat = !trasNombre;
  }
  int32_t fin = -1;
  return Clausula(w + 1, fin, abreThat) && TerminaEn(fin + 1);
}

// An adjective idiom that spans further words.
bool TExtension::Modismo(int32_t w) {
  if (!((l_.Es(w, 'A', 1) || l_.Es(w, 'A', 11)) && Extra(w))) return false;
  int32_t n = 0;
  // Serie looks at the words after its argument and n counts up to and including the verb. With w
  // = 4 and n = 2 the verb is word 6 and the end, the first word after it, is 7.
  if (l_.Serie(w, m_, n)) return TerminaEn(w + 1 + n);
  int32_t x = w + 1;
  return BuscarFinDeComplemento(l_.c, e_, fijar_, x, m_, reservado_) && TerminaEn(x);
}

// Walks over prepositions, adjectives, pronouns, nouns and separators. The word position is the
// caller's, so what was crossed stays crossed even on kSale; s is where the caller's pass began.
TSalida TExtension::Preposiciones(int32_t& w, int32_t s) {
  const TLector& l = l_;
  bool coma = false;
  int32_t n = 0;
  for (;;) {
    int32_t f = 0;
    if (l.Es(w, 'A') && l.Es(w, 'F') && Extra(w) && e_->OrdenInvertido != 0 &&
        l.Frase(w, w + 1, f, 1, 0)) {
      w = f;
      continue;
    }
    if ((l.Es(w, 'A') || l.Es(w, 'D')) && Extra(w)) {
      ++w;
      if (l.Serie(w - 1, m_, n)) return TerminaEn(w + n) ? TSalida::kTermina : TSalida::kSale;
    }
    // In a linking clause, an adjective ending at x, a preposition at x + 1 and a verb n words
    // later close the complement: x = 3 and n = 1 put the verb at 5 and the end at 6.
    int32_t x = 0;
    if (l.ClausulaCopulativa() && l.Adjetival(w, x) && l.Es(x + 1, 'G') && l.Serie(x + 1, m_, n) &&
        l.GrupoVerbal(x + 1 + n)) {
      TerminaEn(x + n + 2);
      return TSalida::kTermina;
    }
    if (l.Es(w, 'A')) {
      if ((l.Es(w + 1, ',') || l.Es(w + 1, 'B', 1)) && l.Frase(w + 2, 1, 0)) {
        ++w;
        continue;
      }
      int32_t e1 = 0;
      if (l.Frase(w, e1, 0, 0)) {
        int32_t e2 = 0;
        // The whole phrase is jumped only if it reaches further than the one starting a word
        // later. Ends 7 and 5 move w to 7; two equal ends, or no second phrase, move it by a
        // single word.
        if (l.Frase(w + 1, e2, 0, 0) && e2 < e1) {
          w = e1;
        } else {
          ++w;
        }
        continue;
      }
    }
    if (l.Es(w, 'G')) {
      // The shared work rows are scratch space here: row 1 takes the senses as bytes and row 0 the
      // letters, so whatever they held before is lost.
      auto& patrones = e_->PatronesDeTrabajo;
      int32_t largo = 0;
      if (ReconocerInfinitivoConTo(
              l.c, e_, w - 1,
              std::span(reinterpret_cast<uint8_t*>(patrones[1].data()), patrones[1].size()),
              patrones[0], largo)) {
        w += largo;
        if (l.Serie(w - 1, 1, n)) {
          TerminaEn(w + n);
          return TSalida::kTermina;
        }
        continue;
      }
      if (l.Serie(w, m_, n) && l.GrupoVerbal(w + n)) {
        TerminaEn(w + n + 1);
        return TSalida::kTermina;
      }
    }
    if (l.Es(w, 'G') || l.Es(w, 'C') || l.Es(w, ',') || l.Es(w, 'I') || l.Es(w, 'F', 4)) {
      if (l.Es(w, ',')) coma = true;
      ++w;
      continue;
    }
    if (l.Es(w, 'B', 1)) {
      coma = false;
      // Coordinated members ask for a verb that agrees with 2 from here on. The comma is forgotten
      // too, so a noun after the conjunction may again be followed by its verb.
      m_ = 2;
      ++w;
      continue;
    }
    if (((l.Es(w - 1, 'F', 2) && m_ > 0) || (l.Es(w - 1, 'F', 1) && m_ == 0) || l.Es(w - 1, 'H') ||
         l.Es(w - 1, ',')) &&
        SerieOSustantivo(w - 1, n)) {
      TerminaEn(w + n);
      return TSalida::kTermina;
    }
    if ((l.Es(w, 'F', 2) && m_ > 0) || (l.Es(w, 'F', 1) && m_ == 0)) {
      // Needs the sense left by the test just above; the short circuit makes sure the last test
      // run is the one that matched.
      Esperar(w);
      ++w;
      if (l.Serie(w - 1, m_, n)) {
        TerminaEn(w + n);
        return TSalida::kTermina;
      }
    }
    if (!l.Es(w, 'H') && !l.Mayor(w, 'F', 6)) return TSalida::kSale;

    // A noun (or an indefinite pronoun) inside the stretch.
    Esperar(w);
    ++w;
    // A noun directly followed by a pronoun or one of these two noun subcategories does not
    // continue the complement. The search fails with the position on that following word.
    if (s < w && (l.Es(w - 1, 'H') || l.Es(w - 1, 'F')) &&
        (l.Es(w, 'H', 4) || l.Es(w, 'H', 5) || l.Es(w, 'F')))
      return TSalida::kFalla;
    // After a comma the noun may be one item of a list, so a verb behind it is not taken as the
    // end until a conjunction clears the flag.
    if (!coma && (l.SustantivoYVerbo(w - 1, m_, n) || l.Serie(w - 1, m_, n))) {
      TerminaEn(w + n);
      return TSalida::kTermina;
    }
    if (l.Es(w, 'B', 2) && !l.Texto(w, "why") && !l.Texto(w, "for") && !l.Texto(w, "but") &&
        !l.Texto(w, "what")) {
      int32_t fin = -1;
      if (Clausula(w + 1, fin, true)) {
        // The conjunction is fixed only once a clause has been recognised behind it, and only if
        // its letter is still open, so an earlier decision is not overwritten.
        if (fijar_ && e_->LetraLexica[w] == kLetraAbierta) {
          e_->LetraLexica[w] = 'B';
          e_->AcepcionPreseleccionada[w] = kAcepcionPendiente;
        }
        TerminaEn(fin + 1);
        return TSalida::kTermina;
      }
    }
    if (l.Es(w, 'G')) {
      int32_t fin = -1;
      if (l.Sujeto(1, w + 1, fin, 0, 0, 0, 0, m_)) {
        TerminaEn(fin + 1);
        return TSalida::kTermina;
      }
      if (l.Serie(w, m_, n) && l.GrupoVerbal(w + n)) {
        TerminaEn(w + n + 1);
        return TSalida::kTermina;
      }
    }
    if (((l.Es(w, 'G') || l.Es(w, 'C')) && !l.Es(w, 'B')) || l.Es(w, ',') || l.Es(w, 'B', 1)) {
      if (l.Es(w, ',')) coma = true;
      if (l.Es(w, 'B', 1)) coma = false;
      ++w;
      continue;
    }
    if (!l.Es(w, 'H')) return TSalida::kSale;
    // In a run of nouns only the last one is tested for a verb behind it.
    if (l.Es(w + 1, 'H')) {
      ++w;
      continue;
    }
    if (SerieOSustantivo(w, n)) {
      TerminaEn(w + n + 1);
      return TSalida::kTermina;
    }
    return TSalida::kSale;
  }
}

// Adverbs and determiners that open the rest of the complement; false goes on
// to the continuation test.
bool TExtension::Apertura(int32_t w, int32_t& q) {
  const TLector& l = l_;
  if (l.Es(w, 'C') && Extra(w)) {
    // q is the last word to pass before looking for the verb, so a comma after the adverb is
    // included.
    q = l.Es(w + 1, ',') ? w + 1 : w;
    return true;
  }
  if (l.Es(w, 'I') || l.Es(w, 'A', 2) || l.Es(w, 'A', 5) || l.Es(w, 'A', 6)) {
    int32_t f = 0;
    if (l.Frase(w + 1, f, 1, 0) && l.Es(f, 'H') && ObtenerTipoPluralAcepcion(e_, f, Hallada()) == 3) {
      q = f;
      return true;
    }
  }
  if (!l.EnRango(w, 'C', 1, 2)) return false;
  // A word that can also be a conjunction or a preposition does not count as an adverb when a
  // subject or a complement follows it.
  if (l.Es(w, 'B', 2) && l.Sujeto(1, w + 1)) return false;
  if (l.Es(w, 'G')) {
    uint8_t partida = 0;
    int32_t cabezaLista = -1;
    int32_t cabeza = -1;
    if (BuscarComplemento(l.c, e_, partida, cabezaLista, cabeza, false, false, false, w + 1, false))
      return false;
  }
  q = l.Es(w + 1, ',') ? w + 1 : w;
  return true;
}

// A verb after the complement.
bool TExtension::VerboTras(int32_t q) {
  if (m_ == 0) m_ = 3;
  int32_t n = 0;
  // The verb may come directly, after adverbs only, or behind a further complement, which the
  // nested scan measures from the next word.
  if (l_.Serie(q, m_, n)) return TerminaEn(q + n + 1);
  int32_t x = q + 1;
  return BuscarFinDeComplemento(l_.c, e_, fijar_, x, m_, 0) && TerminaEn(x);
}

// The word before the end, still open, reads better as the verb that follows
// the complement than as a noun.
void TExtension::FijarVerbo() {
  // fin_ is the first word after the complement, so the candidate verb is one before it. The 'K'
  // test stands after the 'H' test because the tense is read from the sense found last.
  const int32_t x = fin_ - 1;
  if (fin_ <= 0 || !fijar_ || !l_.GrupoVerbal(x, 4) || !EsPalabraIndeterminada(e_, x, 'K') ||
      !l_.Es(x, 'H') || !l_.Es(x, 'K') || ObtenerTiempoVerbalAcepcion(e_, x, Hallada()) >= 2)
    return;
  uint8_t igual = 0;
  // A tie between the two readings leaves the word open.
  if (PrefiereLecturaVerbal(l_.c, e_, 3, igual, x) && igual == 0) {
    e_->LetraLexica[x] = 'K';
    e_->AcepcionPreseleccionada[x] = kAcepcionPendiente;
  }
}

bool TExtension::Buscar(int32_t& posicion) {
  int32_t w = posicion;
  for (;;) {
    const int32_t s = w;
    if (AbreClausula(w) || Modismo(w)) break;
    if (l_.Es(w, 'G')) {
      const TSalida r = Preposiciones(w, s);
      if (r == TSalida::kTermina) break;
      if (r == TSalida::kFalla) {
        posicion = w;
        return false;
      }
    }
    int32_t q = w;
    if (Apertura(w, q) && VerboTras(q)) break;
    // Another pass is worth making only if this one moved; without the first condition a
    // preposition that leads nowhere would be tried for ever.
    if (w != s && (l_.Es(w, 'B', 2) || l_.Es(w, 'G'))) continue;
    if (l_.Es(w, 'C')) {
      ++w;
      continue;
    }
    posicion = 0;
    return false;
  }
  FijarVerbo();
  posicion = fin_;
  return true;
}

}  // namespace

bool BuscarFinDeComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado, bool fijar,
                            int32_t& posicion, uint8_t modoConcordancia, uint8_t reservado) {
  if (estado == nullptr) return false;
  // The scan overwrites both fields at the pronouns and nouns it meets, so they are put back by a
  // destructor, which covers the nested scans and the failing returns as well.
  struct Restaurar {
    TRegGlobalIng* e;
    int32_t numero;
    int32_t concordancia;
    ~Restaurar() {
      e->NumeroDeSustantivoPrincipal = numero;
      e->ConcordanciaEsperada = concordancia;
    }
  } restaurar{estado, estado->NumeroDeSustantivoPrincipal, estado->ConcordanciaEsperada};
  // Inside a verb expression or a question, and after the end of a clause with its verb, the
  // scan only looks.
  if (estado->ClaseDeClausula > 1 || estado->IndicadorClausula6 != 0) fijar = false;
  TExtension extension(contexto, estado, fijar, modoConcordancia, reservado);
  return extension.Buscar(posicion);
}

bool BuscarFinDeFraseNominalYComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         int32_t posicion, uint8_t opcion1, uint8_t opcion2,
                                         uint8_t opcion3, uint8_t modo, int32_t& fin) {
  fin = -1;
  if (estado == nullptr) return false;
  uint8_t persona = 0;
  int32_t genero = 0;
  int32_t nucleo = -1;
  if (ObtenerConcordanciaDeFraseNominal(contexto, estado, posicion, persona, opcion1, opcion2,
                                        opcion3, 0, 0, genero, nucleo) == 0 ||
      nucleo < 0)
    return false;
  const TLector l{contexto, estado};
  int32_t n = 0;
  // fin is the last word here, not the one after it. A head at 3 with n = 2 gives 5, and a nested
  // end of 8 gives 7.
  if (l.Serie(nucleo, modo, n)) {
    fin = nucleo + n;
  } else {
    int32_t x = nucleo + 1;
    // This search may fix readings in the sentence even though its caller only asks for an extent.
    if (BuscarFinDeComplemento(contexto, estado, true, x, modo, 0)) fin = x - 1;
  }
  return fin != -1;
}

}  // namespace parlino
