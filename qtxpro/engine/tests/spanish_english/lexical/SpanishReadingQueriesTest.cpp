// Reading queries, reading tests, category tests and word-class tests of the
// Spanish side, over hand-built sentence states.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/WordClassTests.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::LecturaDePrueba;
using prueba::OracionEspanolaDePrueba;

// Checks lookups and category tests against small sentences built in memory. Palabra appends a
// word with its readings, both numbered from 0, and Estado gives the state pointer that the tested
// functions read and change. Many answers come back in two parts, the return value and the index
// left in LecturaSeleccionada, so tests often check the two together. The state is shared by the
// whole of a test: Decidir, MarcarExpresionDeshecha and the text setters change what later lines
// see, so the order of the lines matters.
std::string Ingles(TRegGlobalEsp* e, int32_t p, int32_t r) {
  TTira t(1, 1);
  CopiarFormaInglesaEnTira(e, p, r, t);
  // The returned std::string is built from Data before t is destroyed, so callers hold no pointer
  // into the local buffer.
  return t.Data;
}

TEST(SpanishReadingQueries, OutOfRangeGivesEachQuerysDefault) {
  OracionEspanolaDePrueba o;
  o.Palabra("casa", {{.Letra = 'H', .Ingles = "house"}});
  TRegGlobalEsp* e = o.Estado();
  // Only word 0 with reading 0 exists. The low 16 bits of 65536 and INT32_MIN are zero, so an
  // index narrowed to 16 bits would land on that valid entry and these pairs would no longer give
  // null.
  for (auto [p, r] : {std::pair{-1, 0}, {1, 0}, {0, 1}, {0, 255}, {0, -1}, {INT32_MIN, 0}, {0, INT32_MIN},
                      {65536, 0}, {0, 65536}}) {
    EXPECT_EQ(LecturaDePalabra(e, p, r), nullptr) << p << "," << r;
    // The list of readings depends on the word alone: it is present for word 0 even in the pairs
    // whose reading index is out of range.
    EXPECT_EQ(LecturasDePalabra(e, p) == nullptr, p != 0) << p;
  }
  // This list is shorter because several queries take the reading as uint8_t: 65536 would be cast
  // to 0, which is the valid reading.
  for (auto [p, r] : {std::pair{-1, 0}, {1, 0}, {0, 1}, {0, 255}}) {
    SCOPED_TRACE(std::to_string(p) + "," + std::to_string(r));
    // The queries share no common failure value: depending on the query it is 255, -1, 2, 0 or
    // false, so a caller has to test for the right one.
    EXPECT_EQ(ObtenerParteDeOracionDeLectura(e, p, r), 255);
    EXPECT_EQ(ObtenerLongitudDeExpresion(e, p, r), -1);
    EXPECT_EQ(ObtenerCodigoDePreposicionDeLectura(e, p, static_cast<uint8_t>(r)), 2);
    EXPECT_EQ(ObtenerNivelDeLecturaONormal(e, p, static_cast<uint8_t>(r)), 2);
    EXPECT_EQ(ObtenerSubcategoriaDeLectura(e, p, r), 0);
    EXPECT_EQ(ObtenerPosicionEspanolaDeLectura(e, p, r), 0);
    EXPECT_FALSE(LecturaTieneFormaEspanola(e, p, static_cast<uint8_t>(r), "casa"));
    // This search takes no reading index to check, so word 0 still finds reading 0 when r is out
    // of range. It also shows that a reading built without .Espanol has the word itself as its
    // Spanish form.
    EXPECT_EQ(BuscarLecturaPorFormaEspanola(e, p, "casa", 0), p == 0 ? 0 : -1);
    EXPECT_EQ(Ingles(e, p, r), "");
    // The two setters return nothing to check here. Their proof is the last line of the test,
    // where the only real reading must still say "house".
    PonerFormaInglesaDeLectura(e, p, r, "home");
    RecortarFormaInglesaDeLectura(e, p, r, 1);
  }
  EXPECT_EQ(ObtenerIndiceElegidoDeLectura(e, 1), 255);
  EXPECT_EQ(ObtenerLecturaPorFormaInglesa(e, 1, "house", 0), 255);
  EXPECT_EQ(ContarLecturasDePalabra(e, -1), 0);
  EXPECT_EQ(Ingles(e, 0, 0), "house") << "no setter reached the reading";
}

