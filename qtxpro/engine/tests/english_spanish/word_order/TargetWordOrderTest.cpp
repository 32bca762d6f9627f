#include "qtxpro/engine/english_spanish/word_order/TargetWordOrder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/Cp1252.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/english_spanish/phrases/OutputText.h"
#include "qtxpro/engine/english_spanish/phrases/RelativePronounOutput.h"
#include "qtxpro/engine/english_spanish/word_order/CopulaPredicateAgreement.h"
#include "qtxpro/engine/english_spanish/word_order/TargetAgreement.h"
#include "qtxpro/engine/english_spanish/word_order/TargetClauseRules.h"
#include "qtxpro/engine/english_spanish/word_order/TargetOrderQueries.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordWriters.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"
#include "testing/engine/TargetOrderFixture.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;
using prueba::L;
using prueba::OrdenDestino;
using prueba::Pal;

TEST_F(OrdenDestino, MovesAreInverseAndChecked) {
  Oracion({{"a", 'I', "a"}, {"b", 'A', "b"}, {"c", 'H', "c"}, {"d", 'K', "d"}}, -1);
  CopiarOrden();
  auto orden = [this] {
    std::string s;
    for (int32_t k = 0; k < 4; ++k) s += static_cast<char>('a' + OrigenDe(e(), k));
    return s;
  };
  MoverPalabraDestino(e(), 3, 1);
  EXPECT_EQ(orden(), "adbc");
  EXPECT_EQ(LetraDe(e(), 1), 'K');
  MoverPalabraDestino(e(), 1, 3);
  EXPECT_EQ(orden(), "abcd");
  MoverPalabraDestino(e(), 2, 2);
  EXPECT_EQ(orden(), "abcd");
  // A place outside the sentence is reported and nothing is written.
  MoverPalabraDestino(e(), 1, 130);
  MoverPalabraDestino(e(), -1, 0);
  EXPECT_EQ(orden(), "abcd");
  EXPECT_EQ(e()->OrigenDeDestino[120], 120);
}

TEST_F(OrdenDestino, PrepositionWriters) {
  Oracion({{"of", 'G', "de"}, {"house", 'H', "casa", 0, 2}, {"two o'clock", 'H', "dos", 0, 1, 2},
           {"one o'clock", 'H', "una"}, {"car", 'H', "coche"}, {"John", 'H', "Juan", 5}},
          -1);
  CopiarOrden();
  struct Caso {
    const char* texto;
    const char* antes;
    uint8_t codigo;
  };
  const Caso casos[] = {{"del", "el perro", 1}, {"del", "", 2},      {"de los", "losa", 5},
                        {"de los", "los", 1},   {"de la", "la", 1},   {"de", "", 1}};
  for (const Caso& c : casos) {
    e()->Salidas[1].Marca = 0;
    e()->Salidas[1].TextoInsertado.AssignPChar(c.antes);
    PonerPreposicionAntes(e(), 1, 1, c.texto);
    EXPECT_EQ(e()->Salidas[1].Marca, c.codigo) << c.texto << " / " << c.antes;
  }
  // An article request of the same number and gender counts as the article.
  e()->Salidas[1].TextoInsertado.AssignPChar("");
  FijarArticuloDePalabra(e(), 1, 1, 2);
  PonerPreposicionAntes(e(), 1, 1, "de la");
  EXPECT_EQ(e()->Salidas[1].Marca, 1);

  TSalidaDePalabra& s = e()->Salidas[0];
  PonerPreposicionAntes(e(), 0, 1, "con");
  PonerPreposicionAntes(e(), 0, 1, "junto a");
  PonerPreposicionAntes(e(), 0, 0, "mismo");
  EXPECT_STREQ(TextoDe(s.TextoInsertado), "junto a con mismo");
  EXPECT_EQ(s.ClaseDeInsercion, 30);
  PonerTextoDespues(e(), 0, 0, "b");
  PonerTextoDespues(e(), 0, 0, "a");
  PonerTextoDespues(e(), 0, 1, "c");
  EXPECT_STREQ(TextoDe(s.TextoDeSalida), "a b c");
  PonerTextoDespues(e(), 0, 2, "d");
  EXPECT_STREQ(TextoDe(s.TextoDeSalida), "d");

  PonerPreposicionAntesDeNombre(e(), 2, 1, 0);
  EXPECT_STREQ(TextoDe(e()->Salidas[2].TextoInsertado), "a las");
  PonerPreposicionAntesDeNombre(e(), 3, 1, 0);
  EXPECT_STREQ(TextoDe(e()->Salidas[3].TextoInsertado), "a la");
  PonerPreposicionAntesDeNombre(e(), 4, 0, 0);
  EXPECT_EQ(e()->Salidas[4].Marca, 2);  // del coche
  // A proper noun after a noun, not followed by "'s", gets nothing.
  PonerPreposicionAntesDeNombre(e(), 5, 1, 0);
  EXPECT_STREQ(TextoDe(e()->Salidas[5].TextoInsertado), "");
  // Only nouns take these.
  PonerPreposicionAntesDeNombre(e(), 0, 1, 0);
  EXPECT_EQ(e()->Salidas[0].ClaseDeInsercion, 70);
}

