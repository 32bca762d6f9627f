/*
 * Judges whether a verb already has what it needs after it or still waits for an object or
 * complement. Both exported tests first step over a "to" infinitive to its own verb, then put
 * their questions through a TCompletud, and the first case that fits usually decides. The
 * look-aheads share the state's recorded sense, work patterns and adverb length, so a result must
 * be read before the next probe overwrites it. In the second test `modo` turns the question round:
 * 0 mostly asks for a finished complement, 1 for one still open.
 */
#include "qtxpro/engine/english_spanish/clauses/VerbCompletionTests.h"

#include <span>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseComplementStep.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/phrases/VerbAsAdjective.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/ObjectInfinitiveVerbs.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

namespace parlino {
namespace {

constexpr int32_t kSinNumero = -1;

// The questions both tests ask of the words after a verb. Only category tests and look-aheads:
// they record senses and may fill the state's complement and pattern fields, nothing more.
class TCompletud {
 public:
  // The number is kept in two forms: n_ holds -1 when there is none and goes to the adjective
  // phrase reader, while n0_ turns that into 0 for the adverb series.
  TCompletud(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t numero)
      : l_{c, e}, e_(e), n_(numero), n0_(numero == kSinNumero ? 0 : numero) {}

  const TLector& L() const { return l_; }
  int32_t N() const { return n_; }
  int32_t N0() const { return n0_; }
  // Holds the sense left by the latest test, so it is valid only straight after the test it
  // belongs to.
  uint8_t Hallada() const { return e_->AcepcionEncontrada; }

  // An infinitive with "to" right after p goes with the verb: the tests then look at the
  // infinitive's own verb.
  int32_t SaltarInfinitivo(int32_t p) const {
    int32_t largo = 0;
    if (!Infinitivo(p, &largo)) return p;
    // Comun has to run first, because the plural type is asked of the sense it records. If the
    // infinitive is tied to the verb, its length is added: "want" at 4 with length 2 gives "go" at
    // 6 in "want to go". Otherwise p comes back unchanged.
    const bool comun = l_.Comun(p, 'K') && ObtenerTipoPluralAcepcion(e_, p, Hallada()) < 2;
    if (comun || HayExpresionCandidataTrasVerbo(l_.c, e_, p, p + 1, 2)) return p + largo;
    return p;
  }

  bool Infinitivo(int32_t x, int32_t* largo = nullptr) const {
    // Uses the same two work patterns as AntesDeVerbo, so neither probe's letters or senses
    // outlive a call of the other.
    auto& patrones = e_->PatronesDeTrabajo;
    int32_t n = 0;
    const bool r = ReconocerInfinitivoConTo(
        l_.c, e_, x,
        std::span(reinterpret_cast<uint8_t*>(patrones[1].data()), patrones[1].size()),
        patrones[0], n);
    if (largo != nullptr) *largo = n;
    return r;
  }

  // A complement from x; its heads go into the state's fields.
  bool Complemento(int32_t x) const {
    return BuscarComplemento(l_.c, e_, e_->ResultadoDeComplemento, e_->CabezaDeListaDeComplemento,
                             e_->CabezaDeComplemento, false, false, false, x, false);
  }
  // A complement list from x with its head in a local.
  bool ComplementoConCabeza(int32_t x, int32_t& cabeza) const {
    int32_t lista = -1;
    cabeza = -1;
    return BuscarComplemento(l_.c, e_, e_->ResultadoDeComplemento, lista, cabeza, false, false,
                             false, x, true);
  }

  // Adverbs after x ending in a verb that agrees with the number (the tests' own by default);
  // `largo` reaches the verb, and `primera` is the sense the run took for its first word.
  bool Serie(int32_t x, int32_t& largo, uint8_t* primera = nullptr, int32_t numero = -1) const {
    char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
    uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
    int32_t forma = 0;
    largo = 0;
    if (!ReconocerSerieDeAdverbios(l_.c, e_, x, numero < 0 ? n0_ : numero, 6, patron, acepciones,
                                   forma))
      return false;
    // The recognizer leaves its length in the state. A negative value becomes 0, so p + largo
    // never falls before the starting word.
    largo = std::max<int32_t>(e_->ValorAdverbiosYParticipio, 0);
    if (primera != nullptr) *primera = acepciones[0];
    return true;
  }

  bool AntesDeVerbo(int32_t x) const {
    auto& patrones = e_->PatronesDeTrabajo;
    return ReconocerAdverbiosAntesDeVerbo(l_.c, e_, x, 6, patrones[0].data(),
                                          reinterpret_cast<uint8_t*>(patrones[1].data()));
  }

