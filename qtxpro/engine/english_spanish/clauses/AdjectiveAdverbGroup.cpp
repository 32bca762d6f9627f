/*
 * Settles the adjective group that follows a verb, usually "be", and decides whether the clause
 * ends there, goes on, or a new one starts. The entry routine at the end builds one group object,
 * tries the early give-up checks, then runs a loop in which each rule step returns the next point
 * to run. Steps share their progress through that object and the sentence state. Reading tests
 * leave the reading they found in AcepcionEncontrada, which must be used before the next test
 * runs. The last step either keeps the group and completes its Spanish adjectives, or puts the
 * saved values back.
 */
#include "qtxpro/engine/english_spanish/clauses/AdjectiveAdverbGroup.h"

#include <cstring>
#include <span>
#include <string>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveGroupRules.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivesAsNouns.h"
#include "qtxpro/engine/english_spanish/clauses/ConditionConsequent.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/english_spanish/clauses/SmallClauseTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

// The list and head that the search finds land in locals and are dropped, so this form only
// answers yes or no. Use ComplementoEnEstado when later steps need them in the state.
bool TGrupoAdjetivo::Complemento(int32_t q, bool reintento, bool plural3) const {
  uint8_t partido = 0;
  int32_t lista = -1;
  int32_t cabeza = -1;
  return BuscarComplemento(c, e, partido, lista, cabeza, reintento, plural3, false, q, false);
}

bool TGrupoAdjetivo::ComplementoEnEstado(int32_t q) const {
  uint8_t partido = 0;
  return BuscarComplemento(c, e, partido, e->CabezaDeListaDeComplemento, e->CabezaDeComplemento,
                           false, false, false, q, false);
}

// A negative count means no list was begun and is treated as 0. Each word is kept once, and a full
// list ignores further words. With words 4 and 6 stored, adding 6 changes nothing, while adding 7
// stores it at index 2 and makes the count 3.
void TGrupoAdjetivo::AgregarAdjetivo(int32_t q) {
  int32_t& cuenta = e->NumeroDeAdjetivosDelGrupo;
  if (cuenta < 0) cuenta = 0;
  for (int32_t i = 0; i < cuenta; ++i) {
    if (e->AdjetivosDelGrupo[i] == q) return;
  }
  if (cuenta >= kEntradasPorPalabra) return;
  e->AdjetivosDelGrupo[cuenta++] = q;
}

void TGrupoAdjetivo::ReglaDeIt() {
  r = 1;
  const int32_t copula = Copula();
  // A copula at word 0 has no word before it, so it takes the other branch without looking at
  // index -1.
  if (copula > 0 && l.PrimerTexto(copula - 1, "it")) {
    e->UltimaPalabraPendiente = -2;
  } else {
    e->GerundioRequerido = 1;
  }
}

