/*
 * Decides whether the word at the cursor opens the clause as a verb and, if so, commits it as the
 * clause's main verb. ClasificarVerboEnPalabra drives the work: a verb expression can go straight
 * to the commit, while other candidates must pass ProbarVerboInicial, an ordered chain of tests in
 * which the first one to decide wins. ConfirmarVerboDeInicio then records the verb, and
 * CerrarImperativoDeInicio takes a comma or an interjection after it. The steps talk through the
 * shared state: a search leaves the reading it found in AcepcionEncontrada, and a later search can
 * replace it.
 */
#include "qtxpro/engine/english_spanish/phrases/ClauseStartVerb.h"

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/ParseRuleSteps.h"
#include "qtxpro/engine/english_spanish/parse/VerbRules.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

namespace parlino {

namespace {

// The test methods are const but still change the analysis through e_, at least
// AcepcionEncontrada. The order of calls inside a condition therefore matters, and a rank or
// agreement number has to be read before the next search.
class TVerboInicial {
 public:
  TVerboInicial(TArchivosDiccionario* c, TRegGlobalIng* e) : l_{c, e}, p_{c, e}, e_(e) {}

  bool Probar(uint8_t& marcaThen, int32_t& hecho);

 private:
  bool Sujeto(int32_t x, int32_t numero = 0) const {
    int32_t fin = -1;
    return l_.Sujeto(1, x, fin, 0, 0, 0, 0, numero);
  }
  bool Complemento(int32_t x) const { return p_.ComplementoDesde(x); }
  // Reads the rank of whichever reading the last search found, so a successful test of the same
  // word w must come just before. Concordancia below has the same precondition.
  int32_t Rango(int32_t w) const { return ObtenerRangoAcepcion(e_, w, e_->AcepcionEncontrada); }
  int32_t Concordancia(int32_t w) const {
    return ObtenerNumeroConcordanciaAcepcion(e_, w, e_->AcepcionEncontrada);
  }
  // A common-subcategory verb at w with a complement after it.
  bool VerboConComplemento(int32_t w) const { return l_.Comun(w, 'K') && Complemento(w + 1); }
  // A verb of number 1 in the present or the infinitive.
  bool VerboPresente(int32_t w) const {
    return l_.Forma(w, 'K', 2, -1) &&
           ObtenerNumeroAcepcion(e_, w, e_->AcepcionEncontrada) == 1;
  }
  bool ReadingAsVerb(int32_t w) const;
  bool ComparaRangos(int32_t w) const;
  bool SerieCoordinada(int32_t w, bool& acepta) const;
  bool Final(int32_t w) const;

