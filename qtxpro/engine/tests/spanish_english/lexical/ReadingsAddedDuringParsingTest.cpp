// Readings the parser adds to a word over the bundled dictionary: a verb's
// pronominal form and the "be about to" reading.
#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/spanish_english/lexical/ReadingsAddedDuringParsing.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingSelection.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/tests/spanish_english/lexical/BundledLexicalFixture.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionEspanolaDePrueba;

// Adds nothing to its base; it gives the suite its name, and the tests reach the dictionary
// through the inherited dic_.
class ReadingsAddedDuringParsing : public prueba::SuiteSobreDiccionarioEmpaquetado {};

TEST_F(ReadingsAddedDuringParsing, BeAboutToIsMadeOnceAndThenFound) {
  ASSERT_TRUE(dic_->Abierto());
  OracionEspanolaDePrueba o;
  o.Palabra("quiere", {{.Letra = 'J', .Subcategoria = 5, .Espanol = "querer", .Ingles = "want",
                        .Tiempo = 1, .Persona = 3}});
  TRegGlobalEsp* e = o.Estado();
  // The result is the index of the reading: 1, right after "want" at 0. The value 255 stands for
  // no reading, as the refused calls below show.
  const uint8_t hecha = AsegurarLecturaBeAboutTo(dic_->Contexto(), e, 0, 0);
  ASSERT_EQ(hecha, 1);
  const TLecturaEsp* l = LecturaDePalabra(e, 0, 1);
  EXPECT_STREQ(TextoDe(l->FormaInglesa), "be about to");
  // The Spanish form, part, subcategory and person match the reading it was made from, while the
  // English form is new.
  EXPECT_STREQ(TextoDe(l->FormaEspanola), "querer");
  EXPECT_EQ(l->ParteDeOracion, 9);
  EXPECT_EQ(l->Subcategoria, 5);
  EXPECT_EQ(l->Persona, 3);
  EXPECT_GT(l->PosicionInglesa, 0);
  // A repeated call returns the same index and adds no copy, so the count stays at 2.
  EXPECT_EQ(AsegurarLecturaBeAboutTo(dic_->Contexto(), e, 0, 0), 1) << "the second call finds it";
  EXPECT_EQ(ObtenerNumeroDeLecturas(e, 0), 2);
  EXPECT_EQ(AsegurarLecturaBeAboutTo(dic_->Contexto(), e, 1, 0), 255);

  OracionEspanolaDePrueba otra;
  otra.Palabra("quiere", {{.Letra = 'J', .Espanol = "querer", .Ingles = "want"}});
  // The word has one reading, so index 7 does not exist. The refusal must also leave the readings
  // as they were.
  EXPECT_EQ(AsegurarLecturaBeAboutTo(dic_->Contexto(), otra.Estado(), 0, 7), 255);
  EXPECT_EQ(ObtenerNumeroDeLecturas(otra.Estado(), 0), 1);
}

TEST_F(ReadingsAddedDuringParsing, PronominalReadingsComeAfterTheWordsOwn) {
  ASSERT_TRUE(dic_->Abierto());
  OracionEspanolaDePrueba o;
  o.Palabra("va", {{.Letra = 'J', .Subcategoria = 11, .Espanol = "ir", .Ingles = "go", .Tiempo = 1,
                    .Persona = 3}});
  TRegGlobalEsp* e = o.Estado();
  ASSERT_TRUE(AgregarLecturasPronominalesConSe(dic_->Contexto(), e, 0, 0, 0, 3, 0));
  // A lower bound, since the number of "irse" readings depends on the dictionary. It also stops
  // the test before the loop below could pass without checking a single reading.
  ASSERT_GE(ObtenerNumeroDeLecturas(e, 0), 2);
  EXPECT_STREQ(TextoDe(LecturaDePalabra(e, 0, 0)->FormaEspanola), "ir");
  for (int32_t r = 1; r < ObtenerNumeroDeLecturas(e, 0); ++r) {
    const TLecturaEsp* l = LecturaDePalabra(e, 0, r);
    EXPECT_STREQ(TextoDe(l->FormaEspanola), "irse");
    EXPECT_EQ(l->Persona, 3);
    EXPECT_EQ(l->ConPalabrasPrevias, 1);
  }
  // Two refusals: an otherwise identical call with 9 as its last argument, and a call for word 3
  // of a one-word sentence.
  EXPECT_FALSE(AgregarLecturasPronominalesConSe(dic_->Contexto(), e, 0, 0, 0, 3, 9));
  EXPECT_FALSE(AgregarLecturasPronominalesConSe(dic_->Contexto(), e, 3, 0, 0, 3, 0));
}

// The verb-reading selection of the type-26 pattern: an undecided "querer"
// with "se" and no "be about to" reading ends with one made and selected.
TEST_F(ReadingsAddedDuringParsing, TheVerbSelectionMakesBeAboutTo) {
  ASSERT_TRUE(dic_->Abierto());
  OracionEspanolaDePrueba o;
  // The verb starts with "want" as its only reading, so a second reading after the selection can
  // only have been made by it.
  o.Palabra("v", {{.Letra = 'J', .Subcategoria = 1, .Espanol = "querer", .Ingles = "want", .Tiempo = 1,
                   .Persona = 3, .Ajustar = [](TLecturaEsp& l) { l.SePronominal = 1; }}});
  o.Palabra("x", {{.Letra = 'H', .Subcategoria = 1, .GeneroDeForma = 1, .NumeroDeForma = 1}});
  TRegGlobalEsp* e = o.Estado();
  TNodoEsp* verbo = CrearNodoVerbo(e, 0, 255, 0);
  verbo->PersonaVerbo = 3;
  // The node starts on reading 0; ending on 1 shows that the selection also moved the node to the
  // new reading and did not just add it to the word.
  verbo->LecturaElegida = 0;
  TEleccionDeVerbo a;
  a.Verbo = verbo;
  a.TipoDeClausula = 26;
  EXPECT_TRUE(ElegirLecturaVerbalPorTipo(dic_->Contexto(), e, a));
  ASSERT_EQ(ObtenerNumeroDeLecturas(e, 0), 2);
  EXPECT_EQ(verbo->LecturaElegida, 1);
  EXPECT_STREQ(TextoDe(LecturaDePalabra(e, 0, 1)->FormaInglesa), "be about to");
  // The test hangs this node on no tree, so it frees the node itself, while the sentence state it
  // was created from is still alive.
  LiberarListaDeNodos(e, verbo);
}

}  // namespace
}  // namespace parlino
