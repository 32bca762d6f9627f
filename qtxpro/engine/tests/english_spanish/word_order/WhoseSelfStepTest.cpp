// The step after a clause's verb, in its clause-driver and noun-phrase-tree variants, on
// hand-built sentences: the code tables, what each variant commits, and what a step that
// commits nothing leaves behind.
#include "qtxpro/engine/english_spanish/word_order/WhoseSelfStep.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

AcepcionDePrueba Verbo(const char* es, uint8_t persona = 3) {
  return {.Letra = 'K', .Traduccion = es, .Subcategoria = 1, .Tiempo = 1, .Persona = persona};
}
AcepcionDePrueba Adverbio(uint8_t sub, const char* es = "", uint8_t extra = 0) {
  return {.Letra = 'C', .Traduccion = es, .Subcategoria = sub, .PalabrasExtra = extra};
}

// "he <verb> ..." with the pronoun and the verb committed and the current word after the verb.
class ClauseAfterVerb {
 public:
  explicit ClauseAfterVerb(const char* verbo = "sees") {
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "él", .Subcategoria = 2}});
    verbo_ = o.Palabra(verbo, {Verbo("ve")});
  }
  // Commits the first two words and makes the verb the clause's main verb.
  TRegGlobalIng* Listo() {
    o.Confirmar(0, 'F', 0);
    o.Confirmar(verbo_, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = verbo_ + 1;
    e->VerboDeClausula = verbo_;
    e->ComplementoCerrado = 1;  // the complement action is asked only where a test wants it
    return e;
  }
  OracionDePrueba o;
  int32_t verbo_;
};

struct Buffers {
  std::array<char, kBytesDePatronWhoseSelf> letras{};
  std::array<uint8_t, kBytesDePatronWhoseSelf> acepciones{};
};

int32_t Clausula(TRegGlobalIng* e, uint8_t modo = 0) {
  Buffers b;
  return AnalizarWhoseSelf(nullptr, e, modo, b.letras.data(), b.acepciones.data());
}
int32_t DeFrase(TRegGlobalIng* e, int32_t q = 0) {
  Buffers b;
  int32_t clase = -1;
  return AnalizarThenThereWhose(nullptr, e, b.letras.data(), b.acepciones.data(), clase, q);
}

// Scripted answers of the rules whose codes the steps translate.
int32_t gCodigo = 0;
int32_t gLlamadasDeMedida = 0;
int32_t gClaseDeMedida = 0;
int32_t Accion(TArchivosDiccionario*, TRegGlobalIng*) { return gCodigo; }
int32_t Medida(TArchivosDiccionario*, TRegGlobalIng* e, std::span<char>, uint8_t desdeAdjetivo,
               int32_t&, int32_t& clase, int32_t, std::span<uint8_t>) {
  ++gLlamadasDeMedida;
  gClaseDeMedida = desdeAdjetivo == 1 && e->LetraPendiente == 'A' ? clase : -1;
  return gCodigo;
}
int32_t Cierre(TArchivosDiccionario*, TRegGlobalIng*, char*, int32_t, int32_t, uint8_t*) {
  return gCodigo;
}
constexpr TLlamadasWhoseSelf kGuion{&Accion, &Medida, &Cierre};

class WhoseSelf : public ::testing::Test {
 protected:
  void SetUp() override { SustituirLlamadasWhoseSelf(&kGuion); }
  void TearDown() override { SustituirLlamadasWhoseSelf(nullptr); }
};

