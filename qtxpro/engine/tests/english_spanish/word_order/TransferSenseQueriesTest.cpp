/*
 * Checks, on hand-built sentences, the queries about a word's senses and the two routines that
 * carry agreement into a segment, the stretch between two "|" words. A test declares words with
 * their candidate senses through OracionDePrueba, takes the engine state from it and addresses
 * words and senses by index from 0. Edits made later through the state pointer or Sentido() act on
 * the same sentence, so a test can change one sense between two calls. The SegmentoDestino tests
 * inflect Spanish words and need the fixture dictionary, without which they are skipped; the
 * others pass a null context or none.
 */
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"

#include <gtest/gtest.h>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/english_spanish/word_order/TargetOrderQueries.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

TEST(TransferSenseQueries, LiteralReadingFollowsTheLettersOfMultiwordSenses) {
  OracionDePrueba o;
  o.Palabra("give", {{.Letra = 'K'}, {.Letra = 'K', .PalabrasExtra = 1}}, 'K', 0);
  o.Palabra("up", {{.Letra = 'C'}});
  o.Palabra("tea", {{.Letra = 'K'}, {.Letra = 'H', .PalabrasExtra = 1}}, 'K', 0);
  o.Palabra("party", {{.Letra = 'H'}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_FALSE(EsLecturaLiteral(e, 0)) << "a verb sense spans further words";
  EXPECT_TRUE(EsLecturaLiteral(e, 2)) << "only a noun sense spans further words";
  // Letters and senses stay as they were; a pending preselection alone is enough to turn the
  // literal reading down.
  e->AcepcionPreseleccionada[2] = kAcepcionPendiente;
  EXPECT_FALSE(EsLecturaLiteral(e, 2));
}

TEST(TransferSenseQueries, SegmentsTextsAndMarksOfSenses) {
  OracionDePrueba o;
  // Only sense 1 carries segment data: kind 3, position 7 and a count of 2. The senses around it
  // check that the word-level queries search past the first sense and are not reset by the last.
  o.Palabra("want", {{.Letra = 'K'},
                     {.Letra = 'H', .Ajustar = [](TRegAcepcion& r) {
                        r.ClaseDeSegmento = 3;
                        r.DatoDeSegmento = 7;
                        r.MarcaDeSegmento = 2;
                      }},
                     {.Letra = 'A', .Ajustar = [](TRegAcepcion& r) { r.ClaseDeSegmento = 0; }}});
  o.Palabra("\"", {{.Letra = 'N', .Traduccion = "Madrid", .Ingles = "\""}});
  o.Palabra("'", {{.Letra = 'N', .Traduccion = "MADRID", .Ingles = "'"}});
  TRegGlobalIng* e = o.Estado();

  EXPECT_EQ(ObtenerClaseDeSegmentoPalabra(e, 0), 3) << "a later sense of kind 0 does not count";
  EXPECT_EQ(ObtenerPosicionDeSegmentoPalabra(e, 0), 7);
  EXPECT_EQ(ObtenerNumeroDeSegmentosAcepcion(e, 0, 1), 2);
  // Word 1 exists but has no segment data, while 99 and -1 are out of range; all three get the
  // same answers. "None" is 0 for kind and count but -1 for the position.
  for (int32_t w : {1, 99, -1}) {
    EXPECT_EQ(ObtenerClaseDeSegmentoPalabra(e, w), 0) << w;
    EXPECT_EQ(ObtenerPosicionDeSegmentoPalabra(e, w), -1) << w;
    EXPECT_EQ(ObtenerNumeroDeSegmentosAcepcion(e, w, 0), 0) << w;
  }

  o.Sentido(0, 0).TextoPrevio.AssignPChar("que");
  o.Sentido(0, 0).TextoAnexo.AssignPChar("mucho");
  TTira t(1, 1);
  // Old text in the buffer shows that the getters replace what they find; with sense 9 they must
  // clear it, not leave the previous result.
  t.AssignPChar("viejo");
  ObtenerTextoPrevioAcepcion(e, 0, 0, t);
  EXPECT_STREQ(TextoDe(t), "que");
  ObtenerTextoAdicionalAcepcion(e, 0, 0, t);
  EXPECT_STREQ(TextoDe(t), "mucho");
  ObtenerTextoPrevioAcepcion(e, 0, 9, t);
  EXPECT_STREQ(TextoDe(t), "") << "emptied out of range";

  EXPECT_TRUE(EsAcepcionComilla(e, 1, 0));
  EXPECT_FALSE(EsAcepcionComillaDeCierre(e, 0, 0));
  EXPECT_FALSE(EsAcepcionComilla(e, 1, 5));
  // A capital counts only when lower case follows: "Madrid" passes, "MADRID" does not.
  EXPECT_TRUE(EsTraduccionConMayuscula(e, 1, 0));
  EXPECT_FALSE(EsTraduccionConMayuscula(e, 2, 0)) << "all capitals";

  EXPECT_EQ(ObtenerPalabraAsociadaPrimeraAcepcion(e, 0), -1);
  PonerPalabraAsociadaPrimeraAcepcion(e, 0, 2);
  EXPECT_EQ(ObtenerPalabraAsociadaPrimeraAcepcion(e, 0), 2);
  EXPECT_EQ(ObtenerPalabraAsociadaPrimeraAcepcion(e, 40), -1);

  int32_t persona = 0;
  int32_t tiempo = 0;
  // The first call stores option 2, person 3, tense 1. The second changes the option to 1, but its
  // person 255 means "leave alone", and its tense 9 is dropped along with it.
  PonerOpcionTenerPrimeraAcepcion(e, 0, 2, 3, 1);
  PonerOpcionTenerPrimeraAcepcion(e, 0, 1, 255, 9);
  EXPECT_EQ(ObtenerOpcionTenerPrimeraAcepcion(e, 0, persona, tiempo), 1);
  EXPECT_EQ(persona, 3) << "person 255 keeps person and tense";
  EXPECT_EQ(tiempo, 1);
}

TEST(TransferSenseQueries, CompoundPrepositionLeavesTheWordsAsTheyWere) {
  // "in front of" joined reads as a preposition; "ice cream" joined is a noun.
  for (const char letra : {'G', 'H'}) {
    OracionDePrueba o;
    // Sense 1 spans two further words, so it covers all of "in front of"; sense 0 covers "in"
    // alone and can't be a compound.
    o.Palabra("in", {{.Letra = 'G'}, {.Letra = letra, .PalabrasExtra = 2}});
    o.Palabra("front", {{.Letra = 'H'}});
    o.Palabra("of", {{.Letra = 'G'}});
    TRegGlobalIng* e = o.Estado();
    // Trying the joined reading must leave no trace, whether the answer is yes or no: the word
    // count and the open letter of word 0 are compared after the call.
    const int32_t palabras = ContarPalabrasDeOracion(e);
    EXPECT_FALSE(PuedeSerPreposicionCompuesta(nullptr, e, 0, 0)) << "a one-word sense";
    EXPECT_EQ(PuedeSerPreposicionCompuesta(nullptr, e, 0, 1), letra == 'G') << letra;
    EXPECT_EQ(ContarPalabrasDeOracion(e), palabras) << letra;
    EXPECT_EQ(e->LetraLexica[0], kLetraAbierta) << letra;
    EXPECT_FALSE(PuedeSerPreposicionCompuesta(nullptr, e, 5, 0));
  }
}

// "want | something |": the placeholder noun of the segment takes the
// agreement of the word that fills it.
TEST(TransferSenseQueries, PlaceholderAgreement) {
  struct Caso {
    int32_t clase;
    uint8_t genero;
    int32_t numero;
    uint8_t subcategoria;
    uint8_t generoFinal;
    uint8_t numeroFinal;
  };
  // 255 keeps the placeholder's own value. Case 1 turns class 7 into subcategory 6 and copies
  // gender 2 and number 2; case 2 changes only the subcategory, from 4 to 1; case 3 changes only
  // the gender, from 1 to 2.
  const Caso casos[] = {{7, 2, 2, 6, 2, 2}, {1, 255, 255, 1, 1, 1}, {255, 2, 255, 4, 2, 1}};
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra("want", {{.Letra = 'K', .Ajustar = [](TRegAcepcion& r) { r.MarcaDeSegmento = 1; }}});
    o.Palabra("|", {{.Letra = 'N', .Ingles = "|"}});
    o.Palabra("something", {{.Letra = 'H', .Subcategoria = 4, .Genero = 1, .Numero = 1,
                             .Ingles = "DUMMY"}});
    o.Palabra("|", {{.Letra = 'N', .Ingles = "|"}});
    TRegGlobalIng* e = o.Estado();
    // The bar list holds one segment, matching the count of 1 marked on the sense of "want".
    e->InicioDeSegmentos = 0;
    e->NumeroDeSegmentos = 1;
    PonerConcordanciaDeComodin(nullptr, e, 0, 0, c.clase, c.genero, c.numero);
    const TRegAcepcion& r = o.Sentido(2, 0);
    EXPECT_EQ(r.Subcategoria, c.subcategoria) << c.clase;
    EXPECT_EQ(r.Genero, c.generoFinal) << c.clase;
    EXPECT_EQ(r.Numero, c.numeroFinal) << c.clase;
  }

  // A segment of kind 1 opened before an adjective of the class fixes that
  // adjective's reading.
  {
    OracionDePrueba o;
    o.Palabra("want", {{.Letra = 'K', .Ajustar = [](TRegAcepcion& r) { r.MarcaDeSegmento = 1; }}});
    o.Palabra("|", {{.Letra = 'N', .Ingles = "|", .Ajustar = [](TRegAcepcion& r) { r.ClaseDeSegmento = 1; }}});
    // The adjective sense is second and its Complemento equals the class 7 passed below, so the
    // call must settle on letter 'A' and sense 1 instead of the adverb listed first.
    o.Palabra("fast", {{.Letra = 'C'}, {.Letra = 'A', .Complemento = 7}});
    o.Palabra("|", {{.Letra = 'N', .Ingles = "|"}});
    o.Estado()->NumeroDeSegmentos = 1;
    PonerConcordanciaDeComodin(nullptr, o.Estado(), 0, 0, 7, 255, 255);
    EXPECT_EQ(o.Estado()->LetraLexica[2], 'A');
    EXPECT_EQ(o.Estado()->AcepcionPreseleccionada[2], 1);
  }

  // A segment never closed, or a bar list shorter than the sense's segments:
  // nothing changes.
  for (uint8_t segmentos : {1, 0}) {
    OracionDePrueba o;
    o.Palabra("want", {{.Letra = 'K', .Ajustar = [](TRegAcepcion& r) { r.MarcaDeSegmento = 1; }}});
    o.Palabra("|", {{.Letra = 'N', .Ingles = "|"}});
    o.Palabra("something", {{.Letra = 'H', .Subcategoria = 4, .Ingles = "DUMMY"}});
    // With a count of 1 the closing bar is absent; with 0 both bars are there but the list is
    // empty.
    if (segmentos == 0) o.Palabra("|", {{.Letra = 'N', .Ingles = "|"}});
    o.Estado()->NumeroDeSegmentos = segmentos;
    PonerConcordanciaDeComodin(nullptr, o.Estado(), 0, 0, 7, 2, 2);
    // Class 7 would have given subcategory 6, as in the first case above, so 4 shows that the
    // placeholder was not touched.
    EXPECT_EQ(o.Sentido(2, 0).Subcategoria, 4) << int{segmentos};
  }
}

// Fixture for agreement in the target order. One sentence and one dictionary serve a whole test,
// so changes to a sense last until the test resets them.
class SegmentoDestino : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!dic_.Abierto()) GTEST_SKIP() << "libraries or fixture database not available";
  }
  // The target order is the source order with the given letters.
  void Orden(const char* letras) {
    // Position k comes from source word k with sense 0. Only the target letters are replaced, so a
    // test can alter the pattern while the words keep their own letters. The string needs one
    // letter per word.
    for (int32_t k = 0; letras[k] != '\0'; ++k) {
      e()->LetrasDestino[k] = letras[k];
      e()->OrigenDeDestino[k] = k;
      e()->AcepcionesDestino[k] = 0;
    }
    e()->InicioDeSegmentos = 0;
    e()->NumeroDeSegmentos = 1;
  }
  TRegGlobalIng* e() { return o_.Estado(); }

  prueba::DiccionarioDePrueba dic_;
  OracionDePrueba o_;
};

