/*
 * Runs the classifier for what follows an English verb on small hand-built clauses and checks the
 * Spanish decisions it leaves in the parse state. A typical test adds the words in sentence order,
 * commits those up to the verb, adjusts a few state fields and then makes the classifying call.
 * The outcome is read from the return code, the letters assigned to words, the senses chosen and
 * the text attached before or after a word. Words must be added before the commit, which uses the
 * letters gathered with them, and field changes must follow it, because it overwrites several
 * fields. The last test drives a single stage directly instead of the whole classifier.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/english_spanish/phrases/ConstructionDispatcher.h"
#include "qtxpro/engine/english_spanish/phrases/ExpressionEnd.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;
using prueba::TextoTraducido;

// A clause whose words up to the verb are committed (the verb 'K' with its
// first sense, the others with the letter of their first sense); the parse
// stands right after the verb, with no expression left to measure.
struct Clausula {
  OracionDePrueba o;
  int32_t verbo = -1;
  // One letter per word, at the word's index in the sentence. Code that adds a word straight to
  // the sentence builder has to push its letter here too, or the indexes drift apart and a later
  // commit uses the wrong letter.
  std::vector<char> letras;
  // The sense list must not be empty, since its first element is read for the letter. That first
  // sense is also the one a commit takes, so the order of senses in a test decides where the word
  // starts.
  int32_t Palabra(const std::string& t, std::initializer_list<AcepcionDePrueba> a) {
    letras.push_back(a.begin()->Letra);
    return o.Palabra(t, a);
  }
  // Commits words 0 to v, so they must all have been added. The verb gets 'K' whatever its
  // recorded letter. With v = 1, word 0 takes its own letter, word 1 takes 'K' and the parse
  // stands at word 2. The verb is also recorded as the linking verb, whatever verb it is, so a
  // test that wants none has to clear that field afterwards.
  TRegGlobalIng* Verbo(int32_t v, int32_t largo = 0) {
    verbo = v;
    for (int32_t k = 0; k <= v; ++k) o.Confirmar(k, k == v ? 'K' : letras[k], 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = v;
    e->VerboCopulativo = v;
    e->PalabraActual = v + 1;
    // A position beyond the last word of any clause built here.
    e->UltimaPosicionConExpresion = 100;
    // The length counts the verb itself, although the position stored next is the word after it.
    // With v = 1 and a length of 2, "make sure" covers words 1 and 2.
    e->ValorExpresionesCandidatas = largo;
    e->PosicionExpresionesCandidatas = v + 1;
    return e;
  }
  // Only the step varies between tests. It stays 0 except where a test asks for the infinitive
  // step with 1. The call changes the state in place, so a second call on the same clause starts
  // from what the first one left.
  int32_t Clasificar(uint8_t paso = 0) {
    return ClasificarConstruccionEnPalabra(nullptr, o.Estado(), 1, paso, 0);
  }
  // A space here means the word was taken but says nothing in the output, which differs from a
  // word that was never reached.
  char Letra(int32_t i) { return o.Estado()->LetrasAsignadas[i]; }
  // Reads the translation of whichever sense is chosen now, so it shows a change whether a rule
  // switched to another sense or rewrote the text of the current one.
  std::string Elegida(int32_t i) {
    return TextoTraducido(o.Estado(), i, o.Estado()->AcepcionElegida[i]);
  }
  std::string Antes(int32_t i) { return TextoDe(o.Estado()->Salidas[i].TextoInsertado); }
  std::string Despues(int32_t i) { return TextoDe(o.Estado()->Salidas[i].TextoDeSalida); }
};

// The person is the varying part because rules read it: the tests pass 3 for "he" or "it" and 6
// for "they".
AcepcionDePrueba Be(uint8_t persona) {
  return {.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6, .Tiempo = 1, .Persona = persona,
          .Ingles = "be"};
}
AcepcionDePrueba Numero(const char* texto) {
  return {.Letra = 'A', .Traduccion = texto, .Subcategoria = 8, .Ingles = texto};
}
// Adverbs the plain-adverb rule leaves to the later rules carry a third class
// byte of 1, as the lexicon gives them.
AcepcionDePrueba Adverbio(const char* ingles, const char* traduccion, uint8_t sub = 0) {
  return {.Letra = 'C', .Traduccion = traduccion, .Subcategoria = sub, .Complemento = 1,
          .Ingles = ingles};
}

// The subject word is "he" in all four cases, so the differing results come from the person of the
// verb and the number. With person 3, "40" gives the preposition and "one" the adverb; with person
// 6 the two swap. The clause starts with an expression of length 2, "is about", and its length
// must end at 0, so that the expression is not used as well.
TEST(ConstructionStages, AboutBeforeANumberFollowsThePersonOfBe) {
  const struct {
    const char* caso;
    uint8_t persona;
    const char* numero;
    char letra;
  } casos[] = {
      {"he is about 40: a preposition", 3, "40", 'G'},
      {"he is about one metre tall: an adverb", 3, "one", 'C'},
      {"they are about 40: reversed, an adverb", 6, "40", 'C'},
      {"they are about one: reversed, a preposition", 6, "one", 'G'},
  };
  for (const auto& k : casos) {
    Clausula c;
    c.Palabra("he", {{.Letra = 'F'}});
    c.Palabra("is", {Be(k.persona)});
    c.Palabra("about", {{.Letra = 'C', .Traduccion = "aproximadamente", .Ingles = "about"},
                        {.Letra = 'G', .Traduccion = "sobre", .Ingles = "about"}});
    c.Palabra(k.numero, {Numero(k.numero)});
    c.Palabra("metres", {{.Letra = 'H', .Traduccion = "metros", .Numero = 2}});
    TRegGlobalIng* e = c.Verbo(1, 2);
    c.Clasificar();
    EXPECT_EQ(c.Letra(2), k.letra) << k.caso;
    EXPECT_EQ(e->ValorExpresionesCandidatas, 0) << k.caso;
  }
}

TEST(ConstructionStages, NothingLeftIsQuedarOnlyForHaveWithAttributeSeven) {
  // "we have nothing left": quedar takes what is left, "nothing", as its singular subject and
  // the English subject as its dative ("No nos queda nada"), through the translation attribute
  // the end-of-parse pass reads.
  for (const uint8_t atributo : {7, 0}) {
    Clausula c;
    c.Palabra("we", {{.Letra = 'F'}});
    // The verb has no sense but "tener", so a result of "quedar" cannot come from choosing another
    // sense supplied here. It also starts as plural, number 2, which makes the later check for
    // number 1 prove that the agreement moved from "we" to "nothing".
    c.Palabra("have", {{.Letra = 'K', .Traduccion = "tener", .Tiempo = 1, .Persona = 4,
                        .Numero = 2, .Ingles = "have",
                        .Ajustar = [atributo](TRegAcepcion& r) { r.AtributoIngles2 = atributo; }}});
    c.Palabra("nothing", {Adverbio("nothing", "nada"), {.Letra = 'F', .Traduccion = "nada"}});
    c.Palabra("left", {{.Letra = 'A', .Traduccion = "izquierdo", .Ingles = "left"}});
    TRegGlobalIng* e = c.Verbo(1);
    c.Clasificar();
    EXPECT_EQ(c.Elegida(1), atributo == 7 ? "quedar" : "tener");
    EXPECT_EQ(e->VerboConAtributo7, atributo == 7 ? 1 : -1);
    if (atributo == 7) {
      EXPECT_EQ(c.Letra(2), 'C');
      EXPECT_EQ(c.Letra(3), ' ') << "left is not translated";
      EXPECT_EQ(c.o.Sentido(1, 0).ModoDePersona, 1) << "the verb is negated";
      EXPECT_EQ(c.o.Sentido(1, 0).AtributoTraduccion2, 7) << "the subject becomes a dative";
      EXPECT_EQ(c.o.Sentido(1, 0).Numero, 1) << "quedar agrees with nothing";
    } else {
      EXPECT_EQ(e->PalabraActual, 2) << "without quedar the words go back to the later rules";
    }
  }
}

TEST(ConstructionStages, NegationsAfterTheVerb) {
  {  // she works no longer: "ya no" stands before the verb
    // The negation is a single word of the sentence, at index 2. Its text moves to the slot before
    // the verb at index 1 and its own letter becomes a space, otherwise "ya no" would be said
    // twice.
    Clausula c;
    c.Palabra("she", {{.Letra = 'F'}});
    c.Palabra("works", {{.Letra = 'K', .Traduccion = "trabajar", .Tiempo = 1}});
    c.Palabra("no longer", {Adverbio("no longer", "ya no")});
    c.Verbo(1);
    c.Clasificar();
    EXPECT_EQ(c.Antes(1), "ya no");
    EXPECT_EQ(c.Letra(2), ' ');
  }
  {  // they do not know: "not" has no category, "know" carries mark 10
    // Here the negation is carried by the verb's person mode instead of inserted text. Word 2 is
    // silent yet consumed, so the parse stands at 3, on "know", which is marked but not committed
    // by the test itself.
    Clausula c;
    c.Palabra("they", {{.Letra = 'F'}});
    c.Palabra("do", {{.Letra = 'K', .Traduccion = "hacer", .Tiempo = 1, .Ingles = "do"}});
    c.Palabra("not", {Adverbio("not", "no", 9)});
    c.Palabra("know", {{.Letra = 'K', .Traduccion = "saber", .Tiempo = 1}});
    c.Verbo(1);
    c.Clasificar();
    EXPECT_EQ(c.Letra(2), ' ');
    EXPECT_EQ(c.o.Sentido(3, 0).MarcaDeOrden, 10);
    EXPECT_EQ(c.o.Sentido(1, 0).ModoDePersona, 1);
    EXPECT_EQ(c.o.Estado()->PalabraActual, 3) << "the negation stays committed";
  }
}

// The adverb sense comes first, so the conjunction has to be picked against the default order. The
// word is not settled by this call: its lexical letter becomes 'B' and its sense is left pending,
// with return code 2 handing control back to the caller.
TEST(ConstructionStages, NeitherBeforeAnAuxiliaryIsAConjunction) {
  Clausula c;
  c.Palabra("he", {{.Letra = 'F'}});
  c.Palabra("smokes", {{.Letra = 'K', .Traduccion = "fumar", .Tiempo = 1, .Persona = 3}});
  c.Palabra("neither", {Adverbio("neither", "tampoco", 9),
                        {.Letra = 'B', .Traduccion = "ni", .Subcategoria = 1, .Ingles = "neither"}});
  c.Palabra("can", {{.Letra = 'K', .Traduccion = "poder", .Tiempo = 1, .Persona = 3, .Ingles = "can"}});
  c.Palabra("she", {{.Letra = 'F', .Subcategoria = 1}});
  TRegGlobalIng* e = c.Verbo(1);
  EXPECT_EQ(c.Clasificar(), 2);
  EXPECT_EQ(e->LetraLexica[2], 'B');
  EXPECT_EQ(e->AcepcionPreseleccionada[2], kAcepcionPendiente);
}

TEST(ConstructionStages, AnAdverbNothingUsesIsTakenBack) {
  Clausula c;
  c.Palabra("he", {{.Letra = 'F'}});
  c.Palabra("works", {{.Letra = 'K', .Traduccion = "trabajar", .Tiempo = 1}});
  c.Palabra("hard", {{.Letra = 'C', .Traduccion = "duro"}});
  TRegGlobalIng* e = c.Verbo(1);
  // A value other than zero makes the restoration visible. Trying the adverb may disturb this
  // counter, and giving the word back must leave the counter, the current word and the letter
  // string as they were before the call.
  e->PasesSinConfirmar = 3;
  EXPECT_EQ(c.Clasificar(), 0);
  EXPECT_EQ(e->PalabraActual, 2);
  EXPECT_EQ(e->PasesSinConfirmar, 3);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "FK");
}

// A commit the parse refuses (the word has an untried longer reading) ends the stages with
// code 1, whichever adverb rule asked for it: the parse has gone back and nothing after the
// refusal may be done on the state it left.
TEST(ConstructionStages, ARefusedAdverbCommitEndsTheCall) {
  const struct {
    const char* caso;
    AcepcionDePrueba adverbio;
  } casos[] = {
      {"a plain adverb", {.Letra = 'C', .Traduccion = "duro", .Ingles = "hard"}},
      {"nothing", Adverbio("nothing", "nada")},
      {"a negation other than not", Adverbio("hardly", "apenas", 9)},
  };
  for (const auto& k : casos) {
    Clausula c;
    c.Palabra("he", {{.Letra = 'F'}});
    c.Palabra("works", {{.Letra = 'K', .Traduccion = "trabajar", .Tiempo = 1}});
    // The second sense takes one extra word, so it covers "hard work", and the next word is there
    // for it to match. This is the longer reading that is still untried when an adverb rule asks
    // to commit the one-word sense.
    c.Palabra("hard", {k.adverbio, {.Letra = 'H', .Traduccion = "duro trabajo", .PalabrasExtra = 1}});
    c.Palabra("work", {{.Letra = 'H', .Traduccion = "trabajo"}});
    TRegGlobalIng* e = c.Verbo(1);
    e->PermitirExpresiones = 0;
    EXPECT_EQ(c.Clasificar(), 1) << k.caso;
    EXPECT_NE(c.Letra(2), 'C') << k.caso;
  }
}

// The inserted phrase belongs to the adjective's own index, not to the start of the group. In the
// second clause it sits on word 3, giving "realmente lo suficientemente bueno"; placed on word 2
// it would come before "realmente". "Enough" is silenced because the phrase already carries its
// meaning.
TEST(ConstructionStages, EnoughAfterAnAdjectiveIsLoSuficientemente) {
  {  // the coffee is hot enough
    Clausula c;
    c.Palabra("coffee", {{.Letra = 'H', .Traduccion = "café"}});
    c.Palabra("is", {Be(3)});
    c.Palabra("hot", {{.Letra = 'A', .Traduccion = "caliente"}});
    c.Palabra("enough", {{.Letra = 'C', .Traduccion = "bastante", .Complemento = 1, .Ingles = "enough"}});
    c.Verbo(1);
    c.Clasificar();
    EXPECT_EQ(c.Letra(2), 'A');
    EXPECT_EQ(c.Antes(2), "lo suficientemente");
    EXPECT_EQ(c.Letra(3), ' ') << "enough leaves the output";
  }
  {  // (it is) really good enough: the adverb first
    Clausula c;
    c.Palabra("it", {{.Letra = 'F'}});
    c.Palabra("is", {Be(3)});
    c.Palabra("really", {{.Letra = 'C', .Traduccion = "realmente"}});
    c.Palabra("good", {{.Letra = 'A', .Traduccion = "bueno"}});
    c.Palabra("enough", {{.Letra = 'C', .Traduccion = "bastante", .Complemento = 1, .Ingles = "enough"}});
    c.Verbo(1);
    c.Clasificar();
    EXPECT_EQ(c.Letra(2), 'C');
    EXPECT_EQ(c.Letra(3), 'A');
    EXPECT_EQ(c.Antes(3), "lo suficientemente");
    EXPECT_EQ(c.Antes(2), "");
  }
}

// The verb sense is the same third-person "be" in all three cases, so "is" against "are" is
// decided by the English word as written. For "is 20" the pieces read "tener", "20", "años de
// edad"; "one" takes the singular "año". The expected texts hold ñ as the single byte F1.
TEST(ConstructionStages, AgesWithBeTakeTener) {
  const struct {
    const char* caso;
    const char* token;
    const char* numero;
    const char* verbo;
    const char* tras;
  } casos[] = {
      {"he is 20", "is", "20", "tener", "a\xf1os de edad"},
      {"he is one", "is", "one", "tener", "a\xf1o de edad"},
      {"you are 20: not an age here", "are", "20", "ser", ""},
  };
  for (const auto& k : casos) {
    Clausula c;
    c.Palabra("he", {{.Letra = 'F'}});
    c.Palabra(k.token, {Be(3)});
    c.Palabra(k.numero, {Numero(k.numero)});
    TRegGlobalIng* e = c.Verbo(1);
    // Set after the commit and before the call, so that the subject is of the type the age rule is
    // tested with. The third case has the same type, which leaves the verb's written form as the
    // reason it stays "ser".
    e->RanurasDeSujeto.TipoDeSujeto[0] = 3;
    c.Clasificar();
    EXPECT_EQ(c.Elegida(1), k.verbo) << k.caso;
    EXPECT_EQ(c.Despues(2), k.tras) << k.caso;
    if (std::string(k.verbo) == "tener") {
      EXPECT_EQ(c.o.Sentido(1, 0).NumeroTraduccion, 41) << k.caso;
    }
  }
}

TEST(ConstructionStages, SerOrEstarByWhatFollowsBe) {
  const struct {
    const char* caso;
    std::vector<std::pair<std::string, AcepcionDePrueba>> tras;
    const char* verbo;
  } casos[] = {
      {"she is here", {{"here", {.Letra = 'C', .Traduccion = "aquí", .Subcategoria = 1}}}, "estar"},
      {"it is of gold",
       {{"of", {.Letra = 'G', .Traduccion = "de", .Ingles = "of"}},
        {"gold", {.Letra = 'H', .Traduccion = "oro"}}},
       "ser"},
      {"he is in the house",
       {{"in", {.Letra = 'G', .Traduccion = "en", .Ingles = "in"}},
        {"the", {.Letra = 'I', .Traduccion = "el"}},
        {"house", {.Letra = 'H', .Traduccion = "casa"}}},
       "estar"},
  };
  for (const auto& k : casos) {
    Clausula c;
    c.Palabra("she", {{.Letra = 'F'}});
    // "Ser" is the first sense and therefore the committed one. A result of "estar" proves that
    // the rule switched senses, while "ser" for "of gold" proves that it left the choice alone.
    c.Palabra("is", {Be(3), {.Letra = 'K', .Traduccion = "estar", .Subcategoria = 6, .Tiempo = 1,
                             .Persona = 3, .Ingles = "be"}});
    for (const auto& [token, sentido] : k.tras) {
      // These words bypass the helper that records letters, so the letter is pushed by hand to
      // keep both lists in step.
      c.letras.push_back(sentido.Letra);
      c.o.Palabra(token, std::vector<AcepcionDePrueba>{sentido});
    }
    c.Verbo(1);
    c.Clasificar();
    EXPECT_EQ(c.Elegida(1), k.verbo) << k.caso;
  }
}

// The Spanish is spread over two words. For "30" the article "los" follows the verb and "años de
// edad" follows the number, giving "alcanzar los 30 años de edad". For "one" the verb gets no
// article and the noun is singular.
TEST(ConstructionStages, TurnWithAnAgeIsAlcanzar) {
  for (const char* numero : {"30", "one"}) {
    Clausula c;
    c.Palabra("he", {{.Letra = 'F'}});
    c.Palabra("turned", {{.Letra = 'K', .Traduccion = "girar", .Subcategoria = 3, .Tiempo = 3,
                          .Ingles = "turn"}});
    c.Palabra(numero, {Numero(numero)});
    TRegGlobalIng* e = c.Verbo(1);
    e->RanurasDeSujeto.TipoDeSujeto[0] = 3;
    c.Clasificar();
    const bool uno = std::string(numero) == "one";
    EXPECT_EQ(c.Elegida(1), "alcanzar") << numero;
    EXPECT_EQ(c.Despues(1), uno ? "" : "los") << numero;
    EXPECT_EQ(c.Despues(2), uno ? "a\xf1o de edad" : "a\xf1os de edad") << numero;
    EXPECT_EQ(c.Letra(2), 'A') << numero;
  }
}

// The linking sense, "mantener", is listed first and committed, so reaching "continuar" needs a
// change of sense. The gerund itself is left for the caller: the pending letter 'K' says that the
// next word is to be taken as a verb.
TEST(ConstructionStages, KeepPlusGerundReachesTheTailNotTheLinkingVerbStep) {
  Clausula c;
  c.Palabra("they", {{.Letra = 'F'}});
  c.Palabra("kept", {{.Letra = 'K', .Traduccion = "mantener", .Subcategoria = 6, .Tiempo = 3,
                      .Ingles = "keep"},
                     {.Letra = 'K', .Traduccion = "continuar", .Subcategoria = 3, .Tiempo = 3,
                      .Ingles = "keep"}});
  c.Palabra("singing", {{.Letra = 'K', .Traduccion = "cantar", .Tiempo = 21,
                         .Ajustar = [](TRegAcepcion& r) { r.DeGerundio = 1; }}});
  TRegGlobalIng* e = c.Verbo(1);
  EXPECT_EQ(c.Clasificar(), 6);
  EXPECT_EQ(c.Elegida(1), "continuar") << "the gerund step alone would not translate keep";
  EXPECT_EQ(e->LetraPendiente, 'K');
}

TEST(ConstructionStages, ALinkingVerbBeforeAnAdjectiveTakesItsReflexSense) {
  // "she became sad" reads "se puso triste", also when an earlier stage already took the
  // adjective ("she became very sad"); before a noun ("she became a doctor") the linking sense
  // stays.
  const struct {
    const char* caso;
    std::vector<std::pair<std::string, AcepcionDePrueba>> tras;
    int32_t tomadas;
    const char* verbo;
  } casos[] = {
      {"she became sad", {{"sad", {.Letra = 'A', .Traduccion = "triste", .Subcategoria = 1}}}, 0,
       "ponerse"},
      {"she became sad, the adjective taken",
       {{"sad", {.Letra = 'A', .Traduccion = "triste", .Subcategoria = 1}}}, 1, "ponerse"},
      {"she became a doctor",
       {{"a", {.Letra = 'I', .Traduccion = "un"}}, {"doctor", {.Letra = 'H', .Traduccion = "doctor"}}},
       0, "llegar a ser"},
  };
  for (const auto& k : casos) {
    Clausula c;
    c.Palabra("she", {{.Letra = 'F'}});
    c.Palabra("became", {{.Letra = 'K', .Traduccion = "llegar a ser", .Subcategoria = 6, .Tiempo = 3,
                          .Persona = 3, .Ingles = "become"},
                         {.Letra = 'K', .Traduccion = "ponerse", .Subcategoria = 7, .Tiempo = 3,
                          .Persona = 3, .Ingles = "become"}});
    for (const auto& [token, sentido] : k.tras) {
      c.letras.push_back(sentido.Letra);
      c.o.Palabra(token, std::vector<AcepcionDePrueba>{sentido});
    }
    TRegGlobalIng* e = c.Verbo(1);
    // Imitates an earlier stage that has already consumed the adjective. With one word taken, word
    // 2 is committed as 'A' and the parse moves from 2 to 3, so the rule can no longer find the
    // adjective at the current word and has to recognise it behind.
    for (int32_t t = 0; t < k.tomadas; ++t) c.o.Confirmar(2 + t, c.letras[2 + t], 0);
    e->PalabraActual += k.tomadas;
    c.Clasificar();
    EXPECT_EQ(c.Elegida(1), k.verbo) << k.caso;
  }
}

TEST(ConstructionStages, AVerbAfterToIsReadBackAsANoun) {
  Clausula c;
  c.Palabra("I", {{.Letra = 'F'}});
  c.Palabra("went", {{.Letra = 'K', .Traduccion = "ir", .Subcategoria = 8, .Tiempo = 3, .Ingles = "go"}});
  c.Palabra("to", {{.Letra = 'G', .Traduccion = "hasta", .Ingles = "to"},
                   {.Letra = 'G', .Traduccion = "a", .Ingles = "to"}});
  c.Palabra("work", {{.Letra = 'K', .Traduccion = "trabajar", .Subcategoria = 3},
                     {.Letra = 'H', .Traduccion = "trabajo"}});
  // "To" is committed as a silent word, as the mark of an infinitive. Its first sense is "hasta",
  // so ending with "a" shows that the word was given a new sense when "work" stopped being a verb.
  c.letras[2] = ' ';
  TRegGlobalIng* e = c.Verbo(3);
  e->PosicionVerboAnterior = 1;
  // The commit recorded word 3 as the linking verb. Both linking positions are cleared, and the
  // previous verb is set to "went" at word 1, which is the verb the clause must fall back to.
  e->VerboCopulativo = -1;
  e->VerboCopulativoPrevio = -1;
  // The order of the two calls matters. The first must leave the state untouched, because the
  // second runs on it: the clause verb then returns from 3 to 1 and word 3 is open again for its
  // noun sense.
  EXPECT_EQ(c.Clasificar(0), 0) << "only the infinitive step reads it back";
  EXPECT_EQ(e->VerboDeClausula, 3);
  EXPECT_EQ(c.Clasificar(1), 12);
  EXPECT_EQ(e->VerboDeClausula, 1);
  EXPECT_EQ(e->PalabraActual, 3);
  EXPECT_EQ(c.Elegida(2), "a");
}

// "it is expected to rain": the participle takes the place of "is", and the
// subject slot keeps what "is" said of the subject.
TEST(ConstructionStages, APassiveThatVerbBeforeAnInfinitiveReplacesBe) {
  Clausula c;
  c.Palabra("it", {{.Letra = 'F', .Traduccion = "ello"}});
  AcepcionDePrueba es = Be(3);
  es.Genero = 2;
  // Person 3, gender 2 and verbal trait 3 are put on "is" alone. Finding them in the subject slots
  // afterwards shows that they were saved before "is" was silenced.
  es.Ajustar = [](TRegAcepcion& r) { r.RasgoVerbal = 3; };
  c.Palabra("is", {es});
  c.Palabra("expected", {{.Letra = 'K', .Traduccion = "esperado", .Tiempo = 20, .Ingles = "expect",
                          .Ajustar = [](TRegAcepcion& r) { r.NumeroIngles = 1; }}});
  c.Palabra("to", {{.Letra = 'G', .Traduccion = "a", .Ingles = "to"}});
  c.Palabra("rain", {{.Letra = 'K', .Traduccion = "llover", .Tiempo = 1, .Persona = 6}});
  TRegGlobalIng* e = c.Verbo(1);
  e->PosicionVerboPrincipal = 1;
  EXPECT_EQ(c.Clasificar(), 4);
  EXPECT_EQ(e->VerboDeClausula, -1);
  EXPECT_EQ(e->PosicionVerboPrincipal, -1) << "the main verb was the word taken back";
  EXPECT_EQ(c.Letra(1), ' ');
  EXPECT_EQ(c.Letra(2), 'K');
  const TRanurasDeSujeto& r = e->RanurasDeSujeto;
  // Each row pairs a slot with its alternate, and both must hold the same value. Updating only one
  // of them would leave the subject described in two different ways.
  for (const auto& [valor, alterno, esperado] :
       {std::tuple{r.PersonaDeSujeto[0], r.PersonaDeSujetoAlterna[0], 3},
        std::tuple{r.GeneroDeSujeto[0], r.GeneroDeSujetoAlterno[0], 2},
        std::tuple{r.RasgoVerbalDeSujeto[0], r.RasgoVerbalDeSujetoAlterno[0], 3}}) {
    EXPECT_EQ(valor, esperado);
    EXPECT_EQ(alterno, esperado);
  }
}

// "it is to leave": "be to" + infinitive makes the infinitive the verb.
TEST(ConstructionStages, BeToMakesTheInfinitiveTheVerb) {
  Clausula c;
  c.Palabra("it", {{.Letra = 'F', .Traduccion = "ello"}});
  c.Palabra("is", {Be(3)});
  c.Palabra("to", {{.Letra = 'G', .Traduccion = "a", .Ingles = "to"}});
  c.Palabra("leave", {{.Letra = 'K', .Traduccion = "irse", .Subcategoria = 1, .Tiempo = 1,
                       .Persona = 6, .Ingles = "leave"}});
  // The expression of length 2 is "is to", words 1 and 2, so the infinitive is the word just after
  // it, at index 3, where the clause verb must end up.
  TRegGlobalIng* e = c.Verbo(1, 2);
  e->SujetoAbstracto = 1;
  EXPECT_EQ(c.Clasificar(), 2);
  EXPECT_EQ(e->VerboDeClausula, 3);
}

// An expression of "be" that ends on a preposition forgets the complement
// positions recorded before it.
TEST(ConstructionStages, AnExpressionEndingOnAPrepositionForgetsTheComplementPositions) {
  Clausula c;
  c.Palabra("he", {{.Letra = 'F'}});
  c.Palabra("is", {Be(3)});
  c.Palabra("in", {{.Letra = 'G', .Traduccion = "en", .Ingles = "in"}});
  c.Palabra("the", {{.Letra = 'I', .Traduccion = "el"}});
  c.Palabra("house", {{.Letra = 'H', .Traduccion = "casa"}});
  TRegGlobalIng* e = c.Verbo(1, 2);
  // All three positions start at a real word index, so the value -1 afterwards can only come from
  // a reset. The expression "is in" has length 2 from word 1 and so ends at word 2, the
  // preposition.
  e->PosicionComplementoVerbal = 3;
  e->PosicionTheySelfTanto = 3;
  e->PosicionReglasAlsoSelfPlease2 = 3;
  c.Clasificar();
  EXPECT_EQ(e->PosicionComplementoVerbal, -1);
  EXPECT_EQ(e->PosicionTheySelfTanto, -1);
  EXPECT_EQ(e->PosicionReglasAlsoSelfPlease2, -1);
}

// "I make sure he comes": an expression ending in an adjective before a
// clause takes its candidate for an abstract complement. The verb-rules mark
// with a subject after the expression keeps it off; the verb-rules flag, a
// byte of its own, does not.
TEST(ConstructionStages, AnExpressionBeforeAClauseIsKeptOffByTheVerbRulesMarkNotTheFlag) {
  for (const bool marca : {false, true}) {
    SCOPED_TRACE(marca);
    Clausula c;
    c.Palabra("I", {{.Letra = 'F', .Traduccion = "yo", .Subcategoria = 1, .Persona = 1}});
    c.Palabra("make", {{.Letra = 'K', .Traduccion = "hacer", .Subcategoria = 1, .Tiempo = 1, .Persona = 1,
                        .Ingles = "make"},
                       {.Letra = 'K', .Traduccion = "asegurarse de", .Subcategoria = 1, .Tiempo = 1,
                        .Persona = 1, .Ingles = "make sure", .PosicionInglesa = 77}});
    c.Palabra("sure", {{.Letra = 'A', .Traduccion = "seguro", .Subcategoria = 1}});
    c.Palabra("he", {{.Letra = 'F', .Traduccion = "\xe9l", .Subcategoria = 1, .Persona = 3}});
    c.Palabra("comes", {{.Letra = 'K', .Traduccion = "venir", .Subcategoria = 11, .Tiempo = 1, .Persona = 3}});
    c.Palabra(".", {{.Letra = '.'}});
    TRegGlobalIng* e = c.Verbo(1, 2);
    e->NumeroDeExpresiones = 1;
    // Candidates are counted from 1: with one expression, its record is at index 1. The entry
    // position 77 matches the one on the verb's second sense and ties this candidate to
    // "asegurarse de".
    TExpresionCandidata& x = e->ExpresionesCandidatas[1];
    x.Longitud = 2;
    x.TipoDeConstruccion = 2;
    x.SubcategoriaTraduccion = 1;
    x.RestriccionDeComplemento = 2;
    x.PosicionDeEntrada = 77;
    // The verb's expression sense, made by the lexical analysis.
    AcepcionDePalabra(e, 1, 0)->Registro().ValorAuxiliar = 1;
    // The flag is on in both runs and only the mark changes, so the two results differ because of
    // the mark alone. Without it the second sense, index 1, is chosen and the complement closes;
    // with it the verb keeps sense 0.
    e->ReglasDeVerbo = 1;
    e->MarcaDeReglasDeVerbo = marca ? 1 : 0;
    TLlamadaDeConstruccion ll;
    ll.PasoDeEntrada = kPasoFinDeExpresion;
    ll.PasoDeInfinitivo = 1;
    // Calls this one stage with its own call record, so the checks see its direct effect and not
    // what other stages might add.
    EtapaFinDeExpresion(nullptr, e, ll);
    EXPECT_EQ(e->ComplementoCerrado, marca ? 0 : 1);
    EXPECT_EQ(e->AcepcionElegida[1], marca ? 0 : 1);
  }
}

}  // namespace
}  // namespace parlino
