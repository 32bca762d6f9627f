/*
 * Probes the words after a noun phrase for a chain of modifiers, a verb whose subject comes after
 * it, or a reduced clause, and sets up a clause for the last two. TCadena walks the chain member
 * by member; the clause recognisers call it to jump over such material, one from a verb to its
 * postponed subject, the other from one participle to the next. The probes pass results through
 * the sentence state: a test leaves its sense in AcepcionEncontrada, a verb group its end in
 * FinDeGrupoVerbal. A later probe may replace them, so each is read right after its test.
 * PrepararVerbo writes the accepted verb and subject, and ComprobarPredicadoPendiente reads the
 * continuation kind it left.
 */
#include "qtxpro/engine/english_spanish/phrases/PredicateChains.h"

#include <algorithm>
#include <array>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseComplementStep.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseWithSubject.h"
#include "qtxpro/engine/english_spanish/clauses/PredicateAgreement.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbAfterPredicate.h"
#include "qtxpro/engine/english_spanish/clauses/VerbCompletionTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/phrases/AuxiliaryModalVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/CandidateVerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/ObjectInfinitiveVerbs.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

namespace parlino {

namespace {

constexpr uint8_t kClausulaReducida = 10;

// A complement can be found without a head word, so callers test cabeza >= 0 apart from hay before
// they move past it.
struct TCabeza {
  bool hay = false;
  int32_t cabeza = -1;
};

TCabeza Complemento(const TLector& l, int32_t p, bool lista = false) {
  uint8_t division = 0;
  int32_t cabezaDeLista = -1;
  TCabeza r;
  r.hay = BuscarComplemento(l.c, l.e, division, cabezaDeLista, r.cabeza, false, false, false, p,
                            lista);
  return r;
}

// Adverbs then a gerund after p: the pattern's length (0 none).
int32_t AdverbiosYGerundio(const TLector& l, int32_t p) {
  // One place beyond the limit holds the closing zero. Letters and senses are dropped; what counts
  // is the length the recogniser leaves in the state.
  std::array<char, kMaxLetrasDePatronDeSondeo + 1> letras{};
  std::array<uint8_t, kMaxLetrasDePatronDeSondeo + 1> acepciones{};
  if (!ReconocerAdverbiosAntesDeVerbo(l.c, l.e, p, kMaxLetrasDePatronDeSondeo, letras.data(),
                                      acepciones.data())) {
    return 0;
  }
  return l.e->LongitudDePatron;
}

// Gives p back when that word is no adverb, which is how Buscar sees that nothing was skipped. The
// result can be one past the last word.
int32_t SaltarAdverbios(const TLector& l, int32_t p) {
  while (p <= kUltimaPalabra && l.Es(p, 'C')) ++p;
  return p;
}

// Adverbs then a past participle after p: the participle's position (-1 none).
int32_t ParticipioTras(const TLector& l, int32_t p) {
  if (!ReconocerAdverbiosYParticipio(l.c, l.e, p, nullptr, nullptr, kMaxLetrasDePatronDeSondeo)) {
    return -1;
  }
  // The offset is at least 1, so the answer lies after p: with p = 4, a stored 0 or 1 gives 5 and
  // a stored 3 gives 7.
  return p + std::max(l.e->ValorAdverbiosYParticipio, 1);
}

bool ReadsWhoOrWhat(const TLector& l, int32_t p) {
  return l.Es(p, 'F') && (l.Texto(p, "who") || l.Texto(p, "what"));
}

// The walk of a predicate chain.
class TCadena {
 public:
  TCadena(const TLector& l, int32_t conSujeto, int32_t numero, int32_t conConjuncion, int32_t inicio)
      : l_(l), conSujeto_(conSujeto), numero_(numero), conConjuncion_(conConjuncion), d_(inicio) {}

