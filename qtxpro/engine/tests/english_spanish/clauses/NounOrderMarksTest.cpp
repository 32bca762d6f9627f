// The word-order marks the last pass gives nouns, and its small text tests, on hand-built
// committed sentences.
#include "qtxpro/engine/english_spanish/clauses/NounOrderMarks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/MiTira.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// One committed word: its sense, the letter it was committed with, its role letter, the subject
// level stored on its first sense and a mark already on it.
struct Palabra {
  std::string token;
  AcepcionDePrueba acepcion;
  char funcion = ' ';
  uint8_t nivel = 0;
  uint8_t marca = 255;
  int32_t referencia = -1;
};

void Construir(OracionDePrueba& o, const std::vector<Palabra>& palabras) {
  for (const Palabra& p : palabras) {
    const int32_t i = o.Palabra(p.token, {p.acepcion});
    o.Confirmar(i, p.acepcion.Letra, 0);
    TRegAcepcion& r = o.Sentido(i, 0);
    r.NivelDeSujeto = p.nivel;
    r.MarcaDeOrden = p.marca;
    r.ReferenciaDeOrden = p.referencia;
    o.Estado()->FuncionDePalabra2[i] = p.funcion;
  }
}

AcepcionDePrueba Nombre(const char* es, uint8_t numero = 1, uint8_t sub = 1) {
  return {.Letra = 'H', .Traduccion = es, .Subcategoria = sub, .Numero = numero};
}
AcepcionDePrueba Verbo(const char* es, uint8_t extra = 0, const char* ingles = "") {
  return {.Letra = 'K',
          .Traduccion = es,
          .Subcategoria = 1,
          .Tiempo = tiempo::kPresente,
          .PalabrasExtra = extra,
          .Ingles = ingles};
}

uint8_t Marca(OracionDePrueba& o, int32_t i) { return ObtenerMarcaDeOrdenPrimeraAcepcion(o.Estado(), i); }

TEST(NounOrderMarks, SubjectBeforeItsVerbMovesObjectStays) {
  OracionDePrueba o;  // Children need milk.
  Construir(o, {{"Children", Nombre("niños", 2), 'S'},
                {"need", Verbo("necesitar"), 'V'},
                {"milk", Nombre("leche"), 'H'}});
  AplicarReglasThanDearBoth(nullptr, o.Estado());
  EXPECT_EQ(Marca(o, 0), 1);
  EXPECT_EQ(Marca(o, 2), 0);
}

// The syntax window's choices 10 and 11 stay whatever stands before the noun; so do proper
// nouns and month names, which are left unmarked.
TEST(NounOrderMarks, ChosenMarksProperNounsAndMonthsAreKept) {
  struct Caso {
    const char* que;
    AcepcionDePrueba nombre;
    uint8_t marca;
  } casos[] = {
      {"mark 10", Nombre("casa"), 10},
      {"mark 11", Nombre("casa"), 11},
      {"person's name", Nombre("Juan", 1, 5), 255},
      {"place name", Nombre("París", 1, 4), 255},
      {"month", {.Letra = 'H', .Traduccion = "mayo", .Subcategoria = 1, .Ingles = "may"}, 255},
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;  // John 's <noun>: after a possessive an unmarked noun would move
    Construir(o, {{"John", Nombre("Juan", 1, 5), 'S'},
                  {"'s", {.Letra = 'G', .Traduccion = "de"}, ' '},
                  {"house", c.nombre, 'S', 0, c.marca}});
    AplicarReglasThanDearBoth(nullptr, o.Estado());
    EXPECT_EQ(Marca(o, 2), c.marca) << c.que;
  }
}

