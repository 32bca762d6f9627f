/*
 * Decides whether the clause at the cursor begins with an order, and commits what leads up to its
 * verb. AnalizarNever tries a wish with "may", a question, a name called out, addressees, "let"
 * and last the general imperative test, and answers with a code for the driver. The category tests
 * leave the sense they matched in AcepcionEncontrada, so a test must stand directly before the
 * read or commit that uses it, which is why some are repeated. Commits move PalabraActual forward,
 * so positions are read again after them. The imperative mark on a word's first sense carries a
 * decision from one step to later ones.
 */
#include "qtxpro/engine/english_spanish/phrases/ClauseStartRules.h"

#include <cstring>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseWithSubject.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/NounCommitRules.h"
#include "qtxpro/engine/english_spanish/parse/ParseRuleSteps.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/AuxiliaryModalVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/CandidateVerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStartVerb.h"
#include "qtxpro/engine/english_spanish/phrases/GovernedVerbAfterAuxiliary.h"
#include "qtxpro/engine/english_spanish/phrases/ImperativeLet.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

// Runs are limited to this length so that the letters and their closing zero fit the buffers,
// which hold one more.
constexpr int32_t kLargoDeSerie = kMaxLetrasDePatronDeSondeo;

// A run of verbs (optional "but"/"so", adverbs, an imperative) after p.
struct TSerieDeVerbos {
  // Entry k describes the word at p + 1 + k: with p = 4 and a length of 2, the run covers words 5
  // and 6. Callers that want the run to start at w therefore pass w - 1.
  char letras[kMaxLetrasDePatronDeSondeo + 1] = {};
  uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};
  int32_t largo = 0;

  bool Reconocer(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t p) {
    letras[0] = '\0';
    largo = 0;
    if (!ReconocerSerieDeVerbos(c, e, p, kLargoDeSerie, letras, sentidos)) return false;
    largo = static_cast<int32_t>(std::strlen(letras));
    return largo > 0;
  }
};

// The dictionary gives negation adverbs ("never", "not") subcategory 9;
// time adverbs ("then"), subcategory 2, leave an imperative affirmative.
bool EsNegativo(TRegGlobalIng* e, int32_t p, int32_t s) {
  return ObtenerSubcategoriaAcepcion(e, p, s) == 9;
}

// Words 1..v carry no committed letter from 'A' to 'N' and no comma.
bool NadaConfirmadoEntre(TRegGlobalIng* e, int32_t v) {
  // Position 0 is not looked at, and the first word without a letter ends the scan.
  for (int32_t p = 1; p <= v && p < kMaxPalabrasPorOracion; ++p) {
    const char l = e->LetrasAsignadas[p];
    if (l == '\0') break;
    if ((l >= 'A' && l <= 'N') || l == ',') return false;
  }
  return true;
}

// Tests whether an order starts at the cursor. Pasada does one attempt: it commits a leading
// interjection or adverb, finds the candidate verb and lets LecturaAdjetiva and then Lecturas
// decide. Probar may run a second attempt and finally commits the adverbs before the verb, leaving
// the verb itself to the caller.
class TImperativo {
 public:
  TImperativo(TArchivosDiccionario* c, TRegGlobalIng* e) : l_{c, e}, p_{c, e}, e_(e) {}

  bool Probar(uint8_t& negativo, int32_t& hecho);

 private:
  // kSigue hands the question to the next step; the other two end the attempt.
  enum class TFallo { kSigue, kAcepta, kRechaza };

  bool Sujeto(int32_t x, uint8_t modo = 1) const {
    int32_t fin = -1;
    return l_.Sujeto(modo, x, fin);
  }
  bool Complemento(int32_t x) const { return p_.ComplementoDesde(x); }
  // Reads the sense left by the last category test, so that test must be on the same word and come
  // immediately before.
  int32_t Rango(int32_t p) const { return ObtenerRangoAcepcion(e_, p, e_->AcepcionEncontrada); }
  bool VerboNoSingularPresente(int32_t p) const {
    return l_.Forma(p, 'K', 2, -1) && ObtenerNumeroAcepcion(e_, p, e_->AcepcionEncontrada) != 1;
  }

  bool Pasada(uint8_t& negativo, int32_t& hecho);
  TFallo LecturaAdjetiva();
  TFallo Lecturas(int32_t w, int32_t& hecho);
  TFallo SujetoTrasVerbo();
  TFallo NombreYVerbo();
  bool Aceptar();

  TLector l_;
  PasosDeRegla p_;
  TRegGlobalIng* e_;
  // 0 at the start, 1 once a leading interjection with a run of verbs after it was met, 2 when the
  // second attempt begins.
  int32_t c_ = 0;
  // Where that interjection stands, for the second attempt to go back to.
  int32_t guardada_ = -1;
  // The candidate verb, or -1 when the attempt found none; jv_ is the sense the run of adverbs
  // gave it.
  int32_t v_ = -1;
  uint8_t jv_ = 0;
  int32_t largo_ = 0;
  char letras_[kMaxLetrasDePatronDeSondeo + 1] = {};
  uint8_t sentidos_[kMaxLetrasDePatronDeSondeo + 1] = {};
};

// "v with the main verb standing on it": the complement tests of a verb read
// what the clause's verb is.
class TVerboPrestado {
 public:
  TVerboPrestado(TRegGlobalIng* e, int32_t v) : e_(e), antes_(e->VerboDeClausula) {
    e_->VerboDeClausula = v;
  }
  // Restoring here covers the early returns inside the blocks that borrow the verb.
  ~TVerboPrestado() { e_->VerboDeClausula = antes_; }
  // A copy would write the old verb back a second time, possibly over a newer one.
  TVerboPrestado(const TVerboPrestado&) = delete;
  TVerboPrestado& operator=(const TVerboPrestado&) = delete;

 private:
  TRegGlobalIng* e_;
  int32_t antes_;
};

