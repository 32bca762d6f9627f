// Small reading and word queries: the range rules of the getters, the
// subjunctive tenses, original positions under a merged current table and
// the tests the multi-word preprocessing asks of its word table.
#include <gtest/gtest.h>

#include <utility>

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/spanish_english/lexical/SmallReadingWordQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::LecturaDePrueba;
using prueba::OracionEspanolaDePrueba;

// Builds one word with three readings, the sentence state the getters read, and fills fields in
// the first reading only. The nonzero values matter: they let a real answer be told apart from the
// zero given for a bad position.
TEST(SmallReadingWordQueries, GettersAnswerZeroOutOfRange) {
  OracionEspanolaDePrueba o;
  const auto conCampos = [](TLecturaEsp& l) {
    l.MarcaDeTiempo = 1;
    l.EsFormaCompuesta = 1;
    l.ClaseDeMayusculas = 2;
    l.PalabrasAntes = 1;
    l.DesplazamientoDelVerbo = 3;
    // The value needs more than one byte: 0x102 is 258, and the getter is expected to give 258 -
    // 256 = 2.
    l.MarcaDeTramo = 0x102;
  };
  o.Palabra("ha", {{.Letra = 'J', .Ajustar = conCampos}, {.Letra = 'H'}, {.Letra = 'A'}});
  TRegGlobalEsp* e = o.Estado();
  EXPECT_EQ(TieneMarcaDeTiempoLectura(e, 0, 0), 1);
  EXPECT_EQ(EsFormaVerbalCompuestaDeLectura(e, 0, 0), 1);
  EXPECT_EQ(ObtenerClaseDeMayusculasDeLectura(e, 0, 0), 2);
  EXPECT_EQ(ObtenerPalabrasAntesDeLectura(e, 0, 0), 1);
  EXPECT_EQ(ObtenerDesplazamientoDelVerboDeLectura(e, 0, 0), 3);
  EXPECT_EQ(ObtenerMarcaDeTramoDeLectura(e, 0, 0), 2) << "the low byte";
  // The only word is 0 and its readings are 0 to 2, so these pairs are a far and a just-past
  // reading, then a word before the table and one after it.
  for (auto [p, r] : {std::pair{0, 255}, {0, 3}, {-1, 0}, {1, 0}}) {
    EXPECT_EQ(TieneMarcaDeTiempoLectura(e, p, static_cast<uint8_t>(r)), 0);
    EXPECT_EQ(EsFormaVerbalCompuestaDeLectura(e, p, r), 0);
    EXPECT_EQ(ObtenerClaseDeMayusculasDeLectura(e, p, static_cast<uint8_t>(r)), 0);
    EXPECT_EQ(ObtenerDesplazamientoDelVerboDeLectura(e, p, static_cast<uint8_t>(r)), 0);
    EXPECT_EQ(ObtenerMarcaDeTramoDeLectura(e, p, r), 0);
  }
  EXPECT_EQ(ObtenerMarcaDeTramoDeLectura(e, 0, -1), 0);
}

TEST(SmallReadingWordQueries, SubjunctiveTenses) {
  // Running through every value also checks the neighbours of both subjunctive blocks: 5, 9, 14
  // and 18 must be false.
  for (int t = 0; t <= 21; ++t) {
    const bool subjuntivo = t == 6 || t == 7 || t == 8 || t == 15 || t == 16 || t == 17;
    EXPECT_EQ(EsTiempoSubjuntivo(static_cast<uint8_t>(t)), subjuntivo) << t;
  }
}

TEST(SmallReadingWordQueries, OriginalPositionOfAWordAfterAMergedExpression) {
  OracionEspanolaDePrueba o;
  o.Palabra("sin", {{.Letra = 'C', .PalabrasExtra = 1}});
  o.Palabra("embargo", {{.Letra = 'H'}});
  o.Palabra("vino", {{.Letra = 'J'}});
  TRegGlobalEsp* e = o.Estado();
  // Only the current table loses the entry. It now lists two words against the original three, so
  // "vino" is current 1 but original 2, and current 2 is past the end.
  e->TablaActual->BorrarEn(1);  // "embargo" is covered by "sin embargo"
  EXPECT_EQ(ObtenerPosicionInicialDePalabra(e, 0), 0);
  EXPECT_EQ(ObtenerPosicionInicialDePalabra(e, 1), 2);
  EXPECT_EQ(ObtenerPosicionInicialDePalabra(e, 2), -1);
}