// "How many (old) books ...": the question's quantity word determines the noun, which then
// takes no article; a one-word interrogative adverb ("how") leaves the subject its article.
TEST(NounOrderMarks, QuestionQuantityWordDeterminesItsNoun) {
  const AcepcionDePrueba cuantos = {
      .Letra = 'C', .Traduccion = "cuántos", .Subcategoria = 5, .PalabrasExtra = 1, .Ingles = "how many"};
  const AcepcionDePrueba como = {.Letra = 'C', .Traduccion = "cómo", .Subcategoria = 5, .Ingles = "how"};
  const AcepcionDePrueba viejos = {.Letra = 'A', .Traduccion = "viejo", .Subcategoria = 1};
  struct Caso {
    const char* que;
    std::vector<Palabra> antes;
    uint8_t marca;
  } casos[] = {
      {"how many books", {{"how many", cuantos, ' '}}, 0},
      {"how many old books", {{"how many", cuantos, ' '}, {"old", viejos, 'A'}}, 0},
      {"how books", {{"how", como, ' '}}, 1},
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    std::vector<Palabra> palabras = c.antes;
    palabras.push_back({"books", Nombre("libros", 2), 'S'});
    palabras.push_back({"are", Verbo("ser", 0, "be"), 'V'});
    Construir(o, palabras);
    AplicarReglasThanDearBoth(nullptr, o.Estado());
    EXPECT_EQ(Marca(o, static_cast<int32_t>(c.antes.size())), c.marca) << c.que;
  }
}

// The quantity word takes the gender and number of the Spanish noun, not the English number:
// "people" is plural in English but "gente" is feminine singular. Another question adverb keeps
// its text.
TEST(NounOrderMarks, QuestionQuantityWordAgreesWithTheSpanishNoun) {
  struct Caso {
    const char* adverbio;
    AcepcionDePrueba nombre;
    std::string esperado;
  } casos[] = {
      {"cu\xe1ntas", {.Letra = 'H', .Traduccion = "gente", .Subcategoria = 1, .Genero = 2, .Numero = 1},
       "cu\xe1nta"},
      {"cu\xe1ntas", {.Letra = 'H', .Traduccion = "coche", .Subcategoria = 1, .Genero = 1, .Numero = 2},
       "cu\xe1ntos"},
      {"cu\xe1ntas", {.Letra = 'H', .Traduccion = "mujer", .Subcategoria = 1, .Genero = 2, .Numero = 2},
       "cu\xe1ntas"},
      {"cu\xe1nto", {.Letra = 'H', .Traduccion = "agua", .Subcategoria = 1, .Genero = 2, .Numero = 1},
       "cu\xe1nta"},
      {"cu\xe1nto", {.Letra = 'H', .Traduccion = "dinero", .Subcategoria = 1, .Genero = 1, .Numero = 1},
       "cu\xe1nto"},
      {"c\xf3mo", {.Letra = 'H', .Traduccion = "gente", .Subcategoria = 1, .Genero = 2, .Numero = 1},
       "c\xf3mo"},
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    Construir(o, {{"how many",
                   {.Letra = 'C', .Traduccion = c.adverbio, .Subcategoria = 5, .PalabrasExtra = 1},
                   ' '},
                  {"people", c.nombre, 'S'},
                  {"came", Verbo("venir", 0, "come"), 'V'}});
    AplicarReglasThanDearBoth(nullptr, o.Estado());
    TTira t(100, 1);
    ObtenerTextoTraduccionAcepcion(o.Estado(), 0, o.Estado()->AcepcionElegida[0], t);
    EXPECT_EQ(std::string(t.Data == nullptr ? "" : t.Data), c.esperado) << c.nombre.Traduccion;
  }
}

