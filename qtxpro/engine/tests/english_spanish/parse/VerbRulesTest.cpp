#include "qtxpro/engine/english_spanish/parse/VerbRules.h"

#include <gtest/gtest.h>

#include "qtxpro/engine/core/SenseRecords.h"
#include "testing/engine/CommittedWords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;
using prueba::ConfirmarPrimeras;

TEST(VerbRules, BothValueMatchesEither) {
  struct Caso {
    int32_t a, b;
    bool esperado;
  } casos[] = {{1, 3, true}, {3, 2, true}, {1, 2, false}, {2, 2, true}, {0, 1, false}};
  for (const Caso& c : casos) {
    EXPECT_EQ(CoincidenValoresOAmbos(c.a, c.b), c.esperado) << c.a << "," << c.b;
  }
}

TEST(VerbRules, ComplementClassCompatibility) {
  struct Caso {
    int32_t tipo, clase, papel, rango;
    bool esperado;
  } casos[] = {
      {255, 7, 1, 0, true}, {4, 2, 1, 1, true},  {4, 3, 1, 1, false}, {1, 5, 1, 0, true},
      {3, 3, 1, 2, false},  {255, 1, 1, 2, false}, {2, 6, 2, 2, true}, {3, 2, 2, 0, false},
      {7, 5, 2, 0, false},  {6, 0, 2, 0, true},  {5, 9, 2, 0, true},  {1, 1, 3, 0, false},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(EsClaseDeComplementoCompatible(nullptr, c.tipo, c.clase, c.papel, c.rango),
              c.esperado)
        << c.tipo << "/" << c.clase << "/" << c.papel << "/" << c.rango;
  }
}

