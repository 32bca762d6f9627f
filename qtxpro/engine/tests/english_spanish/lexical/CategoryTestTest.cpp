/*
 * Puts words of short built sentences through the main category query, its range, subject-field
 * and tense twins, and the word predicates about text, literal reading and verb forms. The answers
 * depend on shared state: the fixed letter, the preselected sense, the literal mark,
 * PermitirExpresiones, a forced tense and the query counter. Tests change one of these and ask
 * again, so the order of their steps matters. A yes is checked together with the sense index it
 * leaves in AcepcionEncontrada. Two tests compare a shortcut with the full routine over many
 * combinations, because both must give the same answer.
 */
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"

#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/CycleGuard.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestInRange.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestSteps.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

TEST(CategoryTest, OutsideTheSentenceOnlyASignAnswersAndEveryQueryCounts) {
  OracionDePrueba o;
  o.Palabra("dog", {{.Letra = 'H'}});
  TRegGlobalIng* e = o.Estado();
  // The sentence has one word, so these are the positions just before and just after it.
  for (int32_t p : {-1, 1}) {
    // Seeded so that the 0 read after the yes is known to be written by the query.
    e->AcepcionEncontrada = 7;
    EXPECT_TRUE(PuedeSerCategoria(nullptr, e, p, 'N', 0)) << p;
    EXPECT_EQ(e->AcepcionEncontrada, 0);
    EXPECT_FALSE(PuedeSerCategoria(nullptr, e, p, 'H', 0)) << p;
  }
  // Two positions with two queries each: refusals and positions outside the sentence count as
  // well.
  EXPECT_EQ(e->ContadorDeConsultas, 4);
}

TEST(CategoryTest, TheQueryAfterTwentyThousandWithoutACommitRaises) {
  OracionDePrueba o;
  o.Palabra("dog", {{.Letra = 'H'}});
  TRegGlobalIng* e = o.Estado();
  // One below the limit: the first query brings the counter to kMaxConsultas and is still served,
  // and the next one raises.
  e->ContadorDeConsultas = kMaxConsultas - 1;
  EXPECT_TRUE(PuedeSerCategoria(nullptr, e, 0, 'H', 0));  // the 20000th
  EXPECT_THROW(PuedeSerCategoria(nullptr, e, 0, 'H', 0), ExcepcionDeCiclado);
  // The twins count nothing.
  e->ContadorDeConsultas = kMaxConsultas;
  EXPECT_TRUE(PuedeSerCategoriaConCampoTematico(nullptr, e, 0, 'H', 255));
  EXPECT_TRUE(PuedeSerCategoriaEnRango(nullptr, e, 0, 'H', 0, 9));
  EXPECT_EQ(e->ContadorDeConsultas, kMaxConsultas);
}

