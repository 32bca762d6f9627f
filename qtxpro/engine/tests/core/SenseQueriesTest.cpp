/*
 * Checks the queries that judge a sense or search among the senses of a word, and the few setters
 * and list changes that go with them. Sentences are built with OracionDePrueba and the functions
 * get its state with a word index and mostly a sense index. A missing sense gives a neutral value,
 * and a write to it is dropped. Removing senses renumbers those that stay, so the choices kept in
 * the state must be moved along with them. The output order is read from two parallel tables, and
 * its entries count only up to the last output letter.
 */
#include "qtxpro/engine/core/SenseQueries.h"

#include <gtest/gtest.h>

#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

TEST(SenseQueries, GettersAnswerTheirNeutralValueOutOfRange) {
  OracionDePrueba o;
  o.Palabra("dog", {{.Letra = 'H', .Traduccion = "perro"}});
  TRegGlobalIng* e = o.Estado();
  // One sense past the end, one word past the end, and a negative index on each side.
  for (auto [i, j] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, -1}}) {
    EXPECT_EQ(ObtenerNumeroTraduccionAcepcion(e, i, j), 65535);
    EXPECT_EQ(ObtenerCategoriaAcepcion(e, i, j), 255);
    EXPECT_EQ(ObtenerComplementoAcepcion(e, i, j), 255);
    EXPECT_EQ(ObtenerClaseDeComplemento(e, i, j, 1), 255);
    // This one answers 0 where the general complement class answers 255, so the two cannot share a
    // test for a missing sense.
    EXPECT_EQ(ObtenerClaseDeComplemento3(e, i, j), 0);
    EXPECT_EQ(ObtenerModoDePersonaAcepcion(e, i, j), 0);
    EXPECT_FALSE(EsTraduccionAcepcion(e, i, j, "perro"));
    // A missing sense passes the letters test, so a true answer does not prove that there is one;
    // the stricter query below answers false.
    EXPECT_TRUE(TextoInglesSoloLetras(e, i, j));
    EXPECT_FALSE(EsAcepcionAlfabeticaSinTraduccion(e, i, j));
    TPalabrasCubiertas c;
    // Filled with 0 first, so finding 255 throughout proves that the call writes the whole array
    // even for a missing sense.
    c.fill(0);
    ObtenerPalabrasCubiertasAcepcion(e, i, j, c);
    for (uint8_t b : c) EXPECT_EQ(b, 255);
  }
  EXPECT_EQ(ObtenerReferenciaDeOrdenPrimeraAcepcion(e, 3), -1);
  EXPECT_EQ(ObtenerMarcaDeOrdenPrimeraAcepcion(e, 3), 255);
}

TEST(SenseQueries, SettersChangeOnlyExistingSenses) {
  OracionDePrueba o;
  o.Palabra("dog", {{.Letra = 'H', .Traduccion = "perro"}});
  o.Palabra("none", {});
  TRegGlobalIng* e = o.Estado();
  PonerGeneroAcepcion(e, 0, 1, 2);  // j equal to the number of senses
  PonerGeneroAcepcion(e, 1, 0, 2);  // a word without senses
  EXPECT_EQ(o.Sentido(0, 0).Genero, 0);
  PonerGeneroAcepcion(e, 0, 0, 2);
  PonerTraduccionAcepcion(e, 0, 0, "perrito");
  EXPECT_EQ(o.Sentido(0, 0).Genero, 2);
  // The comparison ignores case: the stored text is "perrito".
  EXPECT_TRUE(EsTraduccionAcepcion(e, 0, 0, "PERRITO"));
  PonerMarcaDeOrdenPrimeraAcepcion(e, 0, 10);
  // This setter gives way to a mark that is already 10, so the 1 is not stored.
  PonerMarcaDeOrdenLibrePrimeraAcepcion(e, 0, 1);
  EXPECT_EQ(ObtenerMarcaDeOrdenPrimeraAcepcion(e, 0), 10) << "a mark of 10 or 11 stays";
  // The plain setter does replace the 10. Once the mark is 0, the yielding setter can store its 1.
  PonerMarcaDeOrdenPrimeraAcepcion(e, 0, 0);
  PonerMarcaDeOrdenLibrePrimeraAcepcion(e, 0, 1);
  EXPECT_EQ(ObtenerMarcaDeOrdenPrimeraAcepcion(e, 0), 1);
}

