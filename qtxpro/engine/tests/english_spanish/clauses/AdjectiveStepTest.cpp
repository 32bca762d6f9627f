// What follows a pending adjective: a comma series, "-able" before its
// preposition, "enough", "dear" before a name, and "some" before a mass noun.
#include "qtxpro/engine/english_spanish/clauses/AdjectiveStep.h"

#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/SenseRecords.h"
#include "testing/engine/CommittedWords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;
using prueba::TraduccionDeAcepcion;

// Holds what one call of the step works on: the pattern's letters and senses, and the index k that
// the step hands back. The buffers belong to this object and TPatronDeAdjetivo is given them, so a
// fresh Paso per sentence keeps one case from seeing another's pattern.
struct Paso {
  char letras[8] = {};
  uint8_t acepciones[8] = {};
  int32_t k = -1;
  uint32_t Aplicar(TRegGlobalIng* e) {
    // The step expects the adjective to be pending already. Sense 0 is fixed here, so a word whose
    // adjective reading is not its first sense must be set up by hand, as the "estando" test does.
    e->LetraPendiente = 'A';
    e->AcepcionPendiente = 0;
    return AplicarReglasAbleEnough(nullptr, e, k, TPatronDeAdjetivo{letras, acepciones});
  }
};

// The result 7 sets this case apart from the plain commit, which answers 1 in the tests below. The
// adjective is committed in both.
TEST(AdjectiveStep, CapableBeforeItsPrepositionAnswersSeven) {
  OracionDePrueba o;
  o.Palabra("capable", {{.Letra = 'A', .Traduccion = "capaz", .Subcategoria = 1}});
  o.Palabra("of", {{.Letra = 'G', .Traduccion = "de"}});
  o.Palabra("it", {{.Letra = 'F', .Subcategoria = 2}});
  Paso paso;
  EXPECT_EQ(paso.Aplicar(o.Estado()), 7u);
  EXPECT_EQ(o.Estado()->LetrasAsignadas[0], 'A');
  EXPECT_EQ(paso.k, 0) << "no comma or conjunction follows";
}

// After an "-able" adjective the next word is joined to its multiword reading; when that is no
// preposition the join stays ("comfortable right now": "right now" is one adverb).
TEST(AdjectiveStep, AfterAnAbleAdjectiveTheNextWordKeepsItsMultiwordReading) {
  OracionDePrueba o;
  o.Palabra("comfortable", {{.Letra = 'A', .Traduccion = "cómodo", .Subcategoria = 1}});
  // Sense 1 covers one extra word, so choosing it swallows "now". Sense 0 is the same letter
  // without the extra word, which makes the chosen sense number the proof of the join.
  o.Palabra("right", {{.Letra = 'C', .Traduccion = "justo", .Subcategoria = 3},
                      {.Letra = 'C', .Traduccion = "ahora mismo", .Subcategoria = 2, .PalabrasExtra = 1}});
  o.Palabra("now", {{.Letra = 'C', .Traduccion = "ahora", .Subcategoria = 2}});
  TRegGlobalIng* e = o.Estado();
  // Set before the step runs, since the test expects a sense that spans two words to be taken.
  e->PermitirExpresiones = 1;
  Paso paso;
  EXPECT_EQ(paso.Aplicar(e), 1u);
  EXPECT_EQ(e->LetrasAsignadas[0], 'A');
  // Three words were added; a count of 2 means "right" and "now" are still joined after the step
  // has found that they are no preposition.
  EXPECT_EQ(ContarPalabrasDeOracion(e), 2) << "\"right now\" stays one word";
  EXPECT_EQ(e->AcepcionElegida[1], 1);
}

