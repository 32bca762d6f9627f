// Adverbs at the current word: negation after a verb, runs joined by a
// conjunction, the "must stop" answer after an object, and "to" lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/english_spanish/phrases/AdverbRuns.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

void TipoPlural(TRegAcepcion& r) { r.TipoPlural = 1; }

TEST(AdverbRuns, NotAfterAVerbNegatesItAndIsCommittedBlank) {
  OracionDePrueba o;
  o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1}});
  o.Palabra("did", {{.Letra = 'K', .Traduccion = "hacer", .Tiempo = 3, .Ingles = "do"}});
  o.Palabra("not", {{.Letra = 'C', .Traduccion = "no", .Subcategoria = 9}});
  o.Palabra("go", {{.Letra = 'K', .Traduccion = "ir"}});
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 1;
  int32_t failed = 7;
  EXPECT_TRUE(ConsumirAdverbiosTrasVerbo(nullptr, e, failed));
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(ObtenerModoDePersonaAcepcion(e, 1, 0), 1);
  EXPECT_EQ(e->LetrasAsignadas[2], ' ');
  EXPECT_EQ(ObtenerMarcaDeOrdenPrimeraAcepcion(e, 3), 10);
  EXPECT_EQ(e->PalabraActual, 3) << "the verb after it is left to the verb rules";
}

// "never" and "nothing" negate the verb as "not" does, but are words of their own in Spanish
// ("No está nunca aquí"); committed blank, the sentence said the opposite.
TEST(AdverbRuns, NeverAndNothingAfterAVerbNegateItAndKeepTheirWord) {
  for (const char* palabra : {"never", "nothing"}) {
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1}});
    o.Palabra("is", {{.Letra = 'K', .Traduccion = "estar", .Tiempo = 1, .Ingles = "be"}});
    o.Palabra(palabra, {{.Letra = 'C', .Traduccion = "nunca", .Subcategoria = 9}});
    o.Palabra("here", {{.Letra = 'C', .Traduccion = "aquí", .Subcategoria = 1}});
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    int32_t failed = 7;
    EXPECT_TRUE(ConsumirAdverbiosTrasVerbo(nullptr, e, failed)) << palabra;
    EXPECT_EQ(failed, 0) << palabra;
    EXPECT_EQ(ObtenerModoDePersonaAcepcion(e, 1, 0), 1) << palabra;
    EXPECT_EQ(e->LetrasAsignadas[2], 'C') << palabra;
  }
}

TEST(AdverbRuns, AfterAVerbStoppingIsNotConsumingNothing) {
  {
    // An adverb right after the object is taken, and the caller must stop.
    OracionDePrueba o;
    o.Palabra("saw", {{.Letra = 'K', .Traduccion = "ver", .Tiempo = 3}});
    o.Palabra("John", {{.Letra = 'H', .Subcategoria = 5}});
    o.Palabra("today", {{.Letra = 'C', .Traduccion = "hoy", .Subcategoria = 2}});
    o.Confirmar(0, 'K', 0);
    o.Confirmar(1, 'H', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 0;
    int32_t failed = 0;
    EXPECT_TRUE(ConsumirAdverbiosTrasVerbo(nullptr, e, failed));
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(e->LetrasAsignadas[2], 'C');
  }
  {
    // A noun at the current word: nothing consumed, nothing to stop for.
    OracionDePrueba o;
    o.Palabra("saw", {{.Letra = 'K', .Traduccion = "ver", .Tiempo = 3}});
    o.Palabra("John", {{.Letra = 'H', .Subcategoria = 5}});
    o.Confirmar(0, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 0;
    int32_t failed = 7;
    EXPECT_FALSE(ConsumirAdverbiosTrasVerbo(nullptr, e, failed));
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(e->PalabraActual, 1);
  }
}

// After a linking adverb, the adverb that follows it is committed with the sense the probe
// found for it, not with the sense of the word after it.
TEST(AdverbRuns, TheAdverbAfterALinkKeepsItsOwnSense) {
  OracionDePrueba o;
  o.Palabra("ran", {{.Letra = 'K', .Traduccion = "correr", .Tiempo = 3}});
  o.Palabra("fast", {{.Letra = 'C', .Traduccion = "r\xe1pido", .Ajustar = TipoPlural}});
  o.Palabra("today", {{.Letra = 'H', .Traduccion = "hoy"}, {.Letra = 'C', .Traduccion = "hoy", .Subcategoria = 2}});
  o.Palabra("again", {{.Letra = 'C', .Traduccion = "otra vez", .Subcategoria = 2}});
  o.Palabra(".", {{.Letra = 'N', .Ingles = "."}});
  o.Confirmar(0, 'K', 0);
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 0;
  int32_t failed = 7;
  EXPECT_TRUE(ConsumirAdverbiosTrasVerbo(nullptr, e, failed));
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(e->LetrasAsignadas[2], 'C');
  EXPECT_EQ(e->AcepcionElegida[2], 1) << "today's adverb sense, not again's index";
}

TEST(AdverbRuns, ARunJoinedByAConjunctionIsCommittedWhole) {
  OracionDePrueba o;
  o.Palabra("quickly", {{.Letra = 'C', .Traduccion = "r\xe1pidamente", .Ajustar = TipoPlural}});
  o.Palabra("and", {{.Letra = 'B', .Traduccion = "y", .Subcategoria = 1}});
  o.Palabra("quietly", {{.Letra = 'C', .Traduccion = "silenciosamente", .Ajustar = TipoPlural}});
  o.Palabra("home", {{.Letra = 'H', .Traduccion = "casa"}});
  TRegGlobalIng* e = o.Estado();
  int32_t failed = 7;
  EXPECT_TRUE(ConsumirAdverbios(nullptr, e, failed));
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(e->PalabraActual, 3);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "CBC");

  // A joiner followed by no adverb stays open.
  OracionDePrueba p;
  p.Palabra("quickly", {{.Letra = 'C', .Ajustar = TipoPlural}});
  p.Palabra("and", {{.Letra = 'B', .Subcategoria = 1}});
  p.Palabra("home", {{.Letra = 'H'}});
  EXPECT_TRUE(ConsumirAdverbios(nullptr, p.Estado(), failed));
  EXPECT_EQ(p.Estado()->PalabraActual, 1);
}

TEST(AdverbRuns, ToListsEndOnAnItemAfterAConjunction) {
  struct Caso {
    std::vector<std::string> palabras;
    bool lista;
    int32_t fin;
  };
  const Caso casos[] = {
      {{"to", "him", ",", "her", "and", "them"}, true, 5},
      {{"to", "him", ",", "her"}, false, 3},
      {{"to", "him"}, true, 1},
      {{"to", "I"}, false, 99},
      {{"for", "him"}, false, 99},
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    for (const std::string& w : c.palabras) {
      if (w == "to" || w == "for") {
        o.Palabra(w, {{.Letra = 'G', .Traduccion = "a"}});
      } else if (w == ",") {
        o.Palabra(w, {{.Letra = ','}});
      } else if (w == "and") {
        o.Palabra(w, {{.Letra = 'B', .Traduccion = "y", .Subcategoria = 1}});
      } else {
        o.Palabra(w, {{.Letra = 'F', .Subcategoria = static_cast<uint8_t>(w == "I" ? 1 : 2)}});
      }
    }
    int32_t fin = 99;
    EXPECT_EQ(ReconocerListaConTo(nullptr, o.Estado(), 0, fin), c.lista) << o.Texto();
    EXPECT_EQ(fin, c.fin) << o.Texto();
  }
}

}  // namespace
}  // namespace parlino
