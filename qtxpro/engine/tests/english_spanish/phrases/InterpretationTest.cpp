// The grammar record the syntax windows read, the interpretation mode
// (English rendering of the analysis, noun compounds head first), the
// exclamative "how" and the imperative "let".
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/Cp1252.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/english_spanish/lexical/EnglishLexicalAnalysis.h"
#include "qtxpro/engine/english_spanish/phrases/ExclamativeHow.h"
#include "qtxpro/engine/english_spanish/phrases/GrammarRecord.h"
#include "qtxpro/engine/english_spanish/phrases/ImperativeLet.h"
#include "qtxpro/engine/english_spanish/word_order/InterpretationRule.h"
#include "qtxpro/engine/entry/EngineEntry.h"
#include "qtxpro/engine/entry/WordChoice.h"
#include "testing/engine/CommittedWords.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"
#include "testing/engine/TargetOrderFixture.h"
#include "testing/engine/TokenizedSentence.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

// --- Grammar record ---------------------------------------------------------

TEST(GrammarRecord, FunctionLetterSetsItsBytes) {
  // Each case pairs one letter of FuncionDePalabra2 with the flags it must raise. Index b of the
  // array is byte 2 + b of the record, so 'h' with {0, 1, 1, 0, 0, 1} means that bytes 3, 4 and 7
  // are 1 and bytes 2, 5 and 6 stay 0.
  struct Caso {
    char funcion;
    std::array<uint8_t, 6> bytes;  // bytes 2 to 7
  };
  // Read by column: byte 2 belongs to 'H' and 'S', byte 3 to 'h' and 's', byte 4 to 'h', 's', 'a'
  // and 'b', byte 5 to 'v' and 'V', byte 6 to 'D', and byte 7 to 'h', 'H', 'b', 'B' and 'v'. 'A'
  // raises none of them, so it cannot be told from a letter the record ignores by these bytes
  // alone.
  const std::vector<Caso> casos = {
      {'h', {0, 1, 1, 0, 0, 1}}, {'H', {1, 0, 0, 0, 0, 1}}, {'s', {0, 1, 1, 0, 0, 0}},
      {'S', {1, 0, 0, 0, 0, 0}}, {'a', {0, 0, 1, 0, 0, 0}}, {'A', {0, 0, 0, 0, 0, 0}},
      {'b', {0, 0, 1, 0, 0, 1}}, {'B', {0, 0, 0, 0, 0, 1}}, {'v', {0, 0, 0, 1, 0, 1}},
      {'V', {0, 0, 0, 1, 0, 0}}, {'D', {0, 0, 0, 0, 1, 0}},
  };
  for (const Caso& caso : casos) {
    OracionDePrueba o;
    o.Palabra("dogs", {{.Letra = 'H'}});
    o.Confirmar(0, 'H', 0);
    // The first role letter stays 's' while the second one varies, so bytes 0 and 1 must come out
    // the same in each case and only bytes 2 to 7 follow the table.
    o.Estado()->FuncionDePalabra[0] = 's';
    o.Estado()->FuncionDePalabra2[0] = caso.funcion;
    TDatosGramaticales d{};
    LlenarDatosGramaticales(o.Estado(), 0, d);
    SCOPED_TRACE(std::string(1, caso.funcion));
    EXPECT_EQ(d[0], 1);  // a lower-case subject letter counts as well
    EXPECT_EQ(d[1], 0);
    for (int b = 0; b < 6; ++b) EXPECT_EQ(d[2 + b], caso.bytes[b]) << "byte " << 2 + b;
  }
}

// Word 1 is given a 'V', which would raise byte 5, and a subject level, but no letter in
// FuncionDePalabra and no committed sense. Its record must still be empty: what the second role
// array holds is not enough by itself.
TEST(GrammarRecord, PositionPastTheRoleLettersIsAllZero) {
  OracionDePrueba o;
  o.Palabra("dogs", {{.Letra = 'H'}});
  o.Palabra("bark", {{.Letra = 'K'}});
  o.Confirmar(0, 'H', 0);
  o.Estado()->FuncionDePalabra[0] = 'P';
  o.Estado()->FuncionDePalabra2[0] = 'h';
  o.Estado()->FuncionDePalabra2[1] = 'V';
  o.Estado()->InicioDeTramoPendiente = 1;
  PonerNivelDeSujetoPrimeraAcepcion(o.Estado(), 1, 2);
  TDatosGramaticales d{};
  // A non-zero fill shows that the call clears the record itself; with a zeroed one the comparison
  // below would pass even if nothing were written.
  d.fill(7);
  LlenarDatosGramaticales(o.Estado(), 1, d);
  EXPECT_EQ(d, TDatosGramaticales{});
  LlenarDatosGramaticales(o.Estado(), 0, d);
  EXPECT_EQ(d[1], 1);
  EXPECT_EQ(d[9], 0);
}

