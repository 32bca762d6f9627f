// Clause steps on hand-built states: the sub-classifier of a clause, subordinating
// conjunctions, the look-ahead tests and the free adverbs.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/MiTira.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseSubClassifier.h"
#include "qtxpro/engine/english_spanish/phrases/FreeAdverbs.h"
#include "qtxpro/engine/english_spanish/phrases/LookAheadTests.h"
#include "qtxpro/engine/english_spanish/phrases/SubordinateConjunctions.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

using Palabras = std::vector<std::pair<std::string, std::vector<AcepcionDePrueba>>>;

// A verb form that agrees with a singular subject (person 3 unless said).
AcepcionDePrueba Verbo(const char* ingles, uint8_t tiempo, uint8_t persona = 3) {
  // Ingles takes the base form while the token is given apart, so "came" is built as Verbo("come",
  // 3). The number is fixed at 1, even for "are", which passes person 6.
  return {.Letra = 'K', .Subcategoria = 1, .Tiempo = tiempo, .Persona = persona, .Numero = 1, .Ingles = ingles};
}
AcepcionDePrueba Gerundio(const char* ingles) {
  // Tense 21 alone is not all a gerund carries here: the DeGerundio flag is set on the finished
  // record through Ajustar.
  return {.Letra = 'K', .Subcategoria = 1, .Tiempo = 21, .Ingles = ingles,
          .Ajustar = [](TRegAcepcion& r) { r.DeGerundio = 1; }};
}
AcepcionDePrueba Adverbio(uint8_t sub, const char* traduccion = "") {
  // The translation matters only to tests that read the chosen text back; the others leave it out.
  return {.Letra = 'C', .Traduccion = traduccion, .Subcategoria = sub};
}
AcepcionDePrueba Nombre(uint8_t numero = 1, uint8_t sub = 2) {
  // The number goes both into the sense and, through Ajustar, into the agreement field. The lambda
  // captures it by value because it runs after this function has returned.
  return {.Letra = 'H', .Subcategoria = sub, .Numero = numero,
          .Ajustar = [numero](TRegAcepcion& r) { r.NumeroConcordancia = numero; }};
}
const AcepcionDePrueba kArticulo{.Letra = 'I', .Subcategoria = 2};
const AcepcionDePrueba kPunto{.Letra = 'N', .Ingles = "."};
AcepcionDePrueba Personal() {
  return {.Letra = 'F', .Subcategoria = 1, .Numero = 1,
          .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 1; }};
}

void Construir(OracionDePrueba& o, const Palabras& palabras) {
  // Words are appended in order, so indexes continue from those already in the sentence: a word
  // added before this call keeps index 0 and the first pair gets 1.
  for (const auto& [token, sentidos] : palabras) o.Palabra(token, sentidos);
}

// The state as a clause step finds it at word `actual`, the clause verb at `verbo`.
void Preparar(TRegGlobalIng* e, int32_t actual, int32_t verbo) {
  // Tests that commit words do so before calling this, because commits move the current word and
  // this call sets it outright. Fields a test needs with another value are written after it.
  e->PalabraActual = actual;
  e->VerboDeClausula = verbo;
  // In these position fields -1 means no word. Zero would not do, since it is the index of the
  // first word.
  e->PosicionVerboAnterior = -1;
  e->PosicionAuxiliarDeRelativo = -1;
  e->BeSinExpresion = -1;
  e->VerboCopulativo = -1;
  e->PosicionThenMaybeNeither = -1;
  e->ProfundidadDeClausula = 1;
  // Level 1 is the current level and still open, so a step that opens a clause brings the depth to
  // 2.
  e->NivelesDeClausula[1].FinDeClausula = kFinDeClausulaAbierta;
}

std::string Traduccion(TRegGlobalIng* e, int32_t w, int32_t j) {
  TTira t(1, 1);
  ObtenerTextoTraduccionAcepcion(e, w, j, t);
  // The buffer may come back with no data, and a std::string must not be built from a null
  // pointer.
  return t.Data == nullptr ? "" : t.Data;
}

