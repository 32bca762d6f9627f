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
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishLexicalPass.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/lexical/TokenRules.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"
#include "qtxpro/engine/tests/spanish_english/lexical/BundledLexicalFixture.h"
#include "testing/engine/DictionaryFixture.h"

namespace parlino {
namespace {

class LexicalPassReadings : public prueba::PasadaLexicaEspanola {
 protected:
  // A reading of word p with that English form and part of speech, or null.
  const TLecturaEsp* Con(int32_t p, char letra, const char* ingles) {
    for (int32_t r = 0; r < ObtenerNumeroDeLecturas(e_, p); ++r) {
      const TLecturaEsp* l = LecturaDePalabra(e_, p, r);
      if ('A' + l->ParteDeOracion == letra && std::string(TextoDe(l->FormaInglesa)) == ingles) return l;
    }
    return nullptr;
  }

};

TEST_F(LexicalPassReadings, NumberWordsAreOneTokenInBothLists) {
  ASSERT_TRUE(dic_->Abierto());
  Analizar("Compr\xE9 veinte y tres libros");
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
  EXPECT_STREQ(TextoDe(hermanito->FormaEspanola), "hermano");
}

// "una" before a noun group it agrees with is the article, not "unir"; the
// verb stays before a group it disagrees with or a determiner. Asking leaves
// the word's selected reading alone.
TEST_F(LexicalPassReadings, UnirIsVetoedBeforeAnAgreeingNounGroup) {
  ASSERT_TRUE(dic_->Abierto());
  struct Caso {
    const char* oracion;
    bool verbo;
  };
  for (const Caso& c : {Caso{"una casa", false}, Caso{"una perros", true}, Caso{"una esa casa", true}}) {
    Analizar(c.oracion);
    int32_t unir = -1;
    for (int32_t r = 0; r < ObtenerNumeroDeLecturas(e_, 0); ++r) {
      if (LecturaTieneFormaEspanola(e_, 0, static_cast<uint8_t>(r), "unir")) unir = r;
    }
    ASSERT_GE(unir, 0) << c.oracion;
    ASSERT_TRUE(PalabraPuedeSerCategoria(dic_->Contexto(), e_, 0, 'I', 0)) << c.oracion;
    // The veto reads the noun group after the word as a test: the selection
    // its caller made among this word's readings stays as it was.
    e_->LecturaSeleccionada = static_cast<uint8_t>(unir);
    EXPECT_EQ(LecturaAdmitidaPorContexto(dic_->Contexto(), e_, 'J', 0, unir), c.verbo) << c.oracion;
    EXPECT_EQ(e_->LecturaSeleccionada, unir) << c.oracion;
    EXPECT_EQ(PalabraPuedeSerCategoria(dic_->Contexto(), e_, 0, 'J', 0), c.verbo) << c.oracion;
  }
}

// Restoring a sentence's readings for a new transfer takes back what the
// last transfer's rules marked on them, as saving them cleared it: a
// reflexive mark left behind made the next transfer say a reflexive pronoun.
TEST_F(LexicalPassReadings, RestoringTheReadingsClearsTheRuleMarks) {
  ASSERT_TRUE(dic_->Abierto());
  Analizar("Juan se lava las manos");
  TLecturaEsp* l = LecturaDePalabra(e_, 1, 0);
  ASSERT_NE(l, nullptr);
  l->MarcaDeRegla = 1;
  l->GerundioForzado = 1;
  l->TiempoVerbal = 21;
  RestaurarRasgosOriginalesDeLecturas(e_, 0);
  EXPECT_EQ(l->MarcaDeRegla, 0);
  EXPECT_EQ(l->GerundioForzado, 0);
  EXPECT_EQ(l->TiempoVerbal, l->Guardados.TiempoVerbal);
}

// A word's token text is the text of the token its readings were made for,
// also after a multi-word reading joined the words after it.
TEST_F(LexicalPassReadings, AWordsTokenTextIsItsOwnTokens) {
  ASSERT_TRUE(dic_->Abierto());
  Analizar("Llevaron a cabo el plan");
  std::string texto;
  ASSERT_TRUE(ObtenerTextoDeTokenDePalabra(e_, 0, texto));
  EXPECT_EQ(texto, "Llevaron");
  ASSERT_TRUE(ObtenerTextoDeTokenDePalabra(e_, 4, texto));
  EXPECT_EQ(texto, "plan");
  EXPECT_FALSE(ObtenerTextoDeTokenDePalabra(e_, 5, texto));
  EXPECT_EQ(texto, "");
}

// The article test takes a determiner adjective (demonstrative, quantity,
// possessive, undetermined, cardinal, number adjective) for article-like,
// and a qualifying adjective not.
TEST_F(LexicalPassReadings, DeterminerAdjectivesAreArticleLike) {
  ASSERT_TRUE(dic_->Abierto());
  Analizar("esta casa tiene tres ventanas grandes");
  EXPECT_TRUE(EsArticuloODeterminante(dic_->Contexto(), e_, 0, 0)) << "esta";
  EXPECT_TRUE(EsArticuloODeterminante(dic_->Contexto(), e_, 3, 0)) << "tres";
  EXPECT_FALSE(EsArticuloODeterminante(dic_->Contexto(), e_, 5, 0)) << "grandes";
}

// "las cosas" reads as article and noun or as clitic and verb (coser), one
// word either way; after "todas" the article is the expression's own when
// the next word can be its noun.
TEST_F(LexicalPassReadings, AnArticleHeldByAnExpressionStaysApartFromTheNextWord) {
  ASSERT_TRUE(dic_->Abierto());
  Analizar("Veo todas las cosas");
  EXPECT_EQ(Fichas(e_->FichasDeTrabajo), (std::vector<std::string>{"Veo", "todas", "las", "cosas"}));
  bool expresion = false;
  for (int32_t r = 0; r < ObtenerNumeroDeLecturas(e_, 1); ++r) {
    if (LecturaDePalabra(e_, 1, r)->LongitudDeExpresion == 1) expresion = true;
  }
  EXPECT_TRUE(expresion) << "todas las";
  Analizar("Veo las cosas");
  EXPECT_EQ(Fichas(e_->FichasDeTrabajo), (std::vector<std::string>{"Veo", "las cosas"}));
  Analizar("todos los odian");
  EXPECT_EQ(Fichas(e_->FichasDeTrabajo), (std::vector<std::string>{"todos", "los odian"}))
      << "before a verb that is no noun the article is the clitic";
}


// A form the first and third persons share reads as both, except for a verb
// of the third person only: existential "haber" ("había perros" is never
// "I had dogs") and the weather verbs. "haber" keeps its first person as
// "have" ("yo había comido").
TEST_F(LexicalPassReadings, AThirdPersonOnlyVerbHasNoFirstPersonReading) {
  ASSERT_TRUE(dic_->Abierto());
  for (const char* texto : {"Hab\xED" "a perros", "Hubiera perros", "Llov\xED" "a mucho"}) {
    Analizar(texto);
    bool tercera = false;
    bool primeraDeHave = false;
    for (int32_t r = 0; r < ObtenerNumeroDeLecturas(e_, 0); ++r) {
      const TLecturaEsp* l = LecturaDePalabra(e_, 0, r);
      if ('A' + l->ParteDeOracion != 'J') continue;
      if (l->Subcategoria == 3 || l->Subcategoria == 10) {
        EXPECT_EQ(l->Persona, 3) << texto;
        tercera = tercera || l->Persona == 3;
      } else if (l->Persona == 1) {
        primeraDeHave = true;
      }
    }
    EXPECT_TRUE(tercera) << texto;
    if (texto[0] == 'H') {
      EXPECT_TRUE(primeraDeHave) << texto;
    }
  }
}

}  // namespace
}  // namespace parlino