// "take part in" as a noun idiom spanning two more words, and "take" as a
// one-word verb.
TEST(CategoryTest, AMultiwordSenseShadowsTheShorterReadingsUntilTheWordIsReadLiterally) {
  OracionDePrueba o;
  o.Palabra("take", {{.Letra = 'H', .PalabrasExtra = 2, .Ingles = "take part in"},
                     {.Letra = 'K', .Traduccion = "tomar", .Subcategoria = 1}});
  o.Palabra("part", {{.Letra = 'H'}});
  o.Palabra("in", {{.Letra = 'G'}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_TRUE(PuedeSerCategoria(nullptr, e, 0, 'H', 0));
  EXPECT_EQ(e->AcepcionEncontrada, 0);
  // The noun spans three words and the verb one, so the verb is hidden even though its letter
  // matches.
  EXPECT_FALSE(PuedeSerCategoria(nullptr, e, 0, 'K', 0));

  // The mark sits on the first sense but governs the whole word: the three-word noun drops out and
  // the verb at 1 becomes reachable.
  PonerLecturaLiteralPrimeraAcepcion(e, 0, 1);
  EXPECT_TRUE(PuedeSerCategoria(nullptr, e, 0, 'K', 0));
  EXPECT_EQ(e->AcepcionEncontrada, 1);
  EXPECT_FALSE(PuedeSerCategoria(nullptr, e, 0, 'H', 0)) << "only one-word senses when literal";

  // The literal mark is taken off first, so that the next two answers depend on
  // PermitirExpresiones alone.
  PonerLecturaLiteralPrimeraAcepcion(e, 0, 0);
  e->PermitirExpresiones = 0;
  EXPECT_TRUE(PuedeSerCategoria(nullptr, e, 0, 'K', 0));
  EXPECT_FALSE(PuedeSerCategoria(nullptr, e, 0, 'H', 0));
}

TEST(CategoryTest, TheEarliestOfEqualLongestSpansIsTheBestYetALaterOneOfThatSpanAnswers) {
  OracionDePrueba o;
  o.Palabra("kind", {{.Letra = 'H', .PalabrasExtra = 1, .Ingles = "kind of"},
                     {.Letra = 'A', .Subcategoria = 1},
                     {.Letra = 'C', .PalabrasExtra = 1, .Ingles = "kind of"}});
  o.Palabra("of", {{.Letra = 'G'}});
  TRegGlobalIng* e = o.Estado();
  // Sense 0 is the first with the longest span of two words, but sense 2 has the same span and is
  // not hidden by it. The one-word adjective is.
  EXPECT_TRUE(PuedeSerCategoria(nullptr, e, 0, 'C', 0));
  EXPECT_EQ(e->AcepcionEncontrada, 2);
  EXPECT_FALSE(PuedeSerCategoria(nullptr, e, 0, 'A', 0));
}

TEST(CategoryTest, AFixedWordAnswersOnlyForItsLetterAndPreselectedSense) {
  OracionDePrueba o;
  o.Palabra("runs", {{.Letra = 'H'},
                     {.Letra = 'K', .Tiempo = tiempo::kPresente},
                     {.Letra = 'K', .Ajustar = [](TRegAcepcion& r) { r.DeGerundio = 1; }}},
            'K', 1);
  o.Palabra("broken", {{.Letra = 'A', .Tiempo = tiempo::kParticipio}}, 'A', 0);
  TRegGlobalIng* e = o.Estado();
  EXPECT_TRUE(PuedeSerCategoria(nullptr, e, 0, 'K', 0));
  EXPECT_EQ(e->AcepcionEncontrada, 1);
  // Sense 2 is a gerund, but on a fixed word the other senses are not searched.
  EXPECT_FALSE(PuedeSerCategoria(nullptr, e, 0, 'M', 0)) << "the preselected sense is no gerund";
  EXPECT_FALSE(PuedeSerCategoria(nullptr, e, 0, 'H', 0));
  EXPECT_FALSE(PuedeSerCategoria(nullptr, e, 0, 'K', 3)) << "subcategory of the preselected sense";
  // Moving the preselection to the gerund turns both answers round: 'M' is now accepted and plain
  // 'K' refused.
  e->AcepcionPreseleccionada[0] = 2;
  EXPECT_TRUE(PuedeSerCategoria(nullptr, e, 0, 'M', 0));
  EXPECT_FALSE(PuedeSerCategoria(nullptr, e, 0, 'K', 0));
  // A preselected sense beyond the senses refuses, except that a verb fixed
  // on one counts as fixed on a multiword sense and is tested as open.
  e->AcepcionPreseleccionada[0] = 9;
  EXPECT_FALSE(PuedeSerCategoriaEnRango(nullptr, e, 0, 'C', 0, 255));
  EXPECT_TRUE(PuedeSerCategoria(nullptr, e, 0, 'K', 0));
  e->AcepcionPreseleccionada[0] = kAcepcionPendiente;  // tested like an open word
  EXPECT_TRUE(PuedeSerCategoria(nullptr, e, 0, 'K', 0));
  // With the choice pending the senses are searched again, and sense 1 is the first verb that is
  // not a gerund.
  EXPECT_EQ(e->AcepcionEncontrada, 1);

  // A participle may be read on a word fixed as a participial adjective.
  EXPECT_TRUE(PuedeSerCategoria(nullptr, e, 1, 'L', 0));
  EXPECT_EQ(e->AcepcionEncontrada, 0);
  EXPECT_FALSE(PuedeSerCategoriaEnRango(nullptr, e, 1, 'L', 0, 255)) << "the range twin does not fold";
  // The fold from adjective to verb holds for the participle letter alone; plain 'K' is still
  // refused on this word.
  EXPECT_FALSE(PuedeSerCategoria(nullptr, e, 1, 'K', 0));
}

// Before the full test an open word without a sense of the letter answers
// no at once. For every letter, on open and fixed words and with the
// participle read or not on an adjective, the answer and the sense found
// are the full test's, and a no leaves the sense found as it was.
TEST(CategoryTest, TheQuickNoAnswersAsTheFullTest) {
  OracionDePrueba o;
  o.Palabra("broken", {{.Letra = 'A', .Tiempo = tiempo::kParticipio}, {.Letra = 'H'}});
  o.Palabra(",", {{.Letra = 'C', .Ingles = ","}});
  o.Palabra("runs", {{.Letra = 'H'}, {.Letra = 'K', .Tiempo = tiempo::kPresente}}, 'K', 1);
  o.Palabra("(", {{.Letra = 'D', .Ingles = "("}});
  TRegGlobalIng* e = o.Estado();
  // Accepts every sense, so the two routines can differ only in how they treat letters, signs and
  // participles.
  const auto todas = [](const TRegAcepcion&, bool) { return true; };
  const std::string letras = "ABCDEFGHIJKLMN,";
  for (const bool participio : {false, true}) {
    for (const TLecturaDeSignos signos : {TLecturaDeSignos::kFueraDeOracion, TLecturaDeSignos::kSignos}) {
      const TReglasDeCategoria reglas{.participioSobreAdjetivo = participio, .signos = signos};
      // The words are 0 to 3, so -1 and 4 also cover both sides outside the sentence.
      for (int32_t p = -1; p <= 4; ++p) {
        for (const char letra : letras) {
          // No word here has that many senses. If 77 is still there after a no, the query left the
          // field alone, and setting it again before the second routine keeps the first result
          // from leaking into it.
          e->AcepcionEncontrada = 77;
          const bool rapida = ProbarCategoria(nullptr, e, p, letra, reglas, todas);
          const int32_t encontrada = e->AcepcionEncontrada;
          e->AcepcionEncontrada = 77;
          EXPECT_EQ(rapida, ProbarCategoriaCompleta(nullptr, e, p, letra, reglas, todas))
              << p << letra << participio;
          EXPECT_EQ(encontrada, e->AcepcionEncontrada) << p << letra << participio;
        }
      }
    }
  }
  // It has teeth: the open adjective answers no at once for a noun letter it
  // lacks, but not for 'L' when the participle is read on it; the fixed verb,
  // the comma and a sign are left to the full test.
  const TReglasDeCategoria conParticipio{.participioSobreAdjetivo = true};
  EXPECT_TRUE(SinAcepcionDeLaLetra(e, 0, 'C', conParticipio));
  EXPECT_TRUE(SinAcepcionDeLaLetra(e, 0, 'L', TReglasDeCategoria{}));
  EXPECT_FALSE(SinAcepcionDeLaLetra(e, 0, 'L', conParticipio));
  // A false here is not a yes to the category. It means that the quick check cannot rule the
  // letter out, here because the word has a noun sense, and the full test must decide.
  EXPECT_FALSE(SinAcepcionDeLaLetra(e, 0, 'H', conParticipio));
  EXPECT_FALSE(SinAcepcionDeLaLetra(e, 2, 'C', conParticipio));
  EXPECT_FALSE(SinAcepcionDeLaLetra(e, 1, ',', conParticipio));
  EXPECT_FALSE(SinAcepcionDeLaLetra(e, 3, 'N', conParticipio));
}

// The verb letter is answered from the record at hand: for plain, gerund and
// participle senses, with and without a forced tense on the word and with
// non-finite forms admitted or not, as the full routine answers.
TEST(CategoryTest, TheVerbLetterOnTheRecordAnswersAsTheFullRoutine) {
  const auto gerundio = [](TRegAcepcion& r) { r.DeGerundio = 1; };
  OracionDePrueba o;
  o.Palabra("runs", {{.Letra = 'K', .Tiempo = tiempo::kPresente},
                     {.Letra = 'K', .Tiempo = tiempo::kParticipio},
                     {.Letra = 'K', .Tiempo = tiempo::kPresente, .Ajustar = gerundio}});
  TRegGlobalIng* e = o.Estado();
  int admitidas = 0;
  // 255 stands for no forced tense; the other two values override the tense of the sense.
  for (const uint8_t forzado : {uint8_t{255}, tiempo::kParticipio, tiempo::kPresente}) {
    e->TiempoForzado[0] = forzado;
    for (const uint8_t noFinitas : {0, 1}) {
      e->AdmiteFormasNoFinitas = noFinitas;
      for (int32_t j = 0; j < 3; ++j) {
        const TRegAcepcion& r = AcepcionDePalabra(e, 0, j)->Registro();
        const bool completa = EsAcepcionAdmitidaComoVerbo(nullptr, e, 'K', j, 0);
        // One routine receives the record and the other looks the sense up by its index. A rule
        // changed in one of them must be changed in the other, or some combination here will
        // differ.
        EXPECT_EQ(detalle_categoria::EsAdmitidaComoVerbo(nullptr, e, 'K', r, j, 0), completa)
            << int{forzado} << ' ' << int{noFinitas} << ' ' << j;
        admitidas += completa ? 1 : 0;
      }
    }
  }
  // Both answers occur: the forced participle refuses even the present sense.
  EXPECT_GT(admitidas, 0);
  // Three forced tenses, two settings and three senses make 18 combinations. Fewer than 18
  // admitted means that at least one was refused, so the equality above is not met by a constant
  // answer.
  EXPECT_LT(admitidas, 18);
  e->TiempoForzado[0] = tiempo::kParticipio;
  e->AdmiteFormasNoFinitas = 0;
  EXPECT_FALSE(PuedeSerCategoria(nullptr, e, 0, 'K', 0));
  e->TiempoForzado[0] = 255;
  EXPECT_TRUE(PuedeSerCategoria(nullptr, e, 0, 'K', 0));
  EXPECT_EQ(e->AcepcionEncontrada, 0);
}

TEST(CategoryTest, AWordThatRefusesUntranslatedNounsTakesItsTranslatedNoun) {
  // Applied to the first sense only, yet it decides for the word: the translated noun that may be
  // taken instead is sense 1.
  auto sinNombres = [](TRegAcepcion& r) { r.AdmiteNombreSinTraduccion = 0; };
  for (int32_t sinTraduccion : {-1, -113}) {
    OracionDePrueba o;
    o.Palabra("bank", {{.Letra = 'H', .PosicionTraduccion = sinTraduccion, .Ajustar = sinNombres},
                       {.Letra = 'H', .Traduccion = "banco", .Subcategoria = 1}});
    TRegGlobalIng* e = o.Estado();
    EXPECT_TRUE(PuedeSerCategoria(nullptr, e, 0, 'H', 0));
    // The plain test counts only -1 as untranslated; the range twin also -113.
    EXPECT_EQ(e->AcepcionEncontrada, sinTraduccion == -1 ? 1 : 0) << sinTraduccion;
    // The range 0 to 255 admits both subcategories, so only the missing translation can push the
    // answer to sense 1.
    EXPECT_TRUE(PuedeSerCategoriaEnRango(nullptr, e, 0, 'H', 0, 255));
    EXPECT_EQ(e->AcepcionEncontrada, 1) << sinTraduccion;
  }
}

TEST(CategoryTest, PunctuationAndSignReadings) {
  struct Caso {
    const char* texto;
    char letra;
    bool puede;
  };
  // Marks that end in a comma or in a quote and a space read as a comma, but a semicolon does not.
  // An opening parenthesis is a sign and a closing one is not.
  const Caso casos[] = {
      {",", ',', true},      {"...", ',', true},  {"!\",", ',', true}, {"?\" ", ',', true},
      {";", ',', false},     {"(", 'N', true},    {"|", 'N', true},    {"\x96", 'N', true},
      {"\x97", 'N', true},   {"\"", 'N', true},   {")", 'N', false},   {"-", 'N', true},
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra(c.texto, {{.Letra = 'D', .Ingles = "oh"}, {.Letra = 'C', .Ingles = c.texto}});
    TRegGlobalIng* e = o.Estado();
    EXPECT_EQ(PuedeSerCategoria(nullptr, e, 0, c.letra, 0), c.puede) << c.texto;
    if (c.puede) {
      // The two readings rest on different senses: the comma on sense 1, whose English is the mark
      // itself, and the sign on sense 0.
      EXPECT_EQ(e->AcepcionEncontrada, c.letra == ',' ? 1 : 0) << c.texto;
    }
    // The range twin takes only a sign sense as 'N'.
    if (c.letra == 'N') {
      EXPECT_FALSE(PuedeSerCategoriaEnRango(nullptr, e, 0, 'N', 0, 255)) << c.texto;
    }
  }
}

TEST(CategoryTest, SubjectFieldTwin) {
  OracionDePrueba o;
  o.Palabra("bank", {{.Letra = 'H', .Ajustar = [](TRegAcepcion& r) { r.CampoTematico = 4; }},
                     {.Letra = 'H', .Ajustar = [](TRegAcepcion& r) { r.CampoTematico = 9; }}});
  TRegGlobalIng* e = o.Estado();
  // Sense 0 has field 4 and is passed over, so the first match is sense 1. Further down, 255
  // accepts any field and therefore stops at sense 0.
  EXPECT_TRUE(PuedeSerCategoriaConCampoTematico(nullptr, e, 0, 'H', 9));
  EXPECT_EQ(e->AcepcionEncontrada, 1);
  EXPECT_FALSE(PuedeSerCategoriaConCampoTematico(nullptr, e, 0, 'H', 3));
  EXPECT_TRUE(PuedeSerCategoriaConCampoTematico(nullptr, e, 0, 'H', 255));
  EXPECT_EQ(e->AcepcionEncontrada, 0);
}

TEST(CategoryTest, TenseComparedTwinUsesTheForcedTenseOnAFixedWord) {
  OracionDePrueba o;
  o.Palabra("went", {{.Letra = 'K', .Tiempo = tiempo::kPreterito}}, 'K', 0);
  TRegGlobalIng* e = o.Estado();
  // The last argument is the direction of the comparison: 1 asks for a later tense number than the
  // one given, -1 for a smaller one and 0 for the same. The preterite is above 1 and not below 2.
  EXPECT_TRUE(PuedeSerCategoriaConTiempoComparado(nullptr, e, 0, 'K', 1, 1));
  EXPECT_FALSE(PuedeSerCategoriaConTiempoComparado(nullptr, e, 0, 'K', 2, -1));
  // The record stays preterite, but the forced present is what gets compared, and it is below 2.
  o.Forzar(0, tiempo::kPresente);
  EXPECT_TRUE(PuedeSerCategoriaConTiempoComparado(nullptr, e, 0, 'K', 2, -1));
  EXPECT_EQ(e->ContadorDeConsultas, 0);
}

// A word fixed on a letter with its sense still pending: only the senses of
// that letter set the span the scan asks for, so a multiword noun does not
// hide the verb.
TEST(CategoryTest, TenseComparedTwinMeasuresTheSpanOnTheFixedLetter) {
  OracionDePrueba o;
  o.Palabra("run", {{.Letra = 'K', .Tiempo = tiempo::kPresente}, {.Letra = 'H', .PalabrasExtra = 1}},
            'K', kAcepcionPendiente);
  o.Palabra("down", {{.Letra = 'C'}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_TRUE(PuedeSerCategoriaConTiempoComparado(nullptr, e, 0, 'K', tiempo::kPresente, 0));
  EXPECT_EQ(e->AcepcionEncontrada, 0);
}

TEST(CategoryTestInRange, ADecidedNounAnswersWithItsPreselectedSenseInTheRange) {
  OracionDePrueba o;
  o.Palabra("Paris", {{.Letra = 'H', .Subcategoria = 1},
                      {.Letra = 'H', .Subcategoria = 4},
                      {.Letra = 'H', .Subcategoria = 5}},
            'H', 2);
  o.Palabra("London", {{.Letra = 'H', .Subcategoria = 1}, {.Letra = 'H', .Subcategoria = 4}});
  o.Palabra("red", {{.Letra = 'A'}, {.Letra = 'H'}}, 'A', 0);
  TRegGlobalIng* e = o.Estado();
  EXPECT_TRUE(PuedeSerCategoriaEnRango(nullptr, e, 0, 'H', 4, 5));
  // Sense 1 also lies in the range and comes first, but a decided word answers with its
  // preselected sense. "London" is open, so there the search stops at sense 1.
  EXPECT_EQ(e->AcepcionEncontrada, 2);
  EXPECT_FALSE(PuedeSerCategoriaEnRango(nullptr, e, 0, 'H', 2, 3));
  EXPECT_TRUE(PuedeSerCategoriaEnRango(nullptr, e, 1, 'H', 4, 5));
  EXPECT_EQ(e->AcepcionEncontrada, 1);
  EXPECT_FALSE(PuedeSerCategoriaEnRango(nullptr, e, 1, 'H', 5, 4)) << "an empty range";
  // "red" has a noun sense too, but it is fixed as an adjective, and even the widest range does
  // not reopen it.
  EXPECT_FALSE(PuedeSerCategoriaEnRango(nullptr, e, 2, 'H', 0, 255));
  EXPECT_TRUE(PuedeSerCategoriaEnRango(nullptr, e, 3, 'N', 0, 0));
  EXPECT_EQ(e->ContadorDeConsultas, 0);
}

TEST(WordTests, EnglishFormsAndTokens) {
  OracionDePrueba o;
  o.Palabra("it", {{.Letra = 'F'}});
  o.Palabra("'s", {{.Letra = 'K', .Ingles = "'s"}});
  o.Palabra("don\x92t", {{.Letra = 'K', .Ingles = "don\x92t"}});
  o.Palabra("were", {{.Letra = 'K', .Ingles = "be"}});
  o.Palabra("still", {{.Letra = 'C'}});
  TRegGlobalIng* e = o.Estado();
  // The contraction "'s" is accepted as a form of "be" although its English text differs.
  EXPECT_TRUE(EsTextoInglesAcepcion(e, 1, 0, "be"));
  EXPECT_TRUE(EsTextoInglesAcepcion(e, 3, 0, "BE"));
  EXPECT_TRUE(EsTextoInglesAcepcion(e, 2, 0, "don't")) << "typographic apostrophe";
  EXPECT_FALSE(EsTextoInglesAcepcion(e, 3, 1, "be"));
  EXPECT_TRUE(EsAdverbioStillEvenOnlyJust(e, 4, 0));
  EXPECT_TRUE(PuedeSerAdverbioConTexto(nullptr, e, 4, "Still"));
  EXPECT_TRUE(EsTokenFormaDeBe(e, 3, 2));
  EXPECT_FALSE(EsTokenFormaDeBe(e, 3, 1));
  EXPECT_FALSE(EsTokenFormaDeBe(e, 3, 3));

  // "'s" absorbed into the word before: word 1 is now "don't", token 2.
  o.Absorber(1);
  TTira texto(1, 1);
  // Word and token numbers part here: after the absorption word 1 takes its text from token 2, and
  // "were" is word 2.
  ASSERT_TRUE(ObtenerTextoDeTokenPalabra(e, 1, texto));
  EXPECT_STREQ(texto.Data, "don\x92t");
  EXPECT_TRUE(EsTextoDeTokenPalabra(e, 2, "WERE"));
  texto.AssignPChar("kept");
  // Four words are left, 0 to 3, so word 4 fails, and a failed lookup must leave the caller's text
  // untouched.
  EXPECT_FALSE(ObtenerTextoDeTokenPalabra(e, 4, texto));
  EXPECT_STREQ(texto.Data, "kept");
  // A word outside the sentence gets the permissive answer, 1.
  EXPECT_EQ(AdmiteNombreSinTraduccionPrimeraAcepcion(e, 9), 1);
}

TEST(WordTests, CommonNounMarksFollowTheCommittedWords) {
  OracionDePrueba o;
  o.Palabra("John", {{.Letra = 'H', .Subcategoria = 5}});
  o.Palabra("likes", {{.Letra = 'K'}});
  o.Palabra("dogs", {{.Letra = 'H', .Subcategoria = 6}});
  o.Palabra("bills", {{.Letra = 'H', .Complemento = 8}});
  for (int32_t i = 0; i < 4; ++i) o.Confirmar(i, i == 1 ? 'K' : 'H', 0);
  // 9 is neither of the marks written, so the two places after the four words show that the
  // routine stops at the last word.
  std::array<uint8_t, 6> marcas{9, 9, 9, 9, 9, 9};
  MarcarSustantivosComunes(o.Estado(), marcas);
  // Only "dogs" is marked: subcategory 5, a verb and complement 8 all give 0.
  EXPECT_EQ(marcas, (std::array<uint8_t, 6>{0, 0, 1, 0, 9, 9}));
}

TEST(WordPredicates, OpenWordsAndLiteralReading) {
  OracionDePrueba o;
  o.Palabra("a", {{.Letra = 'I'}});
  o.Palabra("set", {{.Letra = 'K'}, {.Letra = 'H', .PalabrasExtra = 1}}, 'H', kAcepcionPendiente);
  o.Palabra("up", {{.Letra = 'C'}}, 'C', 0);
  o.Palabra("none", {});
  TRegGlobalIng* e = o.Estado();
  // An open word is undecided for any letter, even one that none of its senses has.
  EXPECT_TRUE(EsPalabraIndeterminada(e, 0, 'K'));
  // A word fixed on a letter but waiting for its sense is undecided for that letter or for '\0',
  // not for another.
  EXPECT_TRUE(EsPalabraIndeterminada(e, 1, 'H'));
  EXPECT_TRUE(EsPalabraIndeterminada(e, 1, '\0'));
  EXPECT_FALSE(EsPalabraIndeterminada(e, 1, 'K'));
  EXPECT_FALSE(EsPalabraIndeterminada(e, 2, '\0'));
  // An open letter left beyond the sentence must not count as a word: the position is checked as
  // well as the letter.
  e->LetraLexica[121] = kLetraAbierta;
  EXPECT_FALSE(EsPalabraIndeterminada(e, 121, '\0'));

  EXPECT_FALSE(EsLecturaLiteral(e, 1)) << "its choice is still pending";
  e->AcepcionPreseleccionada[1] = 1;
  EXPECT_FALSE(EsLecturaLiteral(e, 1)) << "a reading of its letter spans further words";
  EXPECT_TRUE(EsLecturaLiteral(e, 2));
  EXPECT_FALSE(EsLecturaLiteral(e, 3));
  PonerLecturaLiteralPrimeraAcepcion(e, 0, 1);
  EXPECT_TRUE(EsLecturaLiteral(e, 0));
}

TEST(WordPredicates, VerbalWords) {
  OracionDePrueba o;
  o.Palabra("go", {{.Letra = 'K'}, {.Letra = 'K', .Tiempo = tiempo::kPresente}});
  o.Palabra("run", {{.Letra = 'K'}, {.Letra = 'H'}});
  o.Palabra("none", {});
  TRegGlobalIng* e = o.Estado();
  // Any imperative mark but 0 makes a word verbal, the unset 255 too.
  EXPECT_TRUE(EsPalabraVerbal(e, 1));
  EXPECT_TRUE(EsPalabraVerbal(e, 2)) << "a word without senses has the mark 255";
  EXPECT_EQ(ObtenerModoImperativoPrimeraAcepcion(e, 2), 255);
  // With the marks at 0 the letters decide: "go" has only verb senses, while the noun sense of
  // "run" is enough to refuse it.
  o.Sentido(0, 0).ModoImperativo = 0;
  o.Sentido(1, 0).ModoImperativo = 0;
  EXPECT_TRUE(EsPalabraVerbal(e, 0)) << "every sense a verb";
  EXPECT_FALSE(EsPalabraVerbal(e, 1));
}

TEST(WordPredicates, VerbLettersFilterNonFiniteForms) {
  OracionDePrueba o;
  o.Palabra("x", {{.Letra = 'K', .Tiempo = tiempo::kPresente},
                  {.Letra = 'K', .Ajustar = [](TRegAcepcion& r) { r.DeGerundio = 1; }},
                  {.Letra = 'K', .Tiempo = tiempo::kParticipio},
                  {.Letra = 'K', .Tiempo = tiempo::kPreterito},
                  {.Letra = 'K', .Tiempo = tiempo::kFuturo}});
  TRegGlobalIng* e = o.Estado();
  struct Caso {
    char letra;
    std::array<bool, 5> admitida;
  };
  // Columns follow the senses: present, gerund, participle, preterite, future. 'L' admits the
  // preterite as well as the participle, and 'H' passes everything because the filter concerns the
  // verb letters and does not compare the letter of the sense.
  const Caso casos[] = {{'K', {true, false, false, true, true}},
                        {'M', {false, true, false, false, false}},
                        {'L', {false, false, true, true, false}},
                        {'H', {true, true, true, true, true}}};
  for (const Caso& c : casos) {
    for (int32_t j = 0; j < 5; ++j) {
      EXPECT_EQ(EsAcepcionAdmitidaComoVerbo(nullptr, e, c.letra, j, 0), c.admitida[j])
          << c.letra << j;
    }
  }
  // This switch lifts the refusal of the gerund at 1 and the participle at 2 for plain 'K'.
  e->AdmiteFormasNoFinitas = 1;
  EXPECT_TRUE(EsAcepcionAdmitidaComoVerbo(nullptr, e, 'K', 1, 0));
  EXPECT_TRUE(EsAcepcionAdmitidaComoVerbo(nullptr, e, 'K', 2, 0));
}

}  // namespace
}  // namespace parlino