// A year before a singular noun follows it and the adjectives after it with
// "de", and the article takes the noun's gender; a figure before a plural
// noun counts it and stays.
TEST_F(OrdenDestino, AYearBeforeASingularNounFollowsItWithDe) {
  Oracion({{"the", 'I', "el"}, {"1990", 'H', "1990"}, {"war", 'H', "guerra", 0, 2, 1}}, -1);
  EXPECT_EQ(Traducir(), "La guerra de 1990");

  Nueva();
  Oracion({{"the", 'I', "el"}, {"2016", 'A', "2016", 8}, {"election", 'H', "elecci\xf3n", 0, 2, 1},
           {"presidential", 'A', "presidencial", 1}},
          -1);
  CopiarOrden();
  ColocarAnoTrasNombre(dic_.Contexto(), e());
  EXPECT_EQ(OrigenDe(e(), 1), 2);
  EXPECT_EQ(OrigenDe(e(), 2), 3);
  EXPECT_EQ(OrigenDe(e(), 3), 1);

  Nueva();
  Oracion({{"the", 'I', "el"}, {"1000", 'A', "1000", 8}, {"soldiers", 'H', "soldado", 0, 1, 2}}, -1);
  CopiarOrden();
  ColocarAnoTrasNombre(dic_.Contexto(), e());
  EXPECT_EQ(OrigenDe(e(), 1), 1);
}

TEST_F(OrdenDestino, DatesLikeMeAndTrailingComma) {
  Oracion({{"May", 'H', "mayo"}, {"5", 'A', "5", 8}}, -1);
  EXPECT_EQ(Traducir(), "5 de mayo");

  Nueva();
  Oracion({{"May", 'H', "mayo"}, {"2005", 'A', "2005", 8}}, -1);
  EXPECT_EQ(Traducir(), "Mayo del 2005");
  EXPECT_EQ(e()->Salidas[1].Marca, 2);

  // A year in words is read by its value too.
  Nueva();
  Oracion({{"May", 'H', "mayo"}, {"thousand", 'A', "mil", 8}}, -1);
  EXPECT_EQ(Traducir(), "Mayo de mil");

  Nueva();
  Oracion({{"like", 'G', "como"}, {"me", 'F', "me", 2}, {"as", 'G', "como"}, {"you", 'F', "te", 2},
           {",", ',', ","}},
          -1);
  EXPECT_EQ(Traducir(), "Como yo como tú");
  EXPECT_EQ(e()->LetrasDestino[4], '\0');

  // A question tag's answer rides on the comma: that comma stays.
  Nueva();
  Oracion({{"here", 'C', "aquí"}, {",", ',', ","}, {"is", ' ', "es"}, {"he", ' ', "él"}}, -1);
  e()->Salidas[1].TextoDeSalida.AssignString(L("o sí"));
  EXPECT_EQ(Traducir(), "Aquí, o sí");
}

// Words inside brackets get the opening sign before the first and the closing
// sign after the last, also when the run reaches the sentence's end; a word
// of the run left without a sense of its own is read by its first sense.
TEST_F(OrdenDestino, BracketedWordsGetTheirSigns) {
  auto dentro = [](TRegAcepcion& r) {
    r.MarcaEncierro = 1;
    r.SignoApertura = '(';
    r.SignoCierre = ')';
  };
  Oracion({{"he", 'F', "\xc3\xa9l", 1}, {"very", 'C', "muy", 0, 1, 1, false, dentro},
           {"tired", 'A', "cansado", 1, 1, 1, false, dentro}, {"left", 'K', "sali\xc3\xb3"}},
          -1);
  Traducir();
  EXPECT_STREQ(TextoDe(e()->Salidas[1].TextoInsertado), "(");
  EXPECT_STREQ(TextoDe(e()->Salidas[2].TextoDeSalida), ")");
  EXPECT_EQ(e()->Salidas[1].ClaseDeInsercion, 1);
  EXPECT_EQ(e()->Salidas[2].ClaseDeInsercion, 1);
  EXPECT_STREQ(TextoDe(e()->Salidas[3].TextoInsertado), "") << "the run ends before the verb";

  Nueva();
  Oracion({{"he", 'F', "\xc3\xa9l", 1}, {"left", 'K', "sali\xc3\xb3"},
           {"very", 'C', "muy", 0, 1, 1, false, dentro}, {"really", ' ', "", 0, 1, 1, false, dentro},
           {"tired", 'A', "cansado", 1, 1, 1, false, dentro}},
          -1);
  e()->AcepcionElegida[3] = kSinAcepcion;
  Traducir();
  EXPECT_STREQ(TextoDe(e()->Salidas[2].TextoInsertado), "(");
  EXPECT_STREQ(TextoDe(e()->Salidas[4].TextoDeSalida), ")") << "the run closes at the last word";
}

TEST_F(OrdenDestino, VerbTranslationSplitOverItsParticle) {
  // "start the engine up": the verb sense covers "start" and "up".
  Oracion({{"start", 'K', "poner en marcha", 0, 1, 1, false,
            [](TRegAcepcion& r) {
              r.NumeroIngles = 1;
              r.PalabrasExtra = 1;
              r.TokensCubiertos[1] = 3;
              r.Tiempo = 0;
            }},
           {"the", 'I', "el"},
           {"engine", 'H', "motor"},
           {"up", ' ', ""}},
          -1);
  OrdenarPalabrasDestino(dic_.Contexto(), e(), 0, 1);
  EXPECT_STREQ(TraduccionDe(e(), 0), "poner");
  EXPECT_STREQ(TextoDe(e()->Salidas[3].TextoInsertado), "en marcha");
  EXPECT_EQ(e()->Salidas[3].ClaseDeInsercion, 10);
  EXPECT_EQ(Texto(), "Poner el motor en marcha");
}

