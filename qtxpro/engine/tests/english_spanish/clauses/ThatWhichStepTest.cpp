// The that/which rule step on hand-built sentences: the relative words'
// Spanish forms, "todo lo", "whom" after a plural subject, "that" as a
// pronoun, "why" with its article, "but" as "sino".
#include "qtxpro/engine/english_spanish/clauses/ThatWhichStep.h"

#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "testing/engine/CommittedWords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::ConfirmarPrimeras;
using prueba::OracionDePrueba;
using prueba::TraduccionDeAcepcion;

// A relative word of letter 'B', class 2. The tests read its translation back to see whether the
// step rewrote it.
AcepcionDePrueba Relativo(const char* traduccion) {
  return {.Letra = 'B', .Traduccion = traduccion, .Subcategoria = 2};
}
// A third-person past verb that serves for any such verb in these sentences, "saw" as well as
// "came"; its translation is not checked.
AcepcionDePrueba Pasado() {
  return {.Letra = 'K', .Traduccion = "venir", .Subcategoria = 1, .Tiempo = 3, .Persona = 3};
}

TEST(ThatWhichStep, WhoReadsQueAfterANounAndNothingAfterTheOne) {
  struct Caso {
    const char* antes;  // words before "who" with their letters
    std::string letras;
    const char* esperado;
  };
  // The letters both type the words before "who" and tell how many there are, so each string needs
  // one letter per word.
  const Caso casos[] = {
      {"the man", "IH", "que"},  // the man who came
      {"", "", "quien"},         // who came: its own translation
      {"the one", "IF", ""},     // the one who came
  };
  for (const Caso& caso : casos) {
    OracionDePrueba o;
    std::string antes = caso.antes;
    for (std::size_t i = 0; i < caso.letras.size(); ++i) {
      // Cuts one word off the front per letter. For "the man" the first pass takes "the" and
      // leaves "man"; the second finds no space, takes the rest and empties the string. With no
      // letters the loop does not run and "who" becomes word 0.
      const std::size_t fin = antes.find(' ');
      o.Palabra(antes.substr(0, fin), {{.Letra = caso.letras[i]}});
      antes = fin == std::string::npos ? "" : antes.substr(fin + 1);
    }
    const int32_t who = o.Palabra("who", {Relativo("quien")});
    o.Palabra("came", {Pasado()});
    // Commits only the words before "who", so the step meets the relative while it is still open.
    ConfirmarPrimeras(o, caso.letras);
    TRegGlobalIng* e = o.Estado();
    AplicarReglasThatWhichEverything(nullptr, e);
    EXPECT_EQ(TraduccionDeAcepcion(e, who, 0), caso.esperado) << caso.antes;
    // Set in all three cases, even when "who" opens the sentence or loses its translation.
    EXPECT_EQ(e->SujetoRelativo, 1);
  }
}

// A relative on the main clause's subject ("the man who lives | is"): its verb
// must agree with that subject, held in the level below; plural when unknown.
TEST(ThatWhichStep, ARelativeOnTheMainSubjectTakesThatSubjectsNumber) {
  struct Caso {
    uint8_t persona;  // person of the main subject
    int32_t modo;
  };
  // Person 3 gives mode 1, singular; person 6 gives 2, plural; an unknown person, 0, also gives 2.
  for (const Caso caso : {Caso{3, 1}, Caso{6, 2}, Caso{0, 2}}) {
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("man", {{.Letra = 'H'}});
    o.Palabra("who", {Relativo("quien")});
    o.Palabra("came", {Pasado()});
    ConfirmarPrimeras(o, "IH");
    TRegGlobalIng* e = o.Estado();
    // At depth 1 the main clause's subject sits in slot 0, the level below. The mode starts at 0,
    // so the 1 or 2 checked afterwards comes from the step.
    e->ProfundidadDeClausula = 1;
    e->ModoDeClausula = 0;
    e->RanurasDeSujeto.PersonaDeSujeto[0] = caso.persona;
    AplicarReglasThatWhichEverything(nullptr, e);
    EXPECT_EQ(e->ModoDeClausula, caso.modo) << static_cast<int>(caso.persona);
  }
}