// An adjective before a noun phrase, directly or across a comma or conjunction, makes the order
// doubtful, so the verb reading must prove itself through its complement and the lack of a
// subject. Without such an adjective, the mark already on the word decides.
TImperativo::TFallo TImperativo::LecturaAdjetiva() {
  const int32_t w = e_->PalabraActual;
  const int32_t v = v_;
  const bool adjetivo = !l_.Forma(w, 'A', tiempo::kParticipio) && l_.Es(w, 'A') && Rango(w) != 3;
  if (adjetivo &&
      (l_.Frase(w + 1, 0, 0) ||
       ((l_.Es(w + 1, ',') || l_.Es(w + 1, 'B', 1)) && l_.Frase(w + 2, 0, 0)))) {
    if (l_.Comun(v, 'K')) {
      TVerboPrestado prestado(e_, v);
      if (Complemento(v + 1)) {
        int32_t largo = 0;
        // The noun test on v comes last so that the agreement is read from the noun sense of v and
        // not from the word after it.
        if (l_.Es(v + 1, 'B', 2) && l_.Es(v, 'H') &&
            l_.Serie(v + 1, ObtenerNumeroConcordanciaAcepcion(e_, v, e_->AcepcionEncontrada),
                     largo)) {
          return TFallo::kRechaza;
        }
        return Sujeto(v + 1) ? TFallo::kRechaza : TFallo::kAcepta;
      }
      const bool acepta =
          l_.Mayor(v, 'K', 7) && Rango(v) != 3 && !Sujeto(v) && !Complemento(v + 1);
      return acepta ? TFallo::kAcepta : TFallo::kRechaza;
    }
    return l_.Mayor(v, 'K', 7) && Rango(v) != 3 && !Sujeto(v) ? TFallo::kAcepta
                                                                : TFallo::kRechaza;
  }
  // 0 and 2 refuse, 1 and 3 accept, and any other value means undecided, which sends the word on
  // to Lecturas.
  const int32_t m = ObtenerModoImperativoPrimeraAcepcion(e_, w);
  if (m == 0 || m == 2) return TFallo::kRechaza;
  if (m == 1 || m == 3) return TFallo::kAcepta;
  return TFallo::kSigue;
}

// Step j: a subject that starts at v.
TImperativo::TFallo TImperativo::SujetoTrasVerbo() {
  const int32_t v = v_;
  int32_t fin = -1;
  if (!l_.Sujeto(1, v, fin) || fin < 0) return TFallo::kSigue;
  // `fin` is the word after the subject. Here the subject is v alone, so the pair is either verb
  // plus object or subject plus verb, and the sums of their ranks are compared; the lower sum wins
  // and a missing reading counts 10. Verb 1 plus noun 2 gives 3; noun 2 plus no verb gives 12, so
  // the order is accepted.
  if (fin == v + 1) {
    if (!l_.Comun(v, 'K')) return TFallo::kSigue;
    const int32_t rv = Rango(v);
    auto rango = [&](int32_t p, char letra) { return l_.Es(p, letra) ? Rango(p) : 10; };
    int32_t re = rango(fin, 'H');
    // When the next word is an adjective, the rank is taken from the noun that ends its phrase.
    if (re == 10 && l_.Es(fin, 'A')) {
      int32_t f = 0;
      if (l_.Frase(v + 1, f, 0, 0) && f > fin) re = rango(f, 'H');
    }
    const int32_t verboNombre = rv + re;
    const int32_t nombreVerbo = rango(v, 'H') + rango(fin, 'K');
    if (nombreVerbo > verboNombre) return TFallo::kAcepta;
    if (nombreVerbo < verboNombre) return TFallo::kRechaza;
    return TFallo::kSigue;
  }
  if (!l_.Comun(v, 'K')) return TFallo::kRechaza;
  const int32_t rv = Rango(v);
  uint8_t partido = 0;
  int32_t lista = -1;
  int32_t cabeza = -1;
  // The complement of v has to reach at least the word after the supposed subject; a shorter one
  // leaves words the order cannot explain.
  if (!BuscarComplemento(l_.c, e_, partido, lista, cabeza, false, false, false, v + 1, false) ||
      cabeza < fin) {
    return TFallo::kRechaza;
  }
  // Without a verb group after it, the supposed subject has nothing to govern, so v is the verb.
  if (!l_.GrupoVerbal(fin)) return TFallo::kAcepta;
  const int32_t s = e_->AcepcionEncontrada;
  if (ObtenerSubcategoriaAcepcion(e_, fin, s) < 8 && l_.Es(fin + 1, 'I')) return TFallo::kRechaza;
  const int32_t re = ObtenerRangoAcepcion(e_, fin, s);
  // A lower rank wins. On a tie, the order wins only if the complement goes beyond `fin`;
  // otherwise the next steps decide.
  if (rv < re || (rv == re && cabeza > fin)) return TFallo::kAcepta;
  if (re < rv) return TFallo::kRechaza;
  return TFallo::kSigue;
}

// Step l: a noun after v.
TImperativo::TFallo TImperativo::NombreYVerbo() {
  const int32_t v = v_;
  if (!l_.Es(v, 'H') || l_.Es(v + 1, 'F') || !l_.Es(v + 1, 'H')) return TFallo::kSigue;
  // Kept because the tests below move AcepcionEncontrada; the number of this noun is needed at the
  // end.
  const int32_t s = e_->AcepcionEncontrada;
  if ((l_.Es(v + 2, 'C') && l_.Comun(v, 'K')) || (l_.Es(v + 1, 'C') && l_.Mayor(v, 'K', 4))) {
    return TFallo::kAcepta;
  }
  // A refusal counts only while `igual` is 0. With it set, the search goes on, but a noun of
  // number 1 whose plural type is not 2 still refuses.
  uint8_t igual = 0;
  if (!PrefiereLecturaVerbal(l_.c, e_, 1, igual, v) && igual == 0) return TFallo::kRechaza;
  if (!EsVerboParaSujeto(l_.c, e_, 1, v, v + 1)) return TFallo::kRechaza;
  if (igual != 0 && ObtenerNumeroAcepcion(e_, v + 1, s) == 1 &&
      ObtenerTipoPluralAcepcion(e_, v + 1, s) != 2) {
    return TFallo::kRechaza;
  }
  return TFallo::kSigue;
}

