/*
 * Asks, on small built sentences, whether a word can be read under a category letter plus one more
 * condition such as complement, class, attribute or usage rank, and then checks the restart of the
 * analysis. A word built with a letter and a sense number is fixed and the others are open, and
 * many expectations turn on that difference. Queries answer through their return value and through
 * AcepcionEncontrada in the shared state, which holds the index of the sense found. Tests change
 * that state between calls, so the order of the calls matters, and they often seed
 * AcepcionEncontrada to show whether a query wrote it.
 */
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"

#include <gtest/gtest.h>

#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

TEST(AttributeCategoryTests, AParticipleOrGerundAskedOfAFixedVerbIsDecidedByItsForm) {
  OracionDePrueba o;
  o.Palabra("broken", {{.Letra = 'K', .Tiempo = tiempo::kParticipio, .Complemento = 2}}, 'K', 0);
  o.Palabra("running", {{.Letra = 'K', .Tiempo = tiempo::kGerundio, .Complemento = 2,
                         .Ajustar = [](TRegAcepcion& r) { r.DeGerundio = 1; }}},
            'K', 0);
  TRegGlobalIng* e = o.Estado();
  // Both senses carry complement 2, equal to the type asked for, so only the verb form separates
  // the rows. "broken" says yes to 'L', the participle, and no to 'M', the gerund; it also refuses
  // plain 'K' although it is fixed on that letter.
  struct Caso {
    int32_t palabra;
    char letra;
    bool esperado;
  } casos[] = {{0, 'L', true}, {0, 'M', false}, {0, 'K', false},
               {1, 'M', true}, {1, 'L', false}};
  for (const Caso& c : casos) {
    // Reset for each row, so that a 0 found afterwards comes from this query and not from the row
    // before.
    e->AcepcionEncontrada = -1;
    EXPECT_EQ(PuedeSerCategoriaConTipo(nullptr, e, c.palabra, c.letra, 2), c.esperado)
        << c.palabra << c.letra;
    if (c.esperado) {
      EXPECT_EQ(e->AcepcionEncontrada, 0);
    }
  }
}

// "kind of" as a noun and as an adverb spanning one more word, "kind" as an
// adjective of one word.
TEST(AttributeCategoryTests, OnlyTheLongestSpanWinsWhileMultiwordSensesAreAllowed) {
  OracionDePrueba o;
  o.Palabra("kind", {{.Letra = 'A', .Complemento = 1},
                     {.Letra = 'C', .Complemento = 1, .PalabrasExtra = 1, .Ingles = "kind of"},
                     {.Letra = 'H', .PalabrasExtra = 1, .Ingles = "kind of"}});
  o.Palabra("of", {{.Letra = 'G'}});
  TRegGlobalIng* e = o.Estado();
  // The adjective spans one word while the adverb and the noun span two, so it is hidden although
  // its letter and complement match.
  EXPECT_FALSE(PuedeSerCategoriaConTipo(nullptr, e, 0, 'A', 1));
  EXPECT_TRUE(PuedeSerCategoriaConTipo(nullptr, e, 0, 'C', 1));
  EXPECT_EQ(e->AcepcionEncontrada, 1);
  // Without multiword senses the one-word adjective is the longest reading left, and both answers
  // turn round.
  e->PermitirExpresiones = 0;
  EXPECT_TRUE(PuedeSerCategoriaConTipo(nullptr, e, 0, 'A', 1));
  EXPECT_FALSE(PuedeSerCategoriaConTipo(nullptr, e, 0, 'C', 1));
}

TEST(AttributeCategoryTests, ANounAskedOfAnOpenWordPrefersASenseWithATranslation) {
  OracionDePrueba o;
  o.Palabra("bank", {{.Letra = 'H', .PosicionTraduccion = -113},
                     {.Letra = 'H', .Traduccion = "banco"},
                     {.Letra = 'H', .PosicionTraduccion = -1}},
            kLetraAbierta, kSinAcepcion);
  TRegGlobalIng* e = o.Estado();
  // With this mark at 0 the word refuses nouns without a translation, so the next query passes
  // over sense 0 and finds "banco" at 1.
  o.Sentido(0, 0).AdmiteNombreSinTraduccion = 0;
  EXPECT_TRUE(PuedeSerCategoriaConSubclase(nullptr, e, 0, 'H', 0));
  EXPECT_EQ(e->AcepcionEncontrada, 1);
  // The twins without the noun preference take the first noun.
  EXPECT_TRUE(PuedeSerCategoriaSinTipo(nullptr, e, 0, 'H', 9));
  EXPECT_EQ(e->AcepcionEncontrada, 0);
}

