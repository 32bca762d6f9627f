// The adjective group's general rules: the adjective's sense against a participle reading,
// multiword adjectives, adjectives before gerunds and noun phrases, "enough" ("lo
// suficientemente"), coordinated adjectives with "sino"/"pero" for "but"/"yet", the "own" forms
// and a pronoun of subcategory 3.
#include <cstring>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveGroupRules.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseJoins.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseOpeners.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

// Subcategory 9 itself fails here, since Mayor asks for a higher one: 1 and 10 pass, 9 does not.
bool AdjetivoDeGrado(const TLectorDeClausula& l, int32_t q) {
  return l.Es(q, 'A', 1) || l.Mayor(q, 'A', 9);
}

// q is an adjective whose noun phrase reaches beyond it.
bool AdjetivoConFraseMasAlla(const TLectorDeClausula& l, int32_t q) {
  int32_t fin = -1;
  // A phrase that ends on q itself does not count, because then the adjective has nothing after it
  // to modify.
  return l.Es(q, 'A') && l.Frase(q, fin, 0, 0) && fin > q;
}

// The word at q is read as a verb rather than as an adjective.
bool PrefiereVerbo(const TGrupoAdjetivo& g, int32_t q) {
  const TLectorDeClausula& l = g.l;
  // The order sets the priority. A rank comparison in favour of the verb settles it; next, a noun
  // phrase running past q settles it for the adjective. Only then do the general preference and a
  // common verb reading with a complement after it decide.
  if (CompararRangoAdjetivoVerbo(g.c, g.e, q)) return true;
  if (AdjetivoConFraseMasAlla(l, q)) return false;
  return !PrefiereAdjetivoAVerbo(g.c, g.e, q, 2) || (l.Comun(q, 'K') && g.Complemento(q + 1));
}

// The adjective (or the comma the rules moved to) is committed with what is pending for it.
bool ConfirmarPendiente(TGrupoAdjetivo& g) {
  // Probes may have changed the pending sense, so g.z is set again while the adjective is still
  // the current word. If ComaAnteConjuncion already committed it, the comma is current and its own
  // pending sense must stay: with the adjective at 4, the current word is then 5.
  if (g.P() == g.adjetivo) g.l.Pendiente('A', g.z);
  return g.l.Confirmar();
}

// A multiword adjective was joined: the analysis starts again from its start.
TPuntoDelGrupo VolverAlInicio(TGrupoAdjetivo& g) {
  RestaurarInicioDeAnalisis(g.c, g.e);
  // The value equals kGrupoAdjetivoReiniciar. Positions read before the restart must not be used
  // afterwards, so callers return at once.
  g.out = 2;
  return TPuntoDelGrupo::kFin;
}

// Alternativa is tried only when the word has no sense translated as Espanol; nullptr means there
// is no second choice.
struct TFormaPropia {
  const char* Ingles;
  const char* Espanol;
  const char* Alternativa;
};
// The accented letter is written as a single byte, and a UTF-8 spelling would be a different
// string in the translation lookup. In this table only "your own" has an alternative, "suyo" after
// "tuyo".
constexpr TFormaPropia kFormasPropias[] = {
    {"my own", "m\xEDo", nullptr},          {"your own", "tuyo", "suyo"},
    {"his own", "suyo", nullptr},        {"her own", "suyo de ella", nullptr},
    {"its own", "suyo de ello", nullptr}, {"their own", "suyo de ellos", nullptr},
};

// "my own" ... "their own": the adjective sense translated as the possessive.
void ElegirFormaPropia(TGrupoAdjetivo& g, int32_t q, int32_t pendiente) {
  TRegGlobalIng* e = g.e;
  if (!EsPalabraIndeterminada(e, q, 'A')) return;
  for (const TFormaPropia& forma : kFormasPropias) {
    // `pendiente` must be the sense the word was committed with, since the English text is
    // compared on it.
    if (!EsTextoInglesAcepcion(e, q, pendiente, forma.Ingles)) continue;
    uint8_t sentido = BuscarAcepcionPorTraduccion(e, q, forma.Espanol, 'A');
    if (sentido == 255 && forma.Alternativa != nullptr) {
      sentido = BuscarAcepcionPorTraduccion(e, q, forma.Alternativa, 'A');
    }
    if (sentido != 255) {
      // The word is already committed when this runs, so changing the pending sense alone would
      // not reach it; the chosen sense is changed too.
      e->AcepcionPendiente = sentido;
      e->AcepcionElegida[q] = sentido;
    }
    // The first matching English form ends the search, even if no Spanish sense was found; the
    // committed sense then stays.
    return;
  }
}

}  // namespace