// cats , dogs: the comma's restart mark comes from a neighbour; a
// subordinating conjunction has none.
TEST(GrammarRecord, JoiningWordTakesTheRestartMarkOfANeighbour) {
  OracionDePrueba o;
  o.Palabra("cats", {{.Letra = 'H'}});
  o.Palabra(",", {{.Letra = ','}});
  o.Palabra("dogs", {{.Letra = 'H'}});
  o.Palabra("because", {{.Letra = 'B', .Subcategoria = 2}});
  TRegGlobalIng* e = o.Estado();
  // All four words get a role letter, so a zero in byte 8 comes from the rule on restart marks and
  // not from the empty record of a word without one.
  for (int32_t i = 0; i < 4; ++i) e->FuncionDePalabra[i] = 'S';
  o.Confirmar(0, 'H', 0);
  o.Confirmar(1, ',', 0);
  // "dogs" carries its mark before it is committed. The first check therefore sees the mark in
  // place and must ignore it; committing the word is all that changes before the second check.
  PonerMarcaDeReinicioPrimeraAcepcion(e, 2, 5);
  TDatosGramaticales d{};
  LlenarDatosGramaticales(e, 1, d);
  EXPECT_EQ(d[8], 0) << "the word after a last committed comma is not consulted";
  o.Confirmar(2, 'H', 0);
  LlenarDatosGramaticales(e, 1, d);
  EXPECT_EQ(d[8], 5);
  // Now both neighbours are marked, 3 on "cats" and 5 on "dogs", which fixes the order of the
  // search.
  PonerMarcaDeReinicioPrimeraAcepcion(e, 0, 3);
  LlenarDatosGramaticales(e, 1, d);
  EXPECT_EQ(d[8], 3) << "the word before comes first";
  // "because" has a mark of its own, 4, and follows "dogs" with its 5. Byte 8 must show neither.
  PonerMarcaDeReinicioPrimeraAcepcion(e, 3, 4);
  o.Confirmar(3, 'B', 0);
  LlenarDatosGramaticales(e, 3, d);
  EXPECT_EQ(d[8], 0);
}

// Both ways of having no English sentence are covered: no session at all, and a session whose
// Direccion is 0. The record is filled with ones before each call because the callee has to
// overwrite it, not just return early.
TEST(GrammarRecord, EntryGivesZerosWithoutAnEnglishSentence) {
  TDatosGramaticales d{};
  d.fill(1);
  ObtenerDatosGramaticalesDePalabra(nullptr, 0, d);
  EXPECT_EQ(d, TDatosGramaticales{});
  TSesionOracion espanola;
  espanola.Direccion = 0;
  d.fill(1);
  ObtenerDatosGramaticalesDePalabra(&espanola, 0, d);
  EXPECT_EQ(d, TDatosGramaticales{});
}

// --- Exclamative how ----------------------------------------------------------

// how + the adjectives given, then "!" ends the sentence.
void Como(OracionDePrueba& o, std::initializer_list<prueba::AcepcionDePrueba> resto = {}) {
  o.Palabra("how", {{.Letra = 'C', .Traduccion = "c\xF3mo"}});
  // Each sense given becomes a word of its own, and its Ingles doubles as the text of that word,
  // so callers must set Ingles in each one.
  for (const auto& a : resto) o.Palabra(a.Ingles, {a});
  o.Estado()->PalabraActual = 0;
}

