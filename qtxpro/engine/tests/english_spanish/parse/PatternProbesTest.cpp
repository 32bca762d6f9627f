#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"

#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/SenseRecords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

// "he quickly and quietly left"
void HeLeft(OracionDePrueba& o) {
  o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1}});
  o.Palabra("quickly", {{.Letra = 'C', .Subcategoria = 3}});
  o.Palabra("and", {{.Letra = 'H'}, {.Letra = 'B', .Subcategoria = 1}});
  o.Palabra("quietly", {{.Letra = 'C', .Subcategoria = 3}});
  o.Palabra("left", {{.Letra = 'A'}, {.Letra = 'K', .Tiempo = tiempo::kPreterito, .Numero = 1}});
}

TEST(PatternProbes, AdverbsJoinedByAConjunctionBeforeAnAgreeingVerb) {
  OracionDePrueba o;
  HeLeft(o);
  TRegGlobalIng* e = o.Estado();
  char patron[8] = "xxxxxxx";
  uint8_t sentidos[7] = {};
  int32_t posterior = 9;
  ASSERT_TRUE(ReconocerSerieDeAdverbios(nullptr, e, 0, 1, 6, patron, sentidos, posterior));
  EXPECT_STREQ(patron, "CBCK");
  EXPECT_EQ(e->ValorAdverbiosYParticipio, 4);
  EXPECT_EQ(posterior, 0);
  const uint8_t esperados[] = {0, 1, 0, 1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(sentidos[i], esperados[i]) << i;

  ASSERT_TRUE(ReconocerSerieDeAdverbios(nullptr, e, 0, 1, 2, patron, sentidos, posterior));
  EXPECT_STREQ(patron, "CB");
  EXPECT_EQ(e->ValorAdverbiosYParticipio, 2);

  // A plural subject finds no agreeing verb reading: nothing is left behind.
  o.Sentido(4, 1).Tiempo = tiempo::kPresente;
  EXPECT_FALSE(ReconocerSerieDeAdverbios(nullptr, e, 0, 2, 6, patron, sentidos, posterior));
  EXPECT_STREQ(patron, "");
  EXPECT_EQ(e->ValorAdverbiosYParticipio, 0);
}

TEST(PatternProbes, ANounItsAdverbsAndItsVerb) {
  OracionDePrueba o;
  o.Palabra("then", {{.Letra = 'C'}});
  o.Palabra("dogs", {{.Letra = 'H', .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 2; }}});
  o.Palabra("often", {{.Letra = 'C', .Subcategoria = 3}});
  o.Palabra("bark", {{.Letra = 'K', .Tiempo = tiempo::kPresente, .Numero = 2}});
  TRegGlobalIng* e = o.Estado();
  char patron[8] = {};
  uint8_t sentidos[7] = {};
  int32_t posterior = 0;
  ASSERT_TRUE(ReconocerSustantivoYVerbo(nullptr, e, 0, 0, 6, patron, sentidos, posterior));
  EXPECT_STREQ(patron, "HCK");
  EXPECT_FALSE(ReconocerSustantivoYVerbo(nullptr, e, 1, 0, 6, patron, sentidos, posterior))
      << "no noun after the position";
}

