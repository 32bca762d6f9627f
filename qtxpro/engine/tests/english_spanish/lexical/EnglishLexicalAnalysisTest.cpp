#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseDump.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/lexical/EnglishLexicalAnalysis.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/TokenizedSentence.h"

namespace parlino {
namespace {

class LexicalAnalysis : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { ASSERT_TRUE(diccionario_.Abierto()); }

  TVolcadoLexico Analizar(const std::string& texto, char signo = '.', bool palabrasSonPropias = false) {
    prueba::OracionTokenizada o(diccionario_.Contexto(), texto, signo);
    TRegGlobalIng* e = o.Estado();
    e->PalabrasSonPropias = palabrasSonPropias ? 1 : 0;
    AnalizarLexicoIngles(diccionario_.Contexto(), e, e->ListaDeTokens2, 0, 0, 0,
                         e->AcepcionesPorPalabra, e->LecturasPorPalabra, e->ListaDeTokens, 0, 0);
    TVolcadoLexico v = VolcarAnalisisLexico(e);
    volcado_ = FormatearVolcado(v);
    return v;
  }

  static std::vector<std::string> Fichas(const TVolcadoLexico& v) {
    std::vector<std::string> t;
    for (const auto& p : v.Palabras) t.push_back(p.Ficha);
    return t;
  }

