// Conditions and their consequents on hand-built sentences: where the consequent begins, and the
// closing of the condition at the word where it does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/CycleGuard.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/clauses/ConditionConsequent.h"
#include "qtxpro/engine/english_spanish/clauses/ConsequentStart.h"
#include "qtxpro/engine/english_spanish/clauses/ParticipleRelatives.h"
#include "qtxpro/engine/english_spanish/word_order/DegreeAdverbs.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

AcepcionDePrueba Personal(uint8_t numero = 1, uint8_t persona = 3) {
  return {.Letra = 'F',
          .Subcategoria = 1,
          .Persona = persona,
          .Numero = numero,
          .Ajustar = [numero](TRegAcepcion& r) { r.NumeroConcordancia = numero; }};
}
AcepcionDePrueba Verbo(uint8_t t, uint8_t numero, uint8_t persona = 3, std::string ingles = "",
                       uint8_t sub = 9, uint8_t claseIngles = 0) {
  return {.Letra = 'K',
          .Subcategoria = sub,
          .Tiempo = t,
          .Persona = persona,
          .Numero = numero,
          .Ingles = std::move(ingles),
          .Ajustar = [claseIngles](TRegAcepcion& r) { r.NumeroIngles = claseIngles; }};
}
AcepcionDePrueba Nombre(uint8_t numero = 1) {
  return {.Letra = 'H',
          .Subcategoria = 1,
          .Numero = numero,
          .Ajustar = [numero](TRegAcepcion& r) { r.NumeroConcordancia = numero; }};
}
const AcepcionDePrueba kSi{.Letra = 'B', .Subcategoria = 3, .Ingles = "if"};
const AcepcionDePrueba kComa{.Letra = ','};
const AcepcionDePrueba kThen{.Letra = 'C', .Subcategoria = 3, .Ingles = "then"};
const AcepcionDePrueba kY{.Letra = 'B', .Subcategoria = 1, .Ingles = "and"};
const AcepcionDePrueba kPunto{.Letra = 'N'};

// "If it rains, [then] we stay." with the condition committed up to the comma, whose word may
// also read as "and".
void SiLlueve(OracionDePrueba& o, bool then, bool comaConY = false) {
  o.Palabra("if", {kSi});
  o.Palabra("it", {Personal()});
  o.Palabra("rains", {Verbo(tiempo::kPresente, 1, 3, "rain")});
  o.Palabra(",", comaConY ? std::vector<AcepcionDePrueba>{kComa, kY}
                          : std::vector<AcepcionDePrueba>{kComa});
  if (then) o.Palabra("then", {kThen});
  o.Palabra("we", {Personal(2, 4)});
  o.Palabra("stay", {Verbo(tiempo::kPresente, 2, 4, "stay")});
  o.Palabra(".", {kPunto});
  for (int32_t i = 0; i < 4; ++i) o.Confirmar(i, i == 3 ? ',' : "BFK"[i], 0);
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 2;
  e->PalabraActual = 4;
  e->PosicionDeThen = -1;
  e->PosicionThen = -1;
}

// "If it rains and the wind blows, we stay." with the first condition and "and" committed.
void SiLlueveYSopla(OracionDePrueba& o) {
  o.Palabra("if", {kSi});
  o.Palabra("it", {Personal()});
  o.Palabra("rains", {Verbo(tiempo::kPresente, 1, 3, "rain")});
  o.Palabra("and", {kY});
  o.Palabra("the", {{.Letra = 'I', .Subcategoria = 1}});
  o.Palabra("wind", {Nombre()});
  o.Palabra("blows", {Verbo(tiempo::kPresente, 1, 3, "blow")});
  o.Palabra(",", {kComa});
  o.Palabra("we", {Personal(2, 4)});
  o.Palabra("stay", {Verbo(tiempo::kPresente, 2, 4, "stay")});
  o.Palabra(".", {kPunto});
  for (int32_t i = 0; i < 4; ++i) o.Confirmar(i, "BFKB"[i], 0);
  o.Estado()->VerboDeClausula = 2;
}

TEST(ConsequentStart, TheStartIsThenOrTheSubjectAfterTheComma) {
  for (const bool then : {true, false}) {
    OracionDePrueba o;
    SiLlueve(o, then);
    TRegGlobalIng* e = o.Estado();
    EXPECT_TRUE(BuscarInicioDeConsecuente(nullptr, e, 2, 3)) << then;
    EXPECT_EQ(e->PosicionDeThen, 4) << then;
  }
}