TEST_F(OrdenDestino, AdjectivesFollowTheirNoun) {
  Oracion({{"a", 'I', "un"}, {"good", 'A', "buen", 1}, {"man", 'H', "hombre"}});
  EXPECT_EQ(Traducir(), "Un hombre bueno");

  Nueva();
  Oracion({{"the", 'I', "el"}, {"car", 'H', "coche", 0, 1, 1, true}, {"door", 'H', "puerta", 0, 2}});
  EXPECT_EQ(Traducir(), "La puerta del coche");

  Nueva();
  Oracion({{"the", 'I', "el"},
           {"big", 'A', "grande", 1},
           {"red", 'A', "rojo", 1},
           {"houses", 'H', "casa", 0, 2, 2}});
  EXPECT_EQ(Traducir(), "Las casas rojas grandes") << "stacked adjectives: mirror order, no \"y\"";

  Nueva();
  Oracion({{"big", 'A', "grande", 1}, {"English", 'A', "inglés", 1}, {"dog", 'H', "perro"}});
  EXPECT_EQ(Traducir(), "Perro inglés grande");

  // After the article, a quantity keeps its place and "more" follows the noun.
  Nueva();
  Oracion({{"the", 'I', "el"}, {"two", 'A', "dos", 8}, {"more", 'A', "más", 5},
           {"days", 'H', "día", 0, 1, 2}});
  EXPECT_EQ(Traducir(), "Los dos días más");

  // The adjective after a coordinated pair qualifies both nouns.
  Nueva();
  Oracion({{"red", 'A', "rojo", 1},
           {"cars", 'H', "coche", 0, 1, 2},
           {"and", 'B', "y", 1},
           {"trucks", 'H', "camión", 0, 1, 2}});
  EXPECT_EQ(Traducir(), "Camiones y coches rojos");
}

// The first modifier that moves stops at a degree adverb whose qualifying
// adjective follows it, directly or over another adverb; with the clause's
// "tan" flag and a coordination, "tan" goes before each adjective only.
TEST_F(OrdenDestino, DegreeAdverbsStayWithTheirAdjectiveBehindTheHead) {
  Oracion({{"the", 'I', "el"}, {"very", 'C', "muy", 8}, {"very", 'C', "muy", 8},
           {"big", 'A', "grande", 1}, {"dog", 'H', "perro"}});
  EXPECT_EQ(Traducir(), "El perro muy muy grande");

  Nueva();
  Oracion({{"a", 'I', "un"}, {"big", 'A', "grande", 1}, {"and", 'B', "y", 1}, {"red", 'A', "rojo", 1},
           {"dog", 'H', "perro"}});
  e()->NivelesDeClausula[1].MarcoDeClausula.Dato6 = 1;
  EXPECT_EQ(Traducir(), "Un perro tan grande y tan rojo");
}

// A proper head with a noun modifier between keeps its place, unless an
// adjective of the group refers to a bar segment.
TEST_F(OrdenDestino, AnAdjectiveOfASegmentLetsAProperHeadMove) {
  for (const bool segmento : {false, true}) {
    SCOPED_TRACE(segmento);
    Nueva();
    Oracion({{"the", 'I', "el"},
             {"big", 'A', "grande", 1, 1, 1, false,
              [segmento](TRegAcepcion& r) { r.MarcaDeSegmento = segmento ? 1 : 0; }},
             {"city", 'H', "ciudad", 0, 2, 1, true},
             {"London", 'H', "Londres", 4}});
    OrdenarPalabrasDestino(dic_.Contexto(), e(), 0, 1);
    EXPECT_EQ(OrigenDe(e(), 1), segmento ? 3 : 2);
  }
}