// The steps run in order and the first one that decides wins. Step b marks v as no order before
// the doubtful cases, so a later refusal leaves that mark behind; Aceptar writes 1 over it.
// `hecho` becomes 1 when the analysis was restarted, and the caller must then stop.
TImperativo::TFallo TImperativo::Lecturas(int32_t w, int32_t& hecho) {
  const int32_t v = v_;
  // a.
  if (v == -1) return TFallo::kRechaza;
  // A sense marked as a proper name is refused only when something was already committed at words
  // 1 to v.
  if (v > 0 && !NadaConfirmadoEntre(e_, v) && ObtenerMarcaNombrePropioAcepcion(e_, v, jv_) == 1) {
    return TFallo::kRechaza;
  }
  if (ObtenerNumeroAcepcion(e_, v, jv_) == 1 || ObtenerCodigoDeConstruccionAcepcion(e_, v, jv_) != 0 ||
      ObtenerTiempoVerbalAcepcion(e_, v, jv_) >= 2 || EsTextoDeTokenPalabra(e_, w, "are")) {
    return TFallo::kRechaza;
  }
  // b.
  PonerModoImperativoPrimeraAcepcion(e_, v, 0);
  // The rank of the verb sense is kept here because later tests change the found sense; steps q
  // and t compare against it.
  const int32_t r = ObtenerRangoAcepcion(e_, v, jv_);
  // c. "Check 12 items", "Part A": a noun before a number or a code.
  if (l_.Es(v, 'H') && ((l_.Es(v + 1, 'A', 8) && !l_.Frase(v + 1, 0, 0)) ||
                        PareceSiglaPrimeraAcepcion(e_, v + 1))) {
    // Fixing the letter while leaving the sense pending makes the word a noun but keeps the choice
    // among its noun senses open.
    e_->LetraLexica[v] = 'H';
    e_->AcepcionPreseleccionada[v] = kAcepcionPendiente;
    if (ObtenerMarcaDeOrdenPrimeraAcepcion(e_, v) == 255) PonerMarcaDeOrdenPrimeraAcepcion(e_, v, 0);
    return TFallo::kRechaza;
  }
  // d. A heading before a colon.
  if (l_.Es(v, 'H') && e_->TerminaEnDosPuntos != 0 &&
      (v == 0 || (p_.LetraDe(v - 1) != 'C' && p_.LetraDe(v - 1) != 'D')) && l_.Es(v + 1, 'N')) {
    return TFallo::kRechaza;
  }
  // e.
  if (l_.Es(v, 'D') && e_->TerminaEnExclamacion != 0 && l_.Es(v + 1, 'N')) return TFallo::kRechaza;
  // f.
  if (l_.Es(v, 'H', 5) && l_.Es(v + 1, 'H', 5)) return TFallo::kRechaza;
  // g.
  const int32_t m = e_->VerboDeClausula;
  if (e_->ConstruccionDeGrado != 0 && m != -1 && v - 1 == m &&
      ObtenerSubcategoriaAcepcion(e_, m, e_->AcepcionElegida[m]) < 8) {
    int32_t fin = v;
    if (BuscarFinDeComplemento(l_.c, e_, false, fin, 1, 0) && l_.Es(fin, ',') &&
        Sujeto(fin + 1, 5)) {
      return TFallo::kRechaza;
    }
  }
  // h.
  if (l_.Mayor(v + 1, 'B', 1) && !l_.Texto(v + 1, "like") && !l_.Texto(v + 1, "as") &&
      Sujeto(v + 2)) {
    return TFallo::kAcepta;
  }
  // i.
  if ((l_.Es(v, 'H', 4) || l_.Es(v, 'H', 5)) && (l_.Es(v + 1, 'A', 4) || l_.Es(v + 1, 'I'))) {
    int32_t fin = 0;
    if (l_.Frase(v + 2, fin, 0, 0) && l_.Mayor(fin, 'H', 4) && Sujeto(fin, 5)) {
      // Besides refusing the order, this step leaves a note that a subject is expected.
      e_->SujetoEsperado = 1;
      return TFallo::kRechaza;
    }
  }
  // j.
  if (const TFallo f = SujetoTrasVerbo(); f != TFallo::kSigue) return f;
  // k.
  if (l_.Es(w, 'H')) {
    // The agreement is read before the join below is tried. If the joined words do not make a
    // preposition with a subject in front, they are split again; if they do, the analysis starts
    // over with the join kept.
    const int32_t a = ObtenerNumeroConcordanciaAcepcion(e_, w, e_->AcepcionEncontrada);
    if (UnirExpresionDePalabraAbierta(l_.c, e_, w + 1)) {
      int32_t fin = -1;
      if (l_.Es(w + 1, 'G') && l_.Sujeto(1, w, fin, 0, 0, 0, 0, a)) {
        RestaurarInicioDeAnalisis(l_.c, e_);
        hecho = 1;
        return TFallo::kRechaza;
      }
      SepararExpresionDePalabra(l_.c, e_, w + 1, 0);
    }
  }
  // l.
  if (const TFallo f = NombreYVerbo(); f != TFallo::kSigue) return f;
  // m. "Pound of sugar" stays a noun.
  int32_t fin = 0;
  if (!l_.Forma(v, 'A', tiempo::kParticipio) && l_.Frase(v + 1, fin, 0, 0)) {
    if (l_.Es(v, 'A')) return TFallo::kRechaza;
    // The test on `fin` comes second so that the agreement belongs to the last noun of the phrase,
    // the one a following verb would agree with.
    if (l_.Es(v, 'H') && l_.Es(fin, 'H')) {
      const int32_t a = ObtenerNumeroConcordanciaAcepcion(e_, fin, e_->AcepcionEncontrada);
      int32_t largo = 0;
      int32_t tras = fin + 1;
      if (l_.Serie(fin, a, largo) || Sujeto(fin) ||
          BuscarFinDeComplemento(l_.c, e_, false, tras, static_cast<uint8_t>(a), 0)) {
        return TFallo::kRechaza;
      }
    }
  }
  // n.
  if (l_.Comun(v, 'K')) {
    // The complement tests read the clause's verb, so v stands in for it until this block ends.
    TVerboPrestado prestado(e_, v);
    if (Complemento(v + 1)) {
      int32_t largo = 0;
      const bool nombreYVerbo =
          l_.Es(v + 1, 'B', 2) && l_.Es(v, 'H') &&
          l_.Serie(v + 1, ObtenerNumeroConcordanciaAcepcion(e_, v, e_->AcepcionEncontrada), largo);
      if (!nombreYVerbo) return TFallo::kAcepta;
    }
  } else {
    // The search runs again only when v + 1 lies beyond the last position already searched;
    // otherwise the stored count is used.
    if (v + 1 > e_->UltimaPosicionConExpresion) {
      e_->ValorExpresionesCandidatas = BuscarExpresionVerbal(l_.c, e_, v, v + 1);
    }
    if (e_->ValorExpresionesCandidatas > 0) return TFallo::kAcepta;
  }
  // o.
  if (l_.Mayor(v, 'H', 3)) {
    // Each turn steps over a comma and a verb. In "Wash, peel and cut" v is 0, x goes from 1 to 3
    // and stops on "and", and the verb after it is then tested at 4.
    int32_t x = v + 1;
    while (l_.Es(x, ',') && VerboNoSingularPresente(x + 1)) x += 2;
    if (l_.Es(x, 'B', 1) && !l_.Es(x, 'C')) {
      if (VerboNoSingularPresente(x + 1) &&
          ((l_.Comun(x + 1, 'K') && (Complemento(x + 2) || l_.Es(x + 2, 'C'))) ||
           l_.Es(x + 1, 'K', 11) || l_.Es(x + 1, 'K', 5))) {
        return TFallo::kAcepta;
      }
      return Sujeto(x + 1) ? TFallo::kAcepta : TFallo::kRechaza;
    }
  }
  // p. A noun that is also a verb taking a clause: "Hope he comes".
  {
    // Both flags are cleared while the clause after v is probed as if it stood alone. They must be
    // put back on each way out, and before the search for verb expressions, which runs with the
    // real values.
    const uint8_t subordinada = e_->DentroDeSubordinada;
    const uint8_t delante = e_->SujetoTrasVerbo;
    e_->DentroDeSubordinada = 0;
    e_->SujetoTrasVerbo = 0;
    bool decidido = false;
    bool acepta = false;
    if (l_.Es(v, 'H') && !l_.Comun(v, 'K') && PuedeSerVerboConOracionQue(l_.c, e_, v)) {
      int32_t fin1 = -1;
      const int32_t numero = l_.Es(v, 'H') && ObtenerNumeroAcepcion(e_, v, e_->AcepcionEncontrada) == 2 ? 2 : 1;
      uint8_t partido = 0;
      int32_t lista = -1;
      int32_t cabeza = -1;
      if (Sujeto(v + 1) && ReconocerClausulaConSujeto(l_.c, e_, numero, v + 1, fin1, 0, 0) != 0 &&
          BuscarComplemento(l_.c, e_, partido, lista, cabeza, false, false, false, v + 1, false)) {
        e_->DentroDeSubordinada = subordinada;
        e_->SujetoTrasVerbo = delante;
        e_->ValorExpresionesCandidatas = BuscarExpresionVerbal(l_.c, e_, v, cabeza + 1);
        if (e_->ValorExpresionesCandidatas <= 0) return TFallo::kRechaza;
        int32_t valor = 0;
        const int32_t tipo = ObtenerTipoSemanticoDePalabra(l_.c, e_, lista >= 0 ? lista : cabeza);
        // A candidate that can be chosen accepts the order; if none can, the question goes on to
        // step q.
        decidido = ElegirExpresionCandidata(e_, e_->ValorExpresionesCandidatas, tipo, 0, 0, valor);
        acepta = decidido;
      }
    }
    e_->DentroDeSubordinada = subordinada;
    e_->SujetoTrasVerbo = delante;
    if (decidido) return acepta ? TFallo::kAcepta : TFallo::kRechaza;
  }
  // q. "Pound of sugar": a noun with a preposition and a phrase.
  if (l_.Es(v, 'H') && l_.Es(v + 1, 'G')) {
    int32_t persona = 0;
    int32_t genero = 0;
    int32_t nucleo = 0;
    if (p_.ConcordanciaEn(v + 2, persona, genero, nucleo) > 0) {
      static const char* const kPreposicionesNominales[] = {
          "of", "worth", "plus", "per", "out of", "pro", "versus", "save"};
      l_.Es(v + 1, 'G');
      for (const char* t : kPreposicionesNominales) {
        // These prepositions tie the phrase to a noun, so "Pound of sugar" is refused. With
        // another preposition, a verb rank of 0 or 1 accepts and a higher one goes on.
        if (l_.Texto(v + 1, t)) return TFallo::kRechaza;
      }
      if (r < 2) return TFallo::kAcepta;
    }
  }
  // r.
  if (l_.Es(v + 1, 'C')) {
    int32_t largo = 0;
    // An adverb after v supports the order unless it leads to a verb group that could have v as
    // its subject.
    if (!l_.Serie(v, 1, largo) || !l_.GrupoVerbal(v + largo)) return TFallo::kAcepta;
  }
  // s.
  if (l_.Es(v, 'H') && (l_.Es(v + 1, ',') || l_.Es(v + 1, 'B', 1))) {
    int32_t fin2 = 0;
    if (l_.Frase(v + 2, fin2, 0, 0)) {
      uint8_t movido = 0;
      TPatronCoordinado patron;
      int32_t informe = 0;
      if (!AplicarReglasAlsoSelfPlease(l_.c, e_, movido, 7, patron, informe, 0, 0, v + 1,
                                       fin2)) {
        return TFallo::kRechaza;
      }
    }
  }
  // t.
  if ((v == 0 || !l_.Es(v - 1, 'D')) && l_.Es(v, 'H') && Rango(v) <= r &&
      e_->TerminaEnExclamacion == 0) {
    // A noun reading ranked no worse than the verb wins, unless a comma and a subject follow. An
    // exclamation mark or an interjection before v keeps this step from applying.
    if (!(l_.Es(v + 1, ',') && Sujeto(v + 2))) return TFallo::kRechaza;
  }
  // u.
  if ((v > 0 && (l_.Es(v, 'H', 4) || l_.Es(v, 'H', 5))) || !l_.Mayor(v, 'H', 3)) {
    return TFallo::kAcepta;
  }
  // The last resort: v is an order as long as no subject can start at it.
  return Sujeto(v) ? TFallo::kRechaza : TFallo::kAcepta;
}