TEST(VerbRules, ObjectPronounMarksTheVerbOnce) {
  OracionDePrueba o;
  o.Palabra("saw", {{.Letra = 'K', .Subcategoria = 1}});
  o.Palabra("them", {{.Letra = 'F', .Subcategoria = 2}});
  o.Palabra("dogs", {{.Letra = 'H'}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_TRUE(MarcarPronombreObjeto(nullptr, e, 1, 1, 0, 0));
  EXPECT_EQ(o.Sentido(0, 0).ClaseDeComplemento1, 6);
  o.Sentido(0, 0).ClaseDeComplemento1 = 2;
  EXPECT_TRUE(MarcarPronombreObjeto(nullptr, e, 1, 1, 0, 0));
  EXPECT_EQ(o.Sentido(0, 0).ClaseDeComplemento1, 2) << "a class already set stays";
  EXPECT_FALSE(MarcarPronombreObjeto(nullptr, e, 2, 1, 0, 0));
}

// "I will the house to them": "will" as a verb of bequest or of wanting; the parse has
// committed it and stands at its complement.
void Legado(OracionDePrueba& o, uint8_t subcategoriaDelNombre) {
  o.Palabra("I", {{.Letra = 'F', .Subcategoria = 1}});
  o.Palabra("will", {{.Letra = 'K', .Traduccion = "querer", .Subcategoria = 1},
                     {.Letra = 'K', .Traduccion = "legar", .Subcategoria = 1}});
  o.Palabra("thing", {{.Letra = 'H', .Subcategoria = subcategoriaDelNombre}});
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  o.Estado()->VerboDeClausula = 1;
}

TEST(VerbRules, WillIsWantingBeforeAnAbstractComplementElseBequest) {
  const struct {
    uint8_t subcategoria;  // of the noun: 2 abstract, 1 concrete
    const char* traduccion;
  } casos[] = {{2, "querer"}, {1, "legar"}};
  for (const auto& c : casos) {
    OracionDePrueba o;
    Legado(o, c.subcategoria);
    TRegGlobalIng* e = o.Estado();
    AplicarReglasDeVerbo(nullptr, e, 1, 255);
    EXPECT_STREQ(o.Sentido(1, e->AcepcionElegida[1]).Traduccion.Data, c.traduccion);
    EXPECT_EQ(e->LetraLexica[1], 'K');
    EXPECT_EQ(e->PalabraFijada, 1);
  }
  OracionDePrueba o;
  Legado(o, 2);
  o.Sentido(1, 0).TextoIngles.AssignPChar("wish");
  AplicarReglasDeVerbo(nullptr, o.Estado(), 1, 255);
  EXPECT_EQ(o.Estado()->LetraLexica[1], kLetraAbierta) << "only the verb \"will\"";
}

TEST(VerbRules, RegretBeforeAGerundTakesItsObjectReading) {
  OracionDePrueba o;
  o.Palabra("I", {{.Letra = 'F', .Subcategoria = 1}});
  o.Palabra("regret", {{.Letra = 'K', .Traduccion = "lamentarse", .Subcategoria = 9},
                       {.Letra = 'K', .Traduccion = "lamentar", .Subcategoria = 1}});
  o.Palabra("leaving", {{.Letra = 'K', .Traduccion = "irse", .Subcategoria = 9, .Tiempo = 21}});
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 1;
  e->IndicadorReglasAlsoSelfPlease = 1;
  AplicarReglasDeVerbo(nullptr, e, 1, 255);
  EXPECT_EQ(e->AcepcionElegida[1], 1);
  EXPECT_EQ(e->ValorVerboDeClausula2, 1);
  EXPECT_EQ(e->IndicadorReglasAlsoSelfPlease, 1) << "the tense check comes back as it was";
}

// "the cook sleeps": the subject's first reading is a thing, the verb wants a person.
TEST(VerbRules, SubjectWordsAreReReadOnlyFromSensitivityTwo) {
  for (uint8_t sensibilidad : {0, 1, 2}) {
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I', .Subcategoria = 1}});
    o.Palabra("cook", {{.Letra = 'H', .Traduccion = "cocina", .Subcategoria = 1},
                       {.Letra = 'H', .Traduccion = "cocinero", .Subcategoria = 5, .Genero = 1}});
    o.Palabra("sleeps", {{.Letra = 'K', .Traduccion = "dormir", .Subcategoria = 8,
                          .Persona = 3, .Complemento = 3}});
    o.Confirmar(0, 'I', 0);
    o.Confirmar(1, 'H', 0);
    o.Confirmar(2, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->Sensibilidad = sensibilidad;
    e->VerboDeClausula = 2;
    e->FuncionDePalabra[1] = 'S';
    e->RanurasDeSujeto.TipoDeSujeto[0] = 1;
    AplicarReglasDeVerbo(nullptr, e, 2, 255);
    SCOPED_TRACE(sensibilidad);
    if (sensibilidad < 2) {
      EXPECT_EQ(e->AcepcionElegida[1], 0);
      EXPECT_EQ(e->LetraLexica[1], kLetraAbierta);
      EXPECT_EQ(e->PosicionReglasDeVerbo, -1);
      continue;
    }
    EXPECT_EQ(e->AcepcionElegida[1], 1);
    EXPECT_EQ(e->LetraLexica[1], 'H');
    EXPECT_EQ(e->AcepcionPreseleccionada[1], 1);
    ASSERT_EQ(e->PosicionReglasDeVerbo, 0) << "one undo entry";
    const TRegistroDeComplemento& r = e->RegistroDeComplemento[0];
    EXPECT_EQ(r.Posicion, 1);
    EXPECT_EQ(r.AcepcionElegidaAnterior, 0);
    EXPECT_EQ(r.LetraLexicaAnterior, kLetraAbierta);
    EXPECT_EQ(r.AcepcionNueva, 1);
    EXPECT_EQ(e->PosicionExpresionDeSujeto, 1);
  }
}

// "a group of cooks played": the verb takes a subject of any class, so the noun before "of"
// keeps the sense its phrase committed (a group of people first, a set second); re-read, it
// went to the next class ("un conjunto de cocineros"). "a group of stones fell": a verb that
// takes only things still re-reads it.
TEST(VerbRules, AnEarlierSubjectWordTheVerbTakesKeepsItsSense) {
  const struct {
    const char* nombre;
    uint8_t subcategoriaDelNombre, subcategoriaDelVerbo, complemento;
    int32_t esperada;
  } casos[] = {{"cooks", 5, 5, 0, 0}, {"stones", 2, 8, 2, 1}};
  for (const auto& caso : casos) {
    OracionDePrueba o;
    o.Palabra("a", {{.Letra = 'I', .Subcategoria = 2}});
    o.Palabra("group", {{.Letra = 'H', .Traduccion = "grupo", .Subcategoria = 9},
                        {.Letra = 'H', .Traduccion = "conjunto", .Subcategoria = 2}});
    o.Palabra("of", {{.Letra = 'G'}});
    o.Palabra(caso.nombre, {{.Letra = 'H', .Subcategoria = caso.subcategoriaDelNombre, .Numero = 2}});
    o.Palabra("verb", {{.Letra = 'K', .Subcategoria = caso.subcategoriaDelVerbo, .Tiempo = 3,
                        .Complemento = caso.complemento}});
    ConfirmarPrimeras(o, "IHGHK");
    TRegGlobalIng* e = o.Estado();
    e->Sensibilidad = 2;
    e->VerboDeClausula = 4;
    e->FuncionDePalabra[1] = 'S';
    e->FuncionDePalabra[2] = 's';
    e->FuncionDePalabra[3] = 'S';
    AplicarReglasDeVerbo(nullptr, e, 4, 255);
    EXPECT_EQ(e->AcepcionElegida[1], caso.esperada) << caso.nombre;
    EXPECT_EQ(e->AcepcionElegida[3], 0) << caso.nombre;
  }
}

// "I admire the oldest": the object noun read again as a person when the verb wants one. After
// an article only an "-er" comparative keeps its reading ("the older" stays as it is); a
// superlative in "-est" is read again like any noun.
TEST(VerbRules, TheObjectIsReReadUnlessAComparativeInErFollowsTheArticle) {
  const struct {
    const char* adjetivo;
    bool releido;
  } casos[] = {{"oldest", true}, {"older", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.adjetivo);
    OracionDePrueba o;
    o.Palabra("I", {{.Letra = 'F', .Subcategoria = 1}});
    o.Palabra("admire", {{.Letra = 'K', .Traduccion = "admirar", .Subcategoria = 1,
                          .Complemento = 3}});
    o.Palabra("the", {{.Letra = 'I', .Subcategoria = 1}});
    o.Palabra(c.adjetivo, {{.Letra = 'H', .Traduccion = "lo antiguo", .Subcategoria = 1},
                           {.Letra = 'H', .Traduccion = "el mayor", .Subcategoria = 5},
                           {.Letra = 'A', .Traduccion = "viejo", .Subcategoria = 2}});
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->Sensibilidad = 2;
    e->VerboDeClausula = 1;
    AplicarReglasDeVerbo(nullptr, e, 1, 255);
    if (!c.releido) {
      EXPECT_EQ(e->LetraLexica[3], kLetraAbierta);
      EXPECT_EQ(e->PosicionReglasDeVerbo, -1);
      continue;
    }
    EXPECT_EQ(e->LetraLexica[3], 'H');
    EXPECT_EQ(e->AcepcionPreseleccionada[3], 1);
    ASSERT_EQ(e->PosicionReglasDeVerbo, 0);
    EXPECT_EQ(e->RegistroDeComplemento[0].Posicion, 3);
  }
}

// "He works more": a degree adverb after the verb (its English form, or its first English
// flag) makes the verb take its object reading; another adverb leaves the intransitive one.
TEST(VerbRules, ADegreeAdverbAfterTheVerbTakesTheObjectReading) {
  const struct {
    const char* adverbio;
    uint8_t indicador;
    uint8_t acepcion;
  } casos[] = {{"more", 0, 1}, {"less", 0, 1}, {"enough", 1, 1}, {"today", 0, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.adverbio);
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1}});
    o.Palabra("works", {{.Letra = 'K', .Traduccion = "trabajar", .Subcategoria = 8},
                        {.Letra = 'K', .Traduccion = "trabajar en", .Subcategoria = 1}});
    const uint8_t indicador = c.indicador;
    o.Palabra(c.adverbio, {{.Letra = 'C', .Subcategoria = 6, .Ajustar = [indicador](TRegAcepcion& r) {
                              r.IndicadoresIngles[1] = indicador;
                            }}});
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    AplicarReglasDeVerbo(nullptr, e, 1, 255);
    EXPECT_EQ(e->AcepcionElegida[1], c.acepcion);
  }
}

