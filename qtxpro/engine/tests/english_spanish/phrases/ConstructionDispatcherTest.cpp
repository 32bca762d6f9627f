/*
 * Checks what the construction classifier answers when the parse stands right after a verb, and
 * what it leaves in the sentence state: the current verb, the cursor, the committed letters and
 * the inserted text. A sentence is built word by word, committed up to its verb or given verb -1
 * by hand, and classified once; the expectations then read the same state object. Two cases
 * replace stages in a table that outlives the sentence, so they must put it back with nullptr
 * before they end, or later cases would run the replacement. The last case needs no sentence and
 * pins the conversion of each rule's own codes.
 */
#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/phrases/ConstructionDispatcher.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// Words with one or more senses; the verb at `verbo` is committed and current,
// and the parse stands right after it.
struct Clausula {
  OracionDePrueba o;
  int32_t verbo = -1;
  // Call this only after the words up to v have been added, since it commits each of them with
  // sense 0: 'F' before the verb, 'K' at it. With v = 1 the cursor ends at word 2.
  void Verbo(int32_t v) {
    verbo = v;
    for (int32_t k = 0; k <= v; ++k) o.Confirmar(k, k == v ? 'K' : 'F', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = v;
    e->PalabraActual = v + 1;
    e->UltimaPosicionConExpresion = 100;  // no expression to measure
  }
  // The dictionary context is null, so a case has only the senses its words were given.
  int32_t Clasificar() { return ClasificarConstruccionEnPalabra(nullptr, o.Estado(), 1, 0, 0); }
  const char* Insertado(int32_t i) { return TextoDe(o.Estado()->Salidas[i].TextoInsertado); }
};

AcepcionDePrueba VerboEn(uint8_t tiempo, const char* traduccion = "v", uint8_t persona = 3) {
  return {.Letra = 'K', .Traduccion = traduccion, .Tiempo = tiempo, .Persona = persona};
}

TEST(ConstructionDispatcher, WithoutAVerbOnlyTheEndStepsRun) {
  Clausula c;
  c.o.Palabra("dogs", {{.Letra = 'H'}});
  c.o.Palabra("bark", {VerboEn(1)});
  TRegGlobalIng* e = c.o.Estado();
  e->VerboDeClausula = -1;
  e->PalabraActual = 0;
  // Seeded with a non-zero length so that the 0 expected below proves the end steps cleared it.
  e->ValorExpresionesCandidatas = 3;
  EXPECT_EQ(c.Clasificar(), 0);
  EXPECT_EQ(e->PalabraActual, 0);
  EXPECT_EQ(e->ValorExpresionesCandidatas, 0) << "no expression anchored";
}

TEST(ConstructionDispatcher, BareInfinitiveAfterComeNeedNotDareButNotRunOrBareNeed) {
  const struct {
    const char* caso;
    const char* verbo;
    AcepcionDePrueba sentido;
    bool conNot;
    const char* siguiente;  // read as a noun too when it is not "see" or "go"
    int32_t codigo;
    // An offset from word 1. "come see" gives 1, so "see" at word 2 becomes the verb; "need not
    // go" gives 2, because "not" takes word 2 and "go" is word 3. With 0 the verb stays put, and
    // the inserted text checked is that of the first verb itself.
    int32_t verboFinal;  // relative to the first verb
    const char* insertado;
  } casos[] = {
      {"he will come see us", "come", VerboEn(4), false, "see", 8, 1, "a"},
      {"he comes see us: present", "come", VerboEn(1), false, "see", 0, 0, ""},
      {"he need not go", "need", VerboEn(1), true, "go", 8, 2, ""},
      {"he need not worry: the modal, whatever else worry is", "need", VerboEn(1), true, "worry",
       8, 2, ""},
      {"they will run errands", "run", VerboEn(4, "v", 6), false, "errands", 0, 0, ""},
      {"we need water: its object", "need", VerboEn(1, "v", 4), false, "water", 0, 0, ""},
      {"we need clean water: without not, no modal, and no noun reading is asked", "need",
       VerboEn(1, "v", 4), false, "clean", 0, 0, ""},
  };
  for (const auto& k : casos) {
    Clausula c;
    c.o.Palabra("he", {{.Letra = 'F'}});
    AcepcionDePrueba verbo = k.sentido;
    verbo.Ingles = k.verbo;
    c.o.Palabra(k.verbo, {verbo});
    if (k.conNot) c.o.Palabra("not", {{.Letra = 'C', .Subcategoria = 9}});
    const std::string siguiente = k.siguiente;
    if (siguiente == "see" || siguiente == "go") {
      c.o.Palabra(k.siguiente, {VerboEn(1, "v", 6)});
      c.o.Palabra("us", {{.Letra = 'F'}});
    } else if (siguiente == "clean") {
      // Neither sense is 'H', unlike "water" or "errands", so this case cannot be turned down
      // because of a noun reading.
      c.o.Palabra(k.siguiente, {VerboEn(1, "v", 6), {.Letra = 'A', .Subcategoria = 11}});
      c.o.Palabra("water", {{.Letra = 'H'}});
    } else {
      // The noun is sense 0 and the verb sense 1, so "need not worry" must reach the verb past a
      // noun listed first.
      c.o.Palabra(k.siguiente, {{.Letra = 'H', .Numero = 2}, VerboEn(1, "v", 6)});
    }
    c.Verbo(1);
    TRegGlobalIng* e = c.o.Estado();
    EXPECT_EQ(c.Clasificar(), k.codigo) << k.caso;
    EXPECT_EQ(e->VerboDeClausula, 1 + k.verboFinal) << k.caso;
    EXPECT_STREQ(c.Insertado(1 + k.verboFinal), k.insertado) << k.caso;
    if (k.conNot) {
      // A space differs from '\0', the value of a word not committed at all.
      EXPECT_EQ(e->LetrasAsignadas[2], ' ') << "not is committed without a category";
      EXPECT_EQ(c.o.Sentido(1, 0).ModoDePersona, 1) << "and the verb is negated";
    }
  }
}

TEST(ConstructionDispatcher, DarePinsItsAtreverseSense) {
  Clausula c;
  // Both senses share letter, tense and base word and differ only in translation. The verb is
  // committed with sense 0, so the 1 expected below shows that the classifier changed a choice
  // already made.
  c.o.Palabra("dare", {{.Letra = 'K', .Traduccion = "desafiar", .Tiempo = 9, .Ingles = "dare"},
                       {.Letra = 'K', .Traduccion = "atreverse", .Tiempo = 9, .Ingles = "dare"}});
  c.o.Palabra("go", {VerboEn(1, "ir", 2)});
  c.Verbo(0);
  EXPECT_EQ(c.Clasificar(), 8);
  EXPECT_EQ(c.o.Estado()->AcepcionElegida[0], 1);
  EXPECT_EQ(c.o.Estado()->VerboDeClausula, 1);
  EXPECT_STREQ(c.Insertado(1), "a");
}

// A stage that commits the adverb after the verb and leaves it unused.
TSalidaDeEtapa ConfirmarAdverbio(TArchivosDiccionario* ctx, TRegGlobalIng* e,
                                 TLlamadaDeConstruccion& ll) {
  // Lets the stage act once per call: it asks for another measuring pass below, and without this
  // guard it would commit a further word on that pass.
  if (ll.Adverbios > 0) return {};
  e->LetraPendiente = 'C';
  e->AcepcionPendiente = 0;
  ConfirmarPalabraYAvanzar(ctx, e);
  ++ll.Adverbios;
  // One past the adverb: with "hard" at word 2 this is 3.
  ll.FinDeAdverbios = e->PalabraActual;
  e->IndicadorConstruccionEnPalabra = 1;
  return {.Seguir = TSeguirConstruccion::kMedirDeNuevo};
}

TEST(ConstructionDispatcher, AdvertsNoRuleUsedAreTakenBack) {
  TEtapasDeConstruccion etapas = EtapasDeConstruccion();
  etapas.Etapas[1] = &ConfirmarAdverbio;
  SustituirEtapasDeConstruccion(&etapas);
  Clausula c;
  c.o.Palabra("he", {{.Letra = 'F'}});
  c.o.Palabra("works", {VerboEn(1)});
  c.o.Palabra("hard", {{.Letra = 'C'}});
  c.Verbo(1);
  TRegGlobalIng* e = c.o.Estado();
  // A non-zero count shows that taking the adverb back also restores the count, rather than just
  // clearing it.
  e->PasesSinConfirmar = 4;
  EXPECT_EQ(c.Clasificar(), 0);
  // The checks before this are EXPECT, not ASSERT, so a failure still reaches this call and the
  // replaced stage does not leak into other tests.
  SustituirEtapasDeConstruccion(nullptr);
  EXPECT_EQ(e->PalabraActual, 2);
  EXPECT_EQ(e->PasesSinConfirmar, 4);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "FK");
}

