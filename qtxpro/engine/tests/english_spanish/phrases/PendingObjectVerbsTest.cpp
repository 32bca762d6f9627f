// The personal "a" before a person object once the clause is closed, the
// complement class a waiting verb gets, and the "be + participle" test.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/english_spanish/phrases/PendingObjectVerbs.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// Every word committed with its first sense, word 1 the clause verb with an
// object of the third person: the pending joins resolved.
TRegGlobalIng* ResolverObjetoDelVerbo(OracionDePrueba& o, int32_t palabras) {
  for (int32_t i = 0; i < palabras; ++i) o.Confirmar(i, o.Sentido(i, 0).Letra(), 0);
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 1;
  e->PosicionThenMaybeNeither = 0;
  e->VerbosDeObjeto[0] = 1;
  e->PersonasDeObjeto[0] = 3;
  ResolverUnionesDeClausulas(nullptr, e, 1);
  return e;
}

TEST(PendingObjectVerbs, PersonalAOnlyBeforeAPersonObject) {
  struct Caso {
    const char* verbo;
    const char* ingles;
    const char* traduccion;
    const char* objeto;
    uint8_t subcategoria;
    bool conA;
  };
  const Caso casos[] = {
      {"saw", "see", "ver", "John", 5, true},
      {"saw", "see", "ver", "car", 0, false},
      {"said", "say", "ver", "John", 5, false},
      {"saw", "see", "ver", "Spain", 4, false},
      {"saw", "see", "ver", "dog", 6, true},
      // Possessive "tener": no "a" before an undetermined common noun, animal or person.
      {"has", "have", "tener", "cat", 6, false},
      {"has", "have", "tener", "son", 8, false},
      {"has", "have", "tener", "John", 5, true},
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra("I", {{.Letra = 'F', .Subcategoria = 1}});
    o.Palabra(c.verbo, {{.Letra = 'K', .Traduccion = c.traduccion, .Subcategoria = 2,
                         .Tiempo = 3, .Ingles = c.ingles}});
    o.Palabra(c.objeto, {{.Letra = 'H', .Subcategoria = c.subcategoria}});
    TRegGlobalIng* e = ResolverObjetoDelVerbo(o, 3);
    EXPECT_EQ(std::string(TextoDe(e->Salidas[1].TextoDeSalida)), c.conA ? "a" : "") << o.Texto();
    EXPECT_EQ(e->Salidas[1].ClaseDeInsercion, c.conA ? 1 : 0) << o.Texto();
  }
}

// "She <verb> <determiner> <noun>": what the pending joins write before the
// object.
std::string TextoAntesDelObjeto(OracionDePrueba& o) {
  return TextoDe(ResolverObjetoDelVerbo(o, 4)->Salidas[1].TextoDeSalida);
}

TEST(PendingObjectVerbs, TenerKeepsTheAOnlyBeforeADeterminedObject) {
  struct Caso {
    char letra;
    uint8_t subcategoria;
    bool conA;
  };
  // "has a son" (indefinite article), "has his son" (possessive), "has the son", "has this son".
  for (const Caso& c : {Caso{'I', 2, false}, Caso{'A', 4, true}, Caso{'I', 1, true},
                        Caso{'A', 2, true}, Caso{'A', 6, false}}) {
    SCOPED_TRACE(testing::Message() << c.letra << int(c.subcategoria));
    OracionDePrueba o;
    o.Palabra("She", {{.Letra = 'F', .Subcategoria = 1}});
    o.Palabra("has", {{.Letra = 'K', .Traduccion = "tener", .Subcategoria = 1, .Tiempo = 1,
                       .Ingles = "have"}});
    o.Palabra("a", {{.Letra = c.letra, .Subcategoria = c.subcategoria}});
    o.Palabra("son", {{.Letra = 'H', .Subcategoria = 8}});
    EXPECT_EQ(TextoAntesDelObjeto(o), c.conA ? "a" : "");
  }
}

