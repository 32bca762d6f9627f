// Plural and feminine forms and the way back, as tables of words and phrases;
// the way back is confirmed against the hand-made fixture dictionary.
#include <gtest/gtest.h>

#include <string>

#include "common/Cp1252.h"
#include "testing/FixtureDatabases.h"
#include "wordbank32/PluralesYFemeninos.h"
#include "wordbank32/Restricciones.h"
#include "wordbank32/tests/ContextoDePrueba.h"

namespace parlino {
namespace {

// The tables are written in UTF-8 and the functions work on code page 1252, so the helpers convert
// on the way in and out. A default o names no part of speech, which matters for words such as mal.
std::string Plural(bool ingles, std::string_view utf8, OpcionesDePlural o = {}) {
  return Cp1252ToUtf8(Pluralizar(ingles, Utf8ToCp1252(utf8), o));
}

std::string Femenino(std::string_view utf8, OpcionesDeFemenino o = {}) {
  return Cp1252ToUtf8(Femenizar(Utf8ToCp1252(utf8), o));
}

OpcionesDePlural Sustantivo(std::uint8_t tipoPlural = 0) {
  OpcionesDePlural o;
  o.parte = kParteSustantivo;
  o.tipoPlural = tipoPlural;
  return o;
}

struct Caso {
  const char* palabra;
  const char* forma;
};

TEST(Pluralizar, English) {
  // Pairs that look alike guard the exceptions: German is not a man compound as Frenchman is, gulf
  // does not follow calf, and piano does not follow hero. In a phrase the word before the
  // preposition changes, or else the last one, and leading blanks are dropped.
  const Caso casos[] = {
      {"man of war", "men of war"},
      {"human", "humans"},
      {"calf", "calves"},
      {"gulf", "gulfs"},
      {"boy", "boys"},
      {"lady", "ladies"},
      {"hero", "heroes"},
      {"piano", "pianos"},
      {"child", "children"},
      {"church", "churches"},
      {"box", "boxes"},
      {"wolf", "wolves"},
      {"thief", "thieves"},
      {"serf", "serfs"},
      {"German", "Germans"},
      {"Frenchman", "Frenchmen"},
      {"French", "French"},
      {"Japanese", "Japanese"},
      {"Swiss", "Swiss"},
      {"Irish", "Irish"},
      {"Czech", "Czechs"},
      {"ice cream", "ice creams"},
      {"bus", "buses"},
      {"leaf", "leaves"},
      {"book for children", "books for children"},
      {"  dog", "dogs"},
      {"", ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(Plural(true, c.palabra), c.forma) << c.palabra;
  // The plural type decides here, not the spelling: type 2 keeps sheep as it is, and type 1 gives
  // it a regular plural.
  EXPECT_EQ(Plural(true, "sheep", Sustantivo(2)), "sheep") << "a noun with no plural";
  EXPECT_EQ(Plural(true, "sheep", Sustantivo(1)), "sheeps");
}

TEST(Pluralizar, SpanishWords) {
  // The written accent follows the stress. The added syllable calls for an accent in exámenes and
  // jóvenes and makes it needless in canciones and ingleses, so adding the ending alone would
  // misspell these words.
  const Caso casos[] = {
      {"el", "los"},          {"la", "las"},          {"un", "unos"},
      {"luz", "luces"},       {"examen", "exámenes"}, {"canción", "canciones"},
      {"mes", "meses"},       {"joven", "jóvenes"},   {"alemán", "alemanes"},
      {"inglés", "ingleses"}, {"lunes", "lunes"},     {"reloj", "relojes"},
      {"casa", "casas"},      {"café", "cafés"},      {"rey", "reyes"},
      {"robot", "robots"},    {"bueno", "buenos"},    {"gran", "grandes"},
      {"de", "de"},           {"crimen", "crímenes"}, {"tren", "trenes"},
      // Loanwords: -s after g, and after a y that follows a consonant.
      {"blog", "blogs"},      {"curry", "currys"},    {"ley", "leyes"},
      // A shortened adjective inside a phrase takes its full form's plural.
      {"más gran", "más grandes"}, {"muy buen", "muy buenos"},
      {"EE.UU.", "EE.UU."},  // an abbreviation keeps its form
  };
  for (const Caso& c : casos) EXPECT_EQ(Plural(false, c.palabra), c.forma) << c.palabra;
  EXPECT_EQ(Plural(false, "autobús", Sustantivo(4)), "autobuses") << "plural type 4: -s changes";
  EXPECT_EQ(Plural(false, "país", Sustantivo(4)), "países");
  // By its spelling a word in -s may be unchanging, like lunes, so without type 4 autobús stays as
  // it is.
  EXPECT_EQ(Plural(false, "autobús", Sustantivo(0)), "autobús");
  EXPECT_EQ(Plural(false, "mal", Sustantivo()), "males") << "the noun, not the adjective";
  // With no part of speech given, mal is taken as the short form of malo, so its plural is malos
  // and not the noun's males.
  EXPECT_EQ(Plural(false, "mal"), "malos");
  EXPECT_EQ(Plural(false, "bien", Sustantivo()), "bienes");
  EXPECT_EQ(Plural(false, "bien"), "bien");
  OpcionesDePlural consonante;
  consonante.consonanteS = true;
  EXPECT_EQ(Plural(false, "club", consonante), "clubs");
}

TEST(Pluralizar, SpanishPhrases) {
  // The change runs through a noun and its adjectives, passes over adverbs such as muy, and stops
  // at a preposition: campo in casa de campo stays. A phrase that opens with a definite article is
  // left alone unless formaDeArticulo is set, as below.
  const Caso casos[] = {
      {"casa de campo", "casas de campo"},
      {"casa blanca", "casas blancas"},
      {"muy bueno", "muy buenos"},
      {"rápidamente hecho", "rápidamente hechos"},
      {"agua por beber", "aguas por beber"},
      {"de nada", "de nada"},
      {"la casa", "la casa"},
      {"los perros", "los perros"},
      {"casa del pueblo", "casas del pueblo"},
  };
  for (const Caso& c : casos) EXPECT_EQ(Plural(false, c.palabra), c.forma) << c.palabra;
  OpcionesDePlural articulo;
  articulo.formaDeArticulo = true;
  EXPECT_EQ(Plural(false, "la casa", articulo), "las casas");
  OpcionesDePlural parar;
  // With this option the words after the first one changed are copied as they stand, so blanca and
  // grande stay singular.
  parar.pararTrasCambio = true;
  EXPECT_EQ(Plural(false, "casa blanca grande", parar), "casas blanca grande");
  OpcionesDePlural unaMas;
  unaMas.unaMas = true;
  EXPECT_EQ(Plural(false, "casa muy bonita", unaMas), "casas muy bonitas");
  OpcionesDePlural adjetivo;
  adjetivo.parte = kParteAdjetivo;
  EXPECT_EQ(Plural(false, "verde claro", adjetivo), "verdes claros");
  // The conjunction does not end the change as a preposition does: the adjectives on both sides of
  // y take the plural.
  EXPECT_EQ(Plural(false, "azul y verde", adjetivo), "azules y verdes");
  EXPECT_EQ(Plural(false, "gris azul", adjetivo), "gris azules")
      << "in a phrase an adjective ending in -s stays";
}

TEST(Femenizar, WordsAndPhrases) {
  const Caso casos[] = {
      {"profesor", "profesora"},
      {"alemán", "alemana"},
      {"el", "la"},
      {"los", "las"},
      {"un", "una"},
      {"niño", "niña"},
      {"inglés", "inglesa"},
      {"buenos", "buenas"},
      {"dos", "dos"},  // the numeral has one form for both genders
      // The comparatives from Latin have one form for both genders.
      {"mayor", "mayor"},
      {"peor", "peor"},
      {"interior", "interior"},
      {"trabajador", "trabajadora"},
      {"feliz", "feliz"},
      {"niño bonito", "niña bonita"},
      {"el niño", "el niño"},
      {"muy bueno", "muy buena"},
      {"superior", "superior"},
      {"común", "común"},
  };
  for (const Caso& c : casos) EXPECT_EQ(Femenino(c.palabra), c.forma) << c.palabra;
  OpcionesDeFemenino ultima;
  // The last word is kept only when another one comes before it; otherwise nothing in the text
  // would become feminine.
  ultima.conservarUltima = true;
  EXPECT_EQ(Femenino("niño bonito", ultima), "niña bonito");
  EXPECT_EQ(Femenino("niño", ultima), "niña") << "a single word changes";
  OpcionesDeFemenino articulo;
  articulo.formaDeArticulo = true;
  EXPECT_EQ(Femenino("el niño", articulo), "la niña");
  EXPECT_EQ(Femenino("la niña", articulo), "la niña");
  OpcionesDeFemenino numeral;
  // Marked as an article, the text is read as a numeral. The closing uno or un becomes una and the
  // hundreds agree with it, but the single word veintiún is left as it is.
  numeral.parte = kParteArticulo;
  EXPECT_EQ(Femenino("doscientos uno", numeral), "doscientas una");
  EXPECT_EQ(Femenino("veintiún", numeral), "veintiún");
  EXPECT_EQ(Femenino("treinta y un", numeral), "treinta y una");
  numeral.simple = true;
  EXPECT_EQ(Femenino("doscientos", numeral), "doscientas");
}

class FormasBase : public ::testing::Test {
 protected:
  FormasBase() : contexto_(fixtures::SmallDatabase()) {}
  // The flag and the text are returned together because a failure still leaves a candidate worth
  // checking: zorks gives false with zork, a well-formed singular that the dictionary does not
  // have.
  std::pair<bool, std::string> Singular(bool ingles, std::string_view utf8) {
    std::string singular;
    const bool ok = Despluralizar(*contexto_, Utf8ToCp1252(utf8), ingles, false,
                                  RestriccionesPorDefecto(), singular);
    return {ok, Cp1252ToUtf8(singular)};
  }
  std::pair<bool, std::string> Masculino(std::string_view utf8) {
    std::string masculino;
    const bool ok =
        Desfemenizar(*contexto_, Utf8ToCp1252(utf8), false, RestriccionesPorDefecto(), masculino);
    return {ok, Cp1252ToUtf8(masculino)};
  }
  test::ContextoDePrueba contexto_;
};

TEST_F(FormasBase, SingularsBackFromThePlural) {
  using R = std::pair<bool, std::string>;
  // True means that the dictionary confirmed the singular. slice and boxen end like lice and oxen
  // but must not be taken for their compounds, as forefeet is for one of feet. A capital letter
  // carries over, as in Feet and Foot.
  const std::pair<const char*, R> ingleses[] = {
      {"leaves", {true, "leaf"}},      {"wolves", {true, "wolf"}},  {"calves", {true, "calf"}},
      {"ladies", {true, "lady"}},      {"men", {true, "man"}},      {"boxes", {true, "box"}},
      {"pianos", {true, "piano"}},     {"heroes", {true, "hero"}},  {"dogs", {true, "dog"}},
      {"formulae", {true, "formula"}}, {"cacti", {true, "cactus"}}, {"churches", {true, "church"}},
      {"children", {true, "child"}},   {"Grandchildren", {true, "Grandchild"}},
      {"mice", {true, "mouse"}},       {"Feet", {true, "Foot"}},    {"forefeet", {true, "forefoot"}},
      {"teeth", {true, "tooth"}},      {"geese", {true, "goose"}},  {"lice", {true, "louse"}},
      {"oxen", {true, "ox"}},          {"slice", {false, "slice"}}, {"boxen", {false, "boxen"}},
      {"zorks", {false, "zork"}},      {"go", {false, "go"}},       {"bravoes", {false, "bravoe"}},
  };
  for (const auto& [plural, esperado] : ingleses) {
    EXPECT_EQ(Singular(true, plural), esperado) << plural;
  }
  const std::pair<const char*, R> espanoles[] = {
      {"luces", {true, "luz"}},       {"casas", {true, "casa"}},   {"los", {true, "el"}},
      {"camiones", {true, "camión"}}, {"coches", {true, "coche"}}, {"hogares", {true, "hogar"}},
      {"zorkes", {false, "zork"}},    {"casa", {false, "casa"}},
      // The written accent the plural dropped comes back.
      {"alemanes", {true, "alemán"}}, {"autobuses", {true, "autobús"}},
      // The plural moved the stress on a syllable; the accent goes back.
      {"regímenes", {true, "régimen"}},
  };
  for (const auto& [plural, esperado] : espanoles) {
    EXPECT_EQ(Singular(false, plural), esperado) << plural;
  }
  // The length is checked at both ends: two letters are too few to take an ending from, and 50
  // characters are already refused.
  EXPECT_FALSE(Singular(true, "is").first) << "too short";
  EXPECT_FALSE(Singular(true, std::string(50, 's')).first) << "too long";
}

TEST_F(FormasBase, MasculinesBackFromTheFeminine) {
  using R = std::pair<bool, std::string>;
  // A feminine ending is not enough: casa turns into caso, which is a word but not its masculine,
  // so the answer is false and the candidate is still handed back. A word already masculine, such
  // as niño, comes back unchanged with false.
  const std::pair<const char*, R> casos[] = {
      {"niña", {true, "niño"}}, {"profesora", {true, "profesor"}}, {"buena", {true, "bueno"}},
      {"la", {false, "el"}},    {"casa", {false, "caso"}},         {"niño", {false, "niño"}},
      // The accent the feminine dropped comes back; a guess that is no
      // masculine leaves the plain candidate.
      {"alemana", {true, "alemán"}}, {"banana", {false, "banano"}},
  };
  for (const auto& [femenino, esperado] : casos) {
    EXPECT_EQ(Masculino(femenino), esperado) << femenino;
  }
}

}  // namespace
}  // namespace parlino
