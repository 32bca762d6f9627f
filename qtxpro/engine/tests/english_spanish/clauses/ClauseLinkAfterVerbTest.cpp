// The clause link step after the verb and its last rules: the passive "be" +
// participle, the "to" rules, "upon" and "about", the coordination pass, and
// a long sentence that every entry leaves.
#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseLinkRules.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseLinkStep.h"
#include "testing/engine/CommittedWords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::ConfirmarPrimeras;
using prueba::OracionDePrueba;

std::string Texto(const TTira& t) { return t.Data == nullptr ? "" : t.Data; }

// "The house was sold ." resumed after the participle.
TRegGlobalIng* Pasiva(OracionDePrueba& o, uint8_t opcion) {
  o.Palabra("The", {{.Letra = 'I', .Traduccion = "el"}});
  o.Palabra("house", {{.Letra = 'H', .Traduccion = "casa", .Subcategoria = 1, .Genero = 2, .Numero = 1}});
  o.Palabra("was", {{.Letra = 'K', .Traduccion = "ser", .Tiempo = 3, .Persona = 3, .Ingles = "be",
                     .Ajustar = [opcion](TRegAcepcion& r) { r.OpcionParticipio = opcion; }}});
  o.Palabra("sold", {{.Letra = 'L', .Traduccion = "vender", .Tiempo = 20, .Ingles = "sell"},
                     {.Letra = 'K', .Traduccion = "vender", .Tiempo = 3, .Ingles = "sell"}});
  o.Palabra(".", {{.Letra = 'N'}});
  ConfirmarPrimeras(o, "IHK");
  o.Confirmar(3, 'A', 0);
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 2;
  e->ComprobacionPasiva = 1;
  e->RanurasDeSujeto.GeneroDeSujeto[0] = 2;
  return e;
}

TEST(ClauseLinkAfterVerb, BeAndAParticipleBecomeTheParticipleWithSe) {
  OracionDePrueba o;
  TRegGlobalIng* e = Pasiva(o, 255);
  AnalizarPronombreRelativo(nullptr, e, 1, 0);
  EXPECT_EQ(e->LetrasAsignadas[2], ' ') << "the form of be loses its letter";
  EXPECT_EQ(e->LetrasAsignadas[3], 'K');
  const int32_t s = e->AcepcionElegida[3];
  EXPECT_EQ(ObtenerPersonaAcepcion(e, 3, s), 3);
  EXPECT_EQ(ObtenerTiempoVerbalAcepcion(e, 3, s), 3);
  EXPECT_EQ(Texto(e->Salidas[3].TextoInsertado), "se");
  EXPECT_EQ(e->VerboDeClausula, 3);
  EXPECT_EQ(e->VerboCopulativo, -1);
}

TEST(ClauseLinkAfterVerb, AParticipleTheUserKeptIsNotMadePassive) {
  OracionDePrueba o;
  TRegGlobalIng* e = Pasiva(o, 1);
  AnalizarPronombreRelativo(nullptr, e, 1, 0);
  EXPECT_EQ(e->LetrasAsignadas[2], 'K');
  EXPECT_EQ(Texto(e->Salidas[3].TextoInsertado), "");
  EXPECT_EQ(e->VerboDeClausula, 2);
}

