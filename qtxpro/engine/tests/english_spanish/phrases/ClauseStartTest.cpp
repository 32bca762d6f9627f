// The clause-start rules on hand-built states: a verb that opens its clause,
// wishes with "may", "never", addressees and imperatives.
#include <gtest/gtest.h>

#include <string>

#include "common/MiTira.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStartRules.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStartVerb.h"
#include "qtxpro/engine/english_spanish/word_order/SentenceReset.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

void Empezar(TRegGlobalIng* e) {
  ReiniciarAnalisisDeOracion(nullptr, e, 1);
  e->ContadorDeConfirmaciones = 0;
}

std::string Insertado(TRegGlobalIng* e, int32_t w) {
  const TTira& t = e->Salidas[w].TextoInsertado;
  return t.Data == nullptr ? "" : t.Data;
}

int32_t TiempoElegido(TRegGlobalIng* e, int32_t w) {
  return ObtenerTiempoVerbalAcepcion(e, w, e->AcepcionElegida[w]);
}

// A base verb form as the present-verb test reads it.
AcepcionDePrueba Verbo(const char* traduccion, uint8_t subcategoria = 1, uint8_t numero = 1) {
  return {.Letra = 'K',
          .Traduccion = traduccion,
          .Subcategoria = subcategoria,
          .Tiempo = tiempo::kPresente,
          .Numero = numero};
}
AcepcionDePrueba Nombre(const char* traduccion, uint8_t subcategoria = 1, uint8_t rango = 1) {
  return {.Letra = 'H',
          .Traduccion = traduccion,
          .Subcategoria = subcategoria,
          .NivelDeUso = rango,
          .Numero = 1,
          .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 1; }};
}
AcepcionDePrueba Articulo() { return {.Letra = 'I', .Traduccion = "el", .Subcategoria = 1}; }

// "Stop the car": the verb reading wins over the noun one; "Then go home":
// the adverb is committed first and the verb after it.
TEST(ClauseStartVerb, PresentVerbOpensTheClause) {
  {
    OracionDePrueba o;
    o.Palabra("stop", {Verbo("parar"), Nombre("parada", 1, 2)});
    o.Palabra("the", {Articulo()});
    o.Palabra("car", {Nombre("coche")});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    EXPECT_EQ(ClasificarVerboEnPalabra(nullptr, e), 2);
    EXPECT_EQ(e->LetrasAsignadas[0], 'K');
    EXPECT_EQ(e->VerboDeClausula, 0);
    EXPECT_EQ(TiempoElegido(e, 0), tiempo::kPresente);
    EXPECT_EQ(e->ProgresoDeClausula, 3);
    EXPECT_EQ(e->PalabraActual, 1);
  }
  {
    OracionDePrueba o;
    o.Palabra("then", {{.Letra = 'C', .Traduccion = "entonces", .Subcategoria = 2}});
    o.Palabra("go", {Verbo("ir")});
    o.Palabra("home", {{.Letra = 'C', .Traduccion = "a casa", .Subcategoria = 3}});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    EXPECT_EQ(ClasificarVerboEnPalabra(nullptr, e), 2);
    EXPECT_STREQ(e->LetrasAsignadas.Texto(), "CK");
    EXPECT_EQ(e->VerboDeClausula, 1);
  }
}

// A word not taken leaves the cursor, the retry counter and its letter as
// they were: a name before a name ("Mark Twain wrote"), the token "are", a
// form of another number.
TEST(ClauseStartVerb, WordNotTakenLeavesTheStateAlone) {
  struct Caso {
    const char* palabra;
    AcepcionDePrueba verbo;
    const char* siguiente;
    AcepcionDePrueba sentido;
  };
  const AcepcionDePrueba hierve = {
      .Letra = 'K', .Traduccion = "hervir", .Subcategoria = 1, .Tiempo = 1, .Persona = 3, .Numero = 1};
  const Caso casos[] = {
      {"mark", Verbo("marcar"), "Twain", Nombre("Twain", 5)},
      {"are", Verbo("ser", 6), "boils", hierve},
      {"walk", Verbo("andar", 1, 2), "boils", hierve},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.palabra);
    OracionDePrueba o;
    o.Palabra(c.palabra, {c.verbo, Nombre("marca", 5)});
    o.Palabra(c.siguiente, {c.sentido});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    e->PasesSinConfirmar = 2;
    EXPECT_EQ(ClasificarVerboEnPalabra(nullptr, e), 0);
    EXPECT_EQ(e->PalabraActual, 0);
    EXPECT_EQ(e->PasesSinConfirmar, 2);
    EXPECT_EQ(e->LetrasAsignadas[0], '\0');
    EXPECT_EQ(e->VerboDeClausula, -1);
  }
}

// An imperative base form: no person, no number.
AcepcionDePrueba Orden(const char* traduccion, uint8_t subcategoria = 1) {
  return Verbo(traduccion, subcategoria, 0);
}

// "May you live long": "que" before the subject and the verb in the
// imperfect subjunctive.
TEST(ClauseStartRules, WishWithMay) {
  OracionDePrueba o;
  o.Palabra("may", {{.Letra = 'K', .Traduccion = "poder", .Subcategoria = 11, .Tiempo = 1}});
  o.Palabra("you", {{.Letra = 'F', .Traduccion = "t\xFA", .Subcategoria = 1, .Persona = 2}});
  o.Palabra("live", {Orden("vivir")});
  o.Palabra("long", {{.Letra = 'C', .Traduccion = "mucho", .Subcategoria = 3}});
  TRegGlobalIng* e = o.Estado();
  Empezar(e);
  EXPECT_EQ(AnalizarNever(nullptr, e), 3);
  EXPECT_EQ(Insertado(e, 1), "que");
  EXPECT_EQ(ObtenerTiempoVerbalAcepcion(e, 2, 0), tiempo::kImperfectoSubjuntivo);
  EXPECT_EQ(e->LetrasAsignadas[0], 'K');
}

