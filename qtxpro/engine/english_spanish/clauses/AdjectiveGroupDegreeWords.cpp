// The adjective group's first rules and its degree words: a gerund not to take, "all" and "both"
// before an adjective phrase, degree adverbs before adjectives and patterns, "much" before a
// comparative, "quite"/"still" before "for", and adjectives of subcategory 9 ("not", "no").
#include <cstring>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveGroupRules.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/SmallClauseTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/word_order/ObjectInfinitiveVerbs.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

// Texts are tried in list order and the first match ends the search; an empty list answers false.
bool LeeAlguno(const TLectorDeClausula& l, int32_t p, std::initializer_list<const char*> textos) {
  for (const char* t : textos) {
    if (l.Texto(p, t)) return true;
  }
  return false;
}

// "much" before "better", "worst" or an adjective with the special mark: "mucho".
void MuchoAnteComparativo(TGrupoAdjetivo& g, int32_t p) {
  TRegGlobalIng* e = g.e;
  // The translation is changed on the pending sense of p, so callers must set that sense with
  // Pendiente first. Both callers do so just before the call.
  const int32_t pendiente = e->AcepcionPendiente;
  if (!g.l.PrimerTexto(p, "much") || !g.l.Es(p + 1, 'A')) return;
  const int32_t comparativo = e->AcepcionEncontrada;
  // Texts are compared as well as the mark, so "better" and "worst" pass even when their mark is
  // 0. The commit stays with the caller; this step only changes the translation of the pending
  // sense.
  if (ObtenerMarcaEspecialAcepcion(e, p + 1, comparativo) > 0 ||
      EsTextoInglesAcepcion(e, p + 1, comparativo, "better") ||
      EsTextoInglesAcepcion(e, p + 1, comparativo, "worst")) {
    PonerTraduccionAcepcion(e, p, pendiente, "mucho");
  }
}

// A verb group after the adjective at p (adverbs and an agreeing verb, or a complement and then
// the verb).
bool GrupoVerbalTrasAdjetivo(TGrupoAdjetivo& g, int32_t p) {
  // g.numero is narrowed to uint8_t in the second test, where -1 would turn into 255, so the
  // caller must rule out negative values first. ComprobarComplemento does this with its numero >=
  // 0 test.
  if (g.l.Serie(p, g.numero)) return true;
  int32_t fin = p + 1;
  return BuscarFinDeComplemento(g.c, g.e, true, fin, static_cast<uint8_t>(g.numero), 0) &&
         g.l.GrupoVerbal(fin);
}

// The word at q is an adjective that takes a degree adverb before it (qualifying, of a
// subcategory above 8, or "better"); `x` gets its sense.
bool AdjetivoDeGradoTrasAdverbio(const TGrupoAdjetivo& g, int32_t q, int32_t& x) {
  const TLectorDeClausula& l = g.l;
  TRegGlobalIng* e = g.e;
  if (l.Es(q, 'A')) {
    // The first block judges the adjective sense that is found first; the later test looks for
    // another sense that fits. A word whose first sense has subcategory 4 fails here unless it is
    // "better", but still passes below if it also has a sense of subcategory 1 or above 8. When
    // the answer is false, x is left as the caller set it.
    const int32_t sub = ObtenerSubcategoriaAcepcion(e, q, e->AcepcionEncontrada);
    if (sub == 1 || sub > 8 || l.Texto(q, "better")) {
      x = e->AcepcionEncontrada;
      return true;
    }
  }
  if (l.Es(q, 'A', 1) || l.Mayor(q, 'A', 8)) {
    x = e->AcepcionEncontrada;
    return true;
  }
  return false;
}

// pendienteDeRegla12 says whether the pending sense may itself be tested for subcategory 9. With
// false, just the word's own 'A' 9 reading counts.
TPuntoDelGrupo AdjetivoDeSubcategoria9(TGrupoAdjetivo& g, bool pendienteDeRegla12);

}  // namespace

