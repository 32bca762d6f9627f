// Proper nouns, numbers and reading clean-up over hand-built word tables:
// quantities, names joined into one, a moved verb and multi-word
// interjections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/spanish_english/lexical/ProperNouns.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/lexical/TokenRules.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::LecturaDePrueba;
using prueba::OracionEspanolaDePrueba;

const LecturaDePrueba kDe{.Letra = 'G'};

// Starting reading for figures such as "5" and for the multiplier word "millones" alike: letter A,
// subcategory 8 and no Spanish position (-1).
LecturaDePrueba Numero(const char* ingles) {
  return {.Letra = 'A', .Subcategoria = 8, .Ingles = ingles, .PosicionEspanola = -1};
}

// "Espanol / English / span" of every reading of word p.
std::vector<std::string> Lecturas(TRegGlobalEsp* e, int32_t p) {
  std::vector<std::string> v;
  for (int32_t r = 0; r < ObtenerNumeroDeLecturas(e, p); ++r) {
    const TLecturaEsp* l = LecturaDePalabra(e, p, r);
    // ParteDeOracion counts from 0, so adding it to 'A' gives back the letter the builder was
    // given: 0 prints as A, 9 as J. The last figure counts the further words taken in, so "5
    // millones de" prints 2 and a lone word 0.
    v.push_back(std::string(1, static_cast<char>('A' + l->ParteDeOracion)) + " " +
                TextoDe(l->FormaEspanola) + " / " + TextoDe(l->FormaInglesa) + " / " +
                std::to_string(l->LongitudDeExpresion));
  }
  return v;
}

TEST(ProperNouns, NumbersWithAMultiplier) {
  struct Caso {
    std::vector<std::string> palabras;
    std::vector<std::string> lecturas;  // of the number word
  };
  // The plain reading stays first in each row and the expressions come after it. Without "de" a
  // multiplier yields two of them, under letters A and F; with "de" only the A one. "5 libros" has
  // no multiplier and keeps its single reading.
  const Caso casos[] = {
      // "5 million people": the span takes in "de", the English has no "of".
      {{"5", "millones", "de", "personas"},
       {"A 5 / 5 / 0", "A 5 millones de / 5 million / 2"}},
      {{"5", "mil", "libros"}, {"A 5 / 5 / 0", "A 5 mil / 5 thousand / 1", "F 5 mil / 5 thousand / 1"}},
      {{"3", "billones"}, {"A 3 / 3 / 0", "A 3 billones / 3 billion / 1", "F 3 billones / 3 billion / 1"}},
      {{"5", "libros"}, {"A 5 / 5 / 0"}},
  };
  for (const Caso& c : casos) {
    OracionEspanolaDePrueba o;
    o.Palabra(c.palabras[0], {Numero(c.palabras[0].c_str())});
    for (size_t k = 1; k < c.palabras.size(); ++k) {
      // The multiplier gets an H reading like any other word, so it has to be recognised without a
      // number reading of its own.
      o.Palabra(c.palabras[k], {c.palabras[k] == "de" ? kDe : LecturaDePrueba{.Letra = 'H'}});
    }
    TratarNumeroConMultiplicador(nullptr, o.Estado());
    EXPECT_EQ(Lecturas(o.Estado(), 0), c.lecturas) << c.palabras[1];
  }
}