// "Smith, the manager, agrees" names someone.
bool TImperativo::Aceptar() {
  const int32_t v = v_;
  int32_t fin = 0;
  if (l_.Es(v + 1, ',') && l_.Frase(v + 2, fin, 0, 0) && l_.Es(fin + 1, ',') &&
      l_.Mayor(v, 'H', 3)) {
    // Read from the noun sense that the last condition above has just found. The run tested next
    // starts after the second comma, so in the example it begins at "agrees".
    const int32_t a = ObtenerNumeroConcordanciaAcepcion(e_, v, e_->AcepcionEncontrada);
    int32_t largo = 0;
    if (l_.Serie(fin + 1, a, largo)) return false;
  }
  PonerModoImperativoPrimeraAcepcion(e_, v, 1);
  return true;
}

// False with `hecho` at 1 means that a commit failed or the analysis was restarted; false with 0
// means only that no order was found. Words committed on the way stay committed, and undoing them
// is left to the caller.
bool TImperativo::Pasada(uint8_t& negativo, int32_t& hecho) {
  int32_t w = e_->PalabraActual;
  hecho = 0;
  negativo = 0;
  v_ = -1;

  // An adjective before a preposition: "Good at maths".
  if ((l_.Es(w, 'A', 1) || l_.Mayor(w, 'A', 9)) && !l_.Es(w, 'A', 8) && !l_.Es(w, 'C') &&
      !l_.Es(w, 'M') && !l_.Es(w, 'H')) {
    l_.Es(w, 'A');
    if (ObtenerTiempoVerbalAcepcion(e_, w, e_->AcepcionEncontrada) != tiempo::kParticipio &&
        l_.Es(w + 1, 'G')) {
      if (EsPalabraIndeterminada(e_, w, 'A')) {
        e_->LetraLexica[w] = 'A';
        e_->AcepcionPreseleccionada[w] = kAcepcionPendiente;
      }
      return false;
    }
  }
  // A leading interjection: "Please, sit down", "Oh, stop it".
  const bool please = EsInterjeccionPlease(l_.c, e_, w);
  // The second attempt begins with c_ at 2, so an ordinary interjection is no longer taken and
  // only "please" passes.
  if ((c_ == 0 && l_.Es(w, 'D') && l_.Es(w + 1, ',')) || please) {
    TSerieDeVerbos serie;
    if (serie.Reconocer(l_.c, e_, w)) {
      ++c_;
      guardada_ = w;
    }
    l_.Es(w, 'D');
    if (!p_.ConfirmarHallada('D')) {
      hecho = 1;
      return false;
    }
    // The commit moved the cursor, so the word after the interjection becomes the new start.
    w = e_->PalabraActual;
    if (l_.Es(w, ',')) {
      if (!p_.ConfirmarHallada(',')) {
        hecho = 1;
        return false;
      }
      w = e_->PalabraActual;
    }
  }
  // A leading adverb: "Then go", "Never say".
  if (!l_.Es(w, 'K') && !EsTextoDeTokenPalabra(e_, w, "there") &&
      (l_.EnRango(w, 'C', 1, 2) || (l_.Es(w, 'C') && l_.Texto(w, "then"))) &&
      ObtenerModoImperativoPrimeraAcepcion(e_, w) != 1) {
    const uint8_t s = e_->AcepcionEncontrada;
    const bool negacion = EsNegativo(e_, w, s);
    if (!p_.Confirmar('C', s)) {
      hecho = 1;
      return false;
    }
    if (negacion) negativo = 1;
    w = e_->PalabraActual;
  }
  // The verb after optional adverbs.
  TFallo f = TFallo::kSigue;
  letras_[0] = '\0';
  int32_t forma = 0;
  if (ReconocerSerieDeAdverbios(l_.c, e_, w - 1, 2, kLargoDeSerie, letras_, sentidos_, forma)) {
    largo_ = static_cast<int32_t>(std::strlen(letras_));
    // The run starts at w: with w = 3 and two letters, the verb is word 4 and its sense is the
    // second entry.
    const int32_t ultimo = w - 1 + largo_;
    if (largo_ > 0 && PuedeSerImperativo(l_.c, e_, ultimo)) {
      v_ = ultimo;
      jv_ = sentidos_[largo_ - 1];
      // 5.
      f = LecturaAdjetiva();
    }
  }
  // 6.
  if (f == TFallo::kSigue) f = Lecturas(w, hecho);
  // After a restart, v_ may no longer point at the same word, so nothing may be marked.
  if (hecho == 1) return false;
  // 7.
  return f == TFallo::kAcepta && Aceptar();
}

