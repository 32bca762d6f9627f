/*
 * Answers questions about a verb and the dictionary expression it may begin by running the
 * measuring routines on the live analysis state and then putting the clause's fields back. Most
 * probes follow one course: a guard saves the fields, Medir sets the length, candidates are
 * thinned or chosen, and the words past the expression are scanned. Lengths count the verb, so an
 * expression that goes on at w is followed by word w + length - 1. Other routines here change the
 * state on purpose: the linking verb record, the complement step's action and the removal of a
 * final "a".
 */
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"

#include <algorithm>

#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveAdverbGroup.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/phrases/CandidateVerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ComplementClassification.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/ThatAndClauseClosing.h"
#include "qtxpro/engine/english_spanish/word_order/VerbGroupInflection.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

// Second attribute looked for among the candidates. Finding it makes
// BuscarFinDeExpresionVerbalConComplemento fail, while HayExpresionCandidataTrasVerbo succeeds
// only when it is found.
constexpr int32_t kAtributoDeParticulaSuelta = 14;

// A probe measures the expression at another verb or word; the clause's own
// expression (its length, start, verb and searched position) must come out
// as it went in, on every return. When the clause had an expression it is
// measured again, so that its candidates are the clause's again, and the
// length never grows past what it was.
class TResguardoDeExpresionVerbal {
 public:
  // Has to be built before Medir runs, because Medir overwrites the length and the candidate
  // count. Whether to measure again is settled here, from the length at entry.
  TResguardoDeExpresionVerbal(TArchivosDiccionario* c, TRegGlobalIng* e)
      : c_(c), e_(e), longitud_(e->LongitudDeExpresionVerbal),
        inicio_(e->PosicionExpresionesCandidatas), verbo_(e->VerboDeClausula),
        buscada_(e->UltimaPosicionConExpresion), trabajo_(e->ValorExpresionesCandidatas),
        verboDeExpresion_(e->ValorExpresionVerbal), remedir_(e->LongitudDeExpresionVerbal > 0) {}
  ~TResguardoDeExpresionVerbal() {
    // These three go back first, so that the search below runs with the clause's own length, verb
    // and position in the state and not with those of the probe.
    e_->LongitudDeExpresionVerbal = longitud_;
    e_->VerboDeClausula = verbo_;
    e_->UltimaPosicionConExpresion = buscada_;
    if (remedir_) {
      const int32_t medida = BuscarExpresionVerbal(c_, e_, verbo_, buscada_);
      // With a saved length of 2, a new measure of 3 still leaves 2, while a measure of 0 leaves
      // 0.
      e_->LongitudDeExpresionVerbal = std::min(longitud_, medida);
    }
    // Written after the second measurement, so that nothing it does to these three fields outlasts
    // the probe.
    e_->ValorExpresionesCandidatas = trabajo_;
    e_->ValorExpresionVerbal = verboDeExpresion_;
    e_->PosicionExpresionesCandidatas = inicio_;
  }
  // A copy would run the destructor twice and restore the same fields a second time, so copying is
  // ruled out.
  TResguardoDeExpresionVerbal(const TResguardoDeExpresionVerbal&) = delete;
  TResguardoDeExpresionVerbal& operator=(const TResguardoDeExpresionVerbal&) = delete;

 private:
  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  int32_t longitud_, inicio_, verbo_, buscada_, trabajo_, verboDeExpresion_;
  bool remedir_;
};

// The expression that starts at v and goes on at c; 0 when none (one word is none).
int32_t Medir(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t v, int32_t w) {
  // A measure of 1 is the verb alone and becomes 0, which lets callers test for 0 only. The
  // candidate count starts out equal to the length; AclararCandidatas may lower it afterwards, so
  // the two fields must not be taken for the same thing later on.
  const int32_t largo = BuscarExpresionVerbal(c, e, v, w);
  e->LongitudDeExpresionVerbal = largo > 1 ? largo : 0;
  e->ValorExpresionesCandidatas = e->LongitudDeExpresionVerbal;
  return e->LongitudDeExpresionVerbal;
}

// Heads reported by the complement scanner, -1 while there is none. Complemento resets both before
// each scan, so a failed scan cannot hand on the heads of an earlier one.
struct TCabezas {
  int32_t Lista = -1;
  int32_t Cabeza = -1;
};

