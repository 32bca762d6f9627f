// Number words: the run of number words read from a token, its texts, and
// the merge that keeps both token lists aligned.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/spanish_english/lexical/NumberWords.h"
#include "qtxpro/engine/spanish_english/lexical/TokenRules.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

// Copies the token texts into strings, in list order, so that a whole token list can be compared
// with one expected vector and a mismatch prints the words.
std::vector<std::string> Fichas(const TColeccion* lista) {
  std::vector<std::string> v;
  for (int32_t k = 0; k < lista->Count; ++k) v.emplace_back(TextoDe(FichaEn(lista, k)->Texto));
  return v;
}

// Every row reads from token 0 of a fresh sentence. A merge rewrites the token lists, so a shared
// sentence would carry one row's result into the next.
TEST(NumberWords, Runs) {
  struct Caso {
    std::vector<std::string> fichas;
    bool numero;
    const char* espanol;
    const char* ingles;
    std::vector<std::string> quedan;  // the token list afterwards
  };
  // A joining "y" counts only with a number after it: "veinte y tres" becomes one token, while in
  // "dos", "y" the run ends after "dos" and both tokens stay. The English text keeps a blank after
  // its last word; the Spanish text does not.
  const Caso casos[] = {
      {{"veinte", "y", "tres", "libros"}, true, "veinte y tres", "twenty three ",
       {"veinte y tres", "libros"}},
      {{"veintitr\xE9s"}, true, "veintitr\xE9s", "twenty three ", {"veintitr\xE9s"}},
      {{"veintid\xF3s"}, true, "veintid\xF3s", "twenty two ", {"veintid\xF3s"}},
      {{"veintis\xE9is"}, true, "veintis\xE9is", "twenty six ", {"veintis\xE9is"}},
      {{"Quince"}, true, "Quince", "fifteen ", {"Quince"}},
      {{"dieciocho"}, true, "dieciocho", "eighteen ", {"dieciocho"}},
      {{"diecis\xE9is"}, true, "diecis\xE9is", "sixteen ", {"diecis\xE9is"}},
      {{"diecicasa"}, false, "", "", {"diecicasa"}},
      {{"ochenta"}, true, "ochenta", "eighty ", {"ochenta"}},
      {{"ochentiuno"}, true, "ochentiuno", "eighty one ", {"ochentiuno"}},
      {{"un"}, false, "", "", {"un"}},
      {{"un", "mill\xF3n"}, true, "un mill\xF3n", "one million ", {"un mill\xF3n"}},
      {{"y", "dos"}, false, "", "", {"y", "dos"}},
      {{"dos", "y"}, true, "dos", "two ", {"dos", "y"}},
      {{"mil", "doscientos"}, true, "mil doscientos", "one thousand two hundred ",
       {"mil doscientos"}},
      {{"doscientos", "mil"}, true, "doscientos mil", "two hundred thousand ",
       {"doscientos mil"}},
      {{"casa"}, false, "", "", {"casa"}},
  };
  for (const Caso& c : casos) {
    prueba::OracionEspanolaDePrueba o;
    for (const std::string& f : c.fichas) o.Palabra(f, {});
    TRegGlobalEsp* e = o.Estado();
    // Both texts start with a leftover value because the rows that are not numbers expect empty
    // strings: the call has to clear its outputs even when it returns false.
    std::string espanol = "basura";
    std::string ingles = "basura";
    const std::string nombre = c.fichas.front();
    EXPECT_EQ(ConvertirNumeroEnPalabras(e, 0, espanol, ingles), c.numero) << nombre;
    EXPECT_EQ(espanol, c.espanol) << nombre;
    EXPECT_EQ(ingles, c.ingles) << nombre;
    EXPECT_EQ(Fichas(e->FichasDeTrabajo), c.quedan) << nombre;
    EXPECT_EQ(Fichas(e->Fichas), c.quedan) << nombre << ": the source list follows";
  }
}

TEST(NumberWords, ARunStartsAtTheGivenTokenAndKeepsItsSourceSpan) {
  prueba::OracionEspanolaDePrueba o;
  for (const char* f : {"Compr\xE9", "cuarenta", "y", "dos", "libros"}) o.Palabra(f, {});
  TRegGlobalEsp* e = o.Estado();
  // Taken before the merge, because afterwards index 3 no longer holds "dos": the five tokens
  // shrink to three. The merged token must end where "dos" ended in the source.
  const int32_t fin = FichaEn(e->Fichas, 3)->Fin;
  std::string espanol;
  std::string ingles;
  ASSERT_TRUE(ConvertirNumeroEnPalabras(e, 1, espanol, ingles));
  EXPECT_EQ(ingles, "forty two ");
  EXPECT_EQ(Fichas(e->Fichas), (std::vector<std::string>{"Compr\xE9", "cuarenta y dos", "libros"}));
  EXPECT_EQ(FichaEn(e->Fichas, 1)->Fin, fin);
  // Only three tokens are left by now, so a start index of 7 lies past the end and the call
  // returns false.
  EXPECT_FALSE(ConvertirNumeroEnPalabras(e, 7, espanol, ingles));
}

TEST(NumberWords, ARunThatWouldNotFitEndsAtTheLastWordThatFits) {
  prueba::OracionEspanolaDePrueba o;
  // 14 x "novecientos" (11 characters and a blank): the Spanish text fills
  // at the 9th word, the English one ("nine hundred " is 13) at the 7th.
  for (int k = 0; k < 14; ++k) o.Palabra("novecientos", {});
  TRegGlobalEsp* e = o.Estado();
  std::string espanol;
  std::string ingles;
  ASSERT_TRUE(ConvertirNumeroEnPalabras(e, 0, espanol, ingles));
  EXPECT_LE(espanol.size(), kMaxTextoDeNumero);
  EXPECT_LE(ingles.size(), kMaxTextoDeNumero);
  // Seven words of 13 characters give 91; an eighth would make 104. The text that fills first ends
  // the run for both, so the Spanish text stops at seven words too.
  EXPECT_EQ(ingles.size(), 7u * 13u);
  // Seven tokens merged into one take six entries away, so 14 become 8, in both lists alike.
  EXPECT_EQ(e->FichasDeTrabajo->Count, 14 - 6);
  EXPECT_EQ(e->Fichas->Count, 14 - 6);
  EXPECT_EQ(TextoDe(FichaEn(e->FichasDeTrabajo, 0)->Texto), espanol);
}

}  // namespace
}  // namespace parlino