TEST_F(WhoseSelf, ComplementActionsAreTranslatedByEachStepsTable) {
  // Action 1..14 of the verb's complement: what the clause drivers and the phrase tree get.
  const int32_t clausula[] = {9, 10, 2, 4, 1, 11, 8, 12, 13, 3, 14, 15, 17, 16};
  const int32_t frase[] = {11, 22, 3, 12, 9, 7, 8, 6, 10, 5, 13, 14, 17, 15};
  for (int32_t k = 1; k <= 14; ++k) {
    gCodigo = k;
    for (const bool deFrase : {false, true}) {
      ClauseAfterVerb s;
      s.o.Palabra("house", {{.Letra = 'H', .Traduccion = "casa"}});
      TRegGlobalIng* e = s.Listo();
      e->ComplementoCerrado = 0;
      e->PasesSinConfirmar = 2;
      const int32_t r = deFrase ? DeFrase(e) : Clausula(e);
      EXPECT_EQ(r, deFrase ? frase[k - 1] : clausula[k - 1]) << "action " << k;
      EXPECT_EQ(e->PalabraActual, 2) << "action " << k;
      EXPECT_EQ(e->PasesSinConfirmar, 2) << "action " << k;
      EXPECT_STREQ(e->LetrasAsignadas.Texto(), "FK") << "action " << k;
    }
  }
}

TEST_F(WhoseSelf, AMeasureAfterTheVerbGoesToTheMeasureRulesInThePhraseTreeOnly) {
  // Codes 1..18 of the measure rules as the phrase tree answers them.
  const int32_t frase[] = {6, 3, 7, 8, 9, 10, 11, 12, 5, 13, 14, 15, 16, 17, 18, 19, 21, 23};
  for (int32_t k = 1; k <= 18; ++k) {
    gCodigo = k;
    gLlamadasDeMedida = 0;
    ClauseAfterVerb s("is");
    s.o.Palabra("two", {{.Letra = 'A', .Traduccion = "dos", .Subcategoria = 8}});
    s.o.Palabra("metres", {{.Letra = 'H', .Traduccion = "metros"}});
    TRegGlobalIng* e = s.Listo();
    EXPECT_EQ(DeFrase(e), frase[k - 1]) << "measure code " << k;
    EXPECT_EQ(gLlamadasDeMedida, 1);
    EXPECT_EQ(gClaseDeMedida, 8);
  }
  gCodigo = 0;
  gLlamadasDeMedida = 0;
  ClauseAfterVerb s("is");
  s.o.Palabra("two", {{.Letra = 'A', .Traduccion = "dos", .Subcategoria = 8}});
  s.o.Palabra("metres", {{.Letra = 'H', .Traduccion = "metros"}});
  Clausula(s.Listo());
  EXPECT_EQ(gLlamadasDeMedida, 0);
}

TEST_F(WhoseSelf, AMeasureTheRulesDeclineLeavesThePendingLetterAsItWas) {
  // "which" read as the determiner of subcategory 5 is offered to the measure rules; when they
  // find no measure, the adjective letter made pending for them must not stay for the next
  // commit ("a car which was red" gave "qu\xe9 era rojo").
  gCodigo = 0;
  gLlamadasDeMedida = 0;
  ClauseAfterVerb s("bought");
  s.o.Palabra("which", {{.Letra = 'A', .Traduccion = "qu\xe9", .Subcategoria = 5},
                        {.Letra = 'B', .Traduccion = "que", .Subcategoria = 2}});
  s.o.Palabra("was", {Verbo("fue")});
  TRegGlobalIng* e = s.Listo();
  e->LetraPendiente = 'H';
  e->AcepcionPendiente = 3;
  EXPECT_EQ(DeFrase(e), 0);
  EXPECT_EQ(gLlamadasDeMedida, 1);
  EXPECT_EQ(e->LetraPendiente, 'H');
  EXPECT_EQ(e->AcepcionPendiente, 3);
}

TEST_F(WhoseSelf, AuxiliaryKindOneAnswersByTheWordAfterTheVerb) {
  const struct {
    const char* palabra;
    AcepcionDePrueba acepcion;
    int32_t clausula, frase;
  } casos[] = {
      {"and", {.Letra = 'B', .Traduccion = "y", .Subcategoria = 1}, 1, 9},
      {"slowly", Adverbio(1, "despacio"), 2, 3},
  };
  for (const auto& c : casos) {
    for (const bool deFrase : {false, true}) {
      ClauseAfterVerb s;
      s.o.Palabra(c.palabra, {c.acepcion});
      TRegGlobalIng* e = s.Listo();
      e->ModoDeVerboAuxiliar = 1;
      EXPECT_EQ(deFrase ? DeFrase(e) : Clausula(e), deFrase ? c.frase : c.clausula) << c.palabra;
    }
  }
}