// Sets g.z and g.adjetivo, which the comma, coordination and commit steps rely on, so it must run
// before them. It closes the group itself, restarts the analysis, or passes the adjective on to
// the comma step while it is still pending.
TPuntoDelGrupo ReglasGenerales(TGrupoAdjetivo& g) {
  TRegGlobalIng* e = g.e;
  const TLectorDeClausula& l = g.l;
  const int32_t p = g.P();
  const int32_t v = g.V();
  int32_t fin = -1;
  // An adverb before an article.
  if ((l.Es(p + 1, 'I') || l.Es(p + 1, 'A', 2)) && l.Es(p, 'C') &&
      ObtenerComplementoAcepcion(e, p, e->AcepcionEncontrada) != 1) {
    if (!(EsBeConAdjetivoDePersona(g.c, e, g.v, p) && l.Sujeto(1, p + 1, fin, 1, 1, 1))) {
      g.r = 0;
      return TPuntoDelGrupo::kCierre;
    }
  }
  // The adjective's sense, a participle reading that ranks better.
  l.Es(p, 'A');
  g.z = e->AcepcionEncontrada;
  // A lower rank number is better, and a tie keeps the first sense. With ranks 2 for the first
  // sense and 1 for the participle, the participle is taken; with 2 and 2 it is not.
  if (l.Forma(p, 'A', 20) && e->AcepcionEncontrada != g.z &&
      ObtenerRangoAcepcion(e, p, e->AcepcionEncontrada) < ObtenerRangoAcepcion(e, p, g.z)) {
    g.z = e->AcepcionEncontrada;
  }
  g.adjetivo = p;
  l.Pendiente('A', g.z);
  // A multiword adjective.
  const int32_t extra = ObtenerPalabrasExtraAcepcion(e, p, g.z);
  // The join is the last operand because it acts on the words, so it must not run unless the other
  // tests pass. Senses starting with "all " are left out, the space being part of the four
  // characters compared.
  if (extra > 0 && g.Complemento(p + 1) && !l.Sujeto(1, p) &&
      !EmpiezaAcepcionCon(e, p, g.z, "all ", 4) && UnirExpresionDePalabraAbierta(g.c, e, p)) {
    // With one extra word, this looks at p + 1. If that word can be a preposition, the analysis
    // starts again; otherwise the expression is joined and the rules go on.
    if (l.Es(p + extra, 'G')) return VolverAlInicio(g);
    UnirExpresionDePalabra(g.c, e, p, 0);
  }
  if (l.Es(p + 1, 'M') && l.Es(p + 1, 'H') && !l.TextoElegido(v, "be")) {
    g.r = 0;
    return TPuntoDelGrupo::kCierre;
  }
  // An adjective before a gerund: the gerund stays open as a verb.
  if (l.Es(p + 1, 'M') && (!l.Es(p + 1, 'A') || !l.Frase(p + 2, 1, 0) ||
                           (l.Forma(p, 'A', 20) && l.Comun(p + 1, 'M')))) {
    if (!g.ConfirmarComo('A')) return g.Fallo();
    const int32_t q = g.P();
    // The commit made the gerund the current word. Its letter is fixed as a verb, while 250 leaves
    // the sense open, the value ElegirLecturaAdjetiva also treats as no fixed sense.
    if (EsPalabraIndeterminada(e, q, 'M')) {
      e->LetraLexica[q] = 'K';
      e->AcepcionPreseleccionada[q] = 250;
    }
    g.ReglaDeIt();
    return TPuntoDelGrupo::kCierre;
  }
  // A noun or an adverb after the adjective.
  bool coordinar = false;
  if (l.Es(p + 1, 'H') || l.Es(p + 1, 'C', 2)) {
    coordinar = true;
    if (!l.Es(p + 1, 'G')) {
      // The determiner's number is used only when the linking verb stands directly before the
      // group's first word; otherwise 0 is passed.
      const uint8_t numero =
          g.Copula() >= 0 && g.Copula() == g.s - 1 ? static_cast<uint8_t>(e->NumeroDeDeterminante)
                                                   : 0;
      const bool adverbio = l.Es(p + 1, 'C');
      const bool frase = l.Frase(p + 2, fin, 1, numero);
      const bool plural3 =
          frase && l.Es(fin, 'H') && ObtenerTipoPluralAcepcion(e, fin, e->AcepcionEncontrada) == 3;
      // An adverb with no noun phrase after it, or with one ending in a noun of plural type 3,
      // keeps the coordination path. In the other cases an adjective reading of p + 1 leaves that
      // path, unless the word is "all".
      if (!(adverbio && (plural3 || !frase))) {
        // Here "above 8": an adjective of subcategory 9 after the word leaves it to the
        // linking-verb and "enough" rules too.
        const bool adjetivo = l.Es(p + 1, 'A', 1) || l.Mayor(p + 1, 'A', 8);
        coordinar = !(adjetivo && !l.PrimerTexto(p + 1, "all"));
      }
    }
  }
  if (!coordinar) {
    // A linking "be" with a person subject.
    if (g.Copula() == v && (!l.Es(p, 'A') || l.Es(p, 'A', 1) || l.Mayor(p, 'A', 9)) &&
        EsBeConAdjetivoDePersona(g.c, e, g.v, p) && l.Sujeto(1, p + 1, fin, 1, 1, 1)) {
      const bool plural3 = l.EnRango(p, 'C', 1, 2) && l.Frase(p + 1, fin, 0, 0) && l.Es(fin, 'H') &&
                           ObtenerTipoPluralAcepcion(e, fin, e->AcepcionEncontrada) == 3;
      coordinar = !plural3;
    }
  }
  if (coordinar) return TPuntoDelGrupo::kComaYConjuncion;

  // "enough" after the adjective: "lo suficientemente" before it.
  g.r = 0;
  // A noun phrase after "enough" means that it belongs to that noun and not to the adjective, so
  // the rule is skipped.
  if (l.PrimerTexto(p + 1, "enough") && !l.Frase(p + 2, 1, 0)) {
    g.r = 1;
    // The prefix is added before the adjective is committed. "enough" is then committed without a
    // category because the prefix already carries its meaning: "big enough" gives "lo
    // suficientemente" before the adjective.
    l.Anteponer(p, "lo suficientemente");
    if (!g.Confirmar('A', g.z)) return g.Fallo();
    if (!ConfirmarPalabraSinCategoria(g.c, e)) return g.Fallo();
  }
  return TPuntoDelGrupo::kCierre;
}

