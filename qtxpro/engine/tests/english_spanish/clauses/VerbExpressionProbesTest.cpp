/*
 * Checks the probes that try a verbal expression at some other verb, and the smaller clause
 * helpers around them. The probes work on the same sentence state that holds the current clause's
 * own expression, so the fixture measures a real expression with the dictionary, takes a copy of
 * four state fields, and compares that copy after each probe. The remaining tests need no
 * dictionary: they build a short sentence, commit letters where the helper reads them, set the
 * clause fields by hand and look at the result and the state left behind. Within one test the
 * state carries over from step to step, so the order of the assignments matters.
 */
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"

#include <gtest/gtest.h>

#include <string>

#include "common/RegistroPalabra.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// The four state fields that a probe has to leave as it found them. They are compared as one
// value, so a single check covers them all.
struct TExpresionDeClausula {
  int32_t Longitud, Inicio, Verbo, Buscada;
  bool operator==(const TExpresionDeClausula&) const = default;
};

// Copies the values out, so a snapshot taken before a probe does not follow later changes to the
// state.
TExpresionDeClausula ExpresionDeClausula(const TRegGlobalIng* e) {
  return {e->LongitudDeExpresionVerbal, e->PosicionExpresionesCandidatas, e->VerboDeClausula,
          e->UltimaPosicionConExpresion};
}

// Lets a failed comparison print readable values, in the order length/start/verb/searched
// position; the fixture's clause prints as 4/2/1/2.
std::ostream& operator<<(std::ostream& os, const TExpresionDeClausula& x) {
  return os << x.Longitud << "/" << x.Inicio << "/" << x.Verbo << "/" << x.Buscada;
}

class VerbExpressionProbes : public ::testing::Test {
 protected:
  // A verb sense that starts the expressions of the dictionary entry of `base`.
  AcepcionDePrueba Verbo(const char* base) {
    // The dictionary entry supplies both the class stored in the sense and the English position.
    // Without these the expression search could not connect the hand-built sense with its entry.
    const TRegistroPalabra r = prueba::EntradaInglesa(ctx(), base, &TRegistroPalabra::Rasgo6);
    const uint8_t clase = r.Rasgo6;
    // The adjusting lambda captures the class by value because it is returned inside the sense and
    // outlives this function's locals.
    return {.Letra = 'K',
            .Subcategoria = 1,
            .Tiempo = 1,
            .Persona = 1,
            .Ingles = base,
            .PosicionInglesa = r.Posicion,
            .Ajustar = [clase](TRegAcepcion& s) { s.AtributoIngles6 = clase; }};
  }
  // "I make up my mind and take care of it" with the clause at "make" and its expression
  // measured, as the clause rules leave it.
  void Oracion(OracionDePrueba& o) {
    // The positions used by the tests follow from this order: "make" is 1, "up" 2, "take" 6,
    // "care" 7 and "sleeps" 10. Inserting a word would shift them.
    o.Palabra("I", {{.Letra = 'F'}});
    o.Palabra("make", {Verbo("make")});
    o.Palabra("up", {{.Letra = 'C'}});
    o.Palabra("my", {{.Letra = 'A'}});
    o.Palabra("mind", {{.Letra = 'H'}});
    o.Palabra("and", {{.Letra = 'B', .Subcategoria = 1}});
    o.Palabra("take", {Verbo("take")});
    o.Palabra("care", {{.Letra = 'H'}});
    o.Palabra("of", {{.Letra = 'G'}});
    o.Palabra("it", {{.Letra = 'F'}});
    o.Palabra("sleeps", {{.Letra = 'K', .Subcategoria = 8, .Persona = 3}});
    TRegGlobalIng* e = o.Estado();
    e->PalabraActual = 1;
    e->VerboDeClausula = 1;
    e->UltimaPosicionConExpresion = 2;
    // The search starts at "up", the word after the verb, and its result is stored as the clause's
    // length. "make up my mind" gives 4, counted with the verb.
    e->LongitudDeExpresionVerbal = BuscarExpresionVerbal(ctx(), e, 1, 2);
  }
  TArchivosDiccionario* ctx() { return d_.Contexto(); }

  prueba::DiccionarioDePrueba d_;
};