// "Remember that ...": before a word that can be a pronoun and with no object the verb takes
// a reading without one, the dictionary's first of them ("recordar", which may go without an
// object), not a later intransitive one ("acordar", agree).
TEST(VerbRules, BeforeAPronounTheFirstReadingWithoutAnObjectIsTaken) {
  OracionDePrueba o;
  o.Palabra("remember", {{.Letra = 'K', .Traduccion = "recordar", .Subcategoria = 5},
                         {.Letra = 'K', .Traduccion = "acordar", .Subcategoria = 11}});
  o.Palabra("that", {{.Letra = 'F', .Subcategoria = 4},
                     {.Letra = 'B', .Subcategoria = 2},
                     {.Letra = 'A', .Subcategoria = 2},
                     {.Letra = 'C', .Subcategoria = 6}});
  o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1, .Persona = 3}});
  o.Palabra("is", {{.Letra = 'K', .Traduccion = "estar", .Subcategoria = 6, .Tiempo = 1, .Persona = 3}});
  o.Palabra("here", {{.Letra = 'C', .Subcategoria = 1}});
  o.Confirmar(0, 'K', 0);
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 0;
  e->PalabraActual = 1;
  e->PosicionReglasAlsoSelfPlease4 = -1;
  e->PosicionReglasDeVerbo2 = -1;
  AplicarReglasDeVerbo(nullptr, e, 0, 255);
  EXPECT_STREQ(o.Sentido(0, e->AcepcionElegida[0]).Traduccion.Data, "recordar");
}

