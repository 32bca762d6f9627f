#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseOpeners.h"
#include "testing/engine/CommittedWords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;
using prueba::TextoTraducido;

// "when leaving the house" reads "al salir": the gerund stays open; "when he left" is a clause
// with its own subject and is left alone.
TEST(ClauseOpeners, WhenBeforeAGerundReadsAlAndLeavesTheGerundOpen) {
  OracionDePrueba o;
  o.Palabra("when", {{.Letra = 'B', .Traduccion = "cuando", .Subcategoria = 2}});
  o.Palabra("leaving", {{.Letra = 'K', .Traduccion = "salir", .Tiempo = 21, .Ajustar = [](TRegAcepcion& r) { r.DeGerundio = 1; }}});
  o.Palabra("the", {{.Letra = 'I', .Traduccion = "el"}});
  o.Palabra("house", {{.Letra = 'H', .Traduccion = "casa"}});
  TRegGlobalIng* e = o.Estado();
  e->InicioDeRangoVerbal = 0;
  EXPECT_EQ(IniciarClausulaIfWhen(nullptr, e), 1);
  EXPECT_EQ(e->LetrasAsignadas[0], 'G');
  EXPECT_EQ(TextoTraducido(e, 0, e->AcepcionElegida[0]), "al");
  EXPECT_EQ(e->PalabraActual, 1);
  EXPECT_EQ(e->LetrasAsignadas[1], '\0');
  EXPECT_EQ(e->PreposicionAnteGerundio, -2);
  EXPECT_EQ(e->IndicadorClausulaIfWhen, 1);

  OracionDePrueba s;
  s.Palabra("when", {{.Letra = 'B', .Traduccion = "cuando", .Subcategoria = 2}});
  s.Palabra("he", {{.Letra = 'F', .Traduccion = "él", .Subcategoria = 1, .Persona = 3}});
  s.Palabra("left", {{.Letra = 'K', .Traduccion = "salir", .Tiempo = 3}});
  EXPECT_EQ(IniciarClausulaIfWhen(nullptr, s.Estado()), 0);
  EXPECT_EQ(s.Estado()->PalabraActual, 0);
}

// "either side" is an adjective before its noun; "neither came" a pronoun before a verb with
// no subject of its own; "either the red or ..." a conjunction before an article.
TEST(ClauseOpeners, EitherIsReadByWhatFollowsIt) {
  const std::vector<AcepcionDePrueba> either = {
      {.Letra = 'B', .Traduccion = "o", .Subcategoria = 1, .Ingles = "either"},
      {.Letra = 'F', .Traduccion = "cualquiera", .Ingles = "either"},
      {.Letra = 'A', .Traduccion = "cualquier", .Ingles = "either"}};
  const struct {
    AcepcionDePrueba siguiente;
    int32_t resultado;
    char letra;
  } casos[] = {
      {{.Letra = 'H', .Traduccion = "lado", .Subcategoria = 5, .Numero = 1}, 3, 'A'},
      {{.Letra = 'K', .Traduccion = "venir", .Tiempo = 3, .Persona = 3}, 2, 'F'},
      {{.Letra = 'I', .Traduccion = "el", .Subcategoria = 1}, 1, 'B'},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("either", either);
    o.Palabra(c.siguiente.Traduccion, {c.siguiente});
    TRegGlobalIng* e = o.Estado();
    e->InicioDeRangoVerbal = 0;
    EXPECT_EQ(AnalizarEitherNeither(nullptr, e, 0, nullptr, 0), c.resultado) << c.letra;
    EXPECT_EQ(e->LetrasAsignadas[0], c.letra);
    EXPECT_EQ(e->PosicionDeEitherAdjetivo, c.letra == 'A' ? 0 : -1);
  }
  OracionDePrueba o;
  o.Palabra("both", {{.Letra = 'B', .Traduccion = "tanto", .Subcategoria = 1}});
  EXPECT_EQ(AnalizarEitherNeither(nullptr, o.Estado(), 0, nullptr, 0), 0);
  EXPECT_EQ(o.Estado()->PalabraActual, 0);
}