// "on" before a date or a weekday becomes the date's article, with day numbers between at
// most, and goes where the date has its article ("on the 22 of May"); before any other noun,
// or another preposition before a date, it keeps its translation.
TEST(NounOrderMarks, OnBeforeADateIsItsArticle) {
  const AcepcionDePrueba on = {.Letra = 'G', .Traduccion = "en", .Ingles = "on"};
  const AcepcionDePrueba in = {.Letra = 'G', .Traduccion = "en", .Ingles = "in"};
  const AcepcionDePrueba tres = {.Letra = 'A', .Traduccion = "3", .Subcategoria = 8, .Ingles = "3"};
  const AcepcionDePrueba rojo = {.Letra = 'A', .Traduccion = "rojo", .Subcategoria = 1, .Ingles = "red"};
  const AcepcionDePrueba mayo = {.Letra = 'H', .Traduccion = "mayo", .Subcategoria = 1, .Ingles = "may"};
  AcepcionDePrueba lunes = {.Letra = 'H', .Traduccion = "lunes", .Subcategoria = 1, .Ingles = "monday"};
  const AcepcionDePrueba el = {.Letra = 'I', .Traduccion = "el", .Subcategoria = 1, .Ingles = "the"};
  const AcepcionDePrueba of = {.Letra = 'G', .Traduccion = "de", .Ingles = "of"};
  const AcepcionDePrueba veintidos = {.Letra = 'A', .Traduccion = "22", .Subcategoria = 8, .Ingles = "22"};
  AcepcionDePrueba losLunes = lunes;
  losLunes.Numero = 2;
  struct Caso {
    const char* que;
    std::vector<Palabra> frase;
    std::string preposicion;
  } casos[] = {
      {"on 3 May", {{"on", on, ' '}, {"3", tres, 'A'}, {"May", mayo, 'H'}}, "el"},
      {"on May", {{"on", on, ' '}, {"May", mayo, 'H'}}, "el"},
      {"on Monday", {{"on", on, ' '}, {"Monday", lunes, 'H'}}, "el"},
      {"on Mondays", {{"on", on, ' '}, {"Mondays", losLunes, 'H'}}, "los"},
      {"in May", {{"in", in, ' '}, {"May", mayo, 'H'}}, "en"},
      {"on the table", {{"on", on, ' '}, {"table", Nombre("mesa"), 'H'}}, "en"},
      {"on red Monday", {{"on", on, ' '}, {"red", rojo, 'A'}, {"Monday", lunes, 'H'}}, "en"},
      {"on the 22 of May",
       {{"on", on, ' '}, {"the", el, 'H'}, {"22", veintidos, 'A'}, {"of", of, ' '}, {"May", mayo, 'H'}},
       ""},
      {"on the table of May",
       {{"on", on, ' '}, {"the", el, 'H'}, {"table", Nombre("mesa"), 'H'}, {"of", of, ' '}, {"May", mayo, 'H'}},
       "en"},
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    std::vector<Palabra> palabras = {{"He", {.Letra = 'F', .Traduccion = "\xe9l", .Subcategoria = 1}, 'S'},
                                     {"came", Verbo("venir", 0, "come"), 'V'}};
    palabras.insert(palabras.end(), c.frase.begin(), c.frase.end());
    Construir(o, palabras);
    AplicarReglasThanDearBoth(nullptr, o.Estado());
    TTira t(100, 1);
    ObtenerTextoTraduccionAcepcion(o.Estado(), 2, o.Estado()->AcepcionElegida[2], t);
    EXPECT_EQ(std::string(t.Data == nullptr ? "" : t.Data), c.preposicion) << c.que;
  }
}

// In a subject before its verb, the noun after the "de" of a noun of quantity or kind says what
// is counted and takes no article ("El n�mero de coches es peque�o"); after another noun the
// complement keeps the subject's article ("El precio del oro es alto"), and so does a noun
// after a preposition that is not "de".
TEST(NounOrderMarks, ANounCountedByANounOfQuantityTakesNoArticle) {
  const AcepcionDePrueba de = {.Letra = 'G', .Traduccion = "de", .Ingles = "of"};
  const AcepcionDePrueba para = {.Letra = 'G', .Traduccion = "para", .Ingles = "for"};
  struct Caso {
    const char* nucleo;
    AcepcionDePrueba preposicion;
    uint8_t marca;
  } casos[] = {
      {"number", de, 0}, {"amount", de, 0}, {"group", de, 0}, {"kind", de, 0},
      {"glass", de, 0},  {"bottle", de, 0}, {"piece", de, 0}, {"drop", de, 0},
      {"price", de, 1},  {"number", para, 1},
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;  // The <head> of cars is small.
    Construir(o, {{"The", {.Letra = 'I', .Traduccion = "el", .Subcategoria = 1}, 'A'},
                  {c.nucleo, Nombre("cosa"), 'S'},
                  {"of", c.preposicion, ' '},
                  {"cars", Nombre("coches", 2), 'S'},
                  {"is", Verbo("ser", 0, "be"), 'V'}});
    AplicarReglasThanDearBoth(nullptr, o.Estado());
    EXPECT_EQ(Marca(o, 3), c.marca) << c.nucleo << " " << c.preposicion.Ingles;
  }
}