TEST_F(SegmentoDestino, TheAdjectiveAfterTheSegmentAgrees) {
  auto conSegmento = [](TRegAcepcion& r) { r.MarcaDeSegmento = 1; };
  o_.Palabra("ones", {{.Letra = 'A', .Traduccion = "unos", .Ajustar = conSegmento}});
  o_.Palabra("|", {{.Letra = 'N', .Ingles = "|"}});
  o_.Palabra("full", {{.Letra = 'A', .Traduccion = "lleno", .Subcategoria = 1}});
  o_.Palabra("of", {{.Letra = 'G', .Traduccion = "de"}});
  o_.Palabra("being", {{.Letra = 'K', .Traduccion = "ser"}});
  o_.Palabra("|", {{.Letra = 'N', .Ingles = "|"}});
  o_.Palabra("big", {{.Letra = 'A', .Traduccion = "grande"}});
  Orden("A|AGK|A");

  EXPECT_FALSE(ConcordarSegmentoDestino(dic_.Contexto(), e(), 6, 0, 2, 2)) << "no segments";
  // The last two arguments are number and gender: 2, 2 is feminine plural, hence "lleno" becomes
  // "llenas".
  EXPECT_TRUE(ConcordarSegmentoDestino(dic_.Contexto(), e(), 0, 0, 2, 2));
  EXPECT_STREQ(TraduccionDe(e(), 2), "llenas");

  // The word after the bar with segments of its own is not sent to itself.
  o_.Sentido(2, 0).MarcaDeSegmento = 1;
  // The call above left "llenas" here; the base form is restored so that an unchanged word can be
  // told from an inflected one.
  o_.Sentido(2, 0).Traduccion.AssignPChar("lleno");
  EXPECT_TRUE(ConcordarSegmentoDestino(dic_.Contexto(), e(), 2, 0, 2, 2));
  EXPECT_STREQ(TraduccionDe(e(), 2), "lleno");
  o_.Sentido(2, 0).MarcaDeSegmento = 0;

  // 'H' in place of 'G' breaks the adjective, preposition, verb pattern. The result is still true,
  // so true does not mean that a word was changed.
  Orden("A|AHK|A");
  o_.Sentido(2, 0).Traduccion.AssignPChar("lleno");
  EXPECT_TRUE(ConcordarSegmentoDestino(dic_.Contexto(), e(), 0, 0, 2, 2));
  EXPECT_STREQ(TraduccionDe(e(), 2), "lleno") << "not followed by a preposition and a verb";
  EXPECT_FALSE(ConcordarSegmentoDestino(dic_.Contexto(), e(), 30, 0, 2, 2));
}