namespace {

// "it is true that ...": an adjective of certainty after an affirmative copula
// states the clause, which stays in the indicative ("Es cierto que va"); "it
// is not true that" and the adjectives of judgement ("importante", "posible")
// keep the subjunctive.
bool AfirmaCerteza(TRegGlobalIng* e, const TLectorDeClausula& l, int32_t adjetivo, int32_t v) {
  if (adjetivo < 0 || l.Asignada(adjetivo) != 'A') return false;
  // A negative v skips the mood test, and the adjective's text alone then decides.
  if (v >= 0 && ObtenerModoDePersonaAcepcion(e, v, e->AcepcionElegida[v]) == 1) return false;
  for (const char* t : {"true", "certain", "clear", "obvious", "evident", "sure", "apparent"}) {
    if (l.TextoElegido(adjetivo, t)) return true;
  }
  return false;
}

// The word p is taken as a noun of a coordinated series: it stays open for the noun rules.
int32_t DejarComoNombre(TRegGlobalIng* e, int32_t p) {
  e->LetraLexica[p] = 'H';
  e->AcepcionPreseleccionada[p] = 250;
  return 0;
}

// The checks before the rules; true when the group gives up at once (out untouched).
bool RenunciaAntesDeLasReglas(TGrupoAdjetivo& g) {
  TRegGlobalIng* e = g.e;
  const TLectorDeClausula& l = g.l;
  const int32_t p = g.P();
  const int32_t v = g.V();
  if (p > 0 && l.TextoElegido(p - 1, "be") && l.Es(p, 'M')) return true;
  if (!g.Valida(v)) return false;
  // The noun reading is tried only for a verb other than the copula whose subcategory is below 8.
  // The word is reopened as a noun, so the adjective rules must not run on it afterwards.
  if (v != g.Copula() && ObtenerSubcategoriaAcepcion(e, v, e->AcepcionElegida[v]) < 8 &&
      EsPalabraIndeterminada(e, p, 'H') && !l.Es(p, 'F', 3) &&
      EsNombreDeSerieCoordinada(g.c, e, p, 0) && l.Es(p, 'H')) {
    DejarComoNombre(e, p);
    return true;
  }
  if (v == g.Copula() && l.TextoElegido(v, "be") && !l.Es(p, 'F', 3) &&
      !((l.Es(p + 1, ',') || l.Es(p + 1, 'B', 1)) && l.Es(p + 2, 'F')) &&
      EsNombreDeSerieCoordinada(g.c, e, p, 1)) {
    // After "be" the series may really be an adjective followed by a new clause. The search starts
    // at p + 2 to step over a one-word link: with p = 5 and a link at 6, a subject starting at 7
    // lets the adjective rules go on.
    int32_t fin = -1;
    if (!l.Sujeto(1, p + 2, fin)) {
      DejarComoNombre(e, p);
      return true;
    }
  }
  return false;
}

// "entonces" before the consequent's first word when the condition asked for it.
void ReglaDeEntonces(TGrupoAdjetivo& g, int32_t p) {
  TRegGlobalIng* e = g.e;
  // An English "then" just before p already stands for the link, so nothing is added. Otherwise
  // the comma comes from the English text if it has one there, and from the inserted text if not,
  // so only one is written.
  if (!g.l.PrimerTexto(p - 1, "then") && e->IndicadorThen3 != 0) {
    g.l.Anteponer(p, g.l.PrimerTexto(p - 1, ",") ? "entonces" : ", entonces");
  }
  // The flags are cleared even when no word was inserted, so a second call for the same condition
  // adds nothing. A caller that still needs the conditional flag must read it first.
  e->IndicadorClausulaCondicional = 0;
  e->IndicadorThen2 = 0;
  e->IndicadorThen3 = 0;
  e->ConsecuenteIniciado = 1;
}

// The consequent begins at p after a closed condition.
void AbrirConsecuente(TGrupoAdjetivo& g, int32_t p) {
  TRegGlobalIng* e = g.e;
  e->ValorThen = 0;
  e->PosicionThen = p;
  // With -1 here, the closing rules cannot match the same word as a waiting consequent again.
  e->PosicionDeThen = -1;
  ReglaDeEntonces(g, p);
}

// The senses of the words read as adjectives, now that the clause is known.
void AjustarAdjetivosLeidos(TGrupoAdjetivo& g) {
  TRegGlobalIng* e = g.e;
  const uint8_t tipo = e->RanurasDeSujeto.TipoDeSujeto[e->NivelDeSujetoActual];
  const int32_t v = g.v;
  const bool verbo = g.Valida(v);
  // 255 is passed on as gender and number when the clause has no valid verb to agree with.
  const uint8_t genero = verbo ? ObtenerGeneroAcepcion(e, v, e->AcepcionElegida[v]) : 255;
  const int32_t numero = verbo ? ObtenerNumeroAcepcion(e, v, e->AcepcionElegida[v]) : 255;
  const int32_t cuenta = e->NumeroDeAdjetivosDelGrupo;
  for (int32_t i = 0; i < cuenta && i < kEntradasPorPalabra; ++i) {
    const int32_t w = e->AdjetivosDelGrupo[i];
    // Going back to an earlier word clears letters but does not take words off the list, so
    // entries no longer assigned as 'A' are skipped here.
    if (!g.Valida(w) || e->LetrasAsignadas[w] != 'A') continue;
    const bool participio = ObtenerTiempoVerbalAcepcion(e, w, e->AcepcionElegida[w]) == 20;
    // The order keeps the kind of reading already chosen: a word read with tense 20 tries 20
    // before 0, any other word tries 0 before 20.
    const bool hallado = (participio && PuedeSerCategoriaEnTiempoYPersona(g.c, e, w, tipo, 20)) ||
                         PuedeSerCategoriaEnTiempoYPersona(g.c, e, w, tipo, 0) ||
                         PuedeSerCategoriaEnTiempoYPersona(g.c, e, w, tipo, 20);
    if (hallado) {
      const int32_t sentido = e->AcepcionEncontrada;
      e->AcepcionElegida[w] = static_cast<uint8_t>(sentido);
      // A tense-20 reading with complement 1 gives way to a plain adjective form when the word has
      // one. Forma replaces AcepcionEncontrada, which is why the earlier value was copied to
      // sentido.
      if (ObtenerComplementoAcepcion(e, w, sentido) == 1 &&
          ObtenerTiempoVerbalAcepcion(e, w, sentido) == 20 && g.l.Forma(w, 'A', 0)) {
        e->AcepcionElegida[w] = static_cast<uint8_t>(e->AcepcionEncontrada);
      }
    }
    PonerConcordanciaDeComodin(g.c, e, w, e->AcepcionElegida[w], tipo, genero, numero);
  }
  // The list is emptied so that the next group does not adjust these words again.
  e->NumeroDeAdjetivosDelGrupo = 0;
}

// A preposition after the predicate: left to the caller under inverted order, else committed
// without a category. Answers the point to go on with, or kCierre to go on with the closing.
TPuntoDelGrupo PreposicionTrasPredicado(TGrupoAdjetivo& g) {
  TRegGlobalIng* e = g.e;
  const int32_t p = g.P();
  if (e->NivelDeSujetoActual == 1 || g.l.Es(p, 'C')) return TPuntoDelGrupo::kCierre;
  // r is still set at this point, so ending with 3 keeps the adjectives and hands the preposition
  // over uncommitted.
  if (e->OrdenInvertido > 0) {
    g.out = 3;
    return TPuntoDelGrupo::kFin;
  }
  if (!ConfirmarPalabraSinCategoria(g.c, e)) return g.Fallo();
  return TPuntoDelGrupo::kCierre;
}

}  // namespace