  prueba::DiccionarioDePrueba diccionario_{prueba::DiccionarioDePrueba::Carpeta(GetParam())};
  std::string volcado_;
};

TEST_P(LexicalAnalysis, EveryWordLeavesWithASense) {
  const TVolcadoLexico v = Analizar("The zorblax ate my homework quickly, then left");
  ASSERT_FALSE(v.Palabras.empty());
  for (const auto& p : v.Palabras) EXPECT_FALSE(p.Sentidos.empty()) << volcado_;
  EXPECT_EQ(v.ListaDePalabras.size(), v.Palabras.size()) << volcado_;
}

// A comma kept as a word gets a literal sense of no category, so the noun rules never take it
// into a phrase ("a car, which was red"); an unknown word and a possessive "'s" stay nouns.
TEST_P(LexicalAnalysis, ACommaIsNoNounButAnUnknownWordIs) {
  const TVolcadoLexico v = Analizar("He bought a zorblax, which was red");
  ASSERT_EQ(v.Palabras.size(), 8u) << volcado_;
  ASSERT_EQ(v.Palabras[4].Sentidos.size(), 1u) << volcado_;
  EXPECT_EQ(v.Palabras[4].Sentidos[0].Ingles, ",");
  EXPECT_NE(v.Palabras[4].Sentidos[0].Letra, 'H') << volcado_;
  ASSERT_FALSE(v.Palabras[3].Sentidos.empty());
  EXPECT_EQ(v.Palabras[3].Sentidos[0].Letra, 'H') << volcado_;
  // The "'s" of a possessive stays a word.
  const TVolcadoLexico p = Analizar("He went to the zorblax's");
  ASSERT_EQ(p.Palabras.size(), 6u) << volcado_;
  ASSERT_FALSE(p.Palabras[5].Sentidos.empty());
  EXPECT_EQ(p.Palabras[5].Sentidos[0].Letra, 'H') << volcado_;
}

// A word that has senses of its own still gets the adverb or conjunction expression it opens;
// pronoun and determiner expressions do not take the article over.
TEST_P(LexicalAnalysis, AWordGetsTheExpressionsItOpens) {
  const auto abarca = [](const TPalabraVolcada& p, char letra, const std::string& ingles) {
    for (const TSentidoVolcado& s : p.Sentidos) {
      if (s.Letra == letra && s.Ingles == ingles && s.PalabrasExtra == 1) return true;
    }
    return false;
  };
  if (!GetParam()) GTEST_SKIP() << "the expressions are the bundled dictionary's";
  TVolcadoLexico v = Analizar("I am a little tired");
  ASSERT_EQ(v.Palabras.size(), 5u) << volcado_;
  EXPECT_TRUE(abarca(v.Palabras[2], 'C', "a little")) << volcado_;
  EXPECT_EQ(v.Palabras[2].Sentidos[0].Letra, 'I') << "the article's own senses come first";
  v = Analizar("The one man is here");
  ASSERT_EQ(v.Palabras.size(), 5u) << volcado_;
  EXPECT_FALSE(abarca(v.Palabras[0], 'F', "the one")) << volcado_;
  // A subject pronoun keeps its "all" form ("todos ellos"); the object "them all" does not.
  v = Analizar("They all came");
  ASSERT_EQ(v.Palabras.size(), 3u) << volcado_;
  EXPECT_TRUE(abarca(v.Palabras[0], 'F', "they all")) << volcado_;
  v = Analizar("I saw them all");
  ASSERT_EQ(v.Palabras.size(), 4u) << volcado_;
  EXPECT_FALSE(abarca(v.Palabras[2], 'F', "them all")) << volcado_;
  // A possessive keeps its "own" form where no word follows it ("is my own", "your own,"),
  // not before its noun, where the two words agree with it one by one ("their own planes").
  const struct {
    const char* texto;
    size_t palabra;
    const char* forma;
    bool abarca;
  } propias[] = {
      {"This book is my own", 3, "my own", true},
      {"If you bring your own, you will see", 3, "your own", true},
      {"They have their own planes", 2, "their own", false},
  };
  for (const auto& c : propias) {
    v = Analizar(c.texto);
    ASSERT_GT(v.Palabras.size(), c.palabra) << volcado_;
    EXPECT_EQ(abarca(v.Palabras[c.palabra], 'A', c.forma), c.abarca) << c.texto << "\n" << volcado_;
  }
}

TEST_P(LexicalAnalysis, BracketedTextStaysUntranslated) {
  const TVolcadoLexico v = Analizar("I saw [Big Apple Inc] today");
  ASSERT_EQ(v.Palabras.size(), 4u) << volcado_;
  ASSERT_EQ(v.Palabras[2].Sentidos.size(), 1u) << volcado_;
  const TSentidoVolcado& s = v.Palabras[2].Sentidos[0];
  EXPECT_EQ(s.Ingles, "[...]");
  EXPECT_EQ(s.Anexo2, "Big Apple Inc");
  EXPECT_EQ(s.Subcategoria, 5);
}

TEST_P(LexicalAnalysis, CasePatternOfTheSentence) {
  const struct {
    const char* texto;
    char signo;
    int32_t patron;
  } kCasos[] = {{"AT THE END OF THE DAY", '.', 2}, {"The End Of The Day", '.', 1},
                {"the End", '.', 0},               {"Good Morning", '!', 1},
                {"Good Morning", '.', 0},          {"He said It was Fine", '.', 0},
                // Only the opening capital, or "I": no pattern of initials.
                {"The End of the Day", '.', 1},    {"I like it", '.', 0},
                {"He and I", '.', 0}};
  for (const auto& c : kCasos) {
    EXPECT_EQ(Analizar(c.texto, c.signo).Patron, c.patron) << c.texto << c.signo;
  }
}

TEST_P(LexicalAnalysis, AnOpeningCapitalMakesANameOfNoVerbBeforeAName) {
  // The joined name spans the next word.
  auto nombreUnido = [](const TPalabraVolcada& p) {
    for (const TSentidoVolcado& s : p.Sentidos) {
      if (s.Letra == 'H' && s.Subcategoria == 5 && s.PalabrasExtra == 1) return true;
    }
    return false;
  };
  const TVolcadoLexico let = Analizar("Let John decide");
  ASSERT_EQ(let.Palabras.size(), 3u) << volcado_;
  for (const TSentidoVolcado& s : let.Palabras[0].Sentidos) {
    EXPECT_FALSE(s.Letra == 'H' && s.Subcategoria == 5) << volcado_;
  }
  const TVolcadoLexico viejo = Analizar("Old John came");
  ASSERT_EQ(viejo.Palabras.size(), 3u) << volcado_;
  EXPECT_TRUE(nombreUnido(viejo.Palabras[0])) << volcado_;
}

TEST_P(LexicalAnalysis, AmpersandBecomesAndWithTheSourceKeepingOneAmpersand) {
  const TVolcadoLexico v = Analizar("rock & roll");
  ASSERT_EQ(v.Palabras.size(), 3u) << volcado_;
  EXPECT_EQ(v.Palabras[1].Ficha, "and");
  EXPECT_EQ(v.Palabras[1].FichaFuente, "&&");
}

TEST_P(LexicalAnalysis, UnknownWordsGetALiteralSenseWithTheirPrefixKept) {
  // "re" is cut off, the rest is still unknown: the literal keeps the word.
  const TVolcadoLexico v = Analizar("relaxation");
  ASSERT_EQ(v.Palabras.size(), 1u);
  const TSentidoVolcado& s = v.Palabras[0].Sentidos.at(0);
  if (!GetParam()) {
    EXPECT_EQ(s.Traduccion, "relaxaci\xF3n") << volcado_;
    EXPECT_EQ(s.Genero, 2);
  }
  const TVolcadoLexico b = Analizar("prebook");
  ASSERT_EQ(b.Palabras.size(), 1u);
  EXPECT_EQ(b.Palabras[0].Sentidos.at(0).Ingles, "book") << volcado_;
  EXPECT_EQ(b.Palabras[0].Sentidos.at(0).Prefijo, 7);
}

TEST_P(LexicalAnalysis, WordFormationFallbacks) {
  const struct {
    const char* palabra;
    char letra;
    const char* traduccion;
    int32_t agente, able;
  } kCasos[] = {{"worker", 'H', "trabajador", 1, 0},
                {"washable", 'A', "lavable", 0, 1},
                // A comparative is tried before the agent noun, which would read
                // "bigger" as one who bigs; the stem keeps only its adjectives.
                {"bigger", 'A', "m\xE1s grande", 0, 0},
                {"happiest", 'A', "m\xE1s feliz", 0, 0},
                // The stem "riche" is found only as the name "Riche": the
                // tries go on to "rich".
                {"richer", 'A', "m\xE1s rico", 0, 0}};
  for (const auto& c : kCasos) {
    const TVolcadoLexico v = Analizar(c.palabra);
    ASSERT_EQ(v.Palabras.size(), 1u);
    bool hallado = false;
    for (const auto& s : v.Palabras[0].Sentidos) {
      // Made from the verb (the small dictionary lacks the word), the
      // sense carries the mark of its making.
      hallado = hallado || (s.Letra == c.letra && s.Traduccion == c.traduccion &&
                            (GetParam() || (s.Agente == c.agente && s.Able == c.able)));
    }
    EXPECT_TRUE(hallado) << c.palabra << "\n" << volcado_;
  }
}

// "million" is an adjective of the bundled dictionary; the small one lacks
// it, and the number readings are made for it.
TEST_P(LexicalAnalysis, NumberWordReadsAsANumber) {
  const TVolcadoLexico v = Analizar("a million people");
  ASSERT_EQ(v.Palabras.size(), 3u) << volcado_;
  bool numero = false;
  for (const auto& s : v.Palabras[1].Sentidos) {
    numero = numero || (s.Letra == 'A' && s.Subcategoria == 8 && s.Traduccion.find("mill") != std::string::npos);
  }
  EXPECT_TRUE(numero) << volcado_;
}

// A figure keeps its figures in its number readings, whatever word follows
// it ("el premio de 2016", "el 3 de mayo"); a number word is spelled out.
TEST_P(LexicalAnalysis, AFigureKeepsItsFiguresAndANumberWordIsSpelled) {
  const struct {
    const char* texto;
    std::size_t palabra;
    const char* traduccion;
  } kCasos[] = {{"the 2016 prize", 1, "2016"}, {"on 3 May", 1, "3"}, {"in 1990 with friends", 1, "1990"},
                {"I have 3 cats", 2, "3"}};
  for (const auto& c : kCasos) {
    const TVolcadoLexico v = Analizar(c.texto);
    ASSERT_GT(v.Palabras.size(), c.palabra) << volcado_;
    ASSERT_FALSE(v.Palabras[c.palabra].Sentidos.empty()) << volcado_;
    for (const auto& s : v.Palabras[c.palabra].Sentidos) {
      if (s.Letra == 'A' || s.Letra == 'F') {
        EXPECT_EQ(s.Traduccion, c.traduccion) << c.texto << "\n" << volcado_;
      }
    }
  }
  if (GetParam()) {
    const TVolcadoLexico v = Analizar("I have three cats");
    ASSERT_EQ(v.Palabras.size(), 4u) << volcado_;
    EXPECT_EQ(v.Palabras[2].Sentidos.at(0).Traduccion, "tres") << volcado_;
  }
}

TEST_P(LexicalAnalysis, ParenthesisedPassageMovesAfterTheSentence) {
  const TVolcadoLexico v = Analizar("He (very tired) left");
  ASSERT_EQ(v.Palabras.size(), 6u) << volcado_;
  EXPECT_EQ(v.Palabras[1].FichaFuente, "left");
  EXPECT_EQ(v.Palabras[2].FichaFuente, "(");
  EXPECT_EQ(v.PalabrasPrincipales, 2);
  EXPECT_EQ(v.Grupos, std::vector<int32_t>{1});
}

TEST_P(LexicalAnalysis, QuotedPassageIsMarkedAndLosesItsQuotes) {
  const TVolcadoLexico v = Analizar("he said \"go home\" then");
  ASSERT_EQ(v.Palabras.size(), 5u) << volcado_;
  EXPECT_EQ(v.Palabras[2].FichaFuente, "go");
  EXPECT_EQ(v.Palabras[2].Sentidos.at(0).Encierro, 1);
  EXPECT_EQ(v.Palabras[4].Sentidos.at(0).Encierro, 0);
}

// Only the tokens a do-group skipped move before its verb: "have" without a
// participle keeps its object after it.
TEST_P(LexicalAnalysis, OnlyADoGroupMovesTheTokensItSkipped) {
  EXPECT_EQ(Fichas(Analizar("I have a house")),
            (std::vector<std::string>{"I", "have", "a", "house"}))
      << volcado_;
  EXPECT_EQ(Fichas(Analizar("She has two dogs")),
            (std::vector<std::string>{"She", "has", "two", "dogs"}))
      << volcado_;
}

INSTANTIATE_TEST_SUITE_P(Dictionaries, LexicalAnalysis, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "Bundled" : "Fixture"; });