// The bare infinitive's commit can end where the taken-back adverb ended; the
// end steps that run again after it must not take the word back a second time.
TEST(ConstructionDispatcher, TheAdverbsAreTakenBackOnceEvenWhenTheEndStepsRunAgain) {
  TEtapasDeConstruccion etapas = EtapasDeConstruccion();
  etapas.Etapas[1] = &ConfirmarAdverbio;
  // The adverb bookkeeping keeps the adverb, so the end steps take it back.
  etapas.Etapas[2] = [](TArchivosDiccionario*, TRegGlobalIng*, TLlamadaDeConstruccion&) {
    return TSalidaDeEtapa{};
  };
  SustituirEtapasDeConstruccion(&etapas);
  Clausula c;
  c.o.Palabra("he", {{.Letra = 'F'}});
  c.o.Palabra("come", {{.Letra = 'K', .Traduccion = "venir", .Tiempo = 4, .Ingles = "come"}});
  c.o.Palabra("see", {VerboEn(1, "ver", 6)});
  c.o.Palabra("us", {{.Letra = 'F'}});
  c.Verbo(1);
  TRegGlobalIng* e = c.o.Estado();
  EXPECT_EQ(c.Clasificar(), 8);
  SustituirEtapasDeConstruccion(nullptr);
  EXPECT_EQ(e->VerboDeClausula, 2);
  // The adverb stage commits "see" at word 2 and ends at 3; the word is taken back, then committed
  // again as the infinitive, which also ends at 3. A second removal would leave the cursor at 2
  // and the letters as "FK".
  EXPECT_EQ(e->PalabraActual, 3);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "FKK");
  EXPECT_STREQ(c.Insertado(2), "a");
}