// Saves what TerminarGrupo needs to undo a failed group: the start word, the pass count and the
// quantifier position. It must run before any rule moves the current word. In m and d, -1 means
// there is nothing to put back.
TPuntoDelGrupo PrepararGrupo(TGrupoAdjetivo& g) {
  TRegGlobalIng* e = g.e;
  g.cuantificador = e->PosicionDeCuantificador;
  g.m = -1;
  g.modoDeM = 0;
  g.d = -1;
  g.out = 0;
  g.a = -1;
  g.s = g.P();
  g.n = e->PasesSinConfirmar;
  g.grado = 1;
  return TPuntoDelGrupo::kCuantificadores;
}

TPuntoDelGrupo ReglasDeCierre(TGrupoAdjetivo& g) {
  TRegGlobalIng* e = g.e;
  const TLectorDeClausula& l = g.l;
  if (g.r == 0) {
    g.out = 0;
    return TPuntoDelGrupo::kFin;
  }
  const int32_t v = g.V();
  // "we are all" and the like: "todos nosotros" for the pronoun, nothing for "all".
  if (v > 0 && l.TextoElegido(v, "be") && l.Asignada(v + 1) == 'C' &&
      l.TextoElegido(v + 1, "all") && l.Asignada(v - 1) == 'F') {
    const char* todos = l.TextoElegido(v - 1, "we")     ? "todos nosotros"
                        : l.TextoElegido(v - 1, "you")  ? "todos ustedes"
                        : l.TextoElegido(v - 1, "they") ? "todos ellos"
                                                         : nullptr;
    if (todos != nullptr) {
      PonerTraduccionAcepcion(e, v + 1, e->AcepcionElegida[v + 1], "");
      PonerTraduccionAcepcion(e, v - 1, e->AcepcionElegida[v - 1], todos);
    }
  }
  // A comma or conjunction after the predicate that a new subject or no coordinated verb follows.
  int32_t p = g.P();
  // At subject level 0 the link counts when a subject starts right after it; at level 1, when no
  // coordinated-verb pattern applies. At other levels it stays uncommitted.
  bool enlace = false;
  if (e->IndicadorComplementoVerbal != 0 && (l.Es(p, ',') || l.Es(p, 'B', 1))) {
    int32_t fin = -1;
    if (e->NivelDeSujetoActual == 0) {
      enlace = l.Sujeto(1, p + 1, fin, 0, 1);
    } else if (e->NivelDeSujetoActual == 1) {
      uint8_t movido = 0;
      TPatronCoordinado patron;
      int32_t accion = 0;
      enlace = !AplicarReglasAlsoSelfPlease(g.c, e, movido, 0, patron, accion, 0, 0, p, v);
    }
  }
  e->PersonaDelVerbo = 0;
  if (enlace) {
    const bool coma = l.Es(p, ',');
    // The subject and verb tests above may have replaced AcepcionEncontrada, so the conjunction is
    // tested again just for its reading, which Confirmar needs.
    if (!coma) l.Es(p, 'B', 1);
    if (!g.Confirmar(coma ? ',' : 'B', e->AcepcionEncontrada)) return g.Fallo();
    // Marks that a link was committed; without it the rules below end the group before the final
    // restart.
    g.f = 1;
  }
  auto& rango = e->NivelesDeClausula[e->ProfundidadDeClausula].PosicionesDeNivel;
  // Only an empty level is filled, with the verb as both ends, so a range set earlier survives.
  if (g.g == 0 && rango[0] < 0 && rango[1] < 0) rango = {g.v, g.v};

  p = g.P();
  if (l.Es(p, 'G') && !l.PrimerTexto(p, "for") &&
      !(e->LetraLexica[p] == kLetraAbierta && l.PrimerTexto(p, "as"))) {
    int32_t largo = 0;
    auto& sentidos = e->PatronesDeTrabajo[1];
    if (ReconocerInfinitivoConTo(g.c, e, p - 1,
                                 std::span<uint8_t>(reinterpret_cast<uint8_t*>(sentidos.data()),
                                                    sentidos.size()),
                                 std::span<char>(e->PatronesDeTrabajo[0]), largo)) {
      e->TipoDeInfinitivoCopia = 0;
    } else if (!g.Complemento(p + 1, false, true) ||
               (e->VerboFinito == 0 && l.Serie(p, e->ModoDeClausula))) {
      const TPuntoDelGrupo siguiente = PreposicionTrasPredicado(g);
      // kCierre means "carry on below" here. Returning it to the loop would start these closing
      // rules again from the top.
      if (siguiente != TPuntoDelGrupo::kCierre) return siguiente;
    }
  }

  e->TipoDeInfinitivo = 3;
  e->TipoDeInfinitivoCopia = 3;
  e->IndicadorCopulativo = 1;
  e->VerboResuelto = 0;
  AjustarAdjetivosLeidos(g);

  // The clause restarts here, or the consequent of a condition begins.
  p = g.P();
  if (p == e->PosicionDeReinicioPendiente) {
    ReiniciarAnalisis(g.c, e, 1);
    // Cleared so that this restart happens once only.
    e->PosicionDeReinicioPendiente = -1;
    e->OrdenInvertido = 1;
    g.out = 2;
    return TPuntoDelGrupo::kFin;
  }
  if (e->IndicadorClausulaCondicional == 0 && p == e->PosicionDeThen) {
    const int32_t anterior = BuscarPalabraAnterior(e, p, 1);
    // The adjective just before the consequent is the predicate of "be", and its subcategory
    // decides between "ser" and "estar". This is done before AnalizarThen moves on to the new
    // clause.
    if (g.Valida(v) && l.PrimerTexto(v, "be") && g.Valida(anterior) &&
        l.Asignada(anterior) == 'A') {
      ElegirSerOEstar(g.c, e, v, ObtenerSubcategoriaAcepcion(e, anterior, l.Elegida(anterior)));
    }
    AnalizarThen(g.c, e, 0, g.out);
    // The answer of AnalizarThen only decides whether the position is kept; the caller gets 2
    // either way.
    if (g.out != 1) e->PosicionDeThen = -1;
    g.out = 2;
    return TPuntoDelGrupo::kFin;
  }
  if (HayItOThatAntes(e, v, g.Copula())) {
    int32_t fin = -1;
    if (!l.Sujeto(5, p, fin, 1, 1, 1)) {
      g.out = 0;
      return TPuntoDelGrupo::kFin;
    }
    // The restart reopens the clause level; the condition is read as it stood before it.
    const bool condicional = e->IndicadorClausulaCondicional != 0;
    ReiniciarAnalisis(g.c, e, 1);
    e->ClausulaSubjuntiva = 0;
    // Finds the predicate before the clause. In "it is clear that he goes", p is 4 and word 3 is
    // "that", so previa is 2; without "that", p is 3 and previa is again 2.
    int32_t previa = l.PrimerTexto(p - 1, "that") ? p - 2 : p - 1;
    // An adjective preceded by a 'C' word of subcategory 6 is passed over together with that word,
    // so previa 5 becomes 3.
    if (l.Asignada(previa) == 'A' && l.Asignada(previa - 1) == 'C' &&
        ObtenerSubcategoriaAcepcion(e, previa - 1, l.Elegida(previa - 1)) == 6) {
      previa -= 2;
    }
    e->PalabraAnterior = previa;
    // The subjunctive is the default after such a predicate. It stays off for a word with a
    // tense-20 adjective form and for the certainty adjectives: "clear" leaves it off.
    if (!l.Forma(previa, 'A', 20) && !AfirmaCerteza(e, l, previa, v)) e->ClausulaSubjuntiva = 1;
    if (!(l.Asignada(p - 1) == 'B' &&
          ObtenerSubcategoriaAcepcion(e, p - 1, l.Elegida(p - 1)) == 2)) {
      if (!condicional) e->InicioDeSujeto = p;
      g.r = 1;
    }
    AbrirConsecuente(g, p);
    g.out = 2;
    return TPuntoDelGrupo::kFin;
  }
  // No link was committed, so no new clause begins; the group ends with r still set and is kept.
  if (g.f == 0) {
    g.out = 0;
    return TPuntoDelGrupo::kFin;
  }
  g.r = g.CopulaEsVerbo() ? 1 : 0;
  // Read before the restart, as in the branch above. The comma just before p shows that the
  // condition has closed; a comma at word 0 does not count.
  const bool trasCondicion =
      e->IndicadorClausulaCondicional != 0 && p - 1 > 0 && l.Asignada(p - 1) == ',';
  ReiniciarAnalisis(g.c, e, 1);
  if (trasCondicion) {
    e->ClausulaSubjuntiva = 0;
    AbrirConsecuente(g, p);
  }
  g.out = 2;
  return TPuntoDelGrupo::kFin;
}

