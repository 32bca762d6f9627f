// The subject recognizer, the clause-with-subject recognizer and the verb after a predicate, on
// hand-built sentences, through the phrase recognizers they call.
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseWithSubject.h"
#include "qtxpro/engine/english_spanish/clauses/VerbAfterPredicate.h"
#include "qtxpro/engine/english_spanish/clauses/VerbCompletionTests.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

AcepcionDePrueba Nombre(uint8_t numero = 1, uint8_t sub = 1, uint8_t rango = 0) {
  return {.Letra = 'H',
          .Subcategoria = sub,
          .NivelDeUso = rango,
          .Numero = numero,
          .Ajustar = [numero](TRegAcepcion& r) { r.NumeroConcordancia = numero; }};
}
// A verb form: tense, number (1 singular, 2 plural), subcategory.
AcepcionDePrueba Verbo(uint8_t t, uint8_t numero, uint8_t sub = 1, std::string ingles = "",
                       uint8_t rango = 0, uint8_t persona = 3) {
  return {.Letra = 'K',
          .Subcategoria = sub,
          .NivelDeUso = rango,
          .Tiempo = t,
          .Persona = persona,
          .Numero = numero,
          .Ingles = std::move(ingles)};
}
AcepcionDePrueba Pasado(uint8_t sub = 9) { return Verbo(tiempo::kPreterito, 0, sub); }
AcepcionDePrueba Articulo() { return {.Letra = 'I', .Subcategoria = 1}; }
AcepcionDePrueba Personal(uint8_t numero = 1) {
  return {.Letra = 'F',
          .Subcategoria = 1,
          .Numero = numero,
          .Ajustar = [numero](TRegAcepcion& r) { r.NumeroConcordancia = numero; }};
}
AcepcionDePrueba Conjuncion(uint8_t sub = 1) { return {.Letra = 'B', .Subcategoria = sub}; }
AcepcionDePrueba Coma() { return {.Letra = ','}; }
AcepcionDePrueba Adverbio(uint8_t sub = 3) { return {.Letra = 'C', .Subcategoria = sub}; }

struct Sujeto {
  bool hallado;
  int32_t fin;
  uint8_t marca;
};

// Recognizes from `inicio` and checks that the query counter comes back as it was.
Sujeto Reconocer(OracionDePrueba& o, int32_t inicio, int32_t modo = 0, int32_t numero = 0,
                 uint8_t extender = 0, uint8_t relativo = 0, uint8_t conjuncion = 0) {
  TRegGlobalIng* e = o.Estado();
  e->ContadorDeConsultas = 1234;
  int32_t fin = -7;
  uint8_t marca = 9;
  const bool r =
      ReconocerSujeto(nullptr, e, modo, extender, conjuncion, fin, marca, inicio, numero, relativo, 0);
  EXPECT_EQ(e->ContadorDeConsultas, 1234) << "the recognizer's queries count for nobody";
  return {r, fin, marca};
}

// Builds "w1 w2 ..." from a letter per word: H noun (singular), P plural noun, V present
// singular verb, W present plural verb, D past verb, I article, B "and", ',' comma, F personal
// pronoun, C adverb.
void Frase(OracionDePrueba& o, const std::vector<std::pair<std::string, char>>& palabras) {
  for (const auto& [token, letra] : palabras) {
    switch (letra) {
      case 'H': o.Palabra(token, {Nombre(1)}); break;
      case 'P': o.Palabra(token, {Nombre(2)}); break;
      case 'V': o.Palabra(token, {Verbo(tiempo::kPresente, 1)}); break;
      case 'W': o.Palabra(token, {Verbo(tiempo::kPresente, 2)}); break;
      case 'D': o.Palabra(token, {Pasado()}); break;
      case 'I': o.Palabra(token, {Articulo()}); break;
      case 'B': o.Palabra(token, {Conjuncion()}); break;
      case ',': o.Palabra(token, {Coma()}); break;
      case 'F': o.Palabra(token, {Personal()}); break;
      case 'C': o.Palabra(token, {Adverbio()}); break;
      default: FAIL() << letra;
    }
  }
}