// What needs the lexicon of the bundled dictionary (number words, "dollar",
// "o'clock").
class LexicalAnalysisBundled : public LexicalAnalysis {};

TEST_P(LexicalAnalysisBundled, DollarFollowsAFigureWrittenWithItsSign) {
  const TVolcadoLexico v = Analizar("It costs $5 now");
  ASSERT_EQ(v.Palabras.size(), 5u) << volcado_;
  EXPECT_EQ(v.Palabras[2].Sentidos.at(0).Anexo, "$");
  EXPECT_EQ(v.Palabras[3].FichaFuente, "DUMMY");
  EXPECT_EQ(v.Palabras[3].Sentidos.at(0).Ingles, "dollar");
  // The dollars are said, in the figure's number.
  EXPECT_EQ(v.Palabras[3].Sentidos.at(0).Traduccion, "d\xf3lar");
  EXPECT_EQ(v.Palabras[3].Sentidos.at(0).Numero, 2);
  EXPECT_TRUE(v.SimboloInicial.empty());

  // At the end of the sentence as well; one dollar is singular.
  const TVolcadoLexico u = Analizar("It costs $1");
  ASSERT_EQ(u.Palabras.size(), 4u) << volcado_;
  EXPECT_EQ(u.Palabras[3].Sentidos.at(0).Ingles, "dollar");
  EXPECT_EQ(u.Palabras[3].Sentidos.at(0).Numero, 1);

  const TVolcadoLexico a = Analizar("$5 is enough");
  EXPECT_EQ(a.SimboloInicial, "$") << volcado_;
  EXPECT_TRUE(a.Palabras.at(0).Sentidos.at(0).Anexo.empty());
}