// The rules run in order and the first one that applies decides. kComplemento is the answer both
// after a commit and when no rule applied, so it does not tell the caller whether a word was
// taken. The "all" rule is the exception: after its commit the remaining rules go on with the next
// word.
TPuntoDelGrupo ReglasDeCuantificadores(TGrupoAdjetivo& g) {
  TRegGlobalIng* e = g.e;
  const TLectorDeClausula& l = g.l;
  int32_t p = g.P();
  // A gerund that the noun rules or the predicate chain take.
  if (l.Es(p, 'M') && !(p > 0 && l.Es(p - 1, 'C', 6))) {
    // The gerund is given up when it stands at the predicate chain's position, or when the next
    // word can be an adjective, an article or a pronoun of subcategory 2. The p > 0 guard above
    // keeps the look at p - 1 from going below word 0.
    if (p == e->PosicionCadenaDePredicados || l.Es(p + 1, 'A') || l.Es(p + 1, 'I') ||
        l.Es(p + 1, 'F', 2)) {
      g.r = 0;
      return TPuntoDelGrupo::kFin;
    }
  }
  // "all" before an adjective phrase.
  if (l.Es(p, 'C') && l.Texto(p, "all")) {
    // The sense is kept now because AcepcionEncontrada holds the result of the latest test, and
    // the commit below needs the sense of "all".
    const int32_t sentido = e->AcepcionEncontrada;
    if (!g.Adjetival(p + 1)) {
      g.r = 0;
      return TPuntoDelGrupo::kFin;
    }
    if (!g.Confirmar('C', sentido)) return g.Fallo();
    // The commit moves the current word on, so p is read again. If "all" stood at 5, the rules
    // below work from 6.
    p = g.P();
  }
  // "both".
  if (l.Es(p, 'A') && l.Texto(p, "both") && g.Adjetival(p + 1)) {
    if (!g.ConfirmarComo('A')) return g.Fallo();
    return TPuntoDelGrupo::kComplemento;
  }
  // A degree word before an adjective and an article: the noun rules read it.
  if (l.Es(p, 'C', 6) && LeeAlguno(l, p, {"that", "as", "too", "so", "this"}) &&
      (g.Patron("CAI", "002", 3) || g.Patron("AI", "02", 2))) {
    g.r = 0;
    return TPuntoDelGrupo::kFin;
  }
  // A degree adverb before an adjective phrase.
  int32_t fin = -1;
  if (l.Es(p, 'C', 6) && l.Adjetival(p + 1, fin)) {
    bool sigue = true;
    // When the word at fin can be a noun, the adverb is kept in three cases: it is "so", the
    // linking verb is the clause verb, or the word at fin is gradable and "that" or "as" follows.
    // For "as good as" with p = 3, fin is 4 and the second "as" at 5 lets the rule go on.
    if (l.Es(fin, 'H') && !l.PrimerTexto(p, "so") && !g.CopulaEsVerbo()) {
      const bool gradual =
          PuedeSerCategoriaConAtributoIndexado(g.c, e, fin, 'A', 3, 1) || l.PrimerTexto(fin, "good");
      sigue = gradual && l.Es(fin + 1, 'B', 2) && LeeAlguno(l, fin + 1, {"that", "as"});
    }
    if (sigue && l.Es(p, 'F')) {
      // A degree word that can also be a pronoun needs more proof: the word at fin must not read
      // as an adverb, unless the linking verb is the clause verb. A "that" answered by a second
      // "that" after the adjective skips this check.
      if (!(l.Texto(p, "that") && l.Es(fin + 1, 'B', 2) && l.Texto(fin + 1, "that"))) {
        sigue = !l.Es(fin, 'C') || g.CopulaEsVerbo();
      }
    }
    if (sigue) {
      g.grado = 0;
      // The test is repeated for its side effect. The checks above moved AcepcionEncontrada to
      // other words, and Pendiente must receive the adverb sense of p.
      l.Es(p, 'C', 6);
      l.Pendiente('C', e->AcepcionEncontrada);
      if (EsPalabraIndeterminada(e, p, 'C')) MuchoAnteComparativo(g, p);
      if (!l.Confirmar()) return g.Fallo();
      return TPuntoDelGrupo::kComplemento;
    }
  }
  // Articles, possessives and determiner adjectives are the noun rules'.
  if (l.Es(p, 'I') || l.Es(p, 'A', 2) || l.PrimerTexto(p, "her")) return TPuntoDelGrupo::kCierre;
  if (l.Es(p, 'A', 8) && l.Frase(p + 1, fin, 1, 0)) {
    // A phrase of more than one word whose last noun has plural type 3 is not handed over; the
    // checks below then decide.
    if (!(fin > p + 1 && l.Es(fin, 'H') &&
          ObtenerTipoPluralAcepcion(e, fin, e->AcepcionEncontrada) == 3)) {
      return TPuntoDelGrupo::kCierre;
    }
  }
  if (PuedeSerCategoriaConTipo(g.c, e, p, 'A', 14) && l.Frase(p, 0, 0)) {
    return TPuntoDelGrupo::kCierre;
  }
  if (l.Es(p, 'A', 4)) {
    // An adjective of subcategory 4 stays with this group only before one of these followers. An
    // adverb counts as one only if no noun phrase starts at it.
    const bool sigue = l.Es(p + 1, 'N') || (l.Es(p + 1, 'C') && !l.Frase(p + 1, 1, 0)) ||
                       l.Es(p + 1, 'G') || l.Es(p + 1, 'B') || l.Es(p + 1, ',');
    if (!sigue) return TPuntoDelGrupo::kCierre;
  }
  // The adverb test comes after the adjective test so that the adverb sense is the one handed to
  // EsAdverbioStillEvenOnlyJust.
  if (l.Es(p, 'A') && l.Es(p, 'C') && EsAdverbioStillEvenOnlyJust(e, p, e->AcepcionEncontrada) &&
      l.Frase(p + 1, 0, 0)) {
    return TPuntoDelGrupo::kCierre;
  }
  return TPuntoDelGrupo::kComplemento;
}

