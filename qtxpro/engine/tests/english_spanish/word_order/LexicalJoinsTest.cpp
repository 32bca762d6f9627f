/*
 * Exercises the contraction pass on raw token lists and several word-joining passes on small built
 * sentences. The contraction tests hold the same tokens in two lists, call ExpandirContraccion
 * once and compare both lists, which may end up different. The join tests add words to an
 * OracionDePrueba, run one pass on its Estado() and read the outcome from word 0. A join shows
 * there as a new sense appended behind the existing ones, so its index equals the earlier count,
 * while a refused join leaves the count as it was. Accented letters and the curly apostrophe are
 * written as single bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/english_spanish/word_order/LexicalJoins.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;
using prueba::TextoTraducido;

// A TTira can hold a null Data, from which a std::string must not be built, so that case reads as
// empty text.
std::string TextoDe(const TTira& t) { return t.Data == nullptr ? "" : t.Data; }

// The number of senses of word i.
int32_t Sentidos(OracionDePrueba& o, int32_t i) {
  // The index is narrowed to 16 bits for ObtenerEn, so i has to be a valid, non-negative word
  // index.
  return static_cast<TColeccion*>(o.Estado()->LecturasPorPalabra->ObtenerEn(static_cast<uint16_t>(i)))->Count;
}

// Two token lists kept in step, as the lexical pass holds them: each token
// is (text, kind) and stands one blank after the one before it.
struct ListasDeFichas {
  explicit ListasDeFichas(const std::vector<std::pair<std::string, uint8_t>>& fichas) {
    int32_t inicio = 0;
    for (const auto& [texto, tipo] : fichas) {
      // Each token is allocated once per list, so a change made through one list never shows in
      // the other and each list can be destroyed by itself.
      for (TColeccion* l : {a, b}) {
        auto* f = new TFicha;
        f->Texto.AssignString(texto);
        f->Tipo = tipo;
        f->Inicio = inicio;
        // Fin is the position of the last character, not one past it. For "I", "'", "M" the spans
        // are 0 to 0, 2 to 2 and 4 to 4.
        f->Fin = inicio + static_cast<int32_t>(texto.size()) - 1;
        l->Agregar(f);
      }
      // The extra 1 is the blank between tokens: "we" starts at 0, so the next token starts at 0 +
      // 2 + 1 = 3.
      inicio += static_cast<int32_t>(texto.size()) + 1;
    }
  }
  ~ListasDeFichas() {
    DestruirListaDeTokens(a);
    DestruirListaDeTokens(b);
  }
  static const TFicha& En(TColeccion* l, int32_t i) {
    return *static_cast<const TFicha*>(l->ObtenerEn(static_cast<uint16_t>(i)));
  }
  // Copies the texts out so that a whole list can be compared in one expectation, which also
  // catches a token too many or too few.
  static std::vector<std::string> Textos(TColeccion* l) {
    std::vector<std::string> t;
    for (int32_t i = 0; i < l->Count; ++i) t.push_back(TextoDe(En(l, i).Texto));
    return t;
  }
  // Both lists are created by these initializers before the constructor body runs, which is why
  // the body can fill them at once.
  TColeccion* a = new TColeccion(20, 5);
  TColeccion* b = new TColeccion(20, 5);
};

// Each case gives the tokens, the index to expand and the expected state of both lists. They
// differ in two situations: after "dogs" the first list reads "'s" while the second keeps the bare
// "'", and "'tis" loses its apostrophe only in the first list, with quitado set to 1. A lone "'"
// typed as a word has nothing behind it and stays whole, with quitado 0.
TEST(LexicalJoins, ExpandirContraccionRewritesApostropheTokens) {
  constexpr uint8_t kP = tipo_ficha::kPalabra;
  constexpr uint8_t kA = tipo_ficha::kApostrofo;
  const struct {
    std::vector<std::pair<std::string, uint8_t>> fichas;
    int32_t indice;
    std::vector<std::string> trasA, trasB;
    uint8_t tipo, quitado;
  } casos[] = {
      // A lone apostrophe absorbs the letters after it.
      {{{"I", kP}, {"'", kA}, {"M", kP}, {"here", kP}}, 1, {"I", "am", "here"}, {"I", "am", "here"}, kP, 0},
      {{{"we", kP}, {"'", kA}, {"RE", kP}}, 1, {"we", "are"}, {"we", "are"}, kP, 0},
      {{{"they", kP}, {"'", kA}, {"ve", kP}}, 1, {"they", "have"}, {"they", "have"}, kP, 0},
      {{{"you", kP}, {"'", kA}, {"ll", kP}}, 1, {"you", "will"}, {"you", "will"}, kP, 0},
      {{{"John", kP}, {"'", kA}, {"s", kP}}, 1, {"John", "'s"}, {"John", "'s"}, kA, 0},
      {{{"he", kP}, {"'", kA}, {"D", kP}}, 1, {"he", "'d"}, {"he", "'d"}, kA, 0},
      // After a plural in -s the apostrophe is a possessive; the next token stays.
      {{{"dogs", kP}, {"'", kA}, {"bones", kP}}, 1, {"dogs", "'s", "bones"}, {"dogs", "'", "bones"}, kA, 0},
      {{{"dog", kP}, {"'", kA}, {"bones", kP}}, 1, {"dog", "'", "bones"}, {"dog", "'", "bones"}, kA, 0},
      // A word that starts with an apostrophe (any of its variants).
      {{{"I", kP}, {"'m", kP}}, 1, {"I", "am"}, {"I", "am"}, kP, 0},
      {{{"we", kP}, {"\x92re", kP}}, 1, {"we", "are"}, {"we", "are"}, kP, 0},
      {{{"it", kP}, {"'ll", kP}}, 1, {"it", "will"}, {"it", "will"}, kP, 0},
      {{{"John", kP}, {"\x92s", kP}}, 1, {"John", "\x92s"}, {"John", "\x92s"}, kP, 0},
      {{{"'tis", kP}}, 0, {"tis"}, {"'tis"}, kP, 1},
      {{{"`cause", kP}}, 0, {"cause"}, {"`cause"}, kP, 1},
      {{{"'", kP}}, 0, {"'"}, {"'"}, kP, 0},
  };
  for (const auto& c : casos) {
    ListasDeFichas l(c.fichas);
    // No case expects 9, so a matching result proves that the call wrote quitado, also when the
    // answer is 0.
    uint8_t quitado = 9;
    TFicha* actual = nullptr;
    ExpandirContraccion(l.a, l.b, c.indice, quitado, actual);
    // The label is built after the call, from the last token left in the first list, so it shows
    // the expanded text and not the input.
    const std::string caso = ListasDeFichas::Textos(l.a).back() + " at " + std::to_string(c.indice);
    EXPECT_EQ(ListasDeFichas::Textos(l.a), c.trasA) << caso;
    EXPECT_EQ(ListasDeFichas::Textos(l.b), c.trasB) << caso;
    // The returned pointer must be the very token standing in the first list at that index, not
    // its twin in the second. The check is an ASSERT because actual is dereferenced next.
    ASSERT_EQ(actual, &ListasDeFichas::En(l.a, c.indice)) << caso;
    EXPECT_EQ(actual->Tipo, c.tipo) << caso;
    EXPECT_EQ(quitado, c.quitado) << caso;
  }
}

TEST(LexicalJoins, ExpandirContraccionGivesTheJoinedTokenTheAbsorbedEnd) {
  ListasDeFichas l({{"I", tipo_ficha::kPalabra}, {"'", tipo_ficha::kApostrofo}, {"M", tipo_ficha::kPalabra}});
  uint8_t quitado = 0;
  TFicha* actual = nullptr;
  ExpandirContraccion(l.a, l.b, 1, quitado, actual);
  // The apostrophe stood at 2 and "M" at 4, so the joined token keeps the start of the one and
  // takes the end of the other. Without the new end it would still claim to stop at 2.
  EXPECT_EQ(ListasDeFichas::En(l.b, 1).Inicio, 2);
  EXPECT_EQ(ListasDeFichas::En(l.b, 1).Fin, 4);
}

// A proper name as the lexical analysis leaves an unknown capitalised word:
// a noun of subcategory 5 that no dictionary entry stands behind.
AcepcionDePrueba Nombre(const std::string& texto = "") {
  // Both positions carry the same negative marker, and the joined sense is expected to carry it in
  // PosicionInglesa as well.
  return {.Letra = 'H', .Traduccion = texto, .Subcategoria = 5, .PosicionInglesa = -113,
          .PosicionTraduccion = -113};
}

TEST(LexicalJoins, UnirNombresPropiosJoinsARunBelowFifteenWords) {
  OracionDePrueba o;
  // Fifteen names are one more than a single join takes, so the limit is reached with one word
  // left over.
  for (int k = 0; k < 15; ++k) o.Palabra("N" + std::to_string(k), {Nombre()});
  UnirNombresPropios(o.Estado());
  ASSERT_EQ(Sentidos(o, 0), 2);
  const TRegAcepcion& r = o.Sentido(0, 1);
  EXPECT_EQ(r.Letra(), 'H');
  EXPECT_EQ(r.Subcategoria, 5);
  // PalabrasExtra counts the words beyond the first: N0 to N13 are 14 words, hence 13.
  EXPECT_EQ(r.PalabrasExtra, 13) << "fourteen words";
  EXPECT_EQ(TextoDe(r.TextoIngles), "N0 N1 N2 N3 N4 N5 N6 N7 N8 N9 N10 N11 N12 N13");
  EXPECT_EQ(r.PosicionInglesa, -113);
  // The fifteenth name is left alone: a run of one is never joined.
  EXPECT_EQ(Sentidos(o, 14), 1);
}

TEST(LexicalJoins, UnirNombresPropiosWhenARunIsJoined) {
  // Has the letter and subcategory of Nombre but leaves both positions at the fixture's defaults,
  // which is what sets it apart from a free name.
  const auto deDiccionario = [](const char* traduccion) {
    return AcepcionDePrueba{.Letra = 'H', .Traduccion = traduccion, .Subcategoria = 5};
  };
  // Given as a second sense, it makes "Will" and "Bill" ordinary words as well as names, and that
  // alone keeps them apart.
  const AcepcionDePrueba verbo{.Letra = 'K'};
  const struct {
    const char* caso;
    std::vector<std::vector<AcepcionDePrueba>> palabras;
    std::vector<std::string> tokens;
    std::string unido;  // "" nothing joined at word 0
  } casos[] = {
      {"two free names", {{Nombre("Juan")}, {Nombre("Smith")}}, {"John", "Smith"}, "Juan Smith"},
      {"a dictionary proper noun sets the free flag",
       {{deDiccionario("Par\xeds")}, {deDiccionario("Texas")}}, {"Paris", "Texas"}, "Par\xeds Texas"},
      {"names that are also dictionary words stay apart",
       {{Nombre(), verbo}, {Nombre(), verbo}}, {"Will", "Bill"}, ""},
      {"a first name in capitals ends the step", {{Nombre()}, {Nombre()}}, {"JOHN", "Smith"}, ""},
      {"a capitals name ends the run", {{Nombre()}, {Nombre()}}, {"John", "SMITH"}, ""},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    // The two vectors of a case run in parallel: palabras[k] holds the senses of tokens[k], so
    // both need the same length.
    for (std::size_t k = 0; k < c.tokens.size(); ++k) o.Palabra(c.tokens[k], c.palabras[k]);
    // The count before the call is needed because word 0 starts with one or two senses depending
    // on the case; it is also the index at which a joined sense appears.
    const int32_t antes = Sentidos(o, 0);
    UnirNombresPropios(o.Estado());
    const int32_t despues = Sentidos(o, 0);
    if (c.unido.empty()) {
      EXPECT_EQ(despues, antes) << c.caso;
      continue;
    }
    ASSERT_EQ(despues, antes + 1) << c.caso;
    EXPECT_EQ(TextoTraducido(o.Estado(), 0, antes), c.unido) << c.caso;
  }
}

TEST(LexicalJoins, UnirNombresPropiosKeepsALongerDictionaryName) {
  // "New York" is linked to a dictionary expression of two words: "New York
  // City" is joined (three words), "New York" alone is left to the expression.
  for (const bool conCity : {true, false}) {
    OracionDePrueba o;
    // The expression data sit on the adjective sense, not on the name sense, so the join has to
    // respect a link found on another sense of the same word.
    o.Palabra("New", {{.Letra = 'A', .Traduccion = "nuevo",
                       .Ajustar = [](TRegAcepcion& r) {
                         r.PosicionExpresion = 7;
                         // The length in words that a joined name has to exceed: three words with
                         // "City" pass, two without it do not.
                         r.DatoExpresion3 = 2;
                       }},
                      Nombre("Nuevo")});
    o.Palabra("York", {Nombre("York")});
    if (conCity) o.Palabra("City", {Nombre("City")});
    UnirNombresPropios(o.Estado());
    // "New" starts with two senses, the adjective and the name, so a third one means that the run
    // was joined.
    EXPECT_EQ(Sentidos(o, 0), conCity ? 3 : 2) << conCity;
  }
}

TEST(LexicalJoins, UnirNombresPropiosAddsAModifierSenseBeforeAnAdjective) {
  OracionDePrueba o;
  o.Palabra("Tom", {Nombre("Tom")});
  o.Palabra("Jones", {Nombre("Jones")});
  o.Palabra("green", {{.Letra = 'A', .Traduccion = "verde"}});
  UnirNombresPropios(o.Estado());
  // Sense 0 is the original name, sense 1 the joined noun and sense 2 the same name as a modifier,
  // added because an adjective follows the run.
  ASSERT_EQ(Sentidos(o, 0), 3);
  const TRegAcepcion& a = o.Sentido(0, 2);
  EXPECT_EQ(a.Letra(), 'A');
  EXPECT_EQ(a.Subcategoria, 11);
  EXPECT_EQ(a.MarcaDeModificador, 1);
  EXPECT_EQ(a.PalabrasExtra, 1);
  EXPECT_EQ(TextoTraducido(o.Estado(), 0, 2), "Tom Jones");
  // Only the modifier sense carries the mark; the noun joined from the same words must stay
  // without it.
  EXPECT_EQ(o.Sentido(0, 1).MarcaDeModificador, 0);
}

// A number adjective: letter A, subcategory 8.
AcepcionDePrueba Cifra(const char* ingles, const char* traduccion) {
  // Ingles is filled in so that a test can use one value both as the token of the word and in the
  // English text it expects.
  return {.Letra = 'A', .Traduccion = traduccion, .Subcategoria = 8, .Ingles = ingles};
}

// Before "one" the number is dropped from the Spanish ("otro") and the result is singular. Before
// "two" it is kept, "otro" becomes plural ("otros dos"), and an adjective sense with the same text
// follows the noun.
TEST(LexicalJoins, UnirOtherConNumero) {
  const struct {
    AcepcionDePrueba numero;
    std::string ingles, traduccion;
    uint8_t plural;
    std::string adjetivo;  // "" none
  } casos[] = {
      {Cifra("one", "uno"), "other one", "otro", 1, ""},
      {Cifra("two", "dos"), "other two", "otros dos", 2, "otros dos"},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("other", {{.Letra = 'A', .Traduccion = "otro"}});
    o.Palabra(c.numero.Ingles, {c.numero});
    UnirOtherConNumero(o.Estado());
    // One original sense plus the noun makes 2; the adjective reading, where expected, makes 3.
    ASSERT_EQ(Sentidos(o, 0), c.adjetivo.empty() ? 2 : 3) << c.ingles;
    const TRegAcepcion& r = o.Sentido(0, 1);
    EXPECT_EQ(r.Letra(), 'H') << c.ingles;
    EXPECT_EQ(TextoDe(r.TextoIngles), c.ingles);
    EXPECT_EQ(TextoTraducido(o.Estado(), 0, 1), c.traduccion);
    EXPECT_EQ(r.Numero, c.plural) << c.ingles;
    EXPECT_EQ(r.PalabrasExtra, 1) << c.ingles;
    if (!c.adjetivo.empty()) {
      EXPECT_EQ(o.Sentido(0, 2).Letra(), 'A');
      EXPECT_EQ(TextoTraducido(o.Estado(), 0, 2), c.adjetivo);
    }
  }
}

// The hour is feminine, so "uno" turns into "una" while "cinco" has no other form. Gender is 2 in
// both cases, but the number is singular for one o'clock and plural for five.
TEST(LexicalJoins, UnirHoraEnPunto) {
  const struct {
    AcepcionDePrueba numero;
    std::string traduccion;
    uint8_t plural;
  } casos[] = {
      {Cifra("one", "uno"), "una en punto", 1},
      {Cifra("five", "cinco"), "cinco en punto", 2},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra(c.numero.Ingles, {c.numero});
    o.Palabra("o'clock", {{.Letra = 'C', .Traduccion = "en punto"}});
    UnirHoraEnPunto(o.Estado());
    ASSERT_EQ(Sentidos(o, 0), 2) << c.traduccion;
    const TRegAcepcion& r = o.Sentido(0, 1);
    EXPECT_EQ(TextoTraducido(o.Estado(), 0, 1), c.traduccion);
    EXPECT_EQ(TextoDe(r.TextoIngles), c.numero.Ingles + " o'clock");
    EXPECT_EQ(r.Letra(), 'H');
    EXPECT_EQ(r.Numero, c.plural);
    EXPECT_EQ(r.Genero, 2);
    EXPECT_EQ(r.ExpresionNumerica, 1);
  }
}

TEST(LexicalJoins, UnirYearConNumero) {
  // All three have the same letter and subcategory, so it is the spelling in figures, with or
  // without a comma, that allows the join and the spelled-out "two" that prevents it.
  for (const std::string cifra : {"2000", "2,000", "two"}) {
    OracionDePrueba o;
    o.Palabra("year", {{.Letra = 'H', .Traduccion = "a\xf1o"}});
    o.Palabra(cifra, {{.Letra = 'A', .Traduccion = cifra, .Subcategoria = 8}});
    UnirYearConNumero(o.Estado());
    const bool unido = cifra != "two";
    ASSERT_EQ(Sentidos(o, 0), unido ? 2 : 1) << cifra;
    if (unido) {
      EXPECT_EQ(TextoTraducido(o.Estado(), 0, 1), "a\xf1o " + cifra);
    }
  }
}

TEST(LexicalJoins, UnirNumeroConSustantivo) {
  prueba::DiccionarioDePrueba diccionario;  // binds the plural rules
  ASSERT_TRUE(diccionario.Abierto());
  // Marks the number as hyphenated to the next word, as in "five-cat"; the last case omits it and
  // expects no join.
  const auto conGuion = [](TRegAcepcion& r) { r.ConGuion = 1; };
  const struct {
    AcepcionDePrueba numero;
    const char* despues;  // the word after the noun, or null
    std::string unido;    // "" nothing joined
  } casos[] = {
      {{.Letra = 'A', .Traduccion = "cinco", .Subcategoria = 8, .Ingles = "five", .Ajustar = conGuion},
       nullptr, "de cinco gatos"},
      {{.Letra = 'A', .Traduccion = "uno", .Subcategoria = 8, .Ingles = "one", .Ajustar = conGuion},
       nullptr, "de uno gato"},
      // The age and measure rules read "five-year old" themselves.
      {{.Letra = 'A', .Traduccion = "cinco", .Subcategoria = 8, .Ingles = "five", .Ajustar = conGuion},
       "old", ""},
      // No hyphen, no join.
      {{.Letra = 'A', .Traduccion = "cinco", .Subcategoria = 8, .Ingles = "five"}, nullptr, ""},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra(c.numero.Ingles, {c.numero});
    // The noun comes in as singular, as English writes it in such a compound, so the plural in "de
    // cinco gatos" has to be made by the join, while "uno" leaves "gato" alone.
    o.Palabra("cat", {{.Letra = 'H', .Traduccion = "gato", .Numero = 1}});
    if (c.despues != nullptr) o.Palabra(c.despues, {{.Letra = 'A', .Traduccion = "viejo"}});
    UnirNumeroConSustantivo(o.Estado());
    const std::string caso = c.numero.Ingles + (c.despues == nullptr ? "" : c.despues);
    ASSERT_EQ(Sentidos(o, 0), c.unido.empty() ? 1 : 2) << caso;
    if (c.unido.empty()) continue;
    const TRegAcepcion& r = o.Sentido(0, 1);
    EXPECT_EQ(TextoTraducido(o.Estado(), 0, 1), c.unido) << caso;
    EXPECT_EQ(TextoDe(r.TextoIngles), c.numero.Ingles + " cat") << caso;
    // The result is an adjective although its last word is a noun, because number and noun
    // together now qualify something else.
    EXPECT_EQ(r.Letra(), 'A') << caso;
    EXPECT_EQ(r.Subcategoria, 11) << caso;
  }
}

}  // namespace
}  // namespace parlino