TEST(ConsequentStart, ASetConsequentMarkLeavesTheRecordedStartAsItWas) {
  OracionDePrueba o;
  SiLlueve(o, false);
  TRegGlobalIng* e = o.Estado();
  e->PosicionThen = 0;
  e->PosicionDeThen = 7;
  EXPECT_TRUE(BuscarInicioDeConsecuente(nullptr, e, 2, 3));
  EXPECT_EQ(e->PosicionDeThen, 7);
  // The noun-phrase test never moves it either, with or without the mark.
  e->PosicionThen = -1;
  e->PalabraActual = 1;
  EXPECT_FALSE(NoHayConsecuenteTrasFraseNominal(nullptr, e)) << "the phrase *it* ends before *, we*";
  EXPECT_EQ(e->PosicionDeThen, 7);
}

TEST(ConsequentStart, AnImperativeAfterTheCommaStartsTheConsequent) {
  // "If you see him, tell him."
  OracionDePrueba o;
  o.Palabra("if", {kSi});
  o.Palabra("you", {Personal(2, 2)});
  o.Palabra("see", {Verbo(tiempo::kPresente, 2, 2, "see", 1)});
  o.Palabra("him", {Personal(1, 3)});
  o.Palabra(",", {kComa});
  o.Palabra("tell", {Verbo(tiempo::kPresente, 0, 2, "tell", 1)});
  o.Palabra("him", {Personal(1, 3)});
  o.Palabra(".", {kPunto});
  for (int32_t i = 0; i < 5; ++i) o.Confirmar(i, "BFKF,"[i], 0);
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 2;
  e->PosicionDeThen = -1;
  e->PosicionThen = -1;
  EXPECT_TRUE(BuscarInicioDeConsecuente(nullptr, e, 2, 4));
  EXPECT_EQ(e->PosicionDeThen, 5);
}

// The degree rules commit "if" before a plain subject and look ahead for the consequent: its
// start is recorded, whatever follows the comma.
TEST(ConsequentStart, IfBeforeAPlainSubjectRecordsWhereTheConsequentBegins) {
  const struct {
    const char* sujeto;
    AcepcionDePrueba sentido;
    int32_t inicio;
  } casos[] = {
      {"we", Personal(2, 4), 5},
      {"then", kThen, 5},
  };
  for (const auto& c : casos) {
    // "If I had money, we stay." / "If I had money, then ..."
    OracionDePrueba o;
    o.Palabra("if", {{.Letra = 'B', .Traduccion = "si", .Subcategoria = 2, .Ingles = "if"}});
    o.Palabra("I", {Personal(1, 1)});
    o.Palabra("had", {Verbo(tiempo::kImperfecto, 1, 1, "have", 1)});
    o.Palabra("money", {Nombre()});
    o.Palabra(",", {kComa});
    o.Palabra(c.sujeto, {c.sentido});
    o.Palabra("stay", {Verbo(tiempo::kPresente, 2, 4, "stay")});
    o.Palabra(".", {kPunto});
    TRegGlobalIng* e = o.Estado();
    e->PosicionDeThen = -1;
    e->PosicionThen = -1;
    AnalizarAdverbiosDeGrado(nullptr, e);
    EXPECT_EQ(e->LetrasAsignadas[0], 'B') << c.sujeto;
    EXPECT_EQ(e->PosicionDeThen, c.inicio) << c.sujeto;
  }
}

TEST(ConsequentStart, ACoordinatedConditionMarksItsConjunctionAsALink) {
  // "If it rains and the wind blows, we stay."
  OracionDePrueba o;
  SiLlueveYSopla(o);
  TRegGlobalIng* e = o.Estado();
  e->PosicionDeThen = -1;
  e->PosicionThen = -1;
  EXPECT_TRUE(ReconocerCondicionCoordinada(nullptr, e, 4));
  EXPECT_EQ(ObtenerMarcaDeEnlaceAcepcion(e, 3, 0), 1);
  EXPECT_EQ(e->PosicionDeThen, 8);

  e->VerboDeClausula = -1;
  EXPECT_FALSE(ReconocerCondicionCoordinada(nullptr, e, 4)) << "no condition verb";
}

// A condition opened ahead of its main clause (the subordinate-clause flag, which the inverted
// condition and the clause after a comma set) asks for further conditions joined by "and": the
// consequent start found after them is recorded, and the condition closes there, not at "the".
TEST(ConditionConsequent, ACoordinatedConditionClosesAtTheConsequentAfterIt) {
  OracionDePrueba o;  // "If it rains and the wind blows, we stay."
  SiLlueveYSopla(o);
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = 4;
  e->PosicionDeThen = -1;
  e->PosicionThen = -1;
  e->IndicadorThen = 1;
  int32_t accion = 0;
  EXPECT_FALSE(AnalizarThen(nullptr, e, 0, accion));
  EXPECT_EQ(e->PosicionDeThen, 8);
  EXPECT_EQ(ObtenerMarcaDeEnlaceAcepcion(e, 3, 0), 1);
  EXPECT_EQ(e->PosicionThen, -1) << "not closed at the second condition";
}