// A preposition that has its complement closes the group at once, with g.r as the earlier rules
// left it. Otherwise an adjective is committed when a verb group follows it, and the rest goes on
// to the participle rules.
TPuntoDelGrupo ComprobarComplemento(TGrupoAdjetivo& g) {
  TRegGlobalIng* e = g.e;
  const TLectorDeClausula& l = g.l;
  const int32_t p = g.P();
  if (l.Es(p, 'G') && g.Complemento(p + 1)) return TPuntoDelGrupo::kCierre;
  // An adjective before a verb group.
  if (g.numero >= 0 && l.Es(p, 'A')) {
    const int32_t v = g.V();
    // After a chosen "be", a word that also reads as 'L' with an object and infinitive sense must
    // not be committed as an adjective here. Valida comes first because v may not be a usable
    // position.
    const bool pasiva = g.Valida(v) && l.TextoElegido(v, "be") && l.Es(p, 'L') &&
                        EsAcepcionVerboConObjetoEInfinitivo(e, p, e->AcepcionEncontrada);
    if (!pasiva && GrupoVerbalTrasAdjetivo(g, p)) {
      if (!g.ConfirmarComo('A')) return g.Fallo();
      g.r = 1;
      return TPuntoDelGrupo::kCierre;
    }
  }
  return TPuntoDelGrupo::kParticipios;
}