TEST_P(LexicalAnalysisBundled, NumberPhrasesBecomeOneWord) {
  const struct {
    const char* texto;
    const char* fuente;
    const char* traduccion;
  } kCasos[] = {{"twenty-one", "twenty-one", "veintiuno"},
                {"two hundred and fifty", "two hundred and fifty", "doscientos cincuenta"},
                {"three million", "three million", "tres millones de"},
                {"3 million", "3 million", "3 millones de"},
                {"one million", "one million", "un mill\xF3n de"},
                // Beyond 32 bits the phrase is still read; a billion is a
                // thousand millions.
                {"five billion", "five billion", "cinco mil millones de"},
                {"3 billion", "3 billion", "3 mil millones de"}};
  for (const auto& c : kCasos) {
    const TVolcadoLexico v = Analizar(c.texto);
    ASSERT_EQ(v.Palabras.size(), 1u) << volcado_;
    EXPECT_EQ(v.Palabras[0].FichaFuente, c.fuente);
    EXPECT_EQ(v.Palabras[0].Sentidos.at(0).Traduccion, c.traduccion) << volcado_;
  }
  // "forty" stands before a dash: the phrase ends before it.
  EXPECT_EQ(Analizar("two hundred forty-five").Palabras.size(), 2u) << volcado_;
}