TEST_F(VerbExpressionProbes, EveryProbeGivesTheClauseItsExpressionBack) {
  // Fatal on purpose: without the dictionary there is no expression to measure, and the later
  // checks would mean nothing.
  ASSERT_TRUE(d_.Abierto());
  OracionDePrueba o;
  Oracion(o);
  TRegGlobalIng* e = o.Estado();
  const TExpresionDeClausula antes = ExpresionDeClausula(e);
  // Makes sure that the clause really has an expression before any probe runs. With a length of 0,
  // a probe that wiped the length would go unnoticed.
  ASSERT_EQ(antes, (TExpresionDeClausula{4, 2, 1, 2}));

  // At "take care of" the probes find an expression; at "sleeps" none.
  EXPECT_TRUE(ComprobarExpresionVerbal(ctx(), e, 6, 7, 0, 0));
  EXPECT_EQ(ExpresionDeClausula(e), antes);
  EXPECT_FALSE(ComprobarExpresionVerbal(ctx(), e, 10, 11, 0, 0));
  EXPECT_EQ(ExpresionDeClausula(e), antes);

  int32_t segunda = -1;
  int32_t primera = -1;
  int32_t fin = -1;
  // Position 6 takes the path where an expression exists and 10 the path where none does. The
  // return values are ignored here, since the loop is only about the state being given back.
  for (int32_t v : {6, 10}) {
    SCOPED_TRACE(v);
    HayClausulaTrasExpresionVerbal(ctx(), e, segunda, primera, v, v + 1, 0, 0);
    EXPECT_EQ(ExpresionDeClausula(e), antes);
    HayComplementoTrasExpresionVerbal(ctx(), e, segunda, primera, v, v + 1, 0, 0);
    EXPECT_EQ(ExpresionDeClausula(e), antes);
    HayExpresionCandidataTrasVerbo(ctx(), e, v, v + 1, 2);
    EXPECT_EQ(ExpresionDeClausula(e), antes);
    BuscarFinDeExpresionVerbalConComplemento(ctx(), e, 3, v, v + 1, fin);
    EXPECT_EQ(ExpresionDeClausula(e), antes);
  }
  // The loop's calls use the same output variable, so this also requires it to read -1 once the
  // search at "sleeps" has failed.
  EXPECT_FALSE(BuscarFinDeExpresionVerbalConComplemento(ctx(), e, 3, 10, 11, fin));
  EXPECT_EQ(fin, -1);

  // A clause whose expression a probe measures shorter now keeps the shorter length, never
  // a longer one.
  e->LongitudDeExpresionVerbal = 9;
  ComprobarExpresionVerbal(ctx(), e, 10, 11, 0, 0);
  EXPECT_EQ(e->LongitudDeExpresionVerbal, 4);
  e->LongitudDeExpresionVerbal = 0;
  ComprobarExpresionVerbal(ctx(), e, 6, 7, 0, 0);
  EXPECT_EQ(e->LongitudDeExpresionVerbal, 0);
}

// "he came , and then he ...": committed letters up to the word asked about.
TEST(VerbExpressionProbesClause, AMainClauseGoesOnUnlessACommaComesFirst) {
  // Only a comma strictly between the verb at 1 and the position asked about ends the clause. In
  // "FK,B" with 3 the comma at 2 counts; in "FKBC," with 3 the comma at 4 comes too late; in "FK,"
  // with 2 the comma is the asked position itself.
  const struct {
    const char* letras;
    int32_t c;
    bool sigue;
  } casos[] = {
      {"FK,B", 3, false},   // he came , | and
      {"FKBC,", 3, true},   // came and | then ,
      {"FKCC", 4, true},    // no comma
      {"FK,", 2, true},     // nothing between the verb and c
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    const std::string letras = c.letras;
    // One word is added per letter, so an index into the string is also a word position.
    for (char letra : letras) o.Palabra("w", {{.Letra = letra, .Subcategoria = 1}});
    o.Palabra("w", {{.Letra = 'F'}});
    // The extra word added after the string stays uncommitted; only the listed letters are
    // committed.
    for (int32_t i = 0; i < static_cast<int32_t>(letras.size()); ++i) o.Confirmar(i, letras[i], 0);
    TRegGlobalIng* e = o.Estado();
    EXPECT_EQ(ClausulaContinuaTrasVerbo(nullptr, e, 1, c.c), c.sigue) << c.letras;
    // The same sentence is asked again as a subordinate clause, where the comma no longer counts:
    // "FK,B" changes from false to true.
    e->NivelDeSujetoActual = 1;
    e->ModoDeClausula = 1;
    EXPECT_TRUE(ClausulaContinuaTrasVerbo(nullptr, e, 1, c.c)) << "a subordinate clause";
  }
}