// The reading a transfer rule should use for an English form: an open word
// (or one pending on that letter) is searched in table order, by form and
// letter; a decided word keeps its chosen reading.
TEST(SpanishReadingQueries, TheReadingForAnEnglishForm) {
  struct Caso {
    const char* caso;
    char letraElegida;
    uint8_t lecturaElegida;
    const char* ingles;
    // A letter of 0 accepts a reading of any letter, and an expected 255 means that no reading was
    // found.
    char letra;
    uint8_t esperada;
  };
  // "home" skips reading 0, "house", and gives 1; asking for 'J' also skips reading 1 and gives 2.
  // The decided word returns 0 although that reading says "house", so its form is not compared.
  // Pending on 'J' while 'H' is asked hands back the stored 250, so a caller can receive a value
  // that is no index into the readings.
  for (const Caso& c : {
           Caso{"open word, any letter", 'X', 255, "home", 0, 1},
           Caso{"open word, the letter decides", 'X', 255, "home", 'J', 2},
           Caso{"open word, nothing found", 'X', 255, "flat", 0, 255},
           Caso{"pending on the letter", 'H', 250, "home", 'H', 1},
           Caso{"decided word", 'H', 0, "home", 'H', 0},
           Caso{"pending on another letter", 'J', 250, "home", 'H', 250},
       }) {
    OracionEspanolaDePrueba o;
    o.Palabra("casa", {{.Letra = 'H', .Ingles = "house"}, {.Letra = 'H', .Ingles = "home"},
                       {.Letra = 'J', .Ingles = "home", .Tiempo = 1}});
    TRegGlobalEsp* e = o.Estado();
    // 'X' with 255 is the open state, and 250 marks a word whose letter is set while its reading
    // is still to be chosen.
    e->LetraElegida[0] = c.letraElegida;
    e->LecturaElegida[0] = c.lecturaElegida;
    EXPECT_EQ(ObtenerLecturaPorFormaInglesa(e, 0, c.ingles, c.letra), c.esperada) << c.caso;
  }
}

// The widest reading of the letter, counted in words after the first; the
// first of equal width wins; other letters and 'L' as a verb letter.
TEST(SpanishReadingQueries, TheLongestReadingOfALetter) {
  OracionEspanolaDePrueba o;
  o.Palabra("echar", {{.Letra = 'H'},
                      {.Letra = 'J', .Tiempo = 1},
                      {.Letra = 'H', .PalabrasExtra = 3},
                      {.Letra = 'J', .Tiempo = 1, .PalabrasExtra = 2},
                      {.Letra = 'J', .Tiempo = 20, .PalabrasExtra = 2},
                      {.Letra = 'J', .Tiempo = 20, .PalabrasExtra = 1}});
  TRegGlobalEsp* e = o.Estado();
  struct Caso {
    int32_t palabra;
    char letra;
    int32_t extension;
    int32_t lectura;
  };
  // For 'J', readings 3 and 4 both have 2 extra words and the lower index wins. 'L' passes over
  // reading 3, of tense 1, and takes 4, of tense 20. A width of 0 can also belong to a one-word
  // reading, so -1 in the index is what tells that nothing was found.
  for (const Caso& c : {Caso{0, 'J', 2, 3}, Caso{0, 'H', 3, 2}, Caso{0, 'L', 2, 4}, Caso{0, 'A', 0, -1},
                        Caso{1, 'J', 0, -1}}) {
    // Starting from 99 proves that the output is written on failure too, as -1.
    int32_t lectura = 99;
    EXPECT_EQ(BuscarLecturaMasLarga(e, c.palabra, c.letra, lectura), c.extension) << c.letra;
    EXPECT_EQ(lectura, c.lectura) << c.letra;
  }
}

TEST(SpanishReadingQueries, TextChanges) {
  OracionEspanolaDePrueba o;
  o.Palabra("para", {{.Letra = 'G', .Ingles = "in order to"}, {.Letra = 'G', .Ingles = "to"}});
  o.Palabra("irse", {{.Letra = 'J', .Ingles = "make up one's mind"}});
  o.Palabra("ir", {{.Letra = 'J', .Ingles = "make up"}});
  TRegGlobalEsp* e = o.Estado();
  // Of the two forms only "in order to" takes the "not"; a bare "to" comes back unchanged.
  AgregarNotToAFormaInglesa(e, 0, 0);
  AgregarNotToAFormaInglesa(e, 0, 1);
  EXPECT_EQ(Ingles(e, 0, 0), "in order not to");
  EXPECT_EQ(Ingles(e, 0, 1), "to");

  // The number is the length of the ending to compare. An ending longer than the form, three
  // letters against "ir", is simply no match.
  EXPECT_TRUE(TerminaFormaEspanolaDeLecturaEn(e, 1, 0, 2, "se"));
  EXPECT_FALSE(TerminaFormaEspanolaDeLecturaEn(e, 2, 0, 2, "se"));
  EXPECT_FALSE(TerminaFormaEspanolaDeLecturaEn(e, 2, 0, 3, "rir"));
  EXPECT_TRUE(FormaInglesaTieneOnes(e, 1, 0));
  QuitarOnesDeFormaInglesa(e, 1, 0);
  // Only "one's" is taken out. The blanks on both sides of it stay, which leaves two in a row.
  EXPECT_EQ(Ingles(e, 1, 0), "make up  mind");

  // The number counts characters cut from the end. "make up" has 7, so a cut of 8 leaves it whole,
  // while a cut of 3 removes " up".
  RecortarFormaInglesaDeLectura(e, 2, 0, 8);
  EXPECT_EQ(Ingles(e, 2, 0), "make up");
  RecortarFormaInglesaDeLectura(e, 2, 0, 3);
  EXPECT_EQ(Ingles(e, 2, 0), "make");
}