TEST_P(LexicalAnalysisBundled, NumberBeforeOClockGainsANounSense) {
  const TVolcadoLexico v = Analizar("five o'clock");
  ASSERT_EQ(v.Palabras.size(), 2u) << volcado_;
  EXPECT_EQ(v.Palabras[1].Sentidos.at(0).Traduccion, "en punto");
  bool hora = false;
  for (const auto& s : v.Palabras[0].Sentidos) {
    hora = hora || (s.Letra == 'H' && s.Traduccion == "cinco en punto" && s.PalabrasExtra == 1 &&
                    s.ExpresionNumerica == 1);
  }
  EXPECT_TRUE(hora) << volcado_;
}

TEST_P(LexicalAnalysisBundled, HyphenAndSlashCompoundsBecomeOneWord) {
  const struct {
    const char* texto;
    const char* traduccion;
    const char* previo;
    const char* adicional;
    int32_t compuesto;
  } kCasos[] = {// A part that comes in pairs is plural; the quality agrees with the part.
                {"blue-eyed", "ojos", "de", "azules", 3},
                {"long-legged", "patas", "de", "largas", 3},
                {"red-nosed", "nariz", "de", "roja", 3},
                {"three-legged", "patas", "de tres", "", 3},
                {"sugar-free", "az\xFA" "car", "libre de", "", 1},
                {"student/teacher", "estudiante", "", "/profesor", 0},
                {"user-friendly", "amistoso", "", "al usuario", 7},
                {"London-born", "nacido", "", "en London", 6},
                // A verb form after the dash reads as a relative clause; a verb
                // of liking gives its object the article of the general sense.
                {"home-cooked", "cocinar", "que se", "en casa", 7},
                {"peace-loving", "querer", "que", "la paz", 7}};
  for (const auto& c : kCasos) {
    const TVolcadoLexico v = Analizar(c.texto);
    ASSERT_EQ(v.Palabras.size(), 1u) << volcado_;
    EXPECT_EQ(v.Palabras[0].FichaFuente, c.texto);
    const TSentidoVolcado& s = v.Palabras[0].Sentidos.at(0);
    EXPECT_EQ(s.Traduccion, c.traduccion) << volcado_;
    EXPECT_EQ(s.Previo, c.previo) << volcado_;
    EXPECT_EQ(s.Adicional, c.adicional) << volcado_;
    EXPECT_EQ(s.TipoDeCompuesto, c.compuesto) << volcado_;
  }
  // A degree adverb before a participle modifies it: no adjective "of detail".
  const TVolcadoLexico v = Analizar("more-detailed");
  for (const auto& p : v.Palabras) {
    for (const auto& s : p.Sentidos) EXPECT_NE(s.TipoDeCompuesto, 3) << volcado_;
  }
}

TEST_P(LexicalAnalysisBundled, NumberAndNounDropAFreeDashAfterThem) {
  const TVolcadoLexico v = Analizar("a five-year - old dog");
  for (const auto& p : v.Palabras) EXPECT_NE(p.FichaFuente, "-") << volcado_;
}

TEST_P(LexicalAnalysisBundled, HyphenChainSpellingAVerbBecomesThatVerb) {
  const TVolcadoLexico v = Analizar("They fine-tune engines");
  ASSERT_EQ(v.Palabras.size(), 3u) << volcado_;
  EXPECT_EQ(v.Palabras[1].FichaFuente, "fine-tune");
  EXPECT_EQ(v.PalabrasPrincipales, 3);
  EXPECT_TRUE(v.Grupos.empty());
  const TSentidoVolcado& s = v.Palabras[1].Sentidos.at(0);
  EXPECT_EQ(s.Letra, 'K') << volcado_;
  EXPECT_EQ(s.Traduccion, "afinar");
  EXPECT_EQ(s.Tiempo, 1);
  EXPECT_EQ(s.PalabrasExtra, 0);
}

// The ordinal keeps its ordinal sign: "el 2" alone reads as number two.
TEST_P(LexicalAnalysisBundled, OrdinalOrNumberJoinsAFollowingOne) {
  const TVolcadoLexico v = Analizar("I want the 2nd one now");
  ASSERT_EQ(v.Palabras.size(), 5u) << volcado_;
  EXPECT_EQ(v.Palabras[3].FichaFuente, "2nd one");
  bool adjetivo = false, pronombre = false;
  for (const auto& s : v.Palabras[3].Sentidos) {
    adjetivo = adjetivo || (s.Letra == 'A' && s.Traduccion == "2.\xBA");
    pronombre = pronombre || (s.Letra == 'F' && s.Numero == 1);
  }
  EXPECT_TRUE(adjetivo) << volcado_;
  EXPECT_TRUE(pronombre) << volcado_;
}