// The same words are run with the exclamation flag off and on. When the rule declines it returns 0
// and must leave LetrasAsignadas empty, so that other rules find the words uncommitted; when it
// applies, "how" changes from "cómo" to "qué".
TEST(ExclamativeHow, OpeningIsCommittedOnlyInAnExclamation) {
  for (const uint8_t exclamacion : {0, 1}) {
    OracionDePrueba o;
    Como(o, {{.Letra = 'A', .Traduccion = "bonito", .Ingles = "nice"}});
    o.Estado()->TerminaEnExclamacion = exclamacion;
    const int32_t r = TraducirQueAdjetivo(nullptr, o.Estado());
    if (exclamacion == 0) {
      EXPECT_EQ(r, 0);
      EXPECT_STREQ(o.Estado()->LetrasAsignadas.Texto(), "");
      continue;
    }
    EXPECT_EQ(r, 2);
    EXPECT_STREQ(o.Estado()->LetrasAsignadas.Texto(), "CA");
    EXPECT_EQ(prueba::TraduccionDeAcepcion(o.Estado(), 0, 0), "qu\xE9");
  }
}

// The English word stays "good" throughout, so the result depends on the Spanish text only.
// "bonito" is the control: a form that is already whole must come back unchanged.
TEST(ExclamativeHow, ShortAdjectiveFormsComeBackWhole) {
  for (const auto& [corta, plena] : std::vector<std::pair<std::string, std::string>>{
           {"buen", "bueno"}, {"mal", "malo"}, {"primer", "primero"}, {"gran", "grande"},
           {"bonito", "bonito"}}) {
    OracionDePrueba o;
    Como(o, {{.Letra = 'A', .Traduccion = corta, .Ingles = "good"}});
    o.Estado()->TerminaEnExclamacion = 1;
    // The call must succeed before the translation is read, since a declined rule would leave the
    // short form in place and hide the real cause of the failure.
    ASSERT_EQ(TraducirQueAdjetivo(nullptr, o.Estado()), 2);
    EXPECT_EQ(prueba::TraduccionDeAcepcion(o.Estado(), 1, 0), plena);
  }
}

TEST(ExclamativeHow, NounPhraseAfterTheAdjectiveIsNotTaken) {
  OracionDePrueba o;
  // The literal for "día" is split in two because a hex escape takes in as many hex digits as
  // follow, and the "a" would be read as one of them.
  Como(o, {{.Letra = 'A', .Traduccion = "bonito", .Ingles = "nice"},
           {.Letra = 'I', .Traduccion = "un", .Ingles = "a"},
           {.Letra = 'H', .Traduccion = "d\xED" "a", .Ingles = "day"}});
  o.Estado()->TerminaEnExclamacion = 1;
  EXPECT_EQ(TraducirQueAdjetivo(nullptr, o.Estado()), 0);
  EXPECT_STREQ(o.Estado()->LetrasAsignadas.Texto(), "");
}

TEST(ExclamativeHow, CoordinatedAdjectivesAreCommittedTogether) {
  OracionDePrueba o;
  Como(o, {{.Letra = 'A', .Traduccion = "amable", .Ingles = "kind"},
           {.Letra = 'B', .Traduccion = "y", .Subcategoria = 1, .Ingles = "and"},
           {.Letra = 'A', .Traduccion = "paciente", .Ingles = "patient"}});
  o.Estado()->TerminaEnExclamacion = 1;
  // The result is 2 here too, though four words are committed instead of two: it is a status, not
  // a count of words.
  EXPECT_EQ(TraducirQueAdjetivo(nullptr, o.Estado()), 2);
  EXPECT_STREQ(o.Estado()->LetrasAsignadas.Texto(), "CABA");
}

// --- Imperative let (on sentences fresh from the bundled dictionary) -----------