TEST(SpanishReadingQueries, LetterCodes) {
  struct Caso {
    const char* palabra;
    bool codigo;
  };
  // A code mixes letters and digits, or is a letter with a period. Letters alone, "AB", or digits
  // alone, "12", do not count.
  for (const Caso& c : {Caso{"A.", true}, {"21st", true}, {"B12", true}, {"3a", true},
                        {"AB", false}, {"12", false}, {"A", false}}) {
    OracionEspanolaDePrueba o;
    o.Palabra(c.palabra, {{}});
    // The second word keeps the tested one from being the last of the sentence, where the lone "A"
    // would count as a code, as the check after the loop shows.
    o.Palabra("fin", {{}});
    EXPECT_EQ(EsCodigoAlfanumericoPalabra(o.Estado(), 0), c.codigo) << c.palabra;
  }
  OracionEspanolaDePrueba o;
  o.Palabra("fin", {{}});
  o.Palabra("A", {{}});
  EXPECT_TRUE(EsCodigoAlfanumericoPalabra(o.Estado(), 1)) << "a lone letter ends the sentence";
  // Pronoun codes 10 and 11 map to verb persons 3 and 6, while 4 stays as it is.
  EXPECT_EQ(PersonaVerbalDePronombre(10), 3);
  EXPECT_EQ(PersonaVerbalDePronombre(11), 6);
  EXPECT_EQ(PersonaVerbalDePronombre(4), 4);
}

// The form test settles most literals at the first character: it must
// agree with the full comparison wherever that first character decides
// (case, apostrophe variants, letters beyond ASCII).
TEST(SpanishReadingTests, AFormEqualsALiteralExactlyWhenTheFullComparisonSaysSo) {
  struct Caso {
    const char* forma;
    const char* literal;
    bool igual;
  };
  // '@' and '`' differ only in the bit that separates ASCII capitals from small letters, so
  // folding case by that bit alone would wrongly match "@a" with "`a". The accented capital \xC9
  // does not fold to \xE9. "a" and "a quien" share their first character, so there the rest of the
  // text has to decide.
  for (const Caso& c : {Caso{"Que", "que", true}, Caso{"casa", "cosa", false},
                        Caso{"\x92til", "'til", true}, Caso{"`til", "'til", true},
                        Caso{"'til", "'til", true}, Caso{"til", "'til", false},
                        Caso{"\xC9l", "\xE9l", false}, Caso{"@a", "`a", false},
                        Caso{"a", "a quien", false}}) {
    SCOPED_TRACE(std::string(c.forma) + " / " + c.literal);
    OracionEspanolaDePrueba o;
    // The word is "x" in every case, so a match can come only from the reading's own Spanish form.
    o.Palabra("x", {{.Espanol = c.forma}});
    TRegGlobalEsp* e = o.Estado();
    TTira forma(1, 1);
    forma.AssignPChar(c.forma);
    // The full comparison and the reading test are held to the same expected value, so a shortcut
    // that drifts away from the comparison fails here.
    EXPECT_EQ(forma.CompareTextAnyApostrophe(c.literal) == 0, c.igual);
    EXPECT_EQ(LecturaTieneFormaEspanola(e, 0, 0, c.literal), c.igual);
  }
}

TEST(SpanishReadingTests, FormTests) {
  OracionEspanolaDePrueba o;
  // The literal is split because a hex escape runs on through every hex digit: without the break,
  // the "ea" of "eau" would become part of \x92.
  o.Palabra("l\x92" "eau", {{.Ingles = "in order to"}});
  o.Palabra("irse", {{.Letra = 'J', .Ingles = "border"}, {.Letra = 'J', .Espanol = "irse de"}});
  o.Palabra("se", {{.Letra = 'F'}});
  TRegGlobalEsp* e = o.Estado();
  EXPECT_TRUE(LecturaTieneFormaEspanola(e, 0, 0, "l'eau"));
  // The match is on a whole word within a longer form: "order" is found in "in order to" but not
  // in "border", and the complete form does not count as a word of itself.
  EXPECT_TRUE(FormaInglesaContienePalabra(e, 0, 0, "order"));
  EXPECT_TRUE(FormaInglesaContienePalabra(e, 0, 0, "in"));
  EXPECT_FALSE(FormaInglesaContienePalabra(e, 0, 0, "in order to"));
  EXPECT_FALSE(FormaInglesaContienePalabra(e, 1, 0, "order"));
  // "irse" counts, but "irse de", where "se" is not last, and the bare "se" do not.
  EXPECT_TRUE(FormaEspanolaTerminaEnSe(e, 1, 0));
  EXPECT_FALSE(FormaEspanolaTerminaEnSe(e, 1, 1));
  EXPECT_FALSE(FormaEspanolaTerminaEnSe(e, 2, 0));
  EXPECT_TRUE(FormaEspanolaTerminaEnDe(e, 1, 1));
}