TPuntoDelGrupo ReglasDeGrado(TGrupoAdjetivo& g) {
  TRegGlobalIng* e = g.e;
  const TLectorDeClausula& l = g.l;
  const int32_t p = g.P();
  // Conjunctions and "but" are sent on even if they also read as adverbs. The adverb test follows
  // the conjunction test, so the sense saved next belongs to the adverb.
  if (l.Es(p, 'B') || !l.Es(p, 'C') || l.Texto(p, "but")) return TPuntoDelGrupo::kEleccion;
  const int32_t adverbio = e->AcepcionEncontrada;
  const int32_t copula = g.Copula();

  // "quite" and "still" before "for".
  const bool antesDeFor =
      l.EnRango(p + 1, 'C', 1, 2) || (l.Es(p + 1, 'G') && g.Complemento(p + 2));
  if (antesDeFor && l.Es(p, 'C') &&
      (EsAdverbioStillEvenOnlyJust(e, p, e->AcepcionEncontrada) || l.Texto(p, "quite"))) {
    if (l.Es(p + 1, 'G') && l.Texto(p + 1, "for")) {
      const uint8_t para = BuscarAcepcionPorTraduccion(e, p + 1, "para", 'G');
      // 255 means that the preposition has no "para" sense; then neither the preposition nor the
      // linking verb is touched. Otherwise the letter is fixed together with the sense.
      if (para != 255) {
        e->AcepcionPreseleccionada[p + 1] = para;
        e->LetraLexica[p + 1] = 'G';
        ElegirSerOEstar(g.c, e, copula, 2);
      }
      g.r = 0;
      return TPuntoDelGrupo::kFin;
    }
    ElegirSerOEstar(g.c, e, copula, 1);
    return TPuntoDelGrupo::kFin;
  }

  // A degree adverb before an adjective phrase (second form).
  if (!g.Adjetival(p + 1)) return TPuntoDelGrupo::kEleccion;
  // The saved sense is used because the "for" tests above have moved AcepcionEncontrada.
  l.Pendiente('C', adverbio);
  if (l.Forma(p + 1, 'A', 20) && EsVerboConOracionQue(e, p + 1, e->AcepcionEncontrada)) {
    if (g.a < 0) g.a = p + 1;
    if (!l.Confirmar()) return g.Fallo();
    // The participle reading, not whichever adjective reading comes first.
    const int32_t q = g.P();
    const int32_t participio =
        l.Forma(q, 'A', tiempo::kParticipio) ? e->AcepcionEncontrada : e->AcepcionPendiente;
    if (!g.Confirmar('A', participio)) return g.Fallo();
    g.r = 1;
    // If g.a was set just above, g.a - 1 is the degree adverb itself: with p = 4, g.a is 5 and
    // word 4 is adjusted. If an earlier round set g.a, the word before that first adjective is
    // adjusted instead.
    AjustarSubclaseDePalabra(g.c, e, g.a - 1, 1);
    // A joining word is committed only when an adjective phrase follows it. The position is read
    // again for the comma test, since the conjunction may have been taken.
    if (g.Adjetival(g.P() + 1) && l.Es(g.P(), 'B', 1) && !g.ConfirmarComo('B', 1)) return g.Fallo();
    if (g.Adjetival(g.P() + 1) && l.Es(g.P(), ',') && !g.ConfirmarComo(',')) return g.Fallo();
    return TPuntoDelGrupo::kComplemento;
  }
  if (l.Es(p, 'A') && l.Es(p + 1, 'H') && !l.Es(p + 1, 'M') && l.PrimerTexto(p, "good")) {
    int32_t fin = -1;
    if (!EsBeConAdjetivoDePersona(g.c, e, g.v, p) || !l.Sujeto(1, p + 1, fin, 1, 1, 1)) {
      g.r = 0;
      return TPuntoDelGrupo::kCierre;
    }
  }

  // Adverbs of class 1 or subcategory 8.
  const bool clase1 = l.Subclase(p, 'C', 1) || l.Es(p, 'C', 8);
  if (!clase1 || l.Texto(p, "but")) return AdjetivoDeSubcategoria9(g, false);
  l.Pendiente('C', e->AcepcionEncontrada);
  if (l.Es(p, 'A') && EsPalabraIndeterminada(e, p, 'A')) MuchoAnteComparativo(g, p);

  if (g.Patron(",C", "00", 1) || g.Patron("BC", "10", 1)) {
    if (l.Serie(p + 2, e->ModoDeClausula)) return TPuntoDelGrupo::kEleccion;
    if (g.a < 0) g.a = p;
    if (!g.ConfirmarConPatron()) return g.Fallo();
    return TPuntoDelGrupo::kComplemento;
  }
  const int32_t v = g.V();
  // A subject found at q counts only if HayItOThatAntes also accepts the verb and the linking
  // verb.
  auto sujetoTras = [&](int32_t q) {
    int32_t fin = -1;
    return l.Sujeto(1, q, fin, 0, 1) && HayItOThatAntes(e, v, copula);
  };
  if (g.Patron("CA", "00", 0) || g.Patron("AB", "01", 2) || g.Patron("A,", "00", 2)) {
    bool tomar = false;
    bool probarSujeto = false;
    int32_t fin = -1;
    if (l.Es(p + 3, 'B', 2)) {
      tomar = true;
    } else if (g.patron[0] == '\0') {
      (l.Frase(p + 3, 1, 0) ? probarSujeto : tomar) = true;
    } else {
      (l.Frase(p + 3, fin, 1, 0) && fin > p + 3 ? probarSujeto : tomar) = true;
    }
    if (probarSujeto) tomar = sujetoTras(p + 3);
    if (tomar) {
      if (g.a < 0) g.a = p;
      // With no adjective phrase at p + 3, a two-letter pattern is cut to its first letter, so
      // "AB" becomes "A" and the conjunction is not committed with it.
      if (std::strlen(g.patron) == 2 && !g.Adjetival(p + 3)) {
        e->PersonaDelVerbo = 0;
        g.patron[1] = '\0';
      }
      if (!g.ConfirmarConPatron()) return g.Fallo();
      g.r = 1;
      return TPuntoDelGrupo::kComplemento;
    }
  }
  if (l.Frase(p, 0, 0) && !sujetoTras(p)) return AdjetivoDeSubcategoria9(g, true);
  int32_t x = 0;
  if (!AdjetivoDeGradoTrasAdverbio(g, p + 1, x)) return AdjetivoDeSubcategoria9(g, true);
  bool y = false;
  if ((l.Es(p + 2, 'A') && !l.Mayor(p + 2, 'B', 1)) || l.Es(p + 2, 'H')) {
    if (l.Frase(p + 2, 1, 0)) {
      if (!sujetoTras(p + 2)) return TPuntoDelGrupo::kCierre;
      // y remembers that the following noun phrase is a clause subject. The adverb and the
      // adjective may still be committed, but the answer is then kCierre instead of kEleccion.
      y = true;
    }
  }
  if ((l.PrimerTexto(p, "so") || l.PrimerTexto(p, "too") || l.PrimerTexto(p, "that") ||
       l.Es(p, 'A', 2)) &&
      l.Es(p + 2, 'I', 2)) {
    // This is the order of "too big a": degree word, adjective, article. It returns before the
    // commit, so the pending adverb is not taken.
    e->PalabraFijada = copula;
    return TPuntoDelGrupo::kCierre;
  }
  if (!l.Confirmar()) return g.Fallo();
  if (g.Valida(v) && (v != copula || !l.PrimerTexto(copula, "be")) && l.Es(g.P(), 'C')) {
    if (!g.ConfirmarComo('C')) return g.Fallo();
    g.r = 1;
    return TPuntoDelGrupo::kCierre;
  }
  // A conjunction of subcategory above 1 after the adjective leaves the adjective uncommitted for
  // the next rules. Otherwise x is used, because the tests in between have moved
  // AcepcionEncontrada.
  if (!l.Mayor(g.P() + 1, 'B', 1)) {
    if (g.a < 0) g.a = g.P();
    if (!g.Confirmar('A', x)) return g.Fallo();
    g.r = 1;
    g.d = e->ProfundidadDeClausula;
    auto& rango = e->NivelesDeClausula[g.d].PosicionesDeNivel;
    // The range is written only while both ends are negative, that is, unset, so a range already
    // recorded at this depth is kept.
    if (rango[0] < 0 && rango[1] < 0) rango = {g.v, g.a};
    g.g = 1;
  }
  return y ? TPuntoDelGrupo::kCierre : TPuntoDelGrupo::kEleccion;
}