// "how tall is he?": "qué tan" + the adjective, the question order after it; "how is he?" has no
// adjective and reads "cómo".
TEST(ClauseOpeners, HowBeforeAnAdjectiveAndAnInvertedClauseReadsQueTan) {
  const struct {
    bool adjetivo;
    const char* how;
    char letra;
    int32_t actual;
  } casos[] = {{true, "qu\xe9 tan", 'A', 2}, {false, "c\xf3mo", '\0', 1}};
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("how", {{.Letra = 'C', .Traduccion = "c\xf3mo", .Subcategoria = 5, .Ingles = "how"},
                      {.Letra = 'C', .Traduccion = "qu\xe9 tan", .Subcategoria = 5, .Ingles = "how"}});
    if (c.adjetivo) o.Palabra("tall", {{.Letra = 'A', .Traduccion = "alto", .Subcategoria = 1}});
    o.Palabra("is", {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6, .Tiempo = 1, .Persona = 3, .Ingles = "be"}});
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "él", .Subcategoria = 1, .Persona = 3}});
    TRegGlobalIng* e = o.Estado();
    EXPECT_EQ(TraducirHowAdjetivo(nullptr, e), 1) << c.how;
    EXPECT_EQ(e->LetrasAsignadas[0], 'C');
    EXPECT_EQ(TextoTraducido(e, 0, e->AcepcionElegida[0]), c.how);
    EXPECT_EQ(e->LetrasAsignadas[1], c.letra) << c.how;
    EXPECT_EQ(e->PalabraActual, c.actual) << c.how;
    EXPECT_EQ(e->OrdenInvertido, c.adjetivo ? 1 : 0) << c.how;
  }
}

// "I know how big a house it is": the noun phrase the adjective is fronted with stands between
// it and the clause; the adjective is committed, "qué tan" stays and the clause after it is
// the kind that puts its verb after the adjective. Without the subject and its verb after the
// phrase, "how" reads "cómo".
TEST(ClauseOpeners, HowBeforeAnAdjectiveAndAFrontedNounPhraseOpensTheHowClause) {
  for (const bool clausula : {true, false}) {
    OracionDePrueba o;
    o.Palabra("how", {{.Letra = 'C', .Traduccion = "c\xf3mo", .Subcategoria = 5, .Ingles = "how"},
                      {.Letra = 'C', .Traduccion = "qu\xe9 tan", .Subcategoria = 5, .Ingles = "how"}});
    o.Palabra("big", {{.Letra = 'A', .Traduccion = "grande", .Subcategoria = 11}});
    o.Palabra("a", {{.Letra = 'I', .Traduccion = "una", .Subcategoria = 2}});
    o.Palabra("house", {{.Letra = 'H', .Traduccion = "casa", .Subcategoria = 1, .Genero = 2, .Numero = 1}});
    if (clausula) {
      o.Palabra("it", {{.Letra = 'F', .Traduccion = "", .Subcategoria = 1, .Persona = 3, .Numero = 1}});
      o.Palabra("is", {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6, .Tiempo = 1, .Persona = 3, .Ingles = "be"}});
    }
    o.Palabra(".", {{.Letra = 'N'}});
    TRegGlobalIng* e = o.Estado();
    EXPECT_EQ(TraducirHowAdjetivo(nullptr, e), 1) << clausula;
    EXPECT_EQ(TextoTraducido(e, 0, e->AcepcionElegida[0]), clausula ? "qu\xe9 tan" : "c\xf3mo");
    const auto& nivel = e->NivelesDeClausula[e->ProfundidadDeClausula];
    EXPECT_EQ(nivel.MarcoDeClausula.Tipo, clausula ? 22 : 24) << clausula;
    if (clausula) {
      EXPECT_EQ(e->LetrasAsignadas[1], 'A');
      EXPECT_EQ(nivel.InicioDeClausula, 2);
    }
  }
}