// Spanish puts the adverb first, "bastante viejo", so its translation is moved into the text
// before the adjective and the English word is left with nothing to say.
TEST(AdjectiveStep, EnoughAfterTheAdjectiveIsBastanteBeforeIt) {
  OracionDePrueba o;
  o.Palabra("old", {{.Letra = 'A', .Traduccion = "viejo", .Subcategoria = 1}});
  o.Palabra("enough", {{.Letra = 'C', .Traduccion = "bastante", .Subcategoria = 2}});
  o.Palabra("people", {{.Letra = 'H', .Traduccion = "gente", .Subcategoria = 1, .Numero = 2}});
  o.Palabra(".", {{.Letra = 'N'}});
  TRegGlobalIng* e = o.Estado();
  Paso paso;
  EXPECT_EQ(paso.Aplicar(e), 1u);
  EXPECT_EQ(e->LetrasAsignadas[0], 'A');
  // A blank is a decision, unlike the '\0' of a word that is still open, so later steps can tell
  // that "enough" has been dealt with.
  EXPECT_EQ(e->LetrasAsignadas[1], ' ') << "enough goes without a category";
  const TAcepcion* a = AcepcionDePalabra(e, 0, 0);
  // The pointer is dereferenced on the next line, so a missing sense has to end the test here.
  ASSERT_NE(a, nullptr);
  EXPECT_STREQ(a->Registro().TextoPrevio.Data, "bastante");
}

TEST(AdjectiveStep, DearBeforeANameIsCommitted) {
  OracionDePrueba o;
  o.Palabra("Dear", {{.Letra = 'A', .Traduccion = "querido", .Subcategoria = 1, .Ingles = "dear"}});
  o.Palabra("John", {{.Letra = 'H', .Subcategoria = 4, .Numero = 1}});
  o.Palabra(",", {{.Letra = ','}});
  Paso paso;
  EXPECT_EQ(paso.Aplicar(o.Estado()), 1u);
  EXPECT_EQ(o.Estado()->LetrasAsignadas[0], 'A');
}

TEST(AdjectiveStep, ACommaSeriesCommitsTheFirstAdjectiveAndLeavesTheCommaPending) {
  OracionDePrueba o;
  o.Palabra("big", {{.Letra = 'A', .Traduccion = "grande", .Subcategoria = 1}});
  o.Palabra(",", {{.Letra = ','}});
  o.Palabra("and", {{.Letra = 'B', .Traduccion = "y", .Subcategoria = 1}});
  o.Palabra("red", {{.Letra = 'A', .Traduccion = "rojo", .Subcategoria = 1}});
  o.Palabra("houses", {{.Letra = 'H', .Traduccion = "casa", .Subcategoria = 1, .Numero = 2}});
  o.Palabra(".", {{.Letra = 'N'}});
  TRegGlobalIng* e = o.Estado();
  Paso paso;
  paso.Aplicar(e);
  EXPECT_EQ(e->LetrasAsignadas[0], 'A');
  // The words are "big" 0, comma 1, "and" 2, "red" 3, so the expected value equals the comma's
  // position, against 0 when nothing follows the adjective.
  EXPECT_EQ(paso.k, 1) << "the conjunction after the comma";
}

TEST(AdjectiveStep, SomeBeforeAMassNounIsUnPocoDe) {
  // The noun's TipoPlural decides. With 2 the step goes back to "some" and picks sense 1, "un poco
  // de"; with 1 it leaves the word without a chosen sense.
  for (const uint8_t tipo : {2, 1}) {
    OracionDePrueba o;
    // Both senses share letter and subcategory, so the translation is what tells them apart.
    o.Palabra("some", {{.Letra = 'A', .Traduccion = "alguno", .Subcategoria = 3},
                       {.Letra = 'A', .Traduccion = "un poco de", .Subcategoria = 3}});
    o.Palabra("cold", {{.Letra = 'A', .Traduccion = "fr\xedo", .Subcategoria = 1}});
    o.Palabra("water", {{.Letra = 'H', .Traduccion = "agua", .Subcategoria = 1, .Numero = 1,
                         .Ajustar = [tipo](TRegAcepcion& r) { r.TipoPlural = tipo; }}});
    o.Palabra(".", {{.Letra = 'N'}});
    TRegGlobalIng* e = o.Estado();
    // The pending adjective is "cold", the second word; the effect under test falls on the word
    // before it.
    e->PalabraActual = 1;
    Paso paso;
    paso.Aplicar(e);
    EXPECT_EQ(e->AcepcionElegida[0], tipo == 2 ? 1 : kSinAcepcion) << int(tipo);
  }
}