// "he has gone": a perfect that ends its clause takes the verb's own pronominal reading
// ("se ha ido"); a place after it, a simple tense, or a question word before it keep the
// plain verb.
TEST(VerbRules, APerfectThatEndsItsClauseTakesThePronominalReadingOfItsVerb) {
  struct Caso {
    const char* nombre;
    uint8_t tiempo;
    const char* antes;  // a question adverb before the subject, or nullptr
    const char* tras;   // the word after the verb, or nullptr
    char letraTras;
    uint8_t subTras;
    const char* esperado;
  };
  const Caso casos[] = {
      {"nothing after the perfect", 10, nullptr, nullptr, 0, 0, "irse"},
      {"a pluperfect", 11, nullptr, nullptr, 0, 0, "irse"},
      {"an adverb of time, then the end", 10, nullptr, "today", 'C', 2, "irse"},
      {"a place after it", 10, nullptr, "home", 'C', 1, "ir"},
      {"a simple past", 3, nullptr, nullptr, 0, 0, "ir"},
      {"a question word before it", 10, "where", nullptr, 0, 0, "ir"},
  };
  for (const Caso& caso : casos) {
    OracionDePrueba o;
    if (caso.antes != nullptr) o.Palabra(caso.antes, {{.Letra = 'C', .Subcategoria = 5}});
    o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1, .Persona = 3}});
    const int32_t v = caso.antes != nullptr ? 2 : 1;
    o.Palabra("has gone", {{.Letra = 'K', .Traduccion = "ir", .Subcategoria = 11, .Tiempo = caso.tiempo, .Persona = 3},
                           {.Letra = 'K', .Traduccion = "irse", .Subcategoria = 8, .Tiempo = caso.tiempo, .Persona = 3}});
    if (caso.tras != nullptr) {
      o.Palabra(caso.tras, {{.Letra = caso.letraTras, .Subcategoria = caso.subTras}});
    }
    if (caso.antes != nullptr) o.Confirmar(0, 'C', 0);
    o.Confirmar(v - 1, 'F', 0);
    o.Confirmar(v, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = v;
    e->PalabraActual = v + 1;
    e->PosicionReglasAlsoSelfPlease4 = -1;
    e->PosicionReglasDeVerbo2 = -1;
    AplicarReglasDeVerbo(nullptr, e, v, 255);
    EXPECT_STREQ(o.Sentido(v, e->AcepcionElegida[v]).Traduccion.Data, caso.esperado) << caso.nombre;
  }
}

TEST(VerbRules, AVerbOutsideTheSentenceChangesNothing) {
  OracionDePrueba o;
  o.Palabra("go", {{.Letra = 'K', .Subcategoria = 8}});
  TRegGlobalIng* e = o.Estado();
  e->PosicionReglasDeVerbo = 7;
  for (int32_t p : {-1, 1, 121, 500}) AplicarReglasDeVerbo(nullptr, e, p, 255);
  EXPECT_EQ(e->PosicionReglasDeVerbo, 7);
}

TEST(VerbRules, EarlierSubjectsStopAtTheRestartAndAtCoordination) {
  OracionDePrueba o;
  for (int i = 0; i < 4; ++i) o.Palabra("w", {{.Letra = 'H'}});
  TRegGlobalIng* e = o.Estado();
  e->FuncionDePalabra[1] = 'P';
  e->FuncionDePalabra[2] = 's';
  EXPECT_TRUE(VerboAdmiteSujetosPrevios(nullptr, e, 3, 3, 0, 0)) << "no subject word";
  EXPECT_FALSE(VerboAdmiteSujetosPrevios(nullptr, e, 200, 3, 0, 0));
}

}  // namespace
}  // namespace parlino
