/*
 * Translates what follows a verb such as "have" or a copula: measure and time noun phrases,
 * negatives and adverbs, committed one word at a time. Both walks run on the same class and try a
 * noun phrase first, then an adverb, until a word fits neither. Each commit moves PalabraActual
 * on, so positions are read again after it, and a sense found by a test must be saved before the
 * next test. The longer walk also handles negation and closes the clause when a verb run follows.
 * The last two routines adjust a verb already chosen, to "quedar" or between "ser" and "estar".
 */
#include "qtxpro/engine/english_spanish/word_order/HaveLeft.h"

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/english_spanish/clauses/PersonAccumulation.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/NounCommitRules.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/ExclamativeHow.h"
#include "qtxpro/engine/english_spanish/word_order/ThatAndClauseClosing.h"

namespace parlino {
namespace {

constexpr uint8_t kNombreDeClase3 = 3;  // plural type of weekdays and measure nouns
constexpr uint8_t kAdverbioDeGrado = 8;
constexpr uint8_t kNegacion = 9;
constexpr uint8_t kOrdenTrasNegacion = 10;
// Looked for on the English side to let "have" change, and written to the translation once it has.
constexpr uint8_t kAtributoQuedar = 7;
constexpr uint8_t kSubcategoriaQuedar = 7;

// kParar: the phrase is the subject of a verb run; kSalir: committed, and a verb run follows.
enum class TFrase { kNinguna, kConfirmada, kRechazada, kParar, kSalir };

// Made anew for one call. It holds only the two pointers and a reader over them; progress is kept
// in the state.
class TRecorrido {
 public:
  TRecorrido(TArchivosDiccionario* c, TRegGlobalIng* e) : c_(c), e_(e), l_{c, e} {}

  // The noun phrase after the verb whose head is a class-3 noun; `completa` adds what only the
  // have ... left step does (the "'s" test, the subject run, the proper-noun flag, the comma).
  TFrase Frase(bool completa, bool pararEnVerbo, uint8_t& consumido);
  int32_t HaveLeft(uint8_t& consumido, bool pararEnVerbo);
  int32_t Consumir(uint8_t& consumido);