// "red-and-blue flag(s)": both adjectives joined in the segment agree.
TEST_F(SegmentoDestino, BothJoinedAdjectivesOfTheSegmentAgree) {
  auto conSegmento = [](TRegAcepcion& r) { r.MarcaDeSegmento = 1; };
  o_.Palabra("flag", {{.Letra = 'H', .Traduccion = "bandera", .Ajustar = conSegmento}});
  o_.Palabra("|", {{.Letra = 'N', .Ingles = "|"}});
  o_.Palabra("red", {{.Letra = 'A', .Traduccion = "rojo", .Subcategoria = 1}});
  o_.Palabra("and", {{.Letra = 'B', .Traduccion = "y", .Subcategoria = 1}});
  o_.Palabra("blue", {{.Letra = 'A', .Traduccion = "azul", .Subcategoria = 1}});
  o_.Palabra("|", {{.Letra = 'N', .Ingles = "|"}});
  // Gender is feminine in both cases. "azul" has the same form in the feminine singular, so only
  // the plural "azules" proves that the second adjective is reached.
  const struct {
    uint8_t numero;
    const char* primero;
    const char* segundo;
  } casos[] = {{1, "roja", "azul"}, {2, "rojas", "azules"}};
  for (const auto& c : casos) {
    Orden("H|ABA|");
    // Both adjectives go back to their base form on every pass, since the first pass leaves "roja"
    // in the sense.
    o_.Sentido(2, 0).Traduccion.AssignPChar("rojo");
    o_.Sentido(4, 0).Traduccion.AssignPChar("azul");
    EXPECT_TRUE(ConcordarSegmentoDestino(dic_.Contexto(), e(), 0, 0, c.numero, 2));
    EXPECT_STREQ(TraduccionDe(e(), 2), c.primero);
    // The conjunction between the two adjectives must come through uninflected.
    EXPECT_STREQ(TraduccionDe(e(), 3), "y");
    EXPECT_STREQ(TraduccionDe(e(), 4), c.segundo);
  }
}

}  // namespace
}  // namespace parlino