TEST(ThatWhichStep, EverythingBeforeTheRelativeBecomesTodoLo) {
  for (const char* traduccion : {"todo", "cada cosa"}) {
    OracionDePrueba o;
    o.Palabra("everything", {{.Letra = 'F', .Traduccion = traduccion, .Subcategoria = 9}});
    o.Palabra("that", {Relativo("que")});
    o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1}});
    ConfirmarPrimeras(o, "F");
    TRegGlobalIng* e = o.Estado();
    AplicarReglasThatWhichEverything(nullptr, e);
    const bool todo = std::string(traduccion) == "todo";
    EXPECT_EQ(TraduccionDeAcepcion(e, 0, 0), todo ? "todo lo" : traduccion);
    EXPECT_EQ(TraduccionDeAcepcion(e, 1, 0), "que");
    // The position of the rewritten word is recorded, here 0, and it is -1 when nothing was
    // rewritten.
    EXPECT_EQ(e->PosicionDeTodo, todo ? 0 : -1);
  }
}

TEST(ThatWhichStep, WhomAfterAPluralSubjectGoesStraightToTheClosingPath) {
  OracionDePrueba o;
  o.Palabra("the", {{.Letra = 'I'}});
  o.Palabra("boys", {{.Letra = 'H', .Numero = 2}});
  o.Palabra("whom", {Relativo("quien")});
  o.Palabra("I", {{.Letra = 'F', .Subcategoria = 1}});
  o.Palabra("saw", {Pasado()});
  ConfirmarPrimeras(o, "IH");
  TRegGlobalIng* e = o.Estado();
  // Slot 1 becomes the current subject level, and person 6 stored there marks "the boys" as
  // plural.
  e->NivelDeSujetoActual = 1;
  e->RanurasDeSujeto.PersonaDeSujeto[1] = 6;
  e->RanurasDeSujeto.RasgoVerbalDeSujeto[1] = 6;
  EXPECT_EQ(AplicarReglasThatWhichEverything(nullptr, e), 2) << "closed before a non-adverb";
  // The relative was built without a number, so both values of 2 were written by the step to match
  // the plural subject.
  EXPECT_EQ(ObtenerNumeroAcepcion(e, 2, 0), 2);
  EXPECT_EQ(ObtenerNumeroConcordanciaAcepcion(e, 2, 0), 2);
  EXPECT_EQ(e->LetrasAsignadas[2], 'B');
  // "whom" is committed and the current word has moved past it to "I".
  EXPECT_EQ(e->PalabraActual, 3);
  EXPECT_EQ(e->NuevoNivelDeSujeto, 1);
}

