// Question words and relative adverbs at clause level, on hand-built
// sentences: the negation before them, the relative after a preposition,
// "which" as a determiner, "what is", "when" after a verb that takes a
// that-clause, and the subjunctive after "hope".
#include "qtxpro/engine/english_spanish/clauses/InterrogativeAdverbs.h"

#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "testing/engine/CommittedWords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::ConfirmarPrimeras;
using prueba::OracionDePrueba;
using prueba::TraduccionDeAcepcion;

constexpr uint8_t kOracionQue = 3;  // English class of a verb that takes a that-clause

// The adverb reading of a question word. Tests whose word can also join clauses add a 'B' reading
// after it, so sense 0 is the question word and sense 1 the relative or conjunction.
AcepcionDePrueba Pregunta(const char* traduccion) {
  return {.Letra = 'C', .Traduccion = traduccion, .Subcategoria = 5};
}
// A singular subject pronoun, third person unless the test passes another. The number is written
// twice, in Numero and through Ajustar in NumeroConcordancia, so that the two agree.
AcepcionDePrueba Personal(uint8_t persona = 3) {
  return {.Letra = 'F', .Subcategoria = 1, .Persona = persona, .Numero = 1,
          .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 1; }};
}
// A third-person verb in tense 1. The English base form stays empty unless the test passes one, as
// the tests with "am" and "is" do with "be".
AcepcionDePrueba Presente(const char* traduccion, uint8_t numero = 1, const char* ingles = "") {
  return {.Letra = 'K', .Traduccion = traduccion, .Subcategoria = 1, .Tiempo = 1, .Persona = 3,
          .Numero = numero, .Ingles = ingles};
}
// A first-person verb to go with "I". The class reaches the record through Ajustar, and the lambda
// captures it by value because it can run after this function has returned, when the parameter is
// gone.
AcepcionDePrueba VerboDeClase(const char* traduccion, uint8_t clase) {
  return {.Letra = 'K', .Traduccion = traduccion, .Subcategoria = 1, .Tiempo = 1, .Persona = 1,
          .Ajustar = [clase](TRegAcepcion& r) { r.NumeroIngles = clase; }};
}

// Words 0 and 1 are committed first, so the step starts at "not" (2). The negation ends up in two
// places: "know" gets person mode 1, and "not" gets a blank as its letter, which differs from the
// '\0' of a word not yet taken. "where" (3) keeps its place and carries order mark 10.
TEST(InterrogativeAdverbs, NotBeforeAQuestionWordNegatesTheVerbAndStays) {
  OracionDePrueba o;
  o.Palabra("I", {Personal(1)});
  o.Palabra("know", {VerboDeClase("saber", kOracionQue)});
  o.Palabra("not", {{.Letra = 'C', .Traduccion = "no", .Subcategoria = 1}});
  o.Palabra("where", {Pregunta("d\xf3nde")});
  o.Palabra("he", {Personal()});
  o.Palabra("lives", {Presente("vivir")});
  ConfirmarPrimeras(o, "FK");
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 1;
  AnalizarRelativoOInterrogativo(nullptr, e);
  EXPECT_EQ(e->LetrasAsignadas[2], ' ') << "committed without a category";
  EXPECT_EQ(ObtenerModoDePersonaAcepcion(e, 1, 0), 1);
  EXPECT_EQ(ObtenerMarcaDeOrdenPrimeraAcepcion(e, 3), 10);
}

// With "happy" after "not very" there is no question word to reach, so the step must undo what it
// took: the current word is 2 again and its letter is back to '\0'. Only the mark on the verb
// survives.
TEST(InterrogativeAdverbs, AdverbsWithoutAQuestionWordAfterThemAreTakenBack) {
  OracionDePrueba o;
  o.Palabra("I", {Personal(1)});
  o.Palabra("am", {Presente("estar", 1, "be")});
  o.Palabra("not", {{.Letra = 'C', .Traduccion = "no", .Subcategoria = 1}});
  o.Palabra("very", {{.Letra = 'C', .Traduccion = "muy", .Subcategoria = 2}});
  o.Palabra("happy", {{.Letra = 'A', .Traduccion = "feliz"}});
  ConfirmarPrimeras(o, "FK");
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 1;
  // A count other than zero, so that the check below tells a count left as it was from one that
  // was reset or moved on.
  e->PasesSinConfirmar = 2;
  AnalizarRelativoOInterrogativo(nullptr, e);
  EXPECT_EQ(e->PalabraActual, 2);
  EXPECT_EQ(e->LetrasAsignadas[2], '\0');
  EXPECT_EQ(e->PasesSinConfirmar, 2);
  EXPECT_EQ(ObtenerModoDePersonaAcepcion(e, 1, 0), 1) << "the negation mark stays";
}