class ImperativeLet : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!dic_.Abierto()) GTEST_SKIP() << "bundled dictionary not available";
  }
  // Tokenizes the text and runs the lexical analysis on it, which leaves the senses ready for
  // TraducirLet with no word committed yet. Each call replaces oracion_, so a state pointer from
  // an earlier call must not be used again; tests that analyse several texts reassign theirs.
  TRegGlobalIng* Analizar(const std::string& texto) {
    oracion_ = std::make_unique<prueba::OracionTokenizada>(dic_.Contexto(), texto, '.');
    TRegGlobalIng* e = oracion_->Estado();
    AnalizarLexicoIngles(dic_.Contexto(), e, e->ListaDeTokens2, 0, 0, 0, e->AcepcionesPorPalabra,
                         e->LecturasPorPalabra, e->ListaDeTokens, 0, 0);
    return e;
  }
  // Reads the sense chosen for the word, so it tells what the rule decided only once the rule has
  // run.
  int32_t Tiempo(TRegGlobalIng* e, int32_t w) {
    return ObtenerTiempoVerbalAcepcion(e, w, e->AcepcionElegida[w]);
  }
  int32_t Persona(TRegGlobalIng* e, int32_t w) {
    return ObtenerPersonaAcepcion(e, w, e->AcepcionElegida[w]);
  }

  // Declared before the sentence on purpose to be kept: members are destroyed in reverse order, so
  // the sentence goes first and the dictionary it was built on outlives it.
  prueba::DiccionarioDePrueba dic_{prueba::DiccionarioDePrueba::Empaquetado()};
  std::unique_ptr<prueba::OracionTokenizada> oracion_;
};

// Let's go: "let" and "us" are left out and "go" becomes "vamos".
TEST_F(ImperativeLet, LetUsGivesAFirstPersonPluralImperative) {
  TRegGlobalIng* e = Analizar("let us go");
  EXPECT_EQ(TraducirLet(dic_.Contexto(), e), 4);
  // The letters line up with the word positions and a blank stands for a word left out, so "  K"
  // is "let" and "us" skipped and the verb at position 2.
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "  K");
  EXPECT_EQ(Tiempo(e, 2), 9);
  EXPECT_EQ(Persona(e, 2), 4);
  EXPECT_EQ(e->VerboDeClausula, 2);
  EXPECT_EQ(e->PosicionDeLet, 0);
}

TEST_F(ImperativeLet, NotIsLeftOutAndDeniesTheVerb) {
  TRegGlobalIng* e = Analizar("let us not forget");
  EXPECT_EQ(TraducirLet(dic_.Contexto(), e), 4);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "   K");
  // The negation survives as a mode of the verb's person, since "not" itself has only a blank. The
  // same value 1 produces "is not walking" in the word texts further down.
  EXPECT_EQ(ObtenerModoDePersonaAcepcion(e, 3, e->AcepcionElegida[3]), 1);
}

// Let me see / Let me: "dejar" takes the pronoun; the verb after it keeps
// its own reading.
TEST_F(ImperativeLet, PronounGoesWithDejar) {
  TRegGlobalIng* e = Analizar("let me see");
  EXPECT_EQ(TraducirLet(dic_.Contexto(), e), 4);
  // "let" is now a verb of its own at position 0, only "me" is blank, and "see" is committed at
  // position 2. Tense 9 is the same as in "let us go", but the person is 2, the one being
  // addressed, instead of 4.
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "K K");
  EXPECT_EQ(Tiempo(e, 0), 9);
  EXPECT_EQ(Persona(e, 0), 2);

  // With no verb after the pronoun the rule still commits "let" and blanks "me", but returns 1
  // instead of 4, so callers can tell the two outcomes apart.
  e = Analizar("let me");
  EXPECT_EQ(TraducirLet(dic_.Contexto(), e), 1);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "K ");
}

// With a noun object only "let" is committed and the result is 2; "the man" stays open. The "a"
// goes into the output slot of "let", ahead of the object. "the book" takes the same path with an
// empty slot, so the preposition depends on the noun, and a sentence without "let" returns 0
// untouched.
TEST_F(ImperativeLet, NounObjectGetsThePersonalA) {
  TRegGlobalIng* e = Analizar("let the man decide");
  EXPECT_EQ(TraducirLet(dic_.Contexto(), e), 2);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "K");
  EXPECT_EQ(e->VerboTransitivo, 1);
  EXPECT_STREQ(TextoDe(e->Salidas[0].TextoDeSalida), "a");
  e = Analizar("let the book fall");
  EXPECT_EQ(TraducirLet(dic_.Contexto(), e), 2);
  EXPECT_STREQ(TextoDe(e->Salidas[0].TextoDeSalida), "");
  e = Analizar("go home");
  EXPECT_EQ(TraducirLet(dic_.Contexto(), e), 0);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "");
}

// --- Interpretation rule of a clause ------------------------------------------