TEST(ThatWhichStep, ThatBeforeACommaAndASubjectIsAPronoun) {
  OracionDePrueba o;
  // The relative sense stands first, so the step has to prefer the second, the pronoun, because of
  // the comma and subject that follow.
  o.Palabra("that", {Relativo("que"), {.Letra = 'F', .Traduccion = "eso", .Subcategoria = 4}});
  o.Palabra(",", {{.Letra = ','}});
  o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1, .Persona = 3, .Numero = 1}});
  o.Palabra("said", {{.Letra = 'K', .Traduccion = "decir", .Subcategoria = 1, .Tiempo = 3,
                      .Persona = 3}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(AplicarReglasThatWhichEverything(nullptr, e), 1);
  EXPECT_EQ(e->LetraLexica[0], 'F');
  // The letter is settled but the sense is left pending, to be chosen later.
  EXPECT_EQ(e->AcepcionPreseleccionada[0], kAcepcionPendiente);
  EXPECT_EQ(e->LetrasAsignadas[0], '\0') << "fixed, not committed";
}

TEST(ThatWhichStep, AWordFixedAsAPrepositionAnswersNothing) {
  OracionDePrueba o;
  // The last two arguments fix the word beforehand as a preposition with sense 0, although its
  // only sense is a 'B'. That letter must keep the step from treating it as a relative.
  o.Palabra("that", {Relativo("que")}, 'G', 0);
  o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(AplicarReglasThatWhichEverything(nullptr, e), 0);
  EXPECT_EQ(e->SujetoRelativo, 0);
}

// "the reason why he left": "por" and the article of the expected number and
// the subject's gender before "why".
TEST(ThatWhichStep, WhyTakesPorAndTheArticleOfTheAntecedent) {
  struct Caso {
    int32_t modo;
    uint8_t genero;
    const char* esperado;
  };
  // Mode 2 asks for a plural article, and 1 and 3 for a singular one. Gender 2 gives "la" or
  // "las", 1 and 3 give "el", 0 gives "lo", and 4 in the plural gives "los". So mode 2 with gender
  // 2 writes "por las".
  const Caso casos[] = {{1, 2, "por la"}, {2, 2, "por las"}, {1, 1, "por el"}, {3, 2, "por la"},
                        {1, 0, "por lo"}, {2, 4, "por los"}, {1, 3, "por el"}};
  for (const Caso& caso : casos) {
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I'}});
    // Accented letters are written as single-byte escapes. An escape takes in every hex digit
    // after it, so a letter from a to f must not follow one directly. The noun's gender is 2 in
    // every row, yet gender 1 in the subject slot gives "por el": the slot decides.
    o.Palabra("reason", {{.Letra = 'H', .Traduccion = "raz\xf3n", .Genero = 2}});
    o.Palabra("why", {{.Letra = 'B', .Traduccion = "por qu\xe9", .Subcategoria = 2},
                      {.Letra = 'C', .Traduccion = "por qu\xe9", .Subcategoria = 5}});
    o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1, .Persona = 3, .Numero = 1}});
    o.Palabra("left", {{.Letra = 'K', .Traduccion = "irse", .Subcategoria = 1, .Tiempo = 3,
                        .Persona = 3}});
    o.Palabra("early", {{.Letra = 'C', .Traduccion = "temprano", .Subcategoria = 1}});
    ConfirmarPrimeras(o, "IH");
    TRegGlobalIng* e = o.Estado();
    e->ModoDeClausula = caso.modo;
    e->RanurasDeSujeto.TipoDeSujeto[0] = 3;
    e->RanurasDeSujeto.GeneroDeSujeto[0] = caso.genero;
    EXPECT_EQ(AplicarReglasThatWhichEverything(nullptr, e), 3);
    // Word 2 is "why"; the preposition and article are kept as text inserted at that word, apart
    // from its translation.
    const TSalidaDePalabra& s = e->Salidas[2];
    EXPECT_EQ(s.ClaseDeInsercion, 1);
    EXPECT_STREQ(s.TextoInsertado.Data, caso.esperado) << caso.modo << " " << int(caso.genero);
    EXPECT_EQ(e->ClausulaAdverbial, 1);
  }
}

