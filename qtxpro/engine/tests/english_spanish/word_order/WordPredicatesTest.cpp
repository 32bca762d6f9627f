/*
 * Checks small yes/no questions and lookups about one word or one of its senses, mostly on
 * hand-built sentences. A test adds words with their senses to an OracionDePrueba, takes the
 * engine state from it and asks about a position and, where needed, a sense index. Table-driven
 * tests that need a sentence build a new one per row, so no row sees another's state. Only the
 * irregular pasts open the fixture dictionary; the other calls that take a dictionary context get
 * null. Output arguments start at a value no row expects, which shows whether the call wrote them.
 */
#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// Position 120 is still answered from the tables, while 121 is refused even though its preselected
// sense is marked pending: the position decides before the mark does. Negative positions are
// refused as well.
TEST(WordPredicates, OpenWordsOutsideTheTableAreNeverOpen) {
  OracionDePrueba o;
  o.Palabra("a", {{.Letra = 'I'}});
  TRegGlobalIng* e = o.Estado();
  e->LetraLexica[120] = kLetraAbierta;
  e->AcepcionPreseleccionada[121] = kAcepcionPendiente;
  EXPECT_TRUE(EsPalabraIndeterminada(e, 120, '\0'));
  for (int32_t p : {121, 500, -2, -1000}) EXPECT_FALSE(EsPalabraIndeterminada(e, p, '\0')) << p;
}

// The match ignores case and needs the whole word, so "them" does not find the row of
// "themselves". A miss, null text included, leaves the row argument as it came, here -7, so a
// caller must test the result before using the row.
TEST(WordPredicates, ReflexivePronounsByRow) {
  const struct {
    const char* texto;
    int32_t fila;  // 0: not found
  } casos[] = {{"myself", 1}, {"Themselves", 8}, {"THEMSELVES", 8}, {"yourselves", 7},
               {"all", 9},    {"oneself", 0},    {"them", 0},       {"", 0}};
  for (const auto& c : casos) {
    int32_t fila = -7;
    EXPECT_EQ(BuscarPronombreReflexivo(c.texto, fila), c.fila != 0) << c.texto;
    EXPECT_EQ(fila, c.fila != 0 ? c.fila : -7) << c.texto;
  }
  int32_t fila = -7;
  EXPECT_FALSE(BuscarPronombreReflexivo(nullptr, fila));
}

// Irregular pasts in -t, with the inflected-form codes the fixture
// dictionary gives their verbs. Present forms in -t are not pasts.
TEST(WordPredicates, IrregularPastsInT) {
  prueba::DiccionarioDePrueba diccionario;
  ASSERT_TRUE(diccionario.Abierto());
  const struct {
    const char* verbo;  // null: a form code of 1 without a dictionary verb
    const char* forma;
    bool pasado;
  } casos[] = {
      {"sleep", "slept", true},  {"keep", "kept", true},      {"feel", "felt", true},
      {nullptr, "got", true},      {"meet", "met", true},       {"sit", "sat", true},
      {nullptr, "shed", true},   {nullptr, "clad", true},     {nullptr, "wed", true},
      {nullptr, "get", false},     {nullptr, "forget", false},  {nullptr, "beat", false},
      {"meet", "meet", false},   {"sit", "sit", false},       {nullptr, "melt", false},
      {nullptr, "shoot", false}, {nullptr, "thought", false}, {nullptr, "ate", false},
      {nullptr, "sold", false},
  };
  for (const auto& c : casos) {
    // Rows without a verb take code 1, enough to show that a nonzero code does not make a past by
    // itself: "got" passes with it and "get" does not.
    const uint16_t codigo = c.verbo == nullptr
                                ? 1
                                : prueba::EntradaInglesa(diccionario.Contexto(), c.verbo,
                                                         &TRegistroPalabra::RasgoIngles1)
                                      .RasgoIngles1;
    // A zero code makes the predicate answer false, so a row expecting false would pass for the
    // wrong reason if the lookup gave nothing.
    ASSERT_NE(codigo, 0) << c.verbo;
    OracionDePrueba o;
    o.Palabra(c.forma,
              {{.Letra = 'K', .Tiempo = tiempo::kPreterito, .Ajustar = [codigo](TRegAcepcion& r) {
                  r.FormaVerbal = codigo;
                }}});
    EXPECT_EQ(EsPasadoIrregularEnT(o.Estado(), 0, 0), c.pasado) << c.forma;
    // The same sense is asked again with its code cleared: "slept" goes from true to false, so the
    // spelling is not enough either.
    o.Sentido(0, 0).FormaVerbal = 0;
    EXPECT_FALSE(EsPasadoIrregularEnT(o.Estado(), 0, 0)) << c.forma << " without a form code";
  }
}