class InterpretationRule : public prueba::OrdenDestino {
 protected:
  // The source words in target order, with the text written before each.
  std::string Orden() {
    std::string s;
    // k is a position in the target order and w the source word placed there. The inserted text
    // belongs to the target position, so it is read with k, while the English word is read with w;
    // mixing them up would go unnoticed until a rule moves a word.
    for (int32_t k = 0; k < ContarPalabrasDeOracion(e()); ++k) {
      const int32_t w = e()->OrigenDeDestino[k];
      const char* antes = TextoDe(e()->Salidas[k].TextoInsertado);
      if (!s.empty()) s += ' ';
      // Inserted text is shown in brackets with its own blanks, so "[ of the ]door" also checks
      // the spacing the rule writes.
      s += std::string(antes[0] != '\0' ? "[" + std::string(antes) + "]" : "") +
           TextoDe(AcepcionDePalabra(e(), w, 0)->Registro().TextoIngles);
    }
    return s;
  }
};

TEST_F(InterpretationRule, CompoundGoesHeadFirstWithOf) {
  // The final true marks a noun that modifies the next one; the head, "handle", has none. The run
  // of three nouns is reversed while the article keeps its place, and each modifier gets its own
  // "of the".
  Clausula({{"the", 'I', "el"},
            {"car", 'H', "coche", 0, 1, 1, true},
            {"door", 'H', "puerta", 0, 2, 1, true},
            {"handle", 'H', "manija", 0, 2, 1}});
  AplicarReglasDeInterpretacion(e(), 1);
  EXPECT_EQ(Orden(), "the handle [ of the ]door [ of the ]car");
}

TEST_F(InterpretationRule, ModifierTakesOfWithoutTheWhenPluralGerundOrProper) {
  // The sixth value, 2, makes "sports" plural and the fourth, 5, makes "Paris" a proper noun.
  // "racing" and "company" have the same values, so only their texts can tell the gerund from the
  // plain noun.
  const std::vector<std::pair<prueba::Pal, std::string>> casos = {
      {{"sports", 'H', "deportes", 0, 1, 2, true}, "the car [ of ]sports"},
      {{"racing", 'H', "carreras", 0, 2, 1, true}, "the car [ of ]racing"},
      {{"Paris", 'H', "Par\xC3\xADs", 5, 1, 1, true}, "the car [ of ]Paris"},
      {{"company", 'H', "empresa", 0, 2, 1, true}, "the car [ of the ]company"},
  };
  for (const auto& [modificador, esperado] : casos) {
    Nueva();
    Clausula({{"the", 'I', "el"}, modificador, {"car", 'H', "coche"}});
    AplicarReglasDeInterpretacion(e(), 1);
    EXPECT_EQ(Orden(), esperado);
  }
}

TEST_F(InterpretationRule, ProperNounHeadKeepsItsPlace) {
  // "city" is marked as a modifier just as in the compounds above, yet nothing moves and no "of"
  // is written, because the head carries the proper noun value 5.
  Clausula({{"the", 'I', "el"}, {"city", 'H', "ciudad", 0, 2, 1, true}, {"Paris", 'H', "Par\xC3\xADs", 5}});
  AplicarReglasDeInterpretacion(e(), 1);
  EXPECT_EQ(Orden(), "the city Paris");
}

TEST_F(InterpretationRule, ClausesOfKindsThreeAndTwentyAreLeftAlone) {
  // The clause holds a compound that would otherwise be turned round to "door [ of the ]car", so
  // an unchanged order shows that the kind of clause stopped the rule.
  for (const uint8_t tipo : {3, 20}) {
    Nueva();
    Clausula({{"car", 'H', "coche", 0, 1, 1, true}, {"door", 'H', "puerta", 0, 2, 1}}, tipo);
    AplicarReglasDeInterpretacion(e(), 1);
    EXPECT_EQ(Orden(), "car door");
  }
}

// A purpose "to" (translated "para") reads "in order to".
TEST_F(InterpretationRule, PurposeToReadsInOrderTo) {
  const auto sinEntrada = [](TRegAcepcion& r) { r.PosicionInglesa = -1; };
  Clausula({{"to", 'G', "para", 0, 0, 0, false, sinEntrada}, {"buy", 'K', "comprar"}});
  TTira t(1, 1);
  ConstruirTextoDeSalidaPalabra(dic_.Contexto(), e(), 0, t, 0, 0);
  EXPECT_STREQ(TextoDe(t), "in order to");
}