// The complement scanner with its three options in order (retry past a verb, accept a head of
// plural type 3, keep "you"/"it" before a verb) and list mode.
bool Complemento(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t inicio, bool reintentar,
                 bool plural3, bool mantener, bool lista, TCabezas& cabezas) {
  uint8_t partido = 0;
  cabezas = TCabezas{};
  return BuscarComplemento(c, e, partido, cabezas.Lista, cabezas.Cabeza, reintentar, plural3,
                           mantener, inicio, lista);
}

// Keeps the candidates that fit where the expression ends: at the first subject level a
// complement is taken for granted, elsewhere one must follow the expression's end.
void AclararCandidatas(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t v, int32_t w,
                       int32_t largo) {
  TCabezas cabezas;
  // At level 1 the scanner is not run at all. Elsewhere it begins right after the expression: with
  // w = 4 and a length of 2, at word 5.
  const bool f = e->NivelDeSujetoActual == 1 ||
                 Complemento(c, e, w + largo - 1, false, true, false, false, cabezas);
  // The last argument says whether words stand between the verb and the rest of its expression:
  // with v = 3, w = 4 gives 0 and w = 5 gives 1.
  DescartarExpresionesCandidatas(e, 2, largo, f ? 1 : 0, w > v + 1 ? 1 : 0);
  // The count is read again here, so this pass works from what the first one left and not from the
  // measured length. The order of the two passes therefore matters.
  DescartarExpresionesCandidatas(e, 1, e->ValorExpresionesCandidatas, 0, 0);
}

// Sets `coma` on every path, so the caller can tell a comma from a coordinator after a true
// result. Only a 'B' whose chosen sense has subcategory 1 counts as a coordinator.
bool EsComaOCoordinante(const TRegGlobalIng* e, int32_t w, bool& coma) {
  const char letra = e->LetrasAsignadas[w];
  coma = letra == ',';
  if (coma) return true;
  return letra == 'B' &&
         ObtenerSubcategoriaAcepcion(const_cast<TRegGlobalIng*>(e), w, e->AcepcionElegida[w]) == 1;
}

// Adverbs and their verb, a verb expression with its complement, or a complement, from the
// word after `d` - 1; `fin` the last word of what was found.
bool SigueGrupo(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t d, int32_t& fin) {
  // Tries the three readings in a fixed order and stops at the first that fits. The number is
  // fixed at 2 in all of them, whatever the clause's subject.
  const TLector l{c, e};
  int32_t largo = 0;
  if (l.Serie(d - 1, 2, largo)) {
    fin = d - 1 + largo;
    return true;
  }
  // The word before `d` is taken as the verb and `d` as the place where its expression goes on.
  // The callee sets `fin` to -1 when it fails, so `fin` means something only after a true result.
  if (BuscarFinDeExpresionVerbalConComplemento(c, e, 2, d - 1, d, fin)) return true;
  int32_t p = d;
  // `p` goes in as the first word to look at and comes back one past the complement, hence the -
  // 1.
  if (BuscarFinDeComplemento(c, e, true, p, 2, 0)) {
    fin = p - 1;
    return true;
  }
  return false;
}

// Closes the conditional clause and translates the outcome, which is numbered differently from the
// actions. Outcomes without a case of their own, 0 and 1 among them, give 3, so this never returns
// "no action"; callers must first make sure that the clause is to be closed.
int32_t AccionDeCierreCondicional(TArchivosDiccionario* c, TRegGlobalIng* e) {
  auto& patrones = e->PatronesDeTrabajo;
  switch (CerrarClausulaCondicional(c, e, patrones[0].data(), 0, 7,
                                    reinterpret_cast<uint8_t*>(patrones[1].data()))) {
    case 2: return 4;
    case 3: return 1;
    case 4: return 5;
    case 5: return 9;
    case 6: return 7;
    default: return 3;
  }
}

// Tests for adverbs and their verb in the clause's own mode. The series starts after the word it
// is given, so p - 1 makes p the first word examined.
bool SerieDesdeAnterior(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t p) {
  const TLector l{c, e};
  int32_t largo = 0;
  return l.Serie(p - 1, e->ModoDeClausula, largo);
}