// "a book to read it": the infinitive has its own object.
TEST(ClauseLinkToRules, ToAfterANounBeforeAPresentVerbWithAnObject) {
  for (const bool finito : {false, true}) {
    OracionDePrueba o;
    o.Palabra("a", {{.Letra = 'I', .Traduccion = "un"}});
    o.Palabra("book", {{.Letra = 'H', .Traduccion = "libro", .Subcategoria = 1, .Numero = 1}});
    o.Palabra("to", {{.Letra = 'G', .Traduccion = "a", .Ingles = "to"}});
    o.Palabra("read", {{.Letra = 'K', .Traduccion = "leer", .Subcategoria = 1, .Tiempo = 1, .Numero = 2}});
    o.Palabra("it", {{.Letra = 'F', .Traduccion = "lo", .Subcategoria = 2, .Numero = 1}});
    o.Palabra(".", {{.Letra = 'N'}});
    ConfirmarPrimeras(o, "IH");
    TRegGlobalIng* e = o.Estado();
    e->VerboFinito = finito ? 1 : 0;
    EXPECT_EQ(AplicarReglasDeTo(nullptr, e), 13);
    EXPECT_EQ(e->TipoDeInfinitivo, finito ? -1 : 2) << finito;
    EXPECT_EQ(e->TipoDeInfinitivoCopia, finito ? -1 : 2) << finito;
  }
}

TEST(ClauseLinkToRules, UponBeforeAGerundIsAl) {
  for (const bool conAl : {true, false}) {
    OracionDePrueba o;
    if (conAl) {
      o.Palabra("Upon", {{.Letra = 'G', .Traduccion = "sobre", .Ingles = "upon"},
                         {.Letra = 'G', .Traduccion = "al", .Ingles = "upon"}});
    } else {
      o.Palabra("Upon", {{.Letra = 'G', .Traduccion = "sobre", .Ingles = "upon"}});
    }
    o.Palabra("arriving", {{.Letra = 'K', .Traduccion = "llegar", .Tiempo = 21, .Ingles = "arrive",
                             .Ajustar = [](TRegAcepcion& r) { r.DeGerundio = 1; }}});
    o.Palabra(",", {{.Letra = ','}});
    TRegGlobalIng* e = o.Estado();
    const int32_t r = AplicarReglasDeTo(nullptr, e);
    EXPECT_EQ(r, 6);
    EXPECT_EQ(e->LetrasAsignadas[0], 'G');
    EXPECT_EQ(e->AcepcionElegida[0], conAl ? 1 : 0);
  }
}

// "about" before a number: an adverb ("aproximadamente") before a count noun
// of class 3 or after a verb that takes an object ("He has about ten cars");
// after an intransitive verb ("They talked about ten books") the preposition.
TEST(ClauseLinkToRules, AboutBeforeANumberIsAnAdverbUnlessTheVerbTakesNoObject) {
  struct Caso {
    int32_t verbo;  // subcategory of the clause verb; 0 for none
    uint8_t clase;  // plural type of the noun
    bool adverbio;
  };
  for (const Caso c : {Caso{0, 3, true}, Caso{1, 0, true}, Caso{5, 3, true}, Caso{11, 0, false},
                       Caso{0, 0, false}}) {
    OracionDePrueba o;
    if (c.verbo != 0) {
      o.Palabra("has", {{.Letra = 'K', .Traduccion = "tener", .Subcategoria = static_cast<uint8_t>(c.verbo),
                         .Tiempo = 1}});
    }
    o.Palabra("about", {{.Letra = 'G', .Traduccion = "sobre"},
                        {.Letra = 'C', .Traduccion = "aproximadamente", .Subcategoria = 2}});
    o.Palabra("ten", {{.Letra = 'A', .Traduccion = "diez", .Subcategoria = 8, .Numero = 2}});
    o.Palabra("cars", {{.Letra = 'H', .Traduccion = "coche", .Subcategoria = 1, .Numero = 2,
                        .Ajustar = [&c](TRegAcepcion& r) { r.TipoPlural = c.clase; }}});
    o.Palabra(".", {{.Letra = 'N'}});
    const int32_t about = c.verbo != 0 ? 1 : 0;
    if (c.verbo != 0) ConfirmarPrimeras(o, "K");
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = c.verbo != 0 ? 0 : -1;
    const int32_t r = AplicarReglasDeTo(nullptr, e);
    EXPECT_EQ(r == 8, c.adverbio) << c.verbo << " " << int{c.clase};
    EXPECT_EQ(e->LetrasAsignadas[about] == 'C', c.adverbio) << c.verbo << " " << int{c.clase};
    if (c.adverbio) {
      EXPECT_EQ(e->AcepcionElegida[about], 1);
    }
  }
}