 private:
  int32_t C() const { return e_->PalabraActual; }
  bool Es(int32_t p, char letra, uint8_t sub = 0) const { return l_.Es(p, letra, sub); }
  bool Confirmar(char letra, int32_t j) { return l_.Confirmar(letra, j); }
  bool Serie(int32_t p) {
    int32_t largo = 0;
    return l_.Serie(p, e_->NumeroDeSujeto, largo);
  }
  // The committed adverb is read as one that qualifies the adverb or adjective after it.
  void AntesDeModificador() {
    // PalabraActual has already moved past the adverb, so w is the word after it and w - 1 the
    // adverb itself.
    const int32_t w = C();
    if (Es(w, 'C') || Es(w, 'A')) AjustarSubclaseDePalabra(c_, e_, w - 1, 1);
  }
  bool Adverbio(bool salir, uint8_t& consumido);
  bool Negacion(int32_t j, bool& hecho);

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  TLector l_;
};

// Recognizes the whole phrase first and commits only if its last word is a class-3 noun, then
// takes article, degree adverbs, adjectives and head in that order. A refused commit gives
// kRechazada at once, with the words before it already committed.
TFrase TRecorrido::Frase(bool completa, bool pararEnVerbo, uint8_t& consumido) {
  const int32_t c = C();
  int32_t fin = -1;
  if (!l_.Frase(c, fin, 0, 0) || !PuedeSerCategoriaConSubclase(c_, e_, fin, 'H', kNombreDeClase3)) {
    return TFrase::kNinguna;
  }
  // Before "'s" the phrase is an owner, as in "a week's work", not a measure.
  if (completa && EsTextoInglesAcepcion(e_, fin + 1, 0, "'s")) return TFrase::kNinguna;
  // Decided before the first commit, so kParar leaves the phrase's words for the rule that handles
  // the subject.
  if (completa && pararEnVerbo && Serie(fin - 1) && e_->SujetoTrasVerbo == 0 && !Serie(fin)) {
    return TFrase::kParar;
  }
  // Becomes true with an article, or with an adjective of subcategory 2 to 8 except 6: subcategory
  // 5 sets it, 6 and 9 do not. It decides below which mark the head gets.
  bool propio = e_->IndicadorDeMedida != 0;
  if (Es(C(), 'I')) {
    if (!Confirmar('I', e_->AcepcionEncontrada)) return TFrase::kRechazada;
    propio = true;
  }
  while (C() < fin && Es(C(), 'C', kAdverbioDeGrado)) {
    // Saved first, because the two probes of the next word may replace the found sense.
    const int32_t j = e_->AcepcionEncontrada;
    if (!Es(C() + 1, 'C') && !Es(C() + 1, 'A')) break;
    if (!Confirmar('C', j)) return TFrase::kRechazada;
  }
  while (C() < fin && Es(C(), 'A')) {
    const int32_t j = e_->AcepcionEncontrada;
    const int32_t sub = ObtenerSubcategoriaAcepcion(e_, C(), j);
    if (sub >= 2 && sub <= 8 && sub != 6) propio = true;
    if (!Confirmar('A', j)) return TFrase::kRechazada;
  }
  const int32_t w = C();
  if (!PuedeSerCategoriaConSubclase(c_, e_, w, 'H', kNombreDeClase3)) return TFrase::kNinguna;
  const int32_t j = e_->AcepcionEncontrada;
  AjustarSustantivoPartitivo(c_, e_, w, j, 1);
  // These marks go on w before the commit, while w is still the current word.
  if (completa && propio) {
    e_->IndicadorDeMedida = 1;
  } else {
    PonerMarcaDeOrdenLibrePrimeraAcepcion(e_, w, 1);
  }
  if (!Confirmar('H', j)) return TFrase::kRechazada;
  if (completa && Es(C(), ',') && !Confirmar(',', e_->AcepcionEncontrada)) {
    return TFrase::kRechazada;
  }
  consumido = 1;
  // After the commit C() - 1 is the last word taken, so this looks for a verb run right behind the
  // phrase.
  if (completa && !pararEnVerbo && e_->NumeroDeSujeto > 0 && Serie(C() - 1)) return TFrase::kSalir;
  return TFrase::kConfirmada;
}

// "no"/"not" make the verb negative; "nothing"/"never" too, and after "have" with "left"
// following, "have" becomes "quedar". False when a commit was refused.
bool TRecorrido::Negacion(int32_t j, bool& hecho) {
  // `hecho` stays true when the word was dealt with here. For any other negative it is set to
  // false with nothing committed, and HaveLeft takes the word as a plain adverb.
  hecho = true;
  const int32_t c = C();
  const int32_t v = e_->VerboDeClausula;
  const int32_t jv = v >= 0 ? e_->AcepcionElegida[v] : 0;
  if (EsTextoInglesAcepcion(e_, c, 0, "no") || EsTextoInglesAcepcion(e_, c, 0, "not")) {
    if (v >= 0) PonerModoDePersonaAcepcion(e_, v, jv, 1);
    if (!ConfirmarPalabraSinCategoria(c_, e_)) return false;
    // The commit has moved on, so C() is now the word after "no" or "not", and that word gets the
    // order mark.
    PonerMarcaDeOrdenPrimeraAcepcion(e_, C(), kOrdenTrasNegacion);
    return true;
  }
  if (EsTextoInglesAcepcion(e_, c, 0, "nothing") || EsTextoInglesAcepcion(e_, c, 0, "never")) {
    // The verb is left as it is when it is the BeSinExpresion one or when the reader finds a
    // subject at this word.
    if (v >= 0 && v != e_->BeSinExpresion && !l_.Sujeto(5, c)) {
      PonerModoDePersonaAcepcion(e_, v, jv, 1);
    }
    if (!Confirmar('C', j)) return false;
    const int32_t w = C();
    // In "have nothing left" the word "left" is passed without a category, since "quedar" already
    // carries its meaning. The verb changes only if it is "have" with attribute 7.
    if (Es(w, 'A') && EsTextoInglesAcepcion(e_, w, 0, "left")) {
      if (!ConfirmarPalabraSinCategoria(c_, e_)) return false;
      if (v >= 0 && ObtenerAtributo2InglesAcepcion(e_, v, jv) == kAtributoQuedar &&
          EsTextoInglesAcepcion(e_, v, jv, "have")) {
        TraducirHaveComoQuedar(e_, v, jv);
      }
    }
    return true;
  }
  hecho = false;
  return true;
}

int32_t TRecorrido::HaveLeft(uint8_t& consumido, bool pararEnVerbo) {
  for (;;) {
    const int32_t c = C();
    // "two weeks old", "ten metres long": a measure phrase is the measure rules' own.
    if ((Es(c + 2, 'A', 1) || l_.Mayor(c + 2, 'A', 9) || Es(c + 2, 'A', 3))) {
      const int32_t j2 = e_->AcepcionEncontrada;
      const bool resto = EsTextoInglesAcepcion(e_, c + 2, j2, "left") ||
                         EsTextoInglesAcepcion(e_, c + 2, j2, "only");
      if (!resto && !Es(c + 2, 'G') && !l_.Forma(c + 2, 'A', 20) && !l_.Forma(c + 2, 'K', 3) &&
          Es(c + 1, 'H')) {
        if (l_.Frase(c + 3, 0, 0)) return 0;
        if (Es(c + 2, 'A') && (l_.Texto(c + 2, "old") || l_.Texto(c + 2, "long") ||
                               l_.Texto(c + 2, "short"))) {
          return 0;
        }
      }
    }
    const TFrase frase = Frase(true, pararEnVerbo, consumido);
    if (frase == TFrase::kRechazada) return 4;
    if (frase == TFrase::kParar) return 0;
    if (frase == TFrase::kSalir) break;
    if (frase == TFrase::kConfirmada) continue;
    const int32_t w = C();
    if (Es(w, 'B', 2)) {
      // A subject or a coordinated series behind the conjunction is not part of this run, so the
      // conjunction stays uncommitted.
      int32_t fin = -1;
      if (l_.Sujeto(5, w + 1) || BuscarFinDeSerieCoordinada(c_, e_, w + 1, fin)) return 0;
    }
    // The adverb test has to be the last one, because the next line takes its found sense.
    if (Es(w, 'G') || Es(w, 'F') || (Es(w, 'A') && l_.Frase(w, 0, 0)) || !Es(w, 'C')) return 0;
    const int32_t j = e_->AcepcionEncontrada;
    if (ObtenerSubcategoriaAcepcion(e_, w, j) == kNegacion) {
      bool hecho = false;
      if (!Negacion(j, hecho)) return 4;
      if (hecho) {
        // "no" and "not" alone do not count as consumed; "nothing" and "never" do.
        if (!EsTextoInglesAcepcion(e_, w, 0, "no") && !EsTextoInglesAcepcion(e_, w, 0, "not")) {
          consumido = 1;
        }
        continue;
      }
    }
    consumido = 1;
    // Looks for a verb run behind the adverb. The loop is left only after the adverb has been
    // committed and the copula settled.
    const bool salir = !pararEnVerbo && e_->NumeroDeSujeto > 0 && Serie(w);
    if (!Confirmar('C', j)) return 4;
    ElegirSerOEstarTrasCopula(c_, e_);
    if (salir) break;
    AntesDeModificador();
  }
  // Cleared when it points at the word just committed: a reference of 6 with PalabraActual at 7
  // becomes -1.
  if (C() == e_->ReferenciaDeConcordancia + 1) e_->ReferenciaDeConcordancia = -1;
  char letras[kMaxLetrasDePatronDeSondeo + 1] = {};
  uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
  const int32_t r = CerrarClausulaCondicional(c_, e_, letras, 0, kMaxLetrasDePatronDeSondeo, acepciones);
  // Results 2 to 6 are passed on and any other becomes 1, so a 0 from the closing step returns 1.
  return r >= 2 && r <= 6 ? r : 1;
}

int32_t TRecorrido::Consumir(uint8_t& consumido) {
  consumido = 0;
  // The exclamative is tried first, and its codes are mapped to this routine's own: 1 stays 1, 2
  // gives 0 and 3 gives 2. Any other code starts the walk.
  switch (TraducirQueAdjetivo(c_, e_)) {
    case 1: return 1;
    case 2: return 0;
    case 3: return 2;
    default: break;
  }
  for (;;) {
    // With both flags false neither kParar nor kSalir can come back, so three results cover the
    // call.
    const TFrase frase = Frase(false, false, consumido);
    if (frase == TFrase::kRechazada) return 1;
    if (frase == TFrase::kConfirmada) continue;
    const int32_t w = C();
    // Any conjunction ends this walk, unlike HaveLeft, which first looks at what follows it. The
    // adverb test again comes last, for the sense committed below.
    if (Es(w, 'G') || Es(w, 'F') || Es(w, 'B') || (Es(w, 'A') && l_.Frase(w, 0, 0)) ||
        !Es(w, 'C')) {
      return 0;
    }
    if (!Confirmar('C', e_->AcepcionEncontrada)) return 1;
    consumido = 1;
    AntesDeModificador();
  }
}

}  // namespace

int32_t TraducirHaveLeft(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t& consumed,
                         bool stopatverbBool) {
  // `consumed` is only ever set to 1 on this path, so the caller has to give it its starting
  // value; ConsumirFraseNominal clears it itself.
  return TRecorrido(contexto, estado).HaveLeft(consumed, stopatverbBool);
}

int32_t ConsumirFraseNominal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             uint8_t& consumed) {
  return TRecorrido(contexto, estado).Consumir(consumed);
}