TPuntoDelGrupo ComaAnteConjuncion(TGrupoAdjetivo& g) {
  TRegGlobalIng* e = g.e;
  const TLectorDeClausula& l = g.l;
  const int32_t p = g.P();
  // Cleared in each pass so that AdjetivoDeSubcategoria9 does not change a "but" left over from an
  // earlier coordination.
  g.b = -1;
  if (l.Es(p + 2, 'B', 1) && l.Es(p + 1, ',')) {
    if (!g.Confirmar('A', g.z)) return g.Fallo();
    // After the commit the comma is the current word; this test is run to find its sense, which
    // then becomes the pending one. If no adjective phrase is found from the next word, the group
    // closes with the comma uncommitted.
    l.Es(g.P(), ',');
    l.Pendiente(',', e->AcepcionEncontrada);
    if (!g.Adjetival(g.P() + 1)) {
      g.r = 1;
      return TPuntoDelGrupo::kCierre;
    }
  }
  return TPuntoDelGrupo::kCoordinacion;
}

// Looks for a second adjective after a comma or conjunction. g.j is the length of the link: 1 for
// the comma or conjunction alone, 2 with an adverb after it, 0 for none. With p = 4, ", big" puts
// the second adjective at 6 and ", very big" at 7.
TPuntoDelGrupo PatronDeCoordinacion(TGrupoAdjetivo& g) {
  TRegGlobalIng* e = g.e;
  const TLectorDeClausula& l = g.l;
  const int32_t p = g.P();
  const int32_t v = g.V();
  g.j = 0;
  auto enlace = [&] { return g.Patron(",", "0", 1) || g.Patron("B", "1", 1); };
  if (g.Valida(v) && enlace()) {
    char letras[kMaxLetrasDePatronDeSondeo + 1] = {};
    uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};
    std::memcpy(letras, g.patron, sizeof letras);
    std::memcpy(sentidos, g.sentidos, sizeof sentidos);
    uint8_t movido = 0;
    TPatronCoordinado coordinado;
    int32_t accion = 0;
    // The words are first tried as a coordinated verb. Both this trial and the verb preference
    // must agree; otherwise the saved pattern is put back and the adjective reading goes on.
    if (AplicarReglasAlsoSelfPlease(g.c, e, movido, 0, coordinado, accion, 0, 0, p + 1, v) &&
        PrefiereVerbo(g, p + 2)) {
      e->PersonaDelVerbo = 0;
      return TPuntoDelGrupo::kMultipalabra;
    }
    std::memcpy(g.patron, letras, sizeof letras);
    std::memcpy(g.sentidos, sentidos, sizeof sentidos);
  }
  e->PersonaDelVerbo = 0;
  // The order matters twice: it picks the length, and the last successful match leaves in g.patron
  // the pattern that is committed later. An adjective directly after the link therefore wins over
  // an adverb reading of the same word.
  if (enlace() && (l.Es(p + 2, 'A', 1) || l.Mayor(p + 2, 'A', 9))) {
    g.j = 1;
  } else if ((g.Patron(",C", "00", 1) || g.Patron("BC", "10", 1)) &&
             !l.PrimerTexto(p + 2, "some")) {
    g.j = 2;
  } else if (enlace()) {
    g.j = 1;
  }
  if (g.j == 0) return TPuntoDelGrupo::kMultipalabra;
  const int32_t j = g.j;
  const int32_t segundo = p + j + 1;

  // The coordinated adjective.
  bool coordinado = true;
  // Three tests can reject the pair: another adjective after the second one, unless it is "that"
  // or "enough"; a second adjective of the wrong subcategory, though two of subcategory 4 go
  // together; and "one" without a closing word after it.
  if (l.Es(segundo + 1, 'A') && !l.Texto(segundo + 1, "that") && !l.Texto(segundo + 1, "enough")) {
    coordinado = false;
  } else if (!(AdjetivoDeGrado(l, segundo) ||
               (ObtenerSubcategoriaAcepcion(e, p, e->AcepcionPendiente) == 4 &&
                l.Es(segundo, 'A', 4)))) {
    coordinado = false;
  } else if (l.PrimerTexto(segundo, "one") &&
             !(l.Es(segundo + 1, ',') || l.Es(segundo + 1, 'B', 1) || l.Es(segundo + 1, 'G') ||
               l.Es(segundo + 1, 'N'))) {
    coordinado = false;
  }
  if (coordinado) {
    int32_t fin = -1;
    if (l.Es(p + j, ',') &&
        (ReconocerClausulaSinQue(g.c, e, segundo, 0, 0, fin) ||
         (l.Forma(segundo, 'K', 3) && (l.Frase(segundo + 1, 0, 0) || l.Es(segundo + 1, 'F', 1)))) &&
        PrefiereVerbo(g, segundo)) {
      // The comma opens a clause here, so it is left for that clause and only the pending word is
      // committed.
      if (!ConfirmarPendiente(g)) return g.Fallo();
      g.r = 1;
      return TPuntoDelGrupo::kCierre;
    }
    if (l.Frase(segundo, segundo + 1, fin, 1, 0)) {
      int32_t largo = 0;
      if (l.Serie(p + j, 3, largo, 5) && largo == 1) e->SustantivoTrasExpresion = segundo;
      int32_t finSujeto = -1;
      // The second adjective starts a noun phrase of its own. Without a subject reading at its
      // end, nothing is taken and the phrase is left to other rules.
      if (!l.Sujeto(1, fin, finSujeto, 0, 1)) {
        g.r = 0;
        return TPuntoDelGrupo::kCierre;
      }
      if (g.P() == g.adjetivo) l.Pendiente('A', g.z);
      if (!ConfirmarPalabraYPatron(g.c, e, g.patron, g.sentidos)) return g.Fallo();
      const int32_t q = g.P();
      if (l.Es(q, ',') && !g.ConfirmarComo(',')) return g.Fallo();
      if (!l.Es(q, ',') && l.Es(q, 'B', 1) && !g.ConfirmarComo('B', 1)) return g.Fallo();
      g.f = 1;
      g.r = 1;
      return TPuntoDelGrupo::kCierre;
    }
    if (g.P() == g.adjetivo) l.Pendiente('A', g.z);
    if (!ConfirmarPalabraYPatron(g.c, e, g.patron, g.sentidos)) return g.Fallo();
    // This is the last word of the committed pattern. With g.j = 1 it is the link itself; with g.j
    // = 2 it is the adverb, so the 'B' test fails and g.b stays -1.
    const int32_t nexo = g.P() - 1;
    if (l.Asignada(nexo) == 'B' && (l.TextoElegido(nexo, "but") || l.TextoElegido(nexo, "yet"))) {
      g.b = nexo;
      ElegirSinoOPero(e, nexo, g.Valida(g.v) ? g.v : -1);
    }
    return TPuntoDelGrupo::kComplemento;
  }

  // A pronoun of a higher subcategory after the coordination.
  int32_t largo = 0;
  if (l.Mayor(segundo, 'F', 4) && l.Serie(segundo, 3, largo, 6)) {
    // The adjective is looked for one word past the series: with the second word at 6 and a length
    // of 1, at 8. It must not start a noun phrase.
    const int32_t tras = segundo + largo + 1;
    if (AdjetivoDeGrado(l, tras) && !l.Frase(tras + 1, 1, 0)) {
      if (g.P() == g.adjetivo) l.Pendiente('A', g.z);
      if (!ConfirmarPalabraYPatron(g.c, e, g.patron, g.sentidos)) return g.Fallo();
      if (!g.ConfirmarComo('A')) return g.Fallo();
      return TPuntoDelGrupo::kComplemento;
    }
  }
  return TPuntoDelGrupo::kMultipalabra;
}