// "I saw the house in which he lives": the relative after a preposition takes
// the antecedent's form and opens a clause without a subject of its own.
TEST(InterrogativeAdverbs, ARelativeAfterAPrepositionReadsElCualInItsForm) {
  struct Caso {
    uint8_t genero;
    uint8_t numero;
    const char* esperado;
  };
  // Gender 2 is feminine and number 2 plural: {2, 1} must give "la cual" and {1, 2} "los cuales".
  // The noun is "casa" in all the rows, so the form can come only from the Genero and Numero of
  // its sense, not from its text.
  const Caso casos[] = {{2, 1, "la cual"}, {1, 2, "los cuales"}, {2, 2, "las cuales"}, {1, 1, "el cual"}};
  for (const Caso& caso : casos) {
    OracionDePrueba o;
    o.Palabra("I", {Personal(1)});
    // A verb read as an expression that also has a one-word sense of subcategory 6.
    o.Palabra("saw", {{.Letra = 'K', .Traduccion = "ver", .Subcategoria = 1, .Tiempo = 3,
                       .PalabrasExtra = 1, .Ingles = "saw the"},
                      {.Letra = 'K', .Traduccion = "ver", .Subcategoria = 6, .Tiempo = 3}});
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("house", {{.Letra = 'H', .Traduccion = "casa", .Genero = caso.genero,
                         .Numero = caso.numero}});
    o.Palabra("in", {{.Letra = 'G', .Traduccion = "en"}});
    o.Palabra("which", {Pregunta("qu\xe9"), {.Letra = 'B', .Traduccion = "que", .Subcategoria = 2}});
    o.Palabra("he", {Personal()});
    o.Palabra("lives", {Presente("vivir")});
    // Five letters commit words 0 to 4, up to the preposition, which makes "which" (5) the current
    // word.
    ConfirmarPrimeras(o, "FKIHG");
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    EXPECT_EQ(AnalizarRelativoOInterrogativo(nullptr, e), 1);
    // Sense 1 is the 'B' reading, entered as "que"; the step rewrites its translation in place.
    // The question reading, sense 0, is not the one chosen.
    EXPECT_EQ(TraduccionDeAcepcion(e, 5, 1), caso.esperado);
    EXPECT_EQ(e->LetrasAsignadas[5], 'B');
    EXPECT_EQ(e->SujetoSubordinado, 1);
    EXPECT_EQ(e->ClausulaRelativa, 1);
  }
}

TEST(InterrogativeAdverbs, WhichBeforeAPluralNounReadsCuales) {
  // The same sentence with 2 and then 1 shows that the noun's number decides: the plural turns
  // "qu\xe9" into "cu\xe1les", the singular leaves the translation as entered.
  for (uint8_t numero : {2, 1}) {
    OracionDePrueba o;
    o.Palabra("which", {Pregunta("qu\xe9")});
    o.Palabra(numero == 2 ? "books" : "book",
              {{.Letra = 'H', .Traduccion = "libro", .Numero = numero,
                .Ajustar = [numero](TRegAcepcion& r) { r.NumeroConcordancia = numero; }}});
    TRegGlobalIng* e = o.Estado();
    AnalizarRelativoOInterrogativo(nullptr, e);
    EXPECT_EQ(e->LetrasAsignadas[0], 'C');
    EXPECT_EQ(TraduccionDeAcepcion(e, 0, 0), numero == 2 ? "cu\xe1les" : "qu\xe9");
    EXPECT_EQ(ObtenerMarcaDeOrdenPrimeraAcepcion(e, 1), 0) << "the noun follows its question word";
  }
}

// This test calls the "what/which" step directly, with nothing committed, so it starts at word 0.
// A result of 4 goes with both words being taken, the question word as 'C' and the verb as 'K',
// while sense 0 is rewritten from "qu\xe9" to the expected form.
TEST(InterrogativeAdverbs, WhatOrWhichBeforeBeAsksForTheSubjectWithCualOrCuales) {
  struct Caso {
    const char* palabra;
    const char* verbo;
    uint8_t numero;
    const char* esperado;
  };
  // The number goes to the verb and to the noun alike, so they agree in each row: 1 gives
  // "cu\xe1l", 2 gives "cu\xe1les". The tense of the English form makes no difference, as "is" and
  // "was" expect the same.
  const Caso casos[] = {{"what", "is", 1, "cu\xe1l"}, {"what", "was", 1, "cu\xe1l"},
                        {"which", "are", 2, "cu\xe1les"}, {"which", "were", 2, "cu\xe1les"}};
  for (const Caso& caso : casos) {
    OracionDePrueba o;
    o.Palabra(caso.palabra, {Pregunta("qu\xe9")});
    o.Palabra(caso.verbo, {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6, .Tiempo = 1,
                            .Persona = 3, .Numero = caso.numero, .Ingles = "be"}});
    o.Palabra("your", {{.Letra = 'I', .Subcategoria = 3}});
    o.Palabra("names", {{.Letra = 'H', .Traduccion = "nombre", .Numero = caso.numero}});
    TRegGlobalIng* e = o.Estado();
    EXPECT_EQ(AnalizarWhatWhichRelativo(nullptr, e), 4);
    EXPECT_EQ(TraduccionDeAcepcion(e, 0, 0), caso.esperado) << caso.palabra << " " << caso.verbo;
    EXPECT_EQ(e->LetrasAsignadas[0], 'C');
    EXPECT_EQ(e->LetrasAsignadas[1], 'K');
  }
}

