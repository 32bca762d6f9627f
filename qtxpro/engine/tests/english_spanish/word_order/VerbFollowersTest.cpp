// What follows a verb, on hand-built sentences: verbs that take an object and an infinitive,
// "de"/"donde" before the next word, the transitivity category test, the run after "have"
// (*we have nothing left*, "not", "here"), and the adjective step of the driver.
#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/word_order/HaveLeft.h"
#include "qtxpro/engine/english_spanish/word_order/ObjectInfinitiveVerbs.h"
#include "qtxpro/engine/english_spanish/word_order/TransferAdjectiveStep.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;
using prueba::TextoTraducido;

AcepcionDePrueba Verbo(const char* es, const char* ingles = "", uint8_t sub = 1) {
  return {.Letra = 'K', .Traduccion = es, .Subcategoria = sub, .Tiempo = 1, .Persona = 3,
          .Ingles = ingles};
}
AcepcionDePrueba Nombre(const char* es, uint8_t sub = 0) {
  return {.Letra = 'H', .Traduccion = es, .Subcategoria = sub};
}
std::string Elegida(TRegGlobalIng* e, int32_t p) { return prueba::TextoTraducido(e, p, e->AcepcionElegida[p]); }
std::string Antes(TRegGlobalIng* e, int32_t p) {
  const TTira& t = e->Salidas[p].TextoInsertado;
  return t.Data != nullptr ? t.Data : "";
}

// "he <verb> <word>" with the verb committed as the clause's verb and the word current.
TRegGlobalIng* TrasVerbo(OracionDePrueba& o, AcepcionDePrueba verbo) {
  o.Palabra("he", {{.Letra = 'F', .Traduccion = "él", .Subcategoria = 2}});
  o.Palabra("v", {verbo});
  return o.Estado();
}
void Listo(OracionDePrueba& o) {
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  o.Estado()->PalabraActual = 2;
  o.Estado()->VerboDeClausula = 1;
}

TEST(ObjectInfinitiveVerbs, ADecidedVerbQualifiesByItsFormOrBySingleWordNumberByte) {
  const struct {
    const char* ingles;
    uint8_t numeroIngles;
    uint8_t extra;  // further words of the chosen sense
    bool vale;
  } casos[] = {
      {"tell", 0, 1, true},  {"dictate", 0, 0, true}, {"want", 2, 0, true},
      {"want", 2, 1, false}, {"see", 0, 0, false},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    AcepcionDePrueba v = Verbo("verbo", c.ingles);
    v.PalabrasExtra = c.extra;
    const uint8_t numero = c.numeroIngles;
    v.Ajustar = [numero](TRegAcepcion& r) { r.NumeroIngles = numero; };
    TrasVerbo(o, v);
    o.Palabra("him", {{.Letra = 'F', .Subcategoria = 2}});
    Listo(o);
    EXPECT_EQ(EsVerboConObjetoEInfinitivo(nullptr, o.Estado(), 1), c.vale) << c.ingles << int(c.extra);
  }
}

TEST(ObjectInfinitiveVerbs, DeOrDondeBeforeTheWordAfterTheVerb) {
  const struct {
    const char* verbo;  // its translation
    int32_t traduccion;  // translation position of the noun
    bool rechazar;       // the noun's commit is refused
    const char* antes;
    bool resultado;
    int32_t rechazado;
  } casos[] = {
      {"ver", 1, false, "de", true, 0},
      {"ver", 1, true, "de", true, 1},
      {"pensar en", 1, false, "donde", true, 0},
      {"pensar en", 1, true, "donde", false, 1},
      {"pensar en", -113, false, "", true, 0},  // not from the dictionary: no "donde"
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    TrasVerbo(o, Verbo(c.verbo));
    AcepcionDePrueba lugar = Nombre("París", 5);
    lugar.PosicionTraduccion = c.traduccion;
    if (c.rechazar) {
      // an untried two-word reading sends the analysis back at the commit
      o.Palabra("Paris", {lugar, {.Letra = 'H', .Traduccion = "París de Francia",
                                  .Subcategoria = 5, .PalabrasExtra = 1}});
    } else {
      o.Palabra("Paris", {lugar});
    }
    o.Palabra("today", {{.Letra = 'C', .Traduccion = "hoy", .Subcategoria = 2}});
    Listo(o);
    TRegGlobalIng* e = o.Estado();
    e->PermitirExpresiones = 0;
    int32_t rechazado = -1;
    EXPECT_EQ(InsertarDeODonde(nullptr, e, rechazado), c.resultado) << c.verbo << c.rechazar;
    EXPECT_EQ(rechazado, c.rechazado) << c.verbo << c.rechazar;
    EXPECT_EQ(Antes(e, 2), c.antes) << c.verbo << c.rechazar;
  }
}

