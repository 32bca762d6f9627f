// Multi-word dictionary lookup: the contraction of a running text and the
// search for the longest expression over the bundled dictionary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/spanish_in/lexical/MultiWordLookup.h"
#include "qtxpro/engine/tests/spanish_in/lexical/BundledLexicalFixture.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

// Checks the two steps of multi-word lookup: rewriting "de el" and "a el" as contractions inside a
// string, and finding the longest dictionary expression that begins with a given word. The
// contraction works on plain text alone. The search takes the first word as text, reads on from
// position 1 of the working token list, and reports the expression with the number of further
// words it used.
TEST(MultiWordLookup, ContractionsOfWholeWordsOnly) {
  // "puede el" and "dade el" end a longer word in "de", and "de ella" goes on past "el", so all
  // three stay as they are. "a ella de el" changes only in its second pair.
  const std::pair<const char*, const char*> casos[] = {
      {"a pesar de el", "a pesar del"}, {"a el", "al"},          {"de ella", "de ella"},
      {"puede el", "puede el"},         {"de el y de el", "del y de el"},
      {"a ella de el", "a ella del"},   {"dade el", "dade el"},
  };
  for (const auto& [antes, despues] : casos) {
    std::string t = antes;
    ContraerDeElAEl(t);
    EXPECT_EQ(t, despues) << antes;
  }
}

class MultiWordSearch : public prueba::SuiteSobreDiccionarioEmpaquetado {};

TEST_F(MultiWordSearch, LongestExpressionAfterAWord) {
  ASSERT_TRUE(dic_->Abierto());
  struct Caso {
    std::vector<std::string> fichas;
    bool verbos;
    const char* expresion;  // empty: none
    // Counts the words after the first: "a pesar de" gives 2.
    int32_t palabras;
  };
  const Caso casos[] = {
      {{"sin", "embargo", ",", "Juan"}, false, "sin embargo", 1},
      {{"a", "pesar", "de", "la", "lluvia"}, false, "a pesar de", 2},
      {{"Muchas", "gracias"}, false, "Muchas gracias", 1},
      {{"alrededor", "de", "30"}, false, "alrededor de", 1},
      {{"sin", "casa"}, false, "", 0},
      {{"darse", "cuenta", "de", "algo"}, true, "darse cuenta de", 2},
  };
  for (const Caso& c : casos) {
    prueba::OracionEspanolaDePrueba o;
    for (const std::string& f : c.fichas) o.Palabra(f, {});
    // The outputs start with values no row expects, so the "sin casa" row passes only if a failed
    // search resets them to "" and 0.
    std::string expresion = "x";
    int32_t palabras = -1;
    bool plural = false;
    bool femenino = false;
    TResultadoDeExpresion resultado;
    const bool hallada = BuscarExpresionMultipalabra(
        dic_->Contexto(), c.fichas[0].c_str(), 0, kBuscarPalabraPrimero, o.Estado()->FichasDeTrabajo, 1,
        expresion, palabras, c.verbos, 0, plural, femenino, &resultado);
    EXPECT_EQ(hallada, *c.expresion != '\0') << c.fichas[0] << " " << c.fichas[1];
    EXPECT_EQ(expresion, c.expresion) << c.fichas[0] << " " << c.fichas[1];
    EXPECT_EQ(palabras, c.palabras) << c.fichas[0] << " " << c.fichas[1];
    // In the first row the comma stands after "sin embargo", outside the expression, so it does
    // not count as skipped.
    EXPECT_EQ(resultado.ComasSaltadas, 0);
  }
}

TEST_F(MultiWordSearch, VerbsOnlyWhenAdmittedAndNoOverlongWord) {
  ASSERT_TRUE(dic_->Abierto());
  prueba::OracionEspanolaDePrueba o;
  for (const char* f : {"darse", "cuenta", "de"}) o.Palabra(f, {});
  std::string expresion;
  int32_t palabras = 0;
  bool plural = false;
  bool femenino = false;
  // These are the opening words of the table's last row, now with verbs not admitted. The result
  // is not checked, because only the verb expression is ruled out here.
  BuscarExpresionMultipalabra(dic_->Contexto(), "darse", 0, kBuscarPalabraPrimero,
                              o.Estado()->FichasDeTrabajo, 1, expresion, palabras, false, 0, plural,
                              femenino);
  EXPECT_NE(expresion, "darse cuenta de");

  // One character over the limit. Verbs are admitted in this call, so that flag cannot be the
  // reason for the refusal.
  const std::string larga(kMaxPalabraDeExpresion + 1, 'a');
  EXPECT_FALSE(BuscarExpresionMultipalabra(dic_->Contexto(), larga.c_str(), 0, kBuscarPalabraPrimero,
                                           o.Estado()->FichasDeTrabajo, 1, expresion, palabras, true,
                                           0, plural, femenino));
  EXPECT_TRUE(expresion.empty());
  EXPECT_EQ(palabras, 0);
}

}  // namespace
}  // namespace parlino
