/*
 * Checks English conjugation at two levels of ConjugadorIngles. Partes gives a verb's principal
 * parts, which rest on its irregular code, the spelling rules and a flag that forces a doubled
 * consonant; Conjugar builds the six persons of a tense, with negation, questions and whole
 * phrases. Code 0 leaves the choice to the conjugator, while another code picks the irregular verb
 * it belongs to. Expected texts are plain ASCII, so no conversion is needed.
 */
#include <gtest/gtest.h>

#include "Ayudas.h"
#include "formbank32/Codigos.h"
#include "formbank32/ConjugacionInglesa.h"

namespace parlino::formbank {
namespace {

using pruebas::Tablas;

// Indexed by tense code, with 0 unused. The names are the row keys of the English golden file, so
// a renamed row has to change here as well.
const char* const kTiempos[] = {"",
                                "present",
                                "imperfect",
                                "preterite",
                                "future",
                                "conditional",
                                "present-subjunctive",
                                "imperfect-subjunctive",
                                "imperfect-subjunctive-2",
                                "imperative",
                                "present-perfect",
                                "past-perfect",
                                "preterite-perfect",
                                "future-perfect",
                                "conditional-perfect",
                                "present-perfect-subjunctive",
                                "past-perfect-subjunctive",
                                "past-perfect-subjunctive-2"};

TEST(ConjugacionInglesa, ModelVerbsMatchTheirGoldenTables) {
  ConjugadorIngles c(Tablas());
  std::vector<pruebas::TablaDorada> tablas = pruebas::LeerTablasDoradas("tablas-ingles.txt");
  // Keeps a truncated file from passing because its loop had too little to compare.
  ASSERT_GE(tablas.size(), 9u);
  for (const pruebas::TablaDorada& t : tablas) {
    for (int tiempo = 1; tiempo <= 17; ++tiempo) {
      TablaInglesa f = c.Conjugar(t.verbo, t.clase, false, tiempo, {});
      // A missing row makes at() throw, which fails the test before fila is used.
      const std::vector<std::string>& fila = t.filas.at(kTiempos[tiempo]);
      for (int p = 1; p <= 6; ++p) EXPECT_EQ(f.formas[p], fila[p - 1]) << t.verbo << " " << kTiempos[tiempo] << " " << p;
    }
    // Participle and gerund have no person, so they are compared once per verb, outside the loop
    // over tenses.
    TablaInglesa f = c.Conjugar(t.verbo, t.clase, false, kPresente, {});
    EXPECT_EQ(f.participio, t.filas.at("participle")[0]) << t.verbo;
    EXPECT_EQ(f.gerundio, t.filas.at("gerund")[0]) << t.verbo;
  }
}

// Each row pins one spelling rule, often beside a near neighbour that must not follow it. "stop"
// doubles its p, but "visit" is stressed on its first syllable and does not double; "cry" turns y
// into i, but "play" keeps it after a vowel; "tie" gives "tying", but "dye" keeps its e in
// "dyeing".
TEST(ConjugacionInglesa, RegularRules) {
  ConjugadorIngles c(Tablas());
  struct Caso {
    const char* base;
    const char* tercera;
    const char* pasado;
    const char* gerundio;
  } casos[] = {
      {"watch", "watches", "watched", "watching"}, {"cry", "cries", "cried", "crying"},
      {"play", "plays", "played", "playing"},      {"love", "loves", "loved", "loving"},
      {"agree", "agrees", "agreed", "agreeing"},   {"tie", "ties", "tied", "tying"},
      {"dye", "dyes", "dyed", "dyeing"},           {"stop", "stops", "stopped", "stopping"},
      {"visit", "visits", "visited", "visiting"},  {"prefer", "prefers", "preferred", "preferring"},
      {"travel", "travels", "traveled", "traveling"}, {"panic", "panics", "panicked", "panicking"},
      {"fix", "fixes", "fixed", "fixing"},         {"veto", "vetoes", "vetoed", "vetoing"},
      {"rain", "rains", "rained", "raining"},      {"quiz", "quizzes", "quizzed", "quizzing"},
  };
  for (const Caso& k : casos) {
    // Code 0 and no doubling flag leave the result to the rules alone.
    PartesInglesas p = c.Partes(k.base, 0, false);
    EXPECT_EQ(p.tercera, k.tercera) << k.base;
    EXPECT_EQ(p.pasado, k.pasado) << k.base;
    // A regular verb has one form for past and participle, so the same column serves both.
    EXPECT_EQ(p.participio, k.pasado) << k.base;
    EXPECT_EQ(p.gerundio, k.gerundio) << k.base;
  }
  // RasgoIngles3 asks for the doubling the rules cannot see.
  EXPECT_EQ(c.Partes("travel", 0, true).pasado, "travelled");
}

// "lie" is two verbs with one spelling, and the code alone separates them: its own code gives lay
// and lain, 0 gives lied.
TEST(ConjugacionInglesa, IrregularVerbsByCode) {
  ConjugadorIngles c(Tablas());
  int lie = Tablas().IrregularPorBase("lie")->codigo;
  EXPECT_EQ(c.Partes("lie", lie, false).pasado, "lay");
  EXPECT_EQ(c.Partes("lie", lie, false).participio, "lain");
  EXPECT_EQ(c.Partes("lie", lie, false).gerundio, "lying");
  // Code 0: the regular verb that shares the base.
  EXPECT_EQ(c.Partes("lie", 0, false).pasado, "lied");
  // Code 0 for a verb of the table without a regular homonym: still irregular.
  EXPECT_EQ(c.Partes("go", 0, false).pasado, "went");
  // The code wins over the headword.
  EXPECT_EQ(c.Partes("foo", Tablas().IrregularPorBase("go")->codigo, false).participio, "gone");
  EXPECT_EQ(c.Partes("get", 0, false).participio, "got");
  // An empty base or one with a character such as "!" is refused through valido.
  EXPECT_FALSE(c.Partes("", 0, false).valido);
  EXPECT_FALSE(c.Partes("go!", 0, false).valido);
}

// A compound of an irregular verb is irregular too, and a longer verb stressed
// on its last syllable doubles its consonant, whatever its code says.
TEST(ConjugacionInglesa, CompoundsAndStressedLastSyllables) {
  ConjugadorIngles c(Tablas());
  struct Caso {
    const char* base;
    const char* pasado;
    const char* participio;
    const char* gerundio;
  } casos[] = {
      {"forego", "forewent", "foregone", "foregoing"},   {"forgo", "forwent", "forgone", "forgoing"},
      {"overdrive", "overdrove", "overdriven", "overdriving"},
      {"overwrite", "overwrote", "overwritten", "overwriting"},
      {"unset", "unset", "unset", "unsetting"},         {"inter", "interred", "interred", "interring"},
      {"enter", "entered", "entered", "entering"},
  };
  for (const Caso& k : casos) {
    // The dictionary's code, and 0 as a user word has it.
    const IrregularIngles* irregular = Tablas().IrregularPorBase(k.base);
    // For a base that the irregular table lacks, both turns use 0 and simply repeat the check.
    for (const int codigo : {0, irregular == nullptr ? 0 : irregular->codigo}) {
      PartesInglesas p = c.Partes(k.base, codigo, false);
      EXPECT_EQ(p.pasado, k.pasado) << k.base << " " << codigo;
      EXPECT_EQ(p.participio, k.participio) << k.base << " " << codigo;
      EXPECT_EQ(p.gerundio, k.gerundio) << k.base << " " << codigo;
    }
  }
}

// A full verb borrows "do", which takes over the tense and the person and leaves the verb bare:
// "goes" becomes "does not go", "went" becomes "did not go". "be", the modals and the perfect
// tenses already have an auxiliary and negate or invert that one.
TEST(ConjugacionInglesa, NegationAndQuestions) {
  ConjugadorIngles c(Tablas());
  ConjugadorIngles::Opciones neg;
  neg.negativo = true;
  ConjugadorIngles::Opciones pre;
  pre.interrogativo = true;
  ConjugadorIngles::Opciones ambas;
  ambas.negativo = ambas.interrogativo = true;
  EXPECT_EQ(c.Conjugar("go", 0, false, kPresente, neg).formas[3], "does not go");
  EXPECT_EQ(c.Conjugar("go", 0, false, kPreterito, neg).formas[1], "did not go");
  EXPECT_EQ(c.Conjugar("be", 0, false, kPresente, neg).formas[1], "am not");
  EXPECT_EQ(c.Conjugar("have", 0, false, kPreteritoPerfecto, neg).formas[3], "has not had");
  EXPECT_EQ(c.Conjugar("go", 0, false, kImperativo, neg).formas[2], "do not go");
  // The imperative for "we" has no "do", so only the negation and the verb remain.
  EXPECT_EQ(c.Conjugar("go", 0, false, kImperativo, neg).formas[4], "not go");
  // "can" joins its negation into one word, unlike "am not" or "has not".
  EXPECT_EQ(c.Conjugar("can", 0, false, kPresente, neg).formas[1], "cannot");
  EXPECT_EQ(c.Conjugar("go", 0, false, kPresente, pre).formas[3], "does he go?");
  EXPECT_EQ(c.Conjugar("be", 0, false, kPreterito, pre).formas[2], "were you?");
  // Only the first auxiliary moves before the pronoun; the rest of the verb group stays behind it.
  EXPECT_EQ(c.Conjugar("go", 0, false, kFuturoPerfecto, pre).formas[4], "will we have gone?");
  // The perfect subjunctive can be asked as a question, whereas the present subjunctive below
  // ignores the option and returns its plain form.
  EXPECT_EQ(c.Conjugar("go", 0, false, kPerfectoSubjuntivo, pre).formas[3], "has he gone?");
  EXPECT_EQ(c.Conjugar("go", 0, false, kPresenteSubjuntivo, pre).formas[3], "go");  // "(that) he"
  EXPECT_EQ(c.Conjugar("go", 0, false, kPresente, ambas).formas[1], "do I not go?");
  // With "did" carrying the past, "used to" loses its d. In a negative question the pronoun stands
  // between the auxiliary and "not".
  EXPECT_EQ(c.Conjugar("go", 0, false, kImperfecto, ambas).formas[6], "did they not use to go?");
}

// The first word is conjugated and the rest is carried along. "one's" and "oneself" are
// placeholders that turn into the word for the person, so form 3 of "take one's time" is "takes
// his time".
TEST(ConjugacionInglesa, PhrasesFollowThePerson) {
  ConjugadorIngles c(Tablas());
  TablaInglesa t = c.Conjugar("take one's time", 0, false, kPresente, {});
  EXPECT_EQ(t.formas[1], "take my time");
  EXPECT_EQ(t.formas[3], "takes his time");
  EXPECT_EQ(t.formas[6], "take their time");
  // A gerund belongs to no person, so the placeholder stays.
  EXPECT_EQ(t.gerundio, "taking one's time");
  EXPECT_EQ(c.Conjugar("enjoy oneself", 0, false, kPreterito, {}).formas[4], "enjoyed ourselves");
  EXPECT_EQ(c.Conjugar("give up", 0, false, kPresente, {}).formas[3], "gives up");
  ConjugadorIngles::Opciones pre;
  pre.interrogativo = true;
  // The pronoun goes between auxiliary and verb, and "up" stays at the end of the phrase.
  EXPECT_EQ(c.Conjugar("give up", 0, false, kPresente, pre).formas[3], "does he give up?");
  EXPECT_EQ(c.Conjugar("be able to", 0, false, kPresente, {}).formas[1], "am able to");
  // A capital in the headword does not reach the result. Tenses without persons can be asked for
  // by code as well, and their text is then found in slot 1.
  EXPECT_EQ(c.Conjugar("Go", 0, false, kParticipio, {}).formas[1], "gone");
  EXPECT_EQ(c.Conjugar("go", 0, false, kGerundio, {}).formas[1], "going");
  EXPECT_EQ(c.Conjugar("go", 0, false, kInfinitivo, {}).formas[1], "go");
}

}  // namespace
}  // namespace parlino::formbank