// Whatever follows the predicate (the sentence end, the comma of a question tag, a
// conjunction before another clause), the linking verb and its predicate are recorded.
TEST(AdjectiveStep, APredicateOfTheLinkingVerbIsRecordedAsTheClauseCopulaPair) {
  const struct {
    const char* tras;  // the word after the adjective
    char letra;
    uint8_t sub;
    const char* luego;  // and the one after it
    char letraLuego;
  } casos[] = {
      {".", 'N', 0, ".", 'N'},
      {",", ',', 0, "is", 'K'},
      {"and", 'B', 1, "he", 'F'},
  };
  // copula: the linking verb's position, or -1 when the clause verb is another verb
  for (const auto& c : casos) {
    // Every follower is tried with the linking verb at 1 and with none, so a pair recorded
    // regardless of the verb would fail the second round.
    for (const int32_t copula : {1, -1}) {
      SCOPED_TRACE(std::string(c.tras) + " " + std::to_string(copula));
      OracionDePrueba o;
      o.Palabra("house", {{.Letra = 'H', .Traduccion = "casa", .Subcategoria = 1, .Numero = 1}});
      o.Palabra("is", {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6, .Ingles = "be"}});
      o.Palabra("small", {{.Letra = 'A', .Traduccion = "peque\xf1o", .Subcategoria = 1}});
      o.Palabra(c.tras, {{.Letra = c.letra, .Subcategoria = c.sub}});
      o.Palabra(c.luego, {{.Letra = c.letraLuego}});
      o.Palabra(".", {{.Letra = 'N'}});
      TRegGlobalIng* e = o.Estado();
      o.Confirmar(0, 'H', 0);
      o.Confirmar(1, 'K', 0);
      e->PalabraActual = 2;
      e->VerboDeClausula = 1;
      e->VerboCopulativo = copula;
      // A reference into the clause level that is current before the call, so the checks below
      // read what the step wrote there. It is filled with -1 first: in the round without a linking
      // verb the pair has to stay as it is.
      auto& par = e->NivelesDeClausula[e->ProfundidadDeClausula].PosicionesDeNivel;
      par = {-1, -1};
      Paso paso;
      paso.Aplicar(e);
      EXPECT_EQ(e->LetrasAsignadas[2], 'A');
      EXPECT_EQ(par[0], copula) << "the predicate agrees only after a linking verb";
      // Both entries hold the verb's position: with the verb at 1 and the adjective at 2, the pair
      // becomes {1, 1}, not {1, 2}.
      EXPECT_EQ(par[1], copula);
    }
  }
}

