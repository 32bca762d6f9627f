/*
 * Gives a verb the sense of one of the candidate expressions and folds the expression's further
 * words into it. AplicarExpresionVerbal takes the clause's verb, start and length from the shared
 * state and hands them to AplicarExpresionCandidataAlVerbo, which picks the candidate and reuses
 * or builds the sense. Only on success does it go on to the tense, the pending text, the relative
 * pronoun and the absorbed words. It ends by setting the candidate length to 0, so the candidates
 * must be measured before each call.
 */
#include "qtxpro/engine/english_spanish/phrases/ApplyVerbExpression.h"

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseComplementStep.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/RelativePronouns.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {
namespace {

constexpr int32_t kDiagnosticoSinExpresion = 6;
constexpr uint8_t kSinTiempoForzado = 255;

// The candidate the verb takes: the forced one, else the first of the
// longest not above the limit; 0 none.
int32_t CandidataElegida(const TRegGlobalIng* e, int32_t limite, int32_t forzada) {
  if (forzada > 0 && forzada <= e->NumeroDeExpresiones) return forzada;
  int32_t elegida = 0;
  for (int32_t n = 1; n <= e->NumeroDeExpresiones; ++n) {
    const int32_t largo = e->ExpresionesCandidatas[n].Longitud;
    // The strict comparison keeps the earliest of equal lengths: with lengths 2, 3, 3 and limit 3
    // the second candidate wins, with limit 2 the first.
    if (largo <= limite && (elegida == 0 || largo > e->ExpresionesCandidatas[elegida].Longitud)) {
      elegida = n;
    }
  }
  return elegida;
}

// The source tokens of the verb's chosen sense and of the words first..last,
// in order; false when they are more than a sense can list.
bool TokensDeExpresion(TRegGlobalIng* e, int32_t v, int32_t primera, int32_t ultima,
                       TPalabrasCubiertas& todos) {
  // The first kSinToken closes the list, so filling it beforehand ends it wherever the copying
  // stops.
  todos.fill(static_cast<uint8_t>(kSinToken));
  std::size_t n = 0;
  const auto agregar = [&](const TPalabrasCubiertas& parte) {
    for (uint8_t t : parte) {
      if (t == kSinToken) break;
      if (n >= todos.size()) return false;
      todos[n++] = t;
    }
    return true;
  };
  TPalabrasCubiertas parte;
  ObtenerPalabrasCubiertasAcepcion(e, v, e->AcepcionElegida[v], parte);
  if (!agregar(parte)) return false;
  for (int32_t w = primera; w <= ultima; ++w) {
    ObtenerPalabrasCubiertasDePalabra(e, w, parte);
    if (!agregar(parte)) return false;
  }
  return true;
}

// Handles "we are all ...": "all" directly after the verb, but before the expression's first word,
// gives up its translation, and the pronoun directly before the verb takes over both meanings.
void TraducirTodosConPronombre(TRegGlobalIng* e, int32_t v, int32_t s) {
  if (v <= 0 || v + 1 >= s) return;
  if (e->LetrasAsignadas[v + 1] != 'C' ||
      !EsTextoInglesAcepcion(e, v + 1, e->AcepcionElegida[v + 1], "all")) {
    return;
  }
  if (e->LetrasAsignadas[v - 1] != 'F') return;
  const int32_t j = e->AcepcionElegida[v - 1];
  const char* todos = nullptr;
  if (EsTextoInglesAcepcion(e, v - 1, j, "we")) {
    todos = "todos nosotros";
  } else if (EsTextoInglesAcepcion(e, v - 1, j, "you")) {
    todos = "todos ustedes";
  } else if (EsTextoInglesAcepcion(e, v - 1, j, "they")) {
    todos = "todos ellos";
  } else {
    return;
  }
  PonerTraduccionAcepcion(e, v + 1, e->AcepcionElegida[v + 1], "");
  PonerTraduccionAcepcion(e, v - 1, j, todos);
}

// The words after the verb that the expression takes in stop being words of
// their own.
void AbsorberPalabras(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t v, int32_t s,
                      int32_t l) {
  // The length counts the verb too, so s = 5 and l = 3 take in words 5 and 6.
  const int32_t ultima = s + l - 2;
  for (int32_t w = s; w <= ultima; ++w) {
    AnularCategoriaDePalabra(e, w);
    PonerNivelDeSujetoPrimeraAcepcion(e, w, ObtenerNivelDeSujetoPrimeraAcepcion(e, v));
    e->FuncionDePalabra[w] = ' ';
    e->FuncionDePalabra2[w] = ' ';
    // An absorbed word that is the current one pushes the current position on by one: with words 5
    // and 6 taken in and 5 current, the clause goes on at 7.
    if (w == e->PalabraActual) {
      e->LetrasAsignadas[w + 1] = '\0';
      ++e->PalabraActual;
      if (e->SalidaDelVerbo == w) ++e->SalidaDelVerbo;
    }
    // The last word, when it can be an 'H' of range below 2, leaves its type, gender and number
    // behind as those of the object, although the word itself is absorbed.
    if (w == ultima && PuedeSerCategoria(contexto, e, w, 'H', 0) &&
        ObtenerRangoAcepcion(e, w, e->AcepcionEncontrada) < 2) {
      const int32_t j = e->AcepcionEncontrada;
      e->TipoDeObjeto = ObtenerTipoSemanticoAcepcion(contexto, e, w, j);
      e->GeneroDeObjeto = ObtenerGeneroAcepcion(e, w, j);
      e->NumeroDeObjeto = ObtenerNumeroAcepcion(e, w, j);
    }
  }
}

}  // namespace

// The tokens come from the verb's currently chosen sense, not from `acepcion`, so call it while
// that sense is still the one whose words count. Nothing is written until the whole list is known
// to fit.
bool CubrirPalabrasDeExpresion(TRegGlobalIng* estado, int32_t posicionVerbo, int32_t acepcion,
                               int32_t primera, int32_t ultima) {
  TPalabrasCubiertas todos;
  if (!TokensDeExpresion(estado, posicionVerbo, primera, ultima, todos)) return false;
  PonerPalabrasCubiertasAcepcion(estado, posicionVerbo, acepcion, todos);
  return true;
}

bool AplicarExpresionCandidataAlVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                      int32_t posicionVerbo, int32_t expressionStart,
                                      int32_t lengthLimit, int32_t forcedCandidate,
                                      int32_t& acepcion) {
  TRegGlobalIng* e = estado;
  const int32_t p = posicionVerbo;
  acepcion = kSinAcepcion;
  const int32_t n = CandidataElegida(e, lengthLimit, forcedCandidate);
  if (n == 0) return false;
  TExpresionCandidata& x = e->ExpresionesCandidatas[n];
  // The auxiliary value holds the index of the expression sense the verb already has, or
  // kSinAcepcion; the building branch below stores it there.
  const int32_t propia = ObtenerValorAuxiliarPrimeraAcepcion(e, p);
  acepcion = propia;
  const int32_t elegida = e->AcepcionElegida[p];
  const bool abierta = EsPalabraIndeterminada(e, p, 'K');
  bool aplicada = false;
  // Two cases reuse the sense at hand: it comes from the same dictionary entry as the candidate,
  // or the verb is not open for 'K' and its preselected sense already has extra words.
  if ((propia != kSinAcepcion && ObtenerPosicionInglesaAcepcion(e, p, propia) == x.PosicionDeEntrada) ||
      (!abierta && ObtenerPalabrasExtraAcepcion(e, p, e->AcepcionPreseleccionada[p]) > 0)) {
    PonerMarcaDeVerboAcepcion(e, p, propia, ObtenerMarcaDeVerboAcepcion(e, p, elegida));
    CambiarAcepcionElegida(contexto, e, p, propia, 1);
    aplicada = true;
  } else {
    // A sense lists at most 16 tokens: an expression whose words would not
    // fit is not applied, so that none of them drops out of the alignment.
    TPalabrasCubiertas todos;
    const int32_t ultima = expressionStart + lengthLimit - 2;
    // The tokens are gathered while the old sense is still chosen; after the switch they would be
    // read from the new one.
    if (!TokensDeExpresion(e, p, expressionStart, ultima, todos)) {
      acepcion = kSinAcepcion;
      return false;
    }
    const int32_t o = AgregarAcepcionVerbalDesdeDiccionario(
        contexto, e, p, x.AcepcionVerbal, x.PosicionDeEntrada, x.TextoIngles,
        static_cast<uint8_t>(x.PalabrasDeEntrada), static_cast<uint8_t>(x.Longitud),
        e->PalabrasDeUsuarioPrimero);
    if (o < 0) {
      acepcion = kSinAcepcion;
    } else {
      acepcion = o;
      PonerPalabraAsociadaAcepcion(e, p, o, ObtenerPalabraAsociadaAcepcion(e, p, elegida));
      PonerPalabrasCubiertasAcepcion(e, p, o, todos);
      CambiarAcepcionElegida(contexto, e, p, o, 1);
      e->AcepcionElegida[p] = static_cast<uint8_t>(o);
      if (ObtenerAtributo2TraduccionAcepcion(e, p, o) == 7) e->VerboConAtributo7 = p;
      // Remembered so that a later call for the same entry finds this sense and takes the reuse
      // branch.
      PonerValorAuxiliarPrimeraAcepcion(e, p, o);
      if (!abierta) e->AcepcionPreseleccionada[p] = static_cast<uint8_t>(o);
      aplicada = true;
    }
  }
  if (aplicada && p == e->VerboDeExpresionPendiente) e->VerboDeExpresionPendiente = -1;
  return aplicada;
}