TEST(ObjectInfinitiveVerbs, PronounClassesOfACoordinatedSubject) {
  const struct {
    int32_t clase;         // running class
    const char* pronombre;  // the word combined
    int32_t resultado;
  } casos[] = {{3, "her", 6}, {7, "her", 9}, {1, "them", 4}, {1, "you", 4}, {2, "him", 5}};
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra(c.pronombre, {{.Letra = 'F', .Subcategoria = 2}});
    int32_t clase = c.clase;
    int32_t numero = 0;
    CombinarClaseDePronombre(nullptr, o.Estado(), 0, -1, 0, clase, numero);
    EXPECT_EQ(clase, c.resultado) << c.clase << " + " << c.pronombre;
  }
}

TEST(ObjectInfinitiveVerbs, TransitivityCategoryTest) {
  OracionDePrueba o;
  // An open word with single-word senses only, multiword readings off.
  o.Palabra("run", {Nombre("carrera"), Verbo("correr", "run", 9), Verbo("dirigir", "run", 1)});
  o.Palabra("fast", {{.Letra = 'C', .Subcategoria = 1}});
  TRegGlobalIng* e = o.Estado();
  e->PermitirExpresiones = 0;
  EXPECT_TRUE(PuedeSerCategoriaSegunTransitividad(nullptr, e, 0, 'K', 0, 0));
  EXPECT_EQ(e->AcepcionEncontrada, 1);
  EXPECT_TRUE(PuedeSerCategoriaSegunTransitividad(nullptr, e, 0, 'K', 0, 1));
  EXPECT_EQ(e->AcepcionEncontrada, 2);
  EXPECT_FALSE(PuedeSerCategoriaSegunTransitividad(nullptr, e, 0, 'K', 3, 1)) << "class byte";
  // A word fixed on its letter answers by its preselected sense only.
  e->LetraLexica[0] = 'K';
  e->AcepcionPreseleccionada[0] = 1;
  EXPECT_FALSE(PuedeSerCategoriaSegunTransitividad(nullptr, e, 0, 'K', 0, 1));
  EXPECT_TRUE(PuedeSerCategoriaSegunTransitividad(nullptr, e, 0, 'K', 0, 0));
  EXPECT_FALSE(PuedeSerCategoriaSegunTransitividad(nullptr, e, 0, 'M', 0, 0)) << "not a gerund";
  EXPECT_FALSE(PuedeSerCategoriaSegunTransitividad(nullptr, e, 0, 'H', 0, 2));
  EXPECT_TRUE(PuedeSerCategoriaSegunTransitividad(nullptr, e, 5, 'N', 0, 2)) << "past the end";
}

TEST(HaveLeft, NothingLeftMakesHaveQuedar) {
  OracionDePrueba o;
  o.Palabra("we", {{.Letra = 'F', .Traduccion = "nosotros", .Subcategoria = 2}});
  AcepcionDePrueba have = Verbo("tener", "have");
  have.Ajustar = [](TRegAcepcion& r) { r.AtributoIngles2 = 7; };
  o.Palabra("have", {have});
  o.Palabra("nothing", {{.Letra = 'C', .Traduccion = "nada", .Subcategoria = 9}});
  o.Palabra("left", {{.Letra = 'A', .Traduccion = "izquierdo", .Subcategoria = 1}});
  Listo(o);
  TRegGlobalIng* e = o.Estado();
  uint8_t consumido = 0;
  EXPECT_EQ(TraducirHaveLeft(nullptr, e, consumido, false), 0) << "the sentence ends the run";
  EXPECT_EQ(consumido, 1);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "FKC ");
  EXPECT_EQ(Elegida(e, 1), "quedar");
  EXPECT_EQ(ObtenerSubcategoriaAcepcion(e, 1, e->AcepcionElegida[1]), 7);
  EXPECT_EQ(ObtenerModoDePersonaAcepcion(e, 1, e->AcepcionElegida[1]), 1);
  EXPECT_EQ(e->VerboConAtributo7, 1);
}

TEST(HaveLeft, NotIsLeftOutAndMarksTheWordAfterIt) {
  OracionDePrueba o;
  TrasVerbo(o, Verbo("venir", "come"));
  o.Palabra("not", {{.Letra = 'C', .Traduccion = "no", .Subcategoria = 9}});
  o.Palabra("home", {{.Letra = 'C', .Traduccion = "a casa", .Subcategoria = 1}});
  Listo(o);
  TRegGlobalIng* e = o.Estado();
  uint8_t consumido = 0;
  TraducirHaveLeft(nullptr, e, consumido, false);
  EXPECT_EQ(e->LetrasAsignadas[2], ' ');
  EXPECT_EQ(ObtenerModoDePersonaAcepcion(e, 1, e->AcepcionElegida[1]), 1);
  EXPECT_EQ(ObtenerMarcaDeOrdenPrimeraAcepcion(e, 3), 10);
}