TEST_F(WhoseSelf, WhoseWithANounPhraseOpensAnAdjectiveClause) {
  for (const bool deFrase : {false, true}) {
    ClauseAfterVerb s;
    s.o.Palabra("whose", {{.Letra = 'A', .Traduccion = "cuyo", .Subcategoria = 4}});
    s.o.Palabra("car", {{.Letra = 'H', .Traduccion = "coche", .Subcategoria = 4}});
    TRegGlobalIng* e = s.Listo();
    EXPECT_EQ(deFrase ? DeFrase(e) : Clausula(e), deFrase ? 5 : 3);
    EXPECT_EQ(e->LetrasAsignadas[2], 'A');
  }
}

TEST_F(WhoseSelf, AReflexiveAdverbIsCommittedAndTheFrameBecomesReflexive) {
  ClauseAfterVerb s("hurt");
  s.o.Palabra("himself", {Adverbio(12, "a sí mismo")});
  TRegGlobalIng* e = s.Listo();
  Clausula(e);
  EXPECT_EQ(e->LetrasAsignadas[2], 'C');
  EXPECT_EQ(e->PalabraActual, 3);
  EXPECT_EQ(e->IndicadorWhoseSelf, 1);
  EXPECT_EQ(e->NivelesDeClausula[e->ProfundidadDeClausula].MarcoDeClausula.Tipo, 7);
}

// "is said to be rich": an adjective after the verb with nothing after it closes the clause as
// kind 10 and opens one for the adjective. The passive report's kind (13) is the clause's own and
// stays with it; no later clause inherits it. Any other kind, or none, leaves the clause a 10.
TEST_F(WhoseSelf, APassiveReportKeepsItsKindWhenTheAdjectiveOpensAClause) {
  for (const uint8_t propio : {uint8_t{13}, uint8_t{7}, uint8_t{0}}) {
    SCOPED_TRACE(static_cast<int>(propio));
    ClauseAfterVerb s("is");
    s.o.Palabra("rich", {{.Letra = 'A', .Traduccion = "rico", .Subcategoria = 1}});
    s.o.Palabra(".", {{.Letra = '.'}});
    TRegGlobalIng* e = s.Listo();
    e->LimiteDeSujeto = 0;
    const int32_t d = e->ProfundidadDeClausula;
    e->NivelesDeClausula[d].MarcoDeClausula.Tipo = propio;
    Clausula(e);
    ASSERT_GT(e->ProfundidadDeClausula, d);
    EXPECT_EQ(e->NivelesDeClausula[d].MarcoDeClausula.Tipo, propio == 13 ? 13 : 10);
    for (int32_t k = d + 1; k <= e->ProfundidadDeClausula; ++k) {
      EXPECT_NE(e->NivelesDeClausula[k].MarcoDeClausula.Tipo, 13) << "level " << k;
    }
  }
}

TEST_F(WhoseSelf, ThereIsNoAdverbOfTheCommaRunInThePhraseTree) {
  for (const bool deFrase : {false, true}) {
    ClauseAfterVerb s("lives");
    s.o.Palabra("there", {Adverbio(1, "allí")});
    TRegGlobalIng* e = s.Listo();
    e->SujetoTrasVerbo = 0;
    deFrase ? DeFrase(e) : Clausula(e);
    EXPECT_EQ(e->LetrasAsignadas[2], deFrase ? '\0' : 'C') << (deFrase ? "tree" : "clause");
  }
}

TEST_F(WhoseSelf, ARefusedCommitAnswersEachStepsRefusal) {
  // "soon" has an untried two-word reading: its first commit sends the analysis back.
  for (const bool deFrase : {false, true}) {
    ClauseAfterVerb s("comes");
    s.o.Palabra("soon", {Adverbio(1, "pronto"),
                         {.Letra = 'H', .Traduccion = "poco después", .PalabrasExtra = 1}});
    s.o.Palabra("after", {{.Letra = 'G', .Traduccion = "después"}});
    TRegGlobalIng* e = s.Listo();
    e->PermitirExpresiones = 0;  // the adverb reading is tested without the longer one
    EXPECT_EQ(deFrase ? DeFrase(e) : Clausula(e), deFrase ? 9 : 1);
  }
}