namespace {

// The full Spanish form of a shortened adjective ("gran" -> "grande", "buen" -> "buena").
void CompletarAdjetivoApocopado(TGrupoAdjetivo& g, int32_t q) {
  TRegGlobalIng* e = g.e;
  const int32_t sentido = e->AcepcionElegida[q];
  TTira texto{1, 1};
  ObtenerTextoTraduccionAcepcion(e, q, sentido, texto);
  // A translation without data is read as empty text, matches none of the short forms and is left
  // as it is.
  const char* t = texto.Data != nullptr ? texto.Data : "";
  const int32_t v = g.V();
  // The clause verb supplies the gender, so "primer" becomes "primera" when its reading has gender
  // 2 and "primero" otherwise, also when there is no valid verb. "gran" has one full form for
  // both.
  const bool femenino =
      g.Valida(v) && ObtenerGeneroAcepcion(e, v, e->AcepcionElegida[v]) == 2;
  std::string completo;
  if (std::strcmp(t, "gran") == 0) {
    completo = "grande";
  } else if (std::strcmp(t, "mal") == 0 || std::strcmp(t, "primer") == 0 ||
             std::strcmp(t, "buen") == 0) {
    completo = std::string(t) + (femenino ? "a" : "o");
  } else if (std::strcmp(t, "san") == 0) {
    completo = "santo";
  } else {
    return;
  }
  PonerTraduccionAcepcion(e, q, sentido, completo.c_str());
}

// The current word goes back to q: the words committed from q on are committed no more.
void VolverA(TGrupoAdjetivo& g, int32_t q) {
  // The old current word is read before it is overwritten, because it bounds the clearing. Going
  // back from 5 to 3 clears the letters of words 3, 4 and 5; their chosen readings are not reset.
  TRegGlobalIng* e = g.e;
  const int32_t hasta = g.P();
  for (int32_t i = q; i <= hasta && i <= kUltimaPalabra; ++i) {
    if (i >= 0) e->LetrasAsignadas[i] = '\0';
  }
  e->PalabraActual = q;
}

}  // namespace