// The imperative takes the present subjunctive after "nobody" and after a
// leading "never" (the Spanish negative imperative: "Nunca digas eso"), the
// imperative after "then"; it is the clause's main verb either way.
TEST(ClauseStartRules, ImperativeTenseFollowsNegation) {
  struct Caso {
    const char* primera;
    AcepcionDePrueba sentido;
    uint8_t tiempo;
    int32_t verbo;
  };
  const Caso casos[] = {
      {"nobody",
       {.Letra = 'F',
        .Traduccion = "nadie",
        .Subcategoria = 9,
        .Numero = 1,
        .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 1; }},
       tiempo::kPresenteSubjuntivo,
       1},
      {"never", {.Letra = 'C', .Traduccion = "nunca", .Subcategoria = 9}, tiempo::kPresenteSubjuntivo, 1},
      {"then", {.Letra = 'C', .Traduccion = "entonces", .Subcategoria = 2}, tiempo::kImperativo, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.primera);
    OracionDePrueba o;
    o.Palabra(c.primera, {c.sentido});
    o.Palabra("move", {Orden("mover")});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    EXPECT_EQ(AnalizarNever(nullptr, e), 2);
    EXPECT_EQ(e->VerboDeClausula, c.verbo);
    EXPECT_EQ(e->LetrasAsignadas[1], 'K');
    EXPECT_EQ(TiempoElegido(e, 1), c.tiempo);
  }
}

// "What time does the train leave": a question word before a verb opens a
// question; the verb after it is no order ("cronométralos"), nothing is
// committed, and "then" before the same verb still gives the imperative.
TEST(ClauseStartRules, AQuestionWordBeforeAVerbIsNoImperative) {
  for (const bool pregunta : {true, false}) {
    SCOPED_TRACE(pregunta);
    OracionDePrueba o;
    if (pregunta) {
      o.Palabra("what", {{.Letra = 'C', .Traduccion = "qu\xE9", .Subcategoria = 5}});
    } else {
      o.Palabra("then", {{.Letra = 'C', .Traduccion = "entonces", .Subcategoria = 2}});
    }
    o.Palabra("time", {Orden("cronometrar"), Nombre("tiempo")});
    o.Palabra("the", {Articulo()});
    o.Palabra("train", {Nombre("tren")});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    const int32_t r = AnalizarNever(nullptr, e);
    if (pregunta) {
      EXPECT_EQ(r, 0);
      EXPECT_EQ(e->PalabraActual, 0);
      EXPECT_NE(e->LetrasAsignadas[1], 'K');
    } else {
      EXPECT_EQ(r, 2);
      EXPECT_EQ(TiempoElegido(e, 1), tiempo::kImperativo);
    }
  }
}

// "John, come here": the name and the comma are committed; the verb is
// left to the driver. The name gets no mark that would put an article before it.
TEST(ClauseStartRules, NameBeforeAnImperative) {
  OracionDePrueba o;
  o.Palabra("John", {Nombre("John", 5)});
  o.Palabra(",", {{.Letra = ','}});
  o.Palabra("come", {Orden("venir")});
  o.Palabra("here", {{.Letra = 'C', .Traduccion = "aqu\xED", .Subcategoria = 1}});
  TRegGlobalIng* e = o.Estado();
  Empezar(e);
  EXPECT_EQ(AnalizarNever(nullptr, e), 3);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "H,");
  EXPECT_EQ(e->PalabraActual, 2);
  EXPECT_NE(ObtenerMarcaDeOrdenPrimeraAcepcion(e, 0), 1);
}

// "Stop the car" is an order; "A pound of sugar" and "Pound of sugar" are
// not: "of" keeps the noun reading, and nothing moves.
TEST(ClauseStartRules, ImperativeAgainstNounReading) {
  {
    OracionDePrueba o;
    o.Palabra("stop", {Orden("parar"), Nombre("parada", 1, 2)});
    o.Palabra("the", {Articulo()});
    o.Palabra("car", {Nombre("coche")});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    EXPECT_EQ(AnalizarNever(nullptr, e), 2);
    EXPECT_EQ(e->VerboDeClausula, 0);
    EXPECT_EQ(TiempoElegido(e, 0), tiempo::kImperativo);
  }
  for (bool articulo : {true, false}) {
    SCOPED_TRACE(articulo);
    OracionDePrueba o;
    if (articulo) o.Palabra("a", {Articulo()});
    const int32_t pound = o.Palabra("pound", {Nombre("libra"), Orden("golpear", 2)});
    o.Palabra("of", {{.Letra = 'G', .Traduccion = "de"}});
    o.Palabra("sugar", {Nombre("az\xFA" "car")});
    TRegGlobalIng* e = o.Estado();
    Empezar(e);
    e->PasesSinConfirmar = 1;
    EXPECT_EQ(AnalizarNever(nullptr, e), 0);
    EXPECT_EQ(e->PalabraActual, 0);
    EXPECT_EQ(e->PasesSinConfirmar, 1);
    EXPECT_EQ(e->LetrasAsignadas[0], '\0');
    EXPECT_NE(e->LetrasAsignadas[pound], 'K');
  }
}

}  // namespace
}  // namespace parlino
