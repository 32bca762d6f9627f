// The lexical pass over the bundled dictionary with number words, suffixes,
// proper names and quantities: what the word tables and both token lists
// hold afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/spanish_in/lexical/SpanishLexicalPass.h"
#include "qtxpro/engine/spanish_in/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_in/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_in/lexical/TokenRules.h"
#include "testing/engine/DictionaryFixture.h"

namespace parlino {
namespace {

// Runs short Spanish sentences through the lexical pass and checks the tokens and word readings
// that come out. Analizar drops the previous sentence, tokenizes the new text, takes off its final
// tokens, copies the list and runs the pass; the tests then query the state left in e_. The
// dictionary is shared by the suite, while the sentence state lasts only until the next Analizar
// or the end of the test, so a reading pointer must not be kept across either.
class LexicalPassReadings : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dic_ = new prueba::DiccionarioDePrueba(prueba::DiccionarioDePrueba::Empaquetado());
  }
  static void TearDownTestSuite() {
    delete dic_;
    dic_ = nullptr;
  }
  void TearDown() override { Liberar(); }

  TRegGlobalEsp* Analizar(const char* texto) {
    Liberar();
    e_ = CrearRegGlobalEsp(0);
    e_->Fichas = SepararEnPalabras(dic_->Contexto(), texto, '.', 0, e_->Pregunta, e_->Exclamacion,
                                   e_->DosPuntos, e_->SignoFinal);
    // The detached tokens form a list of their own, which has to be destroyed here. This comes
    // before the copy, so that neither token list carries them into the pass.
    TColeccion* finales = ApartarTokensFinales(e_->Fichas);
    DestruirListaDeTokens(finales);
    e_->FichasDeTrabajo = CopiarListaDeTokens(e_->Fichas);
    AnalizarLexicoEspanol(dic_->Contexto(), e_);
    return e_;
  }
  void Liberar() {
    if (e_ == nullptr) return;
    // Both token lists are destroyed while the record that points to them still exists.
    DestruirListaDeTokens(e_->Fichas);
    DestruirListaDeTokens(e_->FichasDeTrabajo);
    LiberarRegGlobalEsp(e_, 1);
  }
  std::vector<std::string> Fichas(const TColeccion* lista) {
    std::vector<std::string> v;
    for (int32_t k = 0; k < lista->Count; ++k) v.emplace_back(TextoDe(FichaEn(lista, k)->Texto));
    return v;
  }
  // A reading of word p with that English form and part of speech, or null.
  const TLecturaEsp* Con(int32_t p, char letra, const char* ingles) {
    for (int32_t r = 0; r < ObtenerNumeroDeLecturas(e_, p); ++r) {
      const TLecturaEsp* l = LecturaDePalabra(e_, p, r);
      // ParteDeOracion counts from 'A', so letter 'F' matches 5 and 'H' matches 7. The English
      // text must match exactly, trailing space included.
      if ('A' + l->ParteDeOracion == letra && std::string(TextoDe(l->FormaInglesa)) == ingles) return l;
    }
    return nullptr;
  }

  static prueba::DiccionarioDePrueba* dic_;
  TRegGlobalEsp* e_ = nullptr;
};
prueba::DiccionarioDePrueba* LexicalPassReadings::dic_ = nullptr;

TEST_F(LexicalPassReadings, NumberWordsAreOneTokenInBothLists) {
  ASSERT_TRUE(dic_->Abierto());
  Analizar("Compr\xE9 veinte y tres libros");
  // Five written words become three tokens, so the whole number sits at position 1 and "libros"
  // moves from 4 to 2.
  const std::vector<std::string> esperadas{"Compr\xE9", "veinte y tres", "libros"};
  EXPECT_EQ(Fichas(e_->Fichas), esperadas);
  EXPECT_EQ(Fichas(e_->FichasDeTrabajo), esperadas);
  ASSERT_EQ(ContarPalabrasDeTabla(e_), 3);
  EXPECT_NE(Con(1, 'A', "twenty three "), nullptr);
  EXPECT_NE(Con(1, 'F', "twenty three "), nullptr);

  Analizar("Son mil doscientos");
  EXPECT_NE(Con(1, 'A', "one thousand two hundred "), nullptr);
}

TEST_F(LexicalPassReadings, QuantitiesNamesAndDiminutives) {
  ASSERT_TRUE(dic_->Abierto());
  Analizar("Hay 5 millones de personas");
  const TLecturaEsp* cantidad = Con(1, 'A', "5 million");
  ASSERT_NE(cantidad, nullptr);
  EXPECT_EQ(cantidad->LongitudDeExpresion, 2);

  // An all-capitals word between lower-case words gets a name reading.
  Analizar("Vende IBM ordenadores");
  const TLecturaEsp* ibm = nullptr;
  for (int32_t r = 0; r < ObtenerNumeroDeLecturas(e_, 1); ++r) {
    const TLecturaEsp* l = LecturaDePalabra(e_, 1, r);
    // Con compares only the letter and the English, so the subcategory needs its own scan. Part 7
    // is letter 'H'.
    if (l->ParteDeOracion == 7 && l->Subcategoria == 5) ibm = l;
  }
  ASSERT_NE(ibm, nullptr);
  EXPECT_STREQ(TextoDe(ibm->FormaInglesa), "IBM");

  Analizar("Mi hermanito duerme");
  const TLecturaEsp* hermanito = nullptr;
  for (int32_t r = 0; r < ObtenerNumeroDeLecturas(e_, 1); ++r) {
    const TLecturaEsp* l = LecturaDePalabra(e_, 1, r);
    if (l->ParteDeOracion == 7 && l->GradoDiminutivo == 4) hermanito = l;
  }
  ASSERT_NE(hermanito, nullptr);
  // The reading carries the base noun as its Spanish form, not the diminutive that was written.
  EXPECT_STREQ(TextoDe(hermanito->FormaEspanola), "hermano");
}

}  // namespace
}  // namespace parlino