// "A kilo of fresh rice is cheap.": a unit of measure (its subject field says so, whatever its
// word) measures the noun after its "de", adjectives between or not; a head of no such field
// and off the list leaves the complement its subject's article, and so does a percentage,
// a share of the things named ("El diez por ciento de los votantes").
TEST(NounOrderMarks, ANounMeasuredByAUnitTakesNoArticlePastItsAdjectives) {
  const struct {
    const char* nucleo;
    uint8_t campo;
    uint8_t marca;
  } casos[] = {{"kilo", ':', 0}, {"kilo", 0, 1}, {"percent", ':', 1}};
  for (const auto& c : casos) {
    OracionDePrueba o;
    Construir(o, {{"A", {.Letra = 'I', .Traduccion = "un", .Subcategoria = 2}, 'A'},
                  {c.nucleo, Nombre("cosa"), 'S'},
                  {"of", {.Letra = 'G', .Traduccion = "de", .Ingles = "of"}, ' '},
                  {"fresh", {.Letra = 'A', .Traduccion = "fresco", .Subcategoria = 1}, ' '},
                  {"rice", Nombre("arroz"), 'S'},
                  {"is", Verbo("ser", 0, "be"), 'V'}});
    o.Sentido(1, 0).CampoTematico = c.campo;
    AplicarReglasThanDearBoth(nullptr, o.Estado());
    EXPECT_EQ(Marca(o, 4), c.marca) << c.nucleo << " field " << int{c.campo};
  }
}

// "'s" that the verb's chosen sense covers is the contracted verb, not a possessive.
TEST(NounOrderMarks, ContractedVerbIsNoPossessive) {
  for (const uint8_t cubre : {uint8_t{0}, uint8_t{1}}) {
    OracionDePrueba o;
    Construir(o, {{"that", {.Letra = 'F', .Traduccion = "eso", .Subcategoria = 3}, 'S'},
                  {"is", Verbo("es", cubre, "be"), 'V'},
                  {"'s", {.Letra = ' ', .Ingles = "'s"}, ' '},
                  {"house", Nombre("casa"), 'H'}});
    AplicarReglasThanDearBoth(nullptr, o.Estado());
    EXPECT_EQ(Marca(o, 3), cubre ? 0 : 1) << "covered " << int{cubre};
  }
}

// Back in the main clause, what a deeper subject held is forgotten: the next deeper noun does
// not take the order reference of the earlier one.
TEST(NounOrderMarks, NoLinkAcrossSubjectLevels) {
  OracionDePrueba o;
  Construir(o, {{"cats", Nombre("gatos", 2), 'S', 1, 0, 7},
                {"dogs", Nombre("perros", 2), 'S', 0},
                {"birds", Nombre("pájaros", 2), 'S', 1}});
  AplicarReglasThanDearBoth(nullptr, o.Estado());
  EXPECT_EQ(ObtenerReferenciaDeOrdenPrimeraAcepcion(o.Estado(), 2), -1);
  EXPECT_EQ(Marca(o, 2), 1);

  OracionDePrueba seguido;  // the same level throughout: the reference is passed on
  Construir(seguido, {{"cats", Nombre("gatos", 2), 'S', 1, 0, 7},
                      {"birds", Nombre("pájaros", 2), 'S', 1}});
  AplicarReglasThanDearBoth(nullptr, seguido.Estado());
  EXPECT_EQ(ObtenerReferenciaDeOrdenPrimeraAcepcion(seguido.Estado(), 1), 7);
}

