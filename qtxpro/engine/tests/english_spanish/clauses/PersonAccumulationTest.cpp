// The person, number and gender a group of words amounts to, and the scan for the end of a
// coordinated series.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/clauses/PersonAccumulation.h"
#include "testing/engine/CommittedWords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// Checks how a span of words is reduced to one person, gender and agreement value, and how the
// search for the end of a series stops. The two pairwise combining functions are tested alone
// first; then whole spans go through Acumular, which hands a fresh Salida to
// AcumularPersonaDeSujetos as its output references. Those spans need their words' letters
// committed beforehand, which each test does with ConfirmarPrimeras. One test also follows the
// side effects on the sentence, where pronouns are reworded and text is inserted before them. The
// series tests work on words that are not committed.
AcepcionDePrueba Pronombre(uint8_t sub, const char* traduccion, uint8_t genero = 0) {
  return {.Letra = 'F', .Traduccion = traduccion, .Subcategoria = sub, .Genero = genero};
}
// Genders are 1 masculine, 2 feminine and 3 none; number 1 is singular and 2 plural. A lone
// singular noun amounts to person 3 and a plural one to person 6.
AcepcionDePrueba Nombre(uint8_t genero, uint8_t numero) {
  return {.Letra = 'H', .Subcategoria = 1, .Genero = genero, .Numero = numero};
}
const AcepcionDePrueba kY{.Letra = 'B', .Traduccion = "y", .Subcategoria = 1};

// No test expects a 9, so an output that the routine fails to write shows up as a mismatch instead
// of passing as 0.
struct Salida {
  uint8_t persona = 9, genero = 9, concordancia = 9;
  int32_t primero = 9, ultimo = 9;
};

// Both ends of the range are inclusive. The last three parameters keep their defaults except in
// the test of pronouns after "for".
Salida Acumular(OracionDePrueba& o, int32_t desde, int32_t hasta, uint8_t pronombres = 0,
                const char* texto = "", FiltroDePalabra filtro = AceptarTodo) {
  Salida s;
  AcumularPersonaDeSujetos(nullptr, o.Estado(), desde, hasta, s.persona, s.genero, s.concordancia,
                           s.primero, s.ultimo, 0, pronombres, texto, filtro);
  return s;
}

TEST(PersonAccumulation, PersonsCombineByTheSpanishAgreementRules) {
  struct Caso {
    uint8_t acumulada, nueva, resultado;
  };
  // Persons 1 to 3 are singular and 4 to 6 plural; an accumulated 0 means nothing yet and takes
  // the new person. Otherwise a first person on either side gives 4, failing that a second person
  // gives 5, and two third persons give 6. So 3 with 2 is 5, while 3 with 4 is 4.
  const Caso casos[] = {{0, 2, 2}, {2, 1, 4}, {1, 6, 4}, {3, 4, 4}, {3, 2, 5}, {2, 3, 5},
                        {5, 3, 5}, {3, 5, 5}, {6, 5, 5}, {3, 3, 6}, {6, 3, 6}, {3, 6, 6}};
  for (const Caso& c : casos) {
    EXPECT_EQ(CombinarPersonas(c.acumulada, c.nueva), c.resultado)
        << int(c.acumulada) << "+" << int(c.nueva);
  }
}

TEST(PersonAccumulation, OneMasculineWordMakesTheGroupMasculine) {
  struct Caso {
    uint8_t acumulado, nuevo, resultado;
  };
  // Genders 3 (none) and 4 (both) count with the feminine.
  const Caso casos[] = {{0, 1, 1}, {0, 2, 2}, {2, 2, 2}, {2, 1, 1}, {1, 2, 1},
                        {2, 3, 2}, {2, 4, 2}, {0, 0, 1}, {2, 0, 1}};
  // A new gender of 0 counts as masculine, unlike an accumulated 0, which gives way to the new
  // word: 0 then 2 is 2, but 2 then 0 is 1.
  for (const Caso& c : casos) {
    EXPECT_EQ(CombinarGeneros(c.acumulado, c.nuevo), c.resultado)
        << int(c.acumulado) << "+" << int(c.nuevo);
  }
}