TEST(SubjectRecognizer, CoordinatedSubjectsAgreeInThePlural) {
  struct Caso {
    const char* que;
    std::vector<std::pair<std::string, char>> palabras;
    bool hallado;
    int32_t fin;
  };
  const Caso casos[] = {
      {"John and Mary came", {{"John", 'H'}, {"and", 'B'}, {"Mary", 'H'}, {"came", 'D'}}, true, 3},
      {"John and Mary come", {{"John", 'H'}, {"and", 'B'}, {"Mary", 'H'}, {"come", 'W'}}, true, 3},
      {"John and Mary comes", {{"John", 'H'}, {"and", 'B'}, {"Mary", 'H'}, {"comes", 'V'}}, false, -1},
      {"John comes", {{"John", 'H'}, {"comes", 'V'}}, true, 1},
      {"John come", {{"John", 'H'}, {"come", 'W'}}, false, -1},
      {"the dog barks", {{"the", 'I'}, {"dog", 'H'}, {"barks", 'V'}}, true, 2},
      {"dogs, cats and birds sing",
       {{"dogs", 'P'}, {",", ','}, {"cats", 'P'}, {"and", 'B'}, {"birds", 'P'}, {"sing", 'W'}}, true, 5},
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    Frase(o, c.palabras);
    const Sujeto s = Reconocer(o, 0);
    EXPECT_EQ(s.hallado, c.hallado) << c.que;
    if (c.hallado) {
      EXPECT_EQ(s.fin, c.fin) << c.que;
    }
  }
}

// "am" is refused unless "I" heads the conjunct and no conjunction has made the subject plural:
// "but" and "and not" leave it singular.
TEST(SubjectRecognizer, AmNeedsIAndASingularSubject) {
  struct Caso {
    std::vector<std::string> palabras;
    bool hallado;
  };
  const Caso casos[] = {
      {{"I", "am", "here"}, true},
      {{"he", "am", "here"}, false},
      {{"Mary", "and", "I", "am", "here"}, false},
      {{"Mary", "but", "I", "am", "here"}, true},
      {{"Mary", "and", "not", "I", "am", "here"}, true},
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    std::string texto;
    int32_t am = -1;
    for (const std::string& w : c.palabras) {
      texto += w + " ";
      if (w == "I" || w == "he") {
        o.Palabra(w, {Personal()});
      } else if (w == "am") {
        am = o.Palabra(w, {Verbo(tiempo::kPresente, 1, 5, "be", 0, 1)});
      } else if (w == "and" || w == "but") {
        o.Palabra(w, {Conjuncion()});
      } else if (w == "not" || w == "here") {
        o.Palabra(w, {Adverbio(w == "here" ? 1 : 3)});
      } else {
        o.Palabra(w, {Nombre(1, 5)});
      }
    }
    const Sujeto s = Reconocer(o, 0);
    EXPECT_EQ(s.hallado, c.hallado) << texto;
    if (c.hallado) {
      EXPECT_EQ(s.fin, am) << texto;
    }
  }
}

TEST(SubjectRecognizer, PossessiveOrVerbalApostropheS) {
  {
    OracionDePrueba o;  // John's car is red: the head moves to "car"
    o.Palabra("John", {Nombre(1, 5)});
    o.Palabra("'s", {Verbo(tiempo::kPresente, 1, 5, "'s")});
    o.Palabra("car", {Nombre()});
    o.Palabra("is", {Verbo(tiempo::kPresente, 1, 5, "be")});
    o.Palabra("red", {{.Letra = 'A', .Subcategoria = 1}});
    const Sujeto s = Reconocer(o, 0);
    EXPECT_TRUE(s.hallado);
    EXPECT_EQ(s.fin, 3);
  }
  {
    OracionDePrueba o;  // John's tall: "'s" is the verb
    o.Palabra("John", {Nombre(1, 5)});
    o.Palabra("'s", {Verbo(tiempo::kPresente, 1, 5, "'s")});
    o.Palabra("tall", {{.Letra = 'A', .Subcategoria = 1}});
    const Sujeto s = Reconocer(o, 0);
    EXPECT_TRUE(s.hallado);
    EXPECT_EQ(s.fin, 1);
  }
}

TEST(SubjectRecognizer, CommaAndNotRestartsTheScan) {
  OracionDePrueba o;  // the man, not the woman, came
  Frase(o, {{"the", 'I'}, {"man", 'H'}, {",", ','}, {"not", 'C'}, {"the", 'I'}, {"woman", 'H'},
            {",", ','}, {"came", 'D'}});
  const Sujeto s = Reconocer(o, 0);
  EXPECT_TRUE(s.hallado);
  EXPECT_EQ(s.fin, 7);
}