bool TImperativo::Probar(uint8_t& negativo, int32_t& hecho) {
  bool resultado = Pasada(negativo, hecho);
  // A leading interjection that led nowhere: once more from it, taking
  // only "please".
  if (!resultado && hecho != 1 && c_ == 1) {
    // The cursor goes back to the interjection and its letter is cleared, so that the word can be
    // read again in another way. Setting the counter to 2 keeps this from repeating.
    c_ = 2;
    e_->PalabraActual = guardada_;
    e_->LetrasAsignadas[guardada_] = '\0';
    resultado = Pasada(negativo, hecho);
  }
  if (!resultado || hecho == 1) return false;
  const int32_t w = e_->PalabraActual;
  if (v_ > w) {
    char letras[kMaxLetrasDePatronDeSondeo + 1] = {};
    uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};
    int32_t forma = 0;
    if (ReconocerSerieDeAdverbios(l_.c, e_, w - 1, 2, kLargoDeSerie, letras, sentidos, forma)) {
      if (!ConfirmarPatron(l_.c, e_, letras, sentidos)) {
        hecho = 1;
        return false;
      }
      // The pattern commits the adverbs together with the verb. Stepping back one word and
      // clearing its letter leaves the verb open, so that the caller can commit it with its own
      // tense and person: with words 4 and 5 committed, the cursor returns from 6 to 5.
      --e_->PalabraActual;
      e_->LetrasAsignadas[e_->PalabraActual] = '\0';
    }
  }
  return true;
}

// The whole of the addressee test, with what it keeps between iterations.
class TDestinatario {
 public:
  TDestinatario(TArchivosDiccionario* c, TRegGlobalIng* e) : l_{c, e}, p_{c, e}, e_(e) {}

  // `persona` ends as 2 for one addressee and 5 for several, and `negativo` is set by a negative
  // word. `hecho` is 1 when a commit failed; 2 and 3 pass on other outcomes that Analizar turns
  // into driver codes.
  bool Reconocer(uint8_t& persona, uint8_t& negativo, int32_t& hecho);

 private:
  bool VerboBase(int32_t w) const {
    return l_.Es(w, 'K') && ObtenerMarcaNombrePropioAcepcion(e_, w, e_->AcepcionEncontrada) != 1 &&
           ObtenerNumeroAcepcion(e_, w, e_->AcepcionEncontrada) != 1 &&
           ObtenerTiempoVerbalAcepcion(e_, w, e_->AcepcionEncontrada) <= 1;
  }
  bool Confirmar(char letra) { return p_.ConfirmarHallada(letra); }
  bool SoloNombres(int32_t s);

  TLector l_;
  PasosDeRegla p_;
  TRegGlobalIng* e_;
  bool conjuncion_ = false;
  // Stays true while each noun taken has subcategory 5; SoloNombres is tried only then.
  bool todosNombres_ = true;
  int32_t destinatarios_ = 0;
  // Addressees that could also be verbs. Once the test succeeds, they are marked as no order, so
  // "Mark" in "Mark, come here" is not taken for the command.
  int32_t recordados_[kMaxPalabrasPorOracion] = {};
  int32_t numeroRecordados_ = 0;
};

// Step f: "Doctors must know": a name-only subject before a modal is no
// addressee unless the modal cannot govern what follows.
bool TDestinatario::SoloNombres(int32_t s) {
  const int32_t w = e_->PalabraActual;
  TSerieDeVerbos serie;
  if (!serie.Reconocer(l_.c, e_, w - 1)) return false;
  const int32_t ultimo = w - 1 + serie.largo;
  if (!l_.GrupoVerbal(ultimo) || l_.Sujeto(1, s)) return false;
  const int32_t clase = ObtenerClaseAuxiliar(e_, ultimo, serie.sentidos[serie.largo - 1]);
  // The run's last verb is tried as a pending auxiliary: one that governs the
  // verb after it ("John has gone") or any modal makes the names a subject.
  const int32_t claseGuardada = e_->ModoDeVerboAuxiliar;
  // The probe below reads the auxiliary from the shared state, so the class and position are lent
  // to it and put back before any return that follows. The pending letter is saved for the same
  // reason.
  const int32_t pendienteGuardado = e_->PosicionAuxiliarDeRelativo;
  e_->ModoDeVerboAuxiliar = clase;
  e_->PosicionAuxiliarDeRelativo = ultimo;
  // A class of 3 or more governs without further proof, so "Doctors must know" stays a statement.
  // Classes 1 and 2 must find a verb to govern, and lower classes never do.
  bool gobierna = clase >= 3;
  if (clase == 1 || clase == 2) {
    char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
    uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};
    const char pendiente = e_->LetraPendiente;
    gobierna = ReconocerVerboTrasAuxiliar(l_.c, e_, ultimo + 1, patron, sentidos, 6,
                                          kMaxLetrasDePatronDeSondeo + 1);
    e_->LetraPendiente = pendiente;
  }
  e_->ModoDeVerboAuxiliar = claseGuardada;
  e_->PosicionAuxiliarDeRelativo = pendienteGuardado;
  if (gobierna) return false;
  PonerModoImperativoPrimeraAcepcion(e_, ultimo, 1);
  return true;
}