// "make" and the causative attributes govern a bare infinitive unless the
// verb is coordinated.
TEST(WordPredicates, CausativeVerbs) {
  // The attribute is captured by value because the inner function runs later, when the sentence is
  // built, after this call has returned.
  auto atributo = [](uint8_t a) { return [a](TRegAcepcion& r) { r.AtributoIngles2 = a; }; };
  // "make" counts without any attribute, while "let" and "have" get theirs from the row (7 and 6);
  // attribute 2 on "want" does not count. A following conjunction or comma turns the answer to
  // false.
  const struct {
    AcepcionDePrueba verbo;
    const char* siguiente;
    char letraSiguiente;
    bool causativo;
  } casos[] = {
      {{.Letra = 'K', .Ingles = "make"}, "him", 'F', true},
      {{.Letra = 'K', .Ingles = "make"}, "and", 'B', false},
      {{.Letra = 'K', .Ingles = "make"}, ",", ',', false},
      {{.Letra = 'K', .Ingles = "let", .Ajustar = atributo(7)}, "him", 'F', true},
      {{.Letra = 'K', .Ingles = "have", .Ajustar = atributo(6)}, "him", 'F', true},
      {{.Letra = 'K', .Ingles = "have", .Ajustar = atributo(6)}, "or", 'B', false},
      {{.Letra = 'K', .Ingles = "want", .Ajustar = atributo(2)}, "him", 'F', false},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra(c.verbo.Ingles, {c.verbo});
    o.Palabra(c.siguiente, {{.Letra = c.letraSiguiente}});
    EXPECT_EQ(EsVerboCausativo(nullptr, o.Estado(), 0, 0), c.causativo)
        << c.verbo.Ingles << " " << c.siguiente;
  }
}