// Where a capital says nothing (after a quote) a common word keeps no name
// reading; in running text a name goes after the dictionary's readings,
// before them when the user says words are names.
TEST_P(LexicalAnalysisBundled, ProperNamesByPlaceInTheSentence) {
  for (const bool propias : {false, true}) {
    const TVolcadoLexico q = Analizar("He said \"Open the door\" then", '.', propias);
    bool nombre = false;
    for (const auto& p : q.Palabras) {
      if (p.FichaFuente != "Open") continue;
      for (const auto& s : p.Sentidos) nombre = nombre || (s.Letra == 'H' && s.Subcategoria == 5);
    }
    EXPECT_EQ(nombre, propias) << volcado_;
  }

  const auto nombre = [](const TSentidoVolcado& s) { return s.Letra == 'H' && s.Subcategoria == 5; };
  for (const bool propias : {false, true}) {
    const TVolcadoLexico v = Analizar("They saw Open doors", '.', propias);
    ASSERT_EQ(v.Palabras.size(), 4u) << volcado_;
    const auto& sentidos = v.Palabras[2].Sentidos;
    ASSERT_GE(sentidos.size(), 2u) << volcado_;
    EXPECT_EQ(nombre(sentidos.front()), propias) << volcado_;
    EXPECT_EQ(nombre(sentidos.back()), !propias) << volcado_;
  }
}

TEST_P(LexicalAnalysisBundled, RunsOfCapitalsAndDecadesBecomeNouns) {
  const TVolcadoLexico v = Analizar("I work at IBM HQ today");
  ASSERT_EQ(v.Palabras.size(), 6u) << volcado_;
  bool unida = false;
  for (const auto& s : v.Palabras[3].Sentidos) {
    unida = unida || (s.Letra == 'H' && s.Traduccion == "IBM HQ" && s.PalabrasExtra == 1);
  }
  EXPECT_TRUE(unida) << volcado_;
  EXPECT_EQ(v.ListaDePalabras, (std::vector<int32_t>{0, 1, 2, 3, 5}));

  const TVolcadoLexico d = Analizar("the 1990s were good");
  const TSentidoVolcado& decada = d.Palabras.at(1).Sentidos.at(0);
  EXPECT_EQ(decada.Letra, 'H') << volcado_;
  EXPECT_EQ(decada.Numero, 2);
  EXPECT_EQ(decada.Subcategoria, 1);
}

// The first word of a sentence owes its capital to the sentence: a form the dictionary reaches
// through its stem is that word and no name; an "-er" word that is no comparative keeps its name
// (many surnames read as agent nouns), as does a word with no stem found.
// A dashed prefix before a name the dictionary lacks stays on the name's
// sense when its Spanish stands apart ("non-": "no "); one that Spanish
// glues to its word is not put before a capital ("anti-": "antiZorblax").
TEST_P(LexicalAnalysisBundled, ADashedPrefixStaysBeforeAName) {
  for (const auto& [oracion, prefijo] : {std::pair{"They met non-Zorblaxians today", 5},
                                         std::pair{"They met anti-Zorblaxians today", 0}}) {
    const TVolcadoLexico v = Analizar(oracion);
    bool nombre = false;
    for (const auto& p : v.Palabras) {
      for (const auto& s : p.Sentidos) {
        if (s.Letra != 'H' || s.Traduccion.find("Zorblaxians") == std::string::npos) continue;
        nombre = true;
        EXPECT_EQ(s.Prefijo, prefijo) << oracion << "\n" << volcado_;
      }
    }
    EXPECT_TRUE(nombre) << oracion << "\n" << volcado_;
  }
}

TEST_P(LexicalAnalysisBundled, AnInflectedFormOpeningTheSentenceIsNoName) {
  struct Caso {
    const char* oracion;
    char letra;
    bool propio;
  };
  for (const Caso& c : {Caso{"Smaller dogs bark", 'A', false}, Caso{"Quickly he left", 'C', false},
                        Caso{"Fisher left", 'H', true}, Caso{"Zorblax left", 'H', true}}) {
    const TVolcadoLexico v = Analizar(c.oracion);
    ASSERT_FALSE(v.Palabras.empty()) << c.oracion;
    const auto& sentidos = v.Palabras[0].Sentidos;
    ASSERT_FALSE(sentidos.empty()) << volcado_;
    bool propio = false;
    for (const auto& s : sentidos) propio = propio || s.NombrePropio != 0;
    EXPECT_EQ(propio, c.propio) << volcado_;
    EXPECT_EQ(sentidos[0].Letra, c.letra) << volcado_;
  }
}

