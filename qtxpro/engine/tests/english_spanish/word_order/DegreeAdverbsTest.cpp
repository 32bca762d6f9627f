#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/word_order/DegreeAdverbs.h"
#include "qtxpro/engine/english_spanish/word_order/DegreeDispatcherSteps.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;
using prueba::TextoTraducido;

std::string Insertado(TRegGlobalIng* e, int32_t w) {
  const TTira& t = e->Salidas[w].TextoInsertado;
  return t.Data == nullptr ? "" : t.Data;
}

// "upon arriving" / "on seeing": the preposition reads "al" (its own sense, or its found
// sense rewritten), the gerund stays open at the current word.
TEST(DegreeAdverbs, APrepositionBeforeAGerundReadsAlAndLeavesTheGerundOpen) {
  const struct {
    const char* preposicion;
    std::vector<AcepcionDePrueba> sentidos;
    uint8_t elegida;
  } casos[] = {
      {"upon", {{.Letra = 'G', .Traduccion = "sobre"}, {.Letra = 'G', .Traduccion = "al"}}, 1},
      {"on", {{.Letra = 'G', .Traduccion = "en"}}, 0},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra(c.preposicion, c.sentidos);
    o.Palabra("arriving", {{.Letra = 'K', .Traduccion = "llegar", .Tiempo = 21, .Ajustar = [](TRegAcepcion& r) { r.DeGerundio = 1; }}});
    TRegGlobalIng* e = o.Estado();
    e->InicioDeRangoVerbal = 0;
    EXPECT_EQ(AnalizarAdverbiosDeGrado(nullptr, e), 9) << c.preposicion;
    EXPECT_EQ(e->LetrasAsignadas[0], 'G');
    EXPECT_EQ(e->AcepcionElegida[0], c.elegida);
    EXPECT_EQ(TextoTraducido(e, 0, c.elegida), "al") << c.preposicion;
    EXPECT_EQ(e->PalabraActual, 1) << "the gerund stays to be read";
    EXPECT_EQ(e->LetrasAsignadas[1], '\0');
    EXPECT_EQ(e->PreposicionAnteGerundio, -2);
    EXPECT_EQ(e->SubordinadaInicial, 1);
  }
}