// Noun modifiers go behind the adjectives that stay with the head, the last
// English noun first; a proper noun before a capitalised adjective keeps its
// order unless the adjective can be read as a past participle.
TEST_F(OrdenDestino, NounModifiersFollowTheAdjectives) {
  Oracion({{"the", 'I', "el"},
           {"old", 'A', "viejo", 1},
           {"bus", 'H', "autobús", 0, 1, 1, true},
           {"station", 'H', "estación", 0, 2, 1, true},
           {"door", 'H', "puerta", 0, 2}});
  EXPECT_EQ(Traducir(), "La puerta vieja de la estación del autobús");

  // A prepositional adjective ("de madera") keeps the last place, behind the
  // noun modifiers.
  Nueva();
  Oracion({{"the", 'I', "el"},
           {"wooden", 'A', "de madera", 1},
           {"kitchen", 'H', "cocina", 0, 2, 1, true},
           {"table", 'H', "mesa", 0, 2}});
  EXPECT_EQ(Traducir(), "La mesa de la cocina de madera");

  auto propio = [](TRegAcepcion& r) { r.Subcategoria = 4; };
  for (const bool participio : {false, true}) {
    SCOPED_TRACE(participio);
    Nueva();
    const int32_t a = o_->Palabra(
        "Lost", participio ? std::vector<AcepcionDePrueba>{{.Letra = 'A', .Traduccion = "perdido", .Subcategoria = 1},
                                                          {.Letra = 'A', .Traduccion = "perdido", .Subcategoria = 1, .Tiempo = 20}}
                           : std::vector<AcepcionDePrueba>{{.Letra = 'A', .Traduccion = "perdido", .Subcategoria = 1}});
    o_->Confirmar(a, 'A', 0);
    const int32_t n = o_->Palabra("John", {{.Letra = 'H', .Traduccion = "John", .Subcategoria = 4,
                                            .Genero = 1, .Numero = 1, .Ingles = "John",
                                            .Ajustar = [&](TRegAcepcion& r) { propio(r); r.MarcaAdjunto = 1; }}});
    o_->Confirmar(n, 'H', 0);
    o_->Confirmar(o_->Palabra("sleeps", {{.Letra = 'K', .Traduccion = "duerme"}}), 'K', 0);
    o_->AbrirNivel(0, 0);
    e()->AnalisisIniciado = 1;
    EXPECT_EQ(Traducir(), participio ? "John perdido duerme" : "El perdido John duerme");
  }
}

TEST_F(OrdenDestino, CopulaPredicateAgrees) {
  Oracion({{"the", 'I', "el"},
           {"old", 'A', "viejo", 1},
           {"house", 'H', "casa", 0, 2},
           {"is", 'K', "ser", 0, 2, 1, false,
            [](TRegAcepcion& r) {
              r.NumeroTraduccion = 25;
              r.Tiempo = 1;
              r.Persona = 3;
            }},
           {"white", 'A', "blanco", 1}});
  e()->NivelesDeClausula[1].PosicionesDeNivel = {3, 4};
  EXPECT_EQ(Traducir(), "La casa vieja es blanca");
  // The copula, not word 1, is the main verb.
  EXPECT_EQ(e()->PosicionVerboPrincipal, 3);

  Nueva();
  Oracion({{"the", 'I', "el"},
           {"girls", 'H', "chica", 0, 2, 2},
           {"are", 'K', "ser", 0, 2, 2, false,
            [](TRegAcepcion& r) {
              r.NumeroTraduccion = 25;
              r.Tiempo = 1;
              r.Persona = 3;
            }},
           {"tall", 'A', "alto", 1}});
  e()->NivelesDeClausula[1].PosicionesDeNivel = {2, 3};
  EXPECT_EQ(Traducir(), "Las chicas son altas");

  // "are" after a subject the verb still holds as singular (person 3,
  // number 1): the plural person makes the predicate plural too.
  Nueva();
  Oracion({{"the", 'I', "el"},
           {"books", 'H', "libro", 0, 1, 2},
           {"are", 'K', "ser", 0, 1, 1, false,
            [](TRegAcepcion& r) {
              r.NumeroTraduccion = 25;
              r.Tiempo = 1;
              r.Persona = 3;
            }},
           {"new", 'A', "nuevo", 1}});
  e()->NivelesDeClausula[1].PosicionesDeNivel = {2, 3};
  EXPECT_EQ(Traducir(), "Los libros son nuevos");
}

TEST_F(OrdenDestino, DeterminersPronounsAndReflexives) {
  Oracion({{"all", 'A', "todo", 2},
           {"the", 'I', "el"},
           {"they", 'F', "ellos", 1},
           {"they", 'F', "ellos", 1, 1, 1, false, [](TRegAcepcion& r) { r.PosicionInglesa = -113; }},
           {"his own", 'F', "lo suyo", 3},
           {"both", 'A', "ambos", 8},
           {"herself", 'C', "ella misma"},
           {"cars", 'H', "coche", 0, 1, 2}},
          -1);
  CopiarOrden();
  ConcordarPalabraDestino(dic_.Contexto(), e(), 0, 2, 2, 0, 0);
  EXPECT_STREQ(TraduccionDe(e(), 0), "todas");
  ConcordarPalabraDestino(dic_.Contexto(), e(), 1, 2, 1, 0, 0);
  EXPECT_STREQ(TraduccionDe(e(), 1), "los");
  ConcordarPalabraDestino(dic_.Contexto(), e(), 2, 2, 2, 0, 0);
  EXPECT_STREQ(TraduccionDe(e(), 2), "ellas");
  ConcordarPalabraDestino(dic_.Contexto(), e(), 3, 2, 2, 0, 0);
  EXPECT_STREQ(TraduccionDe(e(), 3), "ellos");  // not from the dictionary
  ConcordarPalabraDestino(dic_.Contexto(), e(), 4, 1, 1, 0, 0);
  EXPECT_STREQ(TraduccionDe(e(), 4), "el suyo");
  ConcordarPalabraDestino(dic_.Contexto(), e(), 5, 1, 2, 0, 0);
  EXPECT_EQ(LetraDe(e(), 5), ' ');
  ConcordarPalabraDestino(dic_.Contexto(), e(), 6, 1, 0, 0, 1);
  EXPECT_STREQ(TraduccionDe(e(), 6), "misma");
  // Gender 3 is masculine and number 0 singular; "the" before "agua".
  ConcordarPalabraDestino(dic_.Contexto(), e(), 1, 0, 3, 0, 0);
  EXPECT_STREQ(TraduccionDe(e(), 1), "el");
  ConcordarPalabraDestino(dic_.Contexto(), e(), 1, 1, 2, 1, 0);
  EXPECT_STREQ(TraduccionDe(e(), 1), "el");
  // "all" before "the" + plural noun takes the class of "todos los".
  ConcordarPalabraDestino(dic_.Contexto(), e(), 0, 2, 1, 0, 0);
  uint8_t n = 0, g = 0, m = 0;
  EXPECT_TRUE(ObtenerGeneroNumeroDestino(e(), 7, n, g, m));
  EXPECT_EQ(n, 2);
  EXPECT_FALSE(ObtenerGeneroNumeroDestino(e(), 0, n, g, m));
  // Out of the target order nothing happens.
  ConcordarPalabraDestino(dic_.Contexto(), e(), 40, 2, 2, 0, 0);
}

