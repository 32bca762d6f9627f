#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/english_spanish/word_order/AdjectivePlacement.h"
#include "qtxpro/engine/english_spanish/word_order/AdverbSeries.h"
#include "qtxpro/engine/english_spanish/word_order/ComparisonClauses.h"
#include "qtxpro/engine/english_spanish/word_order/CopulaPredicateAgreement.h"
#include "qtxpro/engine/english_spanish/word_order/OfHowVerbFirst.h"
#include "qtxpro/engine/english_spanish/word_order/OrderPreparation.h"
#include "qtxpro/engine/english_spanish/word_order/SegmentPlacement.h"
#include "qtxpro/engine/english_spanish/word_order/TargetOrderQueries.h"
#include "qtxpro/engine/english_spanish/word_order/VerbFirstClause.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/TargetOrderFixture.h"

namespace parlino {
namespace {

using prueba::Pal;

void Verbo(TRegAcepcion& r) { r.MarcaDeClausula = 1; }
void Extendido(TRegAcepcion& r) { r.PalabrasExtra = 1; }

class ReglasDeOrden : public prueba::OrdenDestino {
 protected:
  // The source words of the target order, as a string of their numbers.
  std::string Orden() {
    std::string s;
    for (int32_t k = 0; k < ContarPalabrasDestino(e()); ++k) s += std::to_string(OrigenDe(e(), k));
    return s;
  }
};

TEST_F(ReglasDeOrden, QuestionVerbTakesTheAuxiliarysPlace) {
  struct Caso {
    const char* nombre;
    const char* sujeto;
    const char* traduccion;
    uint8_t sub;
    void (*marca)(TRegAcepcion&);
    const char* orden;
  };
  const Caso casos[] = {
      {"one-word translation", "you", "nadar", 9, Verbo, "2103"},
      {"no one as subject", "no one", "nadar", 9, Verbo, "0123"},
      {"two-word translation", "you", "cuidar de", 1, Verbo, "0123"},
      {"verb of subcategory 7", "you", "nadar", 7, Verbo, "0123"},
      {"verb outside a closed clause", "you", "nadar", 9, nullptr, "0123"},
  };
  for (const Caso& c : casos) {
    Nueva();
    Clausula({{"can", ' ', "poder"},
              {c.sujeto, 'F', "t\xc3\xba", 1},
              {"swim", 'K', c.traduccion, c.sub, 1, 1, false, c.marca},
              {"?", 'N', "?"}});
    AdelantarVerboEnInversion(e());
    EXPECT_EQ(Orden(), c.orden) << c.nombre;
    if (std::string(c.orden) == "2103") {
      EXPECT_EQ(LetraDe(e(), 0), 'K');
      EXPECT_EQ(LetraDe(e(), 2), ' ');
    }
  }
  // The last of several auxiliaries gives its place ("will you have gone").
  Nueva();
  Clausula({{"will", ' ', ""}, {"you", 'F', "t\xc3\xba", 1}, {"have", ' ', ""},
            {"gone", 'K', "ir", 9, 1, 1, false, Verbo}});
  AdelantarVerboEnInversion(e());
  EXPECT_EQ(Orden(), "0132");
}

TEST_F(ReglasDeOrden, AdverbsAfterAVerbThatSpansWords) {
  // One-word translation: "very" becomes "mucho".
  Clausula({{"like", 'K', "gustar", 1, 1, 1, false, Extendido},
            {"very", 'C', "muy"},
            {"much", 'C', "mucho"},
            {".", 'N', "."}});
  TraducirAdverbiosTrasVerbo(nullptr, e());
  EXPECT_EQ(T(1), "mucho");
  EXPECT_EQ(LetraDe(e(), 1), 'C');

  // Several words: the adverbs join the verb's text and leave as words.
  struct Caso {
    const char* traduccion;
    const char* adverbio1;
    const char* adverbio2;
    const char* texto;
  };
  const Caso casos[] = {
      {"saber nadar", "very", "often", "muy bien a menudo"},
      {"cuidar de", "too", "often", "demasiado a menudo"},
      {"cuidar de", "much", "often", "demasiado a menudo"},
      {"saber nadar", "too", "often", " a menudo"},
      {"saber ir", "very", "often", "muy bien a menudo"},  // a two-letter infinitive counts
  };
  for (const Caso& c : casos) {
    Nueva();
    Clausula({{"know", 'K', c.traduccion, 1, 1, 1, false, Extendido},
              {c.adverbio1, 'C', "muy"},
              {c.adverbio2, 'C', "a menudo"},
              {".", 'N', "."}});
    TraducirAdverbiosTrasVerbo(nullptr, e());
    EXPECT_EQ(TextoDe(e()->Salidas[0].TextoAdicional), std::string(c.texto)) << c.adverbio1;
    for (int32_t k : {1, 2}) {
      EXPECT_EQ(LetraDe(e(), k), ' ');
      EXPECT_EQ(e()->LetrasAsignadas[k], ' ');
      EXPECT_EQ(e()->AcepcionElegida[k], 0);
    }
  }
  // A verb whose sense covers only itself is left alone.
  Nueva();
  Clausula({{"like", 'K', "gustar", 1}, {"very", 'C', "muy"}, {".", 'N', "."}});
  TraducirAdverbiosTrasVerbo(nullptr, e());
  EXPECT_EQ(T(1), "muy");
}

// Before the noun of a verb-and-noun translation "very" and "too" are
// quantities agreeing with that noun (the bundled lexicon gives its gender):
// "hace mucho frio", "tengo demasiada sed"; "demasiado" for "very" said "too".
TEST_F(ReglasDeOrden, VeryBeforeTheNounOfAVerbAndNounIsMuchoAgreeingWithIt) {
  prueba::DiccionarioDePrueba diccionario{prueba::DiccionarioDePrueba::Carpeta(true)};
  ASSERT_TRUE(diccionario.Abierto());
  const struct {
    const char* traduccion;
    const char* adverbio;
    const char* texto;
  } kCasos[] = {{"hacer fr\xc3\xado", "very", "mucho"},   {"hacer fr\xc3\xado", "much", "mucho"},
                {"tener sed", "very", "mucha"},           {"tener sed", "too", "demasiada"},
                {"hacer fr\xc3\xado", "too", "demasiado"}, {"cuidar de", "very", "demasiado"},
                {"saber nadar", "very", "muy bien"}};
  for (const auto& c : kCasos) {
    Nueva();
    Clausula({{"be", 'K', c.traduccion, 9, 1, 1, false, Extendido},
              {c.adverbio, 'C', "muy"},
              {".", 'N', "."}});
    TraducirAdverbiosTrasVerbo(diccionario.Contexto(), e());
    EXPECT_EQ(TextoDe(e()->Salidas[0].TextoAdicional), std::string(c.texto)) << c.traduccion << " " << c.adverbio;
  }
}

TEST_F(ReglasDeOrden, APredicateAdjectiveAgreesWithTheCopulasPersonAndGender) {
  // "the girls are tall": "are" makes person 3 plural; the predicate takes
  // the verb's gender. The copula is recorded as the main verb and the verb
  // after the subject once a predicate adjective is met.
  const auto presente = [](TRegAcepcion& r) {
    r.Persona = 3;
    r.Tiempo = 1;
  };
  Clausula({{"the", 'I', "la", 1, 2, 2},
            {"girls", 'H', "chica", 0, 2, 2},
            {"are", 'K', "ser", 6, 2, 1, false, presente},
            {"tall", 'A', "alto", 1},
            {".", 'N', "."}});
  ConcordarPredicadoDeCopula(dic_.Contexto(), e(), 1, 2, 3);
  EXPECT_EQ(T(3), "altas");
  EXPECT_EQ(e()->FuncionDePalabra2[3], 'D');
  EXPECT_EQ(e()->PosicionVerboPrincipal, 2);
  EXPECT_EQ(e()->VerboDeClausula, 2);
}

TEST_F(ReglasDeOrden, VerbGenderIsCarriedToNounsOfBothGenders) {
  auto ambos = [](TRegAcepcion& r) {
    r.GeneroTraduccion = 4;
    r.MarcaAdjunto = 1;
  };
  // A feminine verb of subcategory 6 ("she became a doctor"): the noun of
  // both genders becomes feminine; a preposition in between stops it.
  for (bool preposicion : {false, true}) {
    Nueva();
    if (preposicion) {
      Clausula({{"became", 'K', "hacerse", 6, 2},
                {"in", 'G', "en"},
                {"doctor", 'H', "m\xc3\xa9" "dico", 0, 1, 1, false, ambos}});
    } else {
      Clausula({{"became", 'K', "hacerse", 6, 2},
                {"a", 'I', "un"},
                {"doctor", 'H', "m\xc3\xa9" "dico", 0, 1, 1, false, ambos}});
    }
    PropagarGeneroDeVerbo(e());
    EXPECT_EQ(o_->Sentido(2, 0).Genero, preposicion ? 1 : 2) << preposicion;
  }
  // A verb of another subcategory carries nothing.
  Nueva();
  Clausula({{"saw", 'K', "ver", 1, 2}, {"doctor", 'H', "m\xc3\xa9" "dico", 0, 1, 1, false, ambos}});
  PropagarGeneroDeVerbo(e());
  EXPECT_EQ(o_->Sentido(1, 0).Genero, 1);
}

TEST_F(ReglasDeOrden, SaidToClauses) {
  // "he is said to be rich": clause 2 starts at "said".
  Clausula({{"he", 'F', "\xc3\xa9l", 1},
            {"be", ' ', ""},
            {"said", 'K', "decir", 1},
            {"to", ' ', ""},
            {"be", 'K', "ser", 1},
            {"rich", 'A', "rico", 1}});
  SegundaClausula(2, 13);
  ReordenarSeDiceQue(e(), 2);
  EXPECT_EQ(Orden(), "120345");
  EXPECT_EQ(TextoDe(e()->Salidas[1].TextoInsertado), std::string("se"));
  EXPECT_EQ(TextoDe(e()->Salidas[1].TextoDeSalida), std::string("que"));

  // Without the be ... to pattern the clause is set off by dashes.
  Nueva();
  Clausula({{"he", 'F', "\xc3\xa9l", 1}, {"said", 'K', "decir", 1}, {"it", 'F', "lo", 1}});
  SegundaClausula(1, 13);
  ReordenarSeDiceQue(e(), 2);
  EXPECT_EQ(Orden(), "012");
  EXPECT_EQ(TextoDe(e()->Salidas[1].TextoInsertado), std::string("- se"));
  EXPECT_EQ(TextoDe(e()->Salidas[1].TextoDeSalida), std::string("-"));
}

TEST_F(ReglasDeOrden, OfPhraseFollowsItsNoun) {
  // "the capital big of Spain is" (the placement left the adjective after
  // the noun): "of Spain" goes back behind the noun.
  Clausula({{"the", 'I', "el"},
            {"capital", 'H', "capital", 0, 2},
            {"big", 'A', "grande", 1},
            {"of", 'G', "de"},
            {"Spain", 'H', "Espa\xc3\xb1" "a", 0, 2, 1, true},
            {"is", 'K', "ser", 1}});
  SegundaClausula(3, 8, 4);
  MoverFraseConOf(e(), 2);
  EXPECT_EQ(Orden(), "013425");

  // A proper noun right after the first word, or an open clause: no move.
  for (bool abierta : {false, true}) {
    Nueva();
    Clausula({{"the", 'I', "el"},
              {"capital", 'H', "capital", 0, 2},
              {",", ',', ","},
              {"of", 'G', "de"},
              {"Paris", 'H', "Par\xc3\xads", abierta ? uint8_t{0} : uint8_t{4}, 1, 1, true},
              {"is", 'K', "ser", 1}});
    SegundaClausula(3, 8, abierta ? kFinDeClausulaAbierta : 5);
    MoverFraseConOf(e(), 2);
    EXPECT_EQ(Orden(), "012345") << abierta;
  }
}

TEST_F(ReglasDeOrden, HowWithAdjectives) {
  // "how very big it is": adverb and adjective are passed, the last word of
  // the clause comes after them.
  Clausula({{"know", 'K', "saber", 3},
            {"how", 'C', "c\xc3\xb3mo"},
            {"very", 'C', "muy"},
            {"big", 'A', "grande", 1},
            {"it", 'F', "ello", 1},
            {"is", 'K', "ser", 1}});
  SegundaClausula(1, 22, 5);
  OrdenarHowAdjetivo(dic_.Contexto(), e(), 2);
  EXPECT_EQ(Orden(), "012354");

  // "how big a house": article and noun come first, "how" becomes "tan".
  Nueva();
  Clausula({{"how", 'C', "c\xc3\xb3mo", 8},
            {"big", 'A', "grande", 1},
            {"a", 'I', "un"},
            {"house", 'H', "casa", 0, 2},
            {".", 'N', "."}});
  e()->NivelesDeClausula[1].FinDeClausula = 3;
  OrdenarHowAdjetivo(dic_.Contexto(), e(), 1);
  EXPECT_EQ(Orden(), "23014");
  EXPECT_EQ(T(2), "tan");

  // "how big a house it is": the clause is "it is", after the noun the adjective is fronted
  // with; its verb goes before that noun, after the adjective. Without "how" before the
  // adjective, or without the article, the verb goes to the clause start.
  struct Caso {
    const char* how;
    char articulo;
    const char* orden;
  };
  for (const Caso& c : {Caso{"how", 'I', "0126345"}, Caso{"so", 'I', "0123465"},
                        Caso{"how", 'A', "0123465"}}) {
    Nueva();
    Clausula({{"know", 'K', "saber", 3},
              {c.how, 'C', "qu\xc3\xa9 tan"},
              {"big", 'A', "grande", 11},
              {"a", c.articulo, "una", 2},
              {"house", 'H', "casa", 0, 2},
              {"it", 'F', "", 1},
              {"is", 'K', "ser", 6}});
    SegundaClausula(5, 22, 6);
    OrdenarHowAdjetivo(dic_.Contexto(), e(), 2);
    EXPECT_EQ(Orden(), c.orden) << c.how << ' ' << c.articulo;
  }

  // An open clause is left alone.
  Nueva();
  Clausula({{"how", 'C', "c\xc3\xb3mo", 8}, {"big", 'A', "grande", 1}, {"it", 'F', "ello", 1}});
  OrdenarHowAdjetivo(dic_.Contexto(), e(), 1);
  EXPECT_EQ(Orden(), "012");
}

// "How kind and patient you are!": after "qu\xc3\xa9" and its adjectives the verb
// comes before the subject (a pronoun or a noun phrase); not without the
// exclamation, nor after a "how" read "c\xc3\xb3mo", nor when an adverb stands
// where the subject would.
TEST_F(ReglasDeOrden, TheSubjectOfAnExclamationWithHowFollowsItsVerb) {
  struct Caso {
    const char* nombre;
    uint8_t exclamacion;
    const char* how;
    char sujeto;
    const char* orden;
  };
  const Caso casos[] = {
      {"exclamation", 1, "qu\xc3\xa9", 'F', "01235647"},
      {"statement", 0, "qu\xc3\xa9", 'F', "01234567"},
      {"how read as c\xc3\xb3mo", 1, "c\xc3\xb3mo", 'F', "01234567"},
      {"adverb", 1, "qu\xc3\xa9", 'C', "01234567"},
  };
  for (const Caso& c : casos) {
    Nueva();
    Clausula({{"how", 'C', c.how},
              {"kind", 'A', "amable", 1},
              {"and", 'B', "y", 1},
              {"patient", 'A', "paciente", 1},
              {"you", c.sujeto, "t\xc3\xba", 1},
              {"must", 'K', "deber", 1},
              {"be", 'K', "ser", 1},
              {"!", 'N', "!"}});
    e()->TerminaEnExclamacion = c.exclamacion;
    PosponerSujetoDeExclamacion(e());
    EXPECT_EQ(Orden(), c.orden) << c.nombre;
  }
  // A noun phrase subject goes whole, the adjective before its noun with it: "es tu madre".
  Nueva();
  Clausula({{"how", 'C', "qu\xc3\xa9"},
            {"kind", 'A', "amable", 1},
            {"your", 'A', "tu"},
            {"mother", 'H', "madre", 0, 2},
            {"is", 'K', "ser", 1},
            {"!", 'N', "!"}});
  e()->TerminaEnExclamacion = 1;
  PosponerSujetoDeExclamacion(e());
  EXPECT_EQ(Orden(), "014235");
}

// Adverbs joined by "and", one in -mente at least: the earlier ones drop -mente when the last
// keeps it, and the run goes after the verb it stands before, unless it follows a verb of its
// own ("worked hard and quickly finished") or has no conjunction.
TEST_F(ReglasDeOrden, AdverbsJoinedByAConjunctionShareTheirMenteAndFollowTheVerb) {
  struct Caso {
    const char* nombre;
    Pal antes;
    Pal primero;
    Pal union_;
    Pal ultimo;
    const char* orden;
    const char* textos;  // the translations of source words 1 to 3
  };
  const Pal el{"he", 'F', "\xc3\xa9l", 1};
  const Pal y{"and", 'B', "y", 1};
  const Pal rapida{"quickly", 'C', "r\xc3\xa1pidamente"};
  const Pal callada{"quietly", 'C', "silenciosamente"};
  const Caso casos[] = {
      {"before the verb", el, rapida, y, callada, "041235", "r\xc3\xa1pida y silenciosamente"},
      {"after a verb", {"worked", 'K', "trabajar", 1}, rapida, y, callada, "012345",
       "r\xc3\xa1pida y silenciosamente"},
      {"last without -mente", el, rapida, y, {"well", 'C', "bien"}, "041235",
       "r\xc3\xa1pidamente y bien"},
      {"first without -mente", el, {"slowly", 'C', "despacio"}, y, callada, "041235",
       "despacio y silenciosamente"},
      {"no conjunction", el, rapida, {",", ',', ","}, callada, "012345",
       "r\xc3\xa1pidamente , silenciosamente"},
      {"no -mente", el, {"slowly", 'C', "despacio"}, y, {"well", 'C', "bien"}, "012345",
       "despacio y bien"},
  };
  for (const Caso& c : casos) {
    Nueva();
    Clausula({c.antes, c.primero, c.union_, c.ultimo, {"left", 'K', "salir", 1}, {".", 'N', "."}});
    OrdenarSeriesDeAdverbiosEnMente(e());
    EXPECT_EQ(Orden(), c.orden) << c.nombre;
    std::string textos;
    for (int32_t w = 1; w <= 3; ++w) {
      const TRegAcepcion* r = RegistroDeAcepcion(e(), w, e()->AcepcionElegida[w]);
      textos += (w > 1 ? " " : "") + (r == nullptr ? std::string() : TextoDe(r->Traduccion));
    }
    EXPECT_EQ(textos, prueba::L(c.textos)) << c.nombre;
  }
  // A run of three with commas: "despacio, cuidadosa y silenciosamente".
  Nueva();
  Clausula({el, {"slowly", 'C', "despacio"}, {",", ',', ","}, rapida, y, callada,
            {"left", 'K', "salir", 1}, {".", 'N', "."}});
  OrdenarSeriesDeAdverbiosEnMente(e());
  EXPECT_EQ(Orden(), "06123457");
  EXPECT_EQ(T(4), "r\xc3\xa1pida");
}

TEST_F(ReglasDeOrden, ClauseVerbComesFirst) {
  struct Caso {
    const char* traduccion;
    uint8_t sub;
    int32_t fin;
    const char* orden;
  };
  const Caso casos[] = {
      {"trabajar", 9, 2, "201"},
      {"cuidar de", 1, 2, "012"},  // ends in a preposition
      {"trabajar", 7, 2, "012"},
      {"trabajar", 9, kFinDeClausulaAbierta, "012"},
  };
  for (const Caso& c : casos) {
    Nueva();
    Clausula({{"how", 'C', "c\xc3\xb3mo"}, {"he", 'F', "\xc3\xa9l", 1}, {"works", 'K', c.traduccion, c.sub}},
             24);
    e()->NivelesDeClausula[1].FinDeClausula = c.fin;
    AdelantarVerboDeClausula(e(), 1);
    EXPECT_EQ(Orden(), c.orden) << c.traduccion << " " << int(c.sub) << " " << c.fin;
  }
}

TEST_F(ReglasDeOrden, BracketedRunGoesBackToItsNoun) {
  // "the house is big (old)" with the run recorded for "house".
  auto oracion = [this] {
    Clausula({{"the", 'I', "el"},
              {"house", 'H', "casa", 0, 2},
              {"is", 'K', "ser", 1},
              {"big", 'A', "grande", 1},
              {"(", '(', "("},
              {"old", 'A', "viejo", 1},
              {")", ')', ")"},
              {".", 'N', "."}});
    e()->Salidas[5].TextoInsertado.AssignPChar("muy");
    e()->Salidas[2].TextoDeSalida.AssignPChar("x");
    e()->InicioDeSegmento[0] = 2;
  };
  oracion();
  ColocarSegmentosDestino(dic_.Contexto(), e());
  EXPECT_EQ(Orden(), "01234567") << "no segments: nothing moves";

  Nueva();
  oracion();
  e()->NumeroDeSegmentos = 1;
  ColocarSegmentosDestino(dic_.Contexto(), e());
  EXPECT_EQ(Orden(), "01456237");
  EXPECT_EQ(TextoDe(e()->Salidas[3].TextoInsertado), std::string("muy")) << "moves with its word";
  EXPECT_EQ(TextoDe(e()->Salidas[5].TextoDeSalida), std::string("x")) << "shifts with its word";
  EXPECT_EQ(T(3), "vieja") << "the run's last adjective agrees with the noun";
}

// "a red-and-blue flag (very big)": the bar pair spelling out the compound
// stays right after it; the bracketed run recorded for "flag" goes after the
// pair, and the compound itself is the word the pair hides.
TEST_F(ReglasDeOrden, ABracketedRunDoesNotSplitACompoundFromItsBarPair) {
  Clausula({{"a", 'I', "una"},
            {"red-and-blue", 'A', "red-and-blue", 1},
            {"flag", 'H', "bandera", 0, 2},
            {"|", '|', "|"},
            {"red", 'A', "rojo", 1},
            {"and", 'B', "y", 1},
            {"blue", 'A', "azul", 1},
            {"|", '|', "|"},
            {"(", '(', "("},
            {"very", 'C', "muy"},
            {"big", 'A', "grande", 1},
            {")", ')', ")"}});
  MoverPalabraDestino(e(), 2, 1);  // the head before its adjective
  e()->NumeroDeSegmentos = 2;
  e()->InicioDeSegmentos = 3;
  e()->InicioDeSegmento[0] = 1;  // the bar pair belongs to the compound
  e()->InicioDeSegmento[1] = 3;  // the bracket follows "flag"
  ColocarSegmentosDestino(dic_.Contexto(), e());
  EXPECT_EQ(Orden(), "02134567891011");
  EXPECT_EQ(std::string(e()->LetrasDestino.Texto(), 12), "IH^^ABA^(CA)");
}

// "the red-and-blue flag is here | red and blue |": the pair at the end of
// the sentence whose only noun is its own placeholder goes right after the
// compound, which it hides; the last word of the sentence stays.
TEST_F(ReglasDeOrden, ABarPairAtTheEndGoesBackToItsCompound) {
  Clausula({{"the", 'I', "la"},
            {"red-and-blue", 'A', "red-and-blue", 1},
            {"flag", 'H', "bandera", 0, 2},
            {"is", 'K', "estar", 1},
            {"here", 'C', "aqu\xed"},
            {"|", '|', "|"},
            {"DUMMY", 'H', "dummy"},
            {"red", 'A', "rojo", 1},
            {"and", 'B', "y", 1},
            {"blue", 'A', "azul", 1},
            {"|", '|', "|"}});
  MoverPalabraDestino(e(), 2, 1);
  e()->NumeroDeSegmentos = 1;
  e()->InicioDeSegmentos = 5;
  e()->InicioDeSegmento[0] = 1;
  ColocarSegmentosDestino(dic_.Contexto(), e());
  EXPECT_EQ(Orden(), "021567891034");
  EXPECT_EQ(LetraDe(e(), 2), '^') << "the compound";
  EXPECT_EQ(LetraDe(e(), 10), 'C') << "here";
}

// "we found the red-and-blue flag in the town | red and blue |": the pair of
// a hyphen compound goes right after the compound, which it hides, though a
// later noun comes first in the search for a place; left after "town", the
// pair hid the town and the compound was written too.
TEST_F(ReglasDeOrden, AHyphenCompoundsBarPairGoesRightAfterItPastALaterNoun) {
  auto compuesto = [](TRegAcepcion& r) {
    r.MarcaDeSegmento = 1;
    r.ClaseDeSegmento = 4;
  };
  Clausula({{"we", 'F', "nosotros", 1},
            {"found", 'K', "encontrar", 1},
            {"the", 'I', "la"},
            {"red-and-blue", 'A', "red-and-blue", 1, 1, 1, false, compuesto},
            {"flag", 'H', "bandera", 0, 2},
            {"in", 'G', "en"},
            {"the", 'I', "la"},
            {"town", 'H', "ciudad", 0, 2},
            {"|", '|', "|"},
            {"red", 'A', "rojo", 1},
            {"and", 'B', "y", 1},
            {"blue", 'A', "azul", 1},
            {"|", '|', "|"}});
  MoverPalabraDestino(e(), 4, 3);  // the head before its adjective
  e()->NumeroDeSegmentos = 1;
  e()->InicioDeSegmentos = 8;
  e()->InicioDeSegmento[0] = 3;
  ColocarSegmentosDestino(dic_.Contexto(), e());
  EXPECT_EQ(Orden(), "0124389101112567");
  EXPECT_EQ(LetraDe(e(), 4), '^') << "the compound";
  EXPECT_EQ(LetraDe(e(), 12), 'H') << "town";
}

TEST_F(ReglasDeOrden, BarPairAfterAnArticle) {
  auto un = [](TRegAcepcion& r) { r.TextoPrevio.AssignPChar("un"); };
  auto clase8 = [](TRegAcepcion& r) { r.ClaseDeSegmento = 8; };
  Clausula({{"she", 'F', "ella", 1},
            {"is", 'K', "ser", 1},
            {"a", 'A', "", 0, 1, 1, false, un},
            {"|", '|', "|", 0, 1, 1, false, clase8},
            {"DUMMY", 'H', "dummy"},
            {"nurse", 'H', "enfermera", 0, 2},
            {"|", '|', "|"},
            {".", 'N', "."}});
  e()->NumeroDeSegmentos = 1;
  e()->InicioDeSegmentos = 8;  // no run to move
  ColocarSegmentosDestino(dic_.Contexto(), e());
  // Building the texts between the bars turns the hidden placeholder blank.
  EXPECT_EQ(std::string(e()->LetrasDestino.Texto(), 8), "FK^^ H^N");
  EXPECT_EQ(TextoDe(o_->Sentido(5, 0).TextoPrevio), std::string("un"));
  EXPECT_EQ(o_->Sentido(5, 0).Persona, 3);
}

TEST_F(ReglasDeOrden, LongSentenceOfRunsStaysInsideItsTables) {
  Oracion({}, -1);
  const char letras[] = {'(', 'A', ')', '|', 'H', '|', '"', 'H', '"', ' ', 'H'};
  for (int32_t i = 0; i <= kUltimaPalabra; ++i) {
    const char letra = letras[i % 11];
    const std::string token(1, letra == ' ' || letra == 'A' || letra == 'H' ? 'w' : letra);
    const int32_t k = o_->Palabra(token, {{.Letra = letra, .Traduccion = "x", .Ajustar = [](TRegAcepcion& r) {
                                            r.MarcaAdjunto = 1;
                                            r.ClaseDeSegmento = 4;
                                          }}});
    o_->Confirmar(k, letra, 0);
  }
  o_->AbrirNivel(0, 0);
  CopiarOrden();
  e()->NumeroDeSegmentos = 255;
  for (int32_t s = 0; s <= e()->InicioDeSegmento.Ultimo(); ++s) {
    e()->InicioDeSegmento[s] = (s * 37) % 140 - 10;
  }
  ColocarSegmentosDestino(dic_.Contexto(), e());
  EXPECT_EQ(ContarPalabrasDestino(e()), kUltimaPalabra + 1);
}

TEST_F(ReglasDeOrden, VerbBeforeItsNounGroup) {
  // "the book that my father bought": clause 2 is "my father bought".
  for (uint8_t sub : {uint8_t{1}, uint8_t{7}}) {
    Nueva();
    Clausula({{"the", 'I', "el"},
              {"book", 'H', "libro"},
              {"that", ' ', ""},
              {"my", 'F', "mi", 3},
              {"father", 'H', "padre"},
              {"bought", 'K', "comprar", sub},
              {".", 'N', "."}});
    SegundaClausula(3, 3, 5);
    uint8_t primera = 1;
    OrdenarClausulaConVerboDelante(dic_.Contexto(), e(), 2, 0, primera);
    EXPECT_EQ(Orden(), "0125346") << int(sub);
    EXPECT_EQ(TextoDe(e()->Salidas[3].TextoInsertado), std::string(sub == 7 ? "al que" : "que"));
    // A second run on the same state writes no second "que".
    e()->Salidas[3].TextoInsertado.AssignPChar("");
    OrdenarClausulaConVerboDelante(dic_.Contexto(), e(), 2, 0, primera);
    for (int32_t k = 0; k < 7; ++k) {
      EXPECT_EQ(std::string(TextoDe(e()->Salidas[k].TextoInsertado)).find("que"), std::string::npos) << k;
    }
  }

  // Words after the verb come before it; the group is placed.
  Nueva();
  Clausula({{"the", 'I', "el"},
            {"book", 'H', "libro"},
            {"bought", 'K', "comprar", 1},
            {"the", 'I', "el"},
            {"rich", 'A', "rico", 1},
            {"women", 'H', "mujer", 0, 2, 2},
            {".", 'N', "."}});
  SegundaClausula(2, 3, 5);
  uint8_t primera = 1;
  OrdenarClausulaConVerboDelante(dic_.Contexto(), e(), 2, 0, primera);
  EXPECT_EQ(Orden(), "0135426");
  EXPECT_EQ(T(2), "las");
  EXPECT_EQ(T(4), "ricas");
}

TEST_F(ReglasDeOrden, ComparisonScanStartsAtTheSecondAs) {
  // "girl as tall as red book": the scan starts at the second "as"; the
  // noun after it is not placed, the adjective after it agrees with "girl".
  Clausula({{"girl", 'H', "chica", 0, 2},
            {"as", 'C', "tan"},
            {"tall", 'A', "alto", 1},
            {"as", 'C', "como"},
            {"red", 'A', "rojo", 1},
            {"book", 'H', "libro"}},
           10);
  ColocarAdjetivosDeComparacion(dic_.Contexto(), e(), 1, 0, 1, 0);
  EXPECT_EQ(Orden(), "012345");
  EXPECT_EQ(T(4), "roja");
}

TEST_F(ReglasDeOrden, ComparisonHeadAgreesNoFurtherThanTheGroupClosedAfterIt) {
  // "to the beach this weekend": the scan closes "this weekend" first; the
  // head "beach" taken next makes its participles agree, never the
  // determiner of that closed group.
  Clausula({{"to", 'G', "a"},
            {"the", 'I', "el"},
            {"beach", 'H', "playa", 0, 2},
            {"this", 'A', "este", 2},
            {"weekend", 'H', "fin de semana", 2, 1}},
           10);
  ColocarAdjetivosDeComparacion(dic_.Contexto(), e(), 1, 0, 1, 0);
  EXPECT_EQ(T(1), "la");
  EXPECT_EQ(T(3), "este");
}

TEST_F(ReglasDeOrden, ComparisonGroups) {
  // A preposition between the adjective and its noun does not end the group.
  Clausula({{"red", 'A', "rojo", 1}, {"in", 'G', "en"}, {"house", 'H', "casa", 0, 2}}, 10);
  ColocarAdjetivosDeComparacion(dic_.Contexto(), e(), 1, 0, 1, 0);
  EXPECT_EQ(Orden(), "201");
  EXPECT_EQ(T(1), "roja");

  // A proper-noun head keeps its place; the nouns before it move to the
  // front of the group, each followed by "de".
  Nueva();
  Clausula({{"the", 'I', "el"},
            {"bus", 'H', "autob\xc3\xbas", 0, 1, 1, true},
            {"station", 'H', "estaci\xc3\xb3n", 0, 2, 1, true},
            {"Paris", 'H', "Par\xc3\xads", 4}},
           10);
  ColocarAdjetivosDeComparacion(dic_.Contexto(), e(), 1, 0, 1, 0);
  EXPECT_EQ(Orden(), "0213");
  EXPECT_EQ(Texto(), "El estaci\xc3\xb3n del autob\xc3\xbas Par\xc3\xads") << "the article agrees with the head";

  // After a noun-group clause only the agreement is made, with the last
  // noun before the clause.
  Nueva();
  Clausula({{"the", 'I', "el"},
            {"houses", 'H', "casa", 0, 2, 2},
            {"big", 'A', "rojo", 1},
            {"and", 'B', "y", 1},
            {"new", 'A', "nuevo", 1}},
           20);
  SegundaClausula(2, 10);
  ColocarAdjetivosDeComparacion(dic_.Contexto(), e(), 2, 0, 1, 0);
  EXPECT_EQ(Orden(), "01234");
  EXPECT_EQ(T(2), "rojas");
  EXPECT_EQ(T(4), "nuevas");
}

TEST_F(ReglasDeOrden, AComparisonHeadTurnsAParticipleAfterItIntoARelative) {
  // "the man/men referred to": the participle after the head becomes a
  // relative clause whose article follows the head.
  const auto participio = [](TRegAcepcion& r) {
    r.Tiempo = 20;
    r.PosicionTraduccion = -1;  // nothing to reload
  };
  const struct {
    const char* nucleo;
    const char* traduccion;
    uint8_t genero, numero;
    const char* previo;
  } casos[] = {
      {"man", "hombre", 1, 1, "al que se "},
      {"men", "hombre", 1, 2, "a los que se "},
      {"woman", "mujer", 2, 1, "a la que se "},
  };
  for (const auto& c : casos) {
    Nueva();
    Clausula({{"the", 'I', "el"},
              {c.nucleo, 'H', c.traduccion, 0, c.genero, c.numero},
              {"referred", 'A', "referido a", 1, 1, 1, false, participio}},
             10);
    ColocarAdjetivosDeComparacion(dic_.Contexto(), e(), 1, 0, 1, 0);
    EXPECT_EQ(Orden(), "012") << c.nucleo;
    const TRegAcepcion* r = RegistroDeAcepcion(e(), 2, 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(TextoDe(r->TextoPrevio), std::string(c.previo)) << c.nucleo;
    EXPECT_EQ(T(2), "referido") << c.nucleo;
  }
}

TEST_F(ReglasDeOrden, TheExclamativeQueOpensItsGroup) {
  // "what a day", "what a cute girl": the article dropped by the degree rules prints nothing,
  // so "qué" stands before the noun and the qualifying adjective still goes after it.
  struct Caso {
    bool adjetivo;
    const char* orden;
  };
  for (const Caso& c : {Caso{false, "012"}, Caso{true, "0132"}}) {
    Nueva();
    if (c.adjetivo) {
      Clausula({{"what", 'C', "qu\xc3\xa9", 5},
                {"a", ' ', ""},
                {"cute", 'A', "lindo", 1},
                {"girl", 'H', "chica", 0, 2}},
               10);
    } else {
      Clausula({{"what", 'C', "qu\xc3\xa9", 5}, {"a", ' ', ""}, {"day", 'H', "d\xc3\xad" "a"}}, 10);
    }
    ColocarAdjetivosDeComparacion(dic_.Contexto(), e(), 1, 0, 1, 0);
    EXPECT_EQ(Orden(), c.orden) << (c.adjetivo ? "with an adjective" : "noun alone");
  }
}

TEST_F(ReglasDeOrden, ComparisonAdjectivePairs) {
  struct Caso {
    const char* nombre;
    bool conPunto;
    bool adverbioEntre;  // an English word between the two, moved to the end of the target order
    const char* antes;
  };
  const Caso casos[] = {
      {"not side by side in English", true, true, "e"},
      {"stacked in English", true, false, ""},
      {"the second is the clause's last word", false, false, ""},
  };
  for (const Caso& c : casos) {
    Nueva();
    if (c.adverbioEntre && c.conPunto) {
      Clausula({{"tall", 'A', "alto", 1}, {"very", 'C', "muy", 8}, {"intelligent", 'A', "inteligente", 1},
                {".", 'N', "."}},
               10);
      MoverPalabraDestino(e(), 1, 2);
    } else if (c.conPunto) {
      Clausula({{"tall", 'A', "alto", 1}, {"intelligent", 'A', "inteligente", 1}, {".", 'N', "."}}, 10);
    } else {
      Clausula({{"tall", 'A', "alto", 1}, {"intelligent", 'A', "inteligente", 1}}, 10);
    }
    ColocarAdjetivosDeComparacion(dic_.Contexto(), e(), 1, 0, 1, 0);
    EXPECT_EQ(TextoDe(e()->Salidas[1].TextoInsertado), std::string(c.antes)) << c.nombre;
  }
}

// A comma right before a noun ends its group in both noun-group scans: the word before the comma
// stays before the noun, which moving the noun over it left with two commas ("Los perros
// adem\xc3\xa1s, necesitan", "el l\xc3\xadquido s\xc3\xb3lido,, gasista"); a determiner
// before the comma-enclosed modifiers keeps them the noun's ("a smooth, narrow, sole").
TEST_F(ReglasDeOrden, ACommaRightBeforeTheHeadEndsItsGroup) {
  struct Caso {
    const char* nombre;
    std::initializer_list<Pal> palabras;
    const char* orden;
  };
  const Caso casos[] = {
      {"an adverb before the comma",
       {{"moreover", 'C', "adem\xc3\xa1s"}, {",", ',', ","}, {"dogs", 'H', "perro", 0, 1, 2}},
       "012"},
      {"an adjective before the comma",
       {{"solid", 'A', "s\xc3\xb3lido", 1}, {",", ',', ","}, {"liquid", 'H', "l\xc3\xadquido"}},
       "012"},
      {"a determiner opened the group",
       {{"a", 'I', "un"}, {"smooth", 'A', "liso", 1}, {",", ',', ","}, {"narrow", 'A', "estrecho", 1},
        {",", ',', ","}, {"sole", 'H', "suela", 0, 2}},
       "051234"},
  };
  for (const bool comparacion : {false, true}) {
    for (const Caso& c : casos) {
      Nueva();
      Clausula(c.palabras, comparacion ? 10 : 0);
      if (comparacion) {
        ColocarAdjetivosDeComparacion(dic_.Contexto(), e(), 1, 0, 1, 0);
      } else {
        uint8_t primera = 1;
        AplicarColocacionDeClausula(dic_.Contexto(), e(), 1, 1, 0, 1, primera);
      }
      EXPECT_EQ(Orden(), c.orden) << c.nombre << (comparacion ? " (comparison scan)" : "");
    }
  }
}

TEST_F(ReglasDeOrden, StackedAdjectivesFollowTheHeadInMirrorOrderWithoutY) {
  // English stacks modifiers, each narrowing what follows it: after the head
  // the one nearest the English noun stays nearest it, and no "y" joins them.
  struct Caso {
    const char* nombre;
    std::initializer_list<Pal> palabras;
    const char* orden;
    const char* texto;
  };
  const Caso casos[] = {
      {"two adjectives",
       {{"a", 'I', "un"}, {"new", 'A', "nuevo", 1}, {"genetic", 'A', "gen\xc3\xa9tico", 11},
        {"variation", 'H', "variaci\xc3\xb3n", 0, 2}},
       "0321", "Una variaci\xc3\xb3n gen\xc3\xa9tica nueva"},
      {"a degree adverb moves with its adjective",
       {{"a", 'I', "un"}, {"very", 'C', "muy", 8}, {"big", 'A', "grande", 1}, {"red", 'A', "rojo", 1},
        {"car", 'H', "coche"}},
       "04312", "Un coche rojo muy grande"},
      {"three adjectives",
       {{"a", 'I', "un"}, {"big", 'A', "grande", 1}, {"old", 'A', "viejo", 1}, {"red", 'A', "rojo", 1},
        {"car", 'H', "coche"}},
       "04321", "Un coche rojo viejo grande"},
      {"a comma keeps the order",
       {{"a", 'I', "un"}, {"long", 'A', "largo", 1}, {",", ',', ","}, {"cold", 'A', "fr\xc3\xado", 1},
        {"winter", 'H', "invierno"}},
       "04123", nullptr},
  };
  for (const Caso& c : casos) {
    Nueva();
    Clausula(c.palabras, 0);
    uint8_t primera = 1;
    AplicarColocacionDeClausula(dic_.Contexto(), e(), 1, 1, 0, 1, primera);
    EXPECT_EQ(Orden(), c.orden) << c.nombre;
    if (c.texto != nullptr) {
      EXPECT_EQ(Texto(), c.texto) << c.nombre;
    }
  }

  // Two adjectives that English does not stack keep their "y".
  Nueva();
  Clausula({{"a", 'I', "un"}, {"big", 'A', "grande", 1}, {"and", 'B', "y", 1}, {"red", 'A', "rojo", 1},
            {"car", 'H', "coche"}},
           0);
  uint8_t primera = 1;
  AplicarColocacionDeClausula(dic_.Contexto(), e(), 1, 1, 0, 1, primera);
  EXPECT_EQ(Texto(), "Un coche grande y rojo");

  // The comparison rule mirrors them too when the first stays after the head
  // (a translation of two words).
  Nueva();
  Clausula({{"the", 'I', "el"}, {"smallest", 'A', "m\xc3\xa1s peque\xc3\xb1o", 1},
            {"independent", 'A', "independiente", 1}, {"country", 'H', "pa\xc3\xads"}},
           10);
  ColocarAdjetivosDeComparacion(dic_.Contexto(), e(), 1, 0, 1, 0);
  EXPECT_EQ(Orden(), "0321");
  EXPECT_EQ(TextoDe(e()->Salidas[3].TextoInsertado), std::string());
}

TEST_F(ReglasDeOrden, PronounBeforeAMarkIsReread) {
  for (char siguiente : {'(', 'H'}) {
    Nueva();
    Oracion({}, -1);
    // The chosen sense has no English entry; the category test finds the
    // dictionary's.
    const int32_t w = o_->Palabra("it", {{.Letra = 'F', .Traduccion = "ello", .Subcategoria = 1},
                                         {.Letra = 'F', .Traduccion = "lo", .Subcategoria = 1, .PosicionInglesa = -1}});
    o_->Confirmar(w, 'F', 1);
    for (const char* t : {"(", "x", ")"}) {
      const char letra = std::string(t) == "x" ? 'H' : t[0];
      const int32_t k = o_->Palabra(t, {{.Letra = letra == '(' ? siguiente : letra, .Traduccion = t}});
      o_->Confirmar(k, letra == '(' ? siguiente : letra, 0);
    }
    o_->AbrirNivel(0, 0);
    CopiarOrden();
    e()->NumeroDeSegmentos = 1;
    e()->InicioDeSegmentos = 100;  // no run to move
    ColocarSegmentosDestino(dic_.Contexto(), e());
    EXPECT_EQ(T(0), siguiente == '(' ? "ello" : "lo") << siguiente;
    EXPECT_EQ(e()->AcepcionElegida[0], siguiente == '(' ? 0 : 1);
  }
}

}  // namespace
}  // namespace parlino