TEST(SenseQueries, TranslationTests) {
  OracionDePrueba o;
  // One translation ends in a preposition, one begins with one, and the last is a single word, so
  // each test has a case that must fail or pass for its own reason.
  o.Palabra("think", {{.Letra = 'K', .Traduccion = "pensar en"},
                      {.Letra = 'K', .Traduccion = "de veras"},
                      {.Letra = 'K', .Traduccion = "creer"}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_TRUE(TerminaTraduccionEnPreposicion(e, 0, 0));
  EXPECT_FALSE(EmpiezaTraduccionConPreposicion(e, 0, 0));
  EXPECT_TRUE(EmpiezaTraduccionConPreposicion(e, 0, 1));
  EXPECT_TRUE(TraduccionDeVariasPalabras(e, 0, 0));
  EXPECT_FALSE(TraduccionDeVariasPalabras(e, 0, 2));
  // The ending is compared without regard to case: "NK" fits "think".
  EXPECT_TRUE(TerminaTextoInglesEn(e, 0, 0, "NK"));
  EXPECT_FALSE(TerminaTextoInglesEn(e, 0, 0, "think")) << "must be longer than the ending";
}

// A word the dictionary does not know, spelled with letters only: a measure
// noun the rules may count ("two thousand zlotys"). A figure, a sign or a
// translated sense is none.
TEST(SenseQueries, AnAlphabeticSenseWithoutTranslation) {
  OracionDePrueba o;
  // A position of -1 leaves the sense without a dictionary entry on that side.
  const int32_t sin = -1;
  o.Palabra("zlotys", {{.Letra = 'H', .PosicionInglesa = sin, .PosicionTraduccion = sin},
                       {.Letra = 'H', .Traduccion = "esloti"}});
  o.Palabra("x2", {{.Letra = 'H', .PosicionInglesa = sin, .PosicionTraduccion = sin}});
  o.Palabra("%", {{.Letra = 'H', .PosicionInglesa = sin, .PosicionTraduccion = sin}});
  // The translation position is negative but not -1, so the query cannot test for -1 alone.
  o.Palabra("Inc", {{.Letra = 'H', .PosicionInglesa = sin, .PosicionTraduccion = -113}});
  // The English text is emptied through Ajustar. A form with no characters holds nothing but
  // letters in a trivial sense, yet it must be refused.
  o.Palabra("blank", {{.Letra = 'H', .PosicionInglesa = sin, .PosicionTraduccion = sin,
                       .Ajustar = [](TRegAcepcion& r) { r.TextoIngles.AssignPChar(""); }}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_TRUE(EsAcepcionAlfabeticaSinTraduccion(e, 0, 0));
  EXPECT_FALSE(EsAcepcionAlfabeticaSinTraduccion(e, 0, 1)) << "it has a translation entry";
  EXPECT_FALSE(EsAcepcionAlfabeticaSinTraduccion(e, 1, 0)) << "a digit";
  EXPECT_FALSE(EsAcepcionAlfabeticaSinTraduccion(e, 2, 0)) << "a sign";
  EXPECT_TRUE(EsAcepcionAlfabeticaSinTraduccion(e, 3, 0)) << "declared not from the dictionary";
  EXPECT_FALSE(EsAcepcionAlfabeticaSinTraduccion(e, 4, 0)) << "an empty form";
}

TEST(SenseQueries, DeterminerClasses) {
  struct Caso {
    const char* texto;
    uint8_t modo;
    int32_t clase;
  };
  // The mode changes the class of the same text: "these" is 9 in mode 0 and 16 in mode 5, and
  // "hers" has a class in mode 5 alone. A text without a class gives -1, and the capital in "An"
  // does not matter.
  const Caso casos[] = {{"the", 0, 0},    {"An", 0, 1},          {"these", 0, 9},
                        {"these", 5, 16}, {"hers", 0, -1},       {"hers", 5, 22},
                        {"none", 0, 13},  {"those ones", 0, 17}, {"whatever", 5, -1}};
  for (const Caso& c : casos) {
    TTira t(1, 1);
    t.AssignPChar(c.texto);
    // 255 as the given class means none is known yet, so the class is worked out from the text.
    EXPECT_EQ(ClaseDeDeterminante(t, 255, c.modo), c.clase) << c.texto;
  }
  TTira t(1, 1);
  t.AssignPChar("the");
  EXPECT_EQ(ClaseDeDeterminante(t, 7, 0), 7) << "a given class wins";
}

TEST(SenseQueries, SearchesOverAWordsSenses) {
  OracionDePrueba o;
  // The order matters to the answers below: adverb senses sit at 1, 2 and 3, with one, no and two
  // extra words.
  o.Palabra("in front", {{.Letra = 'G'},
                         {.Letra = 'C', .PalabrasExtra = 1},
                         {.Letra = 'C'},
                         {.Letra = 'C', .PalabrasExtra = 2}});
  o.Palabra("front", {{.Letra = 'H'}});
  o.Palabra("of", {{.Letra = 'G'}});
  TRegGlobalIng* e = o.Estado();
  // Sense 1 has the right category but takes in an extra word, so the search passes over it and
  // stops at 2.
  EXPECT_EQ(BuscarAcepcionSimpleDeCategoria(e, 0, 'C'), 2);
  // A category that is not there also gives 0, which is a valid index too; here sense 0 is a G, so
  // a caller has to check the letter.
  EXPECT_EQ(BuscarAcepcionSimpleDeCategoria(e, 0, 'K'), 0);
  int32_t indice = -1;
  // The return value is the number of extra words, 2, and the index of the sense that has them, 3,
  // comes back through the last argument.
  EXPECT_EQ(ObtenerMayorExtensionDeCategoria(e, 0, 'C', indice), 2);
  EXPECT_EQ(indice, 3);
  // Sense 1 covers words 0 and 1, and the next word, "of", is a preposition. Sense 3 reaches word
  // 2 itself and has nothing after it.
  EXPECT_EQ(BuscarAdverbioCompuestoConPreposicion(e, 0), 1);
  // Two extra words stretch sense 3 over words 0 to 2, while sense 1 ends at word 1.
  EXPECT_TRUE(CubrePalabraAcepcion(e, 0, 3, 2));
  EXPECT_FALSE(CubrePalabraAcepcion(e, 0, 1, 2));
}

TEST(SenseQueries, RemovingMultiwordVerbsKeepsTheChoicesPointingAtTheSameSenses) {
  OracionDePrueba o;
  o.Palabra("give", {{.Letra = 'K', .PalabrasExtra = 1},
                     {.Letra = 'K'},
                     {.Letra = 'K', .PalabrasExtra = 1},
                     {.Letra = 'H'}});
  o.Palabra("up", {{.Letra = 'C'}});
  TRegGlobalIng* e = o.Estado();
  // Both choices point at the noun, the last of four senses, with two multiword verbs before it.
  e->AcepcionElegida[0] = 3;
  e->AcepcionPreseleccionada[0] = 3;
  QuitarVerbosCompuestos(e, 0);
  ASSERT_EQ(AcepcionesDePalabra(e, 0)->Count, 2);
  // Senses 0 and 2 are gone, so index 3 drops by two. Left at 3 it would point past the two senses
  // that remain.
  EXPECT_EQ(e->AcepcionElegida[0], 1);
  EXPECT_EQ(e->AcepcionPreseleccionada[0], 1);
  EXPECT_EQ(o.Sentido(0, 1).Letra(), 'H');

  // A word with no chosen sense keeps none.
  OracionDePrueba sinElegir;
  sinElegir.Palabra("give", {{.Letra = 'K', .PalabrasExtra = 1}, {.Letra = 'K'}});
  sinElegir.Palabra("up", {{.Letra = 'C'}});
  TRegGlobalIng* s = sinElegir.Estado();
  // The mark for no choice is not an index. A sense is removed here as well, and lowering the mark
  // with the rest would turn it into something else.
  s->AcepcionElegida[0] = kSinAcepcion;
  QuitarVerbosCompuestos(s, 0);
  EXPECT_EQ(s->AcepcionElegida[0], kSinAcepcion);
}

TEST(SenseQueries, OutputOrderQueries) {
  OracionDePrueba o;
  TRegGlobalIng* e = o.Estado();
  // Two output letters make an output of two positions; the origin table is longer and may hold
  // leftovers beyond them.
  e->LetrasDestino[0] = 'H';
  e->LetrasDestino[1] = 'A';
  e->OrigenDeDestino[0] = 1;
  e->OrigenDeDestino[1] = 0;
  e->OrigenDeDestino[2] = 7;  // beyond the output letters
  EXPECT_EQ(ObtenerOrigenDeDestino(e, 1), 0);
  // The table does hold 7 at position 2, but there is no letter there, so the entry does not
  // count.
  EXPECT_EQ(ObtenerOrigenDeDestino(e, 2), -1);
  // The reverse question: word 1 went to output position 0. Word 7 is not found, because the
  // search ends with the letters too.
  EXPECT_EQ(BuscarDestinoDeOrigen(e, 1), 0);
  EXPECT_EQ(BuscarDestinoDeOrigen(e, 7), -1);
}

}  // namespace
}  // namespace parlino