  // Each turn takes one member and then looks at the word behind it: a possible opener carries the
  // walk on, also over a comma, and anything else must be a proper end. With members on words 5 to
  // 7, a comma at 8 and no opener at 9, cantidad is 3: the closing comma is not counted, and
  // callers step over it themselves. On refusal fin stays -1 and cantidad 0.
  bool Buscar(int32_t inicio, int32_t& fin, int32_t& cantidad) {
    fin = -1;
    cantidad = 0;
    bool termina = false;
    for (int32_t vuelta = 0; vuelta <= kMaxPalabrasPorOracion && d_ <= kUltimaPalabra; ++vuelta) {
      const int32_t antes = d_;
      const bool hallado = Miembro();
      if (hallado) {
        if (Continua(d_)) {
          // A member that did not move d_ would be found again on every turn.
          if (d_ <= antes) break;
          continue;
        }
        if (l_.Es(d_, ',')) {
          // Noted even when the walk goes on past the comma, so that a later dead end can fall
          // back to this point.
          coma_ = d_;
          finDeComa_ = fin_;
          if (Continua(d_ + 1)) {
            ++d_;
            continue;
          }
          termina = true;
          break;
        }
        int32_t largo = 0;
        // Three other ends count: a copulative conjunction if the caller allows it, an agreeing
        // verb series that starts at d_, or a stop directly behind the gerund noted in m0_, which
        // means that it had no complement.
        if ((conConjuncion_ != 0 && l_.Es(d_, 'B', 1)) || l_.Serie(d_ - 1, numero_, largo) ||
            d_ == m0_ + 1) {
          coma_ = d_;
          finDeComa_ = fin_;
          termina = true;
        }
        break;
      }
      // No member here: adverbs are stepped over and the walk tries again behind them. Stopping in
      // this branch does not close the chain by itself.
      const int32_t tras = SaltarAdverbios(l_, d_);
      if (tras == d_) break;
      d_ = tras;
    }
    // The chain is cut back to the last recorded stop. Without a subject this is unconditional: if
    // the walk passed a comma at 8 and failed at 12, it still ends at 8 with the member before the
    // comma. With a subject, a verb series and a verb group must follow that stop.
    if (coma_ >= 0) {
      int32_t largo = 0;
      if (conSujeto_ == 0 || (l_.Serie(coma_, numero_, largo) && l_.GrupoVerbal(coma_ + 1, 3))) {
        d_ = coma_;
        fin_ = finDeComa_;
        // The noted gerund lies beyond the cut, so it must not reach FinDeParticipio.
        if (coma_ < m0_) m0_ = -1;
        termina = true;
      }
    }
    if (!termina) return false;
    fin = fin_;
    cantidad = d_ - inicio;
    if (m0_ >= 0) l_.e->FinDeParticipio = m0_;
    return true;
  }

 private:
  // Looks at one word, with no adverbs skipped; whether a whole member stands there is left to
  // Miembro.
  bool Continua(int32_t p) const { return l_.Es(p, 'M') || l_.Es(p, 'B', 2) || l_.Es(p, 'G'); }

  // A gerund (with adverbs before it) ends at fin_: its complement or
  // adjective phrase comes with it.
  void TrasGerundio() {
    d_ = fin_ + 1;
    // Adverbs are skipped for the look-ahead alone: if nothing follows them, d_ stays right behind
    // the gerund and the adverbs remain outside the member.
    const int32_t q = SaltarAdverbios(l_, d_);
    if (l_.Comun(fin_, 'M')) {
      TCabeza c = Complemento(l_, q, true);
      if (c.hay && c.cabeza >= 0) {
        ExtenderSustantivosCompuestos(l_.c, l_.e, c.cabeza);
        d_ = c.cabeza + 1;
      }
    } else if (l_.Es(fin_, 'M', 6)) {
      int32_t finAdjetival = -1;
      if (l_.Adjetival(q, finAdjetival)) d_ = finAdjetival + 1;
    }
  }

