// The clause joins on hand-built states.
#include <gtest/gtest.h>

#include <string>

#include "common/MiTira.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseJoins.h"
#include "qtxpro/engine/english_spanish/word_order/SentenceReset.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

std::string Traduccion(TRegGlobalIng* e, int32_t w) { return prueba::TextoTraducido(e, w, 0); }

// Words 0 .. n-1 committed with their first sense, the cursor after them.
void HastaEl(OracionDePrueba& o, int32_t n) {
  ReiniciarAnalisisDeOracion(nullptr, o.Estado(), 1);
  for (int32_t i = 0; i < n; ++i) o.Confirmar(i, o.Sentido(i, 0).Letra(), 0);
  o.Estado()->PalabraActual = n;
}

// "He is not rich but poor": after a negated clause "but" is "sino"; after
// an affirmative one it stays. With a comma before it the join word is still
// the "but", not the comma the step commits first.
TEST(ClauseJoins, ButAfterANegatedClauseIsSino) {
  for (const bool coma : {false, true}) {
    for (uint8_t negado : {1, 0}) {
      SCOPED_TRACE(std::to_string(negado) + (coma ? " comma" : ""));
      OracionDePrueba o;
      o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xE9l", .Subcategoria = 1, .Persona = 3}});
      o.Palabra("is", {{.Letra = 'K',
                        .Traduccion = "ser",
                        .Subcategoria = 6,
                        .Tiempo = 1,
                        .Persona = 3,
                        .Numero = 1,
                        .Ingles = "be",
                        .Ajustar = [negado](TRegAcepcion& r) { r.ModoDePersona = negado; }}});
      o.Palabra("not", {{.Letra = 'C', .Traduccion = "no", .Subcategoria = 9}});
      o.Palabra("rich", {{.Letra = 'A', .Traduccion = "rico", .Subcategoria = 10}});
      if (coma) o.Palabra(",", {{.Letra = ',', .Traduccion = ",", .Subcategoria = 1}});
      o.Palabra("but", {{.Letra = 'B', .Traduccion = "pero", .Subcategoria = 1}});
      o.Palabra("poor", {{.Letra = 'A', .Traduccion = "pobre", .Subcategoria = 10}});
      TRegGlobalIng* e = o.Estado();
      HastaEl(o, 4);
      e->VerboDeClausula = 1;
      e->AcepcionEncontrada = 0;
      AnalizarThenMaybeNeither(nullptr, e);
      const int32_t but = coma ? 5 : 4;
      EXPECT_EQ(e->LetrasAsignadas[but], 'B');
      EXPECT_EQ(Traduccion(e, but), negado != 0 ? "sino" : "pero");
    }
  }
}

// The joiner of two predicate adjectives ("rich but poor") is settled once committed, whichever
// rule committed it: "sino" only for "but" after a negated verb.
TEST(ClauseJoins, SinoOrPeroForACommittedJoiner) {
  const struct {
    const char* nexo;
    uint8_t negado;
    int32_t verbo;
    const char* esperado;
  } casos[] = {{"but", 1, 1, "sino"}, {"but", 0, 1, "pero"}, {"yet", 1, 1, "pero"},
               {"but", 1, -1, "pero"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.nexo) + " " + std::to_string(c.negado) + " " + std::to_string(c.verbo));
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xE9l", .Subcategoria = 1}});
    o.Palabra("is", {{.Letra = 'K', .Traduccion = "ser", .Tiempo = 1, .Ingles = "be",
                      .Ajustar = [&c](TRegAcepcion& r) { r.ModoDePersona = c.negado; }}});
    o.Palabra("rich", {{.Letra = 'A', .Traduccion = "rico", .Subcategoria = 10}});
    o.Palabra(c.nexo, {{.Letra = 'B', .Traduccion = "sino", .Subcategoria = 1},
                       {.Letra = 'B', .Traduccion = "pero", .Subcategoria = 1}});
    o.Palabra("poor", {{.Letra = 'A', .Traduccion = "pobre", .Subcategoria = 10}});
    HastaEl(o, 4);
    TRegGlobalIng* e = o.Estado();
    e->AcepcionElegida[3] = 1;
    ElegirSinoOPero(e, 3, c.verbo);
    EXPECT_EQ(prueba::TextoTraducido(e, 3, e->AcepcionElegida[3]), c.esperado);
  }
}