TEST(SpanishCategoryTests, PastTheEndAndDecidedWords) {
  OracionEspanolaDePrueba o;
  o.Palabra("cansado", {{.Letra = 'A', .Subcategoria = 1}, {.Letra = 'A', .Tiempo = 20}});
  o.Palabra("rojo", {{.Letra = 'A', .Subcategoria = 1}});
  TRegGlobalEsp* e = o.Estado();

  e->LecturaSeleccionada = 7;
  // The sentence has words 0 and 1, so 2 is just past the end. Only 'N' matches there, and it then
  // selects 0; the same letter fails on the last real word.
  EXPECT_FALSE(PalabraPuedeSerCategoria(nullptr, e, 2, 'H', 0));
  EXPECT_EQ(e->LecturaSeleccionada, 7) << "left alone";
  EXPECT_TRUE(PalabraPuedeSerCategoria(nullptr, e, 2, 'N', 0));
  EXPECT_EQ(e->LecturaSeleccionada, 0);
  EXPECT_FALSE(PalabraPuedeSerCategoria(nullptr, e, 1, 'N', 0));

  // A word decided as an adjective passes 'L' only on a participle reading.
  o.Decidir(0, 'A', 1);
  o.Decidir(1, 'A', 0);
  // The chosen reading 1 has tense 20, which 'L' asks for. Word 1 is an adjective too, but its
  // chosen reading has no such tense, so the same question fails below.
  EXPECT_TRUE(PalabraPuedeSerCategoria(nullptr, e, 0, 'L', 0));
  EXPECT_EQ(e->LecturaSeleccionada, 1);
  EXPECT_FALSE(PalabraPuedeSerCategoria(nullptr, e, 1, 'L', 0));
  EXPECT_FALSE(PalabraPuedeSerCategoria(nullptr, e, 1, 'H', 0));
  EXPECT_TRUE(PalabraPuedeSerCategoria(nullptr, e, 1, 'A', 1));
}

TEST(SpanishCategoryTests, ReadingSelection) {
  OracionEspanolaDePrueba o;
  o.Palabra("est\xE1", {{.Letra = 'J', .Subcategoria = 6, .Espanol = "estar"},
                        {.Letra = 'J', .Subcategoria = 6, .Espanol = "est\xE1r"}});
  o.Palabra("sin", {{.Letra = 'C', .Subcategoria = 3},
                    {.Letra = 'C', .Subcategoria = 3, .Espanol = "sin embargo", .PalabrasExtra = 1}});
  o.Palabra("ha", {{.Letra = 'J', .Espanol = "haber que", .PalabrasExtra = 1},
                   {.Letra = 'J', .Espanol = "haber"}});
  o.Palabra("sido", {{.Letra = 'J', .Tiempo = 20}});
  TRegGlobalEsp* e = o.Estado();

  // Subcategory 16 with 'J' asks for "estar"; the reading's own is 11 in
  // the dictionary, but the form decides.
  e->LecturaSeleccionada = 255;
  // Both readings carry subcategory 6, so comparing numbers with 16 would find neither. Reading 0
  // passes by its form; the accented form of reading 1 is a different text.
  EXPECT_TRUE(PalabraPuedeSerCategoria(nullptr, e, 0, 'J', 16));
  EXPECT_EQ(e->LecturaSeleccionada, 0);

  // An expression reading is preferred until the expression is undone.
  EXPECT_TRUE(PalabraPuedeSerCategoria(nullptr, e, 1, 'C', 0));
  EXPECT_EQ(e->LecturaSeleccionada, 1);
  MarcarExpresionDeshecha(e, 1, 1);
  EXPECT_TRUE(PalabraPuedeSerCategoria(nullptr, e, 1, 'C', 0));
  EXPECT_EQ(e->LecturaSeleccionada, 0);

  // A word decided as a two-word verb is tested as an open word.
  o.Decidir(2, 'J', 0);
  // The chosen reading 0, "haber que", covers two words, so this one-word test passes over it and
  // selects reading 1, "haber".
  EXPECT_TRUE(PalabraPuedeSerCategoriaSimpleConSubcategoriaEntre(nullptr, e, 2, 'J', 0, 63));
  EXPECT_EQ(e->LecturaSeleccionada, 1);

  // The mark set above does not hold this function back: it still selects the two-word reading of
  // "sin".
  EXPECT_TRUE(ElegirLecturaDeExpresionMasLarga(e, 1));
  EXPECT_EQ(e->LecturaSeleccionada, 1);
  EXPECT_FALSE(ElegirLecturaDeExpresionMasLarga(e, 2)) << "a verb expression does not count";
  // A failure here writes 255, unlike the failed test past the end of the sentence, which left the
  // old selection in place.
  EXPECT_EQ(e->LecturaSeleccionada, 255);

  EXPECT_TRUE(PalabraPuedeSerCategoriaConTiempo(nullptr, e, 3, 'J', 20, 0, 0));
  EXPECT_FALSE(PalabraPuedeSerCategoriaConTiempo(nullptr, e, 3, 'J', 20, 1, 0));
  EXPECT_TRUE(PalabraPuedeSerCategoria(nullptr, e, 3, 'L', 0));
  EXPECT_FALSE(PalabraPuedeSerCategoria(nullptr, e, 3, 'M', 0));
  EXPECT_TRUE(EsPalabraIndecisa(e, 3, 'J'));
  // An index far past the last word gives false, even with 0 for the letter.
  EXPECT_FALSE(EsPalabraIndecisa(e, 121, 0));
}