// The lexicon knows "why" only as the question adverb: after a noun with a
// clause of its own it is still the relative of "the reason why he left", its
// article agreeing with that noun; after anything else it stays "por qu\xe9".
TEST(ThatWhichStep, QuestionWhyAfterANounReadsPorArticleQue) {
  struct Caso {
    const char* antes;  // the word before "why"
    char letra;
    uint8_t numero;
    uint8_t genero;
    const char* insertado;  // nullptr: nothing written before "why"
    const char* traduccion;
  };
  // Number and gender belong to the word before "why", and no subject slot is filled in this test.
  // A noun with number 2 and gender 2 gives "por las"; a pronoun or a verb gives no insertion.
  const Caso casos[] = {
      {"reason", 'H', 1, 2, "por la", "que"},    // the reason why he left
      {"reasons", 'H', 2, 2, "por las", "que"},  // the reasons why
      {"motive", 'H', 1, 1, "por el", "que"},    // a masculine antecedent
      {"me", 'F', 1, 0, nullptr, "por qu\xe9"},  // tell me why he left
      {"know", 'K', 0, 0, nullptr, "por qu\xe9"}, // I know why he left
  };
  for (const Caso& caso : casos) {
    OracionDePrueba o;
    o.Palabra(caso.antes, {{.Letra = caso.letra, .Genero = caso.genero, .Numero = caso.numero}});
    const int32_t why =
        o.Palabra("why", {{.Letra = 'C', .Traduccion = "por qu\xe9", .Subcategoria = 5}});
    o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1, .Persona = 3, .Numero = 1}});
    o.Palabra("left", {{.Letra = 'K', .Traduccion = "irse", .Subcategoria = 1, .Tiempo = 3,
                        .Persona = 3}});
    // Commits just the word before "why", which is word 0.
    ConfirmarPrimeras(o, std::string(1, caso.letra));
    TRegGlobalIng* e = o.Estado();
    AplicarReglasThatWhichEverything(nullptr, e);
    const TSalidaDePalabra& s = e->Salidas[why];
    if (caso.insertado != nullptr) {
      EXPECT_EQ(s.ClaseDeInsercion, 1) << caso.antes;
      EXPECT_STREQ(s.TextoInsertado.Data, caso.insertado) << caso.antes;
      // "why" keeps its adverb letter 'C' even though it now reads as a relative.
      EXPECT_EQ(e->LetrasAsignadas[why], 'C') << caso.antes;
      EXPECT_EQ(e->ClausulaAdverbial, 1) << caso.antes;
    } else {
      EXPECT_EQ(s.ClaseDeInsercion, 0) << caso.antes;
      EXPECT_EQ(e->ClausulaAdverbial, 0) << caso.antes;
    }
    // After a noun the word itself shrinks to "que", because the inserted text already supplies
    // "por" and the article: "por la" and "que" together.
    EXPECT_EQ(TraduccionDeAcepcion(e, why, 0), caso.traduccion) << caso.antes;
  }
}

TEST(ThatWhichStep, ButAfterANegatedVerbIsSinoAndButNotCommitsBoth) {
  for (bool not_ : {false, true}) {
    OracionDePrueba o;
    o.Palabra("it", {{.Letra = 'F', .Subcategoria = 2}});
    o.Palabra("is", {{.Letra = 'K', .Traduccion = "ser", .Tiempo = 1, .Persona = 3,
                      .Ingles = "be"}});
    o.Palabra("John", {{.Letra = 'H', .Subcategoria = 3}});
    // "pero" comes first, so a chosen sense of 1 can only mean that the step picked "sino".
    o.Palabra("but", {{.Letra = 'B', .Traduccion = "pero", .Subcategoria = 2},
                      {.Letra = 'B', .Traduccion = "sino", .Subcategoria = 2}});
    if (not_) o.Palabra("not", {{.Letra = 'C', .Traduccion = "no", .Subcategoria = 1}});
    o.Palabra("Mary", {{.Letra = 'H', .Subcategoria = 3}});
    ConfirmarPrimeras(o, "FKH");
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    // No "not" follows "is" in the sentence, so the negation can come only from this value, set on
    // sense 0 of the verb.
    PonerModoDePersonaAcepcion(e, 1, 0, 1);
    EXPECT_EQ(AplicarReglasThatWhichEverything(nullptr, e), 3);
    if (not_) {
      // Both "but" and "not" are committed, as 'B' and 'C', while "Mary" after them is still open.
      EXPECT_STREQ(e->LetrasAsignadas.Texto(), "FKHBC");
    } else {
      EXPECT_EQ(e->LetrasAsignadas[3], 'B');
      EXPECT_EQ(e->AcepcionElegida[3], 1) << "the sense translated sino";
    }
  }
}

}  // namespace
}  // namespace parlino