TEST(SubjectRecognizer, StartsAndVariants) {
  {
    OracionDePrueba o;  // +20: no article, determiner or pronoun outside a continuation
    Frase(o, {{"the", 'I'}, {"dog", 'H'}, {"barks", 'V'}});
    EXPECT_FALSE(Reconocer(o, 0, 20).hallado);
    EXPECT_TRUE(Reconocer(o, 0, 0).hallado);
  }
  {
    OracionDePrueba o;
    Frase(o, {{"dogs", 'P'}, {"bark", 'W'}});
    const Sujeto s = Reconocer(o, 0, 20);
    EXPECT_TRUE(s.hallado);
    EXPECT_EQ(s.fin, 1);
  }
  {
    OracionDePrueba o;  // a conjunction or a comma starts nothing unless allowed
    Frase(o, {{"and", 'B'}, {"John", 'H'}, {"came", 'D'}});
    EXPECT_FALSE(Reconocer(o, 0).hallado);
  }
  {
    OracionDePrueba o;  // "a" makes an undetermined subject singular
    Frase(o, {{"a", 'I'}, {"sheep", 'H'}, {"graze", 'W'}});
    o.Sentido(0, 0).TextoIngles.AssignPChar("a");
    o.Sentido(1, 0).NumeroConcordancia = 3;
    EXPECT_FALSE(Reconocer(o, 0).hallado);
    o.Sentido(0, 0).TextoIngles.AssignPChar("the");
    EXPECT_TRUE(Reconocer(o, 0).hallado) << "\"the\" leaves the number open";
  }
  {
    OracionDePrueba o;  // +10 passes a leading "that"
    o.Palabra("that", {Conjuncion(2)});
    Frase(o, {{"the", 'I'}, {"man", 'H'}, {"came", 'D'}});
    EXPECT_FALSE(Reconocer(o, 0, 0).hallado);
    const Sujeto s = Reconocer(o, 0, 10);
    EXPECT_TRUE(s.hallado);
    EXPECT_EQ(s.fin, 3);
  }
}

// Modes 7 and 8 test the verb's subcategory; mode 5 takes any verb found.
TEST(SubjectRecognizer, ModeTestsOfTheVerb) {
  struct Caso {
    int32_t modo;
    uint8_t sub;
    bool hallado;
  };
  const Caso casos[] = {{7, 1, true}, {7, 9, false}, {8, 9, true}, {8, 6, true},
                        {8, 1, false}, {5, 1, true}, {5, 9, true}};
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra("John", {Nombre(1, 5)});
    o.Palabra("came", {Pasado(c.sub)});
    EXPECT_EQ(Reconocer(o, 0, c.modo).hallado, c.hallado) << c.modo << " " << int(c.sub);
  }
}

// "had" alone is no verb group of its own (an auxiliary with nothing after it), so mode 1
// refuses it; after a subordinating conjunction the recognition is tried once more in mode 5.
TEST(SubjectRecognizer, ModeFiveRetryAfterASubordinatingConjunction) {
  for (const uint8_t sub : {2, 1}) {
    OracionDePrueba o;  // because John had / and John had
    o.Palabra(sub == 2 ? "because" : "and", {Conjuncion(sub)});
    o.Palabra("John", {Nombre(1, 5)});
    o.Palabra("had", {Verbo(tiempo::kPreterito, 0, 1, "have")});
    const Sujeto s = Reconocer(o, 1, 1);
    EXPECT_EQ(s.hallado, sub == 2) << int(sub);
    if (s.hallado) {
      EXPECT_EQ(s.fin, 2);
    }
  }
}

// A verb that can be a plural noun is taken into the subject and the search starts again from
// it; the noun keeps its fixed letter. When the retry finds nothing, it comes back as the end.
TEST(SubjectRecognizer, NounReadAsTheVerbIsRetried) {
  for (const bool sigueVerbo : {true, false}) {
    OracionDePrueba o;  // the fish tanks leak
    o.Palabra("the", {Articulo()});
    o.Palabra("fish", {Nombre(3)});
    o.Palabra("tanks", {Verbo(tiempo::kPresente, 1, 1, "", 3), Nombre(2, 1, 1)});
    if (sigueVerbo) {
      o.Palabra("leak", {Verbo(tiempo::kPresente, 2, 9, "", 1)});
    } else {
      o.Palabra("leak", {Nombre(1)});
    }
    const Sujeto s = Reconocer(o, 0);
    EXPECT_TRUE(s.hallado) << sigueVerbo;
    EXPECT_EQ(s.fin, sigueVerbo ? 3 : 2);
    EXPECT_EQ(o.Estado()->LetraLexica[2], sigueVerbo ? 'H' : kLetraAbierta);
  }
}