// Each turn takes at most one addressee, then "please", a comma or a conjunction. A turn that took
// something leads to another, and one that took nothing ends the loop. `s` keeps the first word
// for the name-only test, since the cursor moves on.
bool TDestinatario::Reconocer(uint8_t& persona, uint8_t& negativo, int32_t& hecho) {
  bool resultado = false;
  persona = 0;
  negativo = 0;
  hecho = 0;
  const int32_t s = e_->PalabraActual;
  for (int32_t vuelta = 0; vuelta < kMaxPalabrasPorOracion; ++vuelta) {
    int32_t w = e_->PalabraActual;
    bool paso = false;
    TSerieDeVerbos serie;
    // a. "Nobody move".
    if (serie.Reconocer(l_.c, e_, w) && l_.Es(w, 'F', 9) &&
        ObtenerNumeroConcordanciaAcepcion(e_, w, e_->AcepcionEncontrada) == 1 &&
        !(EsTextoDeTokenPalabra(e_, w, "one") && l_.Frase(w + 1, 0, 0))) {
      l_.Es(w, 'F', 9);
      // Checked before the commit moves on: a pronoun that begins with "no" makes the order
      // negative, so "Nobody move" gets the negative form.
      const bool no = EmpiezaAcepcionCon(e_, w, e_->AcepcionEncontrada, "no", 2);
      if (!Confirmar('F')) {
        hecho = 1;
        return false;
      }
      if (no) negativo = 1;
      persona = 2;
      resultado = true;
      paso = true;
    } else if (l_.Es(w, 'F', 1) && l_.Texto(w, "you")) {
      // b. "You and Mary, sit down".
      persona = (w > 0 && conjuncion_ && l_.Es(w - 1, 'B', 1)) ? 5 : 2;
      if (!Confirmar('F')) {
        hecho = 1;
        return false;
      }
      w = e_->PalabraActual;
      int32_t fin = 0;
      if (l_.Frase(w, fin, 0, 0) && EsTextoDeTokenPalabra(e_, fin + 1, "'s") &&
          ObtenerModoImperativoPrimeraAcepcion(e_, w) != 1) {
        if (w == s) hecho = l_.Es(w, 'F') ? 3 : 2;
        return false;
      }
      paso = true;
    } else if (!l_.Es(w, 'H', 6) && l_.Mayor(w, 'H', 3) &&
               ObtenerModoImperativoPrimeraAcepcion(e_, w) != 1) {
      l_.Mayor(w, 'H', 3);
      // Saved at once, because the tests that follow leave other senses in AcepcionEncontrada.
      const uint8_t sentido = e_->AcepcionEncontrada;
      if (l_.Es(w + 1, ',') && l_.Es(w + 2, 'D') && l_.Es(w + 3, ',')) {
        e_->LetraLexica[w + 2] = 'D';
        e_->AcepcionPreseleccionada[w + 2] = kAcepcionPendiente;
        return false;
      }
      if (VerboBase(w) && numeroRecordados_ < kMaxPalabrasPorOracion) {
        recordados_[numeroRecordados_++] = w;
      }
      // A plural noun or a second noun gives 5 straight away. In "You and Mary", "you" gives 2 and
      // does not count as a noun; "Mary" then finds the conjunction before it and raises the
      // person to 5.
      const bool plural = ObtenerNumeroAcepcion(e_, w, sentido) == 2;
      if (plural || destinatarios_ > 0) {
        persona = 5;
      } else if (persona < 5) {
        persona = (w > 0 && conjuncion_ && l_.Es(w - 1, 'B', 1)) ? 5 : 2;
      }
      if (ObtenerSubcategoriaAcepcion(e_, w, sentido) != 5) todosNombres_ = false;
      if (!p_.Confirmar('H', sentido)) {
        hecho = 1;
        return false;
      }
      ++destinatarios_;
      paso = true;
    }
    if (paso) {
      // c. "please".
      w = e_->PalabraActual;
      if (EsInterjeccionPlease(l_.c, e_, w + 1) && l_.Es(w, 'C')) {
        // The test for the interjection is repeated between the two commits, because the second
        // one takes the sense that the latest test found.
        if (!Confirmar('C') || !(l_.Es(w + 1, 'D'), Confirmar('D'))) {
          hecho = 1;
          return false;
        }
      } else if (EsInterjeccionPlease(l_.c, e_, w)) {
        l_.Es(w, 'D');
        if (!Confirmar('D')) {
          hecho = 1;
          return false;
        }
      }
      w = e_->PalabraActual;
    }
    // d. The comma after the addressees.
    if (l_.Es(w, ',')) {
      if (!Confirmar(',')) {
        hecho = 1;
        return false;
      }
      w = e_->PalabraActual;
      if (EsInterjeccionPlease(l_.c, e_, w)) {
        l_.Es(w, 'D');
        if (!Confirmar('D')) {
          hecho = 1;
          return false;
        }
        w = e_->PalabraActual;
      }
      if (l_.EnRango(w, 'C', 1, 2)) {
        const bool negacion = EsNegativo(e_, w, e_->AcepcionEncontrada);
        if (!Confirmar('C')) {
          hecho = 1;
          return false;
        }
        if (negacion) negativo = 1;
        w = e_->PalabraActual;
      }
      // "let" is left out because it has its own rule in Analizar.
      if (l_.Es(w, 'K') && !l_.Texto(w, "let") && EsPalabraVerbal(e_, w) && VerboBase(w)) {
        // Going on here starts a new turn at the same word, which can then be taken as one more
        // addressee instead of as the verb.
        if (!l_.Comun(w, 'K') && l_.Es(w, 'K') && p_.ComplementoDesde(w + 1)) continue;
        // A subject right after the comma means a statement follows, so what was gathered is not
        // an address.
        if (l_.Sujeto(1, w)) {
          resultado = false;
          break;
        }
        if (l_.Es(w, 'H', 4) || l_.Es(w, 'H', 5)) {
          PonerModoImperativoPrimeraAcepcion(e_, w, 1);
          resultado = true;
          break;
        }
        if (l_.Mayor(w, 'H', 6)) {
          int32_t persona2 = 0;
          int32_t genero = 0;
          int32_t nucleo = 0;
          int32_t largo = 0;
          // A noun phrase closed by another comma and followed by a run of verbs is taken as a
          // further name or an apposition, not as the order.
          if (p_.ConcordanciaEn(w, persona2, genero, nucleo) != 0 && l_.Es(nucleo + 1, ',') &&
              l_.Serie(nucleo + 1, 3, largo)) {
            continue;
          }
        }
        PonerModoImperativoPrimeraAcepcion(e_, w, 1);
        resultado = true;
        break;
      }
      continue;
    }
    // e. "You and Mary".
    if (l_.Es(w, 'B', 1)) {
      conjuncion_ = true;
      if (!Confirmar('B')) {
        hecho = 1;
        return false;
      }
      continue;
    }
    if (paso) continue;
    // f.
    if (!conjuncion_ && destinatarios_ > 0 && todosNombres_ && SoloNombres(s)) resultado = true;
    break;
  }
  if (resultado) {
    for (int32_t k = 0; k < numeroRecordados_; ++k) {
      PonerModoImperativoPrimeraAcepcion(e_, recordados_[k], 0);
    }
  }
  return resultado;
}