void TraducirHaveComoQuedar(TRegGlobalIng* estado, int32_t verbo, int32_t sentido) {
  PonerTraduccionAcepcion(estado, verbo, sentido, "quedar");
  PonerNumeroTraduccionAcepcion(estado, verbo, sentido, 0);
  PonerSubcategoriaAcepcion(estado, verbo, sentido, kSubcategoriaQuedar);
  // What is left is "nothing": singular whatever the English subject.
  PonerNumeroAcepcion(estado, verbo, sentido, 1);
  // Without a record to change only the attribute is skipped; the text, numbers and subcategory
  // above are set in any case, and the verb is still noted below.
  if (TRegAcepcion* r = RegistroDeAcepcionParaCambiar(estado, verbo, sentido)) {
    r->AtributoTraduccion2 = kAtributoQuedar;
  }
  estado->VerboConAtributo7 = verbo;
}

namespace {

bool EsPredicadoTrasAdverbios(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t p) {
  return PuedeSerCategoria(contexto, estado, p, 'A', 0) ||
         PuedeSerCategoria(contexto, estado, p, 'I', 0) ||
         PuedeSerCategoria(contexto, estado, p, 'H', 0);
}

}  // namespace

// Acts only while the copula is still the clause's verb and the word right after it has been
// committed as an adverb, so it has to be called after that commit.
void ElegirSerOEstarTrasCopula(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  const int32_t copula = estado->VerboCopulativo;
  if (copula < 0 || copula != estado->VerboDeClausula) return;
  const int32_t w = copula + 1;
  if (estado->LetrasAsignadas[w] != 'C') return;
  // The adverb is the copula's complement only when nothing that is a
  // predicate of its own follows the adverbs: an adjective or participle
  // ("is widely used"), an article or a noun ("is generally a safe place")
  // chooses later, by its own class. Chosen here, the pin kept estar for
  // them ("está ampliamente usado", "está generalmente un sitio").
  int32_t p = estado->PalabraActual;
  // A word that can be both an adverb and an adjective, article or noun stops the walk and counts
  // as a predicate, which leaves the choice open.
  while (p <= kUltimaPalabra && PuedeSerCategoria(contexto, estado, p, 'C', 0) &&
         !EsPredicadoTrasAdverbios(contexto, estado, p)) {
    ++p;
  }
  if (p <= kUltimaPalabra && EsPredicadoTrasAdverbios(contexto, estado, p)) return;
  // The first adverb after the copula decides, not the last: subcategories 1 and 3 pass 1, the
  // others 2.
  const int32_t sub = ObtenerSubcategoriaAcepcion(estado, w, estado->AcepcionElegida[w]);
  ElegirSerOEstar(contexto, estado, copula, sub == 1 || sub == 3 ? 1 : 2);
}

}  // namespace parlino