// "the" that no gendered word gives a gender stays the neuter "lo" before an
// adjective, but before a figure it is masculine: "el 2016", not "lo 2016".
TEST_F(OrdenDestino, TheBeforeAFigureIsNeverNeuter) {
  for (const char* siguiente : {"2016", "bueno"}) {
    Nueva();
    Oracion({{"the", 'I', "el"}, {siguiente, 'A', siguiente, 8}}, -1);
    CopiarOrden();
    ConcordarPalabraDestino(dic_.Contexto(), e(), 0, 1, 0, 0, 0);
    EXPECT_STREQ(TraduccionDe(e(), 0), siguiente[0] == '2' ? "el" : "lo") << siguiente;
  }
}

// A cardinal that ends in "uno" is cut before a masculine noun, and keeps its
// form where no noun follows ("el \xfanico uno en problemas").
TEST_F(OrdenDestino, ACardinalInUnoIsCutBeforeAMasculineNoun) {
  struct Caso {
    const char* cardinal;
    char siguiente;
    uint8_t numero;
    uint8_t genero;
    const char* esperada;
  };
  for (const Caso& c : {Caso{"uno", 'H', 1, 1, "un"}, Caso{"veintiuno", 'H', 2, 1, "veinti\xfan"},
                        Caso{"treinta y uno", 'A', 2, 1, "treinta y un"}, Caso{"uno", 'G', 1, 1, "uno"},
                        Caso{"uno", 'H', 1, 2, "una"}}) {
    Nueva();
    Oracion({{"one", 'A', c.cardinal, 8}, {"next", c.siguiente, "perro"}}, -1);
    CopiarOrden();
    ConcordarPalabraDestino(dic_.Contexto(), e(), 0, c.numero, c.genero, 0, 0);
    EXPECT_STREQ(TraduccionDe(e(), 0), c.esperada) << c.cardinal << " " << c.siguiente;
  }
}

// "de ojos azules" names a part with its own noun: a feminine plural head
// ("chicas") changes neither, where a plain adjective agrees.
TEST_F(OrdenDestino, AnAdjectiveBuiltOnItsOwnNounKeepsThatNounsAgreement) {
  Oracion({{"blue-eyed", 'A', "ojos", 11, 1, 1, false,
            [](TRegAcepcion& r) {
              r.MarcaCompuesto1 = 1;
              r.TextoPrevio.AssignPChar("de");
              r.TextoAdicional.AssignPChar("azules");
            }},
           {"tall", 'A', "alto", 11}},
          -1);
  CopiarOrden();
  for (int32_t k : {0, 1}) ConcordarPalabraDestino(dic_.Contexto(), e(), k, 2, 2, 0, 0);
  EXPECT_STREQ(TraduccionDe(e(), 0), "ojos");
  EXPECT_STREQ(TraduccionDe(e(), 1), "altas");
}

// A further text that agrees is made plural with the noun's own plural type:
// type 4 lets a word in -s change.
TEST_F(OrdenDestino, AnAgreeingFurtherTextTakesTheNounsPluralType) {
  for (const uint8_t tipo : {0, 4}) {
    Nueva();
    Oracion({{"demigods", 'H', "semi", 0, 1, 2, false, [tipo](TRegAcepcion& r) {
                r.TextoAdicional.AssignPChar("dios");
                r.AdicionalConcuerda = 1;
                r.TipoPlural = tipo;
              }}});
    Traducir();
    const TRegAcepcion* r = RegistroDestino(e(), 0);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(TextoDe(r->TextoAdicional), tipo == 4 ? "dioses" : "dios") << int{tipo};
  }
}

TEST_F(OrdenDestino, AllTheBeforeAPluralNoun) {
  Oracion({{"all", 'A', "todo", 2}, {"the", 'I', "el"}, {"girls", 'H', "chica", 0, 2, 2}});
  EXPECT_EQ(Traducir(), "Todas las chicas");
}

// The article or determiner before a quantity word agrees with the noun after it, also when
// another noun follows in the clause (it gave "un pocas cartas en casa").
TEST_F(OrdenDestino, DeterminersBeforeAQuantityAgreeWithTheNoun) {
  struct Caso {
    Pal determinante;
    const char* esperada;
  } casos[] = {
      {{"a", 'I', "un"}, "Unas pocas cartas en casa"},
      {{"the", 'I', "el"}, "Las pocas cartas en casa"},
      {{"these", 'A', "este", 2}, "Estas pocas cartas en casa"},
  };
  for (const Caso& c : casos) {
    Nueva();
    Oracion({c.determinante,
             {"few", 'A', "poco", 3},
             {"letters", 'H', "carta", 0, 2, 2},
             {"in", 'G', "en"},
             {"home", 'H', "casa", 0, 2, 1}});
    EXPECT_EQ(Traducir(), c.esperada) << c.determinante.token;
  }
}