// The category tests answer most asks from a quick look at the letters of
// the readings; every ask, answered so or not, gives the full test's answer
// and selection, for the plain test and the tense and subcategory variants:
// undecided, decided and pending words, an adjective participle, a verb
// group, punctuation, a disabled reading, past the end.
TEST(SpanishCategoryTests, TheQuickAnswerIsTheFullTestsAnswer) {
  OracionEspanolaDePrueba o;
  o.Palabra("la", {{.Letra = 'I', .Subcategoria = 1}, {.Letra = 'F', .Subcategoria = 2}});
  o.Palabra("cansado", {{.Letra = 'A', .Subcategoria = 1}, {.Letra = 'A', .Tiempo = 20},
                        {.Letra = 'J', .Espanol = "cansar", .Tiempo = 20}});
  o.Palabra("est\xE1", {{.Letra = 'J', .Subcategoria = 6, .Espanol = "estar", .Tiempo = 1}});
  o.Palabra(",", {{.Letra = 'G', .Espanol = ","}});
  o.Palabra("sin", {{.Letra = 'C', .Subcategoria = 3},
                    {.Letra = 'C', .Subcategoria = 3, .Espanol = "sin embargo", .PalabrasExtra = 1}});
  // MarcaDeVerbo is set on the finished reading through Ajustar, which makes this word the verb
  // group case.
  o.Palabra("comiendo", {{.Letra = 'J', .Tiempo = 21,
                          .Ajustar = [](TLecturaEsp& l) { l.MarcaDeVerbo = 1; }}});
  // Adding 20 to ParteDeOracion moves the noun reading away from its letter. This is the disabled
  // reading, and it leaves "casar" as the usable one.
  o.Palabra("casa", {{.Letra = 'H', .Ajustar = [](TLecturaEsp& l) { l.ParteDeOracion += 20; }},
                     {.Letra = 'J', .Espanol = "casar", .Tiempo = 1}});
  o.Palabra("roja", {{.Letra = 'A', .Subcategoria = 1}});
  o.Palabra("mesa", {{.Letra = 'H'}});
  o.Palabra("roto", {{.Letra = 'A', .Subcategoria = 1}, {.Letra = 'A', .Tiempo = 20}});
  TRegGlobalEsp* e = o.Estado();
  // Word 7 becomes the decided case and word 8 the pending one. "roto" stays undecided, with both
  // a plain adjective reading and a participle.
  o.Decidir(7, 'A', 0);
  o.Decidir(8, 'H', 250);

  const std::string letras = "ABCDFGHIJLMN,";
  // The sentence has words 0 to 9, so -1, 10 and 13 fall outside it. With 13 letters and 8
  // questions for each pair, the loops compare 13 x 13 x 8 = 1352 answers.
  for (int32_t p : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13}) {
    for (char letra : letras) {
      // 16 is in the list for the special question, with 'J', that is settled by the form "estar"
      // instead of by the number.
      for (uint8_t subcategoria : {0, 1, 3, 16}) {
        // The same mark is set before both calls. A function that leaves the selection alone then
        // shows 77 in both, and nothing passes from the first call to the second.
        e->LecturaSeleccionada = 77;
        // The function ending in Completa is the reference, and the one without that ending may
        // answer early. A change to the category rules has to keep the two in step.
        const bool completa = PalabraPuedeSerCategoriaCompleta(nullptr, e, p, letra, subcategoria);
        const uint8_t seleccionada = e->LecturaSeleccionada;
        e->LecturaSeleccionada = 77;
        EXPECT_EQ(PalabraPuedeSerCategoria(nullptr, e, p, letra, subcategoria), completa)
            << p << " " << letra << " " << int{subcategoria};
        EXPECT_EQ(e->LecturaSeleccionada, seleccionada) << p << " " << letra << " " << int{subcategoria};
      }
      for (uint8_t tiempo : {0, 1, 20}) {
        e->LecturaSeleccionada = 77;
        const bool completa = PalabraPuedeSerCategoriaConTiempoCompleta(nullptr, e, p, letra, tiempo, 0, 1);
        const uint8_t seleccionada = e->LecturaSeleccionada;
        e->LecturaSeleccionada = 77;
        EXPECT_EQ(PalabraPuedeSerCategoriaConTiempo(nullptr, e, p, letra, tiempo, 0, 1), completa)
            << p << " " << letra << " tense " << int{tiempo};
        // The braces turn the byte into an int, since a uint8_t sent to the stream would print as
        // a character.
        EXPECT_EQ(e->LecturaSeleccionada, seleccionada) << p << " " << letra << " tense " << int{tiempo};
      }
      e->LecturaSeleccionada = 77;
      // The range reaches both of its ends here: "la" has a reading of subcategory 1, and the form
      // of "estar" has 6.
      const bool completa = PalabraPuedeSerCategoriaConSubcategoriaEntreCompleta(nullptr, e, p, letra, 1, 6);
      const uint8_t seleccionada = e->LecturaSeleccionada;
      e->LecturaSeleccionada = 77;
      EXPECT_EQ(PalabraPuedeSerCategoriaConSubcategoriaEntre(nullptr, e, p, letra, 1, 6), completa)
          << p << " " << letra << " subcategory 1-6";
      EXPECT_EQ(e->LecturaSeleccionada, seleccionada) << p << " " << letra << " subcategory 1-6";
    }
  }
}