// A past form that is also a participle right after a proper noun is that noun's verb ("Mary
// sent", in "the letter Mary sent came"), not a participle that qualifies it; after a common
// noun the participle reading still goes on to the verb after it ("the money spent was").
TEST(SubjectRecognizer, AProperNounTakesThePastFormAfterItAsItsVerb) {
  for (const bool propio : {true, false}) {
    OracionDePrueba o;
    o.Palabra(propio ? "Mary" : "money", {Nombre(1, propio ? 5 : 1)});
    o.Palabra("sent", {Pasado(1),
                       {.Letra = 'A', .Subcategoria = 11, .Tiempo = tiempo::kParticipio}});
    o.Palabra("came", {Pasado(9)});
    const Sujeto s = Reconocer(o, 0, 5);
    EXPECT_TRUE(s.hallado) << propio;
    EXPECT_EQ(s.fin, propio ? 1 : 2) << propio;
  }
}

// A letter fixed for the moment comes back on return; one the recognizer keeps stays, also
// when the recognition that called the nested one finds nothing.
TEST(SubjectRecognizer, LettersPutBackAndLettersKept) {
  for (const bool conVerbo : {true, false}) {
    OracionDePrueba o;  // John and each man (came): "each" is read as a pronoun for a moment;
                        // when the subject after it has its verb, "each" stays an adjective
    o.Palabra("John", {Nombre(1, 5)});
    o.Palabra("and", {Conjuncion()});
    o.Palabra("each", {{.Letra = 'F', .Subcategoria = 7}, {.Letra = 'A', .Subcategoria = 5}});
    o.Palabra("man", {Nombre()});
    if (conVerbo) o.Palabra("came", {Pasado()});
    EXPECT_EQ(Reconocer(o, 0).hallado, conVerbo);
    EXPECT_EQ(o.Estado()->LetraLexica[2], conVerbo ? 'A' : kLetraAbierta);
    if (conVerbo) {
      EXPECT_EQ(o.Estado()->LetraLexica[4], 'K');
    }
  }
  {
    OracionDePrueba o;  // teacher fish tanks leak, mode 7: the nested "fish tanks leak" keeps
                        // "tanks" a noun; the verb of class 9 fails the outer mode
    o.Palabra("teacher", {Nombre(1, 7)});
    o.Palabra("fish", {Nombre(3)});
    o.Palabra("tanks", {Verbo(tiempo::kPresente, 1, 1, "", 3), Nombre(2, 1, 1)});
    o.Palabra("leak", {Verbo(tiempo::kPresente, 2, 9, "", 1)});
    EXPECT_FALSE(Reconocer(o, 0, 7).hallado);
    EXPECT_EQ(o.Estado()->LetraLexica[2], 'H');
    EXPECT_EQ(o.Estado()->AcepcionPreseleccionada[2], kAcepcionPendiente);
  }
}

// Mode 6 wants the verb's complement complete where the subject's verb stands: an intransitive
// past at the end ("... that he left") is; a transitive one with nothing after it is not.
TEST(SubjectRecognizer, ModeSixWantsTheComplementComplete) {
  struct Caso {
    const char* que;
    AcepcionDePrueba verbo;
    bool hallado;
  } casos[] = {
      {"he left", Pasado(9), true},
      {"he saw", Pasado(1), false},
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra("he", {Personal()});
    o.Palabra("v", {c.verbo});
    const Sujeto s = Reconocer(o, 0, 6);
    EXPECT_EQ(s.hallado, c.hallado) << c.que;
    if (c.hallado) {
      EXPECT_EQ(s.fin, 1) << c.que;
    }
  }
}

TEST(SubjectRecognizer, ModeSixAcceptsACompoundTenseWithNoHaveChoice) {
  OracionDePrueba o;  // John has-gone (one word of tense 10)
  o.Palabra("John", {Nombre(1, 5)});
  // Of subcategory 1 with nothing after it, the verb's complement is not complete.
  o.Palabra("has gone", {Verbo(10, 1, 1, "has gone")});
  ASSERT_FALSE(VerboConComplementoCompleto(nullptr, o.Estado(), 1, 1, 0));
  const Sujeto s = Reconocer(o, 0, 6);
  EXPECT_TRUE(s.hallado);
  EXPECT_EQ(s.fin, 1);
  int32_t persona = 0;
  int32_t t = 0;
  EXPECT_EQ(ObtenerOpcionTenerPrimeraAcepcion(o.Estado(), 1, persona, t), 0);
  EXPECT_EQ(persona, 3);
  EXPECT_EQ(t, 1);
}

TEST(SubjectRecognizer, ExistentialThereAtLevelZero) {
  OracionDePrueba o;  // There is a dog
  o.Palabra("There", {Adverbio(1)});
  o.Sentido(0, 0).TextoIngles.AssignPChar("there");
  o.Palabra("is", {Verbo(tiempo::kPresente, 1, 5, "be")});
  o.Palabra("a", {{.Letra = 'I', .Subcategoria = 2}});
  o.Palabra("dog", {Nombre()});
  const Sujeto s = Reconocer(o, 0, 1);
  EXPECT_TRUE(s.hallado);
  EXPECT_EQ(s.fin, 1);
}