TEST(PersonAccumulation, PronounGroups) {
  struct Caso {
    std::vector<std::string> palabras;
    uint8_t persona, genero;
  };
  // Each pronoun is built with the same subcategory, text and gender 0, so person and gender must
  // come from the English spelling. "he and you" is 3 with 2, hence 5; "she and her" is 3 with 3,
  // hence 6, and stays feminine.
  const Caso casos[] = {{{"you", "and", "I"}, 4, 1},  {{"he", "and", "you"}, 5, 1},
                        {{"he", "and", "she"}, 6, 1}, {{"she", "and", "her"}, 6, 2},
                        {{"it"}, 3, 1},               {{"her"}, 3, 2},
                        {{"we"}, 4, 1},               {{"them"}, 6, 1}};
  for (const Caso& c : casos) {
    OracionDePrueba o;
    for (const std::string& w : c.palabras) {
      if (w == "and") {
        o.Palabra(w, {kY});
      } else {
        o.Palabra(w, {Pronombre(1, "x")});
      }
    }
    // The letters cover one word or three, so a row of another length would need its own string
    // here.
    prueba::ConfirmarPrimeras(o, std::string(c.palabras.size() == 1 ? "F" : "FBF"));
    const Salida s = Acumular(o, 0, static_cast<int32_t>(c.palabras.size()) - 1);
    EXPECT_EQ(s.persona, c.persona) << c.palabras[0] << " ... " << c.palabras.back();
    EXPECT_EQ(s.concordancia, c.persona) << c.palabras[0];
    EXPECT_EQ(s.genero, c.genero) << c.palabras[0] << " ... " << c.palabras.back();
  }
}

TEST(PersonAccumulation, NounGroupsTakeNumberAndGenderFromTheirHeads) {
  OracionDePrueba o;
  o.Palabra("girls", {Nombre(2, 2)});  // 0
  o.Palabra("and", {kY});              // 1
  o.Palabra("boy", {Nombre(1, 1)});    // 2
  o.Palabra("and", {kY});              // 3
  o.Palabra("truth", {Nombre(3, 1)});  // 4
  o.Palabra("price", {Nombre(1, 1)});  // 5: only modifies "rates"
  o.Palabra("rates", {Nombre(2, 2)});  // 6
  prueba::ConfirmarPrimeras(o, "HBHBHHH");
  // This mark is what sets "price" apart from the head noun "rates"; both have the letter 'H'.
  o.Sentido(5, 0).MarcaAdjunto = 1;

  // "girls" gives 6 and feminine, "boy" 3 and masculine: together person 6, and the one masculine
  // noun decides the gender.
  Salida s = Acumular(o, 0, 2);
  EXPECT_EQ(s.persona, 6);
  EXPECT_EQ(s.genero, 1);
  s = Acumular(o, 0, 0);
  EXPECT_EQ(s.persona, 6);
  EXPECT_EQ(s.genero, 2);
  s = Acumular(o, 4, 4);
  EXPECT_EQ(s.persona, 3);
  EXPECT_EQ(s.genero, 2);  // none counts with the feminine
  s = Acumular(o, 5, 6);   // the modifier adds neither a person nor its masculine gender
  EXPECT_EQ(s.persona, 6);
  // This is the check that proves the modifier was skipped: 3 with 6 would give person 6 anyway,
  // but a counted masculine "price" would turn the gender into 1.
  EXPECT_EQ(s.genero, 2);
}