TEST(DegreeAdverbs, WhatADayDropsTheArticle) {
  OracionDePrueba o;
  o.Palabra("what", {{.Letra = 'C', .Traduccion = "qué", .Subcategoria = 5}});
  o.Palabra("a", {{.Letra = 'I', .Traduccion = "un", .Subcategoria = 2}});
  o.Palabra("day", {{.Letra = 'H', .Traduccion = "día", .Subcategoria = 5}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(AnalizarAdverbiosDeGrado(nullptr, e), 7);
  EXPECT_EQ(e->LetrasAsignadas[0], 'C');
  EXPECT_EQ(e->LetrasAsignadas[1], ' ') << "the article is committed without category";
  EXPECT_EQ(e->PalabraActual, 2);
}

// "too big a house" / "so big a house": the open degree word takes the sense
// "demasiado" / "tan" and the adjective after it is fixed on its adjective reading.
TEST(DegreeAdverbs, TooAndSoBeforeAnAdjectiveAndAnArticleChooseTheirDegreeSense) {
  const struct {
    const char* palabra;
    const char* esperado;
  } casos[] = {{"too", "demasiado"}, {"so", "tan"}};
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra(c.palabra, {{.Letra = 'C', .Traduccion = "también", .Subcategoria = 6},
                          {.Letra = 'C', .Traduccion = "tan", .Subcategoria = 6},
                          {.Letra = 'C', .Traduccion = "demasiado", .Subcategoria = 6}});
    o.Palabra("big", {{.Letra = 'A', .Traduccion = "grande"}});
    o.Palabra("a", {{.Letra = 'I', .Traduccion = "un", .Subcategoria = 2}});
    o.Palabra("house", {{.Letra = 'H', .Traduccion = "casa", .Subcategoria = 5}});
    TRegGlobalIng* e = o.Estado();
    EXPECT_EQ(AnalizarAdverbiosDeGrado(nullptr, e), 7) << c.palabra;
    EXPECT_EQ(e->LetrasAsignadas[0], 'C');
    EXPECT_EQ(TextoTraducido(e, 0, e->AcepcionElegida[0]), c.esperado);
    EXPECT_EQ(e->PalabraActual, 1);
    EXPECT_EQ(e->LetraLexica[1], 'A') << "the adjective is left open as one";
    EXPECT_EQ(e->AcepcionPreseleccionada[1], kAcepcionPendiente);
  }
}

TEST(DegreeAdverbs, ThatBigAHouseOpensADegreeClause) {
  OracionDePrueba o;
  o.Palabra("that", {{.Letra = 'C', .Traduccion = "tan", .Subcategoria = 6}});
  o.Palabra("big", {{.Letra = 'A', .Traduccion = "grande"}});
  o.Palabra("a", {{.Letra = 'I', .Traduccion = "un", .Subcategoria = 2}});
  o.Palabra("house", {{.Letra = 'H', .Traduccion = "casa", .Subcategoria = 5}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(AnalizarAdverbiosDeGrado(nullptr, e), 5);
  EXPECT_EQ(e->NivelesDeClausula[e->ProfundidadDeClausula].MarcoDeClausula.Tipo, 6);
  EXPECT_EQ(e->PalabraActual, 3);
}

// Words the dispatcher leaves to later steps, untouched.
TEST(DegreeAdverbs, WordsLeftToLaterStepsCommitNothing) {
  const struct {
    const char* palabra;
    AcepcionDePrueba sentido;
    int32_t codigo;
  } casos[] = {
      {"very", {.Letra = 'C', .Traduccion = "muy", .Subcategoria = 2}, 7},
      // No step reads a noun: the driver's default follows (7 would send it to the
      // expression step, which reads no noun and left whole sentences untranslated).
      {"house", {.Letra = 'H', .Traduccion = "casa", .Subcategoria = 5}, 0},
      {"quite", {.Letra = 'C', .Traduccion = "bastante", .Subcategoria = 8}, 0},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra(c.palabra, {c.sentido});
    o.Palabra("good", {{.Letra = 'A', .Traduccion = "bueno"}});
    TRegGlobalIng* e = o.Estado();
    EXPECT_EQ(AnalizarAdverbiosDeGrado(nullptr, e), c.codigo) << c.palabra;
    EXPECT_EQ(e->PalabraActual, 0) << c.palabra;
    EXPECT_EQ(e->LetrasAsignadas[0], '\0') << c.palabra;
  }
}

TEST(DegreeAdverbs, QuiteBeforeAnArticleIsCommittedAndStillPendingWithout) {
  OracionDePrueba o;
  o.Palabra("quite", {{.Letra = 'C', .Traduccion = "bastante", .Subcategoria = 8}});
  o.Palabra("tall", {{.Letra = 'A', .Traduccion = "alto"}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(AnalizarAdverbiosDeGrado(nullptr, e), 0);
  EXPECT_EQ(e->LetraPendiente, 'C') << "pending, not committed";
  EXPECT_EQ(e->LetrasAsignadas[0], '\0');

  OracionDePrueba a;
  a.Palabra("quite", {{.Letra = 'C', .Traduccion = "bastante", .Subcategoria = 8}});
  a.Palabra("a", {{.Letra = 'I', .Traduccion = "un", .Subcategoria = 2}});
  a.Palabra("day", {{.Letra = 'H', .Traduccion = "día"}});
  TRegGlobalIng* f = a.Estado();
  EXPECT_EQ(AnalizarAdverbiosDeGrado(nullptr, f), 0);
  EXPECT_EQ(f->LetrasAsignadas[0], 'C');
}

// "... better than he does": the text before "than" follows the first subject slot.
TEST(DegreeAdverbs, ThanBeforeAClauseTakesTheArticleOfTheSubject) {
  const struct {
    char previa;
    uint8_t persona;
    uint8_t genero;
    const char* esperado;
  } casos[] = {
      {'K', 3, 2, "que la"}, {'K', 6, 2, "que las"}, {'K', 3, 1, "que el"},
      {'K', 6, 1, "que los"}, {'A', 3, 2, "que lo"},  {'K', 0, 0, "que lo"},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("works", {{.Letra = c.previa, .Traduccion = "trabajar"}});
    o.Palabra("than", {{.Letra = 'B', .Traduccion = "que", .Subcategoria = 2}});
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "él", .Subcategoria = 1, .Persona = 3}});
    o.Palabra("does", {{.Letra = 'K', .Traduccion = "hacer", .Tiempo = 1, .Persona = 3}});
    o.Confirmar(0, c.previa, 0);
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 1;
    e->RanurasDeSujeto.PersonaDeSujeto[0] = c.persona;
    e->RanurasDeSujeto.GeneroDeSujeto[0] = c.genero;
    AnalizarAdverbiosDeGrado(nullptr, e);
    EXPECT_EQ(Insertado(e, 1), c.esperado) << c.previa << int(c.persona) << int(c.genero);
    EXPECT_EQ(e->LetrasAsignadas[1], 'B');
  }
}

// "when finished, ...": "when" reads "estando" and opens a fronted subordinate clause.
TEST(DegreeAdverbs, WhenBeforeAParticipleAndACommaReadsEstando) {
  OracionDePrueba o;
  o.Palabra("when", {{.Letra = 'B', .Traduccion = "cuando", .Subcategoria = 2}});
  o.Palabra("finished", {{.Letra = 'A', .Traduccion = "terminado", .Tiempo = 20}});
  o.Palabra(",", {{.Letra = ','}});
  o.Palabra("he", {{.Letra = 'F', .Traduccion = "él", .Subcategoria = 1}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(AnalizarAdverbiosDeGrado(nullptr, e), 5);
  EXPECT_EQ(e->LetrasAsignadas[0], 'B');
  EXPECT_EQ(TextoTraducido(e, 0, e->AcepcionElegida[0]), "estando");
  EXPECT_EQ(e->SubordinadaInicial, 1);
  EXPECT_EQ(e->DentroDeSubordinada, 1);
}

// "..., as do most people": "as" and "do" are committed and "do" agrees with the noun phrase
// after it (through the subject slot the clause verb takes its person from).
TEST(DegreeAdverbs, AsDoTakesThePersonOfTheSubjectAfterIt) {
  OracionDePrueba o;
  o.Palabra("as", {{.Letra = 'B', .Traduccion = "como", .Subcategoria = 2}});
  o.Palabra("do", {{.Letra = 'K', .Traduccion = "hacer", .Tiempo = 1, .Persona = 3}});
  o.Palabra("most", {{.Letra = 'A', .Traduccion = "muchos", .Subcategoria = 5}});
  o.Palabra("people", {{.Letra = 'H', .Traduccion = "gente", .Subcategoria = 8, .Numero = 2,
                        .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 2; }}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(AnalizarAdverbiosDeGrado(nullptr, e), 6);
  EXPECT_EQ(std::string(e->LetrasAsignadas.Texto()), "BK");
  EXPECT_EQ(e->SubordinadaInicial, 1);
  EXPECT_EQ(e->VerboDeClausula, 1);
  EXPECT_EQ(ObtenerPersonaAcepcion(e, 1, e->AcepcionElegida[1]), 6);
  EXPECT_EQ(e->VerboDeReferencia, 1);
  EXPECT_EQ(e->DentroDeSubordinada, 1);
  EXPECT_EQ(e->EstadoDeVerbo, 3);
}

// "Neither do I.": a reply that ends on its subject repeats no verb, so "neither" is read as
// the adverb and the auxiliary is left without category; with a verb after the subject
// ("neither do I sing") the inversion is not such a reply.
TEST(DegreeAdverbs, NeitherWithAnAuxiliaryAndAClosingSubjectReadsAsTheAdverb) {
  for (const bool respuesta : {true, false}) {
    OracionDePrueba o;
    o.Palabra("neither", {{.Letra = 'B', .Traduccion = "ni", .Subcategoria = 1},
                          {.Letra = 'C', .Traduccion = "tampoco", .Subcategoria = 9}});
    o.Palabra("do", {{.Letra = 'K', .Traduccion = "hacer", .Tiempo = 1, .Persona = 1}});
    o.Palabra("I", {{.Letra = 'F', .Traduccion = "yo", .Subcategoria = 1, .Persona = 1}});
    if (!respuesta) o.Palabra("sing", {{.Letra = 'K', .Traduccion = "cantar", .Tiempo = 1}});
    o.Palabra(".", {{.Letra = 'N'}});
    TRegGlobalIng* e = o.Estado();
    AnalizarAdverbiosDeGrado(nullptr, e);
    if (respuesta) {
      EXPECT_EQ(e->LetrasAsignadas[0], 'C');
      EXPECT_EQ(TextoTraducido(e, 0, e->AcepcionElegida[0]), "tampoco");
      EXPECT_EQ(e->LetrasAsignadas[1], ' ') << "the auxiliary says nothing of its own";
      EXPECT_EQ(e->OrdenInvertido, 0);
    } else {
      EXPECT_NE(e->LetrasAsignadas[0], 'C');
      EXPECT_EQ(e->OrdenInvertido, 1);
    }
  }
}

// "For me to win, ...": with no subject and verb after it, a word that is both conjunction and
// preposition goes on to the conjunction step, which leaves "for" pending as a preposition
// before the object pronoun and records it for the purpose-clause rule; it is not committed as
// the conjunction it was pending as.
TEST(DegreeAdverbs, ForBeforeAnObjectPronounStaysAPrepositionForThePurposeRule) {
  OracionDePrueba o;
  o.Palabra("For", {{.Letra = 'G', .Traduccion = "para"},
                    {.Letra = 'B', .Traduccion = "puesto que", .Subcategoria = 2,
                     .Ajustar = [](TRegAcepcion& r) { r.GeneroTraduccion = 1; }}});
  o.Palabra("me", {{.Letra = 'F', .Traduccion = "me", .Subcategoria = 2, .Persona = 1}});
  o.Palabra("to", {{.Letra = 'G', .Traduccion = "a"}});
  o.Palabra("win", {{.Letra = 'K', .Traduccion = "ganar"}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(AnalizarAdverbiosDeGrado(nullptr, e), 4);
  EXPECT_EQ(e->LetrasAsignadas[0], '\0');
  EXPECT_EQ(e->LetraPendiente, 'G');
  EXPECT_EQ(TextoTraducido(e, 0, e->AcepcionPendiente), "para");
  EXPECT_EQ(e->PosicionDeFor, 0);
}

// A step that joins a multiword expression restarts the analysis at the current clause's start;
// only when that is where the turn's clause began does the turn end with 17.
TEST(DegreeAdverbs, AJoinEndsTheTurnOnlyWhenTheRestartLandsAtTheClauseStart) {
  const struct {
    int32_t inicioActual, inicioDelTurno, resultado;
  } casos[] = {{0, 0, 17}, {2, 2, 17}, {2, 0, kNuevaVuelta}, {0, 2, kNuevaVuelta}};
  for (const auto& c : casos) {
    OracionDePrueba o;
    for (const char* t : {"he", "said", "that", "as", "well"}) o.Palabra(t, {{.Letra = 'C'}});
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 4;
    e->InicioDeClausulaActual = c.inicioActual;
    TVueltaDeGrado v{nullptr, e};
    EXPECT_EQ(v.TrasUnion(c.inicioDelTurno), c.resultado) << c.inicioActual << c.inicioDelTurno;
    EXPECT_EQ(e->PalabraActual, c.inicioActual);
  }
}

TEST(DegreeAdverbs, ANounPhraseReadsBetterWhenItsRanksAreSmaller) {
  OracionDePrueba o;
  o.Palabra("the", {{.Letra = 'I', .NivelDeUso = 1}});
  o.Palabra("dog", {{.Letra = 'K', .NivelDeUso = 5}, {.Letra = 'H', .NivelDeUso = 1}});
  TRegGlobalIng* e = o.Estado();
  const uint8_t sentidos[] = {0, 0};
  EXPECT_TRUE(PrefiereLecturaNominal(nullptr, e, 0, sentidos, "IK"));
  const uint8_t comoNombre[] = {0, 1};
  EXPECT_FALSE(PrefiereLecturaNominal(nullptr, e, 0, comoNombre, "IH"));
}

// "In the city, the dogs bark": a preposition that can also be an adverb opens the clause, so
// no subject stands before it and the subject after its phrase must still be free to fix the
// verb's agreement; after a committed subject the same preposition does follow it.
TEST(DegreeAdverbs, APrepositionOpeningTheClauseDoesNotFollowASubject) {
  const struct {
    bool trasSujeto;
    uint8_t esperado;
  } casos[] = {{false, 0}, {true, 1}};
  for (const auto& c : casos) {
    OracionDePrueba o;
    if (c.trasSujeto) o.Palabra("dogs", {{.Letra = 'H', .Traduccion = "perros", .Subcategoria = 1}});
    o.Palabra("in", {{.Letra = 'C', .Traduccion = "dentro", .Subcategoria = 1},
                     {.Letra = 'G', .Traduccion = "en"}});
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "la", .Subcategoria = 1}});
    o.Palabra("city", {{.Letra = 'H', .Traduccion = "ciudad", .Subcategoria = 5}});
    o.Palabra(",", {{.Letra = ','}});
    o.Palabra("they", {{.Letra = 'F', .Traduccion = "ellos", .Subcategoria = 1}});
    o.Palabra("bark", {{.Letra = 'K', .Traduccion = "ladrar", .Tiempo = 1}});
    TRegGlobalIng* e = o.Estado();
    const int32_t w = c.trasSujeto ? 1 : 0;
    if (c.trasSujeto) {
      o.Confirmar(0, 'H', 0);
      e->InicioDeClausulaActual = 0;
    }
    e->PalabraActual = w;
    AnalizarAdverbiosDeGrado(nullptr, e);
    EXPECT_EQ(e->LetrasAsignadas[w], 'G') << c.trasSujeto;
    EXPECT_EQ(e->PreposicionTrasSujeto, c.esperado) << c.trasSujeto;
  }
}

}  // namespace
}  // namespace parlino