// Each call first moves the current linking verb into the previous one, then records the clause
// verb if it is a linking verb, or -1 if not. The steps build on each other: 7 moves back when
// "is" at 1 is recorded, and 1 moves back when "runs" is not.
TEST(VerbExpressionProbesClause, TheLinkingVerbIsRecordedWithThePreviousOne) {
  OracionDePrueba o;
  o.Palabra("she", {{.Letra = 'F'}});
  o.Palabra("is", {{.Letra = 'K', .Subcategoria = 6}});
  o.Palabra("runs", {{.Letra = 'K', .Subcategoria = 8}});
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  o.Confirmar(2, 'K', 0);
  TRegGlobalIng* e = o.Estado();
  // An arbitrary earlier value, different from every position in the sentence, so that its move to
  // the previous field can be seen.
  e->VerboCopulativo = 7;
  e->VerboDeClausula = 1;
  RegistrarVerboCopulativo(e);
  EXPECT_EQ(e->VerboCopulativo, 1);
  EXPECT_EQ(e->VerboCopulativoPrevio, 7);
  EXPECT_EQ(e->IndicadorCopulativo, 1);
  e->VerboDeClausula = 2;
  RegistrarVerboCopulativo(e);
  EXPECT_EQ(e->VerboCopulativo, -1);
  EXPECT_EQ(e->VerboCopulativoPrevio, 1);
  // Without a clause verb there is no word to look up, and the current linking verb has to stay at
  // -1.
  e->VerboDeClausula = -1;
  RegistrarVerboCopulativo(e);
  EXPECT_EQ(e->VerboCopulativo, -1);
}

TEST(VerbExpressionProbesClause, NoActionWithoutAClauseVerbOrOnTheLinkingVerb) {
  OracionDePrueba o;
  o.Palabra("she", {{.Letra = 'F'}});
  o.Palabra("is", {{.Letra = 'K', .Subcategoria = 6}});
  TRegGlobalIng* e = o.Estado();
  // Set to 1 beforehand so that an early exit which cleared it would show; each of the three exits
  // below must return 0 and leave it at 1.
  e->IndicadorAccionDeComplementoVerbal = 1;
  e->VerboDeClausula = -1;
  EXPECT_EQ(ObtenerAccionDeComplementoVerbal(nullptr, e), 0);
  EXPECT_EQ(e->IndicadorAccionDeComplementoVerbal, 1) << "the step flag is left alone";
  // Second exit: there is a clause verb now, but it is the linking verb itself.
  e->VerboDeClausula = 1;
  e->VerboCopulativo = 1;
  EXPECT_EQ(ObtenerAccionDeComplementoVerbal(nullptr, e), 0);
  EXPECT_EQ(e->IndicadorAccionDeComplementoVerbal, 1);
  // Third exit: the clause verb is no longer the linking one, but both marked positions hold the
  // same value, 4.
  e->VerboCopulativo = -1;
  e->PosicionMarcadaDeClausula = 4;
  e->PosicionMarcadaCompanera = 4;
  EXPECT_EQ(ObtenerAccionDeComplementoVerbal(nullptr, e), 0);
  EXPECT_EQ(e->IndicadorAccionDeComplementoVerbal, 1);
}