TEST_F(WhoseSelf, NothingCommittedPutsTheCurrentWordAndRetryCounterBack) {
  // The comma is read, but what follows it is a complement of its own: the step leaves as it
  // came.
  ClauseAfterVerb s;
  const int32_t coma = s.o.Palabra(",", {{.Letra = ',', .Traduccion = ","}});
  s.o.Palabra("in", {{.Letra = 'G', .Traduccion = "en"}});
  s.o.Palabra("the", {{.Letra = 'I', .Traduccion = "el"}});
  s.o.Palabra("garden", {{.Letra = 'H', .Traduccion = "jardín"}});
  TRegGlobalIng* e = s.Listo();
  e->PasesSinConfirmar = 4;
  EXPECT_EQ(Clausula(e), 0);
  EXPECT_EQ(e->PalabraActual, coma);
  EXPECT_EQ(e->PasesSinConfirmar, 4);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "FK");
}

TEST(SelfOAll, AReflexivePronounOfTheVerbsPersonIsReadWithPor) {
  const struct {
    uint8_t persona;  // of the verb
    bool por;
  } casos[] = {{3, true}, {1, false}};
  for (const auto& c : casos) {
    ClauseAfterVerb s("did");
    s.o.Palabra("himself", {{.Letra = 'F', .Traduccion = "sí mismo", .Subcategoria = 2},
                            Adverbio(12, "él mismo")});
    TRegGlobalIng* e = s.Listo();
    prueba::OracionDePrueba& o = s.o;
    o.Sentido(1, 0).Persona = c.persona;
    e->SujetoTrasVerbo = 1;
    uint8_t abierto = 1;
    EXPECT_EQ(AnalizarSelfOAll(nullptr, e, abierto), 0);
    EXPECT_EQ(abierto, 0);
    EXPECT_EQ(e->LetrasAsignadas[2], c.por ? 'F' : 'C') << int(c.persona);
    const TTira& antes = e->Salidas[2].TextoInsertado;
    EXPECT_EQ(std::string(antes.Data != nullptr ? antes.Data : ""), c.por ? "por" : "");
  }
}

TEST(SelfOAll, AllWithoutAReflexiveWordGoesBackToTheRunStart) {
  ClauseAfterVerb s("came");
  s.o.Palabra("soon", {Adverbio(1, "pronto")});
  s.o.Palabra("all", {Adverbio(1, "todos")});
  s.o.Palabra("home", {{.Letra = 'H', .Traduccion = "casa"}});
  TRegGlobalIng* e = s.Listo();
  uint8_t abierto = 1;
  EXPECT_EQ(AnalizarSelfOAll(nullptr, e, abierto), 0);
  EXPECT_EQ(abierto, 1);
  EXPECT_EQ(e->PalabraActual, 2);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "FK");
}

TEST(ModifiersUpTo, SoIsReadTanAndAnAdjectiveClauseOpens) {
  ClauseAfterVerb s("is");
  s.o.Palabra("so", {Adverbio(8, "así"), Adverbio(8, "tan")});
  s.o.Palabra("big", {{.Letra = 'A', .Traduccion = "grande", .Subcategoria = 1}});
  s.o.Palabra("house", {{.Letra = 'H', .Traduccion = "casa"}});
  TRegGlobalIng* e = s.Listo();
  const int32_t profundidad = e->ProfundidadDeClausula;
  EXPECT_EQ(ConsumirModificadoresHasta(nullptr, e, 3, 1), 0);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "FKCA");
  EXPECT_EQ(e->AcepcionElegida[2], 1);
  EXPECT_EQ(e->PalabraActual, 4);
  EXPECT_EQ(e->ProfundidadDeClausula, profundidad + 1);
}

}  // namespace
}  // namespace parlino