// ", nor can he": an inversion after a negative; the comma and "nor" are
// committed and the clause reads inverted.
TEST(ClauseJoins, CommaNorAuxiliaryInverts) {
  OracionDePrueba o;
  o.Palabra("I", {{.Letra = 'F', .Traduccion = "yo", .Subcategoria = 1, .Persona = 1}});
  o.Palabra("cannot", {{.Letra = 'K', .Traduccion = "poder", .Subcategoria = 1, .Tiempo = 1}});
  o.Palabra(",", {{.Letra = ','}});
  o.Palabra("nor", {{.Letra = 'B', .Traduccion = "ni", .Subcategoria = 1}});
  o.Palabra("can", {{.Letra = 'K', .Traduccion = "poder", .Subcategoria = 1, .Tiempo = 1, .Ingles = "can"}});
  o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xE9l", .Subcategoria = 1, .Persona = 3}});
  TRegGlobalIng* e = o.Estado();
  HastaEl(o, 2);
  e->VerboDeClausula = 1;
  AnalizarThenMaybeNeither(nullptr, e);
  EXPECT_EQ(e->OrdenInvertido, 1);
  EXPECT_EQ(e->LetrasAsignadas[2], ',');
  EXPECT_EQ(e->LetrasAsignadas[3], 'B');
}

// After "and" with no subject of its own: a noun ahead with a verb of its own
// that takes nothing after it ("... and dogs bark") lets the clause go on; a
// noun with no verb after it ("... and dogs.") is one more member of the
// object, no clause either: the analysis does not restart at it.
TEST(ClauseJoins, ANounWithAVerbOfItsOwnAheadKeepsTheClauseGoing) {
  for (bool verbo : {true, false}) {
    SCOPED_TRACE(verbo);
    OracionDePrueba o;
    o.Palabra("close", {{.Letra = 'K', .Traduccion = "cerrar", .Subcategoria = 1, .Tiempo = 9}});
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "el", .Subcategoria = 1}});
    o.Palabra("window", {{.Letra = 'H', .Traduccion = "ventana", .Subcategoria = 1}});
    o.Palabra("and", {{.Letra = 'B', .Traduccion = "y", .Subcategoria = 1, .Ingles = "and"}});
    o.Palabra("dogs", {{.Letra = 'H', .Traduccion = "perros", .Subcategoria = 1}});
    if (verbo) {
      o.Palabra("bark", {{.Letra = 'K', .Traduccion = "ladrar", .Subcategoria = 1, .Tiempo = 1}});
    }
    o.Palabra(".", {{.Letra = '.'}});
    TRegGlobalIng* e = o.Estado();
    HastaEl(o, 3);
    e->VerboDeClausula = 0;
    e->AcepcionEncontrada = 0;
    EXPECT_EQ(AnalizarThenMaybeNeither(nullptr, e), 0);
    EXPECT_EQ(e->LetrasAsignadas[3], 'B');
    EXPECT_EQ(o.Sentido(4, 0).MarcaDeReinicio, 0);
    EXPECT_NE(e->PosicionDeReinicio, 4);
  }
}

// "The man and the woman were here": "and" inside the main clause's subject,
// before any verb, makes that subject a coordination, so the verb takes the
// members' joint person; "or" does not, nor "and" after a subject the clause
// already has.
TEST(ClauseJoins, AndInsideTheMainSubjectMakesItACoordination) {
  const struct {
    const char* nexo;
    uint8_t sujetoDeClausula;
    uint8_t coordinado;
  } casos[] = {{"and", 0, 1}, {"or", 0, 0}, {"and", 1, 0}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string(caso.nexo) + (caso.sujetoDeClausula != 0 ? " after a subject" : ""));
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "el", .Subcategoria = 1}});
    o.Palabra("man", {{.Letra = 'H', .Traduccion = "hombre", .Subcategoria = 8, .Numero = 1}});
    o.Palabra(caso.nexo, {{.Letra = 'B', .Traduccion = "y", .Subcategoria = 1, .Ingles = caso.nexo}});
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "la", .Subcategoria = 1}});
    o.Palabra("woman", {{.Letra = 'H', .Traduccion = "mujer", .Subcategoria = 8, .Numero = 1}});
    o.Palabra("were", {{.Letra = 'K', .Traduccion = "estar", .Subcategoria = 6, .Tiempo = 2,
                        .Ingles = "be"}});
    o.Palabra(".", {{.Letra = '.'}});
    TRegGlobalIng* e = o.Estado();
    HastaEl(o, 2);
    e->VerboDeClausula = -1;
    e->SujetoDeClausula = caso.sujetoDeClausula;
    e->AcepcionEncontrada = 0;
    AnalizarThenMaybeNeither(nullptr, e);
    EXPECT_EQ(e->LetrasAsignadas[2], 'B');
    EXPECT_EQ(e->SujetoPlural, caso.coordinado);
  }
}