TPuntoDelGrupo TerminarGrupo(TGrupoAdjetivo& g) {
  TRegGlobalIng* e = g.e;
  // On failure the quantifier, the mood of m and the clause level d are put back before any retry,
  // so the retry does not start from the failed attempt's values.
  if (g.r == 0) {
    e->PosicionDeCuantificador = g.cuantificador;
    if (g.m >= 0) PonerModoDePersonaAcepcion(e, g.m, e->AcepcionElegida[g.m], g.modoDeM);
    if (g.d >= 0) e->NivelesDeClausula[g.d].PosicionesDeNivel = {-1, -1};
    // A group that changed the tense of word w gets one more try, from the participle rules, with
    // the old tense restored. wRepuesta must be set first, or a second failure would loop forever.
    if (g.w >= 0 && !g.wRepuesta) {
      g.wRepuesta = true;
      PonerTiempoVerbalAcepcion(e, g.w, g.sentidoDeW, static_cast<uint8_t>(g.formaDeW));
      VolverA(g, g.w);
      return TPuntoDelGrupo::kParticipios;
    }
    // Skipped when the current word already lies before the group's start, since going "back" to s
    // would then move it forward.
    if (g.P() >= g.s) {
      e->PasesSinConfirmar = g.n;
      VolverA(g, g.s);
    }
    return TPuntoDelGrupo::kSalida;
  }
  e->PersonaPendienteEn = -1;
  AbrirNivelDeClausula(g.c, e);
  // Short forms such as "buen" stand only before a noun, while a predicate needs "bueno". Only
  // committed adjectives of subcategory 9 or 10 from the start up to the current word are
  // completed.
  for (int32_t q = g.s; q >= 0 && q < g.P(); ++q) {
    if (e->LetrasAsignadas[q] != 'A') continue;
    const int32_t sub = ObtenerSubcategoriaAcepcion(e, q, e->AcepcionElegida[q]);
    if (sub == 9 || sub == 10) CompletarAdjetivoApocopado(g, q);
  }
  return TPuntoDelGrupo::kSalida;
}