TEST(ProperNouns, PercentagesAndMillionsBeforeDe) {
  {
    OracionEspanolaDePrueba o;
    o.Palabra("el", {{.Letra = 'I'}});
    o.Palabra("20", {Numero("20")});
    // The expression already covers "ciento" as its one extra word. Taking in "de" raises the span
    // to 2, adds "of" to the English and turns letter H into A, and the word still ends with a
    // single reading.
    o.Palabra("por", {{.Letra = 'H', .Espanol = "por ciento", .Ingles = "percent", .PalabrasExtra = 1}});
    o.Palabra("ciento", {{.Letra = 'H'}});
    o.Palabra("de", {kDe});
    TratarPorcentajesYMillones(nullptr, o.Estado());
    EXPECT_EQ(Lecturas(o.Estado(), 2), (std::vector<std::string>{"A por ciento de / percent of / 2"}));
  }
  {
    OracionEspanolaDePrueba o;
    // Unlike the percentage, the original reading is kept and the expression is added after it.
    // The span grows to 1 for "de", but the English stays "million" without "of".
    o.Palabra("millones", {Numero("million")});
    o.Palabra("de", {kDe});
    o.Palabra("personas", {{.Letra = 'H'}});
    TratarPorcentajesYMillones(nullptr, o.Estado());
    EXPECT_EQ(Lecturas(o.Estado(), 0),
              (std::vector<std::string>{"A millones / million / 0", "A millones de / million / 1"}));
  }
  {
    OracionEspanolaDePrueba o;
    o.Palabra("alrededor", {{.Letra = 'G', .Espanol = "alrededor de", .Ingles = "around", .PalabrasExtra = 1}});
    o.Palabra("de", {kDe});
    o.Palabra("30", {Numero("30")});
    TratarPorcentajesYMillones(nullptr, o.Estado());
    // Before a number the expression ends with a C reading, "approximately". Only the last reading
    // is compared, so this does not pin down what happens to the G reading it started from.
    EXPECT_EQ(Lecturas(o.Estado(), 0).back(), "C alrededor de / approximately / 1");
  }
}

TEST(ProperNouns, UnknownCapitalisedWordsBecomeOneName) {
  OracionEspanolaDePrueba o;
  const auto desconocida = [](TLecturaEsp& l) { l.HechaPorElMotor = 1; };
  // The last name is split into two literals because a hex escape takes in every hex digit that
  // follows it: written together, the final "a" would become part of the escape.
  for (const char* n : {"Juan", "P\xE9rez", "Garc\xED" "a"}) {
    o.Palabra(n, {{.Letra = 'H', .Subcategoria = 1, .Ingles = n, .PosicionEspanola = -1, .Ajustar = desconocida}});
  }
  o.Palabra("vive", {{.Letra = 'J'}});
  TRegGlobalEsp* e = o.Estado();
  // The adjusting pass runs first, on readings that start with subcategory 1, and the joining pass
  // works on what it leaves. The joined name sits at word 0 with span 2, for the two words added
  // to the first.
  AjustarLecturasDeNombrePropio(nullptr, e);
  UnirNombresPropiosEspanoles(nullptr, e);
  const std::vector<std::string> juan = Lecturas(e, 0);
  ASSERT_FALSE(juan.empty());
  EXPECT_EQ(juan.back(), "H Juan P\xE9rez Garc\xED" "a / Juan P\xE9rez Garc\xED" "a / 2");
  // The joined reading carries kPosicionDeRegla instead of the -1 its parts started with.
  EXPECT_EQ(LecturaDePalabra(e, 0, ObtenerNumeroDeLecturas(e, 0) - 1)->PosicionEspanola, kPosicionDeRegla);
}

// A run of names longer than a name's text holds ends before the word that
// would not fit, and gives up the last one that did.
TEST(ProperNouns, ANameCutByTheLimitGivesUpItsLastWord) {
  OracionEspanolaDePrueba o;
  const auto hecha = [](TLecturaEsp& l) { l.HechaPorElMotor = 1; };
  const std::string largo = "A" + std::string(29, 'b');  // 30 characters, 31 with its blank
  for (int32_t k = 0; k < 5; ++k) {
    o.Palabra(largo, {{.Letra = 'H', .Subcategoria = 5, .PosicionEspanola = -1, .Ajustar = hecha}});
  }
  TRegGlobalEsp* e = o.Estado();
  // These readings get subcategory 5 directly, so the joining pass runs here without the adjusting
  // pass used above. Words 0 to 3 fit and word 3 is then given up, which leaves two words after
  // the first.
  UnirNombresPropiosEspanoles(nullptr, e);
  // Words 1 to 3 fit (93 characters after the first), word 4 does not.
  EXPECT_EQ(LecturaDePalabra(e, 0, ObtenerNumeroDeLecturas(e, 0) - 1)->LongitudDeExpresion, 2);
}