TEST(WordPredicates, InterrogativePronounsAndSenseLength) {
  OracionDePrueba o;
  // The word itself is "x", so the answers can come only from the English text of each sense.
  // "What" matches in spite of its capital; "that" and "whose" are not in the set.
  o.Palabra("x", {{.Letra = 'F', .Ingles = "What"},
                  {.Letra = 'F', .Ingles = "whom"},
                  {.Letra = 'F', .Ingles = "that"},
                  {.Letra = 'F', .Ingles = "whose"}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_TRUE(EsPronombreInterrogativo(e, 0, 0));
  EXPECT_TRUE(EsPronombreInterrogativo(e, 0, 1));
  EXPECT_FALSE(EsPronombreInterrogativo(e, 0, 2));
  EXPECT_FALSE(EsPronombreInterrogativo(e, 0, 3));
  // Position 1 is past the only word and answers false.
  EXPECT_FALSE(EsPronombreInterrogativo(e, 1, 0));

  // Sense 3 is "whose", five letters. Sense 4 and position -1 do not exist and give 0.
  EXPECT_EQ(ObtenerLargoAcepcion(e, 0, 3), 5);
  EXPECT_EQ(ObtenerLargoAcepcion(e, 0, 4), 0);
  EXPECT_EQ(ObtenerLargoAcepcion(e, -1, 0), 0);
}

TEST(WordPredicates, CoveredTokensOfTheChosenSense) {
  OracionDePrueba o;
  o.Palabra("take", {{.Letra = 'K'}, {.Letra = 'H', .PalabrasExtra = 2, .Ingles = "take part in"}});
  o.Palabra("part", {{.Letra = 'H'}});
  o.Palabra("in", {{.Letra = 'G'}});
  TRegGlobalIng* e = o.Estado();
  e->AcepcionElegida[0] = 1;
  // The chosen sense covers its own word and two extra ones, 1 + 2 = 3.
  EXPECT_EQ(ContarTokensCubiertos(e, 0), 3);
  e->AcepcionElegida[0] = 9;  // beyond the senses: the first one counts
  EXPECT_EQ(ContarTokensCubiertos(e, 0), 1);
  // A record that fills every entry counts the sixteen and no more.
  o.Sentido(0, 0).TokensCubiertos.fill(4);
  EXPECT_EQ(ContarTokensCubiertos(e, 0), 16);
  EXPECT_EQ(ContarTokensCubiertos(e, 3), 0);
  EXPECT_EQ(ContarTokensCubiertos(e, -1), 0);
}

TEST(WordPredicates, PleaseAsAnInterjection) {
  const struct {
    AcepcionDePrueba interjeccion;
    char siguiente;
    bool please;
  } casos[] = {
      {{.Letra = 'D', .Ingles = "please"}, 'K', true},
      {{.Letra = 'D', .PalabrasExtra = 2, .Ingles = "if you please"}, 'K', true},
      {{.Letra = 'D', .Ingles = "hello"}, 'K', false},
      {{.Letra = 'K', .Ingles = "please"}, 'K', false},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("please", {c.interjeccion});
    if (c.interjeccion.PalabrasExtra != 0) {
      o.Palabra("you", {{.Letra = 'F'}});
      o.Palabra("please", {{.Letra = 'K'}});
    }
    const int32_t siguiente = o.Palabra("sit", {{.Letra = c.siguiente}});
    // This works out to position 0 in each row: 1 - 1 - 0 for a single word, 3 - 1 - 2 for "if you
    // please". The word there is "please" in all rows, so the sense's letter and English text make
    // the difference.
    EXPECT_EQ(
        EsInterjeccionPlease(nullptr, o.Estado(), siguiente - 1 - c.interjeccion.PalabrasExtra),
        c.please)
        << c.interjeccion.Ingles;
  }
}

TEST(WordPredicates, NounWithItsNumber) {
  auto sustantivo = [](uint8_t sub, uint8_t numero) {
    return AcepcionDePrueba{.Letra = 'H', .Subcategoria = sub, .Numero = numero};
  };
  // Rows two to five isolate the conditions for subcategory 1: a plural passes before a noun,
  // fails before a verb, and passes there again when VerboEnSubordinada is 1; a singular before a
  // noun fails.
  const struct {
    AcepcionDePrueba palabra;
    char siguiente;
    uint8_t verboEnSubordinada;
    int32_t nucleoPrevio;
    bool resultado;
    int32_t numero;
  } casos[] = {
      {sustantivo(2, 1), 'K', 0, -1, true, 1},  {sustantivo(1, 2), 'H', 0, -1, true, 2},
      {sustantivo(1, 2), 'K', 1, -1, true, 2},  {sustantivo(1, 2), 'K', 0, -1, false, 2},
      {sustantivo(1, 1), 'H', 0, -1, false, 1}, {sustantivo(0, 1), 'K', 0, 0, true, 1},
      {{.Letra = 'A'}, 'H', 0, 0, false, 0},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("dogs", {c.palabra});
    o.Palabra("x", {{.Letra = c.siguiente}});
    TRegGlobalIng* e = o.Estado();
    e->VerboEnSubordinada = c.verboEnSubordinada;
    e->PosicionDeNucleoPrevio = c.nucleoPrevio;
    int32_t numero = -5;
    EXPECT_EQ(ProbarSustantivoConNumero(nullptr, e, numero, 1), c.resultado) << &c - casos;
    // The number is written even when the answer is false: a refused noun still reports 1 or 2,
    // and the adjective reports 0 instead of the initial -5.
    EXPECT_EQ(numero, c.numero) << &c - casos;
  }
}

}  // namespace
}  // namespace parlino