TEST(HaveLeft, APrepositionAfterTheVerbEndsTheRunUntouched) {
  OracionDePrueba o;
  TrasVerbo(o, Verbo("ir", "go"));
  o.Palabra("to", {{.Letra = 'G', .Traduccion = "a"}});
  o.Palabra("Paris", {Nombre("París", 5)});
  Listo(o);
  TRegGlobalIng* e = o.Estado();
  uint8_t consumido = 0;
  EXPECT_EQ(TraducirHaveLeft(nullptr, e, consumido, false), 0);
  EXPECT_EQ(consumido, 0);
  EXPECT_EQ(e->PalabraActual, 2);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "FK");
}

TEST(HaveLeft, ACopulaBeforeAnAdverbOfPlaceIsEstar) {
  const struct {
    uint8_t subcategoria;  // of the adverb
    const char* verbo;
  } casos[] = {{1, "estar"}, {4, "ser"}};
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "él", .Subcategoria = 2}});
    o.Palabra("is", {Verbo("ser", "be", 6), Verbo("estar", "be", 6)});
    o.Palabra("here", {{.Letra = 'C', .Traduccion = "aquí", .Subcategoria = c.subcategoria}});
    Listo(o);
    TRegGlobalIng* e = o.Estado();
    e->VerboCopulativo = 1;
    e->LetraLexica[1] = kLetraAbierta;
    uint8_t consumido = 0;
    TraducirHaveLeft(nullptr, e, consumido, false);
    EXPECT_EQ(e->LetrasAsignadas[2], 'C');
    EXPECT_EQ(Elegida(e, 1), c.verbo) << int(c.subcategoria);
  }
}

TEST(HaveLeft, AnAdverbAfterTheCopulaChoosesOnlyWhenNoPredicateFollowsIt) {
  // "Singapore is generally a safe place", "it is widely used": the manner
  // adverb after the copula leaves the choice to the noun phrase or the
  // participle after it (the copula is pinned by the first choice); "she is
  // here", "she is well" end on the adverb, which chooses estar (place,
  // manner); a time adverb ser.
  struct Caso {
    const char* nombre;
    uint8_t subAdverbio;
    char siguiente;  // letter of the word after the adverb, '.' for none
    const char* verbo;
  } casos[] = {{"is generally a place", 3, 'I', "ser"},
               {"is widely used", 3, 'A', "ser"},
               {"is generally places", 3, 'H', "ser"},
               {"is well", 3, '.', "estar"},
               {"is here", 1, '.', "estar"},
               {"is now", 2, '.', "ser"}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    OracionDePrueba o;
    o.Palabra("Singapore", {{.Letra = 'H', .Traduccion = "Singapur", .Subcategoria = 4}});
    o.Palabra("is", {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6, .Tiempo = 1,
                      .Persona = 3, .Ingles = "be"},
                     {.Letra = 'K', .Traduccion = "estar", .Subcategoria = 6, .Tiempo = 1,
                      .Persona = 3, .Ingles = "be"}});
    o.Palabra("generally", {{.Letra = 'C', .Subcategoria = caso.subAdverbio}});
    o.Palabra("next", {{.Letra = caso.siguiente}});
    TRegGlobalIng* e = o.TrasSujetoYCopula('H');
    o.Confirmar(2, 'C', 0);
    e->PalabraFijada = -1;
    e->PosicionSerOEstar = -1;
    ElegirSerOEstarTrasCopula(nullptr, e);
    EXPECT_EQ(TextoTraducido(e, 1, e->AcepcionElegida[1]), caso.verbo);
    EXPECT_EQ(e->PalabraActual, 3) << "nothing is committed";
  }
}

// The adjective step at word 0 of "<adjective> <words>".
int32_t Adjetivo(OracionDePrueba& o, uint8_t modo = 0) {
  char letras[8] = {};
  uint8_t acepciones[8] = {};
  int32_t valor = -1;
  return ClasificarComparativoPosesivo(nullptr, o.Estado(), letras, acepciones, valor, modo);
}