// "told the boy and the car goes": two objects of a verb that takes an object
// and an infinitive, the noun after "and" a thing where the one before is a
// person: the kinds of the two heads differ, so they are one coordinated
// object; two persons keep the coordination as it was.
TEST(ClauseJoins, ObjectsOfTwoKindsAfterAnObjectAndInfinitiveVerbAreOneCoordination) {
  for (const bool cosa : {true, false}) {
    SCOPED_TRACE(cosa);
    OracionDePrueba o;
    o.Palabra("told", {{.Letra = 'K', .Traduccion = "decir", .Subcategoria = 1, .Tiempo = 3,
                        .Ajustar = [](TRegAcepcion& r) { r.NumeroIngles = 2; }}});
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "el", .Subcategoria = 1}});
    o.Palabra("boy", {{.Letra = 'H', .Traduccion = "chico", .Subcategoria = 5, .Numero = 1}});
    o.Palabra("and", {{.Letra = 'B', .Traduccion = "y", .Subcategoria = 1, .Ingles = "and"}});
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "el", .Subcategoria = 1}});
    o.Palabra(cosa ? "car" : "girl",
              {{.Letra = 'H', .Traduccion = cosa ? "coche" : "chica", .Subcategoria = static_cast<uint8_t>(cosa ? 1 : 5),
                .Numero = 1, .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 1; }}});
    o.Palabra("goes", {{.Letra = 'K', .Traduccion = "ir", .Subcategoria = 9, .Tiempo = 1, .Persona = 3, .Numero = 1}});
    o.Palabra(".", {{.Letra = '.'}});
    TRegGlobalIng* e = o.Estado();
    HastaEl(o, 3);
    e->VerboDeClausula = 0;
    e->ProgresoDeClausula = 1;
    e->NumeroDeSujeto = 2;  // the kinds alone decide
    e->AcepcionEncontrada = 0;
    AnalizarThenMaybeNeither(nullptr, e);
    EXPECT_EQ(e->LetrasAsignadas[3], 'B');
    EXPECT_EQ(e->BanderaDeSerie, cosa ? 1 : 0);
  }
}

TEST(ClauseJoins, PersonalPronounInRange) {
  OracionDePrueba o;
  for (int32_t i = 0; i < 5; ++i) o.Palabra("dogs", {{.Letra = 'H'}});
  o.Palabra("they", {{.Letra = 'F', .Traduccion = "ellos", .Subcategoria = 1}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_FALSE(HayPronombrePersonalEnRango(nullptr, e, 5, 5));
  EXPECT_TRUE(HayPronombrePersonalEnRango(nullptr, e, 5, 6));
  EXPECT_FALSE(HayPronombrePersonalEnRango(nullptr, e, 0, 5));
  EXPECT_FALSE(HayPronombrePersonalEnRango(nullptr, e, 6, 5));
}

// "close the window and open the door": the clause of the verb after the
// join opens with its per-subject agreement cleared, the reopened-agreement
// value among it; a join inside the phrase ("and dogs.") leaves them.
TEST(ClauseJoins, AClauseOpenedAfterTheJoinStartsItsAgreementAfresh) {
  prueba::DiccionarioDePrueba dic(prueba::DiccionarioDePrueba::Empaquetado());
  ASSERT_TRUE(dic.Abierto());
  for (const bool clausula : {true, false}) {
    SCOPED_TRACE(clausula);
    OracionDePrueba o;
    o.Palabra("close", {{.Letra = 'K', .Traduccion = "cerrar", .Subcategoria = 1, .Tiempo = 9}});
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "el", .Subcategoria = 1}});
    o.Palabra("window", {{.Letra = 'H', .Traduccion = "ventana", .Subcategoria = 1}});
    o.Palabra("and", {{.Letra = 'B', .Traduccion = "y", .Subcategoria = 1, .Ingles = "and"}});
    if (clausula) {
      o.Palabra("open", {{.Letra = 'K', .Traduccion = "abrir", .Subcategoria = 1, .Tiempo = 9}});
      o.Palabra("the", {{.Letra = 'I', .Traduccion = "el", .Subcategoria = 1}});
      o.Palabra("door", {{.Letra = 'H', .Traduccion = "puerta", .Subcategoria = 1}});
    } else {
      o.Palabra("dogs", {{.Letra = 'H', .Traduccion = "perros", .Subcategoria = 1}});
    }
    o.Palabra(".", {{.Letra = '.'}});
    TRegGlobalIng* e = o.Estado();
    HastaEl(o, 3);
    e->VerboDeClausula = 0;
    e->AcepcionEncontrada = 0;
    e->ConcordanciaAbierta = 10;
    e->ConcordanciasDeClausula.fill(3);
    const int32_t r = AnalizarThenMaybeNeither(dic.Contexto(), e);
    EXPECT_EQ(r == 14 || r == 2 || r == 11, clausula) << r;
    EXPECT_EQ(e->ConcordanciaAbierta, clausula ? 0 : 10);
    EXPECT_EQ(e->ConcordanciasDeClausula[0], clausula ? 0 : 3);
  }
}

}  // namespace
}  // namespace parlino