// The causative verb rules decide the action when the complement gave none.
int32_t AccionCausativa(TArchivosDiccionario* c, TRegGlobalIng* e) {
  const int32_t v = e->VerboDeClausula;
  // An already resolved causative and the verb "make" are left out before any rule is applied.
  if (e->CausativoResuelto != 0 || EsTextoInglesAcepcion(e, v, e->AcepcionElegida[v], "make")) {
    return 0;
  }
  int32_t o = 0;
  // The depth is clamped because it indexes the level array directly.
  const int32_t nivel = std::clamp(e->ProfundidadDeClausula, 0, kMaxProfundidadDeClausula);
  TMarcoDeClausula& marco = e->NivelesDeClausula[nivel].MarcoDeClausula;
  // The order of these conditions matters: v > 0 guards the look at the word before, and the
  // rules, which write `o`, run only when everything else holds. If they return 0, `o` may still
  // carry a result, which is read after this block.
  if (e->IndicadorVerboCausativo == 0 && EsVerboCausativo(c, e, v, e->AcepcionElegida[v]) &&
      marco.Tipo != 24 && v > 0 && e->LetrasAsignadas[v - 1] == 'H' &&
      AplicarReglasBothEnoughOwn(c, e, v, o) != 0) {
    switch (o) {
      case 2: return 5;
      case 3: return 3;
      case 4: return 7;
      case 1: return 4;
      default:
        // The frame of the present level is marked before the new level is opened, since `marco`
        // refers to the level that was current on entry. No action is returned here: the work is
        // done by the changes themselves.
        marco.Tipo = 10;
        AbrirNivelDeClausula(c, e);
        AjustarSubcategoriaDePalabra(c, e, v, 6);
        return 0;
    }
  }
  // Reached with `o` still 0 when the rules were not run, and then no action results.
  if (o == 1) return 4;
  if (o == 2) return 5;
  return 0;
}

}  // namespace

bool BuscarFinDeExpresionVerbalConComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                              int32_t numero, int32_t v, int32_t w,
                                              int32_t& fin) {
  TRegGlobalIng* e = estado;
  fin = -1;
  TResguardoDeExpresionVerbal resguardo(contexto, e);
  const int32_t largo = Medir(contexto, e, v, w);
  DeshacerUnionesDeExpresion(contexto, e, -2);
  // A working value for this probe only; the guard puts the clause's own start back on every
  // return.
  e->PosicionExpresionesCandidatas = v + 1;
  int32_t n = 0;
  if (largo == 0 || BuscarExpresionCandidata(e, largo, kAtributoDeParticulaSuelta, n)) return false;
  // First word after the expression. With w = 4 and a length of 2, x is 5; the series is asked
  // from word 4, and a series of 2 words ends at 4 + 2 = 6.
  const int32_t x = w + largo - 1;
  const TLector l{contexto, e};
  int32_t patron = 0;
  if (l.Serie(x - 1, numero, patron)) {
    fin = x - 1 + patron;
    return true;
  }
  int32_t p = x;
  if (BuscarFinDeComplemento(contexto, e, true, p, static_cast<uint8_t>(numero), 0)) {
    fin = p - 1;
    return true;
  }
  return false;
}

bool HayClausulaTrasExpresionVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    int32_t& segunda, int32_t& primera, int32_t v, int32_t w,
                                    uint8_t a, uint8_t b) {
  TRegGlobalIng* e = estado;
  TResguardoDeExpresionVerbal resguardo(contexto, e);
  const int32_t largo = Medir(contexto, e, v, w);
  if (largo == 0) return false;
  AclararCandidatas(contexto, e, v, w, largo);
  // The count left after thinning also serves as the length below: if a length of 3 is thinned to
  // 2, the complement is looked for one word earlier.
  const int32_t quedan = e->ValorExpresionesCandidatas;
  int32_t n = 0;
  if (quedan <= 0 || !ElegirExpresionCandidata(e, quedan, 0, 1, 0, n)) return false;
  TCabezas cabezas;
  const bool hay = Complemento(contexto, e, w + quedan - 1, false, false, b != 0, a != 0, cabezas);
  // The heads are written only when the scan is reached. On the earlier returns the caller's
  // variables keep their old values.
  segunda = cabezas.Lista;
  primera = cabezas.Cabeza;
  return hay;
}

bool HayComplementoTrasExpresionVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                       int32_t& segunda, int32_t& primera, int32_t v,
                                       int32_t inicio, uint8_t a, uint8_t b) {
  TRegGlobalIng* e = estado;
  TCabezas cabezas;
  // The complement comes first here, because the place where the expression goes on is known only
  // from its last head. In "make it up" with "make" at 2, the head "it" is 3 and the expression is
  // measured from word 4. Unlike in HayClausulaTrasExpresionVerbal, the heads are written even
  // when the answer is false.
  const bool hay = Complemento(contexto, e, inicio, false, false, b != 0, a != 0, cabezas);
  segunda = cabezas.Lista;
  primera = cabezas.Cabeza;
  if (!hay) return false;
  TResguardoDeExpresionVerbal resguardo(contexto, e);
  const int32_t largo = Medir(contexto, e, v, primera + 1);
  if (largo == 0) return false;
  DescartarExpresionesCandidatas(e, 3, largo, 0, 0);
  int32_t n = 0;
  return e->ValorExpresionesCandidatas > 0 &&
         ElegirExpresionCandidata(e, e->ValorExpresionesCandidatas, 0, 1, 0, n);
}

bool HayExpresionCandidataTrasVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    int32_t v, int32_t w, uint8_t clave) {
  TRegGlobalIng* e = estado;
  TResguardoDeExpresionVerbal resguardo(contexto, e);
  const int32_t largo = Medir(contexto, e, v, w);
  if (largo == 0) return false;
  AclararCandidatas(contexto, e, v, w, largo);
  int32_t n = 0;
  // The number of words asked for is `clave`, not the measured length, which served only to thin
  // the candidates.
  return BuscarExpresionCandidata(e, clave, kAtributoDeParticulaSuelta, n);
}

bool ComprobarExpresionVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t v,
                              int32_t w, uint8_t modo, uint8_t modoDeSujeto) {
  TRegGlobalIng* e = estado;
  TResguardoDeExpresionVerbal resguardo(contexto, e);
  const int32_t largo = Medir(contexto, e, v, w);
  if (largo == 0) return false;
  int32_t n = 0;
  if (modo == 0) return true;
  // Modes other than 0 and 3 pass 255 where mode 3 passes a semantic type, so the nouns around the
  // verb play no part in them.
  if (modo != 3) return ElegirExpresionCandidata(e, largo, 255, modo == 1 ? 1 : 0, 1, n);
  // Last word of the expression; the complement is looked for from x + 1.
  const int32_t x = w + largo - 2;
  bool conPreposicion = false;
  // One candidate of the full length, with a construction type below 8 and a Spanish text ending
  // in a preposition, is enough to let the scanner accept heads of plural type 3. Candidates are
  // numbered from 1.
  for (int32_t k = 1; k <= std::min(e->NumeroDeExpresiones, kMaxExpresionesCandidatas); ++k) {
    const TExpresionCandidata& candidata = e->ExpresionesCandidatas[k];
    if (candidata.Longitud == largo && candidata.TipoDeConstruccion < 8 &&
        TerminaEnPreposicion(candidata.TextoEspanol)) {
      conPreposicion = true;
      break;
    }
  }
  TCabezas cabezas;
  bool hallado = Complemento(contexto, e, x + 1, true, conPreposicion, false, false, cabezas);
  int32_t cabeza = cabezas.Cabeza;
  // Second chance when the scanner finds nothing: after "'s", a word that can be 'H' is taken as
  // the head.
  if (!hallado && EsTextoInglesAcepcion(e, x + 1, 0, "'s") &&
      PuedeSerCategoria(contexto, e, x + 2, 'H', 0)) {
    cabeza = x + 2;
    hallado = true;
  }
  const int32_t tipoDeSujeto = e->RanurasDeSujeto.TipoDeSujeto[0];
  // In subject mode 1 the type comes from the first subject slot even if a complement was found,
  // so `cabeza`, which may be -1, is not read.
  if (hallado || modoDeSujeto == 1) {
    const int32_t tipo =
        modoDeSujeto == 1 ? tipoDeSujeto : ObtenerTipoSemanticoDePalabra(contexto, e, cabeza);
    return ElegirExpresionCandidata(e, largo, tipo, 1, 0, n);
  }
  // Without a complement the subject's type is tried, with the object flag at 0.
  return ElegirExpresionCandidata(e, largo, tipoDeSujeto, 0, 0, n);
}

bool ClausulaContinuaTrasVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t v,
                               int32_t w) {
  TRegGlobalIng* e = estado;
  if (e->NivelDeSujetoActual == 0 || e->VerboFinito != 0) {
    // Walks back from the position, so the separator nearest to it decides. With the verb at 2, a
    // comma at 3, "and" at 5 and the position at 7, word 5 is met first and the answer is true.
    // With no separator in between the answer is also true.
    for (int32_t k = std::min(w - 1, kUltimaPalabra); k > v && k >= 0; --k) {
      bool coma = false;
      if (EsComaOCoordinante(e, k, coma)) return !coma;
    }
    return true;
  }
  if (e->ModoDeClausula != 2) return true;
  const TLector l{contexto, e};
  int32_t fin = -1;
  // Once a group is found, GrupoVerbal gives the final answer; a refusal there does not lead on to
  // the other readings.
  if (SigueGrupo(contexto, e, w + 1, fin)) return l.GrupoVerbal(fin, 3, -1, 0);
  if (e->DentroDeSubordinada == e->SujetoSubordinado) return false;
  int32_t d = -1;
  TCabezas cabezas;
  if (Complemento(contexto, e, w + 1, true, false, false, false, cabezas)) {
    d = cabezas.Cabeza + 1;
  } else if (l.Es(w, 'K', 6)) {
    int32_t finAdjetival = -1;
    // An end before w + 1 would mean that nothing was read, and `d` would not move past the
    // position.
    if (!l.Adjetival(w + 1, finAdjetival) || finAdjetival < w + 1) return false;
    d = finAdjetival + 1;
  } else if (l.Es(w + 1, 'C')) {
    d = w + 2;
  } else {
    return false;
  }
  // Each round that goes on moves `d` forward, so the loop ends. With 'C' at 7 and a coordinator
  // and 'C' at 8 and 9, `d` goes 7, 8, 10, and a group is tried at each stop.
  while (d >= 0 && d <= kUltimaPalabra) {
    if (l.Es(d, ',')) ++d;
    if (SigueGrupo(contexto, e, d, fin)) return l.GrupoVerbal(fin, 3, -1, 0);
    if (l.Es(d, 'C')) {
      ++d;
    } else if (l.Es(d, 'B', 1) && l.Es(d + 1, 'C')) {
      d += 2;
    } else {
      break;
    }
  }
  return false;
}

void RegistrarVerboCopulativo(TRegGlobalIng* estado) {
  TRegGlobalIng* e = estado;
  // Saved before the new value is known, so the previous record is replaced on every call, even
  // when this verb is not a linking verb.
  e->VerboCopulativoPrevio = e->VerboCopulativo;
  const int32_t v = e->VerboDeClausula;
  if (v >= 0 && v <= kUltimaPalabra &&
      ObtenerSubcategoriaAcepcion(e, v, e->AcepcionElegida[v]) == 6) {
    e->VerboCopulativo = v;
    e->IndicadorCopulativo = 1;
  } else {
    e->VerboCopulativo = -1;
  }
}

int32_t ObtenerAccionDeComplementoVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  TRegGlobalIng* e = estado;
  const int32_t v = e->VerboDeClausula;
  if (v < 0 || v > kUltimaPalabra || v == e->VerboCopulativo) return 0;
  // Two equal marks stop the action, but -1 in both only means that nothing is marked.
  if (e->PosicionMarcadaDeClausula != -1 &&
      e->PosicionMarcadaDeClausula == e->PosicionMarcadaCompanera) {
    return 0;
  }
  // Cleared just before the classification, so that a nonzero value further down can only come
  // from this call.
  e->IndicadorAccionDeComplementoVerbal = 0;
  // Indexed by the classifier's code: code 1 gives action 5, code 5 gives 3 and code 10 gives 1.
  // Code 0 does not use the table but goes on to the checks below.
  static constexpr int32_t kAcciones[] = {0, 5, 6, 7, 8, 3, 9, 4, 11, 12, 1, 10, 13, 14};
  const int32_t codigo = ClasificarComplementoVerbal(contexto, e, 0);
  if (codigo >= 1 && codigo <= 13) return kAcciones[codigo];
  if (codigo != 0) return 0;
  const int32_t p = e->PalabraActual;
  if (e->IndicadorAccionDeComplementoVerbal != 0) {
    e->CausativoResuelto = 0;
    if (e->ObjetoEInfinitivo != 0 && e->ObjetoEInfinitivoHecho == 0) {
      const int32_t r = e->FinDeObjetoRegistrado;
      const int32_t nivel = std::clamp(e->ProfundidadDeClausula, 0, kMaxProfundidadDeClausula);
      TMarcoDeClausula& marco = e->NivelesDeClausula[nivel].MarcoDeClausula;
      // The registered objects end at r, and r itself is not looked at: with r = 9 and 3 objects,
      // words 7 and 8 are. With a single object the range is empty.
      const int32_t desde = std::max(r - e->NumeroDeObjetosRegistrados + 1, 0);
      for (int32_t w = desde; w <= std::min(r - 1, kUltimaPalabra); ++w) {
        if (w != marco.Posicion) continue;
        if (PuedeSerCategoria(contexto, e, w, 'H', 0)) {
          // AcepcionEncontrada is the sense that the category test just above has found, so no
          // other search may come between the two.
          CambiarCampoDeAcepcion(e, w, e->AcepcionEncontrada,
                                 [](TRegAcepcion& sentido) { sentido.MarcaAdjunto = 0; });
        }
        marco.Posicion = -1;
        break;
      }
    }
    if (!SerieDesdeAnterior(contexto, e, p)) return 0;
    return AccionDeCierreCondicional(contexto, e);
  }
  if (e->DentroDeSubordinada != 0 && e->NivelDeSujetoActual == 1 && e->ClaseDeClausula == 1 &&
      e->UltimaPosicionConExpresion == p && PuedeSerCategoria(contexto, e, p, 'C', 0) &&
      SerieDesdeAnterior(contexto, e, p)) {
    return AccionDeCierreCondicional(contexto, e);
  }
  return AccionCausativa(contexto, e);
}

void SepararAFinalDelVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                           uint8_t escribir) {
  TRegGlobalIng* e = estado;
  const int32_t v = e->VerboDeClausula;
  if (v < 0 || v > kUltimaPalabra) return;
  const int32_t j = e->AcepcionElegida[v];
  const uint8_t clase = ObtenerClaseDeComplemento(e, v, j, 1);
  if (clase == 0) return;
  TRegAcepcion* r = RegistroDeAcepcionParaCambiar(e, v, j);
  if (r == nullptr) return;
  const int32_t sub = ObtenerSubcategoriaAcepcion(e, v, j);
  if (sub >= 8 || sub == 6 || ObtenerTipoPluralAcepcion(e, v, j) == 1 ||
      EsVerboPronominal(e, v, j)) {
    return;
  }
  TTira resto(1, 16);
  // The cut is made on a copy, so a translation that does not end in the word "a" stays as it was.
  resto.AssignPChar(TextoDe(r->Traduccion));
  TTira final(1, 16);
  if (!SepararPalabraFinal(resto, final, 1) || std::string_view(TextoDe(final)) != "a") return;
  // "ayudar a" becomes "ayudar". This happens even when `escribir` is 0 or the place for the "a"
  // is outside the sentence.
  r->Traduccion.AssignPChar(TextoDe(resto));
  const int32_t destino = e->UltimaPosicionConExpresion + e->LongitudDeExpresionVerbal - 1;
  if (escribir != 0 && destino >= 0 && destino <= kUltimaPalabra) {
    e->Salidas[destino].ClaseDeInsercion = 1;
    e->Salidas[destino].TextoInsertado.AssignPChar("a");
  }
  if ((clase == 7 || clase == 8) && sub == 2) PonerClaseDeComplemento(contexto, e, v, j, 1, 3, 0, 0);
}

int32_t BuscarEntradaDeSintagmaDeAcepcion(TRegGlobalIng* estado, int32_t w) {
  TRegGlobalIng* e = estado;
  if (w < 0 || w >= ContarPalabrasDeOracion(e)) return 0;
  // The first sense names another of the word's senses; one it does not have names nothing.
  const int32_t j = ObtenerValorAuxiliarPrimeraAcepcion(e, w);
  if (j < 0 || j >= ContarAcepciones(e, w)) return 0;
  const int32_t posicion = ObtenerPosicionInglesaAcepcion(e, w, j);
  if (posicion < 0) return 0;
  // Compares dictionary positions, not words, and keeps the lowest-numbered match.
  for (int32_t k = 1; k <= std::min(e->NumeroDeExpresiones, kMaxExpresionesCandidatas); ++k) {
    if (e->ExpresionesCandidatas[k].PosicionDeEntrada == posicion) return k;
  }
  return 0;
}

int32_t BuscarEntradaDeSintagmaAnterior(TRegGlobalIng* estado, int32_t p) {
  TRegGlobalIng* e = estado;
  int32_t mejor = 0;
  for (int32_t k = 1; k <= std::min(e->NumeroDeExpresiones, kMaxExpresionesCandidatas); ++k) {
    const int32_t inicio = e->ExpresionesCandidatas[k].PalabraDeInicio;
    if (inicio < 0 || inicio > p) continue;
    // The strict comparison keeps the earlier of two equal starts. With starts 2, 5, 5 and 8 and p
    // = 6, the result is candidate 2.
    if (mejor == 0 || inicio > e->ExpresionesCandidatas[mejor].PalabraDeInicio) mejor = k;
  }
  return mejor;
}

}  // namespace parlino