// "he is not rich, but poor": a comma between the two predicate adjectives leaves the joiner
// to this step too, which reads it "sino" after a negated verb; left open, it was later read
// as the preposition "excepto".
TEST(AdjectiveStep, TheJoinerOfASecondPredicateAdjectiveIsCommittedAfterAComma) {
  const struct {
    bool coma;
    uint8_t negado;
    const char* esperado;
  } casos[] = {{true, 1, "sino"}, {true, 0, "pero"}, {false, 1, "sino"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.coma) + " " + std::to_string(c.negado));
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xE9l", .Subcategoria = 1}});
    // The negation travels on the verb's own sense, in ModoDePersona, and the step has to read it
    // from there; no "not" is among the words.
    o.Palabra("is", {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6, .Tiempo = 1, .Ingles = "be",
                      .Ajustar = [&c](TRegAcepcion& r) { r.ModoDePersona = c.negado; }}});
    o.Palabra("rich", {{.Letra = 'A', .Traduccion = "rico", .Subcategoria = 10}});
    if (c.coma) o.Palabra(",", {{.Letra = ','}});
    // The preposition comes first on purpose of the case: a step that took the first sense would
    // give "excepto". "pero" is sense 1 and "sino" sense 2, with equal letter and subcategory, so
    // negation alone separates them.
    o.Palabra("but", {{.Letra = 'G', .Traduccion = "excepto"},
                      {.Letra = 'B', .Traduccion = "pero", .Subcategoria = 1, .Ingles = "but"},
                      {.Letra = 'B', .Traduccion = "sino", .Subcategoria = 1, .Ingles = "but"}});
    o.Palabra("poor", {{.Letra = 'A', .Traduccion = "pobre", .Subcategoria = 10}});
    o.Palabra(".", {{.Letra = 'N'}});
    TRegGlobalIng* e = o.Estado();
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    e->PalabraActual = 2;
    e->VerboDeClausula = 1;
    e->VerboCopulativo = 1;
    Paso paso;
    paso.Aplicar(e);
    // The optional comma takes position 3 and pushes the joiner to 4.
    const int32_t but = c.coma ? 4 : 3;
    // The next line uses the chosen sense as an index, which means something only once the word is
    // committed.
    ASSERT_EQ(e->LetrasAsignadas[but], 'B');
    EXPECT_EQ(TraduccionDeAcepcion(e, but, e->AcepcionElegida[but]), c.esperado);
  }
  // "the language is Romanian, but Russian is used": the adjective after the joiner is the
  // subject of a clause of its own; the joiner stays for the clause rules.
  OracionDePrueba o;
  o.Palabra("it", {{.Letra = 'F', .Traduccion = "", .Subcategoria = 1, .Persona = 3}});
  o.Palabra("is", {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6, .Tiempo = 1, .Persona = 3, .Ingles = "be"}});
  o.Palabra("Romanian", {{.Letra = 'A', .Traduccion = "rumano", .Subcategoria = 11}});
  o.Palabra(",", {{.Letra = ','}});
  o.Palabra("but", {{.Letra = 'B', .Traduccion = "pero", .Subcategoria = 1, .Ingles = "but"}});
  // Unlike "poor" above, this word can also be a noun, and a verb follows it, so it can open a
  // clause as its subject.
  o.Palabra("Russian", {{.Letra = 'A', .Traduccion = "ruso", .Subcategoria = 11},
                        {.Letra = 'H', .Traduccion = "ruso", .Subcategoria = 2, .Numero = 1}});
  o.Palabra("is", {{.Letra = 'K', .Traduccion = "ser", .Subcategoria = 6, .Tiempo = 1, .Persona = 3, .Ingles = "be"}});
  o.Palabra("used", {{.Letra = 'A', .Traduccion = "usado", .Subcategoria = 1, .Tiempo = 20}});
  o.Palabra(".", {{.Letra = 'N'}});
  TRegGlobalIng* e = o.Estado();
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  e->PalabraActual = 2;
  e->VerboDeClausula = 1;
  e->VerboCopulativo = 1;
  Paso paso;
  paso.Aplicar(e);
  // Word 4 is "but". The check excludes a commit as conjunction and leaves open what else the step
  // may do with the word.
  EXPECT_NE(e->LetrasAsignadas[4], 'B');
}