// The interpretation text of one verb or word in a hand-built clause, with
// the English conjugation of the bundled dictionary's libraries.
TEST_F(InterpretationRule, WordTextsOfTheInterpretation) {
  prueba::DiccionarioDePrueba empaquetado(prueba::DiccionarioDePrueba::Empaquetado());
  if (!empaquetado.Abierto()) GTEST_SKIP() << "bundled dictionary not available";
  struct Caso {
    const char* descripcion;
    prueba::Pal palabra;
    // Runs after the clause is built, for settings that belong to the sentence state and not to
    // the sense; it may be empty.
    std::function<void(TRegGlobalIng*)> preparar;
    const char* esperado;
  };
  // The returned function outlives this call, so it captures the arguments by copy. The extra step
  // runs last and can therefore override the tense and person set before it.
  const auto verbo = [](uint8_t tiempo, uint8_t persona, std::function<void(TRegAcepcion&)> mas = {}) {
    return [=](TRegAcepcion& r) {
      r.PosicionInglesa = -1;
      r.Tiempo = tiempo;
      r.Persona = persona;
      if (mas) mas(r);
    };
  };
  // Some rows hold a rule that is easy to miss. The subjunctive, tense 6, is rendered in
  // TiempoGuardado, here 1, hence "walks". In "give up" only the first word is inflected. ",
  // entonces" before the verb comes out as ", then", and a blank target letter gives an empty
  // text. The subjunctive row reaches the sentence through this, so it works on the one Nueva has
  // just made and not on the one that existed when the table was built.
  const std::vector<Caso> casos = {
      {"infinitive", {"walk", 'K', "caminar", 0, 0, 0, false, verbo(0, 3)}, nullptr, "to walk"},
      {"subjunctive in its saved tense",
       {"walk", 'K', "camine", 0, 0, 0, false, verbo(6, 3)},
       [this](TRegGlobalIng*) { o_->Sentido(0, 0).TiempoGuardado = 1; }, "walks"},
      {"imperfect", {"walk", 'K', "caminaba", 0, 0, 0, false, verbo(2, 3)}, nullptr, "used to walk"},
      {"preterite", {"walk", 'K', "camin\xC3\xB3", 0, 0, 0, false, verbo(3, 3)}, nullptr, "walked"},
      {"be and gerund",
       {"walk", 'K', "camina", 0, 0, 0, false,
        verbo(1, 3, [](TRegAcepcion& r) { r.MarcaDeVerbo = 1; r.OpcionDeBe = 1; })},
       nullptr, "is walking"},
      {"denied be and gerund",
       {"walk", 'K', "camina", 0, 0, 0, false,
        verbo(1, 3, [](TRegAcepcion& r) {
          r.MarcaDeVerbo = 1;
          r.OpcionDeBe = 1;
          r.ModoDePersona = 1;
        })},
       nullptr, "is not walking"},
      {"multiword gerund", {"give", 'K', "dando", 0, 0, 0, false, verbo(21, 3, [](TRegAcepcion& r) {
                              r.TextoIngles.AssignPChar("give up");
                            })},
       nullptr, "giving up"},
      {"consequent", {"walk", 'K', "camina", 0, 0, 0, false, verbo(1, 1)},
       [](TRegGlobalIng* e) { e->Salidas[0].TextoInsertado.AssignPChar(", entonces"); },
       ", then walk"},
      {"left-out to", {"to", 'G', "a", 0, 0, 0, false, verbo(0, 0)},
       [](TRegGlobalIng* e) { e->LetrasDestino[0] = ' '; }, ""},
  };
  for (const Caso& caso : casos) {
    Nueva();
    Clausula({caso.palabra});
    if (caso.preparar) caso.preparar(e());
    TTira t(1, 1);
    ConstruirTextoDeSalidaPalabra(empaquetado.Contexto(), e(), 0, t, 0, 0);
    EXPECT_EQ(Cp1252ToUtf8(TextoDe(t)), caso.esperado) << caso.descripcion;
  }
}

