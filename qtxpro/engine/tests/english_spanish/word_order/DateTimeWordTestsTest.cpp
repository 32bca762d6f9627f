/*
 * Checks the word tests that tell months, weekdays and stretches of time apart, and the sense
 * choices that rest on them. Each case builds a short sentence whose senses carry the letter,
 * subcategory, number and time mark that the rule reads, then calls one function on a given word.
 * Some functions only answer, and must put back any state they borrow. Others write a chosen sense
 * or a mark into the state, and the tests compare that with the value set before the call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/SentenceReset.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

// The whole name has to match: "Mayday" begins with a month and "sun" with a weekday's first
// letters, and neither counts. The letter of the sense plays no part, as the 'K' of "May" shows.
TEST(DateTimeWordTests, MonthAndWeekdayNamesAreReadOffTheFirstSenseIgnoringCase) {
  const struct {
    const char* texto;
    char letra;
    bool mes, dia;
  } casos[] = {
      {"May", 'K', true, false},  // the modal reading still names the month
      {"DECEMBER", 'H', true, false},
      {"Thursday", 'H', false, true},
      {"saturday", 'H', false, true},
      {"Mayday", 'H', false, false},
      {"sun", 'H', false, false},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra(c.texto, {{.Letra = c.letra}});
    EXPECT_EQ(EsNombreDeMes(o.Estado(), 0), c.mes) << c.texto;
    EXPECT_EQ(EsNombreDeDia(o.Estado(), 0), c.dia) << c.texto;
  }
  OracionDePrueba o;
  // "may" appears only as the English of the second sense, so it must not make "can" a month.
  o.Palabra("can", {{.Letra = 'K'}, {.Letra = 'H', .Ingles = "may"}});
  EXPECT_FALSE(EsNombreDeMes(o.Estado(), 0)) << "only the first sense counts";
  // Word 1 is past the end of a one-word sentence; the answer is false, not an error.
  EXPECT_FALSE(EsNombreDeDia(o.Estado(), 1));
}

// Subcategories 1, 2 and 3 map to classes 3, 2 and 1; 4 and 5 give 0; 6 and 8 give 4; 0 and 9 give
// 255, meaning no class. "group" and "Company" give 5 whatever their subcategory, ignoring case,
// but the plural "groups" falls back to its own subcategory 9 and gives 255.
TEST(DateTimeWordTests, NounClassFollowsTheSubcategoryExceptForCompanyAndGroup) {
  const struct {
    const char* ingles;
    uint8_t subcategoria;
    int32_t clase;
  } casos[] = {
      {"cat", 1, 3},    {"cat", 2, 2},     {"cat", 3, 1},      {"cat", 4, 0},
      {"cat", 5, 0},    {"cat", 6, 4},     {"cat", 8, 4},      {"cat", 9, 255},
      {"cat", 0, 255},  {"group", 9, 5},   {"Company", 1, 5},  {"groups", 9, 255},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra(c.ingles, {{.Letra = 'H', .Subcategoria = c.subcategoria}});
    EXPECT_EQ(ObtenerClaseDeSustantivo(o.Estado(), 0, 0), c.clase)
        << c.ingles << " " << int(c.subcategoria);
  }
  OracionDePrueba o;
  o.Palabra("group", {{.Letra = 'H', .Subcategoria = 9}});
  // A sense that does not exist, and on the next line a word that does not exist, give 255 even
  // though "group" itself would give 5.
  EXPECT_EQ(ObtenerClaseDeSustantivo(o.Estado(), 0, 1), 255);
  EXPECT_EQ(ObtenerClaseDeSustantivo(o.Estado(), 1, 0), 255);
}

// "twice times to see": the noun reading of "times" is refused only when a
// present verb form closes the construction.
TEST(DateTimeWordTests, TimesAfterAQuantityAdjectiveNeedsAPresentVerbToBlockTheNoun) {
  const struct {
    const char* verbo;
    char letra;
    uint8_t tiempo;
    bool admite;
  } casos[] = {
      {"see", 'K', 1, false},
      {"saw", 'K', 3, true},
      {"home", 'H', 0, true},
  };
  // The rows differ only in the last word. "see" is a verb with tense 1 and blocks the noun; "saw"
  // is a verb with tense 3 and "home" is a noun, so both let it through.
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("many", {{.Letra = 'A', .Subcategoria = 5}});
    o.Palabra("times", {{.Letra = 'H', .Traduccion = "veces", .Numero = 2,
                         .Ajustar = [](TRegAcepcion& r) { r.TipoPlural = 3; }}});
    o.Palabra("to", {{.Letra = 'G', .Traduccion = "a"}});
    o.Palabra(c.verbo, {{.Letra = c.letra, .Tiempo = c.tiempo, .Persona = 6, .Numero = 2}});
    TRegGlobalIng* e = o.Estado();
    // The reset comes before the marker, so that the 7 is what the call finds. No word here has
    // more than one sense, so 7 cannot be a result of the call's own search.
    ReiniciarAnalisisDeOracion(nullptr, e, 1);
    e->AcepcionEncontrada = 7;
    EXPECT_EQ(AdmiteLecturaAnteTimes(nullptr, e, 1, 'H'), c.admite) << c.verbo;
    EXPECT_EQ(e->AcepcionEncontrada, 7) << "the found sense is restored";
  }
}

// "for ten years", "for a week", "for years": "for" takes "durante"; before
// a day's name, a purpose or a sum of money it keeps "para".
TEST(DateTimeWordTests, ForBeforeAStretchOfTimeIsDurante) {
  // The time mark on a noun. It is not enough alone: "books" carries it with subcategory 1 and
  // still keeps "para", while the accepted nouns have subcategory 2.
  auto tiempo = [](TRegAcepcion& r) { r.TipoPlural = 3; };
  const struct {
    const char* cuenta;  // nullptr: the noun stands alone
    char letraDeCuenta;
    uint8_t subcategoriaDeCuenta;
    const char* nombre;
    uint8_t subcategoria;
    uint8_t numero;
    bool claseDeTiempo;
    bool durante;
  } casos[] = {
      {"ten", 'A', 8, "years", 2, 2, true, true},
      {"a", 'I', 0, "week", 2, 1, true, true},
      {nullptr, ' ', 0, "hours", 2, 2, true, true},
      {nullptr, ' ', 0, "Monday", 2, 1, true, false},  // a day alone: "para el lunes"
      {"the", 'I', 0, "weekend", 2, 1, true, false},   // "para el fin de semana"
      {"ten", 'A', 8, "dollars", 1, 2, false, false},  // no time noun
      {"ten", 'A', 8, "books", 1, 2, true, false},     // class 3, but no time subcategory
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    // The order matters: "para" is sense 0 and "durante" sense 2, the two values expected at the
    // end.
    o.Palabra("for", {{.Letra = 'G', .Traduccion = "para"},
                      {.Letra = 'G', .Traduccion = "por"},
                      {.Letra = 'G', .Traduccion = "durante"}});
    if (c.cuenta != nullptr) {
      o.Palabra(c.cuenta, {{.Letra = c.letraDeCuenta, .Subcategoria = c.subcategoriaDeCuenta}});
    }
    // The lambda is wrapped in std::function because the conditional operator needs a common type
    // for both branches, and a bare lambda and nullptr have none.
    o.Palabra(c.nombre, {{.Letra = 'H', .Subcategoria = c.subcategoria, .Numero = c.numero,
                          .Ajustar = c.claseDeTiempo ? std::function<void(TRegAcepcion&)>(tiempo)
                                                     : nullptr}});
    TRegGlobalIng* e = o.Estado();
    // Starts on "para", so a result of 0 means the choice was left alone.
    e->AcepcionPendiente = 0;
    ElegirDuranteAnteTramoDeTiempo(nullptr, e, 0);
    EXPECT_EQ(e->AcepcionPendiente, c.durante ? 2 : 0) << c.nombre;
  }
}

TEST(DateTimeWordTests, ACommittedCausativeTakesItsCausativeVerbSense) {
  // Three verb senses: 0 is not "hacer", 1 is "hacer" but spans an extra word, and 2 is the plain
  // "hacer" that must win.
  auto crear = [](OracionDePrueba& o) {
    o.Palabra("make", {{.Letra = 'K', .Traduccion = "fabricar", .Tiempo = 1},
                       {.Letra = 'K', .Traduccion = "hacer", .Subcategoria = 2, .Tiempo = 1,
                        .PalabrasExtra = 1},
                       {.Letra = 'K', .Traduccion = "hacer", .Subcategoria = 2, .Tiempo = 1,
                        .Ajustar = [](TRegAcepcion& r) { r.NumeroIngles = 1; }}});
    o.Palabra("him", {{.Letra = 'F'}});
  };
  {
    OracionDePrueba o;
    crear(o);
    TRegGlobalIng* e = o.Estado();
    // Committing "make" moves the current word to 1. Word 0 is then behind it and may be changed,
    // while word 1 is not yet committed and is refused below.
    o.Confirmar(0, 'K', 0);
    e->LetraLexica[0] = kLetraAbierta;
    EXPECT_TRUE(ElegirAcepcionVerbalDeCausativo(nullptr, e, 0));
    EXPECT_EQ(e->AcepcionElegida[0], 2) << "the sense that spans more words is passed over";
    EXPECT_FALSE(ElegirAcepcionVerbalDeCausativo(nullptr, e, 1)) << "not before the current word";
  }
  {
    OracionDePrueba o;
    crear(o);
    // Committed as a noun, "make" is no longer a verb to the parser, so the call refuses and sense
    // 0 stays chosen.
    o.Confirmar(0, 'H', 0);
    EXPECT_FALSE(ElegirAcepcionVerbalDeCausativo(nullptr, o.Estado(), 0));
    EXPECT_EQ(o.Estado()->AcepcionElegida[0], 0);
  }
}

TEST(DateTimeWordTests, ClauseAndExpressionMarksReadZeroOutOfRange) {
  OracionDePrueba o;
  o.Palabra("went", {{.Letra = 'K'}});
  TRegGlobalIng* e = o.Estado();
  PonerMarcaDeClausulaAcepcion(e, 0, 0, 1);
  PonerMarcaDeExpresionVerbalAcepcion(e, 0, 0, 1);
  // The word has only sense 0, so this write to sense 3 is dropped, and reading it back gives 0.
  // Reading with word -1 gives 0 in the same way.
  PonerMarcaDeExpresionVerbalAcepcion(e, 0, 3, 1);
  EXPECT_EQ(ObtenerMarcaDeClausulaAcepcion(e, 0, 0), 1);
  EXPECT_EQ(ObtenerMarcaDeExpresionVerbalAcepcion(e, 0, 0), 1);
  EXPECT_EQ(ObtenerMarcaDeExpresionVerbalAcepcion(e, 0, 3), 0);
  EXPECT_EQ(ObtenerMarcaDeClausulaAcepcion(e, -1, 0), 0);
}

}  // namespace
}  // namespace parlino