// A cardinal before a feminine noun changes only in "-cientos" and "uno".
TEST_F(OrdenDestino, CardinalsBeforeAFeminineNoun) {
  const std::pair<const char*, const char*> casos[] = {
      {"cinco", "Cinco chicas"},
      {"dos", "Dos chicas"},
      {"doscientos", "Doscientas chicas"},
      {"veintiuno", "Veintiuna chicas"},
      {"cinco mil millones de", "Cinco mil millones de chicas"},
  };
  for (const auto& [numero, esperada] : casos) {
    Nueva();
    Oracion({{"five", 'A', numero, 8}, {"girls", 'H', "chica", 0, 2, 2}});
    EXPECT_EQ(Traducir(), esperada) << numero;
  }
}

TEST_F(OrdenDestino, PendingRelativeText) {
  // "the man whom I saw": clause 2 starts after "whom" with the text "a".
  Oracion({{"the", 'I', "el"},
           {"man", 'H', "hombre"},
           {"whom", 'F', "que", 9},
           {"I", 'F', "yo", 1},
           {"saw", 'K', "ver"}},
          -1);
  o_->AbrirNivel(0, 0);
  e()->NivelesDeClausula[1].FinDeClausula = 2;
  e()->NivelesDeClausula[1].MarcaDeNivel = 1;
  o_->AbrirNivel(3, 99);
  TNivelDeClausula& n2 = e()->NivelesDeClausula[2];
  n2.MarcoDeClausula.MarcaDeArticulo = 1;
  n2.TextoDeNivel.AssignPChar("con el");
  CopiarOrden();
  uint8_t primera = 1;
  AplicarReglasDeClausulaDestino(dic_.Contexto(), e(), 2, 0, primera);
  EXPECT_STREQ(TraduccionDe(e(), 2), "quien");
  EXPECT_STREQ(TextoDe(e()->Salidas[2].TextoInsertado), "con");
  EXPECT_STREQ(TextoDe(n2.TextoDeNivel), "");
  EXPECT_EQ(n2.MarcoDeClausula.MarcaDeArticulo, 0);

  // A pending "del" before a relative "que" of a personal antecedent: de quien.
  e()->Salidas[3].TextoInsertado.AssignPChar("que");
  n2.MarcoDeClausula.MarcaDeArticulo = 1;
  n2.MarcoDeClausula.Posicion = 3;
  n2.TextoDeNivel.AssignPChar("del");
  AplicarReglasDeClausulaDestino(dic_.Contexto(), e(), 2, 0, primera);
  EXPECT_EQ(TextoPalabra(3), "de quien yo");
}

// A head that asks for the article gets it at the cardinal before it only when it is a
// percentage ("el diez por ciento de los votantes"); a counted noun keeps the bare number ("dos
// libros"), and a head asking for no article gets none.
TEST_F(OrdenDestino, APercentageTakesTheArticleItsCardinalWouldNot) {
  struct Caso {
    const char* nucleo;
    uint8_t marca;
    uint8_t articulo;
  } casos[] = {{"percent", 1, 1}, {"%", 11, 1}, {"books", 1, 0}, {"percent", 0, 0}};
  for (const Caso& c : casos) {
    Nueva();
    const uint8_t marca = c.marca;
    Oracion({{"ten", 'A', "diez", 8},
             {c.nucleo, 'H', "por ciento", 2, 1, 1, false,
              [marca](TRegAcepcion& r) { r.MarcaDeOrden = marca; }}},
            -1);
    CopiarOrden();
    FijarArticuloDeNucleo(e(), 0, 1, 1, 1);
    EXPECT_EQ(e()->MarcasDeDestino1[0], c.articulo) << c.nucleo << " " << int{c.marca};
    if (c.articulo != 0) {
      EXPECT_EQ(e()->MarcasDeDestino2[0], 1);
      EXPECT_EQ(e()->MarcasDeDestino3[0], 1);
    }
  }
}

TEST_F(OrdenDestino, PersonalAInCoordinatedObjects) {
  Oracion({{"John", 'H', "Juan", 5}, {",", ',', ","}, {"Mary", 'H', "María", 5, 2},
           {"and", 'B', "y", 1}, {"Peter", 'H', "Pedro", 5}},
          99);
  e()->NivelesDeClausula[1].MarcoDeClausula.Dato2 = 1;
  EXPECT_EQ(Traducir(), "Juan, a María y a Pedro");
}