  // "be" with adverbs and the participle of a verb of object plus infinitive after it; `largo`
  // reaches the participle.
  bool PasivaDeObjetoEInfinitivo(int32_t p, int32_t& largo) const {
    largo = 0;
    if (!l_.Es(p, 'K', 6) || !l_.Texto(p, "be")) return false;
    // The sense passed on below is the one recorded during this run, so no other category test may
    // come between the two.
    if (!ReconocerAdverbiosYParticipio(l_.c, e_, p, nullptr, nullptr, 6)) return false;
    largo = std::max<int32_t>(e_->ValorAdverbiosYParticipio, 0);
    return EsAcepcionVerboConObjetoEInfinitivo(e_, p + largo, Hallada());
  }

  // "be" + number + noun + an adjective that closes an age or a measure: "is five years old".
  bool Medida(int32_t p, bool& cierra) const {
    cierra = false;
    if (!l_.Es(p + 1, 'A', 8)) return false;
    // With "is" at 10 in "is five years old", the number is at 11, the noun at 12 and the
    // adjective at 13. The return value reports only this shape; whether the measure is closed
    // comes separately in `cierra`. "left", "only" and past forms are kept out because they do not
    // name a measure.
    const int32_t a = p + 3;
    if (!(l_.Es(a, 'A', 1) || l_.Mayor(a, 'A', 9) || l_.Es(a, 'A', 3))) return false;
    if (l_.Texto(a, "left") || l_.Texto(a, "only")) return false;
    if (l_.Forma(a, 'A', tiempo::kParticipio) || l_.Forma(a, 'K', tiempo::kPreterito)) return false;
    if (!l_.Es(p + 2, 'H')) return false;
    cierra = l_.Frase(p + 4, 1, 0) ||
             (l_.Es(a, 'A') && (l_.Texto(a, "old") || l_.Texto(a, "long") || l_.Texto(a, "short")));
    return true;
  }

  // A verb of subcategory above 7, or a linking verb other than "have", is complete unless a
  // preposition with its complement follows.
  bool IntransitivoCompleto(int32_t p, bool& aplica) const {
    // When `aplica` is false the result says nothing about the verb, so a caller that acts on a
    // false result must look at `aplica` first.
    aplica = (l_.Mayor(p, 'K', 7) || l_.Es(p, 'K', 5)) && !l_.Texto(p, "have");
    if (!aplica) return false;
    // A following word that can also be an adverb does not leave the verb open, as "in" after
    // "go"; one that is only a preposition needs a complement or an infinitive.
    return !l_.Es(p + 1, 'G') || l_.Es(p + 1, 'C') || Complemento(p + 2) || Infinitivo(p);
  }

  bool ComunicacionEnLaClausula() const {
    // A negative index means the clause has no verb yet, and must not reach AcepcionElegida.
    const int32_t v = e_->VerboDeClausula;
    return v >= 0 && EsVerboDeComunicacion(e_, v, e_->AcepcionElegida[v]);
  }

