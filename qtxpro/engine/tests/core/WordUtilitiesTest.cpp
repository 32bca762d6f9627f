/*
 * Checks the small word and text predicates that the engine's rules lean on: word counts, pronoun
 * persons, number shapes, capitals, prepositions, dashes and apostrophes. Most tests are tables of
 * inputs with their expected answers, and several add a null or empty text. Two go further and
 * compare a function with a plain model of it, one over every byte value in every place of each
 * preposition, the other over all pairs of a set of short strings.
 */
#include "qtxpro/engine/core/WordUtilities.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/TablasDePalabrasDelMotor.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/Tokenizer.h"

namespace parlino {
namespace {

TEST(WordUtilities, CountWords) {
  struct Caso {
    const char* texto;
    uint8_t ingles;
    int32_t palabras;
  };
  // The count follows the tokenizer's cuts but not all its tokens: the lone apostrophe of "dogs'"
  // counts, the hyphen of "well-known" does not. "del mar" is three words in Spanish, where "del"
  // splits into "de" and "el", and two in English.
  const Caso casos[] = {{"dogs' food", 1, 3}, {"it's fine", 1, 3}, {"e-mail", 1, 1},
                        {"well-known", 1, 2}, {"del mar", 0, 3},   {"del mar", 1, 2},
                        {"  ", 1, 0},         {"I can't", 1, 3},   {"one  two ", 1, 2}};
  for (const Caso& c : casos) EXPECT_EQ(ContarPalabras(c.texto, c.ingles), c.palabras) << c.texto;
  EXPECT_EQ(ContarPalabras(nullptr, 1), 0);
}

TEST(WordUtilities, ModalsAndSubjectPronouns) {
  TTira t(1, 1);
  t.AssignPChar("ought to");
  EXPECT_EQ(ObtenerClaseModal(t), 2);
  t.AssignPChar("would");
  EXPECT_EQ(ObtenerClaseModal(t), 0);
  uint8_t clase = 0;
  // The last argument can turn "you" into the plural: 0 gives class 2, 2 gives class 5. "you all"
  // is 5 even with 0.
  EXPECT_TRUE(PersonaDePronombreSujeto("you", clase, 0));
  EXPECT_EQ(clase, 2);
  EXPECT_TRUE(PersonaDePronombreSujeto("You", clase, 2));
  EXPECT_EQ(clase, 5);
  EXPECT_TRUE(PersonaDePronombreSujeto("you all", clase, 0));
  EXPECT_EQ(clase, 5);
  // A word that is no subject pronoun must leave the caller's value alone, hence a 9 that no
  // success above produces.
  clase = 9;
  EXPECT_FALSE(PersonaDePronombreSujeto("them", clase, 0));
  EXPECT_EQ(clase, 9);
}

TEST(WordUtilities, NumbersOrdinalsAndCapitals) {
  for (const char* si : {"1,000", "1.5", "12", "1,000.25"})
    EXPECT_TRUE(EsNumeroConSeparadores(si)) << si;
  // Each separator needs a digit on both sides, and a second period rules the number out.
  for (const char* no : {"1.", ".5", "1.2.3", "1,.5", "", ",1", "1a"})
    EXPECT_FALSE(EsNumeroConSeparadores(no)) << no;
  EXPECT_TRUE(EsOrdinalEnCifras("21st"));
  EXPECT_FALSE(EsOrdinalEnCifras("st"));
  EXPECT_FALSE(EsOrdinalEnCifras("first"));
  EXPECT_FALSE(ComprobarMayusculas("A4", false));
  // A lone capital counts as an initial one (1), not as a word all in capitals (2); a capital that
  // comes later, as in "iPod", gives 0.
  EXPECT_EQ(ObtenerTipoDeMayusculas("I"), 1);
  EXPECT_EQ(ObtenerTipoDeMayusculas("Paris"), 1);
  EXPECT_EQ(ObtenerTipoDeMayusculas("USA"), 2);
  EXPECT_EQ(ObtenerTipoDeMayusculas("iPod"), 0);
  EXPECT_EQ(ObtenerTipoDeMayusculas(nullptr), 0);
}

TEST(WordUtilities, LastWordSplitting) {
  TTira texto(1, 1), salida(1, 1);
  texto.AssignPChar("hablar acerca de");
  // On success the text is cut in two and the blank between the parts is in neither; on failure,
  // as with "casa grande", the text stays whole.
  EXPECT_TRUE(SepararPalabraFinal(texto, salida, 0));
  EXPECT_STREQ(salida.Data, "acerca de");
  EXPECT_STREQ(texto.Data, "hablar");
  texto.AssignPChar("casa grande");
  EXPECT_FALSE(SepararPalabraFinal(texto, salida, 1));
  EXPECT_STREQ(texto.Data, "casa grande");
  texto.AssignPChar("pensar en");
  QuitarPreposicionFinal(texto);
  EXPECT_STREQ(texto.Data, "pensar");
  texto.AssignPChar("uno dos tres");
  EXPECT_TRUE(SepararRestoTrasPrimeraPalabra(texto, salida));
  EXPECT_STREQ(texto.Data, "uno");
  EXPECT_STREQ(salida.Data, "dos tres");
}

TEST(WordUtilities, SpanishPrepositionsWhateverTheirCaseAndNothingElse) {
  for (const char* p : PreposicionesEspanolas) EXPECT_TRUE(EsPreposicionEspanola(p)) << p;
  // Case is folded for ASCII letters only: "SEG\xFAN", with a small ú among capitals, is accepted,
  // while "SEG\xDAN" with a capital Ú is refused below.
  for (const char* p : {"DE", "Hacia", "SEG\xFAN", "SObre"}) EXPECT_TRUE(EsPreposicionEspanola(p)) << p;
  // Words of a preposition's length and longer ones, the empty word and none.
  for (const char* p : {"el", "ant", "sobres", "durante", "mediante", "SEG\xDAN", "", "de ", "desdeahora"}) {
    EXPECT_FALSE(EsPreposicionEspanola(p)) << p;
  }
  EXPECT_FALSE(EsPreposicionEspanola(nullptr));
  // Any byte in any place of a preposition: still one exactly when the byte
  // is that letter or, for an ASCII letter, its capital.
  for (const char* p : PreposicionesEspanolas) {
    const std::string preposicion(p);
    for (std::size_t k = 0; k < preposicion.size(); ++k) {
      for (int b = 0; b < 256; ++b) {
        std::string w = preposicion;
        w[k] = static_cast<char>(b);
        const char letra = preposicion[k];
        const bool igual = w[k] == letra || (letra >= 'a' && letra <= 'z' && w[k] == letra - 32);
        // The view carries its own length, so a zero byte put in the middle is compared like any
        // other and does not shorten the word.
        EXPECT_EQ(EsPreposicionEspanola(std::string_view(w)), igual) << p << " " << k << " " << b;
      }
    }
  }
}

TEST(WordUtilities, TrailingTokensAreSetAside) {
  uint8_t a = 0, b = 0, c = 0;
  char d = 0;
  TColeccion* lista = SepararEnPalabras(nullptr, "Go  home ]\r\n", 0, 1, a, b, c, d);
  TColeccion* finales = ApartarTokensFinales(lista);
  ASSERT_NE(finales, nullptr);
  EXPECT_EQ(finales->Count, 3);  // the blank, "]" and the line break
  // The double blank between the words is in neither list: were it kept, this count would be 3 and
  // "home" would stand at index 2.
  ASSERT_EQ(lista->Count, 2);
  EXPECT_STREQ(static_cast<TFicha*>(lista->ObtenerEn(1))->Texto.Data, "home");
  // The tokens set aside now belong to their own list, so each list is destroyed separately.
  DestruirListaDeTokens(finales);
  DestruirListaDeTokens(lista);
}

TEST(WordUtilities, ADashIsOneDashCharacterOrARunOfTheSameOne) {
  const auto dash = [](const char* text) {
    TTira t(5, 5);
    t.AssignPChar(text);
    return EsTiraGuion(t);
  };
  for (const char* yes : {"-", "--", "---", "\x96", "\x97\x97"}) EXPECT_TRUE(dash(yes)) << yes;
  for (const char* no : {"", "-\x96", "--a", "a-", ","}) EXPECT_FALSE(dash(no)) << no;
}

TEST(WordUtilities, ApostropheTests) {
  uint8_t estado = 0;
  const char* s = "say 'hi' now";
  // estado carries the open quote from one call to the next, so the order matters: the mark at 4
  // opens and sets it to 1, the one at 7 closes and returns it to 0.
  EXPECT_FALSE(EsApostrofoDePalabra(s + 4, s, estado));
  EXPECT_EQ(estado, 1);
  EXPECT_FALSE(EsApostrofoDePalabra(s + 7, s, estado));
  EXPECT_EQ(estado, 0);
  const char* c = "don't";
  EXPECT_TRUE(EsApostrofoDePalabra(c + 3, c, estado));
  // The ending must stop at the end of a word: "ll" before a blank does, "ll" running on into
  // "ama" does not.
  EXPECT_TRUE(EsTerminacionDeContraccion("ll go"));
  EXPECT_FALSE(EsTerminacionDeContraccion("llama"));
}

// The comparisons answer, value for value, as if the text were compared as
// written and then with each typographic form of its first apostrophe in
// turn, until one is equal.
TEST(TextUtilities, ApostropheComparisonsAnswerAsTryingEveryFormWould) {
  // Bytes outside a to z are read as unsigned, so accented letters and typographic quotes rank
  // above ASCII whether or not char is signed.
  auto plegar = [](char c) {
    return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : static_cast<int>(static_cast<unsigned char>(c));
  };
  auto comparar = [&](const char* a, const char* b, int n) {
    // A negative n means no limit. Texts of different length differ at the shorter one's final
    // zero, so the loop returns before reading past either end.
    for (int k = 0; n < 0 || k < n; ++k) {
      if (plegar(a[k]) != plegar(b[k])) return plegar(a[k]) - plegar(b[k]);
      if (a[k] == '\0') return 0;
    }
    return 0;
  };
  auto probandoFormas = [&](const char* a, const std::string& b, int n) {
    int r = comparar(a, b.c_str(), n);
    const std::size_t k = b.find('\'');
    std::string forma = b;
    // When no form matches, the answer is the difference from the last one tried, so the order of
    // this list is part of the result: "a" against "'" gives 65 - 180 = -115, not 65 - 39 = 26.
    for (char variante : {'\x92', '\x91', '\x60', '\xB4'}) {
      if (r == 0 || k == std::string::npos) break;
      forma[k] = variante;
      r = comparar(a, forma.c_str(), n);
    }
    return r;
  };
  std::vector<std::string> textos{""};
  for (std::size_t desde = 0, largo = 0; largo < 3; ++largo) {
    // Fixed before the inner loop because push_back makes the vector grow; each round extends only
    // the strings of the round before. That gives 1 + 7 + 49 + 343 = 400 texts of up to three
    // characters.
    const std::size_t hasta = textos.size();
    for (std::size_t i = desde; i < hasta; ++i) {
      for (char c : {'a', 'A', 'b', '\'', '\x92', '\xB4', ' '}) textos.push_back(textos[i] + c);
    }
    desde = hasta;
  }
  for (const std::string& a : textos) {
    for (const std::string& b : textos) {
      ASSERT_EQ(CompararConApostrofos(a.c_str(), b.c_str()), probandoFormas(a.c_str(), b, -1))
          << a << " / " << b;
      // Reaches 4, one more than the longest text, so the limit is also tried beyond the final
      // zero.
      for (int n = 0; n <= 4; ++n) {
        ASSERT_EQ(CompararInicioConApostrofos(a.c_str(), b.c_str(), n),
                  probandoFormas(a.c_str(), b, n))
            << a << " / " << b << " " << n;
      }
    }
  }
}

// Only what stands before the first blank counts; an accented letter is a
// letter ("\xE9l" is a lower-case word, not a sign).
TEST(TextUtilities, ALetterBeforeTheFirstBlank) {
  const std::pair<const char*, bool> casos[] = {
      {"word", true},    {"3rd", true},     {"\xE9l", true}, {"12 abc", false}, {"", false},
      {" a", false},     {"--", false},     {"\xBF?", false}, {"\xD1", true},   {"10%", false},
  };
  for (const auto& [texto, esperado] : casos) {
    EXPECT_EQ(TieneLetraAntesDeEspacio(texto), esperado) << texto;
  }
  EXPECT_FALSE(TieneLetraAntesDeEspacio(nullptr));
}

TEST(TextUtilities, ComparisonsAcceptEveryApostrophe) {
  EXPECT_EQ(CompararConApostrofos("don\x92t", "don't"), 0);
  EXPECT_EQ(CompararConApostrofos("DON'T", "don't"), 0);
  EXPECT_NE(CompararConApostrofos("dont", "don't"), 0);
  EXPECT_EQ(BuscarConApostrofos("I don\x92t know", "don't"), 2);
  EXPECT_EQ(BuscarConApostrofos("abc", "x"), -1);
  // The name is a negation: false means that the comma at this index does stand between digits.
  EXPECT_FALSE(NoEsComaEntreDigitos("1,000", 1));
  EXPECT_TRUE(NoEsComaEntreDigitos("a,b", 1));
  // The test is one-sided: the first text may have capitals where the second has none, but not the
  // reverse.
  EXPECT_TRUE(CoincidenMayusculas("McDonald", "mcdonald", false));
  EXPECT_FALSE(CoincidenMayusculas("Mcdonald", "McDonald", false));
  EXPECT_TRUE(CompararConGuionPorEspacio("well-known", "WELL KNOWN"));
  TTira t(1, 1);
  t.AssignPChar("the new york times");
  AplicarMayusculasATexto(0, t, 1, 0);
  EXPECT_STREQ(t.Data, "The New York Times");
  // The literal is split because a hex escape takes in every hex digit after it, and the "a" would
  // be read as part of it.
  t.AssignPChar(
      "per\xF1"
      "a-dos");
  AplicarMayusculasATexto(0, t, 2, 0);
  EXPECT_STREQ(t.Data,
               "PER\xD1"
               "A-DOS");
}

// With a single word asked for, only the word that runs into the next text changes: the
// text written before a proper name ("de ") keeps its case, a prefix glued to it does not.
TEST(WordUtilities, OneWordCapitalsGoToTheWordBeforeWhatFollows) {
  struct Caso {
    const char* texto;
    uint8_t tipo;
    const char* esperado;
  };
  // The trailing blank decides: "de " and "de la " end in one, so no word touches what follows and
  // nothing changes, while in "el libro de" only the last word gets its capital. Kind 1 raises the
  // first letter, kind 2 the whole word.
  for (const Caso& c : {Caso{"de ", 1, "de "}, Caso{"pre", 1, "Pre"}, Caso{"el libro de", 1, "el libro De"},
                        Caso{"de la ", 2, "de la "}, Caso{"anti", 2, "ANTI"}}) {
    SCOPED_TRACE(c.texto);
    TTira t(1, 1);
    t.AssignPChar(c.texto);
    AplicarMayusculasATexto(1, t, c.tipo, 0);
    EXPECT_STREQ(t.Data, c.esperado);
  }
}

}  // namespace
}  // namespace parlino