// "one's" is a possessive determiner of its own ("su") wherever it stands: after a preposition
// (where adjective expressions are left out) and with a typographic apostrophe as well.
TEST_P(LexicalAnalysisBundled, OnesIsAPossessiveDeterminer) {
  for (const char* oracion : {"She felt pain in one's body", "She felt pain in one\x92s body",
                              "She washed one's hands"}) {
    const TVolcadoLexico v = Analizar(oracion);
    bool posesivo = false;
    for (const auto& p : v.Palabras) {
      for (const auto& s : p.Sentidos) {
        posesivo = posesivo || (s.Letra == 'A' && s.Subcategoria == 4 && s.Traduccion == "su" &&
                                s.PalabrasExtra == 1);
      }
    }
    EXPECT_TRUE(posesivo) << oracion << "\n" << volcado_;
  }
}

TEST_P(LexicalAnalysisBundled, HyphenCompoundMovesAfterTheSentenceAsASegment) {
  const TVolcadoLexico v = Analizar("a red-and-blue flag");
  std::vector<std::string> fuentes;
  for (const auto& p : v.Palabras) fuentes.push_back(p.FichaFuente);
  EXPECT_EQ(fuentes, (std::vector<std::string>{"a", "red-and-blue", "flag", "|", "red-", "and-",
                                               "blue", "DUMMY", "|"}))
      << volcado_;
  EXPECT_EQ(v.PalabrasPrincipales, 3);
  EXPECT_EQ(v.Grupos, std::vector<int32_t>{1});
  EXPECT_EQ(v.Palabras.at(1).Sentidos.at(0).ClaseDeSegmento, 5);
}

// The output finds a compound's segment as the n-th pair of "|" words, n its
// mark; a bracketed passage before it is a group without bars, so the mark
// counts compounds only.
TEST_P(LexicalAnalysisBundled, CompoundSegmentMarkCountsCompoundsOnly) {
  prueba::OracionTokenizada o(diccionario_.Contexto(), "He (very tired) waved a red-and-blue flag",
                              '.');
  TRegGlobalIng* e = o.Estado();
  AnalizarLexicoIngles(diccionario_.Contexto(), e, e->ListaDeTokens2, 0, 0, 0,
                       e->AcepcionesPorPalabra, e->LecturasPorPalabra, e->ListaDeTokens, 0, 0);
  const TVolcadoLexico v = VolcarAnalisisLexico(e);
  volcado_ = FormatearVolcado(v);
  ASSERT_EQ(v.Grupos.size(), 2u) << volcado_;
  std::vector<int32_t> marcas;
  for (int32_t i = 0; i < e->LecturasPorPalabra->Count; ++i) {
    const auto* l = static_cast<const TColeccion*>(e->LecturasPorPalabra->ObtenerEn(static_cast<uint16_t>(i)));
    const TRegAcepcion& r = static_cast<const TAcepcion*>(l->ObtenerEn(0))->Registro();
    if (r.MarcaDeSegmento != 0) marcas.push_back(r.MarcaDeSegmento);
  }
  EXPECT_EQ(marcas, std::vector<int32_t>{1}) << volcado_;
}