TEST(ConsequentStart, ALongChainOfImperativesEnds) {
  // "go, go and go, go and go, ..." for 121 words, after an imperative clause verb: the search
  // and the imperative check call each other only further right.
  OracionDePrueba o;
  for (int32_t i = 0; i < 121; ++i) {
    if (i % 2 == 0) {
      o.Palabra("go", {Verbo(tiempo::kPresente, 0, 2, "go")});
    } else if (i % 4 == 1) {
      o.Palabra(",", {kComa});
    } else {
      o.Palabra("and", {kY});
    }
  }
  o.Confirmar(0, 'K', 0);
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 0;
  e->PosicionDeThen = -1;
  e->PosicionThen = -1;
  // The cycle guard may stop a sentence this long; either way the calls come back.
  try {
    BuscarInicioDeConsecuente(nullptr, e, 0, 1);
    ConfirmarConsecuenteImperativo(nullptr, e, 2);
    ReconocerCondicionCoordinada(nullptr, e, 1);
  } catch (const ExcepcionDeCiclado&) {
  }
  SUCCEED();
}

TEST(ConditionConsequent, ThenIsFoundAheadAndClosesTheConditionAtItself) {
  OracionDePrueba o;
  SiLlueve(o, true);
  TRegGlobalIng* e = o.Estado();
  e->IndicadorThen = 1;
  e->PalabraActual = 1;
  int32_t accion = 9;
  EXPECT_FALSE(AnalizarThen(nullptr, e, 0, accion));
  EXPECT_EQ(accion, 0);
  EXPECT_EQ(e->PosicionDeThen, 4);
  EXPECT_EQ(e->PosicionThen, -1);

  e->PalabraActual = 4;
  e->IndicadorThen3 = 1;
  EXPECT_TRUE(AnalizarThen(nullptr, e, 0, accion));
  EXPECT_EQ(e->PosicionThen, 4);
  EXPECT_EQ(e->PosicionDeThen, -1);
  EXPECT_EQ(e->ConsecuenteIniciado, 1);
  EXPECT_EQ(e->IndicadorThen3, 0);
  // Once a consequent began, nothing more happens in the sentence.
  e->PalabraActual = 5;
  EXPECT_FALSE(AnalizarThen(nullptr, e, 0, accion));
}

TEST(ConditionConsequent, TheCommaCaseClosesTheConditionAndWritesEntoncesOnlyWhenAsked) {
  for (const uint8_t entonces : {0, 1}) {
    OracionDePrueba o;
    SiLlueve(o, false);
    TRegGlobalIng* e = o.Estado();
    e->IndicadorThen = 1;
    e->IndicadorThen2 = 1;
    e->IndicadorThen3 = entonces;
    int32_t accion = 0;
    e->ValorThen = 2;
    e->GeneroLlevado = -1;
    EXPECT_TRUE(AnalizarThen(nullptr, e, 0, accion)) << +entonces;
    EXPECT_EQ(e->PosicionThen, 4);
    EXPECT_EQ(e->IndicadorThen2, 0);
    EXPECT_EQ(e->GeneroLlevado, 0) << "the gender carried into a that-clause starts afresh";
    EXPECT_EQ(e->ValorThen, 2) << "the clause verb's kept gender is not the carried one";
    const char* texto = e->Salidas[4].TextoInsertado.Data;
    EXPECT_EQ(std::string(texto == nullptr ? "" : texto), entonces ? "entonces" : "") << +entonces;
  }
  // Without the subordinate-clause flag the rule leaves the word alone.
  OracionDePrueba o;
  SiLlueve(o, false);
  TRegGlobalIng* e = o.Estado();
  int32_t accion = 0;
  EXPECT_FALSE(AnalizarThen(nullptr, e, 0, accion));
  EXPECT_EQ(e->PosicionThen, -1);
}

// The comma case closes the condition at once: the test for a coordinating conjunction just
// before the word belongs to the tests that read a subject there, not to the comma itself, even
// when the comma's word could also be read as "and".
TEST(ConditionConsequent, TheCommaCaseClosesWhateverElseTheCommaCouldBe) {
  OracionDePrueba o;
  SiLlueve(o, false, true);
  TRegGlobalIng* e = o.Estado();
  e->IndicadorThen = 1;
  int32_t accion = 0;
  EXPECT_TRUE(AnalizarThen(nullptr, e, 0, accion));
  EXPECT_EQ(e->PosicionThen, 4);
}