// After a committed noun and a comma or conjunction, a word that can be a noun and has nothing of
// its own after it continues a list of nouns: the run ends in no verb. A thing is listed at once,
// an activity once the list runs; a past form, or a word with something after it, stays a verb.
TEST(PatternProbes, ANounListMemberEndsNoRun) {
  struct Caso {
    const char* que;
    uint8_t claseDelNombre;  // of the word after the joining word
    bool coma;               // a comma joins, not "and"
    bool pasado;             // the word's verb reading is a past form
    bool algoTras;           // a preposition follows the word
    bool verbo;              // the run ends in the word read as a verb
  };
  const Caso casos[] = {
      {"food and water.", 1, false, false, false, false},
      {"food, water ...", 1, true, false, false, false},
      {"lunch and rest.", 2, false, false, false, true},
      {"lunch, rest ...", 2, true, false, false, false},
      {"the door and left.", 1, false, true, false, true},
      {"food and water in ...", 1, false, false, true, true},
  };
  for (const Caso& k : casos) {
    OracionDePrueba o;
    o.Palabra("we", {{.Letra = 'F', .Subcategoria = 1}});
    o.Palabra("need", {{.Letra = 'K', .Tiempo = tiempo::kPresente}});
    o.Palabra("food", {{.Letra = 'H', .Subcategoria = 1}});
    if (k.coma) {
      o.Palabra(",", {{.Letra = ','}});
    } else {
      o.Palabra("and", {{.Letra = 'B', .Subcategoria = 1}});
    }
    o.Palabra("water",
              {{.Letra = 'K', .Tiempo = k.pasado ? tiempo::kPreterito : tiempo::kPresente},
               {.Letra = 'H', .Subcategoria = k.claseDelNombre}});
    if (k.algoTras) o.Palabra("in", {{.Letra = 'G'}});
    TRegGlobalIng* e = o.Estado();
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    o.Confirmar(2, 'H', 0);
    char patron[8] = {};
    uint8_t sentidos[7] = {};
    int32_t posterior = 0;
    EXPECT_EQ(ReconocerSerieDeAdverbios(nullptr, e, 3, 3, 6, patron, sentidos, posterior), k.verbo)
        << k.que;
    EXPECT_STREQ(patron, k.verbo ? "K" : "") << k.que;
  }
  // "water and fire are ...": a form of "be" after the word is the list's verb, the word its last
  // member.
  {
    OracionDePrueba o;
    o.Palabra("water", {{.Letra = 'H', .Subcategoria = 1}});
    o.Palabra("and", {{.Letra = 'B', .Subcategoria = 1}});
    o.Palabra("fire", {{.Letra = 'K', .Tiempo = tiempo::kPresente}, {.Letra = 'H', .Subcategoria = 1}});
    o.Palabra("are", {{.Letra = 'K', .Subcategoria = 6, .Tiempo = tiempo::kPresente, .Ingles = "be"}});
    o.Confirmar(0, 'H', 0);
    char patron[8] = {};
    uint8_t sentidos[7] = {};
    int32_t posterior = 0;
    EXPECT_FALSE(ReconocerSerieDeAdverbios(nullptr, o.Estado(), 1, 3, 6, patron, sentidos, posterior));
  }
  // Nothing committed before the joining word: no list is known to run.
  OracionDePrueba o;
  o.Palabra("food", {{.Letra = 'H', .Subcategoria = 1}});
  o.Palabra("and", {{.Letra = 'B', .Subcategoria = 1}});
  o.Palabra("water", {{.Letra = 'K', .Tiempo = tiempo::kPresente}, {.Letra = 'H', .Subcategoria = 1}});
  char patron[8] = {};
  uint8_t sentidos[7] = {};
  int32_t posterior = 0;
  EXPECT_TRUE(ReconocerSerieDeAdverbios(nullptr, o.Estado(), 1, 3, 6, patron, sentidos, posterior));
}