TEST(ProperNouns, ProperNounReadingsOfAWord) {
  OracionEspanolaDePrueba o;
  o.Palabra("x", {});
  TRegGlobalEsp* e = o.Estado();
  TColeccion* lecturas = LecturasDePalabra(e, 0);
  int32_t indice = -1;
  // Both refusals must leave the list empty; the index 0 that "IBM" receives below confirms it.
  EXPECT_FALSE(CrearLecturaNombrePropio(e, "Dios", lecturas, indice, true));
  EXPECT_FALSE(CrearLecturaNombrePropio(e, "casa", lecturas, indice, true));
  ASSERT_TRUE(CrearLecturaNombrePropio(e, "IBM", lecturas, indice, false));
  EXPECT_EQ(indice, 0);
  const TLecturaEsp* ibm = LecturaDePalabra(e, 0, 0);
  EXPECT_EQ(ibm->Subcategoria, 5);
  EXPECT_EQ(ibm->PosicionEspanola, -1);
  EXPECT_EQ(ibm->ClaseDeMayusculas, 2);
  // A sign is accepted as well, but with subcategory 1 where "IBM" has 5, and it lands behind it
  // as the second reading.
  ASSERT_TRUE(CrearLecturaNombrePropio(e, "%", lecturas, indice, false));
  EXPECT_EQ(LecturaDePalabra(e, 0, 1)->Subcategoria, 1);

  // All capitals between lower-case words; "Saint" never.
  OracionEspanolaDePrueba p;
  p.Palabra("IBM", {});
  TColeccion* ibmLecturas = LecturasDePalabra(p.Estado(), 0);
  // Both calls work on the same list, so a count of 1 after each means that "IBM" added a reading
  // and "Saint" added none.
  DecidirNombrePropio(nullptr, p.Estado(), ibmLecturas, false, "vende", nullptr, "IBM");
  EXPECT_EQ(ibmLecturas->Count, 1);
  DecidirNombrePropio(nullptr, p.Estado(), ibmLecturas, true, "vende", "el", "Saint");
  EXPECT_EQ(ibmLecturas->Count, 1);
}

TEST(ProperNouns, AMovedVerbTradesPlacesInBothTokenLists) {
  OracionEspanolaDePrueba o;
  // The whole phrase is a single token, so trading two list entries moves all four of its words.
  o.Palabra("no lo he dicho", {{.Letra = 'J', .Ajustar = [](TLecturaEsp& l) { l.PalabrasAntes = 1; }}});
  // Two readings are given so that the move can be seen to settle the word: the C reading stays
  // and the H reading goes.
  o.Palabra("nunca", {{.Letra = 'C'}, {.Letra = 'H'}});
  o.Palabra("yo", {{.Letra = 'F'}});
  TRegGlobalEsp* e = o.Estado();
  MoverVerbosTrasPalabra(nullptr, e);
  // Positions index both lists, so the trade has to happen in each. The third token is checked to
  // show that nothing beyond the neighbour moves.
  for (const TColeccion* fichas : {e->Fichas, e->FichasDeTrabajo}) {
    EXPECT_STREQ(TextoDe(FichaEn(fichas, 0)->Texto), "nunca");
    EXPECT_STREQ(TextoDe(FichaEn(fichas, 1)->Texto), "no lo he dicho");
    EXPECT_STREQ(TextoDe(FichaEn(fichas, 2)->Texto), "yo");
  }
  // The lexical pass builds the current table from the original one later.
  const auto* primera = static_cast<const TColeccion*>(e->TablaOriginal->ObtenerEn(0));
  const auto* segunda = static_cast<const TColeccion*>(e->TablaOriginal->ObtenerEn(1));
  ASSERT_EQ(primera->Count, 1) << "only the adverb stays";
  EXPECT_EQ(LecturaDeColeccion(primera, 0)->ParteDeOracion, 2);
  EXPECT_EQ(LecturaDeColeccion(segunda, 0)->ParteDeOracion, 9);
}