// "however difficult, ...": "por muy difícil que sea, ..."; "que sea" follows the phrase, and
// once the phrase is read (an adverb here) the comma is committed too.
TEST(ClauseOpeners, HoweverBeforeAPhraseAndACommaReadsPorMuyQueSea) {
  const struct {
    AcepcionDePrueba frase;
    int32_t actual;
  } casos[] = {
      {{.Letra = 'A', .Traduccion = "difícil", .Subcategoria = 1, .Ingles = "difficult"}, 1},
      {{.Letra = 'C', .Traduccion = "mucho", .Subcategoria = 8, .Ingles = "much"}, 3},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("however", {{.Letra = 'C', .Traduccion = "sin embargo", .Subcategoria = 2}});
    o.Palabra(c.frase.Ingles, {c.frase});
    o.Palabra(",", {{.Letra = ',', .Traduccion = ","}});
    o.Palabra("it", {{.Letra = 'F', .Traduccion = "ello", .Persona = 3}});
    o.Palabra("is", {{.Letra = 'K', .Traduccion = "ser", .Tiempo = 1, .Persona = 3}});
    TRegGlobalIng* e = o.Estado();
    EXPECT_TRUE(TraducirHoweverQueSea(nullptr, e)) << c.frase.Ingles;
    EXPECT_EQ(e->LetrasAsignadas[0], ',');
    EXPECT_EQ(TextoTraducido(e, 0, 0), "por muy");
    EXPECT_EQ(e->Salidas[1].ClaseDeInsercion, 2);
    EXPECT_STREQ(e->Salidas[1].TextoDeSalida.Data, "que sea");
    EXPECT_EQ(e->PalabraActual, c.actual) << c.frase.Ingles;
  }

  OracionDePrueba sin;
  sin.Palabra("however", {{.Letra = 'C', .Traduccion = "sin embargo", .Subcategoria = 2}});
  sin.Palabra("difficult", {{.Letra = 'A', .Traduccion = "difícil", .Subcategoria = 1}});
  sin.Palabra("it", {{.Letra = 'F', .Traduccion = "ello", .Persona = 3}});
  EXPECT_FALSE(TraducirHoweverQueSea(nullptr, sin.Estado())) << "no comma after the phrase";
  EXPECT_EQ(sin.Estado()->PalabraActual, 0);
}

// "I think he is here", "they point out he is here": a that-clause without "that"; a verb
// that takes no that-clause, or a subject whose verb does not agree, is none.
TEST(ClauseOpeners, AThatClauseVerbBeforeASubjectAndItsVerbIsAClauseWithoutThat) {
  const struct {
    const char* verbo;
    uint8_t claseQue;  // 3: the verb takes a that-clause
    const char* persona;
    bool clausula;
  } casos[] = {
      {"think", 3, "is", true},
      {"point", 0, "is", true},
      {"eat", 0, "is", false},
      {"think", 3, "are", false},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("I", {{.Letra = 'F', .Traduccion = "yo", .Persona = 1}});
    const uint8_t clase = c.claseQue;
    o.Palabra(c.verbo, {{.Letra = 'K', .Traduccion = "pensar", .Subcategoria = 1, .Tiempo = 1,
                         .Persona = 1, .Ingles = c.verbo,
                         .Ajustar = [clase](TRegAcepcion& r) { r.NumeroIngles = clase; }}});
    int32_t tras = 2;
    if (std::string(c.verbo) == "point") {
      o.Palabra("out", {{.Letra = 'C', .Traduccion = "fuera"}});
      tras = 3;
    }
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "él", .Subcategoria = 1, .Persona = 3, .Numero = 1}});
    o.Palabra(c.persona, {{.Letra = 'K', .Traduccion = "estar", .Tiempo = 1,
                           .Persona = static_cast<uint8_t>(c.persona[0] == 'i' ? 3 : 6),
                           .Numero = static_cast<uint8_t>(c.persona[0] == 'i' ? 1 : 2),
                           .Ingles = "be"}});
    TRegGlobalIng* e = o.Estado();
    e->InicioDeRangoVerbal = 0;
    int32_t fin = -1;
    EXPECT_EQ(ReconocerClausulaSinQue(nullptr, e, 1, 0, 0, fin), c.clausula)
        << c.verbo << " " << c.persona;
    if (c.clausula) {
      EXPECT_EQ(fin, tras) << c.verbo;
    }
    EXPECT_EQ(e->PalabraActual, 0) << "nothing is committed";
  }
}