// A verb of a subordinate subject level takes no personal "a", unless a relative pronoun right
// before it is its subject: "the man who loves Mary" is "que quiere a Mary" (without the "a",
// Mary loves him); "the man whom Mary loves" puts no person after the verb.
// A group noun names people only now and then ("mejoró la escuela", "tomó el consejo"): it
// takes the "a" as a possessor's own people ("visitó a su familia") or when English counts its
// members and Spanish does not ("atrae a la gente"), not after a plain article.
TEST(PendingObjectVerbs, AGroupOfPeopleTakesTheAWhenItIsAKnownOne) {
  struct Caso {
    char letra;
    uint8_t subcategoria;
    uint8_t numeroIngles;
    bool conA;
  };
  // "visited the family", "visited his family", "visited this family", "visited a family",
  // "attracted people" (English counts its members).
  for (const Caso& c : {Caso{'I', 1, 1, true}, Caso{'A', 4, 1, true}, Caso{'A', 2, 1, true},
                        Caso{'I', 2, 1, false}, Caso{'A', 5, 2, true}}) {
    SCOPED_TRACE(testing::Message() << c.letra << int(c.subcategoria) << int(c.numeroIngles));
    OracionDePrueba o;
    o.Palabra("She", {{.Letra = 'F', .Subcategoria = 1}});
    o.Palabra("visited", {{.Letra = 'K', .Traduccion = "visitar", .Subcategoria = 1, .Tiempo = 3,
                           .Ingles = "visit"}});
    o.Palabra("the", {{.Letra = c.letra, .Subcategoria = c.subcategoria}});
    const uint8_t n = c.numeroIngles;
    o.Palabra("family", {{.Letra = 'H', .Subcategoria = 9, .Numero = 1,
                          .Ajustar = [n](TRegAcepcion& r) { r.NumeroConcordancia = n; }}});
    EXPECT_EQ(TextoAntesDelObjeto(o), c.conA ? "a" : "");
  }
}

TEST(PendingObjectVerbs, InASubjectRelativeClauseThePersonObjectTakesTheA) {
  for (const auto& [antes, letra, conA] : {std::tuple{"who", 'B', true}, std::tuple{"that", 'B', true},
                                           std::tuple{"he", 'F', false}}) {
    SCOPED_TRACE(antes);
    OracionDePrueba o;
    o.Palabra("man", {{.Letra = 'H', .Subcategoria = 8}});
    o.Palabra(antes, {{.Letra = letra, .Subcategoria = 2}});
    o.Palabra("loves", {{.Letra = 'K', .Traduccion = "querer", .Subcategoria = 1, .Tiempo = 1,
                         .Ingles = "love"}});
    o.Palabra("Mary", {{.Letra = 'H', .Subcategoria = 5}});
    for (int32_t i = 0; i < 4; ++i) o.Confirmar(i, o.Sentido(i, 0).Letra(), 0);
    TRegGlobalIng* e = o.Estado();
    PonerNivelDeSujetoPrimeraAcepcion(e, 2, 1);
    e->VerboDeClausula = 2;
    e->PosicionThenMaybeNeither = 0;
    e->VerbosDeObjeto[0] = 2;
    e->PersonasDeObjeto[0] = 3;
    ResolverUnionesDeClausulas(nullptr, e, 1);
    EXPECT_EQ(std::string(TextoDe(e->Salidas[2].TextoDeSalida)), conA ? "a" : "");
  }
}

TEST(PendingObjectVerbs, ListEntriesOfKindZeroOrPastTheLastIndexAreSkipped) {
  OracionDePrueba o;
  o.Palabra("saw", {{.Letra = 'K', .Traduccion = "ver", .Subcategoria = 2, .Tiempo = 3}});
  o.Palabra("John", {{.Letra = 'H', .Subcategoria = 5}});
  o.Confirmar(0, 'K', 0);
  o.Confirmar(1, 'H', 0);
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 0;
  e->VerbosDeObjeto[0] = 0;
  e->PersonasDeObjeto[0] = 0;
  e->PosicionThenMaybeNeither = 0;
  ResolverUnionesDeClausulas(nullptr, e, 1);
  EXPECT_EQ(std::string(TextoDe(e->Salidas[0].TextoDeSalida)), "");
  e->PersonasDeObjeto[0] = 3;
  e->PosicionThenMaybeNeither = -1;
  ResolverUnionesDeClausulas(nullptr, e, 1);
  EXPECT_EQ(std::string(TextoDe(e->Salidas[0].TextoDeSalida)), "");
  // A last index beyond the list's eleven entries reads no further than they go.
  e->PosicionThenMaybeNeither = 500;
  ResolverUnionesDeClausulas(nullptr, e, 1);
  EXPECT_EQ(std::string(TextoDe(e->Salidas[0].TextoDeSalida)), "a");
}

TEST(PendingObjectVerbs, BeFollowedByAWordEndingInEd) {
  const struct {
    const char* ingles;
    bool es;
  } casos[] = {{"be interested in", true}, {"be red", true}, {"BE  tired", true},
               {"be on", false},           {"become tired", false}, {"be ed", false},
               {"be", false}};
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("is", {{.Letra = 'K', .Ingles = c.ingles}});
    EXPECT_EQ(EsExpresionBeConParticipio(o.Estado(), 0, 0), c.es) << c.ingles;
  }
  OracionDePrueba o;
  o.Palabra("is", {{.Letra = 'K', .Ingles = "be red"}});
  EXPECT_FALSE(EsExpresionBeConParticipio(o.Estado(), 0, 3)) << "a sense that does not exist";
}

}  // namespace
}  // namespace parlino
