/*
 * Runs the adjective phrase recognizer over short sentences built word by word, and checks whether
 * it accepts a phrase and where it puts the end. Each test fills an OracionDePrueba, sets or
 * commits the verb where the case depends on one, and passes the state, a start position and an
 * end variable preloaded with -7. No word has that position, so an untouched end can be told from
 * a written one. The last test ignores the answer and compares the sentence state before and after
 * the call.
 */
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/SenseRecords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// A word of the table below: "very" and "so" are degree adverbs, "good",
// "red", "blue" closing adjectives, "a" the indefinite article.
void Agregar(OracionDePrueba& o, const std::string& t) {
  // A word not named here falls through to the last branch and becomes an adjective, so a new noun
  // or verb in the table needs its own branch first.
  if (t == "very" || t == "so")
    o.Palabra(t, {{.Letra = 'C', .Subcategoria = 6}});
  else if (t == "a")
    o.Palabra(t, {{.Letra = 'I', .Subcategoria = 2}});
  else if (t == ",")
    o.Palabra(t, {{.Letra = ','}});
  else if (t == "and")
    o.Palabra(t, {{.Letra = 'B', .Subcategoria = 1}});
  else if (t == "wine")
    o.Palabra(t, {{.Letra = 'H'}});
  else if (t == "likes")
    o.Palabra(t, {{.Letra = 'K', .Subcategoria = 1, .Tiempo = tiempo::kPresente}});
  else
    o.Palabra(t, {{.Letra = 'A', .Subcategoria = 1}});
}

TEST(AdjectivePhraseRecognizer, EndsOnAClosingAdjective) {
  struct Caso {
    std::vector<std::string> palabras;
    int32_t inicio;
    int32_t verbo;  // the clause verb; -1 none
    bool hallada;
    // Position of the phrase's last word, inclusive: "very good" from 0 ends at 1. Rows with
    // hallada false carry -7 as a filler that is not compared.
    int32_t fin;
  } casos[] = {
      {{"very", "good"}, 0, -1, true, 1},
      {{"red", "and", "blue"}, 0, -1, true, 2},
      {{"red", ",", "blue"}, 0, -1, true, 2},
      {{"red", "and", "blue", "wine"}, 0, -1, false, -7},  // they modify a noun
      {{"very", "red", ",", "blue"}, 0, -1, true, 3},
      {{"so", "good", "a"}, 0, -1, false, -7},
      {{"likes", "good", "wine"}, 1, 0, false, -7},
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    std::string frase;
    for (const std::string& t : c.palabras) {
      Agregar(o, t);
      frase += t + " ";
    }
    o.Estado()->VerboDeClausula = c.verbo;
    int32_t fin = -7;
    EXPECT_EQ(ReconocerFraseAdjetival(nullptr, o.Estado(), -1, c.inicio, fin, false), c.hallada)
        << frase;
    if (c.hallada) {
      EXPECT_EQ(fin, c.fin) << frase;
    }
  }
}

TEST(AdjectivePhraseRecognizer, AGerundAfterBeIsAProgressive) {
  OracionDePrueba o;
  o.Palabra("is", {{.Letra = 'K', .Subcategoria = 6, .Ingles = "be"}});
  // The word has an adjective reading too, so a refusal here has to come from the "be" before it.
  o.Palabra("running", {{.Letra = 'K',
                         .Subcategoria = 9,
                         .Tiempo = tiempo::kGerundio,
                         .Ajustar = [](TRegAcepcion& r) { r.DeGerundio = 1; }},
                        {.Letra = 'A', .Subcategoria = 1}});
  // The verb must be committed before the call, because the start position is 1 and the recognizer
  // has to look back at word 0.
  o.Confirmar(0, 'K', 0);
  int32_t fin = -7;
  EXPECT_FALSE(ReconocerFraseAdjetival(nullptr, o.Estado(), -1, 1, fin, false));
  EXPECT_EQ(fin, -7) << "the end is left alone";
}


TEST(AdjectivePhraseRecognizer, TheParticipleMeasurePutsTheStateBack) {
  OracionDePrueba o;  // broken glass: the participle is measured, and the state put back
  o.Palabra("broken", {{.Letra = 'A', .Subcategoria = 1, .Tiempo = tiempo::kParticipio}});
  o.Palabra("glass", {{.Letra = 'H'}});
  TRegGlobalIng* e = o.Estado();
  // Distinct nonzero values, so that a counter or a backup slot that is cleared or overwritten
  // during the measuring differs from what was stored.
  e->NumeroDeExpresiones = 3;
  e->ContadoresDeExpresionesGuardados = {9, 8, 7, 6};
  const int32_t actual = e->PalabraActual;
  int32_t fin = -7;
  ReconocerFraseAdjetival(nullptr, e, -1, 0, fin, false);
  EXPECT_EQ(e->PalabraActual, actual);
  EXPECT_EQ(e->NumeroDeExpresiones, 3);
  EXPECT_EQ(e->ContadoresDeExpresionesGuardados[0], 9) << "a caller's backup survives";
  EXPECT_EQ(e->ContadoresDeExpresionesGuardados[3], 6);
}

}  // namespace
}  // namespace parlino