  TLector l_;
  PasosDeRegla p_;
  TRegGlobalIng* e_;
};

// The verb reading is the one to consider: a finite present or base form of
// number 1, no construction code, not a proper-name reading (but at the
// sentence's first word), and never "are".
bool TVerboInicial::ReadingAsVerb(int32_t w) const {
  // Also selects the verb reading in AcepcionEncontrada; the checks below and the rank that Probar
  // takes afterwards depend on it.
  if (!VerboPresente(w)) return false;
  const int32_t s = e_->AcepcionEncontrada;
  if (w != 0 && ObtenerMarcaNombrePropioAcepcion(e_, w, s) == 1) return false;
  if (ObtenerCodigoDeConstruccionAcepcion(e_, w, s) != 0) return false;
  return !EsTextoDeTokenPalabra(e_, w, "are");
}

// "Wash clean shirts" against "Clean shirts ...": the verb-adjective-noun
// reading of three words against the noun-verb-noun one, by their ranks.
bool TVerboInicial::ComparaRangos(int32_t w) const {
  if (!l_.Es(w, 'K') || !l_.Es(w + 1, 'A') || !l_.Es(w + 2, 'H') || !l_.Es(w, 'H')) return false;
  int32_t largo = 0;
  if (!l_.Serie(w, 3, largo) || largo != 1 || !l_.Es(w + 2, 'H')) return false;
  // Selects the reading by letter first, then reads its rank; without the search each sum would
  // use the rank of some earlier reading.
  auto rango = [&](int32_t p, char letra) {
    l_.Es(p, letra);
    return Rango(p);
  };
  const int32_t verbal = rango(w, 'K') + rango(w + 1, 'A') + rango(w + 2, 'H');
  const int32_t nominal = rango(w, 'H') + rango(w + 1, 'K') + rango(w + 2, 'H');
  return verbal > nominal;
}

// "Mary, John and Peter came": past pairs of a comma and a verb, a
// coordinating conjunction decides. True when the step decided, with the
// answer in `acepta`.
bool TVerboInicial::SerieCoordinada(int32_t w, bool& acepta) const {
  // Ends on the first word past the comma and verb pairs. With w = 0, commas at 1 and 3 and verbs
  // at 2 and 4, v goes 1, 3, 5, and the conjunction must stand at 5. With no pairs it must
  // directly follow w.
  int32_t v = w + 1;
  while (l_.Es(v, ',') && VerboPresente(v + 1)) v += 2;
  if (!l_.Es(v, 'B', 1)) return false;
  const int32_t x = v + 1;
  if (VerboPresente(x) && (VerboConComplemento(x) || l_.Es(v + 2, 'C') || l_.Es(x, 'K', 11) ||
                           l_.Es(x, 'K', 5))) {
    acepta = true;
  } else {
    // A word after the conjunction that fails the verb tests can still accept w, provided that it
    // opens a subject of its own.
    acepta = Sujeto(x);
  }
  return true;
}

// "Stop, the man, ..." where the man's verb follows: the first word names
// someone rather than giving an order.
bool TVerboInicial::Final(int32_t w) const {
  // Last veto before w is accepted: every way in which the pattern fails to match answers true,
  // and only a complete match with an agreeing verb series answers false.
  int32_t fin = 0;
  if (!l_.Es(w + 1, ',') || !l_.Frase(w + 2, fin, 0, 0) || !l_.Es(fin + 1, ',')) return true;
  if (!l_.Mayor(w, 'H', 3)) return true;
  const int32_t a = Concordancia(w);
  int32_t largo = 0;
  return !l_.Serie(fin + 1, a, largo);
}

// Runs the tests from the strongest evidence to the weakest, so moving one changes the answers of
// those after it. A false result with hecho at 0 may come after a leading adverb was already
// committed; undoing that is left to the caller.
bool TVerboInicial::Probar(uint8_t& marcaThen, int32_t& hecho) {
  int32_t w = e_->PalabraActual;

  // A leading adverb is committed first ("Then go home").
  if ((l_.EnRango(w, 'C', 1, 2) || (l_.Es(w, 'C') && l_.Texto(w, "then"))) &&
      ObtenerModoImperativoPrimeraAcepcion(e_, w) != 1) {
    // Reading and subcategory are taken before the commit, which moves the cursor; w is then read
    // again so that the tests below look at the word after the adverb.
    const uint8_t s = e_->AcepcionEncontrada;
    const bool negativo = ObtenerSubcategoriaAcepcion(e_, w, s) == 2;
    if (!p_.Confirmar('C', s)) {
      hecho = 1;
      return false;
    }
    if (negativo) marcaThen = 1;
    w = e_->PalabraActual;
  }

  // Only a present or base verb reading is a candidate.
  if (!ReadingAsVerb(w)) return false;
  // Kept now because later searches replace the verb reading. It is the yardstick for the
  // adjective and noun readings of w further down, where a tie goes against the verb: with r = 4,
  // a noun of rank 4 rejects and one of rank 5 goes on.
  const int32_t r = Rango(w);

  // "Summary:" names a heading.
  if (l_.Es(w, 'H') && e_->TerminaEnDosPuntos != 0 &&
      (w == 0 || (p_.LetraDe(w - 1) != 'C' && p_.LetraDe(w - 1) != 'D')) && l_.Es(w + 1, 'N')) {
    return false;
  }
  // Two proper names.
  if (l_.Es(w, 'H', 5) && l_.Es(w + 1, 'H', 5)) return false;

  // A noun phrase after w that reads better with w inside it.
  int32_t fin = 0;
  if (l_.Frase(w + 1, fin, 0, 0)) {
    if (l_.Es(w, 'A') && Rango(w) <= r) return false;
    // The agreement number below belongs to the phrase's last word, so the noun search at fin has
    // to be the last one in this condition.
    if ((l_.Es(w, 'A') || l_.Es(w, 'H')) && l_.Es(fin, 'H')) {
      const int32_t a = Concordancia(fin);
      int32_t largo = 0;
      int32_t tras = fin;
      if (l_.Serie(fin, a, largo) || Sujeto(fin) ||
          BuscarFinDeComplemento(l_.c, e_, false, tras, 0, 0)) {
        return false;
      }
    }
  }

  // A multiword noun reading with the next word.
  if (l_.Es(w, 'H')) {
    // Taken before the join, which may disturb the found reading. The join is a trial: it either
    // leads to a restart of the analysis, reported through hecho, or is undone so that the
    // remaining tests see separate words.
    const int32_t a = Concordancia(w);
    if (UnirExpresionDePalabraAbierta(l_.c, e_, w + 1)) {
      if (l_.Es(w + 1, 'G') && Sujeto(w, a)) {
        RestaurarInicioDeAnalisis(l_.c, e_);
        hecho = 1;
        return false;
      }
      SepararExpresionDePalabra(l_.c, e_, w + 1, 0);
    }
  }

  // "Wash your hands" against "Every dog ...": a determiner, a phrase and
  // its subject after w.
  const int32_t v = w + 1;
  if (l_.Es(v, 'A', 4) || l_.Es(v, 'I')) {
    int32_t fin7 = 0;
    if (l_.Frase(v + 1, fin7, 0, 0) && Sujeto(fin7)) {
      // This mark outlives the rejection: the rollback in ClasificarVerboEnPalabra does not clear
      // it.
      e_->SujetoEsperado = 1;
      return false;
    }
  }

  // 8.
  if (ComparaRangos(w)) return Final(w);
  // A subject at w.
  if (Sujeto(w)) return false;
  // A verb with its complement.
  if (VerboConComplemento(w)) {
    int32_t largo = 0;
    // A noun at w followed by a verb series that agrees with it makes the complement doubtful.
    // That does not reject the verb, it only hands the decision to the tests below.
    const bool nombreYVerbo =
        l_.Es(w + 1, 'B', 2) && l_.Es(w, 'H') && l_.Serie(w + 1, Concordancia(w), largo);
    if (!nombreYVerbo) return Final(w);
  }
  // Coordinated verbs after a name.
  if (l_.Mayor(w, 'H', 3)) {
    bool acepta = false;
    if (SerieCoordinada(w, acepta)) return acepta && Final(w);
  }
  // 12.
  if (l_.Es(w, 'H') && !l_.Comun(w, 'K') && Complemento(w + 1)) return false;
  // "like" and "as" are left out, so a subject after either of them does not count here as proof
  // that w is the verb.
  if (l_.Mayor(w + 1, 'B', 1) && !l_.Texto(w + 1, "like") && !l_.Texto(w + 1, "as") &&
      Sujeto(w + 2)) {
    return Final(w);
  }
  if (l_.Es(w, 'H') && l_.Es(w + 1, 'G')) {
    int32_t persona = 0;
    int32_t genero = 0;
    int32_t nucleo = 0;
    // Only the result counts; the person, gender and head outputs are discarded.
    if (p_.ConcordanciaEn(w + 2, persona, genero, nucleo) != 0) return false;
  }
  if (l_.Es(w + 1, 'C')) {
    int32_t largo = 0;
    // The verb group is looked for just past the series: with w = 0 and largo = 2 it must start at
    // 3. When both are found the adverb proves nothing and the tests go on.
    if (!(l_.Serie(w + 1, 3, largo) && l_.GrupoVerbal(w + 1 + largo))) return Final(w);
  }
  if (l_.Es(w, 'H') && Rango(w) <= r) return false;
  if (w > 0 && (l_.Es(w, 'H', 4) || l_.Es(w, 'H', 5))) return Final(w);
  if (l_.Mayor(w, 'H', 3) && Sujeto(w)) return false;
  // 13.
  return Final(w);
}

}  // namespace

bool ProbarVerboInicial(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t& marcaThen,
                        int32_t& hecho) {
  return TVerboInicial(contexto, estado).Probar(marcaThen, hecho);
}

// Returns false when the commit fails, and by then the tense, the person and VerboDeClausula are
// already written. A persona of 255 leaves the reading's person as it is.
bool ConfirmarVerboDeInicio(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                            uint8_t acepcion, uint8_t tiempo, uint8_t persona) {
  TRegGlobalIng* e = estado;
  const int32_t w = e->PalabraActual;
  PonerTiempoVerbalAcepcion(e, w, acepcion, tiempo);
  if (persona != 255) PonerPersonaAcepcion(e, w, acepcion, persona);
  // The old main verb must be saved before w replaces it.
  e->PosicionVerboAnterior = e->VerboDeClausula;
  e->VerboDeClausula = w;
  GuardarVerboAnterior(e);
  if (!PasosDeRegla{contexto, e}.Confirmar('K', acepcion)) return false;
  // From here on the verb is addressed through VerboDeClausula, since the cursor may have moved
  // past it with the commit.
  MarcarFuncionDeVerbo(e, e->VerboDeClausula, 0);
  AplicarReglasDeVerbo(contexto, e, e->VerboDeClausula, 255);
  e->ProgresoDeClausula = 3;
  RegistrarVerboCopulativo(e);
  return true;
}

bool CerrarImperativoDeInicio(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              bool interjeccion) {
  TRegGlobalIng* e = estado;
  const int32_t v = e->VerboDeClausula;
  // The negative index is ruled out first because v then indexes AcepcionElegida. The tense is
  // read back from the chosen reading, and with no imperative there is nothing to close, which
  // counts as success.
  if (v < 0 || ObtenerTiempoVerbalAcepcion(e, v, e->AcepcionElegida[v]) != tiempo::kImperativo) {
    return true;
  }
  const PasosDeRegla p{contexto, e};
  const int32_t w = e->PalabraActual;
  // The comma is tested last so that it is the reading ConfirmarHallada commits; the interjection
  // after it stays uncommitted here.
  if (p.Puede(w + 1, 'D') && p.Puede(w, ',')) return p.ConfirmarHallada(',');
  if (p.Puede(w, 'G')) return true;
  if (interjeccion && p.Puede(w, 'D')) return p.ConfirmarHallada('D');
  return true;
}

// Answers 0 when the word is not taken, 2 when the verb is committed, and 3 when the caller should
// go on. The cursor and retry counter are saved at entry for the 0 case.
int32_t ClasificarVerboEnPalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  TRegGlobalIng* e = estado;
  const TLector l{contexto, e};
  const int32_t w = e->PalabraActual;
  const int32_t pases = e->PasesSinConfirmar;
  bool viaDeExpresion = false;
  uint8_t sentido = 0;