// "they stayed rather than go": "than" reads "antes que" and opens a clause whose verb stays in
// the infinitive, and "rather" goes unsaid; the bare "go" agrees with no subject, so a singular
// one takes it as well. Without "rather" or "better" before it "than" is no such construction.
TEST(ClauseOpeners, ThanAfterRatherReadsAntesQueBeforeAnInfinitive) {
  const struct {
    const char* sujeto;
    const char* pronombre;
    uint8_t persona;
    uint8_t numero;
    bool rather;
  } casos[] = {
      {"they", "ellos", 6, 2, true},
      {"he", "él", 3, 1, true},
      {"I", "yo", 1, 1, true},
      {"they", "ellos", 6, 2, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.sujeto) + (c.rather ? " rather" : " still"));
    OracionDePrueba o;
    o.Palabra(c.sujeto, {{.Letra = 'F', .Traduccion = c.pronombre, .Subcategoria = 1,
                          .Persona = c.persona, .Numero = c.numero}});
    o.Palabra("stayed", {{.Letra = 'K', .Traduccion = "quedarse", .Subcategoria = 8,
                          .Tiempo = 3, .Persona = c.persona, .Numero = c.numero}});
    o.Palabra(c.rather ? "rather" : "still", {{.Letra = 'C', .Traduccion = "bastante"}});
    o.Palabra("than", {{.Letra = 'B', .Traduccion = "que", .Subcategoria = 2}});
    o.Palabra("go", {{.Letra = 'K', .Traduccion = "ir", .Subcategoria = 11, .Tiempo = 1}});
    o.Palabra(".", {{.Letra = '.'}});
    prueba::ConfirmarPrimeras(o, "FKC");
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    if (!c.rather) {
      EXPECT_EQ(TraducirRatherThan(nullptr, e), 0);
      EXPECT_EQ(e->PalabraActual, 3);
      EXPECT_EQ(TextoTraducido(e, 2, e->AcepcionElegida[2]), "bastante");
      continue;
    }
    EXPECT_GE(TraducirRatherThan(nullptr, e), 2);
    EXPECT_EQ(e->LetrasAsignadas[3], 'B');
    EXPECT_EQ(TextoTraducido(e, 3, e->AcepcionElegida[3]), "antes que");
    EXPECT_EQ(TextoTraducido(e, 2, e->AcepcionElegida[2]), "");
    EXPECT_EQ(e->LetrasAsignadas[4], 'K');
    EXPECT_EQ(e->VerboDeClausula, 4);
    EXPECT_EQ(ObtenerTiempoVerbalAcepcion(e, 4, e->AcepcionElegida[4]), 0);
    EXPECT_EQ(ObtenerTiempoVerbalAcepcion(e, 1, e->AcepcionElegida[1]), 3)
        << "the verb before \"than\" keeps its own tense";
  }
}

TEST(ClauseOpeners, RatherOrBetterIsTheNearestCommittedAdverb) {
  OracionDePrueba o;
  o.Palabra("better", {{.Letra = 'C', .Traduccion = "mejor"}});
  o.Palabra("rather", {{.Letra = 'C', .Traduccion = "más bien"}});
  o.Palabra("go", {{.Letra = 'K', .Traduccion = "ir"}});
  o.Palabra("than", {{.Letra = 'B', .Traduccion = "que", .Subcategoria = 2}});
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = 3;
  EXPECT_EQ(BuscarRatherOBetter(nullptr, e), 0) << "nothing committed yet";
  o.Confirmar(0, 'C', 0);
  EXPECT_EQ(BuscarRatherOBetter(nullptr, e), 2);
  o.Confirmar(1, 'C', 0);
  EXPECT_EQ(BuscarRatherOBetter(nullptr, e), 1);
}

}  // namespace
}  // namespace parlino
