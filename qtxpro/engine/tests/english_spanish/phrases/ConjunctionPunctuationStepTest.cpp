// The conjunction and punctuation step on hand-built sentences: signs committed with their own
// character, "neither" before a conjunction, a comma after a finished clause, and the verb of
// an if-clause under a future main verb, and the clause after a linking conjunction.
#include "qtxpro/engine/english_spanish/phrases/ConjunctionPunctuationStep.h"

#include <gtest/gtest.h>

#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/clauses/ParticipleRelatives.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

TEST(ConjunctionPunctuationStep, SignsTakeTheirOwnCharacter) {
  for (const char* signo : {"(", ")", "{", "}", "-", "|", "\x96", "\x97"}) {
    OracionDePrueba o;
    o.Palabra(signo, {{.Letra = 'N', .Ingles = signo}});
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xe9l", .Subcategoria = 1}});
    TRegGlobalIng* e = o.Estado();
    EXPECT_EQ(TraducirNeitherEitherThen(nullptr, e), 5) << signo;
    EXPECT_EQ(e->LetrasAsignadas[0], signo[0]) << signo;
    EXPECT_EQ(e->PalabraActual, 1) << signo;
  }
}

TEST(ConjunctionPunctuationStep, NeitherBeforeAConjunctionCommitsNothing) {
  OracionDePrueba o;
  o.Palabra("neither", {{.Letra = 'C', .Traduccion = "ni", .Ingles = "neither"}});
  o.Palabra("nor", {{.Letra = 'B', .Traduccion = "ni", .Subcategoria = 1}});
  o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xe9l", .Subcategoria = 1}});
  o.Confirmar(0, 'C', 0);
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(TraducirNeitherEitherThen(nullptr, e), 5);
  EXPECT_EQ(e->PalabraActual, 1);
  EXPECT_EQ(e->LetrasAsignadas[1], '\0');
}

// "He went home, ...": the clause's verb lies two words back, so the comma is the driver's.
TEST(ConjunctionPunctuationStep, CommaAfterAFinishedClause) {
  OracionDePrueba o;
  o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xe9l", .Subcategoria = 1}});
  o.Palabra("went", {{.Letra = 'K', .Traduccion = "ir", .Subcategoria = 9, .Tiempo = 3}});
  o.Palabra("home", {{.Letra = 'C', .Traduccion = "a casa"}});
  o.Palabra(",", {{.Letra = ','}});
  o.Palabra("she", {{.Letra = 'F', .Traduccion = "ella", .Subcategoria = 1}});
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  o.Confirmar(2, 'C', 0);
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 1;
  EXPECT_EQ(TraducirNeitherEitherThen(nullptr, e), 17);
  EXPECT_EQ(e->PalabraActual, 3);
  EXPECT_EQ(e->LetrasAsignadas[3], '\0');
}

// "I will go if he came": a past verb after "if" under a future main verb is marked; a present
// one is not.
TEST(ConjunctionPunctuationStep, IfClauseUnderAFutureMainVerb) {
  struct Caso {
    uint8_t principal;
    uint8_t tiempo;
    char marca;
  } casos[] = {
      {tiempo::kFuturo, tiempo::kPreterito, 1},     {tiempo::kFuturo, tiempo::kImperfecto, 1},
      {tiempo::kCondicional, tiempo::kPreterito, 1}, {tiempo::kFuturo, tiempo::kPresente, 0},
      {tiempo::kPresente, tiempo::kPreterito, 0},
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra("go", {{.Letra = 'K', .Traduccion = "ir", .Tiempo = c.principal}});
    o.Palabra("if", {{.Letra = 'B', .Traduccion = "si", .Ingles = "if"}});
    o.Palabra("came", {{.Letra = 'K', .Traduccion = "venir", .Tiempo = c.tiempo}});
    o.Confirmar(0, 'K', 0);
    o.Confirmar(1, 'B', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 0;
    char marca = 0;
    MarcarCondicionalConIf(nullptr, e, 2, marca);
    EXPECT_EQ(marca, c.marca) << int(c.principal) << " " << int(c.tiempo);
  }
}

// "he sings and we stay": after a conjunction that links clauses (one read as such here, or
// one whose sense already carries the link mark) the new clause starts with nothing settled;
// the progress of the clause before would read its verb as an adverb or close its noun phrase
// as a subject at its own verb.
TEST(ConjunctionPunctuationStep, AClauseAfterALinkStartsWithItsProgressCleared) {
  for (const bool marcada : {false, true}) {
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xe9l", .Subcategoria = 1}});
    o.Palabra("sings", {{.Letra = 'K', .Traduccion = "cantar", .Subcategoria = 9, .Tiempo = 1}});
    o.Palabra("and", {{.Letra = 'B', .Traduccion = "y", .Subcategoria = 1, .Ingles = "and"}});
    o.Palabra("we", {{.Letra = 'F', .Traduccion = "nosotros", .Subcategoria = 1}});
    o.Palabra("stay", {{.Letra = 'K', .Traduccion = "quedarse", .Subcategoria = 9, .Tiempo = 1}});
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    e->ProgresoDeClausula = 3;
    if (marcada) PonerMarcaDeEnlaceAcepcion(e, 2, 0, 1);
    EXPECT_EQ(TraducirNeitherEitherThen(nullptr, e), 5) << marcada;
    EXPECT_EQ(e->LetrasAsignadas[2], 'B') << marcada;
    EXPECT_EQ(e->PalabraActual, 3) << marcada;
    EXPECT_EQ(e->ProgresoDeClausula, 0) << marcada;
  }
}

}  // namespace
}  // namespace parlino