TEST(ProperNouns, InterjectionExpressionsStandAlone) {
  struct Caso {
    std::vector<const char*> palabras;
    bool queda;
  };
  // The neighbours decide. The sentence start and end, a comma or "..." leave the expression
  // isolated, while "Dijo" before it and "ayer" after it get it removed.
  const Caso casos[] = {
      {{"Muchas", "gracias"}, true},
      {{"Dijo", "muchas", "gracias", "ayer"}, false},
      {{"Dijo", ",", "muchas", "gracias"}, true},
      {{"Dijo", "...", "muchas", "gracias"}, true},
  };
  for (const Caso& c : casos) {
    OracionEspanolaDePrueba o;
    int32_t muchas = -1;
    for (const char* p : c.palabras) {
      const std::string t = p;
      if (t == "Muchas" || t == "muchas") {
        muchas = o.Palabra(p, {{.Letra = 'D', .Espanol = "muchas gracias", .PalabrasExtra = 1,
                                .Ajustar = [](TLecturaEsp& l) { l.RasgoDeSubcategoria = 0; }},
                               {.Letra = 'A'}});
      } else if (t == "," || t == "...") {
        // The part 255 that these marks need lies outside the builder's letters, so Ajustar sets
        // it over the letter given.
        o.Palabra(p, {{.Letra = 'E', .Ajustar = [](TLecturaEsp& l) { l.ParteDeOracion = 255; }}});
      } else {
        o.Palabra(p, {{.Letra = 'H'}});
      }
    }
    TRegGlobalEsp* e = o.Estado();
    // The call returns true when it removed a reading, hence the negation.
    EXPECT_EQ(QuitarInterjeccionesNoAisladas(nullptr, e), !c.queda) << c.palabras[0];
    // Part 3 is letter D. Once the expression is removed, the word's A reading moves up to index 0
    // and the comparison turns false, as those rows expect.
    EXPECT_EQ(ObtenerParteDeOracionDeLectura(e, muchas, 0) == 3, c.queda) << c.palabras[0];
  }
}

// An expression of "gracias" opening the sentence stays although words
// follow it; its Spanish form is the lower-case headword ("Gracias por el
// pan." read "Graces by the bread."). Elsewhere it is dropped.
TEST(ProperNouns, AGraciasExpressionOpeningTheSentenceStays) {
  struct Caso {
    std::vector<const char*> palabras;
    bool queda;
  };
  // Words follow the expression in every row, so only what stands before it differs. A comma
  // serves as an opening just like the sentence start; the plain word "Juan" does not.
  const Caso casos[] = {
      {{"Gracias", "por", "el", "pan"}, true},
      {{"Juan", ",", "gracias", "por", "el", "pan"}, true},
      {{"Juan", "gracias", "por", "el", "pan"}, false},
  };
  for (const Caso& c : casos) {
    OracionEspanolaDePrueba o;
    int32_t gracias = -1;
    for (const char* p : c.palabras) {
      const std::string t = p;
      if (t == "Gracias" || t == "gracias") {
        // The H reading behind the expression leaves the word with something at index 0 when the D
        // reading is dropped.
        gracias = o.Palabra(p, {{.Letra = 'D', .Espanol = "gracias por", .PalabrasExtra = 1,
                                 .Ajustar = [](TLecturaEsp& l) { l.RasgoDeSubcategoria = 0; }},
                                {.Letra = 'H'}});
      } else if (t == ",") {
        o.Palabra(p, {{.Letra = 'E', .Ajustar = [](TLecturaEsp& l) { l.ParteDeOracion = 255; }}});
      } else {
        o.Palabra(p, {{.Letra = 'H'}});
      }
    }
    TRegGlobalEsp* e = o.Estado();
    EXPECT_EQ(QuitarInterjeccionesNoAisladas(nullptr, e), !c.queda) << c.palabras[0];
    EXPECT_EQ(ObtenerParteDeOracionDeLectura(e, gracias, 0) == 3, c.queda) << c.palabras[0];
  }
}

}  // namespace
}  // namespace parlino