// "know" has the that-clause class and is the clause verb, so of the two readings of "when" the
// question word 'C' wins over the conjunction 'B'. The frame checked is that of the current depth,
// the clause just opened, and its kind is 24.
TEST(InterrogativeAdverbs, WhenAfterAVerbThatTakesAThatClauseOpensAQuestionClause) {
  OracionDePrueba o;
  o.Palabra("I", {Personal(1)});
  o.Palabra("know", {VerboDeClase("saber", kOracionQue)});
  o.Palabra("when", {Pregunta("cu\xe1ndo"), {.Letra = 'B', .Traduccion = "cuando", .Subcategoria = 2}});
  o.Palabra("he", {Personal()});
  o.Palabra("comes", {Presente("venir")});
  ConfirmarPrimeras(o, "FK");
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 1;
  EXPECT_EQ(AnalizarRelativoOInterrogativo(nullptr, e), 1);
  EXPECT_EQ(e->LetrasAsignadas[2], 'C');
  EXPECT_EQ(e->NivelesDeClausula[e->ProfundidadDeClausula].MarcoDeClausula.Tipo, 24);
  EXPECT_EQ(e->SujetoSubordinado, 1);
}

// "I know where he is": "be" closing the clause of "where" is preselected as "estar"; with a
// predicate after it ("where he is happy") the copula is left to its own rules.
TEST(InterrogativeAdverbs, BeClosingAClauseOfWhereIsEstar) {
  for (const bool cierre : {true, false}) {
    OracionDePrueba o;
    o.Palabra("I", {Personal(1)});
    o.Palabra("know", {VerboDeClase("saber", kOracionQue)});
    o.Palabra("where", {Pregunta("d\xf3nde"), {.Letra = 'B', .Traduccion = "donde", .Subcategoria = 2}});
    o.Palabra("he", {Personal()});
    AcepcionDePrueba ser = Presente("ser", 1, "be");
    ser.Subcategoria = 6;
    // Copied after the subcategory is set, so the two senses differ only in their translation: 0
    // is "ser" and 1 is "estar". A preselected sense of 1 therefore means "estar".
    AcepcionDePrueba estar = ser;
    estar.Traduccion = "estar";
    o.Palabra("is", {ser, estar});
    // The added word comes after "is", so "is" keeps index 4 in both runs and only what stands
    // between it and the full stop changes.
    if (!cierre) o.Palabra("happy", {{.Letra = 'A', .Traduccion = "feliz", .Subcategoria = 10}});
    o.Palabra(".", {{.Letra = 'N'}});
    ConfirmarPrimeras(o, "FK");
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    EXPECT_EQ(AnalizarRelativoOInterrogativo(nullptr, e), 1) << cierre;
    EXPECT_EQ(e->LetrasAsignadas[2], 'C') << cierre;
    if (cierre) {
      EXPECT_EQ(e->LetraLexica[4], 'K');
      EXPECT_EQ(e->AcepcionPreseleccionada[4], 1);
    } else {
      // Only "estar" is ruled out here; whichever other value the field holds passes.
      EXPECT_NE(e->AcepcionPreseleccionada[4], 1);
    }
  }
}

// "When he comes, ...": with no verb that takes a that-clause, "when" is a conjunction; the clause
// it opens stands before its main clause (the subordinate-clause flag the consequent rules read).
TEST(InterrogativeAdverbs, WhenWithoutAThatClauseVerbOpensAClauseBeforeTheMainOne) {
  OracionDePrueba o;
  o.Palabra("when", {Pregunta("cu\xe1ndo"), {.Letra = 'B', .Traduccion = "cuando", .Subcategoria = 2}});
  o.Palabra("he", {Personal()});
  o.Palabra("comes", {Presente("venir")});
  TRegGlobalIng* e = o.Estado();
  // Word indices start at 0, so -1 stands for no clause verb. This is what turns "when" into the
  // conjunction 'B', where the same word after "know" is read as 'C'.
  e->VerboDeClausula = -1;
  e->IndicadorThen = 0;
  EXPECT_EQ(AnalizarRelativoOInterrogativo(nullptr, e), 1);
  EXPECT_EQ(e->LetrasAsignadas[0], 'B');
  EXPECT_EQ(e->IndicadorThen, 1);
}