class TNever {
 public:
  TNever(TArchivosDiccionario* c, TRegGlobalIng* e) : l_{c, e}, p_{c, e}, c_(c), e_(e) {}

  int32_t Analizar();

 private:
  int32_t Cursor() const { return e_->PalabraActual; }
  // Puts back the cursor and the pass count and clears the letter of that one word; letters
  // written further on stay as they are.
  void Restaurar(int32_t w, int32_t pases) {
    e_->PalabraActual = w;
    e_->PasesSinConfirmar = pases;
    e_->LetrasAsignadas[w] = '\0';
  }
  bool Deseo();
  bool PreguntaAntesDeVerbo();
  bool Acortar(bool participio, int32_t& codigo);
  bool Vocativo();
  // The driver's code for what the "let" rule answered; -1 goes on.
  int32_t Let(int32_t codigo) {
    switch (codigo) {
      case 0: return -1;
      case 1:
      // Both answers need the clause closed first: 2 if that worked, 3 if not.
      case 4: return CerrarImperativoDeInicio(c_, e_, false) ? 2 : 3;
      case 2: return 5;
      case 3: return 13;
      default: return 3;
    }
  }
  int32_t Imperativo(uint8_t tiempoVerbal, uint8_t persona, bool let);

  TLector l_;
  PasosDeRegla p_;
  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  // Set when a negative adverb is committed ahead of the verb. The later tests start after that
  // adverb and cannot see it, so their own `negativo` is combined with this.
  bool nunca_ = false;
};

// "May you live long": que + subject + the verb in the imperfect subjunctive.
bool TNever::Deseo() {
  const int32_t w = Cursor();
  TSerieDeVerbos serie;
  if (!serie.Reconocer(c_, e_, w - 1)) return false;
  const int32_t l = serie.largo;
  // The run starts at w, so its last word is at w + l - 1: for "May you live long" at the start,
  // "may" is 0 and the subject is looked for from 1.
  const int32_t may = w + l - 1;
  if (!EsTextoInglesAcepcion(e_, may, serie.sentidos[l - 1], "may")) return false;
  int32_t persona = 0;
  int32_t genero = 0;
  int32_t nucleo = -1;
  if (p_.ConcordanciaEn(w + l, persona, genero, nucleo) <= 0 || persona <= 0 || nucleo < 0) {
    return false;
  }
  char letras[kMaxLetrasDePatronDeSondeo + 1] = {};
  uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};
  int32_t forma = 0;
  if (!ReconocerSerieDeAdverbios(c_, e_, nucleo, 3, kLargoDeSerie, letras, sentidos, forma)) {
    return false;
  }
  const int32_t largo = static_cast<int32_t>(std::strlen(letras));
  if (largo == 0) return false;
  // Set before the commit below, so that "may" is committed with this state in place; the tests
  // above return without touching it.
  e_->ParticipioPendiente = 1;
  e_->ModoDeVerboAuxiliar = 11;
  e_->PosicionAuxiliarDeRelativo = may;
  e_->ConcordanciaEsperada = 2;
  e_->OrdenInvertido = 3;
  // With adverbs before "may" the word goes in front of the run; with "may" alone it goes after
  // it, just before the subject.
  p_.Insertar(l > 1 ? w : w + l, "que");
  if (ConfirmarPatron(c_, e_, serie.letras, serie.sentidos)) {
    const int32_t antes = Cursor() - 1;
    if (antes >= 0) {
      PonerPersonaAcepcion(e_, antes, e_->AcepcionElegida[antes], static_cast<uint8_t>(persona));
      PonerGeneroAcepcion(e_, antes, e_->AcepcionElegida[antes], static_cast<uint8_t>(genero));
    }
  }
  PonerTiempoVerbalAcepcion(e_, nucleo + largo, sentidos[largo - 1], tiempo::kImperfectoSubjuntivo);
  return true;
}

// A question word before the verb opens a question, never an imperative:
// "What time does the train leave" is no order to time the does. The
// question rules take it.
bool TNever::PreguntaAntesDeVerbo() {
  const int32_t w = Cursor();
  TSerieDeVerbos serie;
  // The first sense of the run belongs to w itself. Nothing has been committed at this point, so
  // the question rules find the words untouched.
  return serie.Reconocer(c_, e_, w - 1) && serie.largo > 1 && serie.letras[0] == 'C' &&
         ObtenerSubcategoriaAcepcion(e_, w, serie.sentidos[0]) == 5;
}

// A run of verbs loses its last verb, and what stands before
// it ("never", "please") is committed. False when a commit failed.
bool TNever::Acortar(bool participio, int32_t& codigo) {
  const int32_t w = Cursor();
  TSerieDeVerbos serie;
  if (!serie.Reconocer(c_, e_, w - 1)) return true;
  // Cutting the last letter leaves the verb uncommitted: the run for "Never go" keeps only
  // "Never". `largo` still holds the full length, so the loop below looks at the words before the
  // verb.
  serie.letras[serie.largo - 1] = '\0';
  bool adjetivo = l_.Es(w, 'A') && ObtenerRangoAcepcion(e_, w, e_->AcepcionEncontrada) != 3;
  if (participio && !adjetivo) adjetivo = l_.Forma(w, 'A', tiempo::kParticipio);
  // An adjective before a noun phrase leaves the run alone. Participles count as adjectives only
  // in the second call, after the addressee test has failed.
  if (adjetivo && l_.Frase(w + 1, 0, 0)) return true;
  for (int32_t k = 0; k + 1 < serie.largo; ++k) {
    if (serie.letras[k] == 'C' && EsNegativo(e_, w + k, serie.sentidos[k])) nunca_ = true;
  }
  if (serie.largo > 1 && !ConfirmarPatron(c_, e_, serie.letras, serie.sentidos)) {
    codigo = 3;
    return false;
  }
  return true;
}

// "John, come here": the name and its comma are committed; the driver then
// takes the verb.
bool TNever::Vocativo() {
  const int32_t w = Cursor();
  // The word after the comma must be a verb not yet marked as an order, and no subject may start
  // there; otherwise the comma belongs to another construction.
  if (e_->ConstruccionDeGrado != 0 || !l_.Es(w + 1, ',') || !l_.Es(w + 2, 'K') ||
      ObtenerModoImperativoPrimeraAcepcion(e_, w + 2) == 1 || l_.Sujeto(1, w + 2) ||
      !l_.Mayor(w, 'H', 3)) {
    return false;
  }
  const uint8_t s = e_->AcepcionEncontrada;
  AjustarSustantivoPartitivo(c_, e_, w, s, 1);
  // No free-order mark: the Spanish output reads it as a request for an article, and a name
  // or noun that addresses someone takes none ("John, ven", not "El John, ven").
  PonerModoImperativoPrimeraAcepcion(e_, w, 0);
  // True even when this commit fails, since the caller answers 3 in both cases.
  if (!p_.Confirmar('H', s)) return true;
  p_.Confirmar(',', 0);
  return true;
}