  if (l.Es(w, 'K') && ObtenerPersonaAcepcion(e, w, e->AcepcionEncontrada) == 3) {
    // Saved because the expression and adverb searches below can change AcepcionEncontrada.
    const uint8_t s = e->AcepcionEncontrada;
    const int32_t n = BuscarExpresionVerbal(contexto, e, w, w + 1);
    e->ValorExpresionesCandidatas = n;
    e->PosicionExpresionesCandidatas = w + 1;
    int32_t largo = 0;
    // With w = 2 and n = 3 the series is looked for at 4. If a verb group follows it, the
    // expression is not trusted and the ordinary tests decide.
    if (n > 1 && !(l.Serie(w + n - 1, 3, largo) && l.GrupoVerbal(w + n - 1 + largo))) {
      // This mark also stops Probar from committing w as a leading adverb on a later pass.
      PonerModoImperativoPrimeraAcepcion(e, w, 1);
      viaDeExpresion = true;
      sentido = s;
    } else {
      const bool subclaseDeTercera = ObtenerSubcategoriaAcepcion(e, w, s) == 3 ||
                                     ObtenerSubcategoriaAcepcion(e, w, s) == 10;
      if (e->LetraLexica[w] != 'K' && (l.EnRango(w, 'C', 1, 2) || subclaseDeTercera) &&
          ObtenerModoImperativoPrimeraAcepcion(e, w) != 1) {
        PonerModoImperativoPrimeraAcepcion(e, w, 0);
        return 3;
      }
      if (EsPalabraConGuion(e, w)) return 3;
    }
  }

