// Multi-word dictionary lookup: the contraction of a running text and the
// search for the longest expression over the bundled dictionary.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "common/RegistroPalabra.h"
#include "qtxpro/base/DatabaseFiles.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/spanish_english/lexical/MultiWordLookup.h"
#include "qtxpro/engine/spanish_english/lexical/SuffixStripping.h"
#include "qtxpro/engine/tests/spanish_english/lexical/BundledLexicalFixture.h"
#include "testing/FixtureDatabases.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

TEST(MultiWordLookup, ContractionsOfWholeWordsOnly) {
  // "puede el" and "dade el" end in the letters "de el" but not in the word "de", so they stay. "a
  // ella de el" contracts at its end alone, and a capital is kept: "De el" gives "Del".
  const std::pair<const char*, const char*> casos[] = {
      {"a pesar de el", "a pesar del"}, {"a el", "al"},          {"de ella", "de ella"},
      {"puede el", "puede el"},         {"de el y de el", "del y de el"},
      {"a ella de el", "a ella del"},   {"dade el", "dade el"},
      {"A el parecer", "Al parecer"},   {"De el mismo modo", "Del mismo modo"},
      {"Dade el", "Dade el"},
  };
  for (const auto& [antes, despues] : casos) {
    std::string t = antes;
    ContraerDeElAEl(t);
    EXPECT_EQ(t, despues) << antes;
  }
}

// A suite name of its own, and with it its own opening of the dictionary.
class MultiWordSearch : public prueba::SuiteSobreDiccionarioEmpaquetado {};