TEST(InterrogativeAdverbs, HopeWithASubjectAfterItAsksForTheSubjunctive) {
  struct Caso {
    const char* verbo;
    uint8_t atributo;  // second attribute of the translation
    const char* siguiente;
    bool subjuntivo;
  };
  // "hope" and "wish" ask by the word alone, with attribute 0, but "hope to" does not. "want"
  // needs attribute 7: the first and last rows differ only in the verb's text, and only "hope"
  // sets the request.
  const Caso casos[] = {{"hope", 0, "he", true},   {"wish", 0, "he", true},
                        {"hope", 0, "to", false},  {"want", 7, "he", true},
                        {"want", 0, "he", false}};
  for (const Caso& caso : casos) {
    OracionDePrueba o;
    o.Palabra("I", {Personal(1)});
    o.Palabra(caso.verbo, {{.Letra = 'K', .Traduccion = "esperar", .Subcategoria = 1, .Tiempo = 1,
                            .Persona = 1, .Ajustar = [a = caso.atributo](TRegAcepcion& r) {
                              r.AtributoTraduccion2 = a;
                            }}});
    // Compared as std::string because == on two char pointers would compare addresses, not text.
    if (std::string(caso.siguiente) == "to") {
      o.Palabra("to", {{.Letra = 'G', .Traduccion = "a"}});
      o.Palabra("come", {{.Letra = 'K', .Traduccion = "venir", .Subcategoria = 1}});
    } else {
      o.Palabra("he", {Personal()});
      o.Palabra("comes", {Presente("venir")});
      o.Palabra("here", {{.Letra = 'C', .Traduccion = "aqu\xed", .Subcategoria = 1}});
    }
    ConfirmarPrimeras(o, "FK");
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    // The result is 0 even when the subjunctive is asked for: the request travels only in
    // SubjuntivoPendiente, for the clause that follows.
    EXPECT_EQ(AnalizarRelativoOInterrogativo(nullptr, e), 0) << caso.verbo;
    EXPECT_EQ(e->SubjuntivoPendiente, caso.subjuntivo ? 1 : 0) << caso.verbo << " " << caso.siguiente;
  }
}

// No words are committed and no clause verb is set, so the step meets the pronoun first. It must
// return 0 and raise neither the subjunctive request nor the object-and-infinitive flag.
TEST(InterrogativeAdverbs, WithoutAClauseVerbNoVerbTestRuns) {
  OracionDePrueba o;
  o.Palabra("he", {Personal()});
  o.Palabra("comes", {Presente("venir")});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(AnalizarRelativoOInterrogativo(nullptr, e), 0);
  EXPECT_EQ(e->SubjuntivoPendiente, 0);
  EXPECT_EQ(e->ObjetoEInfinitivo, 0);
}

// "He buys expensive cars": a qualifying adjective right after a verb that
// takes an object opens the object's noun phrase and is left to it; after a
// verb without an object the adjective group still takes it.
TEST(InterrogativeAdverbs, AQualifyingAdjectiveAfterAVerbIsLeftToTheObjectsNounPhrase) {
  // Subcategory 1 takes an object and 11 does not; the sentence is otherwise the same.
  for (const uint8_t subcategoria : {1, 11}) {
    // The cast prints the subcategory as a number; a uint8_t would be streamed as a character.
    SCOPED_TRACE(static_cast<int>(subcategoria));
    OracionDePrueba o;
    o.Palabra("He", {Personal()});
    o.Palabra("buys", {{.Letra = 'K', .Traduccion = "comprar", .Subcategoria = subcategoria,
                        .Tiempo = 1, .Persona = 3, .Numero = 1}});
    o.Palabra("expensive", {{.Letra = 'A', .Traduccion = "caro", .Subcategoria = 1}});
    o.Palabra("cars", {{.Letra = 'H', .Traduccion = "coche", .Subcategoria = 1, .Numero = 2}});
    ConfirmarPrimeras(o, "FK");
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    AnalizarRelativoOInterrogativo(nullptr, e);
    if (subcategoria == 1) {
      EXPECT_EQ(e->PalabraActual, 2) << "nothing committed: the noun phrase starts at the adjective";
      EXPECT_EQ(e->LetrasAsignadas[2], '\0');
    } else {
      EXPECT_EQ(e->LetrasAsignadas[2], 'A') << "the adjective group commits it after an intransitive verb";
    }
  }
}

}  // namespace
}  // namespace parlino
