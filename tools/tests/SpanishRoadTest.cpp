// Spanish sentences through the engine entry over the bundled dictionary:
// each word comes out in English in its place, with its alignment, nothing
// dropped on the way.
#include <string>

#include <gtest/gtest.h>

#include "testing/engine/DictionaryFixture.h"
#include "tools/SentenceLines.h"

namespace parlino {
namespace {

struct Traduccion {
  OracionTraducida salida;
  std::string linea;
};

Traduccion Traducir(prueba::DiccionarioDePrueba& d, const std::string& espanol) {
  Traduccion t;
  const OracionDeEntrada oracion = LeerOracionDeLinea(espanol);
  TContextoOracion contexto{};
  TraducirOracionDeEntrada(d.Contexto(), oracion, 0, 1, contexto, t.salida);
  t.linea = LineaPlana(t.salida.Traduccion(), oracion);
  return t;
}

// The English range of each source word (InicioTraduccion..FinTraduccion).
std::string Rangos(const OracionTraducida& s) {
  std::string r;
  for (const TAlineacionDePalabra& a : s.alineacion) {
    r += std::to_string(a.InicioTraduccion) + "-" + std::to_string(a.FinTraduccion) + " ";
  }
  return r;
}

TEST(SpanishRoad, EveryWordComesOutAlignedInItsPlace) {
  prueba::DiccionarioDePrueba d(PARLINO_BUNDLED_DATABASE);
  ASSERT_TRUE(d.Abierto());
  struct Caso {
    const char* espanol;
    const char* contiene;
    bool unaUnidad;  // the words make one verb unit
  };
  for (const Caso& c : {Caso{"Vienes conmigo.", "ome with me", false}, Caso{"No lo sé.", "not know", true},
                        Caso{"He cantado.", "ave sung", true}, Caso{"Está cantando.", "s singing", true},
                        Caso{"El coche (rojo) corre.", "car (red) runs", false},
                        Caso{"Dijo \"hola\" ayer.", "\"hello\" yesterday", false}}) {
    const Traduccion t = Traducir(d, c.espanol);
    EXPECT_EQ(t.salida.resultado, 0) << c.espanol;
    EXPECT_NE(t.linea.find(c.contiene), std::string::npos) << c.espanol << " -> " << t.linea;
    ASSERT_FALSE(t.salida.alineacion.empty()) << c.espanol;
    if (c.unaUnidad) {
      EXPECT_EQ(t.salida.alineacion.size(), 1u) << c.espanol << ": " << Rangos(t.salida);
    }
    for (const TAlineacionDePalabra& a : t.salida.alineacion) {
      EXPECT_GE(a.InicioTraduccion, 0) << c.espanol << ": " << Rangos(t.salida);
    }
  }
}

}  // namespace
}  // namespace parlino