// From the position itself: adverbs, then a present-tense verb of either
// number ("to often come"); the pattern ends with the present sense even when
// another verb sense of the word comes first. A third-person or past form
// ends nothing, and the buffers are left empty.
TEST(PatternProbes, AdverbsAndAPresentVerbFromThePosition) {
  OracionDePrueba o;
  o.Palabra("to", {{.Letra = 'G'}});
  o.Palabra("often", {{.Letra = 'C', .Subcategoria = 3}});
  o.Palabra("come", {{.Letra = 'K', .Tiempo = tiempo::kParticipio},
                     {.Letra = 'K', .Tiempo = tiempo::kPresente}});
  o.Palabra("and", {{.Letra = 'B', .Subcategoria = 1}});
  o.Palabra("often", {{.Letra = 'C', .Subcategoria = 3}});
  o.Palabra("comes", {{.Letra = 'K', .Tiempo = tiempo::kPresente, .Persona = 3}});
  o.Palabra("often", {{.Letra = 'C', .Subcategoria = 3}});
  o.Palabra("came", {{.Letra = 'K', .Tiempo = tiempo::kPreterito}});
  TRegGlobalIng* e = o.Estado();
  char patron[8] = "xxxxxxx";
  uint8_t sentidos[7] = {};
  ASSERT_TRUE(ReconocerAdverbiosYVerboEnPresente(nullptr, e, 1, patron, sentidos));
  EXPECT_STREQ(patron, "CK");
  EXPECT_EQ(sentidos[1], 1) << "the present sense";
  EXPECT_TRUE(ReconocerAdverbiosYVerboEnPresente(nullptr, e, 2, patron, sentidos))
      << "the verb alone";
  EXPECT_STREQ(patron, "K");
  for (int32_t inicio : {4, 6}) {
    EXPECT_FALSE(ReconocerAdverbiosYVerboEnPresente(nullptr, e, inicio, patron, sentidos))
        << inicio;
    EXPECT_STREQ(patron, "") << inicio;
    EXPECT_EQ(e->ValorAdverbiosYParticipio, 0) << inicio;
  }
}

TEST(PatternProbes, LettersWithSubcategoryDigits) {
  OracionDePrueba o;
  o.Palabra("is", {{.Letra = 'K'}});
  o.Palabra("too", {{.Letra = 'C', .Subcategoria = 6}});
  o.Palabra("big", {{.Letra = 'A', .Subcategoria = 1}});
  o.Palabra("a", {{.Letra = 'I', .Subcategoria = 2}});
  TRegGlobalIng* e = o.Estado();
  char patron[8] = {};
  uint8_t sentidos[7] = {};
  struct Caso {
    const char* letras;
    const char* digitos;
    int32_t maximo;
    bool esperado;
    const char* patron;
  } casos[] = {
      {"CAI", "602", 6, true, "CAI"}, {"CAI", "000", 2, true, "CA"}, {"CAI", "622", 6, false, ""},
      {"", "", 6, false, ""},         {"CAIK", "0000", 6, false, ""},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ProbarPatronDeCategoriasDesde(nullptr, e, 0, c.letras, c.digitos, c.maximo, patron,
                                            sentidos),
              c.esperado)
        << c.letras << "/" << c.digitos;
    EXPECT_STREQ(patron, c.patron) << c.letras << "/" << c.digitos;
  }
  e->PalabraActual = 1;
  EXPECT_TRUE(ProbarPatronDeCategorias(nullptr, e, "AI", "12", 6, patron, sentidos));
}

TEST(PatternProbes, ObjectPronounClasses) {
  OracionDePrueba o;
  for (const char* t : {"themselves", "yourselves", "him", "to them", "it", "dog", "them", "itself",
                        "themselves"}) {
    o.Palabra(t, {{.Letra = 'F', .Subcategoria = 2}});
  }
  TRegGlobalIng* e = o.Estado();
  // A feminine antecedent turns "them" into class 9, not the reflexives.
  for (int32_t w : {6, 7, 8}) o.Sentido(w, 0).Genero = 2;
  struct Caso {
    int32_t palabra;
    uint8_t clase;
    int32_t reflexivo;
  } casos[] = {{0, 6, 1}, {1, 5, 1}, {2, 3, 0}, {3, 11, 0}, {4, 8, 0}, {5, 0, 0}, {6, 9, 0},
              {7, 8, 1}, {8, 6, 1}};
  for (const Caso& c : casos) {
    int32_t reflexivo = 0;
    EXPECT_EQ(ObtenerClasePronombreObjeto(nullptr, e, c.palabra, reflexivo), c.clase) << c.palabra;
    EXPECT_EQ(reflexivo, c.reflexivo) << c.palabra;
  }
}

}  // namespace
}  // namespace parlino