TEST_F(MultiWordSearch, LongestExpressionAfterAWord) {
  ASSERT_TRUE(dic_->Abierto());
  struct Caso {
    std::vector<std::string> fichas;
    bool verbos;
    const char* expresion;  // empty: none
    // Words taken after the first one, not the length of the expression: "a pesar de" gives 2 and
    // "sin embargo" gives 1. It is 0 when nothing is found.
    int32_t palabras;
  };
  const Caso casos[] = {
      {{"sin", "embargo", ",", "Juan"}, false, "sin embargo", 1},
      {{"a", "pesar", "de", "la", "lluvia"}, false, "a pesar de", 2},
      {{"Muchas", "gracias"}, false, "Muchas gracias", 1},
      {{"alrededor", "de", "30"}, false, "alrededor de", 1},
      {{"sin", "casa"}, false, "", 0},
      {{"darse", "cuenta", "de", "algo"}, true, "darse cuenta de", 2},
      // "Al" at the start of a sentence, split by the tokenizer.
      {{"A", "el", "parecer", ","}, false, "Al parecer", 2},
      // Conjunctions of several words, with the clause after them.
      {{"si", "bien", "es", "caro"}, false, "si bien", 1},
      {{"debido", "a", "que", "llueve"}, false, "debido a que", 2},
  };
  for (const Caso& c : casos) {
    prueba::OracionEspanolaDePrueba o;
    // The words get no readings, because the search works from the token list alone.
    for (const std::string& f : c.fichas) o.Palabra(f, {});
    // Starting values no row expects, so that "sin casa" passes only if a failed search itself
    // writes the empty text and 0.
    std::string expresion = "x";
    int32_t palabras = -1;
    bool plural = false;
    bool femenino = false;
    TResultadoDeExpresion resultado;
    // The first word goes in as text and the list is read from index 1, the token after it.
    const bool hallada = BuscarExpresionMultipalabra(
        dic_->Contexto(), c.fichas[0].c_str(), 0, kBuscarPalabraPrimero, o.Estado()->FichasDeTrabajo, 1,
        expresion, palabras, c.verbos, 0, plural, femenino, &resultado);
    EXPECT_EQ(hallada, *c.expresion != '\0') << c.fichas[0] << " " << c.fichas[1];
    EXPECT_EQ(expresion, c.expresion) << c.fichas[0] << " " << c.fichas[1];
    EXPECT_EQ(palabras, c.palabras) << c.fichas[0] << " " << c.fichas[1];
    // In the first row a comma follows "sin embargo"; it lies outside the expression and must not
    // be counted as skipped.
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
  // The result is not checked here, since a shorter expression without the verb would be a valid
  // find; what matters is that the verb expression is not the one returned.
  BuscarExpresionMultipalabra(dic_->Contexto(), "darse", 0, kBuscarPalabraPrimero,
                              o.Estado()->FichasDeTrabajo, 1, expresion, palabras, false, 0, plural,
                              femenino);
  EXPECT_NE(expresion, "darse cuenta de");

  // One letter over the limit. Verbs are admitted this time, so the refusal does not come from
  // that option, and the outputs must be emptied whatever the search before left in them.
  const std::string larga(kMaxPalabraDeExpresion + 1, 'a');
  EXPECT_FALSE(BuscarExpresionMultipalabra(dic_->Contexto(), larga.c_str(), 0, kBuscarPalabraPrimero,
                                           o.Estado()->FichasDeTrabajo, 1, expresion, palabras, true,
                                           0, plural, femenino));
  EXPECT_TRUE(expresion.empty());
  EXPECT_EQ(palabras, 0);
}

// The record lists, base forms and suffix analyses remembered are dropped
// when the user files change, by this program or by another, and a re-open with other
// user files does not see them; each search is remembered under its own
// options and text.
TEST(MultiWordSearchMemory, WhatIsAddedHereOrElsewhereIsFoundAtTheNextSearch) {
  // Declared first and kept to the end of the test, since the opening and adding below go through
  // the libraries it binds.
  prueba::DiccionarioDePrueba enlace;  // binds the libraries
  ASSERT_TRUE(enlace.Abierto());
  std::string patron = (std::filesystem::temp_directory_path() / "parlino-expresiones-XXXXXX").string();
  // mkdtemp writes the real name over the X's in the string itself, so from here on patron is the
  // path of the directory.
  ASSERT_NE(mkdtemp(patron.data()), nullptr);
  std::string otroPatron = (std::filesystem::temp_directory_path() / "parlino-expresiones-XXXXXX").string();
  ASSERT_NE(mkdtemp(otroPatron.data()), nullptr);
  const std::string base = fixtures::SmallDatabase().string() + "/";
  TArchivosDiccionario aqui;
  TArchivosDiccionario otro;
  // Two handles on the same base and the same user directory: otro plays the other program, whose
  // writes reach aqui through the files.
  ASSERT_TRUE(OpenDatabaseFiles(base, patron + "/", aqui));
  ASSERT_TRUE(OpenDatabaseFiles(base, patron + "/", otro));
  auto agregar = [](TArchivosDiccionario& c, const char* palabra, uint8_t parte) {
    TRegistroPalabra r;
    std::strncpy(r.Palabra, palabra, kMaxCaracteresPalabra);
    r.ParteDeLaOracion = parte;
    TRegistroPalabra* puntero = &r;
    return DictionaryLibrary.MeterAcepEspanol(&c, &puntero, 0) > 0;
  };
  auto diminutivos = [](TArchivosDiccionario& c, const char* texto) {
    std::vector<std::string> v;
    for (const TRegistroDeSufijo& r : AnalizarDiminutivo(&c, texto, false, false, 0))
      v.push_back(r.Registro.Palabra);
    return v;
  };
  const std::vector<std::string> ninguno;
  // Returns the base form, or "-" followed by whatever the output holds when there is none. A
  // failed lookup that left the output alone would show as "-x", so expecting "-" also checks that
  // it was cleared.
  auto singular = [](TArchivosDiccionario& c, const char* texto, bool plural = true) {
    std::string forma = "x";
    return FormaBaseEspanola(&c, texto, plural, false, forma) ? forma : "-" + forma;
  };
  // Three pairs, at 0, 2 and 4. The first two share "zelta", so their answers can be told apart by
  // the first word alone. The checks before each addition need the dictionary to hold none of
  // them.
  const std::vector<std::string> fichas{"krunda", "zelta", "blorga", "zelta", "flarpa", "zunda"};
  prueba::OracionEspanolaDePrueba o;
  for (const std::string& f : fichas) o.Palabra(f, {});
  // Searches from the word at desde, reading the list from the token after it; the empty string
  // means nothing was found.
  auto expresion = [&](TArchivosDiccionario& c, int32_t desde) {
    std::string hallada;
    int32_t palabras = 0;
    bool plural = false;
    bool femenino = false;
    BuscarExpresionMultipalabra(&c, fichas[desde].c_str(), 0, kBuscarPalabraPrimero, o.Estado()->FichasDeTrabajo,
                                desde + 1, hallada, palabras, false, 0, plural, femenino);
    return hallada;
  };

  // Asked twice, so that the second answer is the remembered one.
  for (int vez = 0; vez < 2; ++vez) {
    // These misses are remembered as well, and it is the remembered miss that the additions below
    // have to displace.
    EXPECT_EQ(singular(aqui, "blorges"), "-") << vez;
    EXPECT_EQ(diminutivos(aqui, "gundito"), ninguno) << vez;
    EXPECT_EQ(expresion(aqui, 0), "") << vez;
  }
  // This program's own writes.
  ASSERT_TRUE(agregar(aqui, "blorg", PartOfSpeech::Noun));
  ASSERT_TRUE(agregar(aqui, "gundo", PartOfSpeech::Noun));
  ASSERT_TRUE(agregar(aqui, "krunda zelta", PartOfSpeech::Noun));
  ASSERT_TRUE(agregar(aqui, "blorga zelta", PartOfSpeech::Noun));
  // "blorges" reaches "blorg" by losing "es", and "gundito" reaches "gundo" by changing its
  // ending. Both bases were added just above, so the earlier empty answers must be gone.
  EXPECT_EQ(singular(aqui, "blorges"), "blorg");
  EXPECT_EQ(diminutivos(aqui, "gundito"), std::vector<std::string>{"gundo"});
  // The same text asked without plurals, right after it was found with them: an answer remembered
  // by text alone would wrongly return "blorg".
  EXPECT_EQ(singular(aqui, "blorges", false), "-");
  EXPECT_EQ(expresion(aqui, 0), "krunda zelta");
  EXPECT_EQ(expresion(aqui, 2), "blorga zelta");

  // Another program's, once read in.
  EXPECT_EQ(singular(aqui, "flarpes"), "-");
  // Asked through aqui before otro writes, so that aqui holds remembered misses for these words
  // too.
  EXPECT_EQ(diminutivos(aqui, "tundito"), ninguno);
  EXPECT_EQ(expresion(aqui, 4), "");
  ASSERT_TRUE(agregar(otro, "flarp", PartOfSpeech::Noun));
  ASSERT_TRUE(agregar(otro, "tundo", PartOfSpeech::Noun));
  ASSERT_TRUE(agregar(otro, "flarpa zunda", PartOfSpeech::Noun));
  // aqui reads in what otro wrote and reports that something changed; the lookups that follow must
  // then search again instead of repeating the misses.
  EXPECT_TRUE(RefreshUserFiles(aqui));
  EXPECT_EQ(singular(aqui, "flarpes"), "flarp");
  EXPECT_EQ(diminutivos(aqui, "tundito"), std::vector<std::string>{"tundo"});
  EXPECT_EQ(expresion(aqui, 4), "flarpa zunda");

  // The same dictionary opened again with other user files.
  CloseDatabaseFiles(aqui);
  // The same object and the same base, with an empty user directory. Answers remembered for the
  // object or the base alone would still give "blorg", "gundo" and "krunda zelta", which now exist
  // only in the first directory.
  ASSERT_TRUE(OpenDatabaseFiles(base, otroPatron + "/", aqui));
  EXPECT_EQ(singular(aqui, "blorges"), "-");
  EXPECT_EQ(diminutivos(aqui, "gundito"), ninguno);
  EXPECT_EQ(expresion(aqui, 0), "");
  // Both handles are closed before their directories are removed.
  CloseDatabaseFiles(aqui);
  CloseDatabaseFiles(otro);
  std::error_code ignorado;
  // The overload with an error code does not throw, so a failed cleanup does not fail the test.
  std::filesystem::remove_all(patron, ignorado);
  std::filesystem::remove_all(otroPatron, ignorado);
}

}  // namespace
}  // namespace parlino