// 'L' and 'M' keep their form condition on a decided verb as on an open one.
TEST(SpanishCategoryTests, ParticipleAndGerundLettersOnDecidedVerbs) {
  OracionEspanolaDePrueba o;
  o.Palabra("comido", {{.Letra = 'J', .Tiempo = 20}});
  o.Palabra("comiendo", {{.Letra = 'J', .Tiempo = 21}});
  o.Palabra("come", {{.Letra = 'J', .Tiempo = 1}});
  TRegGlobalEsp* e = o.Estado();
  for (int32_t p = 0; p < 3; ++p) o.Decidir(p, 'J', 0);
  struct Caso {
    int32_t palabra;
    char letra;
    bool puede;
  };
  // 'L' needs tense 20 and 'M' needs 21, so each accepts one of the first two words. "come", of
  // tense 1, fails both and still passes as 'J'.
  for (const Caso& c : {Caso{0, 'L', true}, Caso{0, 'M', false}, Caso{1, 'M', true},
                        Caso{1, 'L', false}, Caso{2, 'L', false}, Caso{2, 'M', false},
                        Caso{2, 'J', true}}) {
    EXPECT_EQ(PalabraPuedeSerCategoria(nullptr, e, c.palabra, c.letra, 0), c.puede)
        << c.palabra << " " << c.letra;
  }
}

// The subject-field variant weighs every candidate, under the same
// expression rules as the base test, and keeps the decided word's letter.
TEST(SpanishCategoryTests, SubjectFieldChoice) {
  auto nombre = [](uint8_t campo, uint8_t extra = 0) {
    // campo is captured by value because the reading carries Ajustar out of this lambda, and it
    // runs after the parameter is gone.
    return LecturaDePrueba{.Letra = 'H', .PalabrasExtra = extra,
                           .Ajustar = [campo](TLecturaEsp& l) { l.CampoTematico = campo; }};
  };
  OracionEspanolaDePrueba o;
  // Fields 3 and 5 share a group, 10 is in another.
  o.Palabra("banco", {nombre(10), nombre(3), nombre(5), nombre(10)});
  // Reading 1 covers two words, so here the expression rule and the field choice can pull in
  // different directions.
  o.Palabra("banco", {nombre(10), nombre(5, 1)});
  o.Palabra("de", {{.Letra = 'G'}});
  TRegGlobalEsp* e = o.Estado();

  struct Caso {
    int32_t campo;
    uint8_t elegida;
  };
  // Field 5 finds its exact match in reading 2, although reading 1 shares the group and comes
  // first. Field 4 has no exact match and takes reading 1, of field 3, over the earlier reading of
  // field 10, so the group is enough. Field 10 occurs in readings 0 and 3 and the first wins;
  // field 0 also ends on reading 0.
  for (const Caso& c : {Caso{5, 2}, Caso{3, 1}, Caso{4, 1}, Caso{10, 0}, Caso{0, 0}}) {
    EXPECT_TRUE(PalabraPuedeSerCategoriaPorCampo(nullptr, e, 0, 'H', 255, c.campo)) << c.campo;
    EXPECT_EQ(e->LecturaSeleccionada, c.elegida) << c.campo;
  }
  // The argument before the field is the gender, and 255 accepts any. A failure resets the
  // selection to 255.
  EXPECT_FALSE(PalabraPuedeSerCategoriaPorCampo(nullptr, e, 0, 'H', 2, 5)) << "no reading of gender 2";
  EXPECT_EQ(e->LecturaSeleccionada, 255);

  // The expression reading is the only candidate until it is undone.
  EXPECT_TRUE(PalabraPuedeSerCategoriaPorCampo(nullptr, e, 1, 'H', 255, 10));
  // Reading 0 matches the requested field 10 exactly, yet the expression reading wins with its
  // field 5.
  EXPECT_EQ(e->LecturaSeleccionada, 1);
  MarcarExpresionDeshecha(e, 1, 1);
  // Now the question is turned round: field 5 belongs to the undone expression, and the one-word
  // reading of field 10 is selected all the same.
  EXPECT_TRUE(PalabraPuedeSerCategoriaPorCampo(nullptr, e, 1, 'H', 255, 5));
  EXPECT_EQ(e->LecturaSeleccionada, 0);

  // A word decided for another letter, its reading still pending, fails.
  o.Decidir(0, 'G', 250);
  EXPECT_FALSE(PalabraPuedeSerCategoriaPorCampo(nullptr, e, 0, 'H', 255, 5));
  // Once the pending letter is the one asked for, all the noun readings are weighed as on an open
  // word, and field 5 gives reading 2 again.
  o.Decidir(0, 'H', 250);
  EXPECT_TRUE(PalabraPuedeSerCategoriaPorCampo(nullptr, e, 0, 'H', 255, 5));
  EXPECT_EQ(e->LecturaSeleccionada, 2);
}