// The word under test has an adjective and a noun reading, and the rows vary one condition at a
// time. It is the predicate when the verb links, no noun follows and the noun reading is not
// preferred; a series before it, as in "big and red", changes nothing.
TEST(AdjectiveStep, AWordThatCanBeANounEndingTheLinkingVerbsAttributeIsThePredicate) {
  struct Fila {
    const char* nombre;
    bool copulativo;
    bool serie;
    bool nombreDespues;
    bool nombrePreferido;
    bool predicado;
  };
  const Fila filas[] = {
      {"the milk is cold", true, false, false, false, true},
      {"the house is big and red", true, true, false, false, true},
      {"I like red: no linking verb", false, false, false, false, false},
      {"the water is cold water: a noun follows", true, false, true, false, false},
      {"the dictionary prefers the noun", true, false, false, true, false},
  };
  for (const Fila& f : filas) {
    OracionDePrueba o;
    o.Palabra("milk", {{.Letra = 'H', .Traduccion = "leche", .Subcategoria = 1, .Genero = 2, .Numero = 1}});
    // In the row without a linking verb, just the translation and the subcategory differ. The
    // English form stays "be" and VerboCopulativo is still set to 1 below, so the step has to
    // judge by the sense of the verb itself.
    o.Palabra("is", {{.Letra = 'K', .Traduccion = f.copulativo ? "estar" : "gustar",
                      .Subcategoria = static_cast<uint8_t>(f.copulativo ? 6 : 1), .Ingles = "be"}});
    // Position of the word under test: 2 right after the verb, or 4 when "big and" stands between.
    int32_t p = 2;
    if (f.serie) {
      o.Palabra("big", {{.Letra = 'A', .Traduccion = "grande", .Subcategoria = 1}});
      o.Palabra("and", {{.Letra = 'B', .Traduccion = "y", .Subcategoria = 1}});
      p = 4;
    }
    // The adjective's NivelDeUso is 1. A noun at 1 is a tie, which goes to the predicate; a noun
    // at 0 ranks ahead, and the step must hold back.
    o.Palabra("cold", {{.Letra = 'A', .Traduccion = "fr\xedo", .Subcategoria = 1, .NivelDeUso = 1},
                       {.Letra = 'H', .Traduccion = "fr\xedo", .Subcategoria = 2,
                        .NivelDeUso = static_cast<uint8_t>(f.nombrePreferido ? 0 : 1), .Numero = 1}});
    if (f.nombreDespues) {
      o.Palabra("water", {{.Letra = 'H', .Traduccion = "agua", .Subcategoria = 1, .Numero = 1}});
    }
    o.Palabra(".", {{.Letra = 'N'}});
    TRegGlobalIng* e = o.Estado();
    // The string lists the letters of "milk", "is", "big", "and" in order. With p at 2 the loop
    // stops after H and K; a word inserted before the tested one needs its letter here too.
    for (int32_t w = 0; w < p; ++w) o.Confirmar(w, "HKAB"[w], 0);
    e->PalabraActual = p;
    e->VerboDeClausula = 1;
    e->VerboCopulativo = 1;
    Paso paso;
    const uint32_t r = paso.Aplicar(e);
    // Three outcomes: a predicate is committed and answered with 1; a word left to the noun rules
    // gives 0; an adjective with its noun behind it gives 1 as well, by the ordinary path, so the
    // result alone doesn't prove a predicate.
    if (f.predicado) {
      EXPECT_EQ(r, 1u) << f.nombre;
      EXPECT_EQ(e->LetrasAsignadas[p], 'A') << f.nombre;
    } else if (!f.nombreDespues) {
      EXPECT_EQ(r, 0u) << f.nombre;
      // A refusal must not advance the current word, or the rules that run next would skip it.
      EXPECT_EQ(e->PalabraActual, p) << f.nombre << ": the word is left to the noun rules";
    } else {
      EXPECT_EQ(r, 1u) << f.nombre << ": the adjective of the noun after it";
    }
  }
}

// "when finished, ...": after "when" read as "estando" the participle is its
// attribute ("estando terminado"); after a plain "cuando" it may still be the
// verb and is left to the verb rules.
TEST(AdjectiveStep, AParticipleAfterEstandoIsTakenAsTheAdjective) {
  for (const char* conjuncion : {"estando", "cuando"}) {
    OracionDePrueba o;
    // Letter and subcategory are the same in both rounds, so the step can tell them apart by the
    // Spanish text of the committed conjunction.
    o.Palabra("when", {{.Letra = 'B', .Traduccion = conjuncion, .Subcategoria = 2}});
    o.Palabra("finished", {{.Letra = 'K', .Traduccion = "terminar", .Subcategoria = 5, .Tiempo = 3},
                           {.Letra = 'A', .Traduccion = "terminado", .Subcategoria = 11, .Tiempo = 20}});
    o.Palabra(",", {{.Letra = ','}});
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xe9l", .Subcategoria = 1}});
    // PalabraActual is not set by hand, yet word 1 is the one expected to change, so the test
    // relies on this commit to move the position on.
    o.Confirmar(0, 'B', 0);
    TRegGlobalIng* e = o.Estado();
    Paso paso;
    // Set directly because the adjective is sense 1 here; Paso::Aplicar would make sense 0, the
    // verb, pending.
    e->LetraPendiente = 'A';
    e->AcepcionPendiente = 1;
    const uint32_t r = AplicarReglasAbleEnough(nullptr, e, paso.k,
                                               TPatronDeAdjetivo{paso.letras, paso.acepciones});
    const bool estando = std::string(conjuncion) == "estando";
    EXPECT_EQ(r != 0, estando) << conjuncion;
    // '\0' is the letter of a word no rule has decided, which is what the verb rules need to find.
    EXPECT_EQ(e->LetrasAsignadas[1], estando ? 'A' : '\0') << conjuncion;
  }
}

}  // namespace
}  // namespace parlino