// With no verb every word lies after it: "but not" at the current word is
// still settled as a conjunction by the end steps.
TEST(ConstructionDispatcher, WithoutAVerbTheConjunctionTestStillRuns) {
  Clausula c;
  c.o.Palabra("but", {{.Letra = 'G', .Ingles = "but"}, {.Letra = 'B', .Subcategoria = 2}});
  c.o.Palabra("not", {{.Letra = 'C', .Subcategoria = 9, .Ingles = "not"}});
  c.o.Palabra("that", {{.Letra = 'F'}});
  TRegGlobalIng* e = c.o.Estado();
  e->VerboDeClausula = -1;
  e->PalabraActual = 0;
  EXPECT_EQ(c.Clasificar(), 1);
  // The word is preselected, not committed: index 1 is the 'B' sense, listed after the 'G' one.
  EXPECT_EQ(e->LetraLexica[0], 'B');
  EXPECT_EQ(e->AcepcionPreseleccionada[0], 1);
}

TEST(ConstructionDispatcher, TheChoiceByTheComplementMapsItsCodes) {
  const struct {
    int32_t suyo, nuestro;
  } casos[] = {{0, -1}, {1, 1}, {6, 6}, {10, 8}, {12, 12}, {13, 13}, {2, -1}, {11, -1}};
  for (const auto& c : casos) EXPECT_EQ(CodigoDeEleccionPorComplemento(c.suyo), c.nuestro) << c.suyo;
  using R = TReglaDeConstruccion;
  // The same number means different things under different rules: 6 gives -1 for kGetBecomeKeep
  // but 4 for kCierreCondicional. Also, 0 and -1 are distinct answers: for
  // kConjuncionOPreposicion, 2 (preposition preselected or clause already known) becomes 0, while
  // 0 (word left alone) becomes -1.
  const struct {
    R regla;
    int32_t suyo, nuestro;
  } reglas[] = {{R::kGetBecomeKeep, 0, -1},         {R::kGetBecomeKeep, 2, 9},
                {R::kGetBecomeKeep, 5, 4},          {R::kGetBecomeKeep, 6, -1},
                {R::kCierreCondicional, 3, 7},      {R::kCierreCondicional, 6, 4},
                {R::kCierreCondicional, 7, -1},     {R::kBothEnoughOwn, 1, 9},
                {R::kBothEnoughOwn, 4, 4},          {R::kBothEnoughOwn, 5, -1},
                {R::kSoSuchThat, 0, 0},             {R::kSoSuchThat, 16, 14},
                {R::kSoSuchThat, 4, 4},             {R::kConjuncionOPreposicion, 2, 0},
                {R::kConjuncionOPreposicion, 1, 1}, {R::kConjuncionOPreposicion, 0, -1}};
  for (const auto& r : reglas) {
    EXPECT_EQ(CodigoDeReglaDeConstruccion(r.regla, r.suyo), r.nuestro)
        << static_cast<int>(r.regla) << " " << r.suyo;
  }
}

}  // namespace
}  // namespace parlino