 private:
  TLector l_;
  TRegGlobalIng* e_;
  int32_t n_;
  int32_t n0_;
};

int32_t NumeroDeClausula(const TRegGlobalIng* e) {
  return e->ModoDeClausula > 0 ? e->ModoDeClausula : kSinNumero;
}

// A participle closing the adjective phrase at `fin`, before a preposition: a verb expression
// measured from the participle may take the preposition in, and then what follows decides.
bool ParticipioConExpresionCompleta(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t fin,
                                    const TCompletud& t) {
  const TLector& l = t.L();
  const int32_t actual = e->PalabraActual;
  const TResguardoDeExpresiones resguardo(e);
  // The current word is moved to the one after the participle for the measurement and put back at
  // once. The letter assigned to the real current word is then cleared.
  e->PalabraActual = fin + 1;
  uint8_t indicador = 0;
  MedirExpresionDeSujeto(c, e, fin, indicador);
  e->PalabraActual = actual;
  e->LetrasAsignadas[actual] = '\0';
  const int32_t extension = e->ValorExpresionDeSujeto;
  if (extension <= 0) return true;
  // With the participle at 5 and an extension of 1, x is 6 and the complement is sought from 7.
  // Finding one gives false, unless word 6 is a preposition other than "by" with an agreeing verb
  // after it. An infinitive read from x - 1 gives false either way.
  const int32_t x = fin + extension;
  int32_t largo = 0;
  const bool sigueLaFrase = l.Es(x, 'G') && !l.Texto(x, "by") && t.Serie(x, largo);
  return !((t.Complemento(x + 1) && !sigueLaFrase) || t.Infinitivo(x - 1));
}

}  // namespace

uint8_t VerboConObjetoPendiente(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t palabra, uint8_t indicador, int32_t numero) {
  TRegGlobalIng* e = estado;
  const bool conSerie = numero >= 0;
  // A positive number is used as given, 0 takes the clause's own, and a negative one means none.
  // The series test depends on the argument, not on the outcome: 0 in a clause without a number
  // gives -1 here yet still allows it.
  const int32_t n = numero > 0 ? numero : numero == 0 ? NumeroDeClausula(e) : kSinNumero;
  const TCompletud t(contexto, e, n);
  const TLector& l = t.L();
  const int32_t p = t.SaltarInfinitivo(palabra);

  // "had better go".
  if (l.Es(p, 'K') && l.Texto(p, "have") &&
      (l.Forma(p, 'K', tiempo::kImperfecto) || l.Forma(p, 'K', tiempo::kPreterito)) &&
      l.Es(p + 1, 'A') && (l.Texto(p + 1, "better") || l.Texto(p + 1, "best"))) {
    int32_t largo = 0;
    // Number 2 asks for the bare form, "go" and not "goes". With "had" at 3 and "better" at 4, a
    // length of 1 puts the verb at 5.
    if (t.Serie(p + 1, largo, nullptr, 2) && EsVerboEnPresente(contexto, e, p + 1 + largo)) return 0;
  }
  // "there is a house".
  if (p > 0 && l.Es(p - 1, 'C') && l.Texto(p - 1, "there") && l.Es(p, 'K', 6) && l.Texto(p, "be")) {
    uint8_t persona = 0;
    int32_t genero = 0;
    int32_t cabeza = -1;
    if (ObtenerConcordanciaDeFraseNominal(contexto, e, p + 1, persona, 0, 0, 0, 0, 0, genero,
                                          cabeza) > 0)
      return 0;
  }

  int32_t h = -1;
  if (l.Comun(p, 'K') && t.ComplementoConCabeza(p + 1, h)) {
    int32_t segunda = -1;
    int32_t primera = -1;
    // A preposition after the head must be accounted for by a verb expression, a complement or an
    // infinitive. If it is not, the complement found does not settle the matter and the tests
    // below go on.
    const bool sigue =
        !l.Es(h + 1, 'G') ||
        HayComplementoTrasExpresionVerbal(contexto, e, segunda, primera, p, p + 1, 0, 0) ||
        t.Complemento(h + 2) || t.Infinitivo(h);
    if (sigue) {
      const auto expresion = [&] {
        return HayClausulaTrasExpresionVerbal(contexto, e, segunda, primera, p, p + 1, 0, 0) ||
               HayComplementoTrasExpresionVerbal(contexto, e, segunda, primera, p, p + 1, 0, 0);
      };
      int32_t largo = 0;
      uint8_t primeraDeSerie = 255;
      // Even with a complement the verb stays pending if no finite verb is recorded and an
      // agreeing verb group follows. A run of at most one word whose first sense has rank 2 does
      // not count, nor does a case where a verb expression explains the words.
      if (e->VerboFinito == 0 && conSerie && t.Serie(p, largo, &primeraDeSerie) &&
          l.GrupoVerbal(p + largo) &&
          !(largo <= 1 && ObtenerRangoAcepcion(e, p + 1, primeraDeSerie) == 2) && !expresion())
        return 1;
      // Otherwise only a verb of object plus infinitive still waits, as "ask him" does for its
      // infinitive, and only if nothing that can be a complement follows the head.
      return indicador == 0 && EsVerboConObjetoEInfinitivo(contexto, e, p) && !t.Complemento(h + 1) &&
                     !expresion()
                 ? 1
                 : 0;
    }
  }

  int32_t largo = 0;
  if (t.PasivaDeObjetoEInfinitivo(p, largo)) return t.Complemento(p + largo + 1) ? 0 : 1;

  if (l.Es(p, 'K', 6)) {
    int32_t fin = -1;
    if (l.Adjetival(p + 1, fin, n)) {
      // "is fond of" with nothing after "of" is open: the preposition at fin + 1 has neither a
      // complement from fin + 2 nor an infinitive. It then falls through to the tests below.
      const bool abierta = l.Es(fin + 1, 'G') && !t.Complemento(fin + 2) && !t.Infinitivo(fin);
      if (!abierta) return 0;
    }
    bool cierra = false;
    if (t.Medida(p, cierra) && cierra) return 0;
  }

  if (l.Comun(p, 'K') && ObtenerRangoAcepcion(e, p, t.Hallada()) < 2) {
    // Kept before Mayor runs, because that test records another sense. With c at 0 and the new
    // sense at rank 1 the verb is pending; with c at 1 and the new one at 0 it is not.
    const int32_t c = ObtenerRangoAcepcion(e, p, t.Hallada());
    if (t.ComunicacionEnLaClausula()) return 0;
    if (indicador != 0 && l.Mayor(p, 'K', 7))
      return ObtenerRangoAcepcion(e, p, t.Hallada()) > c ? 1 : 0;
    return 1;
  }

  bool aplica = false;
  const bool completo = t.IntransitivoCompleto(p, aplica);
  if (aplica) return completo ? 0 : 1;
  // A verb that no case above has settled counts as pending.
  return 1;
}

bool VerboConComplementoCompleto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t palabra, uint8_t indicador, uint8_t modo) {
  TRegGlobalIng* e = estado;
  const TCompletud t(contexto, e, NumeroDeClausula(e));
  const TLector& l = t.L();
  const int32_t p = t.SaltarInfinitivo(palabra);
  bool r = false;

  if (l.Comun(p, 'K')) {
    int32_t h = -1;
    int32_t fin = -1;
    if (t.ComplementoConCabeza(p + 1, h) &&
        (!l.Es(h + 1, 'G') || t.Complemento(h + 2) || t.Infinitivo(h) || t.AntesDeVerbo(h + 1))) {
      int32_t largo = 0;
      // With `modo` 0 every path through this block ends in true; the series and the
      // object-plus-infinitive test matter only for the other modes.
      if (indicador != 0 && modo == 0) {
        r = true;
      } else if (modo == 1 && e->VerboFinito == 0 && t.Serie(p, largo) &&
                 l.GrupoVerbal(p + largo)) {
        r = true;
      } else {
        r = EsVerboConObjetoEInfinitivo(contexto, e, p) || modo == 0;
      }
    } else if (l.Es(p, 'K', 6) && l.Adjetival(p + 1, fin, t.N())) {
      r = modo == 0;
      int32_t largo = 0;
      // In mode 1 the phrase counts only if it ends in a participle before a preposition, as
      // "interested in". The expression is measured when no complement follows the preposition, or
      // when it is not "by" and an agreeing verb follows. An infinitive after the participle gives
      // false.
      const bool preposicion = modo == 1 && l.Es(fin, 'L') && l.Es(fin + 1, 'G');
      const bool by = preposicion && l.Texto(fin + 1, "by");
      if (preposicion && (!t.Complemento(fin + 2) || (!by && t.Serie(fin + 1, largo)))) {
        r = t.Infinitivo(fin) ? false : ParticipioConExpresionCompleta(contexto, e, fin, t);
      }
    } else {
      r = modo == 1;
    }
    // Only a negative answer is looked at again. A communication verb in the clause makes it true
    // for mode 0 alone, a subcategory above 7 for either mode.
    if (!r && ObtenerRangoAcepcion(e, p, e->AcepcionEncontrada) < 2) {
      if (t.ComunicacionEnLaClausula())
        r = modo == 0;
      else if (l.Mayor(p, 'K', 7))
        r = true;
    }
  } else {
    int32_t largo = 0;
    // The two modes want opposite things of the same passive: after "is asked", mode 0 needs a
    // complement beyond the participle and mode 1 needs there to be none.
    if (!r && modo == 0 && t.PasivaDeObjetoEInfinitivo(p, largo) && t.Complemento(p + largo + 1))
      r = true;
    if (!r && modo == 1 && t.PasivaDeObjetoEInfinitivo(p, largo) && !t.Complemento(p + largo + 1))
      r = true;
    if (!r && modo == 0 && l.Es(p, 'K', 6)) {
      int32_t fin = -1;
      bool cierra = false;
      if (l.Adjetival(p + 1, fin, t.N()) &&
          (!l.Es(fin + 1, 'G') || t.Complemento(fin + 2) || t.Infinitivo(fin)))
        r = true;
      else if (t.Medida(p, cierra) && cierra)
        r = true;
    }
    bool aplica = false;
    // `aplica` can be ignored here, since a false result leaves r as it was whether or not the
    // test applied.
    if (!r && modo == 0 && t.IntransitivoCompleto(p, aplica)) r = true;
  }

  // Reached from both branches above, so "get" with a participle, as in "get married", is complete
  // in mode 0 even when the other tests failed.
  if (!r && modo == 0 && l.PrimerTexto(p, "get") &&
      ReconocerAdverbiosYParticipio(contexto, e, p, nullptr, nullptr, 6))
    r = true;
  return r;
}

}  // namespace parlino
