// Words that are both a subordinating conjunction and a preposition, on hand-built states.
#include <gtest/gtest.h>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/english_spanish/phrases/ConjunctionPreposition.h"
#include "qtxpro/engine/english_spanish/word_order/SentenceReset.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

AcepcionDePrueba Conjuncion(const char* ingles) {
  return {.Letra = 'B', .Traduccion = "despu\xe9s de que", .Subcategoria = 2, .Ingles = ingles};
}
AcepcionDePrueba Preposicion(const char* ingles) {
  return {.Letra = 'G', .Traduccion = "despu\xe9s de", .Ingles = ingles};
}
AcepcionDePrueba Verbo(const char* ingles, uint8_t tiempo) {
  return {.Letra = 'K', .Subcategoria = 1, .Tiempo = tiempo, .Persona = 3, .Ingles = ingles};
}

// "<subject> left <word> ...": the subject and "left" committed, the cursor at `actual`.
void Preparar(OracionDePrueba& o, int32_t actual) {
  ReiniciarAnalisisDeOracion(nullptr, o.Estado(), 1);
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = actual;
  e->VerboDeClausula = 1;
  e->RanurasDeSujeto.PersonaDeSujeto[0] = 1;
}

void Inicio(OracionDePrueba& o, const char* conector) {
  o.Palabra("I", {{.Letra = 'F', .Traduccion = "yo", .Subcategoria = 1, .Persona = 1}});
  o.Palabra("left", {Verbo("leave", 3)});
  o.Palabra(conector, {Preposicion(conector), Conjuncion(conector)});
}

TEST(ConjunctionPreposition, AClauseAfterTheWordInsideASubordinateClauseCommitsTheConjunction) {
  // "... left after he arrived" inside a subordinate clause: "after" is committed as the
  // conjunction and the analysis restarts; the clause after it agrees in tense with "left"
  // when both have the same tense.
  for (const uint8_t tiempo : {3, 1}) {
    SCOPED_TRACE(tiempo);
    OracionDePrueba o;
    Inicio(o, "after");
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xe9l", .Subcategoria = 1, .Persona = 3,
                      .Numero = 1}});
    o.Palabra("arrived", {Verbo("arrive", tiempo)});
    Preparar(o, 2);
    TRegGlobalIng* e = o.Estado();
    e->DentroDeSubordinada = 1;
    EXPECT_EQ(AnalizarConjuncionOPreposicion(nullptr, e, 2), 1);
    EXPECT_EQ(e->LetrasAsignadas[2], 'B');
    EXPECT_EQ(e->ParticipioPendiente, tiempo == 3 ? 1 : 0);
  }
}

// The clause after the word is already known: the word lies inside the subordinate clause
// recorded before, or the conditional-clause flag is set. Nothing is committed or preselected.
TEST(ConjunctionPreposition, AClauseAlreadyKnownAnswersTwoAndLeavesTheWord) {
  const struct {
    int32_t finDeClausula;
    uint8_t condicional;
    int32_t resultado;
  } casos[] = {{-1, 0, 1}, {2, 0, 2}, {-1, 1, 2}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.finDeClausula << " " << int{c.condicional});
    OracionDePrueba o;
    Inicio(o, "after");
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xe9l", .Subcategoria = 1, .Persona = 3,
                      .Numero = 1}});
    o.Palabra("arrived", {Verbo("arrive", 3)});
    Preparar(o, 2);
    TRegGlobalIng* e = o.Estado();
    e->DentroDeSubordinada = 1;
    e->FinDeClausulaIncrustada = c.finDeClausula;
    e->ConstruccionDeGrado = c.condicional;
    EXPECT_EQ(AnalizarConjuncionOPreposicion(nullptr, e, 2), c.resultado);
    EXPECT_EQ(e->LetrasAsignadas[2], c.resultado == 1 ? 'B' : '\0');
    if (c.resultado == 2) {
      EXPECT_EQ(e->LetraLexica[2], kLetraAbierta);
    }
  }
}

TEST(ConjunctionPreposition, WithoutAClauseThePrepositionIsPreselectedUnlessAVerbExpressionTakesIt) {
  // "They left after the war": nothing committed, "after" waits as a preposition. "She looks
  // after the children": "after" ends the expression measured at the verb, which must still be
  // able to take it, so the rule leaves the word open.
  for (const bool expresion : {false, true}) {
    SCOPED_TRACE(expresion);
    OracionDePrueba o;
    Inicio(o, "after");
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "la"}});
    o.Palabra("war", {{.Letra = 'H', .Traduccion = "guerra", .Subcategoria = 2, .Genero = 2,
                       .Numero = 1}});
    Preparar(o, 2);
    TRegGlobalIng* e = o.Estado();
    if (expresion) {
      e->ValorExpresionesCandidatas = 2;
      e->PosicionExpresionesCandidatas = 2;
    }
    EXPECT_EQ(AnalizarConjuncionOPreposicion(nullptr, e, 2), expresion ? 0 : 2);
    EXPECT_EQ(e->LetraLexica[2], expresion ? kLetraAbierta : 'G');
    if (!expresion) {
      EXPECT_EQ(e->AcepcionPreseleccionada[2], kAcepcionPendiente);
    }
    EXPECT_EQ(e->LetrasAsignadas[2], '\0');
    EXPECT_EQ(e->PalabraActual, 2);
  }
}

TEST(ConjunctionPreposition, ButNotIsPreselectedOnceAsTheConjunction) {
  // "not this but not that": the first visit preselects the conjunction and answers 1 (the
  // caller restarts at the word); the second visit finds the word fixed and leaves it.
  OracionDePrueba o;
  o.Palabra("not", {{.Letra = 'C', .Ingles = "not"}});
  o.Palabra("this", {{.Letra = 'F', .Subcategoria = 3}});
  o.Palabra("but", {{.Letra = 'G', .Traduccion = "excepto", .Ingles = "but"},
                    {.Letra = 'B', .Traduccion = "sino", .Subcategoria = 2, .Ingles = "but"}});
  o.Palabra("not", {{.Letra = 'C', .Ingles = "not"}});
  o.Palabra("that", {{.Letra = 'F', .Subcategoria = 3}});
  ReiniciarAnalisisDeOracion(nullptr, o.Estado(), 1);
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = 2;
  EXPECT_EQ(AnalizarConjuncionOPreposicion(nullptr, e, 2), 1);
  EXPECT_EQ(e->LetraLexica[2], 'B');
  EXPECT_EQ(e->AcepcionPreseleccionada[2], 1);
  EXPECT_EQ(e->LetrasAsignadas[2], '\0');
  EXPECT_EQ(AnalizarConjuncionOPreposicion(nullptr, e, 2), 0);
}

TEST(ConjunctionPreposition, ForAndButBeforeAClauseAreLeftToTheirRules) {
  for (const char* palabra : {"for", "but"}) {
    SCOPED_TRACE(palabra);
    OracionDePrueba o;
    Inicio(o, palabra);
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xe9l", .Subcategoria = 1, .Persona = 3,
                      .Numero = 1}});
    o.Palabra("arrived", {Verbo("arrive", 3)});
    Preparar(o, 2);
    TRegGlobalIng* e = o.Estado();
    EXPECT_EQ(AnalizarConjuncionOPreposicion(nullptr, e, 2), 0);
    EXPECT_EQ(e->LetraLexica[2], kLetraAbierta);
    EXPECT_EQ(e->LetrasAsignadas[2], '\0');
  }
}

}  // namespace
}  // namespace parlino