// "para": the verb "parar" is no reading of a word still undecided for
// the verb letter, whatever its capitals; a word decided as a verb, or
// pending for another letter, keeps it.
TEST(SpanishCategoryTests, PararIsVetoedOnAWordUndecidedForTheVerb) {
  struct Caso {
    const char* nombre;
    const char* verbo;
    char letra;  // 0: undecided
    uint8_t lectura;
    bool admitida;
  };
  // A word pending on 'J' has no chosen reading yet, so it is treated like an undecided one; only
  // a verb reading actually chosen lifts the veto. "parir" shows that the form matters and not
  // just the verb letter.
  for (const Caso& c : {Caso{"undecided", "parar", 0, 0, false}, Caso{"capitals", "Parar", 0, 0, false},
                        Caso{"pending as a verb", "parar", 'J', 250, false},
                        Caso{"decided as the verb", "parar", 'J', 1, true},
                        Caso{"pending as a preposition", "parar", 'G', 250, true},
                        Caso{"another verb", "parir", 0, 0, true}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("para", {{.Letra = 'G', .Espanol = "para"}, {.Letra = 'J', .Espanol = c.verbo, .Tiempo = 1}});
    if (c.letra != 0) o.Decidir(0, c.letra, c.lectura);
    // The question concerns reading 1 of word 0, the verb; reading 0 is the preposition.
    EXPECT_EQ(LecturaAdmitidaPorContexto(nullptr, o.Estado(), 'J', 0, 1), c.admitida) << c.nombre;
  }
}

// A word decided as a multi-word verb can still open a noun phrase with its
// infinitive; a decided word is judged by its chosen letter.
TEST(SpanishCategoryTests, PhraseStartOfDecidedWords) {
  OracionEspanolaDePrueba o;
  o.Palabra("deber", {{.Letra = 'J', .Espanol = "deber de", .Tiempo = 1, .PalabrasExtra = 1},
                      {.Letra = 'J', .Espanol = "deber"}});
  o.Palabra("que", {{.Letra = 'B', .Subcategoria = 2}});
  o.Palabra("pronto", {{.Letra = 'C', .Subcategoria = 8}, {.Letra = 'A'}});
  TRegGlobalEsp* e = o.Estado();
  o.Decidir(0, 'J', 0);
  EXPECT_TRUE(PalabraPuedeIniciarSintagmaNominal(nullptr, e, 0));
  EXPECT_EQ(e->LecturaSeleccionada, 1);
  // The same decided word gives another selection here: this test keeps the chosen reading 0,
  // while the noun phrase test moved to the one-word reading 1.
  EXPECT_TRUE(PalabraPuedeIniciarConstituyente(nullptr, e, 0));
  EXPECT_EQ(e->LecturaSeleccionada, 0);

  o.Decidir(1, 'B', 0);
  EXPECT_TRUE(PalabraPuedeIniciarSintagmaNominal(nullptr, e, 1));
  o.Decidir(2, 'C', 0);
  EXPECT_TRUE(PalabraPuedeIniciarSintagmaNominal(nullptr, e, 2));
  EXPECT_EQ(e->LecturaSeleccionada, 0);
  // Reading 1 is an adjective in the table, but the word is now decided as 'D'. The chosen letter
  // rules, and both tests fail.
  o.Decidir(2, 'D', 1);
  EXPECT_FALSE(PalabraPuedeIniciarSintagmaNominal(nullptr, e, 2)) << "an interjection opens nothing";
  EXPECT_FALSE(PalabraPuedeIniciarConstituyente(nullptr, e, 2));
}

TEST(SpanishWordClassTests, LiteralsAndAgreement) {
  OracionEspanolaDePrueba o;
  o.Palabra("ning\xFAn", {{.Letra = 'H'}});
  o.Palabra("ninguna", {{.Letra = 'A', .Subcategoria = 5}, {.Letra = 'F', .Subcategoria = 7}});
  o.Palabra("nunca", {{.Letra = 'C', .Subcategoria = 8}});
  o.Palabra("muy", {{.Letra = 'C', .Subcategoria = 8}});
  o.Palabra("y", {{.Letra = 'B', .Subcategoria = 1}});
  o.Palabra("bastante", {{.Letra = 'C', .RasgoDeSubcategoria = 1}});
  o.Palabra("alto", {{.Letra = 'A', .Subcategoria = 1}});
  o.Palabra("casa", {{.Letra = 'H'}});
  TRegGlobalEsp* e = o.Estado();
  // The form alone is not enough: "ning\xFAn" has only a noun reading here. The result is a code,
  // with 0 for no match.
  EXPECT_EQ(ClasificarNingunAdjetivo(nullptr, e, 0), 0) << "no adjective reading";
  EXPECT_EQ(ClasificarNingunAdjetivo(nullptr, e, 1), 2);
  // The same word answers both classifiers, through its 'A' reading above and its 'F' reading
  // here.
  EXPECT_EQ(ClasificarNadiePronombre(nullptr, e, 1), 3);
  EXPECT_TRUE(EsNunca(nullptr, e, 2));
  EXPECT_TRUE(PuedeSerAdjetivoDeterminativo(nullptr, e, 1));
  EXPECT_FALSE(PuedeSerAdjetivoDeterminativoNoPosesivo(nullptr, e, 6));

  // muy y bastante alto: degree adverbs joined by "y" before the adjective.
  EXPECT_TRUE(SigueAdjetivoCalificativo(nullptr, e, 3));
  // From word 5 only "bastante" stands before "alto", so the joining "y" is not required. Word 7,
  // the noun after the adjective, gives false.
  EXPECT_TRUE(SigueAdjetivoCalificativo(nullptr, e, 5));
  EXPECT_FALSE(SigueAdjetivoCalificativo(nullptr, e, 7));

  struct Caso {
    uint8_t persona, genero, numero, generoDePalabra;
    bool concuerda;
  };
  // A gender of 0 on either side agrees with anything, as the last two cases show, while 1 against
  // 2 fails. With number 2, person 6 agrees and person 3 does not.
  for (const Caso& c : {Caso{0, 1, 2, 1, true}, {0, 1, 0, 2, false}, {6, 0, 2, 1, true},
                        {3, 0, 2, 0, false}, {3, 2, 1, 0, true}, {0, 0, 1, 2, true}}) {
    EXPECT_EQ(ConcuerdaConNumeroYGenero(c.persona, c.genero, c.numero, c.generoDePalabra),
              c.concuerda)
        << int(c.persona) << " " << int(c.genero) << " " << int(c.numero);
  }
  uint8_t numero = 0;
  uint8_t genero = 1;
  // Only what is still 0 is filled in: the number takes the offered 2, while gender 1 stays
  // although 2 was offered. The result is true all the same.
  EXPECT_TRUE(CompletarNumeroYGenero(numero, genero, 2, 2));
  EXPECT_EQ(numero, 2);
  EXPECT_EQ(genero, 1);
}

// The adverb literals: limits, approximations, and the inclusive adverbs by
// attribute byte, subcategory or form.
TEST(SpanishWordClassTests, AdverbsOfLimitApproximationAndInclusion) {
  OracionEspanolaDePrueba o;
  o.Palabra("al menos", {{.Letra = 'C', .Espanol = "al menos"}});
  o.Palabra("casi", {{.Letra = 'C', .Espanol = "casi"}});
  o.Palabra("hasta", {{.Letra = 'G', .Espanol = "hasta"}, {.Letra = 'C', .Subcategoria = 1, .Espanol = "hasta"}});
  o.Palabra("solo", {{.Letra = 'C', .Subcategoria = 1, .Espanol = "solo", .RasgoDeSubcategoria = 1}});
  o.Palabra("ya", {{.Letra = 'C', .Subcategoria = 6, .Espanol = "ya"}});
  o.Palabra("bien", {{.Letra = 'C', .Subcategoria = 1, .Espanol = "bien"}});
  TRegGlobalEsp* e = o.Estado();
  struct Caso {
    int32_t palabra;
    bool limite, aproximacion;
  };
  // "hasta" and "bien" are neither a limit nor an approximation, so an adverb reading alone is not
  // enough.
  for (const Caso& c : {Caso{0, true, false}, Caso{1, false, true}, Caso{2, false, false}, Caso{5, false, false}}) {
    EXPECT_EQ(EsLocucionDeLimite(nullptr, e, c.palabra), c.limite) << c.palabra;
    EXPECT_EQ(EsAdverbioDeAproximacion(nullptr, e, c.palabra), c.aproximacion) << c.palabra;
  }
  struct Inclusion {
    int32_t palabra, lectura;
    bool incluye;
  };
  // "hasta" and "bien" have adverb readings of the same subcategory 1 and no attribute byte, so
  // only the form separates them. The last case asks for reading 3 of a word that has one, and
  // gets false.
  for (const Inclusion& c : {Inclusion{2, 1, true}, Inclusion{3, 0, true}, Inclusion{4, 0, true},
                             Inclusion{5, 0, false}, Inclusion{5, 3, false}}) {
    EXPECT_EQ(EsAdverbioDeInclusion(e, c.palabra, c.lectura), c.incluye) << c.palabra << " " << c.lectura;
  }
}

}  // namespace
}  // namespace parlino