// "... now for you and me to go": the pronouns become subjects; "para" goes before each one
// after the first when no noun, verb or non-personal pronoun stands before "for".
TEST(PersonAccumulation, PronounsAfterForBecomeSubjectsWithParaBetween) {
  for (const bool conTexto : {true, false}) {
    OracionDePrueba o;
    o.Palabra("now", {{.Letra = 'C'}});                 // 0
    o.Palabra("for", {{.Letra = 'G', .Traduccion = "para"}});  // 1
    o.Palabra("you", {Pronombre(2, "te")});             // 2
    o.Palabra("and", {kY});                             // 3
    o.Palabra("me", {Pronombre(2, "me")});              // 4
    o.Palabra("to", {{.Letra = 'G'}});                  // 5
    prueba::ConfirmarPrimeras(o, "CGFBFG");
    TRegGlobalIng* e = o.Estado();
    e->PosicionDeFor = 1;
    // The 7 is a marker: afterwards it tells an entry that was left alone from one that was
    // rewritten.
    e->Salidas[2].ClaseDeInsercion = 7;
    e->Salidas[4].ClaseDeInsercion = 7;
    const Salida s =
        Acumular(o, 2, 4, 1, conTexto ? "para" : "", EsAntecedenteNoNominal);
    // "you" is 2 and "me" is 1, which combine to 4, although both are built as object pronouns.
    EXPECT_EQ(s.persona, 4);
    EXPECT_EQ(prueba::TraduccionDeAcepcion(e, 4, 0), "yo");
    if (conTexto) {
      EXPECT_EQ(e->Salidas[2].ClaseDeInsercion, 7);  // the first pronoun after "for"
      EXPECT_EQ(e->Salidas[4].ClaseDeInsercion, 1);
      EXPECT_STREQ(e->Salidas[4].TextoInsertado.Data, "para");
    } else {
      // With an empty text both entries are reset to -1, the first pronoun's too, whereas with
      // "para" the first one keeps what it had.
      EXPECT_EQ(e->Salidas[2].ClaseDeInsercion, -1);
      EXPECT_EQ(e->Salidas[4].ClaseDeInsercion, -1);
    }
  }
  // A verb before "for" takes the pronouns as its own: no "para".
  OracionDePrueba o;
  o.Palabra("wait", {{.Letra = 'K'}});
  o.Palabra("for", {{.Letra = 'G'}});
  o.Palabra("you", {Pronombre(2, "te")});
  prueba::ConfirmarPrimeras(o, "KGF");
  o.Estado()->PosicionDeFor = 1;
  EXPECT_FALSE(EsAntecedenteNoNominal(o.Estado(), 3));
  // With "for" at word 0 there is no word before it to judge, and the answer is false as well.
  o.Estado()->PosicionDeFor = 0;
  EXPECT_FALSE(EsAntecedenteNoNominal(o.Estado(), 3));
}

TEST(PersonAccumulation, EmptyRangeLeavesEveryOutputAtZero) {
  OracionDePrueba o;
  o.Palabra("he", {Pronombre(1, "él")});
  prueba::ConfirmarPrimeras(o, "F");
  // The range starts after its end, so "he" at word 0 must not be counted and the outputs must
  // still be written.
  const Salida s = Acumular(o, 1, 0);
  EXPECT_EQ(s.persona, 0);
  EXPECT_EQ(s.genero, 0);
  EXPECT_EQ(s.concordancia, 0);
  EXPECT_EQ(s.primero, 0);
  EXPECT_EQ(s.ultimo, 0);
}

TEST(CoordinatedSeries, AWordThatOpensNoSeriesGivesFalseWithEndZero) {
  OracionDePrueba o;
  o.Palabra("cats", {Nombre(1, 2)});
  o.Palabra("sleep", {{.Letra = 'K', .Subcategoria = 9, .Tiempo = 1}});
  // Starts at 7 so that the 0 below proves the end is written even when the answer is false.
  int32_t fin = 7;
  EXPECT_FALSE(BuscarFinDeSerieCoordinada(nullptr, o.Estado(), 1, fin));
  EXPECT_EQ(fin, 0);
}

TEST(CoordinatedSeries, TheScanOfALongSeriesEnds) {
  OracionDePrueba o;
  // Forty rounds of three words fill positions 0 to 119, and "dogs" lands at 120.
  for (int32_t i = 0; i < 40; ++i) {
    o.Palabra("cats", {Nombre(1, 2)});
    o.Palabra(",", {{.Letra = ','}});
    o.Palabra("or", {{.Letra = 'B', .Subcategoria = 2}});
  }
  o.Palabra("dogs", {Nombre(1, 2)});
  // The starts cover a noun, a comma and an "or" at the beginning, a noun in the middle (60) and
  // the last "or" (119). The main point is that each call returns at all: a scan that stopped
  // advancing would hang here.
  for (const int32_t desde : {0, 1, 2, 60, 119}) {
    int32_t fin = 7;
    EXPECT_FALSE(BuscarFinDeSerieCoordinada(nullptr, o.Estado(), desde, fin)) << desde;
    EXPECT_EQ(fin, 0) << desde;
  }
}

}  // namespace
}  // namespace parlino