  // The member step after a subject whose verb stands at fin_.
  void TrasSujeto() {
    d_ = std::max(d_, fin_ + 1);
    const int32_t v = fin_;
    if (!l_.Comun(v, 'K')) return;
    const int32_t q = SaltarAdverbios(l_, v + 1);
    const TCabeza c = Complemento(l_, q);
    int32_t finAdjetival = -1;
    if (!c.hay) {
      if (l_.Es(v, 'K', 6) && l_.Adjetival(q, finAdjetival)) d_ = finAdjetival + 1;
      return;
    }
    int32_t cabeza = c.cabeza;
    // Without a head there is nothing to measure the complement by, so the member ends right
    // behind the verb.
    if (cabeza < 0) return;
    // After "be", a word whose sense takes an object and an infinitive brings a phrase of its own.
    // With that word at 6, the phrase is sought from 7, and its head replaces the one found first.
    if (l_.Texto(v, "be") && l_.Comun(q, 'L') &&
        EsAcepcionVerboConObjetoEInfinitivo(l_.e, q, l_.e->AcepcionEncontrada)) {
      const TCabeza tras = Complemento(l_, q + 1);
      if (tras.hay && tras.cabeza >= 0) cabeza = tras.cabeza;
    }
    ExtenderSustantivosCompuestos(l_.c, l_.e, cabeza);
    d_ = cabeza + 1;
  }

  // The order of the tests decides the reading, since the first that fits wins. On true, d_ stands
  // behind the member; on false, d_ and fin_ are untouched, which lets Buscar try the adverbs from
  // the same word.
  bool Miembro() {
    const int32_t d = d_;
    if (const int32_t largo = AdverbiosYGerundio(l_, d - 1); largo > 0) {
      // The probe starts behind the word it is given, so d - 1 lets the pattern begin at d itself:
      // with d = 5 and an adverb plus a gerund, the length is 2 and the gerund is word 6.
      fin_ = d + largo - 1;
      m0_ = fin_;
      TrasGerundio();
      return true;
    }
    int32_t fin = -1;
    if (l_.Es(d, 'B', 2) && l_.Sujeto(1, d + 1, fin, 0, 0, 0, 1)) {
      fin_ = fin;
      TrasSujeto();
      return true;
    }
    if (l_.Sujeto(1, d, fin)) {
      // A bare subject is normally the main clause and no member. It counts when its verb takes a
      // "que" clause and a comma follows ("he said,"), or when it opens with "who" or "what".
      if ((l_.Es(fin, 'K') && EsVerboConOracionQue(l_.e, fin, l_.e->AcepcionEncontrada) &&
           l_.Es(fin + 1, ',')) ||
          ReadsWhoOrWhat(l_, d)) {
        fin_ = fin;
        d_ = fin + 1;
        return true;
      }
    } else if (ReadsWhoOrWhat(l_, d)) {
      int32_t largo = 0;
      // The pronoun may itself be the subject: a verb series must follow at once, and its last
      // verb must have no object pending. With d = 5 and a series of 2, that verb is word 7.
      if (l_.Serie(d, 3, largo) &&
          VerboConObjetoPendiente(l_.c, l_.e, d + largo, 0, numero_) == 0) {
        fin_ = d + largo;
        // The pronoun reading is written to the sentence at once, not when the chain is accepted.
        l_.e->LetraLexica[d] = 'F';
        l_.e->AcepcionPreseleccionada[d] = kAcepcionPendiente;
        TrasSujeto();
        return true;
      }
    }
    int32_t nucleo = -1;
    if (l_.Es(d, 'G') && l_.FraseConPersona(d + 1, nucleo) && nucleo > d) {
      d_ = nucleo + 1;
      // After a prepositional phrase a subject is taken along only if a comma closes it; otherwise
      // d_ returns to the word behind the phrase and the subject is left for the caller.
      if (conSujeto_ != 0 && l_.Sujeto(1, d_, fin)) {
        const int32_t guardado = d_;
        fin_ = fin;
        TrasGerundio();
        if (!l_.Es(d_, ',')) d_ = guardado;
      }
      return true;
    }
    // Here the word d stays outside the pattern, so the gerund is d + largo. m0_ is not set, and a
    // stop right behind this gerund does not close the chain.
    if (const int32_t largo = AdverbiosYGerundio(l_, d); largo > 0) {
      fin_ = d + largo;
      TrasGerundio();
      return true;
    }
    // Reads the sense Es has just found. An adverb without extra words is no member and is left to
    // Buscar.
    if (l_.Es(d, 'C') && ObtenerPalabrasExtraAcepcion(l_.e, d, l_.e->AcepcionEncontrada) > 0) {
      d_ = d + 1;
      return true;
    }
    return false;
  }