// "decided not to go": the word that is no preposition starts the
// infinitive; the words before its "to" are committed and the answer is 13.
// A word that starts none ("here") is left to the driver.
TEST(ClauseLinkStep, AWordThatIsNoPrepositionStartsAnInfinitiveWithTo) {
  for (const bool infinitivo : {true, false}) {
    OracionDePrueba o;
    o.Palabra("She", {{.Letra = 'F', .Traduccion = "ella", .Subcategoria = 1}});
    o.Palabra("decided", {{.Letra = 'K', .Traduccion = "decidir", .Tiempo = 3}});
    if (infinitivo) {
      o.Palabra("not", {{.Letra = 'C', .Traduccion = "no", .Subcategoria = 9}});
      o.Palabra("to", {{.Letra = 'G', .Traduccion = "a", .Ingles = "to"}});
      o.Palabra("go", {{.Letra = 'K', .Traduccion = "ir", .Tiempo = 1}});
    } else {
      o.Palabra("here", {{.Letra = 'C', .Traduccion = "aquí", .Subcategoria = 1}});
    }
    o.Palabra(".", {{.Letra = 'N'}});
    ConfirmarPrimeras(o, "FK");
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    EXPECT_EQ(AnalizarPronombreRelativo(nullptr, e, 0, 0), infinitivo ? 13 : 0);
    EXPECT_EQ(e->PalabraActual, infinitivo ? 3 : 2) << "only the words before \"to\" are taken";
    EXPECT_EQ(e->LetrasAsignadas[2], infinitivo ? 'C' : '\0');
  }
}

// "All of them": a preposition at the first reading goes to the "to" rules,
// which commit it and let the partitive rule clear it ("todos ellos"); one
// that belongs to a verb expression measured at the clause verb is left to
// the driver, uncommitted.
TEST(ClauseLinkStep, APrepositionGoesToTheToRulesUnlessAVerbExpressionHoldsIt) {
  for (const bool expresion : {false, true}) {
    OracionDePrueba o;
    o.Palabra("All", {{.Letra = 'F', .Traduccion = "todo", .Subcategoria = 5, .Ingles = "all"}});
    o.Palabra("of", {{.Letra = 'G', .Traduccion = "de", .Ingles = "of"}});
    o.Palabra("them", {{.Letra = 'F', .Traduccion = "ellos", .Subcategoria = 2, .Numero = 2}});
    o.Palabra("are", {{.Letra = 'K', .Traduccion = "estar", .Subcategoria = 6, .Tiempo = 1, .Persona = 6}});
    o.Palabra(".", {{.Letra = 'N'}});
    ConfirmarPrimeras(o, "F");
    TRegGlobalIng* e = o.Estado();
    e->LongitudDeExpresionVerbal = expresion ? 2 : 0;
    const int32_t r = AnalizarPronombreRelativo(nullptr, e, 0, 0);
    if (expresion) {
      EXPECT_EQ(r, 0);
      EXPECT_EQ(e->PalabraActual, 1);
    } else {
      EXPECT_GE(e->PalabraActual, 2);
      EXPECT_EQ(e->LetrasAsignadas[1], ' ') << "the partitive rule clears the committed \"of\"";
    }
  }
}