// Inserted words and groups stop at the bounds of the per-word tables; no
// word is lost.
TEST_P(LexicalAnalysisBundled, LongSentencesStayWithinTheTables) {
  std::string cifras;
  for (int k = 0; k < 110; ++k) cifras += "$5 ";
  const TVolcadoLexico v = Analizar(cifras);
  EXPECT_EQ(v.Palabras.size(), static_cast<std::size_t>(kMaxPalabrasPorOracion));
  for (const auto& p : v.Palabras) EXPECT_FALSE(p.Sentidos.empty());

  // The word that takes a moved passage's place starts no group: every
  // other passage of the run is one, 55 in all.
  std::string grupos;
  for (int k = 0; k < 110; ++k) grupos += "(a) ";
  const TVolcadoLexico g = Analizar(grupos);
  EXPECT_EQ(g.Palabras.size(), 330u);
  EXPECT_EQ(g.Grupos.size(), 51u);

  // A hyphenated verb makes no group: it is joined past the table's end too.
  const TVolcadoLexico h = Analizar(grupos + "they fine-tune engines");
  EXPECT_EQ(h.Grupos.size(), 51u);
  bool unido = false;
  for (const auto& p : h.Palabras) unido = unido || p.FichaFuente == "fine-tune";
  EXPECT_TRUE(unido) << volcado_;

  std::string mezcla;
  const char* const kPalabras[] = {"blue-eyed", "$5", "three-legged", "sugar-free"};
  for (int k = 0; k < 121; ++k) mezcla += std::string(kPalabras[k % 4]) + " ";
  const TVolcadoLexico m = Analizar(mezcla);
  EXPECT_LE(m.Palabras.size(), static_cast<std::size_t>(kMaxPalabrasPorOracion) + 30);
  for (const auto& p : m.Palabras) {
    ASSERT_FALSE(p.Sentidos.empty());
    EXPECT_LE(p.Sentidos[0].Tokens.size(), static_cast<std::size_t>(kMaxTokensCubiertos));
  }
}

TEST_P(LexicalAnalysisBundled, AdverbSkippedByADoGroupMovesBeforeTheVerb) {
  const TVolcadoLexico v = Analizar("I did not really know");
  ASSERT_EQ(v.Palabras.size(), 3u) << volcado_;
  EXPECT_EQ(v.Palabras[1].Sentidos.at(0).Ingles, "really") << volcado_;
  EXPECT_EQ(v.Palabras[2].Sentidos.at(0).Ingles, "know") << volcado_;
}

// "while" opens a clause as "when" does, and is the noun "rato" only after a determiner.
TEST_P(LexicalAnalysisBundled, WhileIsTheNounOnlyAfterADeterminer) {
  const auto sentidos = [](const TPalabraVolcada& p, char letra) {
    std::vector<uint8_t> subcategorias;
    for (const auto& s : p.Sentidos) {
      if (s.Letra == letra) subcategorias.push_back(s.Subcategoria);
    }
    return subcategorias;
  };
  const TVolcadoLexico v = Analizar("She sold it while we were away");
  ASSERT_EQ(v.Palabras.size(), 7u) << volcado_;
  EXPECT_TRUE(sentidos(v.Palabras[3], 'H').empty()) << volcado_;
  EXPECT_EQ(sentidos(v.Palabras[3], 'B'), std::vector<uint8_t>{2}) << volcado_;
  const TVolcadoLexico f = Analizar("While we waited, it rained");
  EXPECT_TRUE(sentidos(f.Palabras.at(0), 'H').empty()) << volcado_;
  for (const char* texto : {"We waited a while", "We waited all the while", "We waited this while"}) {
    const TVolcadoLexico n = Analizar(texto);
    EXPECT_FALSE(sentidos(n.Palabras.back(), 'H').empty()) << texto << volcado_;
  }
}

// A nationality noun with no determiner before it is the language:
// masculine, and a thing after a verb; after a determiner, or plural, it
// stays the person of either gender.
TEST_P(LexicalAnalysisBundled, ABareNationalityNounIsTheLanguage) {
  struct Caso {
    const char* texto;
    std::size_t palabra;
    int subcategoria;
    int genero;
  };
  const Caso casos[] = {
      {"I speak Italian", 2, 2, 1},
      {"Italian is a language", 0, 8, 1},
      {"I met an Italian", 3, 8, 4},
      {"The Italian left", 1, 8, 4},
      {"Italians are friendly", 0, 8, 4},
  };
  for (const Caso& c : casos) {
    const TVolcadoLexico v = Analizar(c.texto);
    ASSERT_GT(v.Palabras.size(), c.palabra) << c.texto << volcado_;
    bool hallado = false;
    for (const auto& s : v.Palabras[c.palabra].Sentidos) {
      hallado = hallado || (s.Letra == 'H' && s.Subcategoria == c.subcategoria && s.GeneroTraduccion == c.genero);
    }
    EXPECT_TRUE(hallado) << c.texto << volcado_;
  }
}

INSTANTIATE_TEST_SUITE_P(Dictionary, LexicalAnalysisBundled, ::testing::Values(true),
                         [](const auto&) { return "Bundled"; });


}  // namespace
}  // namespace parlino
