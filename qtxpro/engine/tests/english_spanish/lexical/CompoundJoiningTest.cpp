// The joins of runs of capitals, numbers and hyphenated pairs into one noun
// sense, and the percent sign's recoding, on hand-built word lists.
#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/lexical/CompoundJoining.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

constexpr int32_t kLiteral = -113;

const TColeccion* Lista(TRegGlobalIng* e, int32_t i) {
  return static_cast<const TColeccion*>(e->LecturasPorPalabra->ObtenerEn(static_cast<uint16_t>(i)));
}

const TRegAcepcion& Sentido(TRegGlobalIng* e, int32_t i, int32_t j) {
  return static_cast<const TAcepcion*>(Lista(e, i)->ObtenerEn(static_cast<uint16_t>(j)))
      ->Registro();
}

std::string Texto(const TTira& t) { return t.Data == nullptr ? "" : t.Data; }

// Only a "%" noun of subcategory 1 that is not the dictionary's own becomes
// subcategory 5; a dictionary sense beside it does not hold it back.
TEST(CompoundJoining, PercentSignNotFromTheDictionaryIsRecoded) {
  OracionDePrueba o;
  o.Palabra("%", {{.Letra = 'H', .Subcategoria = 1},
                  {.Letra = 'H', .Subcategoria = 1, .PosicionInglesa = kLiteral},
                  {.Letra = 'H', .Subcategoria = 1, .PosicionInglesa = -1},
                  {.Letra = 'H', .Subcategoria = 2, .PosicionInglesa = kLiteral},
                  {.Letra = 'A', .Subcategoria = 1, .PosicionInglesa = kLiteral}});
  o.Palabra("off", {{.Letra = 'H', .Subcategoria = 1, .PosicionInglesa = kLiteral}});
  TRegGlobalIng* e = o.Estado();
  RecodificarPorcentaje(const_cast<TColeccion*>(Lista(e, 0)));
  RecodificarPorcentaje(const_cast<TColeccion*>(Lista(e, 1)));
  const uint8_t esperadas[] = {1, 5, 5, 2, 1};
  for (int32_t j = 0; j < 5; ++j) EXPECT_EQ(Sentido(e, 0, j).Subcategoria, esperadas[j]) << j;
  EXPECT_EQ(Sentido(e, 1, 0).Subcategoria, 1);
}

// "UN 1960s": a run of capitals and a decade joins into one plural noun in
// capitals on the run's first word; the words themselves stay.
TEST(CompoundJoining, CapitalsAndADecadeMakeOnePluralNoun) {
  OracionDePrueba o;
  o.Palabra("UN", {{.Letra = 'H', .PosicionInglesa = kLiteral}});
  o.Palabra("1960s", {{.Letra = 'H', .PosicionInglesa = kLiteral}});
  TRegGlobalIng* e = o.Estado();
  UnirSecuenciaEnCompuesto(e);
  ASSERT_EQ(Lista(e, 0)->Count, 2);
  EXPECT_EQ(Lista(e, 1)->Count, 1);
  const TRegAcepcion& r = Sentido(e, 0, 1);
  EXPECT_EQ(Texto(r.TextoIngles), "UN 1960S");
  EXPECT_EQ(Texto(r.Traduccion), "UN 1960S");
  EXPECT_EQ(r.PalabrasExtra, 1);
  EXPECT_EQ(r.Numero, 2);
  EXPECT_EQ(r.Subcategoria, 1);
  EXPECT_EQ(r.PosicionInglesa, kLiteral);
}

// A sentence all in capitals joins no run whose first word the dictionary
// knows; without the dictionary the two capitals join as a singular name.
TEST(CompoundJoining, AllCapitalsSentenceKeepsDictionaryWordsApart) {
  for (const int32_t posicion : {1, kLiteral}) {
    SCOPED_TRACE(posicion);
    OracionDePrueba o;
    o.Palabra("NEW", {{.Letra = 'A', .PosicionInglesa = posicion}});
    o.Palabra("ZORK", {{.Letra = 'H', .PosicionInglesa = kLiteral}});
    TRegGlobalIng* e = o.Estado();
    UnirSecuenciaEnCompuesto(e);
    if (posicion == 1) {
      EXPECT_EQ(Lista(e, 0)->Count, 1);
    } else {
      ASSERT_EQ(Lista(e, 0)->Count, 2);
      EXPECT_EQ(Texto(Sentido(e, 0, 1).TextoIngles), "NEW ZORK");
      EXPECT_EQ(Sentido(e, 0, 1).Numero, 1);
      EXPECT_EQ(Sentido(e, 0, 1).Subcategoria, 5);
    }
  }
}

// "F-16": a word marked as followed by a hyphen joins the number after it.
TEST(CompoundJoining, HyphenatedPairJoinsWithItsNumber) {
  OracionDePrueba o;
  o.Palabra("F", {{.Letra = 'H',
                   .PosicionInglesa = kLiteral,
                   .Ajustar = [](TRegAcepcion& r) { r.ConGuion = 1; }}});
  o.Palabra("16", {{.Letra = 'H', .PosicionInglesa = kLiteral}});
  o.Palabra("flies", {{.Letra = 'K', .Tiempo = 1}});
  TRegGlobalIng* e = o.Estado();
  UnirParDePalabras(e);
  ASSERT_EQ(Lista(e, 0)->Count, 2);
  const TRegAcepcion& r = Sentido(e, 0, 1);
  EXPECT_EQ(Texto(r.TextoIngles), "F-16");
  EXPECT_EQ(r.PalabrasExtra, 1);
  EXPECT_EQ(r.Numero, 1);
  EXPECT_EQ(Lista(e, 2)->Count, 1);
}

}  // namespace
}  // namespace parlino