// "the houses are better": a comparative after the clause's linking verb is its attribute, an
// adjective that records the copula pair (so that it agrees with the subject: "mejores"); after
// another verb ("she sings better") it is the adverb.
TEST(AdjectiveStep, AComparativeAfterTheLinkingVerbIsItsAttribute) {
  for (const bool copula : {true, false}) {
    SCOPED_TRACE(copula);
    OracionDePrueba o;
    o.Palabra("houses", {Nombre("casa")});
    if (copula) {
      o.Palabra("are", {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6, .Tiempo = 1,
                         .Persona = 6, .Ingles = "be"}});
    } else {
      o.Palabra("sing", {{.Letra = 'K', .Traduccion = "cantar", .Subcategoria = 11, .Tiempo = 1,
                          .Persona = 6, .Ingles = "sing"}});
    }
    // The sentence ends after it (its closing mark is no word).
    o.Palabra("better", {{.Letra = 'A', .Traduccion = "mejor", .Subcategoria = 11, .Ingles = "better"}});
    TRegGlobalIng* e = o.TrasSujetoYCopula('H');
    if (!copula) e->VerboCopulativo = -1;
    e->NivelesDeClausula[e->ProfundidadDeClausula].PosicionesDeNivel = {-1, -1};
    char letras[8] = {};
    uint8_t acepciones[8] = {};
    int32_t valor = -1;
    ClasificarComparativoPosesivo(nullptr, e, letras, acepciones, valor, 0);
    EXPECT_EQ(e->LetrasAsignadas[2], copula ? 'A' : 'C');
    const auto par = e->NivelesDeClausula[e->ProfundidadDeClausula].PosicionesDeNivel;
    EXPECT_EQ(par[0], copula ? 1 : -1);
  }
}

TEST(AdjectiveStep, DemonstrativesPossessivesAndHer) {
  const struct {
    const char* palabra;
    uint8_t subcategoria;
    bool nombreDespues;
    int32_t codigo;
    const char* letras;
  } casos[] = {
      {"this", 2, true, 4, "A"},
      {"all", 2, true, 5, "A"},
      {"her", 4, false, 7, ""},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra(c.palabra, {{.Letra = 'A', .Subcategoria = c.subcategoria}});
    if (c.nombreDespues) {
      o.Palabra("book", {Nombre("libro", 4)});
    } else {
      o.Palabra(".", {{.Letra = ',', .Traduccion = "."}});
    }
    EXPECT_EQ(Adjetivo(o), c.codigo) << c.palabra;
    EXPECT_STREQ(o.Estado()->LetrasAsignadas.Texto(), c.letras) << c.palabra;
  }
}

// "some water": before a mass noun "some" is committed as "un poco de"; before a
// count noun it keeps its first sense.
TEST(AdjectiveStep, SomeBeforeAMassNounIsCommittedAsUnPocoDe) {
  for (const uint8_t tipo : {2, 1}) {
    OracionDePrueba o;
    o.Palabra("some", {{.Letra = 'A', .Traduccion = "alguno", .Subcategoria = 5},
                       {.Letra = 'A', .Traduccion = "un poco de", .Subcategoria = 3}});
    AcepcionDePrueba nombre = Nombre("agua");
    nombre.Ajustar = [tipo](TRegAcepcion& r) { r.TipoPlural = tipo; };
    o.Palabra("water", {nombre});
    o.Palabra(".", {{.Letra = ',', .Traduccion = "."}});
    Adjetivo(o);
    ASSERT_EQ(o.Estado()->LetrasAsignadas[0], 'A') << int(tipo);
    EXPECT_EQ(o.Estado()->AcepcionElegida[0], tipo == 2 ? 1 : 0) << int(tipo);
  }
}

TEST(AdjectiveStep, TheSameOneTakesOneWithoutACategory) {
  OracionDePrueba o;
  o.Palabra("same", {{.Letra = 'A', .Traduccion = "mismo", .Subcategoria = 2}});
  o.Palabra("one", {{.Letra = 'F', .Traduccion = "uno", .Subcategoria = 4}});
  o.Palabra(".", {{.Letra = ',', .Traduccion = "."}});
  EXPECT_EQ(Adjetivo(o), 3);
  EXPECT_STREQ(o.Estado()->LetrasAsignadas.Texto(), "A ");
}

TEST(AdjectiveStep, EasyToReadCommitsThePatternAndStepsBack) {
  OracionDePrueba o;
  o.Palabra("easy", {{.Letra = 'A', .Traduccion = "fácil", .Subcategoria = 1}});
  o.Palabra("to", {{.Letra = 'G', .Traduccion = "de", .Complemento = 4}});
  o.Palabra("read", {{.Letra = 'K', .Traduccion = "leer", .Subcategoria = 1}});
  o.Palabra(".", {{.Letra = ',', .Traduccion = "."}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(Adjetivo(o), 13);
  EXPECT_EQ(e->PalabraActual, 1);
  EXPECT_EQ(e->LetrasAsignadas[0], 'A');
  EXPECT_EQ(e->MarcaHelp2, 2);
}

}  // namespace
}  // namespace parlino