// "If I had money, I would buy it." at *I* after the comma; the consequent's verb is `tiempo2`.
struct Condicional {
  uint8_t tiempo1;
  uint8_t tiempo2;
  bool fijado;
  uint8_t esperado;
};

TEST(ConditionConsequent, TheConditionsVerbTakesTheSubjunctiveBeforeAFutureOrConditional) {
  const Condicional casos[] = {
      {tiempo::kImperfecto, tiempo::kCondicional, false, tiempo::kImperfectoSubjuntivo2},
      {tiempo::kPreterito, tiempo::kFuturo, false, tiempo::kImperfectoSubjuntivo2},
      {tiempo::kImperfecto, tiempo::kPresente, false, tiempo::kImperfecto},
      {tiempo::kImperfecto, tiempo::kCondicional, true, tiempo::kImperfecto},
      {12, tiempo::kCondicional, false, 17},  // 12 -> 17 stays 17 when raised
  };
  for (const Condicional& caso : casos) {
    OracionDePrueba o;
    o.Palabra("if", {kSi});
    o.Palabra("I", {Personal(1, 1)});
    o.Palabra("had", {Verbo(caso.tiempo1, 1, 1, "have", 1)});
    o.Palabra("money", {Nombre()});
    o.Palabra(",", {kComa});
    o.Palabra("I", {Personal(1, 1)});
    o.Palabra("would", {Verbo(caso.tiempo2, 1, 1, "buy", 1)});
    o.Palabra("it", {Personal()});
    o.Palabra(".", {kPunto});
    for (int32_t i = 0; i < 5; ++i) o.Confirmar(i, "BFKH,"[i], 0);
    if (caso.fijado) o.Forzar(2, caso.tiempo1);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 2;
    e->PalabraActual = 5;
    e->PosicionDeThen = -1;
    e->PosicionThen = -1;
    e->IndicadorThen = 1;
    e->PosicionAdverbiosDeGrado = 0;
    int32_t accion = 0;
    EXPECT_TRUE(AnalizarThen(nullptr, e, 0, accion));
    EXPECT_EQ(o.Sentido(2, 0).Tiempo, caso.esperado)
        << +caso.tiempo1 << " before " << +caso.tiempo2 << (caso.fijado ? " fixed" : "");
  }
}

TEST(ConditionConsequent, AThatClauseOfTheConditionGetsQueBeforeItsSubject) {
  // "If you think he is right he will come."
  OracionDePrueba o;
  o.Palabra("if", {kSi});
  o.Palabra("you", {Personal(2, 2)});
  o.Palabra("think", {Verbo(tiempo::kPresente, 2, 2, "think", 1, 3)});
  o.Palabra("he", {Personal()});
  o.Palabra("is", {Verbo(tiempo::kPresente, 1, 3, "be", 6)});
  o.Palabra("right", {{.Letra = 'A', .Subcategoria = 1}});
  o.Palabra("he", {Personal()});
  o.Palabra("will", {Verbo(tiempo::kFuturo, 1, 3, "come")});
  o.Palabra("come", {Verbo(tiempo::kInfinitivo, 0, 3, "come")});
  o.Palabra(".", {kPunto});
  for (int32_t i = 0; i < 3; ++i) o.Confirmar(i, "BFK"[i], 0);
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 2;
  e->PalabraActual = 3;
  e->PosicionDeThen = -1;
  e->PosicionThen = -1;
  e->IndicadorThen = 1;
  e->IndicadorThen2 = 1;
  int32_t accion = 0;
  EXPECT_TRUE(AnalizarThen(nullptr, e, 0, accion));
  const char* texto = e->Salidas[3].TextoInsertado.Data;
  EXPECT_EQ(std::string(texto == nullptr ? "" : texto), "que");
  EXPECT_EQ(e->PosicionThen, -1) << "the consequent has not begun";
  EXPECT_EQ(e->IndicadorThen2, 0);
}

TEST(ConditionConsequent, FlagsAreSavedClearedAndPutBack) {
  OracionDePrueba o;
  o.Palabra("if", {kSi});
  TRegGlobalIng* e = o.Estado();
  e->IndicadorThen = 1;
  e->ClausulaEsperada = 2;
  uint8_t subordinada = 0;
  uint8_t esperada = 0;
  EXPECT_TRUE(GuardarIndicadoresCondicionales(e, subordinada, esperada, 0));
  EXPECT_EQ(e->IndicadorThen, 0);
  EXPECT_EQ(e->ClausulaEsperada, 0);
  EXPECT_TRUE(GuardarIndicadoresCondicionales(e, subordinada, esperada, 1));
  EXPECT_EQ(e->IndicadorThen, 1);
  EXPECT_EQ(e->ClausulaEsperada, 2);
}

}  // namespace
}  // namespace parlino