TEST(PronombreDesignaPersona, NounsPronounsAndSomeOf) {
  struct Caso {
    const char* nombre;
    Palabras palabras;
    bool persona;
  };
  // The last two cases start with the same reading of "some", subclass 7, which alone does not
  // mean a person. The answer comes from the noun after "of the": "apples" has subclass 2 and
  // gives false, "men" has subclass 5 and gives true.
  const std::vector<Caso> casos = {
      {"a noun", {{"man", {Nombre(1, 5)}}, {"came", {Verbo("come", 3)}}}, true},
      {"someone", {{"someone", {{.Letra = 'F', .Subcategoria = 9}}}, {"came", {Verbo("come", 3)}}}, true},
      {"something", {{"something", {{.Letra = 'F', .Subcategoria = 7}}}, {"came", {Verbo("come", 3)}}}, false},
      {"some of the apples",
       {{"some", {{.Letra = 'F', .Subcategoria = 7}}}, {"of", {{.Letra = 'G'}}}, {"the", {kArticulo}},
        {"apples", {Nombre(2, 2)}}, {"fell", {Verbo("fall", 3)}}},
       false},
      {"some of the men",
       {{"some", {{.Letra = 'F', .Subcategoria = 7}}}, {"of", {{.Letra = 'G'}}}, {"the", {kArticulo}},
        {"men", {Nombre(2, 5)}}, {"came", {Verbo("come", 3)}}},
       true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionDePrueba o;
    Construir(o, c.palabras);
    EXPECT_EQ(PronombreDesignaPersona(nullptr, o.Estado(), 0, 0), c.persona);
  }
}

TEST(SubclasificarClausula, ASubjectBeforeAGerundGivesEight) {
  OracionDePrueba o;
  Construir(o, {{"the", {kArticulo}}, {"man", {Nombre()}}, {"eating", {Gerundio("eat")}}});
  o.Confirmar(0, 'I', 0);
  o.Confirmar(1, 'H', 0);
  TRegGlobalIng* e = o.Estado();
  Preparar(e, 2, -1);
  // Preparar does not touch the subject, so it is set here: "man", word 1, directly before the
  // gerund at word 2. No clause verb is given, so the gerund is still unclaimed.
  e->SujetoDeClausula = 1;
  EXPECT_EQ(SubclasificarClausula(nullptr, e, 0), 8);
  EXPECT_EQ(e->PalabraActual, 2) << "nothing committed";
}

// There are two apples left: "left" after a verb whose subject follows it.
TEST(SubclasificarClausula, LeftAfterTheVerbIsSobrante) {
  OracionDePrueba o;
  Construir(o, {{"there", {Adverbio(1)}},
                {"are", {Verbo("be", 1, 6)}},
                {"two", {{.Letra = 'A', .Subcategoria = 8, .Numero = 2}}},
                {"apples", {Nombre(2)}},
                {"left", {{.Letra = 'A', .Traduccion = "izquierdo", .Subcategoria = 1, .Ingles = "left"},
                          Verbo("leave", 3)}},
                {".", {kPunto}}});
  // The letters by index are C for "there", K for "are", A for "two" and H for "apples", which
  // leaves "left" at word 4 as the current word.
  for (int32_t i = 0; i < 4; ++i) o.Confirmar(i, i == 1 ? 'K' : (i == 0 ? 'C' : (i == 2 ? 'A' : 'H')), 0);
  TRegGlobalIng* e = o.Estado();
  Preparar(e, 4, 1);
  // This tells the classifier that the subject "two apples" stands after the verb at word 1, the
  // condition for the special reading of "left".
  e->SujetoTrasVerbo = 1;
  SubclasificarClausula(nullptr, e, 0);
  EXPECT_EQ(e->LetrasAsignadas[4], 'A');
  // Neither reading of "left" was built with this text: the adjective says "izquierdo" and the
  // verb form has none. The classifier has to supply it and leave it in the sense it commits.
  EXPECT_EQ(Traduccion(e, 4, e->AcepcionElegida[4]), "sobrante");
  EXPECT_EQ(e->SalidaDelVerbo, -1);
}

// A clause that no recogniser takes ends without going round: every new start needs a change.
TEST(SubclasificarClausula, APlainClauseEndsWithoutACycle) {
  OracionDePrueba o;
  Construir(o, {{"he", {Personal()}}, {"sleeps", {Verbo("sleep", 1, 3)}}, {".", {kPunto}}});
  o.Confirmar(0, 'F', 0);
  TRegGlobalIng* e = o.Estado();
  // Both modes run on the same state, and the second starts with whatever the first committed.
  // Preparar puts back only the cursor, the verb and the level fields.
  for (const uint8_t modo : {uint8_t{0}, uint8_t{1}}) {
    SCOPED_TRACE(int{modo});
    Preparar(e, 1, -1);
    // The counter already holds earlier commits, so only its growth during this call is compared.
    const int32_t confirmaciones = e->ContadorDeConfirmaciones;
    EXPECT_NO_THROW(SubclasificarClausula(nullptr, e, modo));
    // Two of the three words are still open at the start, so a run that takes each once stays well
    // under five. A step that kept restarting the clause would pass the limit.
    EXPECT_LT(e->ContadorDeConfirmaciones - confirmaciones, 5);
  }
}

// "Someone attacked, surprised by the news": after a past verb that can also be read as a
// participle, a comma and a past participle start a reduced clause at the comma; a comma before
// anything else leaves the verb's complement to the noun-phrase rules.
TEST(SubclasificarClausula, ACommaAndAParticipleAfterThePastVerbOpenAReducedClause) {
  struct Caso {
    const char* nombre;
    std::vector<AcepcionDePrueba> tras;  // the word after the comma
    bool reducida;
  };
  const AcepcionDePrueba participio{.Letra = 'L', .Subcategoria = 1, .Tiempo = 20, .Ingles = "surprise"};
  // Both cases share one sentence and differ only in the readings of word 3, so the choice of a
  // reduced clause has to come from the word after the comma.
  const std::vector<Caso> casos = {
      {"a participle after the comma", {participio, Verbo("surprise", 3)}, true},
      {"a noun after the comma", {Nombre(2)}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionDePrueba o;
    Construir(o, {{"someone", {{.Letra = 'F', .Subcategoria = 9, .Numero = 1}}},
                  {"attacked",
                   {Verbo("attack", 3), {.Letra = 'K', .Subcategoria = 1, .Tiempo = 20, .Ingles = "attack"},
                    {.Letra = 'A', .Subcategoria = 1, .Tiempo = 20, .Ingles = "attack"}}},
                  {",", {{.Letra = ',', .Subcategoria = 1}}},
                  {"surprised", c.tras},
                  {"by", {{.Letra = 'G'}}},
                  {"the", {kArticulo}},
                  {"news", {Nombre()}},
                  {".", {kPunto}}});
    o.Confirmar(0, 'F', 0);
    TRegGlobalIng* e = o.Estado();
    Preparar(e, 1, -1);
    // Preparar leaves these three positions alone, and here too -1 stands for no word.
    e->PosicionDeExpresionAbierta = -1;
    e->PosicionInicioDeComplemento = -1;
    e->LimiteDeSujeto = -1;
    SubclasificarClausula(nullptr, e, 0);
    // The past verb is committed in both cases; the comma only decides what comes after it.
    EXPECT_EQ(e->LetrasAsignadas[1], 'K');
    if (c.reducida) {
      // The kind is recorded on level 1, the outer clause, while the reduced clause gets level 2
      // with its start at word 2.
      EXPECT_EQ(e->NivelesDeClausula[1].MarcoDeClausula.Tipo, 10);
      // A fatal check, because the start of level 2 means nothing if that level was not opened.
      ASSERT_EQ(e->ProfundidadDeClausula, 2);
      EXPECT_EQ(e->NivelesDeClausula[2].InicioDeClausula, 2) << "the clause starts at the comma";
      // The participle is not committed here. It is marked to be read as a verb, though its first
      // reading has the letter L, and its sense is left pending for a later step.
      EXPECT_EQ(e->LetraLexica[3], 'K');
      EXPECT_EQ(e->AcepcionPreseleccionada[3], kAcepcionPendiente);
    } else {
      EXPECT_NE(e->NivelesDeClausula[1].MarcoDeClausula.Tipo, 10);
      EXPECT_NE(e->LetraLexica[3], 'K');
    }
  }
}

TEST(AnalizarSubordinada, AThatClauseWithoutThat) {
  OracionDePrueba o;
  Construir(o, {{"I", {Personal()}},
                {"think", {{.Letra = 'K', .Tiempo = 1, .Ingles = "think", .Ajustar = [](TRegAcepcion& r) {
                              // NumeroIngles is set to 3 on this verb, as on "say" and "doubt" in
                              // the mood test below, where a clause follows as well.
                              r.NumeroIngles = 3;
                            }}}},
                {"he", {Personal()}},
                {"left", {{.Letra = 'K', .Subcategoria = 9, .Tiempo = 3, .Persona = 3, .Numero = 1,
                           .Ingles = "leave"}}},
                {".", {kPunto}}});
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  TRegGlobalIng* e = o.Estado();
  Preparar(e, 2, 1);
  // The result 1 reports that a clause was opened. The cursor does not advance, since there is no
  // conjunction to commit: word 2, "he", is already the subject of the new clause.
  EXPECT_EQ(AnalizarSubordinada(nullptr, e), 1);
  EXPECT_EQ(e->PalabraActual, 2) << "the clause starts again at its subject";
  EXPECT_EQ(e->SalidaDelVerbo, 2);
  EXPECT_EQ(e->PosicionRelativoPendiente, 2);
}

TEST(AnalizarSubordinada, AWordThatOpensNoClauseIsLeft) {
  OracionDePrueba o;
  // Only the full stop follows "apples", so the noun has no verb that could make it the subject of
  // a clause.
  Construir(o, {{"he", {Personal()}}, {"eats", {Verbo("eat", 1, 3)}}, {"apples", {Nombre(2)}}, {".", {kPunto}}});
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  TRegGlobalIng* e = o.Estado();
  Preparar(e, 2, 1);
  EXPECT_EQ(AnalizarSubordinada(nullptr, e), 0);
  EXPECT_EQ(e->PalabraActual, 2);
}

// A subordinating conjunction with a subject after it opens its clause at once: "when" is
// committed as the conjunction and the clause starts again after it.
TEST(AnalizarSubordinada, AConjunctionWithASubjectAfterItOpensTheClause) {
  OracionDePrueba o;
  Construir(o, {{"I", {Personal()}},
                {"left", {Verbo("leave", 3, 1)}},
                {"when", {{.Letra = 'B', .Subcategoria = 2, .Ingles = "when"}}},
                {"he", {Personal()}},
                {"came", {Verbo("come", 3)}},
                {".", {kPunto}}});
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  TRegGlobalIng* e = o.Estado();
  Preparar(e, 2, 1);
  EXPECT_EQ(AnalizarSubordinada(nullptr, e), 1);
  EXPECT_EQ(e->LetrasAsignadas[2], 'B');
  // Unlike the clause without "that", the cursor moves on by one: "when" at word 2 is used up and
  // the clause starts at "he", word 3.
  EXPECT_EQ(e->PalabraActual, 3);
  EXPECT_EQ(e->PreguntaDeCoordinacion, 1);
}

// After "that" the clause takes the mood the that-clause rules give it: a verb of saying leaves
// it in the indicative, a verb of doubt asks for the subjunctive.
TEST(AnalizarSubordinada, ThatTakesTheMoodOfTheVerbBeforeIt) {
  // The second value of each pair is the expected SubjuntivoPendiente: 0 after "say", 1 after
  // "doubt". The rest of the sentence is the same, so the difference comes from the verb.
  for (const auto& [verbo, subjuntivo] : {std::pair{"say", 0}, std::pair{"doubt", 1}}) {
    SCOPED_TRACE(verbo);
    OracionDePrueba o;
    AcepcionDePrueba v = Verbo(verbo, 1, 1);
    v.Ajustar = [](TRegAcepcion& r) { r.NumeroIngles = 3; };
    Construir(o, {{"I", {Personal()}},
                  {verbo, {v}},
                  {"that", {{.Letra = 'B', .Subcategoria = 2, .Ingles = "that"}}},
                  {"he", {Personal()}},
                  {"comes", {Verbo("come", 1)}},
                  {".", {kPunto}}});
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    Preparar(e, 2, 1);
    EXPECT_EQ(AnalizarSubordinada(nullptr, e), 1);
    EXPECT_EQ(e->LetrasAsignadas[2], 'B');
    EXPECT_EQ(e->SubjuntivoPendiente, subjuntivo);
  }
}

// "that" + a singular common noun that opens no clause: the caller is told to read it as a
// determiner (2), and nothing is committed.
TEST(AnalizarSubordinada, ThatBeforeASingularNounIsLeftToTheNounPhrase) {
  OracionDePrueba o;
  // After "that" come just "man" and the full stop, with no verb to build a clause on. "that" has
  // both a conjunction and a determiner reading, so the second is there for the caller to use.
  Construir(o, {{"I", {Personal()}},
                {"know", {Verbo("know", 1, 1)}},
                {"that", {{.Letra = 'B', .Subcategoria = 2, .Ingles = "that"},
                          {.Letra = 'A', .Subcategoria = 2, .Ingles = "that"}}},
                {"man", {Nombre(1, 2)}},
                {".", {kPunto}}});
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  TRegGlobalIng* e = o.Estado();
  Preparar(e, 2, 1);
  EXPECT_EQ(AnalizarSubordinada(nullptr, e), 2);
  EXPECT_EQ(e->PalabraActual, 2);
}

// I will call you when I arrive: closing the open expression at "when" after a future verb
// leaves the mood of the clause verb to decide; after a present one it does not.
TEST(AnalizarSubordinada, WhenAfterAFutureVerbWaitsForItsMood) {
  // The expected PreguntaDeGerundio follows from the tense of "call": 1 for tense 4, the future,
  // and 0 for tense 1, the present.
  for (const uint8_t tiempo : {uint8_t{4}, uint8_t{1}}) {
    SCOPED_TRACE(int{tiempo});
    OracionDePrueba o;
    Construir(o, {{"I", {Personal()}},
                  {"call", {Verbo("call", tiempo)}},
                  {"you", {Personal()}},
                  {"when", {{.Letra = 'B', .Subcategoria = 2, .Ingles = "when"}}},
                  {"I", {Personal()}},
                  {"arrive", {Verbo("arrive", 1)}},
                  {".", {kPunto}}});
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    o.Confirmar(2, 'F', 0);
    TRegGlobalIng* e = o.Estado();
    // The cursor is at "arrive", word 5, while the open expression began at "when", word 3, and
    // words 3 and 4 are still uncommitted. The step must go back to commit "when" and then clear
    // the open position.
    Preparar(e, 5, 1);
    e->PosicionDeExpresionAbierta = 3;
    EXPECT_EQ(AnalizarSubordinada(nullptr, e), 1);
    EXPECT_EQ(e->PreguntaDeGerundio, tiempo == 4 ? 1 : 0);
    EXPECT_EQ(e->LetrasAsignadas[3], 'B');
    EXPECT_EQ(e->PosicionDeExpresionAbierta, -1);
  }
}

TEST(HaySujetoYVerboTrasComplemento, ASubjectAndItsVerbAfterTheVerb) {
  struct Caso {
    const char* nombre;
    Palabras palabras;  // from the word after the verb
    bool clausula;
  };
  // In "the man left" the noun also has a verb reading, which must not hide it as the subject.
  // "quickly" gives nothing that could be a subject, so the look-ahead fails.
  const std::vector<Caso> casos = {
      {"he left", {{"he", {Personal()}}, {"left", {Verbo("leave", 3)}}}, true},
      {"the man left",
       {{"the", {kArticulo}}, {"man", {Nombre(), Verbo("man", 0)}}, {"left", {Verbo("leave", 3)}}},
       true},
      {"quickly: no complement, no pronoun", {{"quickly", {Adverbio(2)}}}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionDePrueba o;
    o.Palabra("think", {Verbo("think", 1)});
    Construir(o, c.palabras);
    o.Palabra(".", {kPunto});
    o.Confirmar(0, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    Preparar(e, 1, 0);
    EXPECT_EQ(HaySujetoYVerboTrasComplemento(nullptr, e, 1), c.clausula);
    // This is a look-ahead, so the cursor must stay where it was whatever the answer.
    EXPECT_EQ(e->PalabraActual, 1);
  }
}

TEST(BuscarSegundoComparativo, TheSecondTheAndItsComparative) {
  struct Caso {
    const char* nombre;
    Palabras palabras;
    int32_t posicion;  // -1: not found
  };
  // kArticulo has no English text, so these cases use an article that carries "the".
  const AcepcionDePrueba the{.Letra = 'I', .Ingles = "the"};
  auto adjetivo = [](const char* ingles) { return AcepcionDePrueba{.Letra = 'A', .Ingles = ingles}; };
  // The position found is that of the second "the", not of the comparative: in the first case the
  // words run from 0 to 5 and the answer is 4. An -er form needs more than three letters, so
  // "over" passes and "her" does not. "covered" is built with the text "lower", which has a
  // fitting ending and length, so it is its participle tense 20 that rules it out.
  const std::vector<Caso> casos = {
      {"the more ..., the more",
       {{"the", {the}}, {"more", {adjetivo("more")}}, {"you", {Personal()}}, {",", {{.Letra = ','}}},
        {"the", {the}}, {"more", {adjetivo("more")}}},
       4},
      {"the bigger ..., the better",
       {{"the", {the}}, {"bigger", {adjetivo("bigger")}}, {",", {{.Letra = ','}}}, {"the", {the}},
        {"better", {adjetivo("better")}}},
       3},
      {"the over", {{"so", {Adverbio(1)}}, {"the", {the}}, {"over", {adjetivo("over")}}}, 1},
      {"a three-letter form in -er is no comparative",
       {{"so", {Adverbio(1)}}, {"the", {the}}, {"her", {adjetivo("her")}}}, -1},
      {"a participle is no comparative",
       {{"so", {Adverbio(1)}}, {"the", {the}}, {"covered", {{.Letra = 'A', .Tiempo = 20, .Ingles = "lower"}}}},
       -1},
      {"the more as one expression",
       {{"so", {Adverbio(1)}}, {"the more", {{.Letra = 'B', .Subcategoria = 2, .Ingles = "the more"}}}},
       1},
      {"the current word is not looked at", {{"the", {the}}, {"more", {adjetivo("more")}}}, -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionDePrueba o;
    Construir(o, c.palabras);
    TRegGlobalIng* e = o.Estado();
    Preparar(e, 0, -1);
    // The marker 99 shows that a failed search leaves the field as it was and does not write -1.
    e->SegundoComparativo = 99;
    EXPECT_EQ(BuscarSegundoComparativo(nullptr, e), c.posicion >= 0);
    EXPECT_EQ(e->SegundoComparativo, c.posicion >= 0 ? c.posicion : 99);
  }
}

// A free adverb is committed and a clause level opens after it; other readings are left alone.
TEST(AnalizarThenNextMuch, FreeAdverbsAreCommitted) {
  struct Caso {
    const char* nombre;
    Palabras palabras;  // word 0 is the clause verb; the adverb at 1
    int32_t avance;     // words committed
    std::string texto;  // translation of the sense word 1 was committed with
  };
  // The text shows which sense was taken. "too" before an adverb gets its second reading,
  // "demasiado", and takes "often" along, so two words go. "much" is built as "muy" and becomes
  // "mucho" before the full stop, but keeps "muy" before the comparative "bigger". "long" is taken
  // as an adverb although its adjective reading comes first.
  const std::vector<Caso> casos = {
      {"then", {{"ate", {Verbo("eat", 3)}}, {"then", {{.Letra = 'C', .Traduccion = "luego", .Subcategoria = 3, .Ingles = "then"}}},
                {".", {kPunto}}}, 1, "luego"},
      {"too often",
       {{"eats", {Verbo("eat", 1, 3)}},
        {"too", {{.Letra = 'C', .Traduccion = "tambi\xE9n", .Subcategoria = 6, .Ingles = "too"},
                 {.Letra = 'C', .Traduccion = "demasiado", .Subcategoria = 6, .Ingles = "too"}}},
        {"often", {Adverbio(3, "a menudo")}},
        {".", {kPunto}}},
       2,
       "demasiado"},
      {"very much.",
       {{"like", {Verbo("like", 1)}}, {"much", {{.Letra = 'C', .Traduccion = "muy", .Subcategoria = 1, .Ingles = "much"}}},
        {".", {kPunto}}},
       1,
       "mucho"},
      // After another verb the adverb stays: "he worked long".
      {"worked long",
       {{"worked", {Verbo("work", 3)}}, {"long", {{.Letra = 'A'}, Adverbio(0, "mucho tiempo")}}, {".", {kPunto}}},
       1,
       "mucho tiempo"},
      {"much bigger keeps its text",
       {{"is", {Verbo("be", 1, 3)}}, {"much", {{.Letra = 'C', .Traduccion = "muy", .Subcategoria = 1, .Ingles = "much"}}},
        {"bigger", {{.Letra = 'A', .Ingles = "bigger"}}}},
       1,
       "muy"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionDePrueba o;
    Construir(o, c.palabras);
    o.Confirmar(0, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    Preparar(e, 1, 0);
    // The limit of 7 passed below fits these eight entries whether it is read as a count or as a
    // last index.
    std::array<char, 8> letras{};
    std::array<uint8_t, 8> sentidos{};
    // The result is 0 even when words are committed, so it cannot tell success from refusal; the
    // cursor and the letter have to show it.
    EXPECT_EQ(AnalizarThenNextMuch(nullptr, e, letras.data(), sentidos.data(), 7), 0);
    EXPECT_EQ(e->PalabraActual, 1 + c.avance);
    EXPECT_EQ(e->LetrasAsignadas[1], 'C');
    EXPECT_EQ(Traduccion(e, 1, e->AcepcionElegida[1]), c.texto);
  }
}

TEST(AnalizarThenNextMuch, NeverMarksTheVerbNegated) {
  struct Caso {
    const char* nombre;
    int32_t verbo;
    bool beDeThereIs;
    uint8_t modo;
  };
  // "never" is committed in all three cases and only the mark on the verb changes. It is 1 with an
  // ordinary main verb and stays 0 when that verb is the "be" of a there-is clause or when there
  // is no main verb.
  const Caso casos[] = {{"with a main verb", 0, false, 1},
                        {"the be of a there-is clause", 0, true, 0},
                        {"without a main verb", -1, false, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionDePrueba o;
    Construir(o, {{"is", {Verbo("be", 1, 3)}},
                  {"never", {{.Letra = 'C', .Traduccion = "nunca", .Subcategoria = 3, .Ingles = "never"}}},
                  {"here", {Adverbio(2, "aqu\xED")}}});
    o.Confirmar(0, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    Preparar(e, 1, c.verbo);
    // Word 0 is then both the clause verb and the recorded "be", and the second role keeps the
    // mark off.
    if (c.beDeThereIs) e->BeSinExpresion = 0;
    EXPECT_EQ(AnalizarThenNextMuch(nullptr, e, nullptr, nullptr, 0), 0);
    EXPECT_EQ(e->LetrasAsignadas[1], 'C');
    // The mode is read from word 0, since the negation is stored on the verb's sense and not on
    // "never".
    EXPECT_EQ(ObtenerModoDePersonaAcepcion(e, 0, 0), c.modo);
  }
}

TEST(AnalizarThenNextMuch, OtherReadingsAreLeftToTheirRules) {
  struct Caso {
    const char* nombre;
    Palabras palabras;  // the word under test at 1
    uint8_t nivelDeSujeto;
  };
  const AcepcionDePrueba so{.Letra = 'C', .Subcategoria = 6, .Ingles = "so"};
  const AcepcionDePrueba as{.Letra = 'C', .Subcategoria = 6, .Ingles = "as"};
  const AcepcionDePrueba adjetivo{.Letra = 'A'};
  const AcepcionDePrueba too{.Letra = 'C', .Subcategoria = 6, .Ingles = "too"};
  // Several cases mirror ones that are committed above. "too" is taken before the adverb "often"
  // but left before the adjective "tired", and "long" is taken after "worked" but left after "is",
  // where it is the predicate. "next", "times" and "John" have an adverb reading too, but the
  // words around them or their noun reading decide against it.
  const std::vector<Caso> casos = {
      {"so big a house", {{"is", {Verbo("be", 1)}}, {"so", {so}}, {"big", {adjetivo}}, {"a", {kArticulo}}, {"house", {Nombre()}}}, 1},
      {"as good a man", {{"is", {Verbo("be", 1)}}, {"as", {as}}, {"good", {adjetivo}}, {"a", {kArticulo}}, {"man", {Nombre()}}}, 1},
      // The degree rules read it "demasiado"; committed here it would take its first sense.
      {"too tired", {{"is", {Verbo("be", 1)}}, {"too", {too}}, {"tired", {adjetivo}}, {".", {kPunto}}}, 1},
      {"there are two men",
       {{"and", {{.Letra = 'B', .Subcategoria = 1}}}, {"there", {{.Letra = 'C', .Subcategoria = 1, .Ingles = "there"}}},
        {"are", {Verbo("be", 1, 6)}}, {"two", {{.Letra = 'A', .Subcategoria = 8, .Numero = 2}}}, {"men", {Nombre(2, 5)}}},
       0},
      {"next week",
       {{"see", {Verbo("see", 0)}},
        {"next", {{.Letra = 'A', .Ingles = "next"}, {.Letra = 'C', .Subcategoria = 1, .Ingles = "next"}}},
        {"week", {{.Letra = 'H', .Numero = 1, .Ajustar = [](TRegAcepcion& r) { r.TipoPlural = 3; }}}}},
       1},
      {"times", {{"see", {Verbo("see", 0)}}, {"times", {Adverbio(3), Nombre(2)}}, {".", {kPunto}}}, 1},
      {"John's", {{"see", {Verbo("see", 0)}}, {"John", {Adverbio(3), Nombre(1, 5)}}, {"'s", {{.Letra = 'F', .Ingles = "'s"}}},
                  {"car", {Nombre()}}}, 1},
      // A predicate adjective closing its clause after "be" ("the road is long"),
      // also before a coordinating conjunction.
      {"is long", {{"is", {Verbo("be", 1)}}, {"long", {adjetivo, Adverbio(0, "mucho tiempo")}}}, 1},
      {"was long and hard",
       {{"was", {Verbo("be", 3)}}, {"long", {adjetivo, Adverbio(0, "mucho tiempo")}},
        {"and", {{.Letra = 'B', .Subcategoria = 1}}}, {"hard", {adjetivo}}},
       1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OracionDePrueba o;
    Construir(o, c.palabras);
    // Word 0 is committed with the letter of its own first reading, because one case starts with
    // the conjunction "and" and not with a verb.
    o.Confirmar(0, c.palabras[0].second[0].Letra, 0);
    TRegGlobalIng* e = o.Estado();
    // No clause verb is given in these cases, even where word 0 is one, so the refusal has to rest
    // on the words themselves and on the subject level set next.
    Preparar(e, 1, -1);
    e->NivelDeSujetoActual = c.nivelDeSujeto;
    // A refusal returns the same 0 as a commit, so the unmoved cursor is the real check.
    EXPECT_EQ(AnalizarThenNextMuch(nullptr, e, nullptr, nullptr, 0), 0);
    EXPECT_EQ(e->PalabraActual, 1) << "nothing committed";
  }
}

}  // namespace
}  // namespace parlino