// A word the current table holds ahead of its original place (a list put in
// before it) is found behind its current position; a list the original
// table never held has no original place.
TEST(SmallReadingWordQueries, OriginalPositionOfAWordThatMovedOnOrIsNew) {
  OracionEspanolaDePrueba o;
  o.Palabra("del", {{.Letra = 'G'}});
  o.Palabra("tren", {{.Letra = 'H'}});
  TRegGlobalEsp* e = o.Estado();
  TColeccion partida(1, 1);
  e->TablaActual->InsertarEn(1, &partida);  // "de" + "el": the article stands at 1 now
  EXPECT_EQ(ObtenerPosicionInicialDePalabra(e, 0), 0);
  EXPECT_EQ(ObtenerPosicionInicialDePalabra(e, 1), -1);
  // The inserted list pushed "tren" from 1 to 2, so its original place is lower than its current
  // one.
  EXPECT_EQ(ObtenerPosicionInicialDePalabra(e, 2), 1);
  EXPECT_EQ(ObtenerPosicionInicialDePalabra(e, 3), -1);
  // The table holds a pointer to the local list, which is destroyed before the sentence builder
  // declared above it. The entry has to come out first.
  e->TablaActual->BorrarEn(1);
}

TEST(SmallReadingWordQueries, WordTableTestsOfTheMultiWordPreprocessing) {
  OracionEspanolaDePrueba o;
  o.Palabra("muchas", {{.Letra = 'D', .PalabrasExtra = 1}, {.Letra = 'A', .Subcategoria = 3}});
  o.Palabra("gracias", {{.Letra = 'H'}});
  o.Palabra("lo", {{.Letra = 'J', .Ajustar = [](TLecturaEsp& l) { l.Clitico2 = 8; }}});
  TRegGlobalEsp* e = o.Estado();
  const TColeccion* tabla = e->TablaOriginal;
  EXPECT_FALSE(HayInterjeccionQueTerminaAntes(tabla, 0));
  EXPECT_FALSE(HayInterjeccionQueTerminaAntes(tabla, 1));
  // The interjection at 0 takes one extra word, so it covers 0 and 1 and ends right before 2.
  // Position 1 is still inside it.
  EXPECT_TRUE(HayInterjeccionQueTerminaAntes(tabla, 2));
  // A clitic in the second slot alone is enough.
  EXPECT_TRUE(TieneVerboConClitico(LecturasDePalabra(e, 2)));
  EXPECT_FALSE(TieneVerboConClitico(LecturasDePalabra(e, 0)));
  EXPECT_TRUE(UltimaPalabraTieneLetra(tabla, 'J', 0));
  EXPECT_FALSE(UltimaPalabraTieneLetra(tabla, 'J', 4));
  // The last word is "lo", with a J reading only; the A reading of "muchas" does not count.
  EXPECT_FALSE(UltimaPalabraEsAdjetivoDeClase(tabla));
  EXPECT_TRUE(PalabraOriginalTieneLetra(e, 0, 'A'));
  EXPECT_FALSE(PalabraOriginalTieneLetra(e, 7, 'A'));

  AnotarExpresionPendiente(LecturasDePalabra(e, 0), 77, 2, 7, 1, 0, 1);
  const TLecturaEsp* primera = LecturaDePalabra(e, 0, 0);
  EXPECT_EQ(primera->NotaDeExpresion, 1);
  EXPECT_EQ(primera->PosicionDeNota, 77);
  EXPECT_EQ(primera->PalabrasDeNota, 2);
  EXPECT_EQ(primera->PluralDeNota, 1);
  AnotarExpresionPendiente(nullptr, 1, 1, 1, 1, 1, 1);  // no readings: nothing

  TEntradaMemo* entrada = nullptr;
  // The macro binds the pointer by reference, so the comparison sees the value the call has just
  // stored in it.
  EXPECT_EQ(CrearEntradaMemoVacia(entrada), entrada);
  ASSERT_NE(entrada, nullptr);
  EXPECT_EQ(entrada->Tipo, 0);
  EXPECT_EQ(entrada->Resultado, nullptr);
  EXPECT_EQ(entrada->Firma, nullptr);
  // The entry belongs to the caller, who must delete it.
  delete entrada;
}

}  // namespace
}  // namespace parlino
