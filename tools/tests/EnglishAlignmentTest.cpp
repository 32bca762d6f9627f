// The alignment of an English sentence describes the translation as the
// engine wrote it: each word's range lies inside the text and covers a
// whole unit of it, also next to a word that opens with a punctuation mark.
#include <string>

#include <gtest/gtest.h>

#include "testing/engine/DictionaryFixture.h"
#include "tools/SentenceLines.h"

namespace parlino {
namespace {

TEST(EnglishAlignment, RangesCoverWholeUnitsOfTheTranslation) {
  prueba::DiccionarioDePrueba d(prueba::DiccionarioDePrueba::Carpeta(false));
  ASSERT_TRUE(d.Abierto());
  for (const char* linea : {"The house\x01.c big", "The house ,big", "The big  house"}) {
    SCOPED_TRACE(linea);
    OracionDeEntrada oracion;
    oracion.texto = linea;
    oracion.signo = '.';
    TContextoOracion contexto{};
    OracionTraducida r;
    TraducirOracionDeEntrada(d.Contexto(), oracion, 1, 1, contexto, r);
    const std::string t = r.Traduccion();
    int alineadas = 0;
    for (const TAlineacionDePalabra& a : r.alineacion) {
      if (a.InicioTraduccion < 0) continue;
      ++alineadas;
      ASSERT_LE(a.InicioTraduccion, a.FinTraduccion) << t;
      ASSERT_LT(a.FinTraduccion, static_cast<int32_t>(t.size())) << t;
      const std::string unidad = t.substr(static_cast<std::size_t>(a.InicioTraduccion),
                                          static_cast<std::size_t>(a.FinTraduccion - a.InicioTraduccion + 1));
      EXPECT_NE(unidad.front(), ' ') << t << " [" << unidad << "]";
      EXPECT_NE(unidad.back(), ' ') << t << " [" << unidad << "]";
    }
    EXPECT_GT(alineadas, 0) << t;
  }
}

}  // namespace
}  // namespace parlino