TEST(AttributeCategoryTests, ClassZeroIsAWildcardOnlyOnAnOpenWord) {
  OracionDePrueba o;
  o.Palabra("very", {{.Letra = 'C', .Ajustar = [](TRegAcepcion& r) { r.TipoPlural = 2; }}});
  o.Palabra("well", {{.Letra = 'C', .Ajustar = [](TRegAcepcion& r) { r.TipoPlural = 2; }}}, 'C',
            0);
  TRegGlobalIng* e = o.Estado();
  EXPECT_TRUE(PuedeSerCategoriaConSubclase(nullptr, e, 0, 'C', 0));
  // Both words have class 2. The fixed one is compared exactly, so 0 does not match it until its
  // own class becomes 0 further down.
  EXPECT_FALSE(PuedeSerCategoriaConSubclase(nullptr, e, 1, 'C', 0));
  EXPECT_TRUE(PuedeSerCategoriaConSubclase(nullptr, e, 1, 'C', 1)) << "an adverb's 1 takes 2";
  EXPECT_FALSE(PuedeSerCategoriaConSubclase(nullptr, e, 1, 'H', 2));
  o.Sentido(1, 0).TipoPlural = 0;
  EXPECT_TRUE(PuedeSerCategoriaConSubclase(nullptr, e, 1, 'C', 0));
  // Outside the sentence only the sign letter answers.
  EXPECT_TRUE(PuedeSerCategoriaConSubclase(nullptr, e, 5, 'N', 0));
  // The yes for a sign outside the sentence is not shared by the whole family: this twin refuses
  // the same position and letter.
  EXPECT_FALSE(PuedeSerCategoriaConSubcategoriaMayor(nullptr, e, 5, 'N', 0));
}

TEST(AttributeCategoryTests, AttributeMembersCompareTheirOwnField) {
  OracionDePrueba o;
  o.Palabra("give", {{.Letra = 'K', .Subcategoria = 2, .Ajustar = [](TRegAcepcion& r) {
                        r.AtributoIngles2 = 6;
                        r.AtributoTraduccion2 = 5;
                        r.IndicadoresIngles[3] = 1;
                        r.NumeroIngles = 4;
                      }}});
  TRegGlobalIng* e = o.Estado();
  // Attribute 2 exists on both sides of the sense, 6 in English and 5 in the translation. The same
  // question therefore succeeds here and fails on the translation side.
  EXPECT_TRUE(PuedeSerCategoriaConAtributo(nullptr, e, 0, 'K', 6, 2, TLadoDeAtributo::kIngles));
  EXPECT_FALSE(PuedeSerCategoriaConAtributo(nullptr, e, 0, 'K', 6, 2,
                                            TLadoDeAtributo::kTraduccion));
  EXPECT_FALSE(PuedeSerCategoriaConAtributo(nullptr, e, 0, 'K', 0, 3, TLadoDeAtributo::kIngles))
      << "no attribute 3";
  EXPECT_TRUE(PuedeSerCategoriaConAtributoIndexado(nullptr, e, 0, 'K', 3, 1));
  // Only index 3 was set to 1 above, so the same value asked at index 4 fails.
  EXPECT_FALSE(PuedeSerCategoriaConAtributoIndexado(nullptr, e, 0, 'K', 4, 1));
  EXPECT_TRUE(PuedeSerCategoriaConClase(nullptr, e, 0, 'K', 4));
  EXPECT_TRUE(PuedeSerVerboConCampoYTransitividad(nullptr, e, 0, 1, 3));
  EXPECT_FALSE(PuedeSerVerboConCampoYTransitividad(nullptr, e, 0, 0, 3));
  EXPECT_TRUE(PuedeSerVerboConModoYTransitividad(nullptr, e, 0, 1, 5));
  // Attribute 2 = 5 asks for a pronominal verb.
  EXPECT_FALSE(PuedeSerCategoriaConSubcategoriaMayor(nullptr, e, 0, 'K', 1));
  o.Sentido(0, 0).Pronominal = 1;
  EXPECT_TRUE(PuedeSerCategoriaConSubcategoriaMayor(nullptr, e, 0, 'K', 1));
  // The comparison is strict: subcategory 2 is greater than 1 but not greater than 2.
  EXPECT_FALSE(PuedeSerCategoriaConSubcategoriaMayor(nullptr, e, 0, 'K', 2));
}