TEST_F(OrdenDestino, HeadingTestReadsTheFormatRecords) {
  Oracion({{"Contents", 'H', "contenido"}}, -1);
  CopiarOrden();
  EXPECT_FALSE(EsOracionTitulo(e()));  // no format records
  TRegistroDeFormato palabra{.Estilos = 1, .Tamano = 16};
  TRegistroDeFormato antes{.Estilos = 0, .Tamano = 10};
  TRegistroDeFormato despues{.Estilos = 0, .Tamano = 10};
  TRegistroDeFormato propio{};
  TColeccion formatos(5, 2);
  for (TRegistroDeFormato* r : {&palabra, &antes, &despues, &propio}) formatos.Agregar(r);
  e()->ListaDeFormatos = &formatos;
  // One capitalised token, a bold word between plain paragraphs, larger type.
  EXPECT_TRUE(EsOracionTitulo(e()));
  FijarArticuloDePalabra(e(), 0, 1, 1);
  EXPECT_EQ(e()->MarcasDeDestino1[0], 0);
  propio.Indicadores[6] = 1;
  EXPECT_FALSE(EsOracionTitulo(e()));
  e()->ListaDeFormatos = nullptr;
  formatos.Vaciar();
}

TEST(ClauseRuleTexts, ArticlesRelativesAndQuien) {
  struct Caso {
    const char* antes;
    const char* despues;
  };
  const Caso articulos[] = {{"del que", "de que"}, {"al que", "a que"}, {"con la", "con"},
                            {"por los", "por"},    {"junto al lado", "junto al lado"},
                            {"con", "con"},        {"del", "de"},
                            // Words that merely start with "del"/"al" keep their letters.
                            {"delante de", "delante de"}, {"alrededor de", "alrededor de"}};
  for (const Caso& c : articulos) {
    TTira t(1, 1);
    t.AssignPChar(c.antes);
    QuitarArticuloDeTexto(t);
    EXPECT_STREQ(TextoDe(t), c.despues) << c.antes;
  }

  OracionDePrueba o;
  o.Palabra("x", {{.Letra = 'H'}});
  TRegGlobalIng* e = o.Estado();
  struct Quien {
    const char* antes;
    uint8_t codigo;
    const char* despues;
    uint8_t codigoDespues;
  };
  const Quien quienes[] = {{"que", 5, "quienes", 1},        {"que", 0, "quien", 0},
                           {"el que", 0, "quien", 0},       {"del que", 0, "de quien", 0},
                           {"al que", 0, "a quien", 0},     {"las que", 0, "quienes", 0},
                           {"con la que", 0, "con quien", 0}, {"por el que vive", 0, "por quien vive", 0},
                           {"cuyo", 0, "cuyo", 0}};
  for (const Quien& q : quienes) {
    e->Salidas[0].TextoInsertado.AssignPChar(q.antes);
    e->Salidas[0].Marca = q.codigo;
    CambiarQueAQuien(e, 0);
    EXPECT_STREQ(TextoDe(e->Salidas[0].TextoInsertado), q.despues) << q.antes;
    EXPECT_EQ(e->Salidas[0].Marca, q.codigoDespues) << q.antes;
  }
  for (const char* si : {"que", "Quien", "con quien", "que lo", "de los que"}) {
    e->Salidas[0].TextoInsertado.AssignPChar(si);
    EXPECT_TRUE(EsRelativoQueOQuien(e, 0)) << si;
  }
  for (const char* no : {"a queso que", "cuyo", ""}) {
    e->Salidas[0].TextoInsertado.AssignPChar(no);
    EXPECT_FALSE(EsRelativoQueOQuien(e, 0)) << no;
  }
}

TEST_F(OrdenDestino, OutputTextOfWords) {
  auto pronombre = [](const char* ingles) {
    return [ingles](TRegAcepcion& r) { r.TextoIngles.AssignPChar(ingles); };
  };
  Oracion({{"you", 'F', "tú", 1},
           {"yours", 'A', "tuyos", 3},
           {"you", 'F', "ustedes", 1},
           {"your", 'A', "su", 3, 1, 1, false, pronombre("your")},
           {"his", 'A', "su", 3, 1, 1, false, pronombre("his")},
           {"[...]", 'H', "[...]", 0, 1, 1, false,
            [](TRegAcepcion& r) { r.TextoAnexo2.AssignPChar("Dr. Who. Ends"); }}},
          -1);
  CopiarOrden();
  EXPECT_EQ(TextoPalabra(0, 1), "Usted");
  EXPECT_EQ(TextoPalabra(1, 1), "suyos");
  EXPECT_EQ(TextoPalabra(2, 0), "vosotros");
  EXPECT_EQ(TextoPalabra(3, 0), "tu");
  EXPECT_EQ(TextoPalabra(4, 0), "su");
  EXPECT_EQ(TextoPalabra(5, 0), "[Dr. Who. Ends]");
  TTira t(1, 1);
  EXPECT_FALSE(ConstruirTextoDeSalidaPalabra(dic_.Contexto(), e(), 6, t, 1, 0));
}