// "a girl who likes cats": the object right after the relative clause's verb is stored back at
// the main level; it follows that verb, not the main clause's "a girl", so a verb whose object
// takes the article gives it one. A noun further on keeps the main level's words.
TEST(NounOrderMarks, AnObjectRightAfterADeeperVerbFollowsThatVerb) {
  for (bool trasVerbo : {true, false}) {
    SCOPED_TRACE(trasVerbo);
    OracionDePrueba o;
    std::vector<Palabra> palabras = {{"met", Verbo("conocer"), 'V'},
                                     {"a", {.Letra = 'I', .Traduccion = "una", .Subcategoria = 2}, 'A'},
                                     {"girl", Nombre("chica"), 'S'},
                                     {"who", {.Letra = 'B', .Traduccion = "que", .Subcategoria = 2}, 'B', 1},
                                     {"likes", Verbo("gustar a"), 'v', 1}};
    if (!trasVerbo) palabras.push_back({"and", {.Letra = 'B', .Traduccion = "y", .Subcategoria = 2}, 'B', 1});
    palabras.push_back({"cats", Nombre("gatos", 2), 'S'});
    Construir(o, palabras);
    AplicarReglasThanDearBoth(nullptr, o.Estado());
    EXPECT_EQ(Marca(o, static_cast<int32_t>(palabras.size()) - 1), trasVerbo ? 1 : 0);
  }
}

// The texts after a verb: its translation, the text written after it, or (for "que") the text
// written before the next committed word.
TEST(NounOrderMarks, TextTestsAfterAVerb) {
  struct Caso {
    const char* traduccion;
    const char* despues;    // written after the verb
    const char* siguiente;  // written before the next word
    bool que, a, deConSin;
  } casos[] = {
      {"creer que", "", "", true, false, false},
      {"que", "", "", false, false, false},  // three letters: the translation itself
      {"que", "", "que", true, false, false},
      {"dijo", "", "Que ", true, false, false},
      {"dijo", "", "y que", true, false, false},
      {"dijo", "", "aunque", false, false, false},
      {"ir a", "", "", false, true, false},
      {"ir", "a", "", false, true, false},
      {"ir", "a la casa", "", false, true, false},
      {"ir", "hasta a", "", false, true, false},
      {"ir", "casa", "", false, false, false},  // an "a" inside a word
      {"tratar de", "", "", false, false, true},
      {"estar con", "", "", false, false, true},
      {"de", "", "", false, false, false},
      {"ir", "sin ti", "", false, false, true},
      {"ir", "de", "", false, false, true},
      {"ir", "desde", "", false, false, false},
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    Construir(o, {{"v", Verbo(c.traduccion), 'V'}, {"x", Nombre("x"), 'H'}});
    o.Estado()->Salidas[0].TextoDeSalida.AssignPChar(c.despues);
    o.Estado()->Salidas[1].TextoInsertado.AssignPChar(c.siguiente);
    const std::string que = std::string(c.traduccion) + " / " + c.despues + " / " + c.siguiente;
    EXPECT_EQ(VaSeguidaDeQue(o.Estado(), 0), c.que) << que;
    EXPECT_EQ(VaSeguidaDeA(o.Estado(), 0), c.a) << que;
    EXPECT_EQ(VaSeguidaDeDeConOSin(o.Estado(), 0), c.deConSin) << que;
  }
}

TEST(NounOrderMarks, CommaOrConjunctionBetween) {
  OracionDePrueba o;
  Construir(o, {{"tea", Nombre("té"), 'H'},
                {",", {.Letra = ','}, ' '},
                {"milk", Nombre("leche"), 'H'},
                {"or", {.Letra = 'B', .Subcategoria = 2}, ' '},
                {"sugar", Nombre("azúcar"), 'H'}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_TRUE(HayComaOConjuncionEntre(e, 0, 2));
  EXPECT_FALSE(HayComaOConjuncionEntre(e, 2, 4));  // "or" is no copulative conjunction
  EXPECT_FALSE(HayComaOConjuncionEntre(e, 0, 1));
  EXPECT_FALSE(HayComaOConjuncionEntre(e, 2, 0));
}

}  // namespace
}  // namespace parlino