TEST(AttributeCategoryTests, PersonSetsPickTheBestRankedAdjective) {
  OracionDePrueba o;
  o.Palabra("own", {{.Letra = 'A', .NivelDeUso = 5, .Complemento = 5},
                    {.Letra = 'A', .NivelDeUso = 2, .Complemento = 6},
                    {.Letra = 'A', .NivelDeUso = 1, .Complemento = 2}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_TRUE(PuedeSerCategoriaEnTiempoYPersona(nullptr, e, 0, 1, 255));
  // The complement filters before the rank decides. Sense 2 has the lowest NivelDeUso, 1, but its
  // complement 2 answers to the other set, so sense 1 with rank 2 wins here.
  EXPECT_EQ(e->AcepcionEncontrada, 1);
  EXPECT_TRUE(PuedeSerCategoriaEnTiempoYPersona(nullptr, e, 0, 2, 255));
  EXPECT_EQ(e->AcepcionEncontrada, 2);
  for (uint8_t d : {0, 4}) EXPECT_FALSE(PuedeSerCategoriaEnTiempoYPersona(nullptr, e, 0, d, 255));
  // 255 in the last place leaves that condition open; the same query with 3 there is refused.
  EXPECT_FALSE(PuedeSerCategoriaEnTiempoYPersona(nullptr, e, 0, 1, 3));
}

TEST(AttributeCategoryTests, TransitiveVerbReading) {
  OracionDePrueba o;
  o.Palabra("run", {{.Letra = 'K', .Subcategoria = 8, .NivelDeUso = 1},
                    {.Letra = 'K', .Subcategoria = 1, .NivelDeUso = 3},
                    {.Letra = 'H'}});
  o.Palabra("walk", {{.Letra = 'K', .Subcategoria = 5}});
  o.Palabra("dog", {{.Letra = 'H'}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_TRUE(PuedeSerVerboTransitivo(e, 0, 0));
  EXPECT_EQ(e->AcepcionEncontrada, 0);
  // Seeded to show that a refusal of this query writes -1 instead of keeping the earlier sense.
  e->AcepcionEncontrada = 7;
  EXPECT_FALSE(PuedeSerVerboTransitivo(e, 0, 1)) << "the best-ranked reading decides";
  EXPECT_EQ(e->AcepcionEncontrada, -1);
  // Subcategory 5 satisfies both 0 and 1, while the 8 of "run" satisfied only 0.
  EXPECT_TRUE(PuedeSerVerboTransitivo(e, 1, 0));
  EXPECT_TRUE(PuedeSerVerboTransitivo(e, 1, 1));
  EXPECT_FALSE(PuedeSerVerboTransitivo(e, 2, 1));
  EXPECT_EQ(e->AcepcionEncontrada, -1);
  // Fixing the word on sense 1 sets the ranking aside: subcategory 1 now answers although its rank
  // 3 is worse than the 1 of sense 0.
  e->LetraLexica[0] = 'K';
  e->AcepcionPreseleccionada[0] = 1;
  EXPECT_TRUE(PuedeSerVerboTransitivo(e, 0, 1));
  EXPECT_EQ(e->AcepcionEncontrada, 1);
}

TEST(AttributeCategoryTests, SimpleTestAndLookups) {
  OracionDePrueba o;
  o.Palabra("will", {{.Letra = 'K', .Traduccion = "querer", .Subcategoria = 1},
                     {.Letra = 'K', .Traduccion = "legar", .Subcategoria = 2,
                      .PosicionInglesa = -1},
                     {.Letra = 'H', .Traduccion = "voluntad", .Subcategoria = 2,
                      .Ajustar = [](TRegAcepcion& r) { r.NumeroConcordancia = 1; }}});
  TRegGlobalIng* e = o.Estado();
  e->AcepcionEncontrada = 9;
  EXPECT_TRUE(PuedeSerCategoriaSimple(e, 0, 'G', 0)) << "an open word answers true";
  // This yes names no sense, so a caller must not read AcepcionEncontrada after it on an open
  // word.
  EXPECT_EQ(e->AcepcionEncontrada, 9);
  EXPECT_EQ(ContarAcepciones(e, 0), 3);
  EXPECT_EQ(ContarAcepciones(e, 1), 0);
  EXPECT_EQ(BuscarAcepcionSinEntradaInglesa(e, 0), 1);
  // The comparison ignores case, and letter 0 accepts a sense of any letter. With 'H' the same
  // text fails because "legar" belongs to a verb.
  EXPECT_EQ(BuscarAcepcionPorTraduccion(e, 0, "LEGAR", 0), 1);
  EXPECT_EQ(BuscarAcepcionPorTraduccion(e, 0, "legar", 'H'), kSinAcepcion);
  EXPECT_EQ(BuscarAcepcionPorTraduccion(e, 3, "legar", 0), kSinAcepcion);
  int32_t j = -1;
  EXPECT_TRUE(BuscarAcepcionSustantivoPorNumero(e, 0, 1, j));
  EXPECT_EQ(j, 2);

  e->LetraLexica[0] = 'K';
  e->AcepcionPreseleccionada[0] = kAcepcionPendiente;
  // This query does not look at the verb form: a plain verb passes for 'M'. With the choice
  // pending it searches the senses and finds subcategory 2 at 1.
  EXPECT_TRUE(PuedeSerCategoriaSimple(e, 0, 'M', 2));
  EXPECT_EQ(e->AcepcionEncontrada, 1);
  EXPECT_EQ(BuscarAcepcionPorTraduccion(e, 0, "legar", 'K'), 1);
  e->AcepcionPreseleccionada[0] = 0;
  EXPECT_FALSE(PuedeSerCategoriaSimple(e, 0, 'K', 2));
  EXPECT_FALSE(PuedeSerCategoriaSimple(e, 0, 'H', 0));
  // Once a sense is preselected it is returned without comparing the text: sense 0 is "querer",
  // yet asking for "legar" gives 0.
  EXPECT_EQ(BuscarAcepcionPorTraduccion(e, 0, "legar", 'K'), 0) << "the preselected sense";
  EXPECT_EQ(BuscarAcepcionSinEntradaInglesa(e, 0), 0) << "a decided word";
}

TEST(AnalysisRestart, RestartAtTheSentenceStartOpensTheFirstLevel) {
  OracionDePrueba o;
  o.Palabra("dogs", {{.Letra = 'H'}});
  o.Palabra("bark", {{.Letra = 'K'}});
  TRegGlobalIng* e = o.Estado();
  ReiniciarAnalisis(nullptr, e, 1);  // saves the clause-start checkpoint
  // Depth 0 is the case under test: the restart has to open level 1 itself, starting at word 0.
  e->ProfundidadDeClausula = 0;
  e->AlInicioDeOracion = 1;
  o.Confirmar(0, 'H', 0);
  e->PalabraActual = 1;
  // Taken after the commit, so the later comparison shows that the restart advances the counter
  // and does not put back the saved value.
  const int32_t antes = e->ContadorDeConfirmaciones;
  EXPECT_EQ(RestaurarInicioDeAnalisis(nullptr, e), 1);
  EXPECT_EQ(e->PalabraActual, 0);
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "");
  EXPECT_EQ(e->AlInicioDeOracion, 1);
  EXPECT_GE(e->ProfundidadDeClausula, 1);
  EXPECT_EQ(e->NivelesDeClausula[1].InicioDeClausula, 0);
  EXPECT_GT(e->ContadorDeConfirmaciones, antes);
  EXPECT_EQ(e->PuntosDeControl[kPuntoDeInicioDeAnalisis].PalabraActual, 0);
}

TEST(AnalysisRestart, EnglishEntryPositionOfASense) {
  OracionDePrueba o;
  o.Palabra("dogs", {{.Letra = 'H', .PosicionInglesa = -113}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(ObtenerPosicionInglesaAcepcion(e, 0, 0), -113);
  // A sense or a word that does not exist gives 0, which callers can tell apart from the negative
  // positions.
  EXPECT_EQ(ObtenerPosicionInglesaAcepcion(e, 0, 1), 0);
  EXPECT_EQ(ObtenerPosicionInglesaAcepcion(e, -1, 0), 0);
}

}  // namespace
}  // namespace parlino