// A participle after a noun reads "that was"; with a "que" in the text written
// before it, even inside a longer word, only "was", and the "that" comes back
// only for "que" standing as a word.
TEST_F(InterpretationRule, AParticipleAfterANounUnderAQueText) {
  prueba::DiccionarioDePrueba empaquetado(prueba::DiccionarioDePrueba::Empaquetado());
  if (!empaquetado.Abierto()) GTEST_SKIP() << "bundled dictionary not available";
  const auto participio = [](TRegAcepcion& r) {
    r.PosicionInglesa = -1;
    r.Tiempo = 20;
    r.Persona = 3;
  };
  // "porque" contains "que" and so loses the "that", but does not get it back as it is not the
  // word itself. A plain "que" passes both tests and ends up with the same text as no inserted
  // text at all.
  for (const auto& [antes, esperado] : std::vector<std::pair<const char*, const char*>>{
           {"", "that was seen"}, {"porque", "was seen"}, {"que", "that was seen"}}) {
    Nueva();
    Clausula({{"man", 'H', "hombre"}, {"see", 'A', "visto", 0, 0, 0, false, participio}});
    e()->Salidas[1].TextoInsertado.AssignPChar(antes);
    TTira t(1, 1);
    ConstruirTextoDeSalidaPalabra(empaquetado.Contexto(), e(), 1, t, 0, 0);
    EXPECT_EQ(Cp1252ToUtf8(TextoDe(t)), esperado) << antes;
  }
}

// --- Through the entry over the bundled dictionary ----------------------------

class InterpretationBundled : public ::testing::Test {
 protected:
  InterpretationBundled() : dic_(prueba::DiccionarioDePrueba::Empaquetado()) {}
  void SetUp() override {
    if (!dic_.Abierto()) GTEST_SKIP() << "bundled dictionary not available";
  }
  // Mode 0 gives the interpretation read by Interpretar; the grammar record test uses mode 1. The
  // caller owns the end of the session and must pass it to TerminarSesion.
  TSesionOracion* Sesion(const char* texto, uint8_t modo) {
    int32_t resultado = 0;
    return CrearSesionYTraducir(dic_.Contexto(), texto, '.', 1, 0x00000101, modo, 0, 0, 0, 0, 0, 0,
                                0, 2, TContextoOracion{}, resultado, nullptr);
  }
  std::string Interpretar(const char* texto) {
    TSesionOracion* s = Sesion(texto, 0);
    // The text is copied into a string before the session is ended, so the result does not depend
    // on the session's memory.
    const std::string t = TraduccionDeSesion(dic_.Contexto(), s);
    TContextoOracion contexto;
    TerminarSesion(s, contexto);
    return Cp1252ToUtf8(t);
  }
  prueba::DiccionarioDePrueba dic_;
};

TEST_F(InterpretationBundled, SentencesReadBackInEnglish) {
  const std::vector<std::pair<const char*, const char*>> casos = {
      {"He is eating", "is eating"},
      {"I want to go", "to go"},
      {"The car door handle is broken", "handle of the door of the car"},
  };
  // Only the telling part of each sentence is searched for, which leaves the rest of the rendering
  // free to change. The second call to Interpretar runs only when the check fails, to show the
  // whole text.
  for (const auto& [fuente, parte] : casos) {
    EXPECT_NE(Interpretar(fuente).find(parte), std::string::npos)
        << fuente << " -> " << Interpretar(fuente);
  }
}

TEST_F(InterpretationBundled, GrammarRecordOfASubjectAndItsVerb) {
  TSesionOracion* s = Sesion("He sleeps", 1);
  ASSERT_NE(s, nullptr);
  TDatosGramaticales sujeto{};
  TDatosGramaticales verbo{};
  TDatosGramaticales fuera{};
  ObtenerDatosGramaticalesDePalabra(s, 0, sujeto);
  ObtenerDatosGramaticalesDePalabra(s, 1, verbo);
  // Position 40 lies far beyond a two-word sentence and must give an empty record, not a read past
  // its end.
  ObtenerDatosGramaticalesDePalabra(s, 40, fuera);
  TContextoOracion contexto;
  // The records are plain copies, so the session can be ended before the checks. Byte 0 is the
  // subject flag and byte 5 the verb flag of the table in the first test, here reached through a
  // real analysis.
  TerminarSesion(s, contexto);
  EXPECT_EQ(sujeto[0], 1);
  EXPECT_EQ(verbo[5], 1);
  EXPECT_EQ(fuera, TDatosGramaticales{});
}

}  // namespace
}  // namespace parlino