// Runs from the given point until kSalida and returns r. A step that wants to stop must answer
// kFin, not kSalida, or TerminarGrupo would be skipped with its restoring and completing. Each new
// point needs its own case: without one, punto would never change and the loop would not end.
uint8_t EjecutarGrupo(TGrupoAdjetivo& g, TPuntoDelGrupo desde) {
  using P = TPuntoDelGrupo;
  P punto = desde;
  while (punto != P::kSalida) {
    switch (punto) {
      case P::kPreparacion: punto = PrepararGrupo(g); break;
      case P::kCuantificadores: punto = ReglasDeCuantificadores(g); break;
      case P::kComplemento: punto = ComprobarComplemento(g); break;
      case P::kParticipios: punto = ReglasDeParticipios(g); break;
      case P::kGrado: punto = ReglasDeGrado(g); break;
      case P::kEleccion: punto = ElegirLecturaAdjetiva(g); break;
      case P::kBucleDeParticipio: punto = BucleDeParticipio(g); break;
      case P::kBucleDeAdverbio: punto = BucleDeAdverbio(g); break;
      case P::kPasoFinal: punto = PasoFinalDeParticipio(g); break;
      case P::kGenerales: punto = ReglasGenerales(g); break;
      case P::kComaYConjuncion: punto = ComaAnteConjuncion(g); break;
      case P::kCoordinacion: punto = PatronDeCoordinacion(g); break;
      case P::kMultipalabra: punto = MultipalabraAnteVerbo(g); break;
      case P::kConfirmarAdjetivo: punto = ConfirmarAdjetivo(g); break;
      case P::kPronombre: punto = PronombreDeSubcategoria3(g); break;
      case P::kCierre: punto = ReglasDeCierre(g); break;
      case P::kFin: punto = TerminarGrupo(g); break;
      case P::kSalida: break;
    }
  }
  return g.r;
}

int32_t AplicarReglasBothEnoughOwn(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t v, int32_t& salida) {
  if (estado == nullptr) return 0;
  TGrupoAdjetivo g(contexto, estado, v, salida);
  // Giving up here returns 0 before any rule has run and leaves the caller's salida as it was.
  if (RenunciaAntesDeLasReglas(g)) return 0;
  const bool modoActivo = estado->ModoDeClausula > 0 && estado->ClaseDeClausula == 1;
  // The clause mode counts only when it is positive and the clause class is 1; otherwise -1 stands
  // for none.
  g.numero = modoActivo ? estado->ModoDeClausula : -1;
  const char letra = estado->LetraPendiente;
  const int32_t acepcion = estado->AcepcionPendiente;
  const uint8_t r = EjecutarGrupo(g, TPuntoDelGrupo::kPreparacion);
  // The pending letter and reading go back only when the group did nothing at all. With r 0 but a
  // nonzero salida, the values set during the run stay for the caller.
  if (r == 0 && salida == 0) {
    estado->LetraPendiente = letra;
    estado->AcepcionPendiente = acepcion;
  }
  return r;
}

}  // namespace parlino