  // Held by reference: the reader must outlive the walk.
  const TLector& l_;
  int32_t conSujeto_;
  int32_t numero_;
  int32_t conConjuncion_;
  int32_t d_;
  int32_t fin_ = -1;
  int32_t m0_ = -1;
  // The last point where the chain may close; despite the name it can also be a conjunction or the
  // start of a verb.
  int32_t coma_ = -1;
  int32_t finDeComa_ = -1;
};

// The lower bound matters: callers pass positions that can be -1.
bool EsComa(const TLector& l, int32_t p) { return p >= 0 && l.Es(p, ','); }

// The verb group after a comma takes its subject: the subject's agreement
// goes to the subject level and the verb waits for its sense.
void PrepararVerbo(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t v, int32_t sujeto,
                   int32_t numero, int32_t concordancia, bool porExpresion, int32_t needsrelative) {
  e->PredicadoTrasFrase = 1;
  e->SujetoTrasVerbo = 1;
  e->DentroDeSubordinada = 1;
  const int32_t nucleo = e->CabezaDeComplemento >= 0 ? e->CabezaDeComplemento : sujeto;
  ElegirAcepcionVerbalCompatible(e, v, 0, ObtenerTipoSemanticoDePalabra(c, e, nucleo));
  // Three subject slots exist, so a deeper or negative level is brought into 0 to 2 before it is
  // used as an index.
  const int32_t nivel = std::clamp(e->NivelDeSujetoActual, 0, 2);
  TRanurasDeSujeto& r = e->RanurasDeSujeto;
  r.RasgoVerbalDeSujeto[nivel] = r.RasgoVerbalDeSujetoAlterno[nivel] = static_cast<uint8_t>(numero);
  r.PersonaDeSujeto[nivel] = r.PersonaDeSujetoAlterna[nivel] = static_cast<uint8_t>(concordancia);
  r.GeneroDeSujeto[nivel] = r.GeneroDeSujetoAlterno[nivel] = 1;
  e->PosicionVerboAnterior = v;
  e->LetraLexica[v] = 'K';
  e->AcepcionPreseleccionada[v] = kAcepcionPendiente;
  const TLector l{c, e};
  const bool auxiliar = ObtenerClaseAuxiliar(e, v, e->AcepcionElegida[v]) >= 0 ||
                        (e->OrdenInvertido != 0 && e->ModoDeVerboAuxiliar > 0);
  if (auxiliar) {
    int32_t fin = -1;
    l.Frase(sujeto, fin, 0, 0);
    const bool verboTras = fin >= 0 && l.Es(fin + 1, 'K');
    // An auxiliary may have its subject between itself and its verb: kind 5 when a verb can follow
    // the phrase, kind 2 when not. ComprobarPredicadoPendiente keeps its flag for 2 and 6, not for
    // 5.
    e->ClaseDeContinuacion = verboTras ? 5 : 2;
    if (!verboTras && needsrelative != 0) e->SujetoEsperado = 1;
  } else {
    e->ClaseDeContinuacion = porExpresion ? 6 : 2;
    e->SujetoEsperado = 1;
    e->SujetoPendiente = 0;
  }
  // "be" read as "estar" after a postponed subject, unless "there" comes first.
  const int32_t previo = v;
  if (needsrelative == 1 && l.Texto(previo, "be") && e->LetraLexica[previo] == 'K' &&
      !(previo > 0 && l.Texto(previo - 1, "there"))) {
    int32_t fin = -1;
    // An adjective phrase after "be" leaves the sense pending. An answer of 255 means the word has
    // no "estar" sense, and then nothing is fixed.
    if (!l.Adjetival(previo + 1, fin)) {
      const uint8_t estar = BuscarAcepcionPorTraduccion(e, previo, "estar", 'K');
      if (estar != 255) {
        e->AcepcionPreseleccionada[previo] = estar;
        e->PalabraFijada = previo;
      }
    }
  }
}

}  // namespace

bool SaltarDeterminanteYNombre(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t& palabra) {
  const TLector l{contexto, e};
  const int32_t p = palabra;
  if (!l.Es(p, 'I') && !l.Es(p, 'A', 2) && !l.Es(p, 'A', 5) && !l.Es(p, 'A', 6)) return false;
  int32_t fin = -1;
  if (!l.Frase(p + 1, fin, 0, 0) || fin < p + 1 || !l.Subclase(fin, 'H', 3)) return false;
  // With the article at 4 and the noun at 6 the position becomes 7, so a caller finds the noun
  // again at the new position minus 1.
  palabra = fin + 1;
  return true;
}

bool BuscarCadenaDePredicados(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t withsubject, int32_t& fin, int32_t& cantidad,
                              int32_t agreement, int32_t allowconjunction, int32_t inicio) {
  const TLector l{contexto, estado};
  return TCadena(l, withsubject, agreement, allowconjunction, inicio).Buscar(inicio, fin, cantidad);
}

// Finds the verb first, then its subject behind it, then tests the verb again with the subject's
// number. Once the opening checks pass, palabra moves over a comma and an adverb even if the
// answer is 0 or 2; ComprobarPredicadoPendiente hands in its own copy.
int32_t ReconocerClausulaSubordinada(TArchivosDiccionario* contexto, TRegGlobalIng* e,
                                     int32_t& palabra, int32_t needsrelative) {
  const TLector l{contexto, e};
  // One such clause at a time: a pending auxiliary or a clause already set up refuses another.
  if (e->ModoDeVerboAuxiliar > 0 || e->SujetoTrasVerbo != 0 || e->DentroDeSubordinada != 0 ||
      EsComa(l, e->FinDeClausulaIncrustada)) {
    return 0;
  }
  int32_t& p = palabra;
  if (l.Es(p, ',')) ++p;
  if (l.Es(p, 'C', 1)) {
    if (l.Texto(p, "there")) {
      const int32_t verbo = BuscarVerboTrasAdverbios(contexto, e, p, 3, kMaxLetrasDePatronDeSondeo);
      if (verbo >= 0 && l.Es(verbo, 'K') && l.Texto(verbo, "be")) return 2;
    }
    ++p;
  }
  const bool relativo =
      l.Es(p, 'B', 2) && (l.Texto(p, "that") || l.Texto(p, "which") || l.Texto(p, "who"));
  if (needsrelative != 0 && !relativo && l.Sujeto(5, p)) return 2;
  if (e->ConstruccionDeGrado != 0) return 0;
  int32_t largo = 0;
  // The subject is still unknown, so the series is sought with 3 here and with the real number
  // further down. With p = 4 and a length of 2 the verb is word 5.
  if (!l.Serie(p - 1, 3, largo) || largo < 1) return 0;
  const int32_t v = p + largo - 1;
  // A predicate chain right after the verb moves the subject further on.
  int32_t desplazamiento = 0;
  {
    int32_t q = v + 1;
    if (l.Es(q, ',')) ++q;
    int32_t finCadena = -1;
    int32_t cuenta = 0;
    if (BuscarCadenaDePredicados(contexto, e, 0, finCadena, cuenta, 3, 0, q) && cuenta > 0) {
      // Counts the comma before the chain, its words and the comma after it. With the verb at 5,
      // commas at 6 and 10 and a chain on 7 to 9, this is 1 + 3 + 1 = 5, and the subject is sought
      // at 6 + 5 = 11.
      desplazamiento = (q - (v + 1)) + cuenta + (l.Es(q + cuenta, ',') ? 1 : 0);
    }
  }
  int32_t sujeto = p + largo + desplazamiento;
  bool porExpresion = false;
  int32_t longitudDeExpresion = 0;
  if (desplazamiento == 0) {
    // With no chain skipped, the verb may form an expression with a later word, and only adverbs
    // may stand between them. The length includes the verb: a particle at 6 and a length of 2 put
    // the subject at 7.
    for (int32_t k = p + largo; k <= kUltimaPalabra; ++k) {
      const int32_t expresion = BuscarExpresionVerbal(contexto, e, v, k);
      if (expresion > 0) {
        sujeto = k + expresion - 1;
        porExpresion = true;
        longitudDeExpresion = expresion;
        break;
      }
      if (!l.Es(k, 'C')) break;
    }
  }
  uint8_t persona = 0;
  int32_t genero = 0;
  int32_t nucleo = -1;
  if (ObtenerConcordanciaDeFraseNominal(contexto, e, sujeto, persona, 0, 0, 0, 0, 0, genero,
                                        nucleo) == 0) {
    return 0;
  }
  const int32_t concordancia = persona == 3 ? 1 : 2;
  // A participle read as an adjective right after a noun or pronoun belongs to that phrase
  // ("the window broken, ..."), not to a clause of its own.
  if (l.Forma(v, 'A', 20) && (l.Es(p - 1, 'H') || l.Es(p - 1, 'F'))) return 0;
  if (needsrelative == 1 && PuedeSerImperativo(contexto, e, v)) {
    // An expression after an imperative-looking verb stands only when one of its candidates
    // suits the subject; the verb must then agree with that subject.
    if (porExpresion) {
      int32_t elegida = 0;
      const int32_t tipo = ObtenerTipoSemanticoDePalabra(contexto, e, nucleo >= 0 ? nucleo : sujeto);
      if (!ElegirExpresionCandidata(e, longitudDeExpresion, tipo, 0, 0, elegida) ||
          !l.Serie(v - 1, concordancia, largo)) {
        return 0;
      }
    }
    const int32_t sub = ObtenerSubcategoriaAcepcion(e, v, e->AcepcionEncontrada);
    const bool let = l.Texto(v, "let") && l.Es(v + 1, 'F', 2) && EsVerboEnPresente(contexto, e, v + 2);
    // These verbs, and "let" with an object pronoun and a present verb ("let me go"), keep the
    // imperative reading: the word is fixed as a verb if still open, but no subject is attached.
    if (sub == 5 || (sub > 7 && sub != 255) || let) {
      if (e->LetraLexica[v] == kLetraAbierta) {
        e->LetraLexica[v] = 'K';
        e->AcepcionPreseleccionada[v] = kAcepcionPendiente;
      }
      return 0;
    }
  }
  // The verb must also agree with the subject now known, or nothing is set up.
  if (!l.Serie(v - 1, concordancia, largo)) return 0;
  PrepararVerbo(contexto, e, v, sujeto, persona <= 3 ? 1 : 2, concordancia, porExpresion,
                needsrelative);
  return 1;
}

// Tries an infinitive with "to", then prepositional phrases, then a comma or conjunction before a
// participle; posicion stays -1 until one gives the verb. Participles, commas and the clause's own
// verb can still refuse it before the new level is opened.
bool ReconocerClausulaReducida(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t inicio,
                               int32_t agreement, int32_t openat) {
  const TLector l{contexto, e};
  // Stops on the last preposition of a run: with an adverb at 4 and prepositions at 5 and 6, p
  // ends at 6.
  int32_t p = inicio;
  while (p <= kUltimaPalabra && (l.Es(p, 'C') || l.Es(p, 'G')) && l.Es(p + 1, 'G')) ++p;
  const bool coma = l.Es(p, ',');
  if (coma) ++p;
  bool nexo = false;
  bool sinLimite = false;
  int32_t nombreClase3 = -1;
  int32_t posicion = -1;
  int32_t verbo = -1;
  int32_t finDeCadena = -1;
  {
    std::array<uint8_t, kMaxLetrasDePatronDeSondeo + 1> acepciones{};
    std::array<char, kMaxLetrasDePatronDeSondeo + 1> letras{};
    int32_t n = 0;
    int32_t fin = -1;
    if (ReconocerInfinitivoConTo(contexto, e, p - 1, acepciones, letras, n) && n > 0 &&
        ReconocerVerboCopulativoConAtributo(contexto, e, p - 1 + n, -1, fin,
                                            e->NumeroDeSujeto) == 1) {
      posicion = fin;
      verbo = fin;
      // This reading leaves LimiteDeSujeto as it was.
      sinLimite = true;
    }
  }
  if (posicion < 0 && l.Es(p, 'G')) {
    int32_t g = p;
    // Each turn takes one preposition with its phrase; a further preposition behind the phrase
    // starts the next turn, and a preposition without a phrase refuses the whole reading.
    for (int32_t vuelta = 0; vuelta <= kMaxPalabrasPorOracion && posicion < 0; ++vuelta) {
      int32_t fin = -1;
      if (l.Es(g + 1, 'F', 2)) {
        fin = g + 1;
      } else if (!l.Frase(g + 1, fin, 0, 0) || fin <= g) {
        return false;
      }
      if (l.Es(fin + 1, 'B', 1) || l.Es(fin + 1, ',')) {
        const int32_t participio = ParticipioTras(l, fin + 1);
        if (participio >= 0) {
          nexo = true;
          posicion = participio;
          verbo = participio;
          break;
        }
      }
      int32_t q = fin + 1;
      if (SaltarDeterminanteYNombre(contexto, e, q)) nombreClase3 = q - 1;
      int32_t largo = 0;
      if (l.Serie(fin, agreement, largo) && l.GrupoVerbal(fin + largo, 0) && !l.Es(fin + largo, 'C')) {
        posicion = fin + largo;
        verbo = posicion;
        // The order of these tests matters: GrupoVerbal has just set FinDeGrupoVerbal, where the
        // second group is sought, and VerboParticipio is looked at after that second search.
        if (l.Forma(verbo, 'K', 3) && l.GrupoVerbal(e->FinDeGrupoVerbal + 1, 0) &&
            e->VerboParticipio >= 0 &&
            l.Mayor(e->VerboParticipio, 'K', 7)) {
          return false;
        }
        break;
      }
      int32_t finClausula = -1;
      if (ReconocerClausulaConSujeto(contexto, e, agreement, fin + 1, finClausula, 0, 0) != 0 &&
          finClausula >= 0) {
        posicion = finClausula;
        verbo = finClausula;
        e->VerboParticipio = e->VerboDeClausula;
        break;
      }
      if (!l.Es(fin + 1, 'G')) return false;
      g = fin + 1;
    }
  }
  if (posicion < 0 && (coma || l.Es(p, 'B', 1))) {
    // No preposition: a comma or conjunction before adverbs and a participle.
    const int32_t participio = ParticipioTras(l, coma ? p - 1 : p);
    if (participio >= 0) {
      nexo = true;
      posicion = participio;
      verbo = participio;
    }
  }
  if (posicion < 0) return false;
  // A participle, possibly followed by more participles over commas or conjunctions.
  bool participios = false;
  // Goes from one participle to the next. With a participle at 7, a chain of 3 words from 8 and a
  // comma at 11, posicion becomes 12 and is tested in turn. A complement, or no comma or
  // conjunction, ends the run.
  for (int32_t vuelta = 0; vuelta <= kMaxPalabrasPorOracion && l.Forma(posicion, 'A', 20);
       ++vuelta) {
    participios = true;
    int32_t q = posicion + 1;
    while (q <= kUltimaPalabra && (l.Es(q, 'C') || l.Es(q, 'G')) && l.Es(q + 1, 'G')) ++q;
    if (Complemento(l, q).hay) break;
    int32_t cuenta = 0;
    if (BuscarCadenaDePredicados(contexto, e, 0, finDeCadena, cuenta, agreement, 0, q)) q += cuenta;
    if (!l.Es(q, ',') && !l.Es(q, 'B', 1)) break;
    nexo = true;
    posicion = q + 1;
    verbo = posicion;
  }
  if (participios) {
    int32_t q = posicion + 1;
    if (SaltarDeterminanteYNombre(contexto, e, q)) nombreClase3 = q - 1;
    int32_t largo = 0;
    // After participles a joining word is required, and an agreeing verb series must start at
    // posicion; a possible adverb right behind that series refuses it.
    if (!nexo || !l.Serie(posicion - 1, agreement, largo) || l.Es(posicion - 1 + largo + 1, 'C')) {
      return false;
    }
  }
  if (EsComa(l, posicion - 1)) {
    const int32_t principal = e->VerboDeClausula;
    int32_t segunda = -1;
    int32_t primera = -1;
    if ((!CompararRangoAdjetivoVerbo(contexto, e, principal) &&
         (l.Forma(principal, 'A', 0) || l.Mayor(principal, 'K', 7))) ||
        HayClausulaTrasExpresionVerbal(contexto, e, segunda, primera, principal, principal + 1, 0,
                                       0)) {
      e->VerboParticipio = -1;
      return false;
    }
  }
  // Tested again because the probes since then may have replaced AcepcionEncontrada, which is
  // stored as the noun's sense below.
  if (nombreClase3 >= 0 && l.Subclase(nombreClase3, 'H', 3)) {
    e->LetraLexica[nombreClase3] = 'H';
    e->AcepcionPreseleccionada[nombreClase3] = static_cast<uint8_t>(e->AcepcionEncontrada);
    if (e->VerboParticipio < 0) e->VerboParticipio = e->VerboDeClausula;
  }
  LeerComoAdjetivoPalabraPendiente(contexto, e, 0);
  e->VerboParticipio = -1;
  // The level is read before AbrirClausulaEnPosicion, so the kind goes to the enclosing level and
  // not to the new one.
  const int32_t nivel = e->ProfundidadDeClausula;
  if (nivel >= 0 && nivel <= kMaxProfundidadDeClausula) {
    e->NivelesDeClausula[nivel].MarcoDeClausula.Tipo = kClausulaReducida;
  }
  AbrirClausulaEnPosicion(contexto, e, openat);
  if (e->ProgresoDeClausula > 1) e->ProgresoDeClausula = 0;
  e->DentroDeSubordinada = 0;
  if (!sinLimite) e->LimiteDeSujeto = posicion;
  const int32_t k = verbo >= 0 ? verbo : (l.Es(posicion, 'K') ? posicion : -1);
  if (k >= 0) {
    e->LetraLexica[k] = 'K';
    e->AcepcionPreseleccionada[k] = kAcepcionPendiente;
  }
  // Must follow the update of LimiteDeSujeto above: a chain end is recorded only when it lies
  // before that limit.
  if (finDeCadena >= 0 && finDeCadena < e->LimiteDeSujeto) e->FinDeClausulaRegistrado = finDeCadena;
  return true;
}

void ComprobarPredicadoPendiente(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t palabra) {
  TRegGlobalIng* e = estado;
  if (e->PredicadoComprobado == 0) return;
  // The answer is not used; the outcome is read from ClaseDeContinuacion.
  ReconocerClausulaSubordinada(contexto, e, palabra, 1);
  if (e->ClaseDeContinuacion != 2 && e->ClaseDeContinuacion != 6) {
    e->PredicadoComprobado = 0;
  } else if (e->NivelDeSujetoActual > 0) {
    TRanurasDeSujeto& r = e->RanurasDeSujeto;
    r.RasgoVerbalDeSujeto[0] = r.RasgoVerbalDeSujeto[1];
    r.PersonaDeSujeto[0] = r.PersonaDeSujeto[1];
    r.GeneroDeSujeto[0] = r.GeneroDeSujeto[1];
    r.RasgoVerbalDeSujetoAlterno[0] = r.RasgoVerbalDeSujetoAlterno[1];
    r.PersonaDeSujetoAlterna[0] = r.PersonaDeSujetoAlterna[1];
    r.GeneroDeSujetoAlterno[0] = r.GeneroDeSujetoAlterno[1];
  }
}

}  // namespace parlino