int32_t TNever::Imperativo(uint8_t tiempoVerbal, uint8_t persona, bool let) {
  const int32_t w = Cursor();
  // Repeated so that the commit takes the verb sense, whatever the earlier tests left behind.
  l_.Es(w, 'K');
  if (!ConfirmarVerboDeInicio(c_, e_, e_->AcepcionEncontrada, tiempoVerbal, persona)) return 3;
  const int32_t x = Cursor();
  const bool interjeccion = !l_.Es(x, 'C') && !let;
  return CerrarImperativoDeInicio(c_, e_, interjeccion) ? 2 : 3;
}

int32_t TNever::Analizar() {
  if (Deseo()) return 3;
  if (PreguntaAntesDeVerbo()) return 0;
  int32_t codigo = 0;
  if (!Acortar(false, codigo)) return codigo;
  if (Vocativo()) return 3;

  int32_t w = Cursor();
  // Taken after the leading adverbs are committed, so that going back undoes the attempts below
  // but keeps those adverbs.
  const int32_t pases = e_->PasesSinConfirmar;
  // Addressees before the imperative.
  if (!EsPalabraConGuion(e_, w)) {
    uint8_t persona = 0;
    uint8_t negativo = 0;
    int32_t hecho = 0;
    const bool hay = ReconocerDestinatario(c_, e_, persona, negativo, hecho);
    if (hay || (hecho >= 1 && hecho <= 3)) {
      // A clause without a start yet counts from word 0. The nouns are adjusted even when `hecho`
      // reports a problem, before its code is returned.
      const int32_t inicio = e_->InicioDeClausulaActual < 0 ? 0 : e_->InicioDeClausulaActual;
      for (int32_t p = inicio; p < Cursor(); ++p) {
        if (e_->LetrasAsignadas[p] != 'H') continue;
        AjustarSustantivoPartitivo(c_, e_, p, e_->AcepcionElegida[p], 1);
        PonerMarcaDeOrdenLibrePrimeraAcepcion(e_, p, 1);
      }
      if (hecho == 1) return 3;
      if (hecho == 2) return 14;
      if (hecho == 3) return 5;
      const bool niega = negativo != 0 || nunca_;
      // The person comes from the addressees, 2 or 5, and a negative order uses the present
      // subjunctive because Spanish has no negative imperative form.
      return Imperativo(niega ? tiempo::kPresenteSubjuntivo : tiempo::kImperativo, persona, false);
    }
  }
  // 5.
  Restaurar(w, pases);
  if (!Acortar(true, codigo)) return codigo;
  w = Cursor();
  // Tenses are put back to the present so that the tests below do not read an order already
  // written into the word's senses.
  for (int32_t j = 0; j < ObtenerCantidadDeAcepciones(e_, w); ++j) {
    if (ObtenerTiempoVerbalAcepcion(e_, w, j) == tiempo::kImperativo) {
      PonerTiempoVerbalAcepcion(e_, w, j, tiempo::kPresente);
    }
  }
  // 6.
  uint8_t negativo = 0;
  bool let = false;
  if (PuedeSerImperativo(c_, e_, w)) {
    const uint8_t s = e_->AcepcionEncontrada;
    const int32_t n = BuscarExpresionVerbal(c_, e_, w, w + 1);
    e_->ValorExpresionesCandidatas = n;
    int32_t largo = 0;
    // An expression of n words fills w to w + n - 1. With w = 0 and n = 2 the run is tried after
    // word 1, and a verb group found there means the expression is probably not the order.
    if (n > 1 && !(l_.Serie(w + n - 1, 3, largo) && l_.GrupoVerbal(w + n - 1 + largo))) {
      // Records how far the expression search has gone, so that step n of the imperative test can
      // reuse the stored count.
      e_->UltimaPosicionConExpresion = w + 1;
      PonerModoImperativoPrimeraAcepcion(e_, w, 1);
      return Imperativo(nunca_ ? tiempo::kPresenteSubjuntivo : tiempo::kImperativo, 2, false);
    }
    if (const int32_t r = Let(TraducirLet(c_, e_)); r >= 0) return r;
    const int32_t sub = ObtenerSubcategoriaAcepcion(e_, w, s);
    bool nominal = false;
    if (l_.Es(w + 1, 'I')) {
      int32_t fin = 0;
      nominal = l_.Frase(w + 2, fin, 0, 0) && l_.Es(fin, 'H') &&
                ObtenerTipoPluralAcepcion(e_, fin, e_->AcepcionEncontrada) == 3;
    }
    const bool adverbio = l_.EnRango(w, 'C', 1, 2) && !l_.Es(w + 1, 'I');
    // Unless the word is already fixed as a verb or marked as an order, an adverb reading, a
    // partner of plural type 3 or these verb subcategories make it no order; the mark 0 keeps
    // later tests from trying it again.
    if (e_->LetraLexica[w] != 'K' && (adverbio || nominal || sub == 3 || sub == 10) &&
        ObtenerModoImperativoPrimeraAcepcion(e_, w) != 1) {
      PonerModoImperativoPrimeraAcepcion(e_, w, 0);
      return 3;
    }
    if (EsPalabraConGuion(e_, w)) return 3;
  } else if (EsTextoDeTokenPalabra(e_, w + 1, "let") && l_.Es(w, 'C')) {
    // The adverb is committed first so that the "let" rule starts with the cursor on "let" itself.
    if (!p_.ConfirmarHallada('C')) return 3;
    if (const int32_t r = Let(TraducirLet(c_, e_)); r >= 0) return r;
    let = true;
  }
  // 7.
  int32_t hecho = 0;
  if (!ProbarVerboImperativo(c_, e_, negativo, hecho)) {
    if (hecho == 1) return 3;
    // Only a plain refusal is undone. After a failed commit or a restart the state must stay as it
    // is, which is why that case returns earlier.
    Restaurar(w, pases);
    return 0;
  }
  const bool niega = negativo != 0 || nunca_;
  return Imperativo(niega ? tiempo::kPresenteSubjuntivo : tiempo::kImperativo, 2, let);
}

}  // namespace

bool ProbarVerboImperativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                           uint8_t& negativo, int32_t& hecho) {
  // A new object for each call, so the attempt counter and the candidate verb start afresh.
  return TImperativo(contexto, estado).Probar(negativo, hecho);
}

bool ReconocerDestinatario(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                           uint8_t& persona, uint8_t& negativo, int32_t& hecho) {
  return TDestinatario(contexto, estado).Reconocer(persona, negativo, hecho);
}

int32_t AnalizarNever(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  return TNever(contexto, estado).Analizar();
}

}  // namespace parlino