// The first row is the one that changes; each later row alters a single condition of it, or has no
// final "a" to move. The move has two halves, the translation losing " a" and the output gaining
// "a", and both are checked so that the preposition is neither lost nor doubled.
TEST(VerbExpressionProbesClause, AFinalAMovesBeforeTheExpressionsLastWord) {
  const struct {
    const char* traduccion;
    uint8_t subcategoria;
    uint8_t claseDeComplemento;
    const char* queda;
    bool anteponeA;
  } casos[] = {
      {"ayudar a", 1, 1, "ayudar", true},
      {"ponerse a", 1, 1, "ponerse a", false},   // pronominal
      {"ser a", 6, 1, "ser a", false},            // linking verb
      {"ayudar a", 8, 1, "ayudar a", false},      // intransitive
      {"ayudar a", 1, 0, "ayudar a", false},      // takes no complement
      {"llegar", 1, 1, "llegar", false},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("we", {{.Letra = 'F'}});
    o.Palabra("help", {{.Letra = 'K', .Traduccion = c.traduccion, .Subcategoria = c.subcategoria,
                        .Ajustar = [&c](TRegAcepcion& r) {
                          r.ClaseDeComplemento1 = c.claseDeComplemento;
                        }}});
    o.Palabra("them", {{.Letra = 'F'}});
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    // The expression is one word long and starts at the verb, so its last word is "help" itself
    // and the "a" belongs in output slot 1.
    e->VerboDeClausula = 1;
    e->UltimaPosicionConExpresion = 1;
    e->LongitudDeExpresionVerbal = 1;
    SepararAFinalDelVerbo(nullptr, e, 1);
    SCOPED_TRACE(c.traduccion);
    EXPECT_STREQ(o.Sentido(1, 0).Traduccion.Data, c.queda);
    // Where nothing is moved the inserted text has to stay empty; otherwise "ser a" would come out
    // with a second "a".
    EXPECT_STREQ(e->Salidas[1].TextoInsertado.Data, c.anteponeA ? "a" : "");
  }
}

TEST(VerbExpressionProbesClause, CandidateLookUps) {
  OracionDePrueba o;
  // The first sense has position 40, which no candidate below uses, and an auxiliary value of 1
  // that points to the second sense, whose position is 77.
  o.Palabra("take", {{.Letra = 'K', .PosicionInglesa = 40,
                      .Ajustar = [](TRegAcepcion& r) { r.ValorAuxiliar = 1; }},
                     {.Letra = 'K', .PosicionInglesa = 77}});
  o.Palabra("care", {{.Letra = 'H'}});
  TRegGlobalIng* e = o.Estado();
  // A result of 0 means nothing was found, which is possible because candidates are numbered from
  // 1.
  EXPECT_EQ(BuscarEntradaDeSintagmaAnterior(e, 5), 0) << "no candidates";
  EXPECT_EQ(BuscarEntradaDeSintagmaDeAcepcion(e, 0), 0);
  const int32_t inicios[] = {1, 3, 3, 6};
  e->NumeroDeExpresiones = 4;
  for (int32_t n = 1; n <= 4; ++n) {
    e->ExpresionesCandidatas[n].PalabraDeInicio = inicios[n - 1];
    // Gives the entry positions 70, 77, 84 and 91 for candidates 1 to 4, so that just candidate 2
    // matches the second sense's 77.
    e->ExpresionesCandidatas[n].PosicionDeEntrada = 70 + n * 7 - 7;
  }
  // Of the starts 1, 3, 3 and 6, those before 5 end at 3. Candidates 2 and 3 share that start, and
  // the lower number is returned.
  EXPECT_EQ(BuscarEntradaDeSintagmaAnterior(e, 5), 2) << "the first of the latest start";
  EXPECT_EQ(BuscarEntradaDeSintagmaAnterior(e, 0), 0);
  EXPECT_EQ(BuscarEntradaDeSintagmaAnterior(e, 120), 4);
  // The look-up goes from sense 0 through its auxiliary value to sense 1, and from there by
  // position 77 to candidate 2.
  EXPECT_EQ(BuscarEntradaDeSintagmaDeAcepcion(e, 0), 2) << "the sense the first one names";
  // Sense 1 names no other sense, so it finds nothing even though its own position equals that of
  // candidate 2. Sense 9 does not exist and gives 0 as well.
  EXPECT_EQ(BuscarEntradaDeSintagmaDeAcepcion(e, 1), 0);
  EXPECT_EQ(BuscarEntradaDeSintagmaDeAcepcion(e, 9), 0);
  e->NumeroDeExpresiones = 200;
  EXPECT_EQ(BuscarEntradaDeSintagmaAnterior(e, 120), 4) << "read only up to the table";
}

}  // namespace
}  // namespace parlino