int32_t AplicarExpresionVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t forcedCandidate, uint8_t relativeFlag, int32_t& applied,
                               int32_t& acepcion, char markFlag) {
  TRegGlobalIng* e = estado;
  const int32_t v = e->VerboDeClausula;
  const int32_t s = e->PosicionExpresionesCandidatas;
  const int32_t l = e->ValorExpresionesCandidatas;
  applied = 0;
  // Read before the expression is applied, because afterwards the chosen sense is the expression's
  // and its English text may no longer be plain "be".
  const bool esBe = EsTextoInglesAcepcion(e, v, e->AcepcionElegida[v], "be");
  if (!AplicarExpresionCandidataAlVerbo(contexto, e, v, s, l, forcedCandidate, acepcion)) {
    e->CodigoDeDiagnostico = kDiagnosticoSinExpresion;
    return 0;
  }
  if (esBe) TraducirTodosConPronombre(e, v, s);
  e->PalabraDiferida = -1;
  RegistrarVerboCopulativo(e);
  const int32_t elegida = e->AcepcionElegida[v];
  // Tense 3 becomes 2 in two cases: the verb was "be" and the expression's first word can be an
  // 'M', or no tense is forced on the verb and the new translation starts with "estar ".
  if (ObtenerTiempoVerbalAcepcion(e, v, elegida) == 3) {
    if ((esBe && PuedeSerCategoria(contexto, e, s, 'M', 0)) ||
        (e->TiempoForzado[v] == kSinTiempoForzado && EmpiezaTraduccionCon(e, v, elegida, "estar ", 6))) {
      PonerTiempoVerbalAcepcion(e, v, elegida, 2);
    }
  }
  if (ObtenerNivelDeSujetoPrimeraAcepcion(e, v) == 0 ||
      ObtenerNumeroInglesAcepcion(e, v, elegida) != 1) {
    SepararAFinalDelVerbo(contexto, e, 1);
  }
  if (markFlag != 0) {
    CambiarCampoDeAcepcion(e, v, e->AcepcionElegida[v],
                           [](TRegAcepcion& r) { r.MarcaDeExpresion = 1; });
  }
  e->ComplementoCerrado = 1;
  e->ModoDeVerboAuxiliar = 0;
  if (v != -1 && v == e->PalabraDeTextoPendiente) {
    TNivelDeClausula& nivel = e->NivelesDeClausula[e->RanuraDeTextoPendiente];
    nivel.TextoDeNivel.AssignPChar("");
    nivel.MarcoDeClausula.MarcaDeArticulo = 0;
  }
  if (relativeFlag != 0) {
    uint8_t persona = 0;
    uint8_t genero = 0;
    int32_t inicio = -1;
    ObtenerDatosDeSujeto(e, persona, genero, e->NivelDeSujetoActual, inicio);
    int32_t nivel = -1;
    TraducirPronombreRelativo(contexto, e, v, e->AcepcionElegida[v], persona, genero, -1, -1,
                              nivel, 0);
  }
  applied = 1;
  AbsorberPalabras(contexto, e, v, s, l);
  const int32_t ultima = s + l - 2;
  // Only the first expression ending in "for" is recorded; a position already set is kept.
  if (ultima >= 0 && EsTextoInglesAcepcion(e, ultima, 0, "for") && e->ForFinalDeExpresion == -1) {
    e->ForFinalDeExpresion = ultima;
  }
  e->ValorExpresionesCandidatas = 0;
  int32_t quitar = 0;
  // Runs after the absorption because that moves the current word. The scan stops at the first
  // joined word not before it, so it relies on ascending order: with 4, 5, 9 and current word 7,
  // two entries go and 9 moves to the front.
  while (quitar < e->NumeroDePalabrasUnidas && e->PalabrasUnidas[quitar] < e->PalabraActual) {
    ++quitar;
  }
  if (quitar > 0) {
    for (int32_t k = quitar; k < e->NumeroDePalabrasUnidas; ++k) {
      e->PalabrasUnidas[k - quitar] = e->PalabrasUnidas[k];
    }
    e->NumeroDePalabrasUnidas -= quitar;
  }
  return 0;
}

}  // namespace parlino