namespace {

// An adjective of subcategory 9 ("not", "no" read as adjectives): the clause verb's person mode
// becomes 1 while the group holds, and after a "but" that "but" reads "pero".
TPuntoDelGrupo AdjetivoDeSubcategoria9(TGrupoAdjetivo& g, bool pendienteDeRegla12) {
  TRegGlobalIng* e = g.e;
  const TLectorDeClausula& l = g.l;
  const int32_t p = g.P();
  bool nueve = false;
  if (pendienteDeRegla12) {
    nueve = ObtenerSubcategoriaAcepcion(e, p, e->AcepcionPendiente) == 9;
  }
  if (!nueve && l.Es(p, 'A', 9)) {
    l.Pendiente('A', e->AcepcionEncontrada);
    nueve = true;
  }
  if (!nueve) return TPuntoDelGrupo::kEleccion;
  const int32_t v = g.V();
  if (g.b < 0 && v >= 0) {
    // The verb position and its old person mode are saved before the mode is overwritten, because
    // the group must be able to put them back if it ends up taking nothing.
    g.m = v;
    g.modoDeM = ObtenerModoDePersonaAcepcion(e, v, e->AcepcionElegida[v]);
    PonerModoDePersonaAcepcion(e, v, e->AcepcionElegida[v], 1);
    const bool negacion = l.PrimerTexto(p, "not") || l.PrimerTexto(p, "no");
    const bool hecho = negacion ? ConfirmarPalabraSinCategoria(g.c, e) : l.Confirmar();
    if (!hecho) return g.Fallo();
    return TPuntoDelGrupo::kComplemento;
  }
  if (!l.Confirmar()) return g.Fallo();
  if (g.b >= 0) {
    // g.b is the "but" or "yet" that PatronDeCoordinacion committed, so its chosen sense is
    // replaced directly. If it has no "pero" sense (255), the earlier choice stands.
    const uint8_t pero = BuscarAcepcionPorTraduccion(e, g.b, "pero", 'B');
    if (pero != 255) e->AcepcionElegida[g.b] = pero;
  }
  return TPuntoDelGrupo::kComplemento;
}

}  // namespace

}  // namespace parlino