TEST_F(OrdenDestino, InsertedTextQuestionsAndContractions) {
  auto verbo = [](uint8_t tiempo, uint8_t objeto, uint8_t negado) {
    return [=](TRegAcepcion& r) {
      r.Tiempo = tiempo;
      r.Persona = 3;
      r.ClaseDeComplemento1 = objeto;
      r.ModoDePersona = negado;
    };
  };
  Oracion({{"eaten", 'K', "comer", 0, 1, 1, false, verbo(10, 0, 0)},
           {"seen", 'K', "ver", 0, 1, 1, false, verbo(10, 8, 1)},
           {"likes", 'K', "gustar", 0, 1, 1, false, verbo(1, 1, 0)},
           {"gone", ' ', ""},
           {"to", 'G', "a"},
           {"the", 'I', "el"},
           {"of", 'G', "de"}},
          -1);
  CopiarOrden();
  e()->AnalisisIniciado = 1;
  e()->Salidas[0].TextoAdicional.AssignPChar("siempre");
  e()->Salidas[1].TextoAdicional.AssignPChar("nunca");
  e()->Salidas[2].TextoAdicional.AssignPChar("mucho");
  EXPECT_EQ(TextoPalabra(0), "Ha siempre comido");
  EXPECT_EQ(TextoPalabra(1), "no lo ha nunca visto");
  EXPECT_EQ(TextoPalabra(2), "me gusta");
  // Word 0 of a question starts with "¿" and a capital.
  e()->EsPregunta = 2;
  EXPECT_EQ(TextoPalabra(0), "¿Ha siempre comido");
  // The left-out word with mark 10 still shows its text before.
  e()->Salidas[3].ClaseDeInsercion = 10;
  e()->Salidas[3].TextoInsertado.AssignPChar("ya");
  EXPECT_EQ(TextoPalabra(3), "ya");
  e()->Salidas[3].ClaseDeInsercion = 0;
  EXPECT_EQ(TextoPalabra(3), "");
  // "a el" and "de el " contract in a word text.
  e()->Salidas[5].TextoInsertado.AssignPChar("a");
  EXPECT_EQ(TextoPalabra(5), "al");
  e()->Salidas[6].TextoDeSalida.AssignPChar("el coche");
  EXPECT_EQ(TextoPalabra(6), "del coche");
}

// A left-out first word that shows only its text before it is the first shown
// word: that text takes the sentence's capital.
TEST_F(OrdenDestino, ALeftOutFirstWordShowingItsTextTakesTheCapital) {
  Oracion({{"gone", ' ', ""}, {"now", 'C', "ahora"}}, -1);
  CopiarOrden();
  e()->AnalisisIniciado = 1;
  e()->Salidas[0].ClaseDeInsercion = 10;
  e()->Salidas[0].TextoInsertado.AssignPChar("ya");
  EXPECT_EQ(TextoPalabra(0), "Ya");
  EXPECT_EQ(TextoPalabra(1), "ahora");
}

// A first word that writes nothing (a subject pronoun left unsaid) leaves the
// opening mark glued to the next word: "¡Duermen!", not "¡ Duermen!".
TEST_F(OrdenDestino, TheOpeningMarkJoinsTheFirstWordThatWritesSomething) {
  Oracion({{"they", 'F', "", 1}, {"now", 'C', "ahora"}}, -1);
  CopiarOrden();
  e()->TerminaEnExclamacion = 1;
  EXPECT_EQ(Texto(), "¡ahora");
  e()->TerminaEnExclamacion = 0;
  e()->EsPregunta = 2;
  EXPECT_EQ(Texto(), "¿ahora");
  // A left-out first word (the fronted auxiliary of "Has the man seen it?")
  // still writes the mark; the next word is the first shown one.
  Nueva();
  Oracion({{"have", ' ', ""}, {"now", 'C', "ahora"}}, -1);
  CopiarOrden();
  e()->EsPregunta = 2;
  EXPECT_EQ(Texto(), "¿Ahora");
  e()->EsPregunta = 0;
  e()->TerminaEnExclamacion = 1;
  EXPECT_EQ(Texto(), "¡Ahora");
}

TEST_F(OrdenDestino, PossessiveOfOnes) {
  // "one's" follows the person; "vosotros" reads vuestro, or su with usted.
  auto ones = [](uint8_t persona, uint8_t genero, uint8_t numero) {
    return [=](TRegAcepcion& r) {
      r.TextoIngles.AssignPChar("do one's");
      r.Tiempo = 1;
      r.Persona = persona;
      r.Genero = genero;
      r.Numero = numero;
      r.NumeroTraduccion = 29;
    };
  };
  Oracion({{"do", 'K', "hacer", 1, 1, 1, false, ones(5, 1, 1)},
           {"do", 'K', "hacer", 1, 1, 1, false, ones(4, 2, 2)},
           {"do", 'K', "hacer", 1, 1, 1, false, ones(1, 1, 1)}},
          -1);
  CopiarOrden();
  EXPECT_EQ(TextoPalabra(1), "hacemos nuestras");
  EXPECT_EQ(TextoPalabra(2), "hago mi");
  EXPECT_EQ(TextoPalabra(0), "Hacéis vuestro");
  e()->TratamientoFormal = 1;
  EXPECT_EQ(TextoPalabra(0), "Hacéis su");
}

TEST(OutputTextHelpers, RepeatedFirstWord) {
  struct Caso {
    const char* antes;
    const char* despues;
  };
  const Caso casos[] = {{"no no", "no "},     {"la la casa", "la  casa"}, {"La la", "La "},
                        {"las la", "las la"}, {"casa", "casa"},           {"casa ", "casa "}};
  for (const Caso& c : casos) {
    TTira t(1, 1);
    t.AssignPChar(c.antes);
    QuitarPrimeraPalabraRepetida(t);
    EXPECT_STREQ(TextoDe(t), c.despues) << c.antes;
  }
}

}  // namespace
}  // namespace parlino