// "I want to go", "I began to learn": a "to" right after the clause verb
// takes the verb's own kind (none for "querer", "a" for "empezar") and
// leaves the copy unset for the infinitive step; the "to" rules answer 13.
TEST(ClauseLinkStep, ToRightAfterTheVerbTakesTheVerbsKind) {
  for (const uint8_t tipo : {uint8_t{0}, uint8_t{1}}) {
    OracionDePrueba o;
    o.Palabra("I", {{.Letra = 'F', .Traduccion = "yo", .Subcategoria = 1}});
    o.Palabra("want", {{.Letra = 'K', .Traduccion = "querer", .Subcategoria = 8, .Tiempo = 1,
                        .Ajustar = [tipo](TRegAcepcion& r) { r.TipoPlural = tipo; }}});
    o.Palabra("to", {{.Letra = 'G', .Traduccion = "a", .Ingles = "to"}});
    o.Palabra("go", {{.Letra = 'K', .Traduccion = "ir", .Tiempo = 1}});
    o.Palabra(".", {{.Letra = 'N'}});
    ConfirmarPrimeras(o, "FK");
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    e->TipoDeInfinitivo = e->TipoDeInfinitivoCopia = -1;
    EXPECT_EQ(AnalizarPronombreRelativo(nullptr, e, 0, 0), 13);
    EXPECT_EQ(e->TipoDeInfinitivo, tipo);
    EXPECT_EQ(e->TipoDeInfinitivoCopia, -1);
  }
}

TEST(ClauseLinkCoordination, ThePassEndsWithZeroAndClearsItsCounters) {
  struct Caso {
    int32_t contador;
    int32_t umbral;
    char letra;  // what word 1 ("and", marked) ends with
  };
  const Caso casos[] = {{25, 10, 'B'}, {10, -2, 'B'}, {5, 10, '\0'}};
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra("cats", {{.Letra = 'H', .Subcategoria = 1}});
    o.Palabra("and", {{.Letra = 'B', .Traduccion = "y", .Subcategoria = 1}});
    o.Palabra("dogs", {{.Letra = 'H', .Subcategoria = 1}});
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 2;
    e->MarcaDeCoordinacion[1] = 1;
    e->ContadorDeSerie = c.contador;
    e->UmbralDeSerie = c.umbral;
    e->InicioDeSujeto = 0;
    EXPECT_EQ(AplicarPasadaDeCoordinacion(nullptr, e), 0);
    EXPECT_EQ(e->LetrasAsignadas[1], c.letra) << c.contador;
    EXPECT_EQ(e->ContadorDeSerie, 0);
    EXPECT_EQ(e->UmbralDeSerie, 0);
    EXPECT_EQ(e->InicioDeSujeto, -1);
  }
}

// 121 words of verbs, particles, commas and "and": every entry of the step
// answers at every word, whatever it leaves.
TEST(ClauseLinkAfterVerb, ALongSentenceOfVerbsParticlesAndCommasEnds) {
  OracionDePrueba o;
  for (int32_t i = 0; i <= kUltimaPalabra; ++i) {
    switch (i % 4) {
      case 0: o.Palabra("went", {{.Letra = 'K', .Subcategoria = 1, .Tiempo = 3}}); break;
      case 1: o.Palabra("up", {{.Letra = 'C', .Subcategoria = 1}, {.Letra = 'G'}}); break;
      case 2: o.Palabra(",", {{.Letra = ','}}); break;
      default: o.Palabra("and", {{.Letra = 'B', .Subcategoria = 1}}); break;
    }
  }
  TRegGlobalIng* e = o.Estado();
  for (int32_t p = 0; p <= kUltimaPalabra; ++p) {
    for (const uint8_t resume : {0, 1}) {
      e->PalabraActual = p;
      e->VerboDeClausula = p - p % 4;
      e->ComprobacionPasiva = 1;
      e->ClaseDeClausula = resume;
      e->LongitudDeExpresionVerbal = 4;
      e->PasesSinConfirmar = 0;
      e->ContadorDeConsultas = 0;
      EXPECT_NO_THROW(AnalizarPronombreRelativo(nullptr, e, resume, 0)) << p;
      EXPECT_LE(e->PalabraActual, kUltimaPalabra + 1);
    }
  }
}

}  // namespace
}  // namespace parlino
