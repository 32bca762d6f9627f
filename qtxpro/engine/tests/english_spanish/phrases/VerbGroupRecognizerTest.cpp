/*
 * Runs ReconocerGrupoVerbal on hand-built sentences and checks whether it finds a verb group and
 * what it leaves in the sentence state. Each test adds words with their candidate senses to an
 * OracionDePrueba, calls the recognizer with a word position and a mode, then reads
 * TipoDeGrupoVerbal, FinDeGrupoVerbal and AcepcionEncontrada from the state. The dictionary
 * context is null throughout, so the results rest on the senses given here alone. Several tests
 * call it repeatedly on one state, where the fields set between calls matter.
 */
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"

#include <gtest/gtest.h>

#include "qtxpro/engine/core/SenseRecords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

TEST(VerbGroupRecognizer, AuxiliariesAndWordsThatCanOnlyBeVerbs) {
  struct Caso {
    const char* palabra;
    const char* ingles;
    uint8_t modo;
    bool hallado;
    int32_t acepcion;  // the sense left for the caller
  } casos[] = {
      {"can", "can", 3, true, 1},    // the verb sense of a noun-and-verb word
      {"have", "have", 3, true, 1},  //
      {"have", "have", 4, false, 0}, // mode 4 takes no auxiliary "have"
      {"may", "may", 3, false, 0},   // "may" is no auxiliary here
  };
  for (const Caso& c : casos) {
    // Results are left in the state, so each case gets its own sentence. Sense 0 is the noun and
    // sense 1 the verb, which is why a found verb reports 1.
    OracionDePrueba o;
    o.Palabra(c.palabra, {{.Letra = 'H'}, {.Letra = 'K', .Subcategoria = 1, .Ingles = c.ingles}});
    TRegGlobalIng* e = o.Estado();
    EXPECT_EQ(ReconocerGrupoVerbal(nullptr, e, -1, 0, c.modo, 0), c.hallado)
        << c.palabra << " mode " << int{c.modo};
    EXPECT_EQ(e->TipoDeGrupoVerbal, 0) << c.palabra;
    EXPECT_EQ(e->AcepcionEncontrada, c.acepcion) << c.palabra;
  }

  OracionDePrueba o;  // is: nothing but a verb
  o.Palabra("is", {{.Letra = 'K', .Subcategoria = 6, .Ingles = "be"}});
  TRegGlobalIng* e = o.Estado();
  for (uint8_t modo : {0, 1, 3}) {
    // "is" has only sense 0, so 7 can't be a result: finding it afterwards proves the recognizer
    // didn't write the field.
    e->AcepcionEncontrada = 7;
    EXPECT_TRUE(ReconocerGrupoVerbal(nullptr, e, -1, 0, modo, 0)) << int{modo};
    EXPECT_EQ(e->TipoDeGrupoVerbal, 0);
    EXPECT_EQ(e->AcepcionEncontrada, 7) << "the caller's sense stays";
  }
}

TEST(VerbGroupRecognizer, AVerbFollowedByAnAdverb) {
  OracionDePrueba o;  // ran quickly
  o.Palabra("ran", {{.Letra = 'H'}, {.Letra = 'K', .Subcategoria = 1, .Tiempo = tiempo::kPreterito}});
  o.Palabra("quickly", {{.Letra = 'C', .Subcategoria = 3}});
  TRegGlobalIng* e = o.Estado();
  // -1 stands for no group end so far.
  e->FinDeGrupoVerbal = -1;
  EXPECT_TRUE(ReconocerGrupoVerbal(nullptr, e, -1, 0, 3, 0));
  EXPECT_EQ(e->TipoDeGrupoVerbal, 2);
  EXPECT_FALSE(ReconocerGrupoVerbal(nullptr, e, 0, 0, 3, 0)) << "adverb switch 0";
  EXPECT_FALSE(ReconocerGrupoVerbal(nullptr, e, -1, 0, 3, 1)) << "a complement is required";
}

TEST(VerbGroupRecognizer, AnEarlierGroupEndSurvives) {
  OracionDePrueba o;
  o.Palabra("ran", {{.Letra = 'H'}, {.Letra = 'K', .Subcategoria = 1}});
  o.Palabra("ran", {{.Letra = 'H'}, {.Letra = 'K', .Subcategoria = 1}});
  TRegGlobalIng* e = o.Estado();
  e->FinDeGrupoVerbal = 0;
  EXPECT_FALSE(ReconocerGrupoVerbal(nullptr, e, -1, 1, 3, 0));
  EXPECT_EQ(e->FinDeGrupoVerbal, 0);
  // The word under test is 1. An end of 0 lies before it and was kept above; an end of 1 doesn't,
  // so it goes back to -1.
  e->FinDeGrupoVerbal = 1;
  ReconocerGrupoVerbal(nullptr, e, -1, 1, 3, 0);
  EXPECT_EQ(e->FinDeGrupoVerbal, -1) << "an end at or after the word is cleared";
}


TEST(VerbGroupRecognizer, ALinkingVerbTakesAnAdjectivePhrase) {
  OracionDePrueba o;  // is good
  o.Palabra("is", {{.Letra = 'H'}, {.Letra = 'K', .Subcategoria = 6, .Ingles = "be"}});
  o.Palabra("good", {{.Letra = 'A', .Subcategoria = 1}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_TRUE(ReconocerGrupoVerbal(nullptr, e, -1, 0, 4, 0));
  EXPECT_EQ(e->TipoDeGrupoVerbal, 3);
  // The group takes in the adjective, so it ends at word 1, "good".
  EXPECT_EQ(e->FinDeGrupoVerbal, 1);
  EXPECT_EQ(e->AcepcionEncontrada, 1) << "the linking verb's sense";
  EXPECT_FALSE(ReconocerGrupoVerbal(nullptr, e, -1, 0, 4, 2)) << "no adjective phrase allowed";

  OracionDePrueba fin;  // a linking verb that ends the sentence
  fin.Palabra("seems", {{.Letra = 'H'}, {.Letra = 'K', .Subcategoria = 6}});
  EXPECT_FALSE(ReconocerGrupoVerbal(nullptr, fin.Estado(), -1, 0, 3, 0));
  OracionDePrueba solo;  // ... unless it also reads as an intransitive verb
  solo.Palabra("seems", {{.Letra = 'H'}, {.Letra = 'K', .Subcategoria = 6},
                         {.Letra = 'K', .Subcategoria = 8}});
  EXPECT_TRUE(ReconocerGrupoVerbal(nullptr, solo.Estado(), -1, 0, 3, 0));
  EXPECT_EQ(solo.Estado()->TipoDeGrupoVerbal, 2);
}

}  // namespace
}  // namespace parlino