TPuntoDelGrupo MultipalabraAnteVerbo(TGrupoAdjetivo& g) {
  TRegGlobalIng* e = g.e;
  const TLectorDeClausula& l = g.l;
  const int32_t p = g.P();
  const int32_t v = g.V();
  // The join comes last in the condition because it changes the words. Once it succeeds, the
  // earlier readings no longer hold and the analysis has to restart.
  if (v != g.Copula() && !l.Es(v, 'K', 6) && l.Es(p, 'A') &&
      ObtenerPalabrasExtraAcepcion(e, p, e->AcepcionEncontrada) > 0 &&
      UnirExpresionDePalabraAbierta(g.c, e, p)) {
    return VolverAlInicio(g);
  }
  return TPuntoDelGrupo::kConfirmarAdjetivo;
}

TPuntoDelGrupo ConfirmarAdjetivo(TGrupoAdjetivo& g) {
  TRegGlobalIng* e = g.e;
  const TLectorDeClausula& l = g.l;
  const int32_t p = g.P();
  // A word that can also be one of these pronouns, or both a conjunction and a pronoun, is not
  // committed here. The group then answers 1 only if it took earlier words or an earlier rule had
  // already set g.r.
  const bool pronombre = l.Es(p, 'F', 7) || l.Es(p, 'F', 9) || l.Es(p, 'F', 5) ||
                         l.Es(p, 'F', 4) || (l.Es(p, 'B') && l.Es(p, 'F'));
  if (!pronombre) {
    if (g.P() == g.adjetivo) l.Pendiente('A', g.z);
    // Kept before the commit because ElegirFormaPropia compares the English text of this sense,
    // and it runs when the current word has already moved on.
    const int32_t pendiente = e->AcepcionPendiente;
    if (!l.Confirmar()) return g.Fallo();
    ElegirFormaPropia(g, g.P() - 1, pendiente);
    // A pronoun and an adjective after a linking verb and a comma or conjunction.
    const int32_t q = g.P();
    const int32_t v = g.V();
    if ((l.Es(q, ',') || l.Es(q, 'B', 1)) && g.Valida(v) &&
        ObtenerSubcategoriaAcepcion(e, v, l.Elegida(v)) == 6 &&
        EsPalabraIndeterminada(e, q + 1, 'F') &&
        (l.Es(q + 1, 'F', 7) || l.Es(q + 1, 'F', 5) || l.Es(q + 1, 'F', 9))) {
      int32_t fin = -1;
      if (l.Adjetival(q + 2, fin)) {
        // Nothing is committed at this point. Only the letters of the pronoun and of the adjective
        // at fin are fixed, with 250 leaving their senses open, so that the later reading of the
        // words after the link follows them.
        e->LetraLexica[q + 1] = 'F';
        e->AcepcionPreseleccionada[q + 1] = 250;
        e->LetraLexica[fin] = 'A';
        e->AcepcionPreseleccionada[fin] = 250;
      }
    }
  }
  // g.s is the group's first word, so a current word beyond it means that at least one word was
  // taken.
  if (g.P() > g.s) g.r = 1;
  return TPuntoDelGrupo::kCierre;
}

TPuntoDelGrupo PronombreDeSubcategoria3(TGrupoAdjetivo& g) {
  const TLectorDeClausula& l = g.l;
  const int32_t p = g.P();
  // The pronoun test comes last so that AcepcionEncontrada holds the pronoun's sense for the
  // commit. If the tests fail, g.r keeps its value and the group simply closes.
  if ((l.Es(p + 1, ',') || l.EnRango(p + 1, 'B', 1, 2) || l.Es(p + 1, 'G') || l.Es(p + 1, 'N')) &&
      l.Es(p, 'F', 3)) {
    if (!g.Confirmar('F', g.e->AcepcionEncontrada)) return g.Fallo();
    g.r = 1;
  }
  return TPuntoDelGrupo::kCierre;
}

}  // namespace parlino