TEST(SubjectRecognizer, RelativeClauseEndReachesTheMainVerbWithExtend) {
  OracionDePrueba o;  // the man who is tall came
  o.Palabra("the", {Articulo()});
  o.Palabra("man", {Nombre()});
  o.Palabra("who", {Conjuncion(2), {.Letra = 'F', .Subcategoria = 5}});
  o.Palabra("is", {Verbo(tiempo::kPresente, 1, 5, "be")});
  o.Palabra("tall", {{.Letra = 'A', .Subcategoria = 1}});
  o.Palabra("came", {Pasado()});
  EXPECT_EQ(Reconocer(o, 0, 0, 0, 0, 1).fin, 3) << "the relative clause's own verb";
  EXPECT_EQ(Reconocer(o, 0, 0, 0, 1, 1).fin, 5) << "the main verb";
}

// Whatever the start word, the mode or the retries, a recognition over a long sentence of
// conjuncts, commas, relative words and nouns that read as verbs returns.
TEST(SubjectRecognizer, RetriesEndOnALongSentence) {
  OracionDePrueba o;
  for (int32_t i = 0; i < 121; ++i) {
    switch (i % 6) {
      case 0: o.Palabra("the", {Articulo()}); break;
      case 1: o.Palabra("plans", {Nombre(2), Verbo(tiempo::kPresente, 1, 1)}); break;
      case 2: o.Palabra("and", {Conjuncion(1)}); break;
      case 3: o.Palabra("that", {Conjuncion(2), {.Letra = 'F', .Subcategoria = 4}}); break;
      case 4: o.Palabra("tanks", {Verbo(tiempo::kPresente, 1, 1), Nombre(2)}); break;
      default: o.Palabra(",", {Coma()}); break;
    }
  }
  for (const int32_t modo : {0, 1, 5, 6, 22, 11}) {
    for (int32_t inicio = 0; inicio < 121; ++inicio) {
      const Sujeto s = Reconocer(o, inicio, modo, 0, 1, 2, 1);
      if (s.hallado) {
      EXPECT_GT(s.fin, inicio) << modo << " " << inicio;
    }
    }
  }
}

TEST(ClauseWithSubject, ThatClauseAndLettersPutBack) {
  OracionDePrueba o;  // that he left
  o.Palabra("that", {Conjuncion(2)});
  o.Sentido(0, 0).TextoIngles.AssignPChar("that");
  o.Palabra("he", {Personal()});
  o.Palabra("left", {Pasado(), Nombre(1)});
  int32_t fin = -1;
  EXPECT_EQ(ReconocerClausulaConSujeto(nullptr, o.Estado(), 0, 0, fin, 0, 1), 1);
  EXPECT_EQ(fin, 2);
  EXPECT_EQ(o.Estado()->LetraLexica[2], kLetraAbierta) << "the verb read for the moment";
  EXPECT_EQ(o.Estado()->AcepcionPreseleccionada[2], kSinAcepcion);
  fin = -1;
  EXPECT_EQ(ReconocerClausulaConSujeto(nullptr, o.Estado(), 0, 1, fin, 0, 1), 1);
  EXPECT_EQ(fin, 2);
  OracionDePrueba y;  // a coordinating conjunction or a comma starts no clause
  Frase(y, {{"and", 'B'}, {"he", 'F'}, {"left", 'D'}});
  EXPECT_EQ(ReconocerClausulaConSujeto(nullptr, y.Estado(), 0, 0, fin, 0, 1), 0);
}

TEST(VerbAfterPredicate, AttributeThenTheVerb) {
  OracionDePrueba o;  // (the man who) is tall left
  o.Palabra("is", {Verbo(tiempo::kPresente, 1, 6, "be")});
  o.Palabra("tall", {{.Letra = 'A', .Subcategoria = 1}});
  o.Palabra("left", {Pasado()});
  int32_t fin = -7;
  EXPECT_EQ(ReconocerVerboCopulativoConAtributo(nullptr, o.Estado(), 0, 0, fin, 1), 1);
  EXPECT_EQ(fin, 2);
  fin = -7;
  EXPECT_EQ(ReconocerVerboCopulativoConAtributo(nullptr, o.Estado(), 0, 3, fin, 1), 0)
      << "a verb before the least end is not taken";
  EXPECT_EQ(fin, -7) << "nothing found leaves the end";
}

}  // namespace
}  // namespace parlino