  if (!viaDeExpresion) {
    uint8_t marcaThen = 0;
    int32_t hecho = 0;
    if (!ProbarVerboInicial(contexto, e, marcaThen, hecho)) {
      // After a failed commit or a restart the saved position no longer applies, so nothing is put
      // back.
      if (hecho == 1) return 3;
      e->PalabraActual = w;
      e->PasesSinConfirmar = pases;
      e->LetrasAsignadas[w] = '\0';
      return 0;
    }
    // The verb stands at the cursor, past a leading adverb when there was one.
    l.Forma(e->PalabraActual, 'K', 2, -1);
    // Probar's later tests may have left another reading selected, hence the repeated search just
    // above.
    sentido = e->AcepcionEncontrada;
  }

  if (!ConfirmarVerboDeInicio(contexto, e, sentido, tiempo::kPresente, 255)) return 3;
  const int32_t v = e->VerboCopulativo;
  const int32_t principal = e->VerboDeClausula;
  // The position check keeps principal - 1 from going below zero. Only a "be" right after "here"
  // committed as an adverb gets the choice forced with 1.
  if (v > 0 && v == principal && EsTextoInglesAcepcion(e, v, e->AcepcionElegida[v], "be") &&
      principal > 0 && e->LetrasAsignadas[principal - 1] == 'C' &&
      EsTextoDeTokenPalabra(e, principal - 1, "here")) {
    ElegirSerOEstar(contexto, e, v, 1);
  }
  // A verb taken through an expression does not absorb a directly following interjection. A
  // failure here gives 3 even though the verb itself is committed.
  return CerrarImperativoDeInicio(contexto, e, !viaDeExpresion) ? 2 : 3;
}

}  // namespace parlino
